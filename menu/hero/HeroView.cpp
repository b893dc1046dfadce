/*
 * Runs the hero page: a row of battle slots, the unlocked heroes and the locked ones, each section
 * backed by its own card list. Awake binds the parts, and Init later creates the cards once a game
 * module exists and starts listening for unlocks and granted pieces. Afterwards cards are not
 * rebuilt but moved between lists and parents, so a card's list, its parent and the game's
 * BattleHeroData have to change together. Changes to the slots end with a home page refresh and a
 * save.
 */
#include "menu/hero/HeroView.h"

#include <algorithm>
#include <cmath>

#include "client/core/Client.h"
#include "client/modules/GameModule.h"
#include "client/modules/HeroInfo.h"
#include "client/modules/HeroRules.h"
#include "client/rows/HeroData.h"
#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/template/Template.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedUtil.h"
#include "menu/hero/HeroCard.h"
#include "menu/hero/HeroScreenKit.h"

namespace GameClient {

namespace {

using Framework::LocalizedUtil::T;
using HeroScreenKit::Game;
using HeroScreenKit::SetText;

// Set in Awake and cleared in OnDestroy; Ins reads it, so it gives null while no view is up.
Engine::Handle<HeroView> gShown;

void Erase(std::vector<HeroCard*>& list, HeroCard* card) {
  list.erase(std::remove(list.begin(), list.end(), card), list.end());
}

bool Holds(const std::vector<HeroCard*>& list, const HeroCard* card) {
  return std::find(list.begin(), list.end(), card) != list.end();
}

}  // namespace

HeroView* HeroView::Ins() { return gShown.Get(); }

void HeroView::Awake() {
  gShown = Engine::Handle<HeroView>(this);
  HeroCard::RegisterType();
  UI::Binder bind(gameObject(), kTemplate);
  for (int slot = 0; slot < kSlots; ++slot) bind.Bind(TransBattleHero[slot], "BattleSlots/Slot" + std::to_string(slot));
  bind.Bind(ObjHeroUnlock, "Scroll/Viewport/Content/ObjHeroUnlock");
  bind.Bind(ObjHeroLock, "Scroll/Viewport/Content/ObjHeroLock");
  bind.Bind(TransUnlockHero, "Scroll/Viewport/Content/ObjHeroUnlock/TransUnlockHero");
  bind.Bind(TransLockHero, "Scroll/Viewport/Content/ObjHeroLock/TransLockHero");
  bind.Bind(RectHeroUnLockLines, "Scroll/Viewport/Content/ObjHeroUnlock/Lines");
  bind.Bind(TransEffHidePos, "TransEffHidePos");
  bind.Bind(SRScroll, "Scroll");
  bind.OnClick("Background", [this] { OnClickView(); });
  // The handler captures this, so OnDestroy must remove it by the stored id.
  languageHandler_ = Framework::Localization::AddRefreshAllText([this] { RefreshTexts(); });
  RefreshTexts();
}

void HeroView::Start() {
  if (!built_) Init();
}

// Init may be tried too early, before a game module exists; it then leaves built_ false, and the
// next enable tries again. Whichever of Start and OnEnable succeeds first does the building.
void HeroView::OnEnable() {
  if (!built_ && Game()) Init();
}

void HeroView::OnDestroy() {
  // A newer view may have taken gShown over already, so only this view's own entry is cleared.
  if (gShown.Get() == this) gShown = {};
  if (languageHandler_) Framework::Localization::RemoveRefreshAllText(languageHandler_);
  languageHandler_ = 0;
  // Listeners exist only if Init got to its end; Remove is given the same object and method that
  // were registered.
  if (registered_) {
    GameModule::EventOnHeroUnlocked.Remove(EventListener::Bind(this, &HeroView::OnHeroUnlocked));
    GameModule::EventOnHeroPiecesGranted.Remove(EventListener::Bind(this, &HeroView::OnHeroPiecesGranted));
  }
}

void HeroView::RefreshTexts() {
  UI::Binder bind(gameObject(), kTemplate, UI::Binder::Lookup::Path);
  SetText(bind, "Header/TxtTitle", T("UI_MAIN_HERO_BATTLE_TEAM"));
  SetText(bind, "Scroll/Viewport/Content/ObjHeroUnlock/Title/Ribbon/TxtTitle", T("UI_HERO_VIEW_UNLOCKED"));
  SetText(bind, "Scroll/Viewport/Content/ObjHeroLock/Title/Ribbon/TxtTitle", T("UI_HERO_VIEW_LOCKED"));
}

// ---- building -----------------------------------------------------------------------------------

void HeroView::Init() {
  GameModule* game = Game();
  if (!game || built_) return;
  built_ = true;
  EffList.clear();
  InitBattleHero();
  InitUnlockHero();
  InitLockHero();
  InitHeroDividingLine();
  GameModule::EventOnHeroUnlocked.Register(EventListener::Bind(this, &HeroView::OnHeroUnlocked));
  GameModule::EventOnHeroPiecesGranted.Register(EventListener::Bind(this, &HeroView::OnHeroPiecesGranted));
  registered_ = true;
}

void HeroView::InitBattleHero() {
  GameModule* game = Game();
  for (const auto& [slot, row] : game->BattleHeroData) {
    if (slot < 0 || slot >= kSlots || !row || !TransBattleHero[slot]) continue;
    HeroCard* card = HeroCard::Create(TransBattleHero[slot], row->ID);
    if (!card) continue;
    PlaceInSlot(card, slot);
    _battleHeroList.push_back(card);
  }
}

void HeroView::InitUnlockHero() {
  GameModule* game = Game();
  const std::vector<HeroInfo*> unlocked = HeroRules::UnlockedOrder(game->UnlockHeroInfo());
  if (unlocked.empty()) {
    if (ObjHeroUnlock) ObjHeroUnlock->SetActive(false);
    return;
  }
  for (HeroInfo* info : unlocked) {
    HeroCard* card = info->Data ? HeroCard::Create(TransUnlockHero, info->Data->ID) : nullptr;
    if (!card) continue;
    _unlockHeroList.push_back(card);
    if (info->Data->rarity == HeroRarity::Rare && card->GetEffObj()) EffList.push_back(card->GetEffObj());
  }
  RefreshUnlockHero();
}

void HeroView::InitLockHero() {
  GameModule* game = Game();
  CheckHeroLock();
  for (HeroInfo* info : HeroRules::LockedOrder(game->LockHeroInfo(), game->UnKnownHeroInfo())) {
    HeroCard* card = info->Data ? HeroCard::Create(TransLockHero, info->Data->ID) : nullptr;
    if (card) _lockHeroList.push_back(card);
  }
}

void HeroView::InitHeroDividingLine() {
  const int count = static_cast<int>(_unlockHeroList.size());
  if (count == 0 || !RectHeroUnLockLines) return;
  // Rounds the number of rows up and takes one off, since lines go only between rows. With 4 cards
  // per row, 9 cards would give (9 + 3) / 4 - 1 = 2 lines, and 4 cards would give none.
  const int wanted = (count + kCardsPerRow - 1) / kCardsPerRow - 1;
  // Lines are kept for reuse: all are hidden, missing ones are created, then the first ones wanted
  // are shown. After a drop from 3 to 1, two stay hidden in the list.
  for (Engine::GameObject* line : _dividingLineList) line->SetActive(false);
  while (static_cast<int>(_dividingLineList.size()) < wanted) {
    const int i = static_cast<int>(_dividingLineList.size());
    Engine::GameObject* line = UI::Template::Instantiate(kLineTemplate, RectHeroUnLockLines);
    if (!line) return;
    if (auto* rect = line->GetComponent<UI::RectTransform>()) rect->anchoredPosition = {0.0f, kFirstLineY + kLinePitch * i};
    line->SetSiblingIndex(i);
    _dividingLineList.push_back(line);
  }
  for (int i = 0; i < wanted; ++i) _dividingLineList[i]->SetActive(true);
}

int HeroView::ShownDividingLines() const {
  return static_cast<int>(std::count_if(_dividingLineList.begin(), _dividingLineList.end(),
                                        [](Engine::GameObject* line) { return line->ActiveSelf(); }));
}

void HeroView::CheckHeroLock() {
  GameModule* game = Game();
  // Locked and unknown heroes share this section, so it is hidden only when neither kind is left.
  // Nothing here shows it again.
  if (game && game->LockHeroInfo().empty() && game->UnKnownHeroInfo().empty() && ObjHeroLock) {
    ObjHeroLock->SetActive(false);
  }
}

// ---- the sections -------------------------------------------------------------------------------

void HeroView::RefreshUnlockHero() {
  if (!ObjHeroUnlock) return;
  if (_unlockHeroList.empty()) {
    ObjHeroUnlock->SetActive(false);
    return;
  }
  ObjHeroUnlock->SetActive(true);
  // A copy is sorted, so _unlockHeroList keeps the order in which cards were added; the shown
  // order lives only in the sibling indexes. The stable sort leaves equal heroes in list order.
  std::vector<HeroCard*> order = _unlockHeroList;
  std::stable_sort(order.begin(), order.end(), [](const HeroCard* a, const HeroCard* b) {
    return a->HeroInfo() && b->HeroInfo() && HeroRules::UnlockedBefore(*a->HeroInfo(), *b->HeroInfo());
  });
  for (std::size_t i = 0; i < order.size(); ++i) {
    order[i]->gameObject()->SetSiblingIndex(static_cast<int>(i));
    order[i]->RefreshInfo();
  }
  InitHeroDividingLine();
}

std::vector<HeroCard*> HeroView::DisplayedUnlockCards() const {
  std::vector<HeroCard*> cards;
  if (!TransUnlockHero) return cards;
  for (int i = 0; i < TransUnlockHero->ChildCount(); ++i) {
    if (auto* card = TransUnlockHero->GetChild(i)->GetComponent<HeroCard>()) cards.push_back(card);
  }
  return cards;
}

void HeroView::RefreshBattleHero() {
  for (HeroCard* card : _battleHeroList) card->RefreshInfo();
}

void HeroView::RefreshLockHero() {
  CheckHeroLock();
  for (HeroCard* card : _lockHeroList) card->RefreshInfo();
}

void HeroView::UnlockHero(int heroID) {
  auto it = std::find_if(_lockHeroList.begin(), _lockHeroList.end(),
                         [heroID](const HeroCard* card) { return card->HeroID() == heroID; });
  if (it != _lockHeroList.end()) {
    HeroCard* card = *it;
    _lockHeroList.erase(it);
    _unlockHeroList.push_back(card);
    // The same card moves to the unlocked section; RefreshUnlockHero then shows that section if it
    // was hidden and puts the card in its place.
    card->gameObject()->SetParent(TransUnlockHero);
    RefreshUnlockHero();
  }
  CheckHeroLock();
}

HeroCard* HeroView::CardOf(int heroID) const {
  for (const auto* list : {&_battleHeroList, &_unlockHeroList, &_lockHeroList}) {
    for (HeroCard* card : *list) {
      if (card->HeroID() == heroID) return card;
    }
  }
  return nullptr;
}

// ---- slots ----------------------------------------------------------------------------------------

void HeroView::PlaceInSlot(HeroCard* card, int slot) {
  card->gameObject()->SetParent(TransBattleHero[slot]);
  card->SetBattleOrderIndex(slot);
  card->ResetRectTransform();
  card->gameObject()->transform().SetLocalRotation(0.0f);
}

void HeroView::UseUnlockHero(HeroCard* heroCard) {
  GameModule* game = Game();
  if (!game || !heroCard || !heroCard->HeroData()) return;
  // Finds the lowest free slot: with 0 and 2 taken the result is 1.
  int slot = 0;
  while (slot < kSlots && game->BattleHeroData.count(slot)) ++slot;
  if (slot == kSlots) return;  // the card starts a swap instead; never reached with four taken
  Erase(_unlockHeroList, heroCard);
  _battleHeroList.push_back(heroCard);
  game->BattleHeroData[slot] = heroCard->HeroData();
  PlaceInSlot(heroCard, slot);
  // The remaining cards keep their order, so no new sort is needed: only the section's visibility
  // and the line count change.
  if (_unlockHeroList.empty() && ObjHeroUnlock) ObjHeroUnlock->SetActive(false);
  InitHeroDividingLine();
  if (HomeService* home = HeroScreenKit::Home()) home->RefreshBattleHero();
  Saved();
}

void HeroView::RemoveBattleHero(HeroCard* heroCard) {
  GameModule* game = Game();
  if (!game || !heroCard) return;
  Erase(_battleHeroList, heroCard);
  _unlockHeroList.push_back(heroCard);
  // The slot number is read from the card, so the entry must go before the index is set to -1.
  game->BattleHeroData.erase(heroCard->BattleOrderIndex());
  heroCard->SetBattleOrderIndex(-1);
  heroCard->gameObject()->SetParent(TransUnlockHero);
  RefreshUnlockHero();
  if (HomeService* home = HeroScreenKit::Home()) home->RefreshBattleHero();
  Saved();
}

void HeroView::ReplaceHero(HeroCard* unlockCard, HeroCard* battleCard) {
  if (!unlockCard || !battleCard) return;
  // The battle card leaves first because UseUnlockHero places a card only when a slot is free. If
  // slot 2 is given up while the others are taken, the newcomer gets slot 2.
  battleCard->RemoveBattleCard();
  unlockCard->UseCardToBattle();
  HideUnlockHeroCardBtn();
}

void HeroView::Saved() {
  // The slots and states are the player's progress: written with the end of this frame.
  if (Client* client = Client::Ins()) client->Save();
}

// ---- selection and the swap ---------------------------------------------------------------------

void HeroView::HideUnlockHeroCardBtn() {
  selectedCard = nullptr;
  for (const auto* list : {&_battleHeroList, &_unlockHeroList}) {
    // Loops over a copy, so the list can change during the calls on its cards without upsetting
    // the loop.
    for (HeroCard* card : std::vector<HeroCard*>(*list)) {
      card->HideBtn();
      card->StopShakeAndResetPosition();
    }
  }
}

bool HeroView::CheckIsCanSelect(HeroCard* heroCard) const {
  return Holds(_battleHeroList, heroCard) || Holds(_unlockHeroList, heroCard);
}

bool HeroView::CheckSelectOther(HeroCard* heroCard) const {
  // The result is true when the two cards come from different sections, such as one battle card
  // and one unlocked card. With no selected card neither test holds and the result is also true,
  // so a caller must check the selection itself.
  const bool bothUnlocked = Holds(_unlockHeroList, heroCard) && Holds(_unlockHeroList, selectedCard);
  const bool bothBattle = Holds(_battleHeroList, heroCard) && Holds(_battleHeroList, selectedCard);
  return !bothUnlocked && !bothBattle;
}

void HeroView::PlayShakeAnim(HeroState state) {
  if (state == HeroState::Battle) {
    for (HeroCard* card : _battleHeroList) card->DoShakeAnim();
  } else if (state == HeroState::CanUse) {
    for (HeroCard* card : _unlockHeroList) {
      if (card->HeroInfo() && card->HeroInfo()->State == HeroState::CanUse) card->DoShakeAnim();
    }
  }
}

// ---- rare effects under the top of the view -----------------------------------------------------

void HeroView::Update() {
  if (!SRScroll) return;
  const float position = SRScroll->VerticalNormalizedPosition();
  // The squared difference skips moves smaller than about 0.00001. The stored position is left
  // alone then, so slow scrolling adds up until it passes the limit.
  if ((position - scrollRollPos) * (position - scrollRollPos) < 1e-10f) return;
  scrollRollPos = position;
  RefresEff();
}

void HeroView::RefresEff() {
  auto* limit = TransEffHidePos ? TransEffHidePos->GetComponent<UI::RectTransform>() : nullptr;
  if (!limit) return;
  const float top = limit->WorldRect().y;
  for (Engine::GameObject* effect : EffList) {
    auto* rect = effect->GetComponent<UI::RectTransform>();
    if (!rect) continue;
    // An effect shows while its y is not less than that of the marker: with the marker at 120, an
    // effect at 150 shows and one at 100 is hidden.
    effect->SetActive(rect->WorldRect().y >= top);
  }
}

// ---- the game's events ----------------------------------------------------------------------------

void HeroView::OnHeroUnlocked(ClientEvent&, const EventArgs& args) {
  if (!args.empty()) UnlockHero(static_cast<int>(EventArgInt(args, 0)));
}

void HeroView::OnHeroPiecesGranted(ClientEvent&, const EventArgs& args) {
  // A second argument other than 0 means the battle cards are refreshed in place; 0 or a missing
  // one refreshes the unlocked section, which also sorts it again.
  const bool battle = args.size() > 1 && EventArgInt(args, 1) != 0;
  if (battle) RefreshBattleHero();
  else RefreshUnlockHero();
}

}  // namespace GameClient
