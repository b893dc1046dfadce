// The battle page's transitions: into and out of the fight (zoom, sword), the castle-hurt
// flash, the defeat explosion, the carry-over's black fade, the touch mask and the speed marks.
// The fight transitions run on the battle's scaled clock, the flash and the explosion on the
// real one (they play while the battle is paused).
#include "battle/page/GameBoard.h"

#include <algorithm>

#include "battle/board/model/BoardGrid.h"
#include "battle/board/view/BlockManager.h"
#include "battle/board/view/MapController.h"
#include "battle/page/BossMask.h"
#include "battle/page/GameManager.h"
#include "battle/page/SkillContent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/ui/sound/AudioManager.h"
#include "framework/ui/sound/AudioPlayer.h"

namespace Game {
namespace {

// Gives null while there is no AudioManager, so PlayMusic and PlaySfx then do nothing and the
// transitions below run on without sound.
UI::AudioPlayer* Player(bool music) {
  UI::AudioManager* audio = UI::AudioManager::Ins();
  if (!audio) return nullptr;
  return music ? audio->MusicPlayer : audio->SfxPlayer;
}

}  // namespace

void GameBoard::PlayMusic(const std::string& path) {
  if (UI::AudioPlayer* player = Player(true)) player->Play(path);
}

void GameBoard::PlaySfx(const std::string& path) {
  if (UI::AudioPlayer* player = Player(false)) player->Play(path);
}

void GameBoard::SetTouchMask(bool on) {
  if (touchMask_) touchMask_->SetActive(on);
}

bool GameBoard::IsTouchMasked() const { return touchMask_ && touchMask_->ActiveSelf(); }

// The speeds are 1 and 2 while the marks are indexed 0 and 1, so speed 2 lights speedShown_[1] and
// turns speedShown_[0] off. Any other speed hides both marks.
void GameBoard::ShowSpeed(int speed) {
  for (int i = 0; i < 2; ++i)
    if (speedShown_[i]) speedShown_[i]->SetActive(i == speed - 1);
}

// Reads the speed back from the marks themselves; 0 means that neither is showing.
int GameBoard::ShownSpeed() const {
  for (int i = 0; i < 2; ++i)
    if (speedShown_[i] && speedShown_[i]->ActiveSelf()) return i + 1;
  return 0;
}

// Compares how far the picture reaches above the group's pivot with the room between that pivot
// and the display, and returns the ratio when the picture is too tall. With 900 units of room and
// a picture reaching 1000 the scale is 0.9; with 600 of room the ratio 0.6 is raised to
// kBoardFightScale, 0.7, so the board is not smaller here than in the fight. A missing element
// gives 1.
float GameBoard::StepBoardScale() const {
  auto* board = trGame_ ? trGame_->GetComponent<UI::RectTransform>() : nullptr;
  auto* picture = imgBg_ ? imgBg_->gameObject()->GetComponent<UI::RectTransform>() : nullptr;
  auto* page = board ? board->gameObject()->Parent()->GetComponent<UI::RectTransform>() : nullptr;
  if (!board || !picture || !page || !hud_) return 1.0f;
  // In the board group's units from its bottom edge (the pivot the scale keeps in place): up
  // to the picture's top, and the room up to the display's bottom edge on the page.
  const float toPictureTop = board->sizeDelta.y * board->pivot.y - board->sizeDelta.y / 2 -
                             (picture->anchoredPosition.y - picture->sizeDelta.y / 2);
  // Y grows downwards here, so this is the distance from the page's top edge down to the pivot. On
  // a page 1600 high with the group at 700 it is 1500; a display 188 high and the clearance of 12
  // leave 1300 of room.
  const float pivotOnPage = page->Size().y / 2 + board->anchoredPosition.y;
  const float room = pivotOnPage - hud_->sizeDelta.y - kHudClearance;
  // The first test also keeps the division below from a zero or negative divisor; the second keeps
  // a board that already fits at 1 instead of enlarging it.
  if (toPictureTop <= 0 || room >= toPictureTop) return 1.0f;
  return std::max(kBoardFightScale, room / toPictureTop);
}

void GameBoard::OnBoardRowAdded(int minY) {
  BlockManager::FitBoardPicture(imgBg_->gameObject(), minY);
  if (bossMask_) bossMask_->AddHeight(BoardGrid::kCellSize);
  if (!trGame_ || !manager_) return;
  const BattlePhase phase = manager_->Flow().Phase();
  if (phase == BattlePhase::FightStart || phase == BattlePhase::Fighting) return;  // the fight's end zooms to it
  // Unscaled, so the shrink also finishes while the battle's time scale is 0.
  Engine::Tweens::Scale(trGame_, StepBoardScale(), kRowFitTime)->SetUnscaled(true);
}

// Moves the scenery and the board group together. `done` may be null; it runs when the board's
// tween completes, or at once, inside this call, when there is no board group.
void GameBoard::Zoom(bool fight, float seconds, bool unscaled, std::function<void()> done) {
  const float board = fight ? kBoardFightScale : StepBoardScale();
  const float scenery = fight ? 1.0f : kSceneryStepScale;
  if (scenery_) Engine::Tweens::Scale(scenery_->gameObject(), scenery, seconds)->SetUnscaled(unscaled);
  if (!trGame_) {
    if (done) done();
    return;
  }
  // Both tweens take the same time: the board's end stands for both.
  auto tween = Engine::Tweens::Scale(trGame_, board, seconds);
  tween->SetUnscaled(unscaled);
  if (done) tween->OnComplete(std::move(done));
}

// A chain of steps, each started by the end of the one before: 0.5 s of waiting, 1 s of zoom and 1
// s of sword, so `done` comes after 2.5 scaled seconds and later if the battle is paused
// meanwhile. The touch mask goes on at the start and is still on when `done` runs.
void GameBoard::ShowFighting(std::function<void()> done) {
  SetTouchMask(true);
  if (shade_) shade_->SetActive(true);
  if (!manager_) {
    done();
    return;
  }
  if (expSlider_) expSlider_->gameObject()->SetActive(!manager_->Flow().IsBossLevel());
  manager_->Flow().Clock().Wait(this, kFightZoomDelay, [this, done] {
    Zoom(true, kFightZoomTime, false, [this, done] {
      PlaySfx("SoundEffect/Prepare");
      if (sword_) {
        sword_->SetActive(true);
        // The scale is set back before the tween, since the sword was left at full size by the
        // last fight and would not pop out again.
        sword_->transform().SetLocalScale({0.4f, 0.4f});
        Engine::Tweens::Scale(sword_, 1.0f, 0.25f)->SetEase(Engine::Ease::OutBack);
      }
      if (txtBanner_) {
        txtBanner_->text = Framework::LocalizedUtil::T("UI_BATTLE_FIGHT");
        txtBanner_->gameObject()->SetActive(true);
      }
      // The zoom took a second, so the manager is tested again before its clock is used; without
      // one the chain ends here and `done` is not called.
      if (!manager_) return;
      manager_->Flow().Clock().Wait(this, kSwordTime, [this, done] {
        if (sword_) sword_->SetActive(false);
        if (txtBanner_) txtBanner_->gameObject()->SetActive(false);
        PlayMusic("SoundEffect/BgmFight");
        done();
      });
    });
  });
}

void GameBoard::RiseBoard(Engine::GameObject* blocks) {
  auto* rect = blocks ? blocks->GetComponent<UI::RectTransform>() : nullptr;
  if (!rect || !manager_) return;
  // The resting place is read before the blocks are moved away from it; the tween ends on this
  // value.
  const float home = rect->anchoredPosition.y;
  rect->anchoredPosition.y = home + BattleFlow::kRiseDistance;
  SetTouchMask(true);
  manager_->Flow().Clock().Wait(this, BattleFlow::kRiseDelay, [this, blocks, rect, home] {
    Engine::Tweens::FloatTo(blocks, {[rect] { return rect->anchoredPosition.y; }, [rect](float y) { rect->anchoredPosition.y = y; }},
                            home, BattleFlow::kRiseTime)
        ->SetUnscaled(true)
        .OnComplete([this] { SetTouchMask(false); });
  });
}

// A hit during the flash neither restarts nor lengthens it: the flag stays set until the wait of
// kHurtTime is over.
void GameBoard::PlayHurtEffect() {
  if (isHurtPlaying_ || !hurt_ || !manager_) return;
  isHurtPlaying_ = true;
  hurt_->SetActive(true);
  manager_->Flow().Clock().WaitRealtime(this, kHurtTime, [this] {
    if (hurt_) hurt_->SetActive(false);
    isHurtPlaying_ = false;
  });
}

void GameBoard::ShowFailExplosion(std::function<void()> done) {
  // Set before anything else because a black fade may still be running: its completion in
  // PlayBlackAni tests this flag and then leaves black_ active.
  isOver_ = true;
  if (black_) {
    black_->color = Engine::Color{0, 0, 0, 0};
    black_->gameObject()->SetActive(true);
  }
  if (failExplosion_) {
    failExplosion_->SetActive(true);
    failExplosion_->transform().SetLocalScale({0.3f, 0.3f});
    Engine::Tweens::Scale(failExplosion_, 1.0f, 0.6f)->SetUnscaled(true);
  }
  if (skillContent_) skillContent_->Hide();
  Zoom(true, 1.0f, true, nullptr);
  PlaySfx("SoundEffect/FailExplosion");
  if (!manager_) {
    done();
    return;
  }
  BattleClock& clock = manager_->Flow().Clock();
  clock.WaitRealtime(this, kFailBoomDelay, [this] {
    if (map_) map_->ShowExplosion();
  });
  // Counted from the same moment as the wait above, not after it: the castle blows up at 0.6 s and
  // `done` follows at 3 s, 2.4 s later.
  clock.WaitRealtime(this, kFailTime, [this, done] {
    if (black_) black_->gameObject()->SetActive(false);
    if (failExplosion_) failExplosion_->SetActive(false);
    done();
  });
}

bool GameBoard::IsCastleFalling() const { return failExplosion_ && failExplosion_->ActiveSelf(); }

void GameBoard::PlayBlackAni() {
  if (!black_) return;
  black_->gameObject()->SetActive(true);
  black_->color = Engine::Color{0, 0, 0, 255};
  Engine::Tweens::Fade(black_, 0.0f, kBlackFadeTime)->OnComplete([this] {
    if (black_ && !isOver_) black_->gameObject()->SetActive(false);
  });
}

void GameBoard::PlayCarryOver(std::function<void()> done) {
  PlayBlackAni();
  // Called inside this same call, while the black picture is still opaque, and not when the fade
  // ends.
  done();  // the kept heroes take their cells behind the fade
}

}  // namespace Game
