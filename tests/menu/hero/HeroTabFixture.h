#pragma once
// The home page of a returning player with a small hero collection, drawn in a headless window
// so the hero screens can be photographed (GAME_KEEP_SCREENSHOT=1 keeps the pictures):
//   200001-200004  in the four battle slots (Common, level 1)
//   200005         UnCommon, usable, level 3, 5 pieces (its next level needs 500 gold, 5 pieces)
//   200006         UnCommon, unlocked with 5 of 5 pieces (summonable)
//   200007         UnCommon, unlocked with 2 of 5 pieces
//   200008         Rare, locked (an event hero, goal 0)
//   200009, 200010 Rare, locked behind chapters 7 and 10
// and 500 gold.

#include <unistd.h>

#include <filesystem>
#include <optional>

#include "engine/app/App.h"
#include "menu/hero/HeroCard.h"
#include "menu/hero/HeroView.h"
#include "tests/menu/support/HomeTestFixture.h"
#include "tests/engine/support/Screenshot.h"

namespace GameClient::Testing {

class HeroTabTest : public HomeTest {
 protected:
  static constexpr const char* kCollection = R"({"ModBag": {"1": {"Amount": 500}},
      "ModGame": {"GuideIDs": [1, 9, 10, 11, 12], "HeroInfo": {
        "200005": {"State": 2, "Puzzle": 5, "Level": 3},
        "200006": {"State": 1, "Puzzle": 5, "Level": 3},
        "200007": {"State": 1, "Puzzle": 2, "Level": 3}}}})";

  void TearDown() override {
    HomeTest::TearDown();
    headless_.reset();
  }
  // Boots the home page (drawn when `draw`) and opens the hero tab.
  void OpenHeroTab(const std::string& save = kCollection, bool draw = false) {
    if (draw) {
      Engine::AppConfig config;
      config.headless = true;
      headless_.emplace(config);
      ASSERT_TRUE(headless_->Init());
      UI::Testing::DrawOnlyWhenRead(*headless_);
    }
    store->files["SaveData"] = save;
    BuildMenuScene(setup, [] { MainBoard::Show(); });
    Frames(6);
    ASSERT_TRUE(Client::IsInited());
    ASSERT_NE(MainBoard::Ins(), nullptr);
    Frames(70);  // the page takes input after a second
    ASSERT_TRUE(Home().Click("BottomMenu/BtnHero"));
    Frames(2);
    ASSERT_NE(HeroView::Ins(), nullptr);
    ASSERT_TRUE(HeroView::Ins()->IsBuilt());
  }
  void Frames(int n) {
    if (headless_) headless_->RunFrames(n, kFrame);
    else runtime.StepFrames(n, kFrame);
  }
  HeroView& View() { return *HeroView::Ins(); }
  HeroCard* Card(int heroID) { return View().CardOf(heroID); }
  UI::Testing::ScreenDriver Screen(Engine::GameObject* root) { return UI::Testing::ScreenDriver(root); }
  bool Tap(int heroID) {
    HeroCard* card = Card(heroID);
    return card && UI::Testing::ScreenDriver::Click(card->gameObject());
  }
  bool TapButton(int heroID, const char* button) {
    HeroCard* card = Card(heroID);
    return card && UI::Testing::ScreenDriver(card->gameObject()).Click(std::string("Buttons/") + button);
  }
  HeroInfo& Hero(int heroID) { return *Game().GetHeroInfo(heroID); }
  int Gold() { return Client::Ins()->Bag->AcquireItemInfo(ItemType::Gold)->Amount; }
  int Slot(int heroID) {
    for (const auto& [slot, row] : Game().BattleHeroData) {
      if (row && row->ID == heroID) return slot;
    }
    return -1;
  }
  // Saves the last frame; the picture must hold more than a blank screen's bytes.
  void Screenshot(const std::string& name) {
    ASSERT_TRUE(headless_) << "open the tab with draw = true";
    Frames(1);
    UI::Testing::DrawOneFrame(*headless_);
    namespace fs = std::filesystem;
    const fs::path png = fs::temp_directory_path() / (name + "_" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(headless_->SaveScreenshot(png.string()));
    EXPECT_GT(fs::file_size(png), 50000u) << name << " looks empty";
    if (const char* keep = std::getenv("GAME_KEEP_SCREENSHOT")) {
      fs::copy_file(png, fs::temp_directory_path() / (name + ".png"), fs::copy_options::overwrite_existing);
      (void)keep;
    }
    fs::remove(png);
  }

 private:
  std::optional<Engine::App> headless_;
};

}  // namespace GameClient::Testing
