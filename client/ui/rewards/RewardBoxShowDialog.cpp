/*
 * Builds the reward box preview in code and fills it from one row of the box table. RegisterType
 * puts a builder under kTemplate, so the overlay call in Show can create the dialog by that name.
 * Awake then lays out the objects and binds the ones that change into parts_. Show hands over the
 * row and runs Init, which works out the grade, dresses the box and adds the reward cells. The
 * order matters: the parts must be bound and the row set before Init runs.
 */
#include "client/ui/rewards/RewardBoxShowDialog.h"

#include "client/boot/ModMenu.h"
#include "client/core/Client.h"
#include "client/modules/GameModule.h"
#include "client/rows/RewardBoxData.h"
#include "client/ui/rewards/RewardItem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/ui/focus/FocusKeyItems.h"
#include "framework/ui/stack/UIMod.h"
#include "framework/ui/stack/UIPrefab.h"
#include "framework/ui/stack/UITypeRegistry.h"

namespace GameClient {

namespace {

using Framework::LocalizedUtil::T;
namespace F = UI::Factory;

const Engine::Color kInk = Engine::Color::Hex(0x2B1D14);
const Engine::Color kLight = Engine::Color::Hex(0xFFF8E7);
// The panel's tint by grade: oak, silver, gold.
const Engine::Color kGradeTint[3] = {Engine::Color::Hex(0xE9C99A), Engine::Color::Hex(0xD9E2EC),
                                     Engine::Color::Hex(0xFFD86B)};
// Localization keys in the same order as kGradeTint. Both arrays are indexed by index_, so a new
// grade needs an entry in each.
const char* const kGradeName[3] = {"BOX_TITLE_CommonNormal", "BOX_TITLE_CommonSilver", "BOX_TITLE_CommonGold"};

// An element of `size` whose centre sits at `centre` from its parent's (y down).
Engine::GameObject* At(Engine::GameObject* object, Engine::Vec2 centre) {
  object->GetComponent<UI::RectTransform>()->anchoredPosition = centre;
  return object;
}

// Adds a wrapping text centred horizontally in the parent, with `y` measured from the parent's
// centre.
UI::Text* Label(Engine::GameObject* parent, const char* name, const std::string& text, int size, float y,
                Engine::Vec2 box, Engine::Color color) {
  UI::Text* label = F::AddText(At(F::Element(name, parent, box), {0, y}), text, size, color);
  label->wrap = true;
  return label;
}

}  // namespace

// The function-local static runs the lambda on the first call only, so Show can call this each
// time without registering twice.
void RewardBoxShowDialog::RegisterType() {
  static const bool registered = [] {
    UI::EnsureScreenComponentTypes();
    UI::RegisterScreenComponent<RewardBoxShowDialog>("RewardBoxShowDialog");
    UI::UIPrefabs::Register(kTemplate, [](Engine::GameObject* parent) {
      Engine::GameObject* root = F::Stretched("RewardBoxShowDialog", parent);
      root->AddComponent<RewardBoxShowDialog>();
      return root;
    });
    return true;
  }();
  (void)registered;
}

// The default covers the normal boxes and any type not listed, which keeps the result within 0 to
// 2, the range of the grade arrays.
int RewardBoxShowDialog::GradeOf(RewardBoxType type) {
  switch (type) {
    case RewardBoxType::CommonSilver:
    case RewardBoxType::CommonSilverAdvanced: return 1;
    case RewardBoxType::CommonGold:
    case RewardBoxType::CommonGoldAdvanced:
    case RewardBoxType::CommonPassSpecific: return 2;
    default: return 0;
  }
}

// The pass box borrows the advanced gold picture; every other type uses its own.
RewardBoxType RewardBoxShowDialog::PictureOf(RewardBoxType type) {
  return type == RewardBoxType::CommonPassSpecific ? RewardBoxType::CommonGoldAdvanced : type;
}

// CommonPassSpecific is left out on purpose of the test: it borrows an advanced picture but still
// gets the OK button. Pass the row's own type here, not the result of PictureOf.
bool RewardBoxShowDialog::IsAdvanced(RewardBoxType type) {
  return type == RewardBoxType::CommonNormalAdvanced || type == RewardBoxType::CommonSilverAdvanced ||
         type == RewardBoxType::CommonGoldAdvanced;
}

RewardBoxShowDialog* RewardBoxShowDialog::Show(const RewardBox* data, RewardBoxType boxType) {
  GameModule* game = Client::Need<GameModule>();
  // A given `data` decides the row by its id and `boxType` is then ignored; the type counts only
  // when `data` is null.
  const RewardBoxData* row = !game ? nullptr
                             : data ? game->GetRewardBoxData(data->RewardBoxID)
                                    : game->GetRewardBoxDataByType(boxType);
  auto* menu = UI::UIMod<ModMenu>::Ins();
  if (!row || !menu) return nullptr;  // callers pass rows of the box table; a stale one shows nothing
  RegisterType();
  UI::UIGroupPtr group = menu->Overlay({"UI/BlackBg", kTemplate});
  RewardBoxShowDialog* dialog = group ? group->GetScreen<RewardBoxShowDialog>() : nullptr;
  if (!dialog) return nullptr;
  // Only the pointer is kept, so the row must outlive the dialog. It is set before Init because
  // Init and its helpers read it without a null check.
  dialog->boxData_ = row;
  dialog->Init();
  return dialog;
}

void RewardBoxShowDialog::Awake() {
  // Positions below are centres measured from the panel's centre, y down, so the 1180 high panel
  // runs from -590 to 590. The OK button at 490, 120 high, ends at 550, which leaves 40 below it.
  Engine::GameObject* content = F::Element("Content", gameObject(), {900, 1180});
  F::AddImage(content, F::kPanel, UI::Image::Type::Sliced);
  UI::Image* background = F::AddImage(F::Stretched("ImgBoxBG", content, 24), F::kPanelWood, UI::Image::Type::Sliced);
  background->raycastTarget = false;
  F::AddImage(At(F::Element("ObjEff", content, {440, 440}), {0, -330}), "Atlas/RewardIcon/Glow")->raycastTarget = false;
  Engine::GameObject* box = At(F::Element("ImgBox", content, {360, 360}), {0, -330});
  // Both halves fill the same 360 square, so the lid and base sprites must be drawn to line up.
  // The sprite given here stands only until InitBox sets the real pair.
  for (const char* part : {"ImgBoxB", "ImgBoxT"}) {
    UI::Image* image = F::AddImage(F::Stretched(part, box), "Atlas/Box/CommonNormal");
    image->preserveAspect = true;
    image->raycastTarget = false;
  }
  UI::Text* name = Label(content, "TxtBoxName", "", 54, -95, {800, 90}, kLight);
  name->bold = true;
  name->outlineWidth = 4;
  name->outlineColor = kInk;
  Label(content, "TxtContent", T("UI_REWARD_BOX_SHOW_CONTENT"), 36, -10, {800, 60}, kLight);
  Engine::GameObject* list = At(F::Element("TransContent", content, {820, 380}), {0, 220});
  auto* grid = list->AddComponent<UI::GridLayoutGroup>();
  grid->cellSize = {RewardItem::kWidth, RewardItem::kHeight};
  grid->spacing = {20, 20};
  // Four cells take 4 x 160 + 3 x 20 = 700 of the 820 width, and two rows take 2 x 180 + 20 = 380,
  // the whole height of the list. Larger cells or spacing need a larger list.
  grid->constraintCount = 4;
  grid->childAlignment = UI::ChildAlignment::UpperCenter;
  UI::Button* ok = F::MakeButton(content, "ObjBtn", T("UI_COMMON_OK"), F::kButtonGreen, {360, 120});
  At(ok->gameObject(), {0, 490});
  ok->onClick.AddListener([this] { Close(); });
  // Shares the OK button's place at y 490; InitBox shows just one of the two.
  Label(content, "ObjBuyTxt", T("UI_REWARD_BOX_SHOW_GOLD_TRACK"), 40, 490, {800, 100}, kLight)->bold = true;
  UI::Button* close = F::MakeButton(content, "BtnClose", "X", F::kButtonRed, {100, 100});
  At(close->gameObject(), {400, -560});
  close->onClick.AddListener([this] { Close(); });
  close->gameObject()->AddComponent<Framework::FocusCancelItem>();
  // Binding comes last because the paths name objects created above. A renamed object must be
  // renamed here and in the Init methods too.
  UI::Binder bind(gameObject(), kTemplate);
  parts_.Bind(bind, {"Content/ImgBox", "Content/ImgBox/ImgBoxT", "Content/ImgBox/ImgBoxB", "Content/ObjBuyTxt",
                     "Content/ObjBtn", "Content/ImgBoxBG", "Content/TxtBoxName", "Content/TransContent",
                     "Content/ObjEff"});
}

void RewardBoxShowDialog::Init() {
  // Comes first, since InitBox picks the tint and the name with index_.
  index_ = GradeOf(boxData_->Type);
  InitBox();
  InitReward();
}

void RewardBoxShowDialog::InitBox() {
  // The lid and base share this stem and differ only in the "_T" and "_B" ending.
  const std::string picture = std::string("Atlas/Box/") + RewardBoxTypeName(PictureOf(boxData_->Type));
  parts_.SetActive("Content/ImgBox", true);
  if (auto* lid = parts_.Get<UI::Image>("Content/ImgBox/ImgBoxT")) lid->SetSprite(picture + "_T");
  if (auto* base = parts_.Get<UI::Image>("Content/ImgBox/ImgBoxB")) base->SetSprite(picture + "_B");
  const bool advanced = IsAdvanced(boxData_->Type);
  parts_.SetActive("Content/ObjBuyTxt", advanced);
  parts_.SetActive("Content/ObjBtn", !advanced);
  if (auto* background = parts_.Get<UI::Image>("Content/ImgBoxBG")) background->color = kGradeTint[index_];
  if (auto* name = parts_.Get<UI::Text>("Content/TxtBoxName")) name->text = T(kGradeName[index_]);
}

// Only appends cells and clears nothing, so a second call on the same dialog would list every
// reward twice. Null entries are skipped.
void RewardBoxShowDialog::InitReward() {
  Engine::GameObject* list = parts_.Object("Content/TransContent");
  if (!list) return;
  // Pieces drawn from a pool get the pool's cell with its hero list; a fixed hero's pieces show
  // that hero's portrait in the common cell, as every other kind does.
  for (const RewardPtr& reward : boxData_->Reward) {
    if (reward) RewardItem::CreateCell(list, *reward);
  }
}

// Both buttons come through here, so the glow is hidden before the base class starts to close.
void RewardBoxShowDialog::Close() {
  parts_.SetActive("Content/ObjEff", false);
  UIDialog::Close();
}

}  // namespace GameClient
