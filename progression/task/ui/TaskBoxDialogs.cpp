/*
 * Builds the reward box dialogs and a text note entirely in code, without granting anything. Each
 * Show goes through ShowOver, which registers the templates and opens the screen over a black
 * background. For the boxes, Awake creates the widgets and OnUIShow looks up the box's row and
 * fills in the lines, so the amounts are read afresh at each show.
 */
#include "progression/task/ui/TaskBoxDialogs.h"

#include "client/boot/ModMenu.h"
#include "client/core/Client.h"
#include "client/modules/GameModule.h"
#include "client/rewards/Reward.h"
#include "client/rows/RewardBoxData.h"
#include "client/ui/rewards/HeroRandomItem.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/ui/focus/FocusKeyItems.h"
#include "framework/ui/stack/UIMod.h"
#include "framework/ui/stack/UIPrefab.h"
#include "framework/ui/stack/UITypeRegistry.h"
#include "progression/task/ui/TaskWidgets.h"

namespace GameClient {

namespace {

using Framework::LocalizedUtil::T;
using namespace TaskWidgets;

constexpr float kWidth = 820, kHeight = 980;
// Indexed by the dialog's line numbers, so the order must stay Gold, C, U, R.
constexpr const char* kLineIcons[TaskBoxTipDialog::LineCount] = {
    "Atlas/RewardIcon/Gold", "Atlas/RewardIcon/PuzzleRandomC", "Atlas/RewardIcon/PuzzleRandomU",
    "Atlas/RewardIcon/PuzzleRandomR"};

// Inside this template T is the screen type and hides the text lookup of the same name. The result
// is null when there is no menu or the overlay does not open, so callers must check it.
template <typename T>
T* ShowOver() {
  // The overlay is asked for T::kTemplate by path, so the path has to be registered first.
  RegisterTaskBoxDialogs();
  auto* menu = UI::UIMod<ModMenu>::Ins();
  UI::UIGroupPtr group = menu ? menu->Overlay({"UI/BlackBg", T::kTemplate}) : nullptr;
  return group ? group->GetScreen<T>() : nullptr;
}

Engine::GameObject* Panel(Engine::GameObject* root, const std::string& title, float height) {
  Engine::GameObject* content = F::Element("Content", root, {kWidth, height});
  F::AddImage(content, F::kPanel, UI::Image::Type::Sliced);
  Label(content, "TxtTitle", title, 56, 0, 30, 640, 80, UI::Text::Anchor::MiddleCenter)->bold = true;
  return content;
}

}  // namespace

// ---- the box dialogs

void TaskBoxTipDialog::Awake() {
  // The type's name selects the title text here and both chest pictures below, so a new box type
  // needs all three under its name.
  Engine::GameObject* content = Panel(gameObject(), T(std::string("BOX_TITLE_") + RewardBoxTypeName(type_)), kHeight);
  // The chest's glow stays clear of the title above and the line under it.
  Engine::GameObject* box = Place(F::Element("ObjBox", content), 0, 150, 320, 320);
  Engine::GameObject* glow = F::Stretched("ObjEff", box, -36);
  // Kept so that OnClickClose can hide the glow.
  glow_ = glow;
  F::AddImage(glow, "Atlas/RewardIcon/Glow")->raycastTarget = false;
  const std::string name = RewardBoxTypeName(type_);
  F::AddImage(F::Stretched("ImgBoxB", box), "Atlas/Box/" + name + "_B")->raycastTarget = false;
  F::AddImage(F::Stretched("ImgBoxT", box), "Atlas/Box/" + name + "_T")->raycastTarget = false;
  Label(content, "TxtHolds", T("UI_TASK_BOX_HOLDS"), 36, 0, 486, 700, 52, UI::Text::Anchor::MiddleCenter);
  for (int i = 0; i < LineCount; ++i) {
    const float x = (i % 2 == 0 ? -1.0f : 1.0f) * 190, y = 540 + (i / 2) * 130.0f;
    Engine::GameObject* line = Place(F::Element(kLines[i], content), x, y, 340, 110);
    F::AddImage(line, "Atlas/Common/ListItem", UI::Image::Type::Sliced)->raycastTarget = false;
    Engine::GameObject* icon = F::Element("Icon", line, {90, 90});
    icon->GetComponent<UI::RectTransform>()->anchoredPosition = {-110, 0};
    F::AddImage(icon, kLineIcons[i])->raycastTarget = false;
    amounts_[i] = Label(line, "TxtNum", "", 44, 30, 20, 180, 70);
    lines_[i] = line;
    if (i == Gold) continue;
    // The hero-piece lines open the list of heroes their pool can give.
    Engine::GameObject* tip = Place(F::Element("BtnTip", line), 130, 23, 64, 64);
    F::AddImage(tip, "Atlas/HeroRandom/Info");
    // Captures i by value, since the loop variable is gone by the time of the click. Subtracting C
    // turns the line into 0 to 2, the range OnBtnClickTip accepts.
    tip->AddComponent<UI::Button>()->onClick.AddListener([this, i] { OnBtnClickTip(i - C); });
  }
  Button(content, "BtnClose", T("UI_REWARD_GET_CONTINUE"), F::kButtonGreen, 0, kHeight - 170, 400, 130,
         [this] { OnClickClose(); })
      ->AddComponent<Framework::FocusCancelItem>();
}

void TaskBoxTipDialog::OnUIShow(const UI::UIArgs& args) {
  UIDialog::OnUIShow(args);
  GameModule* game = Client::Need<GameModule>();
  // A borrowed row, null without a game module or a matching row; InitUI handles both.
  rewardBoxData_ = game ? game->GetRewardBoxDataByType(type_) : nullptr;
  InitUI();
}

void TaskBoxTipDialog::InitUI() {
  // Hides the lines first, so a repeated show keeps none from the previous one.
  for (Engine::GameObject* line : lines_) line->SetActive(false);
  if (!rewardBoxData_) return;  // no row of this box: the picture alone
  for (const RewardPtr& reward : rewardBoxData_->Reward) {
    if (!reward) continue;
    int line = -1;
    switch (reward->Type) {
      case RewardType::Gold: line = Gold; break;
      case RewardType::HeroPuzzleRandomC: line = C; break;
      case RewardType::HeroPuzzleRandomU: line = U; break;
      case RewardType::HeroPuzzleRandomR: line = R; break;
      default: break;
    }
    // Rewards of other types have no line in this dialog and are skipped.
    if (line < 0) continue;
    lines_[line]->SetActive(true);
    amounts_[line]->text = std::to_string(reward->Num);
  }
  // Takes the gold text from the first reward whatever its type. It changes the text only; the
  // line is visible only if a Gold reward switched it on above.
  if (goldFromFirstReward_ && !rewardBoxData_->Reward.empty() && rewardBoxData_->Reward.front()) {
    amounts_[Gold]->text = std::to_string(rewardBoxData_->Reward.front()->Num);
  }
}

void TaskBoxTipDialog::OnClickClose() {
  // A second press while the dialog is closing does nothing.
  if (IsClosing()) return;
  if (Engine::GameObject* glow = glow_.Get()) glow->SetActive(false);
  Close();
}

void TaskBoxTipDialog::OnBtnClickTip(int i) {
  if (i < 0 || i > 2) return;
  // Relies on the reward types for C, U and R having consecutive values: 0 gives HeroPuzzleRandomC
  // and 2 gives HeroPuzzleRandomR.
  HeroRandomItem::OnBtnClickDetail(static_cast<RewardType>(static_cast<int>(RewardType::HeroPuzzleRandomC) + i));
}

VideoRewardBoxTipDialog* VideoRewardBoxTipDialog::Show() { return ShowOver<VideoRewardBoxTipDialog>(); }
TaskRewardBoxDialog* TaskRewardBoxDialog::Show() { return ShowOver<TaskRewardBoxDialog>(); }

// ---- the note on the daily pick

TaskPromptDialog* TaskPromptDialog::Show() { return ShowOver<TaskPromptDialog>(); }

// The text is fixed, so everything is set up here and no show handler is needed.
void TaskPromptDialog::Awake() {
  Engine::GameObject* content = Panel(gameObject(), T("UI_TASK_PROMPT_TITLE"), 620);
  UI::Text* body = Label(content, "TxtBody", T("UI_TASK_PROMPT_BODY"), 38, 0, 140, 720, 280,
                         UI::Text::Anchor::UpperLeft);
  body->wrap = true;
  Button(content, "BtnClose", T("UI_REWARD_GET_CONTINUE"), F::kButtonGreen, 0, 450, 400, 130, [this] { Close(); })
      ->AddComponent<Framework::FocusCancelItem>();
}

// May be called before every show: the static initializer runs once and later calls do nothing.
void RegisterTaskBoxDialogs() {
  static const bool registered = [] {
    // Done before the templates are registered, since they build screen components.
    UI::EnsureScreenComponentTypes();
    auto add = [](const char* path, const char* name, auto make) {
      // The stored factory keeps the name as a bare pointer, so pass string literals, which live
      // as long as the program.
      UI::UIPrefabs::Register(path, [name, make](Engine::GameObject* parent) {
        Engine::GameObject* root = F::Stretched(name, parent);
        make(root);
        return root;
      });
    };
    add(VideoRewardBoxTipDialog::kTemplate, "VideoRewardBoxTipDialog",
        [](Engine::GameObject* root) { root->AddComponent<VideoRewardBoxTipDialog>(); });
    add(TaskRewardBoxDialog::kTemplate, "TaskRewardBoxDialog",
        [](Engine::GameObject* root) { root->AddComponent<TaskRewardBoxDialog>(); });
    add(TaskPromptDialog::kTemplate, "TaskPromptDialog",
        [](Engine::GameObject* root) { root->AddComponent<TaskPromptDialog>(); });
    return true;
  }();
  (void)registered;
}

}  // namespace GameClient
