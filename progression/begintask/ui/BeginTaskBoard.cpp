/*
 * Builds and drives the page of the newcomer week. Show covers the menu stack with the registered
 * template, Awake creates the widgets, and OnUIShow subscribes to the module and draws. Clicks on
 * a task or box go to BeginTaskModule, whose OnRefreshProgress event leads back to RefreshUI, so
 * those handlers do not redraw by themselves. Update watches the clock and leaves the page when
 * the day turns or the week ends. The subscriptions hold the raw board pointer, so StopListening
 * must run before the board goes away.
 */
#include "progression/begintask/ui/BeginTaskBoard.h"

#include <algorithm>

#include "client/boot/ModMenu.h"
#include "client/core/Client.h"
#include "client/core/SUtility.h"
#include "client/ui/rewards/RewardGetDialog.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/template/Template.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/ui/components/TextFit.h"
#include "framework/ui/focus/FocusKeyItems.h"
#include "framework/ui/sound/AudioManager.h"
#include "framework/ui/sound/AutoAudioBtn.h"
#include "framework/ui/stack/UIMod.h"
#include "framework/ui/stack/UIPrefab.h"
#include "framework/ui/stack/UITypeRegistry.h"
#include "progression/begintask/BeginTaskModule.h"
#include "progression/task/ui/TaskRewardItem.h"
#include "progression/task/ui/TaskWidgets.h"

namespace GameClient {
namespace {

using Framework::LocalizedUtil::T;
using namespace TaskWidgets;
namespace F = UI::Factory;

constexpr float kWidth = 1080, kRowHeight = 150, kRowGap = 12;
constexpr float kBoxStep = 130, kDayStep = 148;
constexpr float kTipHeight = 120, kTipCell = 92;  // the box tip and its reward cells
constexpr int kDayFont = 44;     // the day tabs' largest label size
constexpr float kDayInset = 18;  // the label's margin from a tab's round ends

// Looked up on each use instead of being stored, so the board does not hold on to a module that is
// gone. The result can be null.
BeginTaskModule* Module() {
  return Client::Need<BeginTaskModule>();
}

void SetShown(Engine::GameObject* object, bool on) {
  if (object) object->SetActive(on);
}

}  // namespace

// When the menu or the screen cannot be had, the result is nullptr and the callback is dropped
// without being run.
BeginTaskBoard* BeginTaskBoard::Show(std::function<void()> callback) {
  Register();
  auto* menu = UI::UIMod<ModMenu>::Ins();
  if (!menu) return nullptr;
  auto group = menu->Cover({kTemplate});
  BeginTaskBoard* board = group ? group->GetScreen<BeginTaskBoard>() : nullptr;
  if (board) board->callback_ = std::move(callback);
  return board;
}

// The static local runs its lambda on the first call only, so Show can call this each time without
// registering the template twice.
void BeginTaskBoard::Register() {
  static const bool registered = [] {
    UI::EnsureScreenComponentTypes();
    UI::RegisterScreenComponent<BeginTaskBoard>("BeginTaskBoard");
    UI::UIPrefabs::Register(kTemplate, [](Engine::GameObject* parent) {
      Engine::GameObject* root = F::Stretched("BeginTaskBoard", parent);
      root->AddComponent<BeginTaskBoard>();
      return root;
    });
    return true;
  }();
  (void)registered;
}

// Walks the steps until the score falls inside one, then adds the filled part of that step to the
// full eighths before it. For 600 points five steps of 100 are passed and 100 of the next 200 are
// filled: 5/8 + 0.5/8 = 0.6875. Past the sum of 1200 the bar is full, and the max keeps a negative
// score at 0. The running sums of ScoutArr must match kBoxScores, or the bar and the boxes would
// disagree.
float BeginTaskBoard::ProgressFill(int score) {
  const float share = 1.0f / ScoutArr.size();
  int before = 0;
  for (std::size_t i = 0; i < ScoutArr.size(); ++i) {
    if (before + ScoutArr[i] >= score) {
      return i * share + static_cast<float>(std::max(0, score - before)) / ScoutArr[i] * share;
    }
    before += ScoutArr[i];
  }
  return 1.0f;
}

// The added 0.1 gives the first day a visible piece of bar: day 1 is 0.1, day 4 about 0.53, day 6
// about 0.81. Day 7 would reach only about 0.96 and is set to full instead.
float BeginTaskBoard::DayFill(int day) {
  return day >= BeginTaskModule::kDays ? 1.0f : (day - 1) / 7.0f + 0.1f;
}

void BeginTaskBoard::Awake() {
  Engine::GameObject* root = gameObject();
  F::AddImage(F::Stretched("Background", root), F::kPanel, UI::Image::Type::Sliced);
  Label(root, "TxtTitle", T("UI_BEGINTASK_TITLE"), 60, 0, 40, 800, 90, UI::Text::Anchor::MiddleCenter)->bold = true;
  Button(root, "BtnClose", "X", F::kButtonRed, kWidth / 2 - 80, 36, 100, 100, [] {
    if (auto* menu = UI::UIMod<ModMenu>::Ins()) menu->Back(true);
  })->AddComponent<Framework::FocusCancelItem>();
  txtTime_ = Label(root, "TxtTime", "", 36, 0, 140, 800, 56, UI::Text::Anchor::MiddleCenter);
  txtScore_ = Label(root, "TxtProgressNum", "", 40, -340, 210, 360, 60, UI::Text::Anchor::MiddleLeft);
  scoreFill_ = Bar(root, "ImgProgress", 0, 280, 8 * kBoxStep, 36);
  for (int i = 0; i < BeginTaskModule::AllRewardBox; ++i) {
    // Subtracting 3.5 centres the eight boxes around 0: box 0 is at -455 and box 7 at 455.
    const float x = (i - 3.5f) * kBoxStep;
    Engine::GameObject* box = Button(root, "Box_" + std::to_string(i), "", "Atlas/Home/BoxClose", x, 330, 116, 116,
                                     [this, i] { OnClickBox(i); });
    Label(box, "TxtScore", std::to_string(BeginTaskModule::kBoxScores[i]), 28, 0, 116, 116, 40,
          UI::Text::Anchor::MiddleCenter);
    Engine::GameObject* got = Place(F::Element("ObjGet", box), 0, 30, 70, 70);
    // The tick lies over the box and must not take the press meant for it.
    F::AddImage(got, "Atlas/Home/Check")->raycastTarget = false;
    boxParts_[i] = {got, RedPoint(box)};
    boxes_[i] = box;
  }
  // Pressing the tip closes it; it stays hidden until ShowTip fills it.
  tip_ = Button(root, "ObjTips", "", F::kPanel, 0, 500, 700, kTipHeight, [this] { tip_->SetActive(false); });
  tipRewards_ = Place(F::Element("TransRewardTip", tip_), 0, 0, 660, kTipHeight);
  tip_->SetActive(false);
  for (int i = 0; i < BeginTaskModule::kDays; ++i) {
    // Seven tabs centred around 0, from -444 to 444.
    const float x = (i - 3) * kDayStep;
    days_[i] = Button(root, "Day_" + std::to_string(i + 1), T("UI_BEGINTASK_DAY", i + 1), F::kButtonBlue, x,
                      600, 140, 100, [this, i] { OnClickDay(i); });
    // "Day 7" on one line in every language, as large as the tab allows clear of its round ends.
    if (auto* label = UI::Binder(days_[i], kTemplate, UI::Binder::Lookup::Path).Get<UI::Text>("Label")) {
      UI::FitCaptionOnOneLine(*label, kDayInset, kDayFont);
    }
    dayDots_[i] = RedPoint(days_[i]);
  }
  dayFill_ = Bar(root, "ImgDayProgress", 0, 720, 7 * kDayStep, 24);
  content_ = Place(F::Element("TransBeginTaskContent", root), 0, 780, kWidth, 1100);
}

void BeginTaskBoard::OnUIShow(const UI::UIArgs& args) {
  SingleUiBehaviour::OnUIShow(args);
  // Lets the next Update check the day at once instead of waiting out a time left from an earlier
  // showing.
  nextDayCheckAt_ = 0;
  BeginTaskModule* module = Module();
  if (!module) return;
  // The events are static and outlive the board; the flag keeps a second showing from registering
  // the same handlers twice.
  if (!listening_) {
    BeginTaskModule::OnRefreshProgress.Register(EventListener::Bind(this, &BeginTaskBoard::OnRefresh));
    BeginTaskModule::EventOnRefreshTaskList.Register(EventListener::Bind(this, &BeginTaskBoard::OnRefresh));
    listening_ = true;
  }
  // The day seen now is the one drawn: only a day that turns while the board is open sends it
  // home (the first check of a run after day 1 would otherwise close it at once).
  module->CheckNewDay();
  module->RefreshMarkAndOpenTask();
  // Opens on the current day.
  module->currentClickDay = module->GetCurrentDay() - 1;
  for (int i = 0; i < BeginTaskModule::kDays; ++i) {
    Engine::GameObject* dot = dayDots_[i];
    // The id is stored with its day index, so that StopListening can remove the listener from the
    // same mark it was added to.
    dayListeners_.emplace_back(i, module->DayNotifyMark[i].AddOnChange([this, i, dot](bool on) {
      BeginTaskModule* current = Module();
      SetShown(dot, on && current && i < current->GetCurrentDay());  // a locked day shows no dot
    }));
  }
  RefreshUI();
}

// Undoes what OnUIShow registered. OnUIClose and OnDestroy both call it; a second call finds the
// list empty and the flag off and does nothing. The two static events are released even when the
// module is already gone.
void BeginTaskBoard::StopListening() {
  if (BeginTaskModule* module = Module()) {
    for (auto [day, id] : dayListeners_) module->DayNotifyMark[day].RemoveOnChange(id);
  }
  dayListeners_.clear();
  if (listening_) {
    BeginTaskModule::OnRefreshProgress.Remove(EventListener::Bind(this, &BeginTaskBoard::OnRefresh));
    BeginTaskModule::EventOnRefreshTaskList.Remove(EventListener::Bind(this, &BeginTaskBoard::OnRefresh));
    listening_ = false;
  }
}

void BeginTaskBoard::OnUIClose() {
  StopListening();
  SingleUiBehaviour::OnUIClose();
  // Moved into a local first, so a callback that opens the board again can set a new one without
  // replacing the function that is running.
  if (auto callback = std::move(callback_)) callback();
}

void BeginTaskBoard::OnDestroy() { StopListening(); }

void BeginTaskBoard::OnUIResume(bool) { RefreshUI(); }

void BeginTaskBoard::OnRefresh(ClientEvent&, const EventArgs&) { RefreshUI(); }

void BeginTaskBoard::Update() {
  BeginTaskModule* module = Module();
  auto* menu = UI::UIMod<ModMenu>::Ins();
  // A board that is no longer the current instance must not move the menu.
  if (!module || !menu || Ins() != this) return;
  // The flag is turned off by GetCurrentDay, which CheckNewDay calls below, so the end of the week
  // is acted on in the Update after that check. CheckNewDay does not report it, because the day it
  // compares stays at 7.
  if (!module->IsOpenBeginTask) {
    menu->Back(true);  // the week is over
    return;
  }
  txtTime_->text = T("UI_BEGINTASK_TIME_LEFT", SUtility::Kit_FormatCountdown(module->EndTaskBeginTime()));
  // Unscaled time keeps the one-second check going while game time is slowed or stopped.
  const double now = Engine::Time::UnscaledTime();
  if (now < nextDayCheckAt_) return;
  nextDayCheckAt_ = now + 1.0;
  // A new newcomer day: back home, where the battle tab shows it.
  if (module->CheckNewDay()) menu->BackTo(menu->HomeGroup(), true);
}

// RefreshDays sets shownDay_, which RefreshTasks reads, so these two must stay in this order.
void BeginTaskBoard::RefreshUI() {
  if (!Module()) return;
  RefreshBoxes();
  RefreshDays();
  RefreshTasks();
}

void BeginTaskBoard::RefreshBoxes() {
  BeginTaskModule* module = Module();
  const int score = module->GetProgressScout();
  scoreFill_->fillAmount = ProgressFill(score);
  txtScore_->text = T("UI_BEGINTASK_POINTS", score);
  for (int i = 0; i < BeginTaskModule::AllRewardBox; ++i) {
    // Agrees with GetLastBoxBySout because the box scores only rise: at 450 points boxes 0 to 3
    // are lit and the one at 500 is grey.
    const bool reached = score >= BeginTaskModule::kBoxScores[i];
    const bool claimed = module->HasGetRewardBoxList[i];
    Engine::GameObject* box = boxes_[i];
    auto* image = box->GetComponent<UI::Image>();
    image->SetSprite(claimed ? "Atlas/Home/BoxOpen" : "Atlas/Home/BoxClose");
    image->SetGrey(!reached);
    SetShown(boxParts_[i].got, claimed);
    SetShown(boxParts_[i].dot, reached && !claimed);
  }
}

void BeginTaskBoard::RefreshDays() {
  BeginTaskModule* module = Module();
  const int today = module->GetCurrentDay();
  // The chosen tab is capped at today: index 4 would be day 5, but on day 3 it shows day 3.
  shownDay_ = std::min(module->currentClickDay + 1, today);
  for (int i = 0; i < BeginTaskModule::kDays; ++i) {
    const int day = i + 1;
    auto* image = days_[i]->GetComponent<UI::Image>();
    image->SetGrey(day > today);
    image->SetSprite(day == shownDay_ ? F::kButtonYellow : F::kButtonBlue);
  }
  dayFill_->fillAmount = DayFill(today);
}

void BeginTaskBoard::RefreshTasks() {
  BeginTaskModule* module = Module();
  // The rows are built anew on each redraw, so pointers taken from Rows() do not last past the
  // next one.
  for (TaskRow& row : rows_) Engine::GameObject::Destroy(row.root);
  rows_.clear();
  float y = 0;
  for (TaskInfo* info : module->SortTask(shownDay_)) {
    TaskRow row = MakeTaskRow(content_, "Task");
    const TaskData& data = info->Data();
    FillTaskRow(row, data, info, TaskItemType::Challenge, false);
    row.title->text = T("BEGINTASK_TASKS_" + std::to_string(static_cast<int>(data.Type)), data.Goal);
    // The click keeps the id and not the TaskInfo pointer, because Load replaces the records;
    // ClaimTask looks the id up again and checks the state at that moment.
    const int id = data.ID;
    row.btnGet->GetComponent<UI::Button>()->onClick.AddListener([this, id] { OnClickTask(id); });
    Place(row.root, 0, y, 920, kRowHeight);
    // Rows lie 162 apart: 0, 162, 324.
    y += kRowHeight + kRowGap;
    rows_.push_back(row);
  }
}

void BeginTaskBoard::OnClickDay(int index) {
  BeginTaskModule* module = Module();
  UI::PlaySfx(UI::AudioManager::AudioPath_Btn);  // a locked tab clicks too
  if (tip_) tip_->SetActive(false);
  // The index is 0-based: on day 3 indexes 0 to 2 pass and 3 is refused.
  if (!module || index + 1 > module->GetCurrentDay()) return;  // not open yet
  module->currentClickDay = index;
  RefreshUI();
}

void BeginTaskBoard::OnClickTask(int id) {
  BeginTaskModule* module = Module();
  if (!module) return;
  tip_->SetActive(false);
  RewardList granted = module->ClaimTask(id);  // redraws through OnRefreshProgress
  if (!granted.empty()) RewardGetDialog::Show(granted);
}

// ClaimBox decides whether the box can be taken; an empty list means nothing was granted, and the
// press shows the contents instead.
void BeginTaskBoard::OnClickBox(int index) {
  BeginTaskModule* module = Module();
  if (!module) return;
  RewardList granted = module->ClaimBox(index);
  if (!granted.empty()) {
    tip_->SetActive(false);
    RewardGetDialog::Show(granted);
    return;
  }
  // Not reached (or already claimed): what it holds.
  ShowTip(index);
}

void BeginTaskBoard::ShowTip(int index) {
  BeginTaskModule* module = Module();
  // Goes backwards, so that removing a child cannot shift the ones still to be visited.
  for (int i = tipRewards_->ChildCount() - 1; i >= 0; --i) Engine::GameObject::Destroy(tipRewards_->GetChild(i));
  const RewardList& rewards = module->BoxReardsList[index];
  const float step = kTipCell + 16;
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    if (!rewards[i]) continue;
    TaskRewardItem* cell = TaskRewardItem::Create(tipRewards_, "Reward_" + std::to_string(i), kTipCell);
    cell->Init(*rewards[i]);
    // Centres the cells 108 apart: a single reward sits at 0, three sit at -108, 0 and 108. A null
    // reward gets no cell but keeps its place in the row.
    Place(cell->gameObject(), (static_cast<float>(i) - (rewards.size() - 1) / 2.0f) * step, 14, kTipCell, kTipCell);
  }
  // The tip is 700 wide on a page of 1080, so its centre may move 190 to either side: box 0 at
  // -455 is held at -190, while box 3 at -65 keeps its own position.
  const float x = std::clamp((index - 3.5f) * kBoxStep, -(kWidth - 700) / 2, (kWidth - 700) / 2);
  Place(tip_, x, 440, 700, kTipHeight);
  tip_->SetActive(true);
}

float BeginTaskBoard::ScoreFill() const { return scoreFill_->fillAmount; }
float BeginTaskBoard::DayBarFill() const { return dayFill_->fillAmount; }
bool BeginTaskBoard::TipShown() const { return tip_->ActiveSelf(); }

}  // namespace GameClient
