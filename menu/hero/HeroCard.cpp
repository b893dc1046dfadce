/*
 * Shows one hero as a card and turns taps and drags on it into summoning, levelling and line-up
 * changes. Awake binds the template's nodes, Init looks up the hero, and RefreshInfo redraws from
 * the hero's state. RefreshProgress, called from there, also sets _isCanSummon and _isCanLevelUp,
 * which the taps and the button methods read, so they are only as fresh as the last refresh.
 * _isShowBtn records that the buttons are open and keeps the progress bar hidden meanwhile.
 * Changes to the line-up set the hero's state here and are then passed to HeroView, which also
 * handles swaps.
 */
#include "menu/hero/HeroCard.h"
#include "menu/hero/HeroScreenKit.h"

#include <algorithm>

#include "client/core/Client.h"
#include "client/core/SUtility.h"
#include "client/core/TaskEvents.h"
#include "client/modules/GameModule.h"
#include "client/modules/HeroInfo.h"
#include "client/modules/HeroRules.h"
#include "client/rows/HeroData.h"
#include "engine/render/Atlas.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/template/Template.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/ui/focus/FocusScrollView.h"
#include "framework/ui/stack/UITypeRegistry.h"
#include "framework/ui/tips/CommonTip.h"
#include "client/ui/heroes/HeroCardFace.h"
#include "menu/hero/HeroInfoDialog.h"
#include "menu/hero/HeroPopups.h"
#include "menu/hero/HeroView.h"

namespace GameClient {

namespace {

using Framework::LocalizedUtil::T;
using HeroScreenKit::Game;

// A null object is skipped, so callers can pass nodes that were not bound.
void Show(Engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void HeroCard::RegisterType() {
  HeroScreenKit::RegisterOnce<HeroCard>("HeroCard");
}

// Returns null when the template gives no object or the object has no HeroCard. The mode has to be
// set before Init, because InitUI picks the scale, the buttons and the glow by it.
HeroCard* HeroCard::Create(Engine::GameObject* parent, int heroID, Mode mode) {
  RegisterType();
  Engine::GameObject* object = UI::Template::Instantiate(kTemplate, parent);
  HeroCard* card = object ? object->GetComponent<HeroCard>() : nullptr;
  if (!card) return nullptr;
  card->mode_ = mode;
  card->Init(heroID);
  // The keys reach a card as a finger does: Enter shows its buttons (or opens the detail).
  if (mode != Mode::Display) Framework::AddFocusItem(object);
  return card;
}

void HeroCard::Awake() {
  UI::Binder bind(gameObject(), kTemplate);
  bind.Bind(ImgBG, "ImgBG");
  bind.Bind(ImgBGPattern, "ImgBGPattern");
  bind.Bind(ImgHero, "ImgHero");
  bind.Bind(ImgHeroAttribute, "ImgHeroAttribute");
  bind.Bind(ImgProgress, "ObjProgress/ImgProgress");
  bind.Bind(ImgProgressComplete, "ObjProgress/ImgProgressComplete");
  bind.Bind(TxtLevel, "ObjCanUse/TxtLevel");
  bind.Bind(TxtProgress, "ObjProgress/TxtProgress");
  bind.Bind(TxtLevelUpCostGold, "Buttons/ObjLevelUp/TxtLevelUpCostGold");
  bind.Bind(TxtUnlockGoal, "ObjLock/TxtUnlockGoal");
  bind.Bind(ObjLock, "ObjLock");
  bind.Bind(ObjUnLock, "ObjUnLock");
  bind.Bind(ObjCanUse, "ObjCanUse");
  bind.Bind(ObjUnKnown, "ObjUnKnown");
  bind.Bind(ObjProgress, "ObjProgress");
  bind.Bind(ObjImgSpecial, "ObjImgSpecial");
  bind.Bind(ObjEffMaxLevel, "ObjProgress/ObjEffMaxLevel");
  bind.Bind(ObjImgPuzzle, "ObjProgress/ObjImgPuzzle");
  bind.Bind(ObjImgUpgrade, "ObjProgress/ObjImgUpgrade");
  bind.Bind(ObjImgSummon, "ObjProgress/ObjImgSummon");
  bind.Bind(Upgrade1, "ObjProgress/ObjImgUpgrade/Upgrade1");
  bind.Bind(Upgrade2, "ObjProgress/ObjImgUpgrade/Upgrade2");
  bind.Bind(ObjTxtSummon, "ObjUnLock/ObjTxtSummon");
  bind.Bind(ObjTxtUnlock, "ObjUnLock/ObjTxtUnlock");
  bind.Bind(ObjLevelUp, "Buttons/ObjLevelUp");
  bind.Bind(ObjInfo, "Buttons/ObjInfo");
  bind.Bind(ObjRemove, "Buttons/ObjRemove");
  bind.Bind(ObjUse, "Buttons/ObjUse");
  bind.Bind(TxtInfo, "Buttons/ObjInfo/Label");
  bind.Bind(TxtRemove, "Buttons/ObjRemove/Label");
  bind.Bind(TxtUse, "Buttons/ObjUse/Label");
  bind.Bind(ObjEff, "ObjEff");
  bind.Bind(goStreamer, "goStreamer");
  rect_ = gameObject()->GetComponent<UI::RectTransform>();
  // These two nodes serve twice: RefreshProgress shows and hides the objects, while RefreshInfo
  // writes the captions on their text components.
  TxtSummon = ObjTxtSummon ? ObjTxtSummon->GetComponent<UI::Text>() : nullptr;
  TxtUnlock = ObjTxtUnlock ? ObjTxtUnlock->GetComponent<UI::Text>() : nullptr;
  bind.OnClick("Buttons/ObjLevelUp", [this] { OnClickBtnLevelUp(); });
  bind.OnClick("Buttons/ObjInfo", [this] { OnClickBtnInfo(); });
  bind.OnClick("Buttons/ObjRemove", [this] { OnClickBtnRemove(); });
  bind.OnClick("Buttons/ObjUse", [this] { OnClickBtnUse(); });
  // The handler captures this card, so it must be removed in OnDestroy. It tests _heroInfo because
  // the language may change before Init has found a hero.
  languageHandler_ = Framework::Localization::AddRefreshAllText([this] { if (_heroInfo) RefreshInfo(); });
}

// Without the removal, a language change after the card is gone would call into a destroyed
// object. Zero marks the handler as not registered.
void HeroCard::OnDestroy() {
  if (languageHandler_) Framework::Localization::RemoveRefreshAllText(languageHandler_);
  languageHandler_ = 0;
  shakeTweener.reset();
}

// Gives 0 for a card without hero data.
int HeroCard::HeroID() const { return _heroData ? _heroData->ID : 0; }

void HeroCard::Init(int heroID) {
  InitData(heroID);
  InitUI();
}

// Without a game module both fields become null, and RefreshInfo and OnClickCard then return at
// once.
void HeroCard::InitData(int heroID) {
  GameModule* game = Game();
  _heroData = game ? game->GetHeroData(heroID) : nullptr;
  _heroInfo = game ? game->GetHeroInfo(heroID) : nullptr;
}

void HeroCard::InitUI() {
  Show(ObjEffMaxLevel, false);
  const bool battle = _heroInfo && _heroInfo->State == HeroState::Battle;
  // The condition groups as (not Tab, or in battle): only a Tab card outside the line-up rests at
  // kRestScale, all others at 1. The value is kept because a press scales from it and a release
  // returns to it.
  _initScale = mode_ != Mode::Tab || battle ? 1.0f : kRestScale;
  ApplyScale(_initScale);
  if (ImgHeroAttribute && _heroData) {
    ImgHeroAttribute->SetSprite(HeroCardFace::AttributeSprite(_heroData->attribute));
  }
  if (mode_ == Mode::Display) {
    for (Engine::GameObject* button : {ObjLevelUp, ObjInfo, ObjRemove, ObjUse}) Show(button, false);
  }
  // A Rare hero's glow in the tab (the tab hides it under the top of its scroll view).
  const bool unlocked = _heroInfo && _heroInfo->State != HeroState::UnKnown && _heroInfo->State != HeroState::Lock;
  Show(ObjEff, mode_ == Mode::Tab && unlocked && _heroData && _heroData->rarity == HeroRarity::Rare);
  // RefreshInfo has to run before HideBtn: it updates _isCanLevelUp, from which HideBtn decides
  // whether goStreamer shows.
  RefreshInfo();
  HideBtn();
}

void HeroCard::ApplyScale(float scale) { gameObject()->transform().SetLocalScale({scale, scale}); }

// Callers pass exactly one true. The progress bar goes with the last two faces, but stays hidden
// while the buttons are open, so a refresh at that moment, for example on a language change, does
// not bring it back.
void HeroCard::SetFaces(bool unknown, bool lock, bool unlock, bool canUse) {
  Show(ObjUnKnown, unknown);
  Show(ObjLock, lock);
  Show(ObjUnLock, unlock);
  Show(ObjCanUse, canUse);
  Show(ObjProgress, (unlock || canUse) && !_isShowBtn);
}

void HeroCard::RefreshInfo() {
  if (!_heroData || !_heroInfo) return;
  GameModule* game = Game();
  const HeroCardFace::Picture picture = HeroCardFace::PictureOf(*_heroData, *_heroInfo, game);
  if (ImgBG) ImgBG->SetSprite(picture.background);
  if (ImgBGPattern) ImgBGPattern->SetSprite(picture.pattern);
  if (ImgHero) {
    // An empty sprite name hides the picture and is never handed to SetSprite.
    ImgHero->gameObject()->SetActive(!picture.hero.empty());
    if (!picture.hero.empty()) ImgHero->SetSprite(picture.hero);
    ImgHero->SetGrey(picture.grey);
  }
  if (ImgHeroAttribute) ImgHeroAttribute->SetGrey(picture.grey);
  // The background keeps its colours even when the hero and the attribute icon are grey.
  if (ImgBG) ImgBG->SetGrey(false);

  const HeroState state = _heroInfo->State;
  // The nodes keep whatever the previous state showed, so each case must settle ObjImgSpecial and
  // goStreamer, either itself or through RefreshProgress. A new state needs the same.
  switch (state) {
    case HeroState::UnKnown:
      SetFaces(true, false, false, false);
      Show(ObjImgSpecial, false);
      Show(goStreamer, false);
      break;
    case HeroState::Lock:
      SetFaces(false, true, false, false);
      Show(ObjImgSpecial, false);
      Show(goStreamer, false);
      if (TxtUnlockGoal) TxtUnlockGoal->text = HeroCardFace::UnlockGoalText(*_heroData);
      break;
    case HeroState::UnLock:
      SetFaces(false, false, true, false);
      Show(ObjImgSpecial, false);
      if (TxtSummon) TxtSummon->text = T("UI_HERO_CARD_SUMMON");
      if (TxtUnlock) TxtUnlock->text = T("UI_HERO_CARD_COLLECTING");
      RefreshProgress();
      break;
    case HeroState::CanUse:
    case HeroState::Battle:
      SetFaces(false, false, false, true);
      Show(ObjImgSpecial, _heroData->rarity == HeroRarity::Rare);
      if (TxtLevel) TxtLevel->text = "LV." + std::to_string(_heroInfo->Level());
      RefreshProgress();
      break;
  }
  // Captions are written on every refresh, not once in Awake, because the language handler relies
  // on this method to translate them again.
  for (auto [caption, key] : {std::pair{TxtInfo, "UI_HERO_CARD_INFO"}, std::pair{TxtUse, "UI_HERO_CARD_USE"},
                               std::pair{TxtRemove, "UI_HERO_CARD_REMOVE"}}) {
    if (caption) caption->text = T(key);
  }
  if (goStreamer) {
    if (auto* text = goStreamer->GetComponentInChildren<UI::Text>(true)) text->text = T("UI_HERO_CARD_UP");
  }
}

void HeroCard::RefreshProgress() {
  if (!_heroData || !_heroInfo) return;
  GameModule* game = Game();
  const int pieces = _heroInfo->PuzzleCount();
  const bool max = _heroInfo->IsMaxLevel();
  // Spare pieces would overfill the bar: 45 pieces of 30 give 1.5, which is cut to 1.
  auto fill = [](UI::Image* bar, float amount) {
    if (bar) bar->fillAmount = std::clamp(amount, 0.0f, 1.0f);
  };
  // A hero not yet summoned counts pieces towards the summon. With 12 of 30 the bar stands at 0.4
  // under "12/30" with the puzzle icon; from 30 on, the full bar, the summon icon and its caption
  // take over. Without a game module the need is 0 and the flag comes out true, but Summon tests
  // for the module itself.
  if (_heroInfo->State == HeroState::UnLock) {
    const int need = game ? HeroRules::SummonNeed(*game, _heroData->rarity) : 0;
    _isCanSummon = pieces >= need;
    _isCanLevelUp = false;
    fill(ImgProgress, need > 0 ? static_cast<float>(pieces) / need : 1.0f);
    if (TxtProgress) TxtProgress->text = max ? "MAX" : std::to_string(pieces) + "/" + std::to_string(need);
    if (max) fill(ImgProgress, 1.0f);
    Show(ImgProgress ? ImgProgress->gameObject() : nullptr, !_isCanSummon && !max);
    Show(ImgProgressComplete ? ImgProgressComplete->gameObject() : nullptr, _isCanSummon || max);
    Show(ObjEffMaxLevel, max);
    Show(ObjImgPuzzle, !_isCanSummon);
    Show(ObjTxtUnlock, !_isCanSummon);
    Show(ObjImgSummon, _isCanSummon);
    Show(ObjTxtSummon, _isCanSummon);
    Show(ObjImgUpgrade, false);
    Show(goStreamer, false);
    return;
  }
  _isCanSummon = false;
  const HeroLevelUpRes cost = HeroRules::NextLevelCost(*_heroInfo);
  _levelUpPuzzle = cost.Puzzle;
  _levelUpGold = cost.Gold;
  if (TxtLevelUpCostGold) TxtLevelUpCostGold->text = SUtility::Kit_FormatBigNum(_levelUpGold, 2);
  Show(ObjImgSummon, false);
  // At the top level this branch returns before pieces are compared with a cost, so left-over
  // pieces never offer another level-up.
  if (max) {
    _isCanLevelUp = false;
    if (TxtProgress) TxtProgress->text = "MAX";
    fill(ImgProgress, 1.0f);
    fill(ImgProgressComplete, 1.0f);
    Show(ImgProgress ? ImgProgress->gameObject() : nullptr, false);
    Show(ImgProgressComplete ? ImgProgressComplete->gameObject() : nullptr, true);
    Show(ObjEffMaxLevel, true);
    Show(ObjImgUpgrade, false);
    Show(ObjImgPuzzle, true);
    Show(goStreamer, false);
    return;
  }
  _isCanLevelUp = pieces >= _levelUpPuzzle;  // the gold is the level-up dialog's to check
  if (TxtProgress) TxtProgress->text = std::to_string(pieces) + "/" + std::to_string(_levelUpPuzzle);
  // The cast comes before the division, as whole numbers would give 0 for 7 of 10 instead of 0.7.
  // A cost of 0 shows a full bar.
  fill(ImgProgress, _levelUpPuzzle > 0 ? static_cast<float>(pieces) / _levelUpPuzzle : 1.0f);
  Show(ImgProgress ? ImgProgress->gameObject() : nullptr, !_isCanLevelUp);
  Show(ImgProgressComplete ? ImgProgressComplete->gameObject() : nullptr, _isCanLevelUp);
  Show(ObjEffMaxLevel, false);
  Show(ObjImgPuzzle, !_isCanLevelUp);
  Show(ObjImgUpgrade, _isCanLevelUp);
  Show(goStreamer, _isCanLevelUp && !_isShowBtn);
  // Must follow the Show calls above, because PlayUpgradeArrows skips arrows that are not active
  // in the hierarchy.
  if (_isCanLevelUp) PlayUpgradeArrows();
}

void HeroCard::PlayUpgradeArrows() {
  // Three jumps of 15 units in 0.7 s, the second arrow first.
  for (Engine::GameObject* arrow : {Upgrade2, Upgrade1}) {
    if (arrow && arrow->ActiveInHierarchy()) PlayJumpAnimation(arrow, arrow->transform().LocalPosition().y);
  }
}

// Ends any running tween and puts the arrow back at restY first, so a restart does not begin in
// mid-jump. Each of the six legs takes 0.7 / 6, about 0.117 seconds; with restY 20 the arrow goes
// to 5 and back three times. The number of legs must stay even for it to finish at restY.
void PlayJumpAnimation(Engine::GameObject* arrow, float restY) {
  Engine::Tweens::Kill(arrow);
  Engine::Vec2 at = arrow->transform().LocalPosition();
  at.y = restY;
  arrow->transform().SetLocalPosition(at);
  Engine::Tweens::LocalMoveY(arrow, restY - 15.0f, 0.7f / 6.0f)->SetLoops(6, Engine::LoopType::Yoyo).SetUnscaled(true);
}

void HeroCard::ShowBtn() {
  if (mode_ != Mode::Tab || !_heroInfo) return;
  // Set before anything else, so that a later RefreshInfo leaves the progress bar and goStreamer
  // hidden.
  _isShowBtn = true;
  Show(ObjProgress, false);
  Show(goStreamer, false);
  const bool battle = _heroInfo->State == HeroState::Battle;
  const bool canUse = _heroInfo->State == HeroState::CanUse;
  if (!battle && !canUse) return;
  // The level-up button takes the place of the info button. The top level is asked for again
  // because _isCanLevelUp dates from the last refresh and the hero may have gained a level since.
  const bool levelUp = _isCanLevelUp && !_heroInfo->IsMaxLevel();
  Show(ObjLevelUp, levelUp);
  Show(ObjInfo, !levelUp);
  Show(ObjRemove, battle);
  Show(ObjUse, canUse);
}

// Brings back what ShowBtn hid: the progress bar for every state except UnKnown and Lock, and
// goStreamer only where a level-up is ready.
void HeroCard::HideBtn() {
  _isShowBtn = false;
  const bool hasProgress = _heroInfo && _heroInfo->State != HeroState::UnKnown && _heroInfo->State != HeroState::Lock;
  Show(ObjProgress, hasProgress);
  Show(goStreamer, hasProgress && _isCanLevelUp && _heroInfo->State != HeroState::UnLock);
  for (Engine::GameObject* button : {ObjLevelUp, ObjInfo, ObjRemove, ObjUse}) Show(button, false);
}

// ---- taps ---------------------------------------------------------------------------------------

void HeroCard::OnClickCard() {
  if (!_heroData || !_heroInfo || mode_ == Mode::Display) return;
  HeroView* view = HeroView::Ins();
  // Tested before the mode and the state, so a hero that is not open gives only the tip, in the
  // Main cards too.
  if (_heroData->IsNotOpen) {
    UI::CommonTip::Show(T("HERO_CARD_NOT_OPEN_TIP"));
    return;
  }
  if (mode_ == Mode::Main) {
    if (beforeDetail) beforeDetail();
    HeroInfoDialog::Show(this, _isCanLevelUp);
    return;
  }
  const HeroState state = _heroInfo->State;
  // Enough pieces turn the tap into a summon; with too few it falls through to the detail dialog
  // below.
  if (state == HeroState::UnLock && _isCanSummon) {
    Summon();
    return;
  }
  if (state == HeroState::UnLock || state == HeroState::Lock) {
    HeroInfoDialog::Show(this, false);
    return;
  }
  if (state != HeroState::CanUse && state != HeroState::Battle) return;
  // A second tap on a card with open buttons closes them again.
  if (_isShowBtn) {
    if (view) view->HideUnlockHeroCardBtn();
    HideBtn();
    return;
  }
  // A card selected in OnClickBtnUse is waiting for a partner. ReplaceHero takes the card from
  // outside the line-up first and the one in battle second: with A selected from outside and B
  // tapped in battle, the call is ReplaceHero(A, B).
  if (view && view->SelectedCard() && view->CheckSelectOther(this)) {
    HeroCard* other = view->SelectedCard();
    const bool thisInBattle = state == HeroState::Battle;
    view->ReplaceHero(thisInBattle ? other : this, thisInBattle ? this : other);
    return;
  }
  if (view) view->HideUnlockHeroCardBtn();
  ShowBtn();
}

// Uses _heroInfo and _heroData without a test, so callers must check them as OnClickCard does. The
// flag is cleared before the attempt, so another tap cannot summon again until RefreshProgress has
// counted the pieces anew.
void HeroCard::Summon() {
  GameModule* game = Game();
  _isCanSummon = false;
  if (!game || !HeroRules::Summon(*_heroInfo)) return;
  if (Client* client = Client::Ins()) client->Save();
  HeroView* view = HeroView::Ins();
  if (view) view->RefreshUnlockHero();
  if (game->isMaxLevelUp()) {
    // Triggers once for each level between the hero's own and the shared maximum: level 1 with a
    // maximum of 5 gives four events, and a hero already there gives none.
    for (int i = _heroInfo->Level(); i < game->AllHeroMaxLevel; ++i) TaskEvents::EventOnMaxHeroLevel.Trigger();
  }
  if (Client* client = Client::Ins(); client && client->Services.analytics) {
    const char* rank = _heroData->rarity == HeroRarity::Common     ? "B"
                       : _heroData->rarity == HeroRarity::UnCommon ? "A"
                                                                   : "S";
    client->Services.analytics->Event(
        "Hero_Unclock", Framework::JObject{{"hero_id", _heroData->ID},
                                           {"rank", rank},
                                           {"hero_count", static_cast<int>(game->GetUnLockHeroInfo().size())}});
  }
  HeroSummonDialog::Show(_heroData);
  if (view) view->HideUnlockHeroCardBtn();
  ShowBtn();
}

// The level-up and info buttons open the same dialog and differ only in the flag passed.
void HeroCard::OnClickBtnLevelUp() { HeroInfoDialog::Show(this, _isCanLevelUp); }
void HeroCard::OnClickBtnInfo() { HeroInfoDialog::Show(this, false); }

void HeroCard::OnClickBtnRemove() {
  HideBtn();
  RemoveBattleCard();
}

void HeroCard::OnClickBtnUse() {
  GameModule* game = Game();
  HeroView* view = HeroView::Ins();
  if (!game || !view || !_heroInfo) return;
  // With a free slot the hero joins at once. With a full line-up the card is only selected, and
  // the shake marks the cards of the opposite state as partners; a tap on one of them then reaches
  // the swap in OnClickCard.
  if (static_cast<int>(game->BattleHeroData.size()) < HeroView::kSlots) {
    HideBtn();
    UseCardToBattle();
    view->HideUnlockHeroCardBtn();
    return;
  }
  if (view->CheckIsCanSelect(this) && view->SelectedCard() != this) {
    view->SetSelectedCard(this);
    view->PlayShakeAnim(_heroInfo->State == HeroState::Battle ? HeroState::CanUse : HeroState::Battle);
  }
}

// Shared by the remove button and the downward drag. The state changes before HeroView is called,
// so the view already finds the hero out of battle. _initScale changes along with the visible
// scale, or the next release would restore the battle size.
void HeroCard::RemoveBattleCard() {
  _initScale = kRestScale;
  ApplyScale(_initScale);
  if (_heroInfo) _heroInfo->State = HeroState::CanUse;
  if (HeroView* view = HeroView::Ins()) {
    view->RemoveBattleHero(this);
    view->HideUnlockHeroCardBtn();
  }
}

// The reverse of RemoveBattleCard, with the same order: scale, state, then the view.
void HeroCard::UseCardToBattle() {
  _initScale = 1.0f;
  ApplyScale(_initScale);
  if (_heroInfo) _heroInfo->State = HeroState::Battle;
  if (HeroView* view = HeroView::Ins()) view->UseUnlockHero(this);
}

// ---- shake of the swap --------------------------------------------------------------------------

void HeroCard::DoShakeAnim() {
  // One shake at a time: a second one would start from a position the first has already displaced.
  if (shakeTweener) return;
  shakeTweener = Engine::Tweens::ShakePosition(gameObject(), {3.0f, 3.0f}, 1.0f, 10, false);
  // The shake repeats until StopShakeAndResetPosition ends it.
  if (shakeTweener) shakeTweener->SetLoops(-1).SetUnscaled(true);
}

void HeroCard::StopShakeAndResetPosition() {
  if (shakeTweener) {
    // Rewinding comes before killing, since a killed tween would leave the card at whatever offset
    // the shake had reached. Dropping the handle lets DoShakeAnim start again.
    shakeTweener->Rewind();
    shakeTweener->Kill();
    shakeTweener.reset();
  }
  ResetRectTransform();
}

void HeroCard::ResetRectTransform() {
  if (_battleOrderIndex < 0) {
    // The grid puts the card back in its place at the next layout pass.
    return;
  }
  if (!rect_) return;
  // Centred anchors and pivot make the zero position below mean the middle of the parent, wherever
  // a drag left the card.
  rect_->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect_->pivot = {0.5f, 0.5f};
  rect_->anchoredPosition = {0.0f, 0.0f};
}

// ---- press and drag -----------------------------------------------------------------------------

bool HeroCard::WantsDrag() const { return mode_ == Mode::Tab && _battleOrderIndex >= 0; }

void HeroCard::OnPointerDown(UI::PointerEvent&) {
  if (mode_ == Mode::Display) return;
  ApplyScale(kPressScale * _initScale);
  // Set on the press itself, not when a drag begins, so OnPointerUp also runs its position check
  // after a press without movement.
  isDraging = true;
}

void HeroCard::OnPointerUp(UI::PointerEvent&) {
  if (mode_ == Mode::Display) return;
  ApplyScale(_initScale);
  // Only a battle card in the Tab goes on to the position check; for the others a release just
  // restores the scale.
  if (mode_ == Mode::Main || !isDraging || !_heroInfo || _heroInfo->State != HeroState::Battle) {
    isDraging = false;
    return;
  }
  isDraging = false;
  // y grows down, so a card pulled further than kRemoveDragDown leaves the line-up. At exactly
  // that distance or less it snaps back to its slot.
  if (rect_ && rect_->anchoredPosition.y > kRemoveDragDown) {
    HideBtn();
    RemoveBattleCard();
  } else {
    ResetRectTransform();
  }
}

void HeroCard::OnPointerClick(UI::PointerEvent&) { OnClickCard(); }

void HeroCard::OnBeginDrag(UI::PointerEvent&) {
  // OnDrag adds the whole travel since the press to this start, not step by step: from 0, with the
  // press at 300 and the finger at 360, the card stands at 60.
  if (rect_) dragStartY_ = rect_->anchoredPosition.y;
}

void HeroCard::OnDrag(UI::PointerEvent& e) {
  // Only up and down: the card follows the finger from where it was pressed (y grows down).
  if (rect_ && WantsDrag()) rect_->anchoredPosition.y = dragStartY_ + (e.position.y - e.pressPosition.y);
}

}  // namespace GameClient
