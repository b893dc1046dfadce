/*
 * Fills and runs a dialog for one hero: name, attack attribute, intro, stats, a row of skills with
 * tips, and the price of the next level. Opening it stores the hero's data row, its player record
 * and an optional source card, then draws everything from them, so those fields must be set before
 * any drawing. A tap on a skill opens a tip that uses the hero lists gathered while the row was
 * drawn. A successful level-up refreshes the cards, closes the dialog, shows the result dialog and
 * raises the follow-up events; otherwise the lack dialog appears.
 */
#include "menu/hero/HeroInfoDialog.h"

#include <algorithm>
#include <cstdio>

#include "client/boot/ModMenu.h"
#include "client/core/Client.h"
#include "client/core/TaskEvents.h"
#include "client/modules/BagModule.h"
#include "client/modules/GameModule.h"
#include "client/modules/HeroRules.h"
#include "client/modules/PlayerModule.h"
#include "client/rows/HeroData.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/template/Template.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/ui/stack/UIMod.h"
#include "framework/ui/stack/UITypeRegistry.h"
#include "menu/hero/HeroCard.h"
#include "menu/hero/HeroScreenKit.h"
#include "client/ui/heroes/HeroCardFace.h"
#include "menu/hero/HeroLevelUpDialog.h"
#include "menu/hero/HeroView.h"
#include "menu/shop/ui/ShopDialogs.h"
#include "units/skills/SkillText.h"

namespace GameClient {

namespace {

using Framework::LocalizedUtil::T;
using HeroScreenKit::Game;
using HeroScreenKit::OwnedGold;
using HeroScreenKit::SetText;
using HeroScreenKit::ShowAt;

// With "%g" trailing zeros are dropped, so an interval of 1.50 reads "1.5" and 2.0 reads "2",
// where std::to_string would print six decimals. It keeps six significant digits, which fits the
// buffer easily.
std::string Decimal(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// A press anywhere on the panel that no button takes closes the skill tip.
class TipCloser final : public UI::PointerHandler {
 public:
  explicit TipCloser(HeroInfoDialog* dialog) : dialog_(dialog) {}
  void OnPointerDown(UI::PointerEvent&) override {
    if (HeroInfoDialog* dialog = dialog_.Get()) dialog->HideTips();
  }

 private:
  // A handle rather than a raw pointer, looked up at each press, so a press that finds no dialog
  // does nothing.
  Engine::Handle<HeroInfoDialog> dialog_;
};

}  // namespace

// Open calls this first on each run, so the screen type is known before the overlay asks for it
// and callers need no setup of their own.
void HeroInfoDialog::RegisterType() {
  HeroScreenKit::RegisterOnce<HeroInfoDialog>("HeroInfoDialog");
}

HeroInfoDialog* HeroInfoDialog::Show(HeroCard* heroCard, bool isCanLevelUp) {
  if (!heroCard) return nullptr;
  return Open(heroCard->HeroData(), heroCard->HeroInfo(), heroCard, isCanLevelUp);
}

// Returns nullptr without opening an overlay when the menu, the data or the info is missing. The
// card may be null: it is only refreshed after a level-up. The data and info pointers are kept,
// not copied, so both records must outlive the dialog.
HeroInfoDialog* HeroInfoDialog::Open(const HeroData* data, HeroInfo* info, HeroCard* card, bool isCanLevelUp) {
  RegisterType();
  auto* menu = UI::UIMod<ModMenu>::Ins();
  if (!menu || !data || !info) return nullptr;
  UI::UIGroupPtr group = menu->Overlay({"UI/BlackBg", kTemplate});
  HeroInfoDialog* dialog = group ? group->GetScreen<HeroInfoDialog>() : nullptr;
  if (!dialog) return nullptr;
  dialog->_heroCard = card ? Engine::Handle<HeroCard>(card) : Engine::Handle<HeroCard>();
  dialog->_heroData = data;
  dialog->_heroInfo = info;
  dialog->_isCanLevelUp = isCanLevelUp;
  dialog->HideTips();
  dialog->InitUI();
  return dialog;
}

// The current level goes in and the price of the step after it comes out. Without a game module
// the default table for the rarity is used; with one, any rarity other than Rare or UnCommon falls
// to the Common table.
HeroLevelUpRes HeroInfoDialog::HeroUpGold(HeroRarity r, int currentLevel) {
  GameModule* game = Game();
  const auto& table = !game                         ? DefaultHeroLevelUpRes(r)
                      : r == HeroRarity::Rare       ? game->HeroRareLevelUpRes
                      : r == HeroRarity::UnCommon   ? game->HeroUnCommonLevelUpRes
                                                    : game->HeroCommonLevelUpRes;
  return HeroRules::NextLevelCost(table, currentLevel);
}

// Binds only the listeners that stay for the dialog's life; the skill entries get their own in
// DrawSkills because they are rebuilt on each draw. Both price buttons are wired here, and
// DrawCost decides which one can be seen.
void HeroInfoDialog::Awake() {
  UI::Binder bind(gameObject(), kTemplate);
  if (auto* button = bind.Get<UI::Button>("Content/BtnClose")) button->onClick.AddListener([this] { Close(); });
  if (auto* button = bind.Get<UI::Button>("Content/RectContent2/ObjBtnCanUp")) {
    button->onClick.AddListener([this] { OnBtnClickLevelUp(); });
  }
  if (auto* button = bind.Get<UI::Button>("Content/RectContent2/ObjBtn")) {
    button->onClick.AddListener([this] { OnClickBtnCannotBuy(); });
  }
  if (Engine::GameObject* content = Content()) content->AddComponent<TipCloser>(this);
}

int HeroInfoDialog::HeroID() const { return _heroData ? _heroData->ID : 0; }

void HeroInfoDialog::InitUI() {
  Engine::GameObject* root = Content();
  if (!root || !_heroData || !_heroInfo) return;
  UI::Binder bind(root, kTemplate, UI::Binder::Lookup::Path);
  const std::string id = std::to_string(_heroData->ID);
  const std::string attribute = AttackAttributeName(_heroData->attribute);
  SetText(bind, "Ribbon/TxtCardName", T("UI_HERO_NAME_" + id));
  if (auto* icon = bind.Get<UI::Image>("ImgAttributeIcon")) icon->SetSprite(HeroCardFace::AttributeSprite(_heroData->attribute));
  if (Engine::GameObject* holder = bind.Get<Engine::GameObject>("TransHeroCard")) {
    // The previous picture is destroyed first, so drawing again does not stack cards in the
    // holder. The new one is in Display mode and takes no input.
    if (card_) Engine::GameObject::Destroy(card_);
    HeroCard* card = HeroCard::Create(holder, _heroData->ID, HeroCard::Mode::Display);
    card_ = card ? card->gameObject() : nullptr;
  }
  SetText(bind, "TxtAttribute", T("UI_HERO_ATTRIBUTE_" + attribute));
  SetText(bind, "RectContent1/TxtHeroDetail", T("UI_HERO_INTRO_" + id));
  SetText(bind, "Stats/Range/TxtName", T("UI_HERO_INFO_RANGE"));
  SetText(bind, "Stats/Range/TxtValue", T("UI_HERO_ATTACK_RANGE_" + std::to_string(_heroData->attackRange)));
  SetText(bind, "Stats/Attack/TxtName", T("UI_HERO_INFO_ATTACK"));
  SetText(bind, "Stats/Speed/TxtName", T("UI_HERO_INFO_INTERVAL"));
  SetText(bind, "TxtSkillTitle", T("UI_HERO_INFO_SKILLS"));

  // Attack now and its gain at the next level; a locked UnCommon or Rare hero shows its start.
  const int level = _heroInfo->Level();
  const bool locked = _heroInfo->State == HeroState::Lock;
  int now = _heroData->AttackAtLevel(level);
  // The gain is the difference between two neighbouring levels: if attack is 30 at this level and
  // 36 at the next, the label reads "+6".
  int gain = _heroData->AttackAtLevel(level + 1) - now;
  if (locked && _heroData->rarity != HeroRarity::Common) {
    const int start = HeroRules::StartLevel(_heroData->rarity);
    now = _heroData->AttackAtLevel(start);
    gain = _heroData->AttackAtLevel(start + 1) - now;
  }
  // At the maximum the value is read at MAX_LEVEL itself, and the gain label is hidden below
  // because there is no next level to show.
  if (_heroInfo->IsMaxLevel()) now = _heroData->AttackAtLevel(HeroInfo::MAX_LEVEL);
  SetText(bind, "Stats/Attack/TxtValue", std::to_string(now));
  SetText(bind, "Stats/Attack/TxtAdd", "+" + std::to_string(gain));
  ShowAt(bind, "Stats/Attack/TxtAdd", !_heroInfo->IsMaxLevel() && !locked);
  SetText(bind, "Stats/Speed/TxtValue", Decimal(_heroData->intervals));
  ShowAt(bind, "Stats/Speed/TxtAdd", false);

  DrawSkills();
  // Must come after the stats: an UnKnown hero below the maximum passes the gain check above, and
  // DrawCost then hides that label. The other order would show it again.
  DrawCost();
}

void HeroInfoDialog::DrawSkills() {
  UI::Binder bind(Content(), kTemplate, UI::Binder::Lookup::Path);
  Engine::GameObject* row = bind.Get<Engine::GameObject>("TransSkill");
  if (!row) return;
  // Entries of an earlier draw go first, together with the hero lists kept by position, so a
  // redraw leaves neither doubled entries nor the tips of another hero.
  for (Engine::GameObject* entry : skillEntries_) Engine::GameObject::Destroy(entry);
  skillEntries_.clear();
  skillAncillary.clear();
  const bool locked = _heroInfo->State == HeroState::Lock;
  // Seven entries are built however many skills the hero has. A position past the end of the list
  // gets a null skill: its frame and icon keep the template's look, but it still shows an unlock
  // level and answers taps.
  for (int i = 0; i < 7; ++i) {
    Engine::GameObject* entry = UI::Template::Instantiate(kSkillTemplate, row);
    if (!entry) return;
    entry->SetName("Skill" + std::to_string(i));
    skillEntries_.push_back(entry);
    const SkillData* skill = i < static_cast<int>(_heroData->skills.size()) ? _heroData->skills[i].get() : nullptr;
    const int unlockLevel = HeroCardFace::SkillUnlockLevel(i);
    // Both conditions count: a hero in the Lock state has every skill greyed, whatever level its
    // record holds.
    const bool unlocked = !locked && _heroInfo->Level() >= unlockLevel;
    UI::Binder parts = bind.Under(entry);
    if (skill) {
      if (auto* frame = parts.Get<UI::Image>("ImgFrame")) {
        // Frame sprites are asked for from number 1 up, so a rarity of 0 uses SkillFrame_1.
        frame->SetSprite("Atlas/HeroUI/SkillFrame_" + std::to_string(std::max(1, static_cast<int>(skill->Rarity))));
        frame->SetGrey(!unlocked);
      }
      if (auto* icon = parts.Get<UI::Image>("ImgSkill")) {
        icon->SetSprite(Game::Utils::GetSkillSprite(*skill, true));
        icon->SetGrey(!unlocked);
      }
      std::vector<int>& related = skillAncillary[i];
      for (int heroId : skill->Ancillary) {
        // An id of -1 marks an empty place in the skill's list and gets no icon in the tip.
        if (heroId != -1) related.push_back(heroId);
      }
    }
    SetText(parts, "TxtUnlockLevel", T("UI_HERO_INFO_SKILL_LEVEL", unlockLevel));
    // The position is captured by value, since the loop variable is gone by the time of the tap.
    parts.OnClick(".", [this, i] { ShowTips(i); });
  }
}

// Shows one of four outcomes: the unlock goal, the affordable button, the other button, or the
// full-level text. The two texts are hidden first so that nothing stays from an earlier draw.
void HeroInfoDialog::DrawCost() {
  UI::Binder bind(Content(), kTemplate, UI::Binder::Lookup::Path);
  // UnKnown counts as locked here, unlike in DrawSkills, so such a hero shows its unlock goal and
  // no price.
  const bool locked = _heroInfo->State == HeroState::Lock || _heroInfo->State == HeroState::UnKnown;
  ShowAt(bind, "RectContent2/TxtFull", false);
  ShowAt(bind, "RectContent2/TxtLockText", false);
  if (locked) {
    ShowAt(bind, "RectContent2/ObjBtn", false);
    ShowAt(bind, "RectContent2/ObjBtnCanUp", false);
    ShowAt(bind, "RectContent2/TxtLockText", true);
    SetText(bind, "RectContent2/TxtLockText", HeroCardFace::UnlockGoalText(*_heroData));
    ShowAt(bind, "Stats/Attack/TxtAdd", false);
    return;
  }
  const HeroLevelUpRes cost = HeroUpGold(_heroData->rarity, _heroInfo->Level());
  _goldCost = cost.Gold;
  _puzzleCost = cost.Puzzle;
  const std::string gold = HeroCardFace::GoldText(_goldCost);
  SetText(bind, "RectContent2/ObjBtn/TxtCost", gold);
  SetText(bind, "RectContent2/ObjBtnCanUp/TxtCanUpCost", gold);
  // Owning exactly the price is enough: with a cost of 500, 500 gold passes and 499 does not. The
  // flag given at opening must be true as well.
  const bool ready = OwnedGold() >= _goldCost && _isCanLevelUp;
  ShowAt(bind, "RectContent2/ObjBtn", !ready);
  ShowAt(bind, "RectContent2/ObjBtnCanUp", ready);
  // Runs last because it overrides the button choice just made; a hero at the maximum shows
  // neither button.
  if (_heroInfo->IsMaxLevel()) {
    ShowAt(bind, "RectContent2/TxtFull", true);
    SetText(bind, "RectContent2/TxtFull", T("UI_HERO_INFO_FULL"));
    ShowAt(bind, "RectContent2/ObjBtn", false);
    ShowAt(bind, "RectContent2/ObjBtnCanUp", false);
  }
}

// ---- skills and their tips ----------------------------------------------------------------------

Engine::GameObject* HeroInfoDialog::SkillEntry(int position) const {
  // Out-of-range positions give nullptr, which also covers a row cut short when an entry failed to
  // instantiate.
  return position >= 0 && position < static_cast<int>(skillEntries_.size()) ? skillEntries_[position] : nullptr;
}

// Reads the grey that DrawSkills put on the icon instead of comparing levels again, so it reports
// what is on screen as of the last draw.
bool HeroInfoDialog::IsSkillUnlocked(int position) const {
  Engine::GameObject* entry = SkillEntry(position);
  auto* icon = entry ? UI::Binder(entry, kSkillTemplate).Get<UI::Image>("ImgSkill") : nullptr;
  return icon && !icon->IsGrey();
}

void HeroInfoDialog::ShowTips(int position) {
  UI::Binder bind(Content(), kTemplate, UI::Binder::Lookup::Path);
  Engine::GameObject* tips = bind.Get<Engine::GameObject>("goTips");
  Engine::GameObject* entry = SkillEntry(position);
  if (!tips || !entry || !_heroData) return;
  auto* tipRect = tips->GetComponent<UI::RectTransform>();
  auto* entryRect = entry->GetComponent<UI::RectTransform>();
  auto* content = Content()->GetComponent<UI::RectTransform>();
  if (tipRect && entryRect && content) {
    // Above the entry, 10 units clear of it, in the panel's own units.
    const Engine::Rect area = entryRect->WorldRect();
    const Engine::Rect panel = content->WorldRect();
    const float half = tipRect->sizeDelta.x / 2;
    // Keeps the whole tip inside the panel. With a tip 400 wide and a panel of 600, x stays within
    // 200 to 400, so an entry centred at 50 puts the tip at 200. The std::max keeps the upper
    // bound from falling below the lower, which std::clamp does not allow: a panel of 300 gives
    // 200 for both.
    const float x = std::clamp(area.x + area.w / 2 - panel.x, half, std::max(half, panel.w - half));
    tipRect->anchoredPosition = {x, area.y - 10.0f - panel.y};
  }
  tips->SetActive(true);
  const SkillData* skill = position < static_cast<int>(_heroData->skills.size()) ? _heroData->skills[position].get() : nullptr;
  UI::Binder tip = bind.Under(tips);
  // A position without a skill still opens the tip, with an empty description.
  SetText(tip, "txtTips", skill ? Game::Utils::GetSkillDsc(*skill) : "");
  const int unlockLevel = HeroCardFace::SkillUnlockLevel(position);
  const bool unlocked = _heroInfo->State != HeroState::Lock && _heroInfo->Level() >= unlockLevel;
  ShowAt(tip, "ObjTxtLevel", !unlocked);
  if (!unlocked) SetText(tip, "ObjTxtLevel", T("HEROINFODIAMOND_UI_UNLOCK", unlockLevel));
  Engine::GameObject* row = tip.Get<Engine::GameObject>("ObjAncilly");
  // The icons of the last tip are removed before the new ones are made, as the same tip object
  // serves all positions.
  for (Engine::GameObject* icon : skillObjList) Engine::GameObject::Destroy(icon);
  skillObjList.clear();
  if (!row) return;
  row->SetActive(true);
  for (int heroId : skillAncillary[position]) {
    Engine::GameObject* icon = UI::Template::Instantiate(kAncillaryTemplate, row);
    if (!icon) break;
    const std::string sprite = HeroCardFace::HeroSprite(heroId, 2);
    // Without a sprite for the hero, the icon keeps the template's picture.
    if (!sprite.empty()) icon->GetComponent<UI::Image>()->SetSprite(sprite);
    skillObjList.push_back(icon);
  }
}

void HeroInfoDialog::HideTips() {
  UI::Binder bind(Content(), kTemplate, UI::Binder::Lookup::Path);
  ShowAt(bind, "goTips", false);
}

bool HeroInfoDialog::IsTipShown() const {
  Engine::GameObject* tips = UI::Binder(Content(), kTemplate, UI::Binder::Lookup::Path).Get<Engine::GameObject>("goTips");
  return tips && tips->ActiveSelf();
}

// Checks only the line's own active flag; whether the tip around it is up is for IsTipShown to
// tell.
std::string HeroInfoDialog::TipLevelLine() const {
  Engine::GameObject* line =
      UI::Binder(Content(), kTemplate, UI::Binder::Lookup::Path).Get<Engine::GameObject>("goTips/ObjTxtLevel");
  if (!line || !line->ActiveSelf()) return "";
  return line->GetComponent<UI::Text>()->text;
}

// ---- level-up -----------------------------------------------------------------------------------

void HeroInfoDialog::OnBtnClickLevelUp() {
  GameModule* game = Game();
  BagModule* bag = Client::Need<BagModule>();
  BagItemInfo* gold = bag ? bag->AcquireItemInfo(ItemType::Gold) : nullptr;
  // The closing check stops a second tap from buying another level while the dialog is on its way
  // out.
  if (IsClosing() || !game || !gold || !_heroInfo) return;
  // Checked again here: the button may have been drawn before the gold or pieces went.
  if (HeroRules::LevelUp(*_heroInfo, *gold) != HeroRules::LevelUpCheck::Ready) {
    OnClickBtnCannotBuy();
    return;
  }
  // Taken before Close, after which the method works only with locals and no longer reads the
  // dialog's fields.
  const int heroId = _heroData->ID;
  // The source card may be gone, or was never given, so the handle is asked first. Refreshing
  // waits until the level-up has succeeded, so the card draws the new record.
  if (HeroCard* card = _heroCard.Get()) {
    card->RefreshInfo();
    card->HideBtn();
  }
  if (HomeService* home = HeroScreenKit::Home()) home->RefreshAllCards();
  Close();
  if (game->isMaxLevelUp()) TaskEvents::EventOnMaxHeroLevel.Trigger();
  HeroLevelUpDialog::Show(heroId);
  TaskEvents::EventOnHeroLevelUp.Trigger();
  PlayerModule::EventOnRefreshTopMenu.Trigger();
  if (HeroView* view = HeroView::Ins()) view->HideUnlockHeroCardBtn();
}

void HeroInfoDialog::OnClickBtnCannotBuy() {
  if (!_heroInfo) return;
  // Gold that suffices means the pieces are what is missing.
  const bool piecesMissing = OwnedGold() >= _goldCost;
  ResourceLackDialog::Show(false, piecesMissing);
}

}  // namespace GameClient
