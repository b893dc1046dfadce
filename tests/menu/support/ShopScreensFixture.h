#pragma once
// The shop in the real home page: a returning player's home with the platform layer and the real
// shop module, optionally drawn in a headless window, with helpers to reach the top dialog and
// take pictures (GAME_KEEP_SCREENSHOT=1 keeps them).

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

#include "client/boot/MenuScene.h"
#include "client/boot/ModMenu.h"
#include "engine/app/App.h"
#include "framework/ui/dialog/UIQueue.h"
#include "framework/ui/stack/UIMod.h"
#include "menu/home/MainBoard.h"
#include "menu/shop/ui/ShopView.h"
#include "tests/engine/support/ScreenDriver.h"
#include "tests/menu/support/ShopFixture.h"
#include "tests/engine/support/RealTimeWait.h"
#include "tests/engine/support/Screenshot.h"

namespace GameClient::Testing {

class ShopScreensFixture : public ShopFixture {
 protected:
  void Frames(int n) {
    if (app) {
      for (int i = 0; i < n; ++i) {
        app->RunFrames(1, kFrame);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));  // the desktop host answers from its thread
      }
    } else {
      for (int i = 0; i < n; ++i) {
        runtime.Step(kFrame);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    }
  }
  bool StartApp() {
    Engine::AppConfig config;
    config.headless = true;
    headless_.emplace(config);
    if (!headless_->Init()) return false;
    app = &*headless_;
    UI::Testing::DrawOnlyWhenRead(*app);
    return true;
  }
  // A returning player (the first battle played) with `bag`, on the home page's shop tab.
  void BootShop(const std::string& bag, const std::string& more = "") {
    UI::UIQueue::Ins().ClearQueue();  // the queue is the process's: a test before may have left it busy
    UI::UIQueue::Ins().IsProcessing = false;
    store->files["SaveData"] = "{\"ModGame\":{\"GuideIDs\":[1,9,10,11,12]}," + bag + more + "}";
    BuildMenuScene(setup, [] { MainBoard::Show(); });
    // The stand-in host answers from its own thread: a loaded machine may take long.
    UI::Testing::WaitInRealTime([] { return Client::IsInited() && MainBoard::Ins(); }, [this] { Frames(1); });
    ASSERT_TRUE(Client::IsInited());
    ASSERT_NE(MainBoard::Ins(), nullptr);
    ASSERT_NE(MainBoard::Ins(), nullptr);
    Frames(70);  // the page takes input after a second
    while (UI::UIQueue::Ins().IsProcessing || TopScreen() != MainBoard::Ins()->gameObject()) {
      if (auto* top = TopScreen(); top && top != MainBoard::Ins()->gameObject()) UI::UIMod<ModMenu>::Ins()->Back(true);
      Frames(30);
      if (++guard_ > 20) break;
    }
    ASSERT_TRUE(Home().Click("BottomMenu/BtnShop"));
    Frames(3);
    ASSERT_NE(ShopView::Ins(), nullptr);
  }
  UI::Testing::ScreenDriver Home() { return UI::Testing::ScreenDriver(MainBoard::Ins()->gameObject()); }
  UI::Testing::ScreenDriver Shop() { return UI::Testing::ScreenDriver(ShopView::Ins()->gameObject()); }
  Engine::GameObject* TopScreen() {
    UI::UIGroupPtr top = UI::UIMod<ModMenu>::Ins()->TopGroup();
    return top && !top->Items.empty() ? top->Items.back().Instance.Get() : nullptr;
  }
  template <typename T>
  T* Top() {
    Engine::GameObject* top = TopScreen();
    return top ? top->GetComponent<T>() : nullptr;
  }
  void Screenshot(const std::string& name) {
    if (!app) return;
    const std::filesystem::path png = std::filesystem::temp_directory_path() / ("shop_" + name + "_" + std::to_string(::getpid()) + ".png");
    UI::Testing::DrawOneFrame(*app);
    EXPECT_TRUE(app->SaveScreenshot(png.string()));
    EXPECT_GT(std::filesystem::file_size(png), 50000u) << name << " looks empty";
    if (!std::getenv("GAME_KEEP_SCREENSHOT")) std::filesystem::remove(png);
  }
  Engine::App* app = nullptr;

 private:
  std::optional<Engine::App> headless_;
  int guard_ = 0;
};

}  // namespace GameClient::Testing
