/*
 * Draws the battle tab and answers its buttons. Awake binds the template's parts, Start points the
 * carousel at the player's highest chapter and subscribes to changes, and OnDestroy undoes the
 * subscriptions. The carousel's current chapter drives RefreshChapterUI, which writes the title,
 * record, progress bar, goal boxes and arrows. At most one goal tip is open, remembered in
 * openTip_; the chapter, start and dialog buttons close it through OnClickView before they act.
 * Claims and the video bonus change the game's state first and redraw afterwards.
 */
#include "menu/home/MainView.h"

#include <algorithm>

#include "client/boot/ModMenu.h"
#include "client/core/Client.h"
#include "client/modules/GameModule.h"
#include "client/rows/ChapterData.h"
#include "client/rows/HeroData.h"
#include "client/ui/rewards/RewardGetDialog.h"
#include "client/ui/rewards/RewardItem.h"
#include "client/utility/Utility.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/template/Template.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/ui/tips/CommonTip.h"
#include "menu/hero/HeroCard.h"
#include "menu/home/BattleStart.h"
#include "menu/idle/OutGameDialog.h"
#include "menu/settings/GameOptionDialog.h"

namespace GameClient {

namespace {

using Framework::LocalizedUtil::T;

// Set in Awake and not cleared in OnDestroy: Ins relies on the handle answering null once the tab
// is gone, so callers must check the result.
Engine::Handle<MainView> gShown;

GameModule* Game() {
  return Client::Need<GameModule>();
}

}  // namespace

// ---- goal box ----------------------------------------------------------------------------------

void ChapterReward::Init(int chapter, int goal, int goalIndex) {
  // RefreshChapterUI compares chapterID and goalDay with the goal it draws, to tell whether the
  // box needs a new Init and tip.
  chapterID = chapter;
  goalDay = goal;
  index = goalIndex;
  if (TxtGoal) TxtGoal->text = T("UI_MAIN_GOAL_DAY", goal);
  if (TransRewardTip) TransRewardTip->SetActive(false);
}

void ChapterReward::RefreshState(ChapterGoals::State newState) {
  // Kept for OnClickGoal, which acts on the state last drawn here rather than asking the chapter
  // again.
  state = newState;
  const bool got = state == ChapterGoals::State::Got;
  if (ObjBoxClose) ObjBoxClose->SetActive(!got);
  if (ObjBoxOpen) ObjBoxOpen->SetActive(got);
  if (ObjImgGot) ObjImgGot->SetActive(got);
  if (ObjRedPoint) ObjRedPoint->SetActive(state == ChapterGoals::State::CanGet);
}

// ---- the tab -----------------------------------------------------------------------------------

MainView* MainView::Ins() { return gShown.Get(); }

void MainView::Awake() {
  gShown = Engine::Handle<MainView>(this);
  UI::Binder bind(gameObject(), kTemplate);
  bind.Bind(TxtChapterTitle, "Title/TxtChapterTitle");
  bind.Bind(TxtMaxRecord, "Picture/TxtMaxRecord");
  bind.Bind(ImgChapter, "Picture/ImgChapter");
  bind.Bind(ImgChapterProgress, "Progress/Bar/Fill");
  bind.Bind(ObjBtnPreChapter, "BtnPreChapter");
  bind.Bind(ObjBtnNextChapter, "BtnNextChapter");
  bind.Bind(ObjImgPreChapterRedPoint, "BtnPreChapter/RedPoint");
  bind.Bind(ObjImgNextChapterRedPoint, "BtnNextChapter/RedPoint");
  bind.Bind(ObjBtnExtraReward, "BtnExtraReward");
  bind.Bind(ObjImgExtraReward, "BtnStart/ImgExtraReward");
  bind.Bind(ImgStartBg, "BtnStart");
  bind.Bind(TxtStaminaCost, "BtnStart/Cost/TxtStaminaCost");
  bind.Bind(TxtStart, "BtnStart/Label");
  bind.Bind(TxtExtraReward, "BtnExtraReward/Label");
  bind.Bind(TxtExtraRewardOn, "BtnStart/ImgExtraReward/Label");
  Engine::GameObject* left = nullptr;
  Engine::GameObject* right = nullptr;
  bind.Bind(left, "SideLeft");
  bind.Bind(right, "SideRight");
  side_.Bind(left, right);
  for (int i = 0; i < 4; ++i) {
    bind.Bind(battleSlots_[i], "BattleHeroes/Hero" + std::to_string(i));
    if (battleSlots_[i]) battleSlots_[i]->transform().SetLocalScale({kBattleCardScale, kBattleCardScale});
  }
  for (int i = 0; i < 3; ++i) {
    ChapterReward& box = rewards_[i];
    // Boxes are numbered from 1 in the template, in OnClickGoal and in ChapterGoals, but from 0 in
    // rewards_: i = 0 is ChapterReward1 and goal 1.
    const std::string path = "Progress/Boxes/ChapterReward" + std::to_string(i + 1);
    bind.Bind(box.root, path);
    if (!box.root) continue;
    UI::Binder parts = bind.Under(box.root);
    parts.Bind(box.ObjBoxClose, "AnimRoot/BoxClose");
    parts.Bind(box.ObjBoxOpen, "AnimRoot/BoxOpen");
    parts.Bind(box.ObjImgGot, "AnimRoot/ImgGot");
    parts.Bind(box.ObjRedPoint, "RedPoint");
    parts.Bind(box.TransRewardTip, "Tip");
    parts.Bind(box.TipItems, "Tip/Items");
    parts.Bind(box.TxtGoal, "TxtGoal");
    parts.Bind(box.TxtTip, "Tip/TxtTip");
    parts.OnClick(".", [this, i] { OnClickGoal(i + 1); });
  }
  bind.OnClick("BtnPreChapter", [this] { OnClickPreChapter(); });
  bind.OnClick("BtnNextChapter", [this] { OnClickNextChapter(); });
  bind.OnClick("BtnStart", [this] { OnClickBtnStartGame(); });
  bind.OnClick("BtnExtraReward", [this] { OnClickExtraReward(); });
  bind.OnClick("BtnOption", [this] {
    OnClickView();
    GameOptionDialog::Show();
  });
  bind.OnClick("BtnOutGame", [this] {
    OnClickView();
    OutGameDialog::Show();
  });
  bind.Bind(ObjBtnOutGame, "BtnOutGame");
  bind.Bind(ObjBtnOutGameRedPoint, "BtnOutGame/RedPoint");
  bind.Bind(TxtOutGame, "BtnOutGame/Label");
  // This also draws the chapter, before Start has set the carousel; Start's RefreshUI draws it
  // again afterwards.
  RefreshTexts();
}

void MainView::Start() {
  GameModule* game = Game();
  if (!game) return;
  carousel_.Follow(game->CurMaxChapterID());
  if (TxtStaminaCost) TxtStaminaCost->text = "-" + std::to_string(game->StaminaCost);
  RefreshUI();
  RefreshBattleHero();
  GameModule::EventOnUpdateMaxChapter.Register(EventListener::Bind(this, &MainView::UpdateMaxChapter));
  // Start returns early without a game, so OnDestroy needs this flag to know whether there is a
  // listener to remove.
  registered_ = true;
  languageHandler_ = Framework::Localization::AddRefreshAllText([this] { RefreshTexts(); });
  ModMenu* menu = ModMenu::Ins();
  // The first battle opens by itself only while step 1 is unfinished, no menu forbids it through
  // firstLaunchBattle and no battle is saved. MainBoard::OnUIShow stops early on the same
  // unfinished step, so it starts no popups then.
  if (!game->CheckGuide(1) && (!menu || menu->firstLaunchBattle) && !game->SaveGameData) {
    BattleStart::FirstBattle(carousel_.Current());
  }
}

void MainView::OnDestroy() {
  side_.Clear();
  if (registered_) GameModule::EventOnUpdateMaxChapter.Remove(EventListener::Bind(this, &MainView::UpdateMaxChapter));
  registered_ = false;
  if (languageHandler_) Framework::Localization::RemoveRefreshAllText(languageHandler_);
  languageHandler_ = 0;
}

void MainView::UpdateMaxChapter(ClientEvent&, const EventArgs&) {
  if (GameModule* game = Game()) carousel_.Follow(game->CurMaxChapterID());
  RefreshChapterUI();
}

void MainView::RefreshTexts() {
  if (TxtStart) TxtStart->text = T("UI_MAIN_BATTLE_BTN_START");
  if (TxtExtraReward) TxtExtraReward->text = T("UI_MAIN_EXTRA_REWARD");
  if (TxtExtraRewardOn) TxtExtraRewardOn->text = T("UI_MAIN_EXTRA_REWARD_ON");
  side_.RefreshTexts();
  for (ChapterReward& box : rewards_) {
    // A goalDay of 0 marks a box that has had no goal yet.
    if (box.TxtGoal && box.goalDay) box.TxtGoal->text = T("UI_MAIN_GOAL_DAY", box.goalDay);
    if (box.TxtTip) box.TxtTip->text = T("UI_MAIN_GOAL_TIP");
  }
  RefreshChapterUI();
}

void MainView::RefreshUI() {
  side_.Refresh();
  RefreshBtnOutGame();
  RefreshChapterUI();
  RefreshExtraReward();
}

void MainView::RefreshBtnOutGame() {
  GameModule* game = Game();
  if (ObjBtnOutGame) ObjBtnOutGame->SetActive(game && game->IsAfkUnlocked);
  if (ObjBtnOutGameRedPoint) {
    // The button shows by IsAfkUnlocked, but the dot asks for UnLockOutGame as well and lights
    // once GetHourTimes reaches MaxOutGameTime.
    ObjBtnOutGameRedPoint->SetActive(game && game->UnLockOutGame && game->GetHourTimes() >= game->MaxOutGameTime);
  }
  if (TxtOutGame) TxtOutGame->text = T("UI_MAIN_BTN_OUTGAME");
}

void MainView::RefreshChapterUI() {
  GameModule* game = Game();
  if (!game) return;
  const int chapter = carousel_.Current();
  const ChapterData* data = game->GetChapterData(chapter);
  ChapterInfo* info = game->GetChapterInfo(chapter);
  if (TxtChapterTitle) TxtChapterTitle->text = T("UI_CHAPTER_TITLE_" + std::to_string(chapter));
  if (TxtMaxRecord) TxtMaxRecord->text = T("UI_CHAPTER_MAXRECORD_TXT", info ? info->MaxRecord : 0);
  if (ImgChapter) ImgChapter->SetSprite("Atlas/Chapter/Main_" + std::to_string(chapter));
  // Without both records the bar and boxes keep what they showed, while the title, record and
  // arrows are still updated.
  if (data && info) {
    if (ImgChapterProgress) {
      // The record's share of the chapter, capped at full: a record of 15 with a TotalDay of 60
      // fills 0.25, and 75 fills 1. A TotalDay of 0 gives an empty bar and avoids the division.
      ImgChapterProgress->fillAmount =
          data->TotalDay > 0 ? std::min(1.0f, static_cast<float>(info->MaxRecord) / static_cast<float>(data->TotalDay)) : 0.0f;
    }
    for (int i = 1; i <= 3; ++i) {
      ChapterReward& box = rewards_[i - 1];
      const int day = ChapterGoals::GoalDay(*data, i);
      if (!box.root) continue;
      // A goal without a positive day hides its box, and the rest of the box is left as it was.
      box.root->SetActive(day > 0);
      if (day <= 0) continue;
      const float x = ChapterCarousel::GoalX(kBarWidth, day, data->TotalDay);
      if (auto* rect = box.root->GetComponent<UI::RectTransform>()) rect->anchoredPosition.x = x;
      // The tip leans inwards, so a box at the bar's end keeps its tip on the screen.
      if (auto* tip = box.TransRewardTip ? box.TransRewardTip->GetComponent<UI::RectTransform>() : nullptr) {
        // The pivot runs from 0.2 at the bar's start through 0.5 in the middle to 0.8 at its end,
        // where most of the tip lies to the left of its box.
        tip->pivot.x = 0.2f + 0.6f * std::clamp(x / kBarWidth, 0.0f, 1.0f);
      }
      // The tip's items are destroyed and made again only when the goal changes. Init also hides
      // the tip, so skipping it lets an open one survive a plain refresh of the same goal.
      if (box.chapterID != chapter || box.goalDay != day) {
        box.Init(chapter, day, i);
        FillTip(box);
      }
      // Done on every pass, since a claim changes the state while chapter and day stay the same.
      box.RefreshState(ChapterGoals::StateOf(*info, i));
    }
  }
  // Lets the carousel decide an arrow's dot for chapters that are not on screen; one without info
  // has nothing to claim.
  auto claimable = [game](int c) {
    ChapterInfo* other = game->GetChapterInfo(c);
    return other && other->IsCanGetReward();
  };
  if (ObjBtnPreChapter) ObjBtnPreChapter->SetActive(carousel_.ShowPrevious());
  if (ObjBtnNextChapter) ObjBtnNextChapter->SetActive(carousel_.ShowNext());
  if (ObjImgPreChapterRedPoint) ObjImgPreChapterRedPoint->SetActive(carousel_.PreviousDot(claimable));
  if (ObjImgNextChapterRedPoint) ObjImgNextChapterRedPoint->SetActive(carousel_.NextDot(claimable));
}

void MainView::FillTip(ChapterReward& box) {
  if (!box.TipItems) return;
  // Goes from the last child down, so a removal cannot shift the indexes still to be visited.
  for (int i = box.TipItems->ChildCount() - 1; i >= 0; --i) Engine::GameObject::Destroy(box.TipItems->GetChild(i));
  GameModule* game = Game();
  const ChapterData* data = game ? game->GetChapterData(box.chapterID) : nullptr;
  const RewardList* rewards = data ? ChapterGoals::GoalRewards(*data, box.index) : nullptr;
  if (!rewards) return;
  for (const RewardPtr& reward : *rewards) {
    if (reward && ChapterGoals::IsListed(*reward)) RewardItem::Create(box.TipItems, *reward, 0.8f);
  }
}

void MainView::RefreshBattleHero() {
  GameModule* game = Game();
  // All cards are hidden first, so a slot that has lost its hero shows none. A card is made once
  // per slot and later only given the new hero.
  for (HeroCard* card : BattleHero) {
    if (card) card->gameObject()->SetActive(false);
  }
  if (!game) return;
  for (const auto& [slot, hero] : game->BattleHeroData) {
    // The slot is a map key, so it is checked against 0 to 3 before it indexes the arrays.
    if (slot < 0 || slot >= 4 || !battleSlots_[slot] || !hero) continue;
    HeroCard*& card = BattleHero[slot];
    if (!card) {
      // A tap on it opens the hero's detail (the card's own rule for the battle tab).
      card = HeroCard::Create(battleSlots_[slot], hero->ID, HeroCard::Mode::Main);
      if (!card) continue;
      card->SetBattleOrderIndex(slot);
      card->ResetRectTransform();
      card->beforeDetail = [this] { OnClickView(); };  // the card lives under this tab
    } else {
      card->gameObject()->SetActive(true);
      card->Init(hero->ID);
    }
  }
}

void MainView::RefreshExtraReward() {
  GameModule* game = Game();
  // No game counts as no bonus: the offer button shows and the start button is yellow.
  const bool bonus = game && game->IsExtraFinishReward;
  if (ObjBtnExtraReward) ObjBtnExtraReward->SetActive(!bonus);
  if (ObjImgExtraReward) ObjImgExtraReward->SetActive(bonus);
  if (ImgStartBg) ImgStartBg->SetSprite(bonus ? "Atlas/Common/ButtonGreen" : "Atlas/Common/ButtonYellow");
}

void MainView::OnClickView() {
  if (openTip_ && openTip_->TransRewardTip) openTip_->TransRewardTip->SetActive(false);
  openTip_ = nullptr;
}

void MainView::OnClickPreChapter() {
  OnClickView();
  if (carousel_.Previous()) RefreshChapterUI();
}

void MainView::OnClickNextChapter() {
  OnClickView();
  if (carousel_.Next()) RefreshChapterUI();
}

void MainView::OnClickBtnStartGame() {
  OnClickView();
  BattleStart::Start(carousel_.Current());
}

void MainView::OnClickExtraReward() {
  OnClickView();
  Engine::Handle<MainView> self(this);
  Utility::Ads_ShowVideo([self] {
    // The bonus is the game's; the tab redraws only while it still exists.
    if (GameModule* game = Game()) game->IsExtraFinishReward = true;
    if (Client* client = Client::Ins()) client->Save();
    if (MainView* view = self.Get()) view->RefreshExtraReward();
  });
}

void MainView::OnClickGoal(int index) {
  ChapterReward& box = rewards_[index - 1];
  GameModule* game = Game();
  if (!game) return;
  switch (box.state) {
    case ChapterGoals::State::UnGot: {
      // Read before OnClickView clears openTip_: a second tap on the same box then closes its tip,
      // and a tap on another box moves the tip there.
      const bool wasOpen = openTip_ == &box;
      OnClickView();
      if (!wasOpen && box.TransRewardTip) {
        box.TransRewardTip->SetActive(true);
        openTip_ = &box;
      }
      return;
    }
    case ChapterGoals::State::CanGet: {
      OnClickView();
      // An empty result means nothing was paid, so no event is sent and no dialog opens. Otherwise
      // the chapter is redrawn before the dialog, so the boxes behind it show their new state.
      RewardList paid = ChapterGoals::Claim(*game, box.chapterID, box.index);
      if (paid.empty()) return;
      const std::string event = ChapterGoals::EventName(box.chapterID, box.index);
      Client* client = Client::Ins();
      if (!event.empty() && client && client->Services.analytics) client->Services.analytics->Event(event);
      RefreshChapterUI();
      RewardGetDialog::Show(paid);
      return;
    }
    case ChapterGoals::State::Got:
      // A taken box ignores the tap and leaves a tip open elsewhere as it is.
      return;
  }
}

}  // namespace GameClient
