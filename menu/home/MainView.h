#pragma once
// The battle tab of the home page: the chosen chapter (title, picture, best record, the
// progress bar with its goal boxes, arrows to the neighbouring chapters), the four battle
// heroes, the start button with its stamina cost and the video bonus for the next battle.
// On the first launch (guide step 1 not finished) it opens chapter 1's battle at once, free.
//
//   MainView::Ins()->RefreshChapterUI();        // after a battle ended

#include <array>
#include <string>

#include "client/core/ClientEvent.h"
#include "engine/scene/Component.h"
#include "menu/home/ChapterCarousel.h"
#include "menu/home/ChapterGoals.h"
#include "menu/home/SideButtons.h"

namespace Engine {
class GameObject;
}
namespace UI {
class Button;
class Image;
class Text;
}  // namespace UI

namespace GameClient {

class HeroCard;
class MainView;

// One goal box on the progress bar.
struct ChapterReward {
  Engine::GameObject* root = nullptr;
  Engine::GameObject* ObjBoxClose = nullptr;
  Engine::GameObject* ObjBoxOpen = nullptr;
  Engine::GameObject* ObjImgGot = nullptr;
  Engine::GameObject* ObjRedPoint = nullptr;
  Engine::GameObject* TransRewardTip = nullptr;
  Engine::GameObject* TipItems = nullptr;
  UI::Text* TxtGoal = nullptr;
  UI::Text* TxtTip = nullptr;
  ChapterGoals::State state = ChapterGoals::State::UnGot;
  int chapterID = 0;
  int goalDay = 0;
  int index = 0;

  void Init(int chapter, int goal, int goalIndex);
  void RefreshState(ChapterGoals::State newState);
};

class MainView final : public Engine::Component {
 public:
  static constexpr const char* kTemplate = "UI/MainView";
  static constexpr float kBarWidth = 800.0f;
  static constexpr float kBattleCardScale = 0.78f;  // the hero tab's card, smaller here

  static MainView* Ins();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void RefreshUI();
  void RefreshChapterUI();
  // Hides every battle card, then shows and fills the card of each taken slot.
  void RefreshBattleHero();
  void RefreshExtraReward();
  // The idle rewards button: shown once idle rewards are unlocked, its dot when 16 hours are full.
  void RefreshBtnOutGame();
  void RefreshTexts();
  // Closes the open goal tip, if any.
  void OnClickView();

  void OnClickPreChapter();
  void OnClickNextChapter();
  void OnClickBtnStartGame();
  void OnClickExtraReward();
  void OnClickGoal(int index);

  const ChapterCarousel& Carousel() const { return carousel_; }
  const SideButtons& Side() const { return side_; }
  const ChapterReward& Goal(int index) const { return rewards_[index - 1]; }
  // The card of a battle slot (0..3), made at the first refresh that fills the slot.
  HeroCard* BattleCard(int slot) const { return BattleHero[slot]; }

 private:
  void UpdateMaxChapter(ClientEvent&, const EventArgs&);
  void FillTip(ChapterReward& box);

  ChapterCarousel carousel_;
  SideButtons side_;
  std::array<ChapterReward, 3> rewards_;
  ChapterReward* openTip_ = nullptr;
  UI::Text* TxtChapterTitle = nullptr;
  UI::Text* TxtMaxRecord = nullptr;
  UI::Image* ImgChapter = nullptr;
  UI::Image* ImgChapterProgress = nullptr;
  Engine::GameObject* ObjBtnPreChapter = nullptr;
  Engine::GameObject* ObjBtnNextChapter = nullptr;
  Engine::GameObject* ObjImgPreChapterRedPoint = nullptr;
  Engine::GameObject* ObjImgNextChapterRedPoint = nullptr;
  Engine::GameObject* ObjBtnExtraReward = nullptr;
  Engine::GameObject* ObjImgExtraReward = nullptr;
  UI::Image* ImgStartBg = nullptr;
  UI::Text* TxtStaminaCost = nullptr;
  UI::Text* TxtStart = nullptr;
  UI::Text* TxtExtraReward = nullptr;
  UI::Text* TxtExtraRewardOn = nullptr;
  Engine::GameObject* ObjBtnOutGame = nullptr;
  Engine::GameObject* ObjBtnOutGameRedPoint = nullptr;
  UI::Text* TxtOutGame = nullptr;
  std::array<Engine::GameObject*, 4> battleSlots_{};
  std::array<HeroCard*, 4> BattleHero{};
  int languageHandler_ = 0;
  bool registered_ = false;
};

}  // namespace GameClient
