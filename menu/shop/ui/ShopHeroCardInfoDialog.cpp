/*
 * Shows one hero's attack, speed, range, description and next level cost, and changes nothing
 * itself. Show registers the type and passes the hero's address; Awake builds the widgets,
 * OnUIShowArgs looks up the player's HeroInfo for that hero, and Draw fills the widgets from both.
 * Static values come from HeroData, the level from HeroInfo. Draw finds its widgets by the names
 * that Awake gave them, so the two must change together.
 */
#include "menu/shop/ui/ShopHeroCardInfoDialog.h"

#include <cstdio>
#include <string>

#include "client/core/Client.h"
#include "client/modules/GameModule.h"
#include "client/modules/HeroInfo.h"
#include "client/rows/HeroData.h"
#include "client/ui/heroes/HeroCardFace.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/localization/LocalizedUtil.h"
#include "menu/hero/HeroCard.h"
#include "menu/hero/HeroInfoDialog.h"
#include "menu/hero/HeroScreenKit.h"
#include "menu/shop/ui/ShopWidgets.h"

namespace GameClient {

namespace {

using Framework::LocalizedUtil::T;
namespace F = UI::Factory;

constexpr float kW = 900, kH = 1000;
const Engine::Color kGain = Engine::Color::Hex(0x3E8E2F);
const Engine::Color kShort = Engine::Color::Hex(0xE5484D);

// %g drops trailing zeros, so 1.5 gives "1.5" and 2.0 gives "2". It prints at most six significant
// digits, which fits the buffer with room to spare.
std::string Decimal(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// A row of the stats: its name on the left, its value (and the gain) on the right.
void StatRow(Engine::GameObject* content, const char* row, const char* valueName, float y) {
  // The row's name is also its lookup path: Draw reaches the left label as "Attack/TxtName", which
  // is why all the rows can use the same label name. The value ends at 360 of 470, leaving space
  // for the attack gain that starts at 364.
  Engine::GameObject* box = ShopUi::Box(content, row, 380, y, 470, 84, "Atlas/Common/ListItem");
  ShopUi::Label(box, "TxtName", "", 34, 24, 0, 200, 84, UI::Text::Anchor::MiddleLeft);
  ShopUi::Label(box, valueName, "", 38, 220, 0, 140, 84, UI::Text::Anchor::MiddleRight)->bold = true;
}

// The next level's cost as a tag (not a button: levelling up is the hero tab's).
// Short of gold, the tag is grey and its figure red.
void CostTag(Engine::GameObject* content, const char* name, bool shortOfGold) {
  // Both tags take the same spot and differ only in colour; Draw shows one of them, or neither at
  // the top level.
  Engine::GameObject* tag = ShopUi::Box(content, name, 480, 850, 340, 100, F::kButtonGreen);
  tag->GetComponent<UI::Image>()->SetGrey(shortOfGold);
  const Engine::Color figure = shortOfGold ? kShort : ShopUi::kLight;
  ShopUi::Picture(tag, "Icon", "Atlas/RewardIcon/Gold", 24, 18, 64, 64);
  UI::Text* cost = ShopUi::Label(tag, "TxtCost", "", 44, 96, 0, 220, 100, UI::Text::Anchor::MiddleLeft, figure);
  cost->bold = true;
  cost->outlineWidth = 3;
  cost->outlineColor = ShopUi::kInk;
}

}  // namespace

// Safe to repeat: the static runs the registration once, and Show calls this each time.
void ShopHeroCardInfoDialog::RegisterType() {
  static const bool registered = [] {
    UI::EnsureScreenComponentTypes();
    ShopUi::RegisterDialog<ShopHeroCardInfoDialog>("ShopHeroCardInfoDialog");
    return true;
  }();
  (void)registered;
}

// Only the address of heroData travels in the arguments and is kept in heroData_, so the caller's
// object must outlive the dialog. A temporary must not be passed.
ShopHeroCardInfoDialog* ShopHeroCardInfoDialog::Show(const HeroData& heroData, bool isCanLevelUp) {
  RegisterType();
  return ShopUi::OpenDialog<ShopHeroCardInfoDialog>(UI::MakeArgs(&heroData, isCanLevelUp));
}

// Gives 0 until a hero has been set by OnUIShowArgs.
int ShopHeroCardInfoDialog::HeroID() const { return heroData_ ? heroData_->ID : 0; }

void ShopHeroCardInfoDialog::Awake() {
  Engine::GameObject* content = ShopUi::DialogPanel(gameObject(), kW, kH, "", [this] { OnBtnCloseClick(); });
  // The panel's own title label is renamed, and Draw writes the hero's name to
  // "Ribbon/TxtCardName". Without this line that lookup would miss.
  ShopUi::Find(content, "Ribbon/TxtTitle")->SetName("TxtCardName");
  ShopUi::Box(content, "TransHeroCard", 60, 130, 290, 400);
  ShopUi::Picture(content, "ImgAttributeIcon", "Atlas/Attribute/Physics", 380, 140, 84, 84);
  ShopUi::Label(content, "TxtAttribute", "", 40, 480, 140, 370, 84, UI::Text::Anchor::MiddleLeft)->bold = true;
  StatRow(content, "Attack", "TxtAttackPower", 250);
  ShopUi::Label(ShopUi::Find(content, "Attack"), "TxtAttackPowerNext", "", 32, 364, 0, 100, 84,
                UI::Text::Anchor::MiddleLeft, kGain)->bold = true;
  StatRow(content, "Speed", "TxtAttackSpeed", 350);
  StatRow(content, "Range", "TxtAttackRange", 450);
  // The range's words are longer than a figure: they take the whole right side.
  ShopUi::Find(content, "Range/TxtAttackRange")->GetComponent<UI::RectTransform>()->sizeDelta.x = 226;
  // The box keeps 60 on each side of the panel, and the text inside it another 30: 900 - 120 = 780
  // and 900 - 180 = 720.
  Engine::GameObject* about = ShopUi::Box(content, "RectContent", 60, 570, kW - 120, 250, "Atlas/Common/ListItem");
  UI::Text* detail = ShopUi::Label(about, "TxtHeroDetail", "", 34, 30, 20, kW - 180, 210, UI::Text::Anchor::UpperLeft);
  detail->wrap = true;
  ShopUi::Label(content, "TxtNextLevel", "", 38, 60, 850, 400, 100, UI::Text::Anchor::MiddleRight);
  // The grey tag is for too little gold, the green one for enough. Their names are what Draw
  // toggles.
  CostTag(content, "ObjBtn", true);
  CostTag(content, "ObjBtnCanUp", false);
}

// A missing client, game module or hero leaves heroInfo_ null, and Draw then returns without
// touching the widgets.
void ShopHeroCardInfoDialog::OnUIShowArgs(const HeroData* heroData, bool isCanLevelUp) {
  Client* client = Client::Ins();
  GameModule* game = client ? client->Game : nullptr;
  heroData_ = heroData;
  isCanLevelUp_ = isCanLevelUp;
  heroInfo_ = game && heroData ? game->GetHeroInfo(heroData->ID) : nullptr;
  Draw();
}

void ShopHeroCardInfoDialog::Draw() {
  Engine::GameObject* root = gameObject();
  if (!heroData_ || !heroInfo_) return;
  const std::string id = std::to_string(heroData_->ID);
  ShopUi::SetText(root, "Ribbon/TxtCardName", T("UI_HERO_NAME_" + id));
  ShopUi::Find(root, "ImgAttributeIcon")->GetComponent<UI::Image>()->SetSprite(HeroCardFace::AttributeSprite(heroData_->attribute));
  ShopUi::SetText(root, "TxtAttribute", T(std::string("UI_HERO_ATTRIBUTE_") + AttackAttributeName(heroData_->attribute)));
  ShopUi::SetText(root, "TxtHeroDetail", T("UI_HERO_INTRO_" + id));
  ShopUi::SetText(root, "Attack/TxtName", T("UI_HERO_INFO_ATTACK"));
  ShopUi::SetText(root, "Speed/TxtName", T("UI_HERO_INFO_INTERVAL"));
  ShopUi::SetText(root, "Range/TxtName", T("UI_HERO_INFO_RANGE"));
  ShopUi::SetText(root, "TxtAttackRange", T("UI_HERO_ATTACK_RANGE_" + std::to_string(heroData_->attackRange)));
  ShopUi::SetText(root, "TxtAttackSpeed", Decimal(heroData_->intervals));
  if (Engine::GameObject* holder = ShopUi::Find(root, "TransHeroCard")) {
    // A redraw replaces the card, so the old one is destroyed first, or two would lie on top of
    // each other. card_ is reassigned right after, to null if no card was made, so it does not
    // keep the destroyed object.
    if (card_) Engine::GameObject::Destroy(card_);
    HeroCard* card = HeroCard::Create(holder, heroData_->ID, HeroCard::Mode::Display);
    card_ = card ? card->gameObject() : nullptr;
  }

  // Attack now and what the next level adds; at the top level there is no next one.
  const int level = heroInfo_->Level();
  const bool top = heroInfo_->IsMaxLevel();
  const int now = heroData_->AttackAtLevel(level);
  ShopUi::SetText(root, "TxtAttackPower", std::to_string(now));
  // The gain is the difference between two levels: if attack is 120 now and 138 at the next level,
  // the label reads "+18". At the top level the text is still set but hidden by the next line.
  ShopUi::SetText(root, "TxtAttackPowerNext", "+" + std::to_string(heroData_->AttackAtLevel(level + 1) - now));
  ShopUi::Show(root, "TxtAttackPowerNext", !top);
  // The price is asked for only when a next level exists; at the top level the cost is 0.
  goldCost_ = top ? 0 : HeroInfoDialog::HeroUpGold(heroData_->rarity, level).Gold;
  const std::string cost = HeroCardFace::GoldText(goldCost_);
  ShopUi::SetText(root, "ObjBtn/TxtCost", cost);
  ShopUi::SetText(root, "ObjBtnCanUp/TxtCost", cost);
  // Having exactly the price counts as enough: 500 gold against a cost of 500 shows the green tag.
  // A cost of 0 at the top level also passes, so both lines below test !top as well.
  const bool afford = HeroScreenKit::OwnedGold() >= goldCost_;
  ShopUi::Show(root, "ObjBtn", !top && !afford);
  ShopUi::Show(root, "ObjBtnCanUp", !top && afford);
  ShopUi::SetText(root, "TxtNextLevel", T(top ? "UI_HERO_INFO_FULL" : "UI_SHOP_HERO_NEXT_LEVEL"));
}

// A tap while the dialog is already closing is ignored, so Close is not called twice.
void ShopHeroCardInfoDialog::OnBtnCloseClick() {
  if (!IsClosing()) Close();
}

}  // namespace GameClient
