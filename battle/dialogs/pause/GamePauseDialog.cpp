/*
 * Shows the pause dialog: the skills gained so far as a grid of cells, a tooltip for the pressed
 * cell, and the choice to resume or give up. Build makes the reusable template; each showing then
 * resets the flags, finds the parts by path, wires the buttons and fills the grid from the
 * battle's skill manager. Both buttons share answered_, so one showing takes one answer. Resuming
 * sets continued_ and closes, and OnUIClose then runs the caller's callback; giving up leaves
 * continued_ false and hands the battle to the defeat flow.
 */
#include "battle/dialogs/pause/GamePauseDialog.h"

#include <algorithm>

#include "battle/page/GameBoard.h"
#include "battle/page/GameManager.h"
#include "battle/dialogs/DialogParts.h"
#include "battle/dialogs/pause/PauseSkillItem.h"
#include "client/boot/ModMenu.h"
#include "client/core/Client.h"
#include "client/modules/GameModule.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/ui/stack/UIMod.h"
#include "framework/ui/stack/UIPrefab.h"
#include "framework/ui/stack/UITypeRegistry.h"
#include "platform/analytics/StatEvent.h"

namespace Game {
namespace {

using Framework::LocalizedUtil::T;
using DialogParts::Label;
using DialogParts::Place;

constexpr float kTipsWidth = 560;
constexpr float kTipsPadding = 24;

// Any press on the dialog that no cell or button takes hides the tooltip.
class PressCatcher final : public UI::PointerHandler {
 public:
  std::function<void()> onPress;
  void OnPointerDown(UI::PointerEvent&) override {
    if (onPress) onPress();
  }
};

// The element names form the paths that OnUIShow uses for binding and wiring, such as
// "Content/BtnGoOn", so renaming or moving an element here means changing the path there.
Engine::GameObject* Build(Engine::GameObject* parent) {
  Engine::GameObject* root = UI::Factory::Stretched("GamePauseDialog", parent);
  auto* content = UI::Factory::Element("Content", root, {980, 1300});
  UI::Factory::AddImage(content, UI::Factory::kPanelWood, UI::Image::Type::Sliced);
  UI::Text* title = Label(content, "TxtTitle", {900, 100}, {0, -570}, 64, Engine::Palette::TextLight);
  title->outlineWidth = 4;
  title->text = T("UI_BATTLE_PAUSED");
  Label(content, "TxtSkills", {900, 60}, {0, -490}, 36, Engine::Palette::TextLight)->text = T("UI_PAUSE_SKILLS");

  UI::ScrollRect* scroll = UI::Factory::MakeScrollView(content, "SkillScroll", {900, 760});
  Place(scroll->gameObject(), {0, -40});
  Engine::GameObject* grid = scroll->content.Get()->gameObject();
  auto* layout = grid->AddComponent<UI::GridLayoutGroup>();
  layout->cellSize = {PauseSkillItem::kSize, PauseSkillItem::kSize};
  layout->spacing = {12, 12};
  layout->constraintCount = PauseSkillTips::kColumns;
  layout->padding = {12, 12, 12, 12};
  layout->childAlignment = UI::ChildAlignment::UpperCenter;
  layout->fitContent = true;

  auto* goOn = UI::Factory::MakeButton(content, "BtnGoOn", T("UI_BATTLE_RESUME"), UI::Factory::kButtonGreen, {400, 130});
  Place(goOn->gameObject(), {220, 520});
  auto* home = UI::Factory::MakeButton(content, "BtnHome", T("UI_BATTLE_GIVE_UP"), UI::Factory::kButtonRed, {400, 130});
  Place(home->gameObject(), {-220, 520});

  // The tooltip: a panel whose height follows its text, standing on its lower edge.
  auto* tips = UI::Factory::Element("ObjTips", root, {kTipsWidth, 120});
  tips->GetComponent<UI::RectTransform>()->pivot = {0.5f, 1.0f};
  // Neither the panel nor its text takes hits, so an open tooltip does not keep presses from the
  // cells it covers.
  UI::Factory::AddImage(tips, UI::Factory::kPanel, UI::Image::Type::Sliced)->raycastTarget = false;
  UI::Text* text = UI::Factory::AddText(UI::Factory::Stretched("TxtTips", tips, kTipsPadding), "", 34);
  text->raycastTarget = false;
  tips->SetActive(false);

  root->AddComponent<UI::EmptyGraphic>();
  // The catcher does nothing yet; OnUIShow gives it its action, since the dialog component is
  // added only after it.
  root->AddComponent<PressCatcher>();
  root->AddComponent<GamePauseDialog>();
  return root;
}

}  // namespace

void GamePauseDialog::Register() {
  // The static's initialiser runs once, so Overlay can call Register before every showing.
  static const bool registered = DialogParts::Register<GamePauseDialog>("GamePauseDialog", kTemplate, Build);
  (void)registered;
}

GamePauseDialog* GamePauseDialog::Show(std::function<void()> cb) {
  // The callback travels in the arguments. Without a menu stack the result is null and the
  // callback is dropped without being called.
  return DialogParts::Overlay<GamePauseDialog>(kTemplate, UI::MakeArgs(std::move(cb)));
}

void GamePauseDialog::OnUIShow(const UI::UIArgs& args) {
  UIDialog::OnUIShow(args);
  // The same dialog object can be shown again. With answered_ still true from last time, both
  // buttons would ignore every press.
  continued_ = false;
  answered_ = false;
  if (auto* catcher = gameObject()->GetComponent<PressCatcher>()) catcher->onPress = [this] { HideTips(); };
  UI::Binder bind(gameObject(), kTemplate, UI::Binder::Lookup::Path);
  parts_.Bind(bind, {"Content/SkillScroll/Viewport/Content", "ObjTips", "ObjTips/TxtTips"});
  DialogParts::Wire(this, {{"Content/BtnGoOn", &GamePauseDialog::OnBtnGoOnClick},
                           {"Content/BtnHome", &GamePauseDialog::OnBtnHome}});
  // A tooltip left open when the dialog last closed must not appear again.
  HideTips();
}

void GamePauseDialog::OnUIShowArgs(std::function<void()> cb) {
  cb_ = std::move(cb);
  BuildGrid();
}

void GamePauseDialog::BuildGrid() {
  Engine::GameObject* grid = parts_.Object("Content/SkillScroll/Viewport/Content");
  if (!grid) return;
  // Going from the last child to the first keeps the remaining indices valid even if a destroyed
  // child leaves the list at once.
  for (int i = grid->ChildCount() - 1; i >= 0; --i) {  // a dialog shown again starts afresh
    Engine::GameObject* child = grid->GetChild(i);
    child->SetActive(false);
    Engine::GameObject::Destroy(child);
  }
  // These pointers refer to the cells just destroyed, so they must go before new cells are added.
  items_.clear();
  owned_.clear();
  std::vector<PauseSkillTips::Group> groups;
  GameManager* manager = GameManager::Ins();
  // Without a running battle the grid consists of empty slots. Without the game module the groups
  // are still shown, only with no owned rows.
  if (manager) {
    const SkillManager& skills = manager->Skills();
    groups.assign(skills.PauseSkill().rbegin(), skills.PauseSkill().rend());  // the group extended last first
    if (GameClient::GameModule* game = GameClient::Client::Need<GameClient::GameModule>()) {
      owned_ = PauseSkillTips::OwnedRows(skills.HaveSkill(), [game](int id) { return game->GetSkillByID(id); });
    }
  }
  slots_ = PauseSkillTips::SlotCount(static_cast<int>(groups.size()));
  for (int index = 0; index < slots_; ++index) {
    auto* slot = UI::Factory::Element("Slot", grid, {PauseSkillItem::kSize, PauseSkillItem::kSize});
    UI::Factory::AddImage(slot, "Atlas/Common/ListItem", UI::Image::Type::Sliced)->raycastTarget = false;
    // Every slot gets its frame first, so those beyond the last group, or with an empty group,
    // stay as bare frames. The check also guarantees that front() below has an element.
    if (index >= static_cast<int>(groups.size()) || groups[index].empty()) continue;
    PauseSkillItem* item = PauseSkillItem::Create(slot);
    // There are card backgrounds for 1 to 3 here: a rarity of 0 uses Bg_1 and a rarity of 5 uses
    // Bg_3.
    const int rarity = std::clamp(static_cast<int>(groups[index].front()->Rarity), 1, 3);
    item->Show(groups[index], "Atlas/SkillCard/Bg_" + std::to_string(rarity), owned_);
    item->OnClick = [this](PauseSkillItem& cell) { ShowTips(cell); };
    items_.push_back(item);
  }
}

void GamePauseDialog::OnUIClose() {
  // The callback is taken out and cb_ cleared before the base class closes the dialog, and it is
  // called last, so it may show the dialog again without its new state being overwritten here. If
  // the player did not resume, it is dropped.
  std::function<void()> cb = continued_ ? std::move(cb_) : nullptr;
  cb_ = nullptr;
  UIDialog::OnUIClose();
  if (cb) cb();
}

void GamePauseDialog::ShowTips(PauseSkillItem& item) {
  Engine::GameObject* tips = parts_.Object("ObjTips");
  Engine::GameObject* label = parts_.Object("ObjTips/TxtTips");
  if (!tips || !label) return;
  auto* text = label->GetComponent<UI::Text>();
  text->text = item.GetTips();
  auto* rect = tips->GetComponent<UI::RectTransform>();
  // The text has to be set before it is measured. It wraps at 560 - 2 * 24 = 512 units, and the
  // padding is added back: a text 100 high gives a panel of 148.
  rect->sizeDelta.y = text->PreferredHeight(kTipsWidth - 2 * kTipsPadding) + 2 * kTipsPadding;
  // Over the cell, in the dialog's own units (the dialog covers the canvas, centred).
  UI::UISystem::Get().UpdateLayout();
  // The rectangles are read after the layout pass, because the grid decides where its cells stand
  // and older values could be out of date.
  const Engine::Rect cell = item.gameObject()->GetComponent<UI::RectTransform>()->WorldRect();
  const Engine::Rect area = gameObject()->GetComponent<UI::RectTransform>()->WorldRect();
  // Both centres are in world units, and their difference is the cell's offset from the dialog's
  // centre. A cell at x 100, 150 wide, in an area from 0 to 1080 gives 175 - 540 = -365.
  const Engine::Vec2 centre{cell.x + cell.w / 2 - (area.x + area.w / 2), cell.y + cell.h / 2 - (area.y + area.h / 2)};
  // Keeps the panel inside the dialog's sides: with a width of 1080 the limit is (1080 - 560) / 2
  // = 260, so an offset of -365 becomes -260 and the panel touches the left side.
  const float halfWidth = (area.w - kTipsWidth) / 2;
  // The pivot is on the lower edge, so this y places the panel's bottom kTipsRaise above the
  // cell's centre, and longer texts grow upwards.
  rect->anchoredPosition = {std::clamp(centre.x, -halfWidth, halfWidth), centre.y - kTipsRaise};
  tips->SetActive(true);
}

void GamePauseDialog::HideTips() {
  if (Engine::GameObject* tips = parts_.Object("ObjTips")) tips->SetActive(false);
}

bool GamePauseDialog::TipsShown() const {
  Engine::GameObject* tips = parts_.Object("ObjTips");
  return tips && tips->ActiveSelf();
}

void GamePauseDialog::OnBtnGoOnClick() {
  // A second press, or one on the other button, is ignored once an answer is given or the dialog
  // is closing.
  if (answered_ || IsClosing()) return;
  answered_ = true;
  // Must be set before Close, because OnUIClose reads it to decide whether the callback runs.
  continued_ = true;
  Close();
}

void GamePauseDialog::OnBtnHome() {
  if (answered_ || IsClosing()) return;
  answered_ = true;
  GameManager* manager = GameManager::Ins();
  GameClient::GameModule* game = GameClient::Client::Need<GameClient::GameModule>();
  // Chapter and day are read before the dialog leaves and the defeat begins, so the event below
  // reports the battle as it stood when given up. A missing module or manager counts as 0.
  const int chapter = game ? game->CurSelectChapterID : 0;
  const int day = manager ? manager->Flow().CurDay() : 0;
  // Out at once, without the pop-out: the defeat follows over the battle page.
  DialogParts::LeaveAtOnce(*this);
  if (GameBoard* board = GameBoard::Ins()) {
    // The board's skill and health displays are hidden before OnGameFail starts the defeat.
    board->HideSkill();
    board->HideHpSlider();
  }
  // The defeat dialog counts the days survived (once, for every way a battle is lost).
  if (manager) manager->Flow().OnGameFail(false);
  // Sent even without a manager. Chapter 3 on day 12 is reported as "3-12".
  GameClient::StatEvent::Level_Undone.Trigger("level_undone_id", chapter, "undone_maxlevel",
                                               std::to_string(chapter) + "-" + std::to_string(day));
}

GamePauseDialog* GamePauseDialog::Shown() { return GameClient::MenuScreen<GamePauseDialog>(); }

}  // namespace Game
