/*
 * Runs the task dialog with its daily and challenge pages, and the banner that announces finished
 * tasks; both use rows built by MakeTaskRow and filled by FillTaskRow. Opening the dialog builds
 * rows from today's lists, and a row keeps only its task's id, kind and place besides its widgets.
 * Claims, rerolls and boxes go through TaskModule first, then a refresh reads the new state back.
 * While a video runs, videoPending_ blocks claims, boxes and further videos. The templates must be
 * registered before they are opened, which Show and ShowQueue do themselves.
 */
#include "progression/task/ui/TaskScreens.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <tuple>
#include <utility>

#include "client/boot/ModMenu.h"
#include "client/core/Client.h"
#include "client/core/SUtility.h"
#include "client/ui/rewards/RewardGetDialog.h"
#include "client/utility/Utility.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/template/Template.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/ui/components/TextFit.h"
#include "framework/ui/focus/FocusKeyItems.h"
#include "framework/ui/stack/UIMod.h"
#include "framework/ui/stack/UIPrefab.h"
#include "framework/ui/stack/UITypeRegistry.h"
#include "framework/ui/tips/CommonTip.h"
#include "framework/ui/tips/ModTip.h"
#include "progression/commonpass/CommonPassModule.h"
#include "progression/commonpass/ui/PassScreens.h"
#include "progression/task/ui/TaskBoxDialogs.h"
#include "progression/task/ui/TaskRewardItem.h"
#include "progression/task/ui/TaskWidgets.h"

namespace GameClient {
namespace {

using Framework::LocalizedUtil::T;
using namespace TaskWidgets;
namespace F = UI::Factory;

constexpr float kWidth = 1000, kHeight = 1640;
constexpr float kRowWidth = 920, kRowHeight = 150, kRowGap = 12;
constexpr float kRewardSize = 80;

TaskModule* Tasks() {
  return Client::Need<TaskModule>();
}

// The box's picture on the left of its button, over its progress, with its glow behind it
// (hidden until the box can be opened); returns the glow and the picture.
std::pair<Engine::GameObject*, Engine::GameObject*> BoxPicture(Engine::GameObject* button, const std::string& sprite, const std::string& glowName) {
  // The glow is created before the picture so that it lies behind it. Both hang on the button's
  // left edge at the same point, so the 170 unit glow reaches 30 units past the 110 unit picture
  // on each side.
  Engine::GameObject* glow = F::Element(glowName, button, {170, 170});
  auto* glowRect = glow->GetComponent<UI::RectTransform>();
  glowRect->SetAnchors({0, 0.5f}, {0, 0.5f});
  glowRect->anchoredPosition = {20, 0};  // centred on the picture
  UI::Image* light = F::AddImage(glow, "Atlas/RewardIcon/Glow");
  light->preserveAspect = true;
  light->raycastTarget = false;
  glow->SetActive(false);
  Engine::GameObject* picture = F::Element("ImgBox", button, {110, 110});
  auto* rect = picture->GetComponent<UI::RectTransform>();
  rect->SetAnchors({0, 0.5f}, {0, 0.5f});
  rect->anchoredPosition = {20, 0};
  UI::Image* image = F::AddImage(picture, sprite);
  image->preserveAspect = true;
  image->raycastTarget = false;
  return {glow, picture};
}

// A box's glow, each frame: hidden while its box lies above the marker (scrolled out of the
// list's top), else shown again once the box can be opened.
void RuleGlow(Engine::GameObject* glow, Engine::GameObject* box, float markerY, bool ready) {
  // World y grows downwards here, so a centre smaller than markerY is above the marker. A glow
  // whose box is no longer ready is not hidden by this function; RefreshDaily does that.
  if (box->GetComponent<UI::RectTransform>()->WorldRect().Center().y < markerY) {
    if (glow->ActiveSelf()) glow->SetActive(false);
  } else if (!glow->ActiveSelf() && ready) {
    glow->SetActive(true);
  }
}

// The box opening shows what a box granted (already in the bag).
void OpenBox(RewardBoxType type, const RewardList& granted) {
  Client* client = Client::Ins();
  RewardBoxService* boxes = client ? client->Services.rewardBoxes : nullptr;
  if (boxes && !granted.empty()) boxes->OpenRewardBox(type, granted);
}

// What was granted (already in the bag), in the shared rewards popup.
void ShowGranted(const RewardList& rewards) {
  if (!rewards.empty()) RewardGetDialog::Show(rewards);
}

// A missing pass module counts as no gold pass, so pass rows then show their lock.
bool GoldPass() {
  CommonPassModule* pass = Client::Need<CommonPassModule>();
  return pass && pass->IsGoldPassUnlocked;
}

// The sort key for Layout: finished tasks waiting for their claim come first, then running ones,
// then claimed ones, and any other state, such as Locked, last.
int Rank(TaskState state) {
  switch (state) {
    case TaskState::Completed: return 0;
    case TaskState::Doing: return 1;
    case TaskState::Rewarded: return 2;
    default: return 3;
  }
}


// A round "?" button of 64 units: its mark sized to sit inside the pill's rim.
void TipButton(Engine::GameObject* parent, const std::string& name, float x, float y, std::function<void()> onClick) {
  Engine::GameObject* button = Button(parent, name, "?", F::kButtonBlue, x, y, 64, 64, std::move(onClick));
  if (auto* label = UI::Binder(button, name, UI::Binder::Lookup::Path).Get<UI::Text>("Label")) label->fontSize = 36;
}

}  // namespace

// Creates every widget a row can need, with the buttons and status labels lying over each other in
// the right-hand column; FillTaskRow picks which of them show. The three buttons get no action
// here: the dialog adds its own in BuildRows, and the banner hides them.
TaskRow MakeTaskRow(Engine::GameObject* parent, const std::string& name) {
  TaskRow row;
  row.root = F::Element(name, parent, {kRowWidth, kRowHeight});
  F::AddImage(row.root, "Atlas/Common/ListItem", UI::Image::Type::Sliced)->raycastTarget = false;
  const float left = -kRowWidth / 2;
  // The title on one line from the badge to the button's column, its font shrunk to fit.
  const float titleLeft = left + 150, titleRight = kRowWidth / 2 - 130 - 105 - 16;
  // In numbers: the button column is centred on 330 and 210 wide, so its left edge is at 225, and
  // a gap of 16 ends the title at 209. It starts at -310, which gives a width of 519 around -50.5.
  row.title = Label(row.root, "TxtTitle", "", 38, (titleLeft + titleRight) / 2, 14, titleRight - titleLeft, 50);
  row.title->wrap = false;
  row.title->gameObject()->AddComponent<UI::AutoWrapText>()->maxFontSize = 38;
  // The two rewards under the title, the progress bar beside them.
  for (int i = 0; i < 2; ++i) {
    row.rewards[i] = TaskRewardItem::Create(row.root, "RewardItem" + std::to_string(i + 1), kRewardSize);
    // The cells are centred on -270 and -178, so the second one ends at -138, 8 units before the
    // progress bar's left edge at -130. A larger kRewardSize would run into the bar.
    Place(row.rewards[i]->gameObject(), left + 190 + i * (kRewardSize + 12), 62, kRewardSize, kRewardSize);
  }
  row.fill = Bar(row.root, "ImgProgress", left + 470, 86, 280, 32);
  row.progress = Label(row.root, "TxtProgress", "", 24, left + 470, 86, 280, 32,
                       UI::Text::Anchor::MiddleCenter);
  const float right = kRowWidth / 2 - 130;
  row.btnGet = Button(row.root, "BtnGet", T("UI_TASK_CLAIM"), F::kButtonGreen, right, 30, 210, 90, {});
  row.btnReset = Button(row.root, "BtnReset", T("UI_TASK_RESET"), F::kButtonBlue, right, 30, 210, 90, {});
  row.btnVideo = Button(row.root, "BtnVideo", T("UI_TASK_VIDEO"), F::kButtonYellow, right, 30, 210, 90, {});
  row.got = Label(row.root, "ObjGot", T("UI_TASK_CLAIMED"), 34, right, 30, 210, 90,
                  UI::Text::Anchor::MiddleCenter, Engine::Color::Hex(0x6B8E23))->gameObject();
  row.completed = Label(row.root, "ObjCompleted", T("UI_TASK_COMPLETED"), 34, right - 20, 30, 260,
                        90, UI::Text::Anchor::MiddleCenter, Engine::Color::Hex(0xD9822B))->gameObject();
  row.lock = Label(row.root, "ObjLock", T("UI_TASK_LOCKED"), 28, right, 30, 210, 90,
                   UI::Text::Anchor::MiddleCenter, Engine::Color::Hex(0x8A7A66))->gameObject();
  // A pass task counts only with the gold pass: its lock offers the purchase.
  row.lock->GetComponent<UI::Text>()->raycastTarget = true;
  row.lock->AddComponent<UI::Button>()->onClick.AddListener([] { OpenGoldPassPurchase(); });
  Engine::GameObject* badge = Place(F::Element("ImgTaskType", row.root), left + 80, 25, 100, 100);
  row.icon = F::AddImage(badge, "Atlas/TaskType/1");
  row.icon->preserveAspect = true;
  row.icon->raycastTarget = false;
  return row;
}

// Sets the row from the task's data and its live info, and may be called again on the same row.
// With a null info the row shows zero progress and no claim, reroll or video button. A pass row
// without the gold pass shows its lock and zero progress, whatever its real state. A reward
// missing from the data leaves its cell as it was.
void FillTaskRow(TaskRow& row, const TaskData& data, TaskInfo* info, TaskItemType type,
                 bool canReset) {
  row.taskId = data.ID;
  row.type = type;
  row.root->SetName("Task_" + std::to_string(data.ID));
  row.title->text = T("UI_TASK_TYPE_TITLE_" + std::to_string(static_cast<int>(data.Type)), data.Goal);
  if (data.Reward1) row.rewards[0]->Init(*data.Reward1);
  if (data.Reward2) row.rewards[1]->Init(*data.Reward2);
  const bool pass = type == TaskItemType::DailyPass || type == TaskItemType::ChallengePass;
  const std::string kind = std::to_string(static_cast<int>(data.Type));
  if (row.icon) row.icon->SetSprite("Atlas/TaskType/" + (pass ? "Pass_" + kind : kind));
  const bool counts = !pass || GoldPass();
  const int progress = info ? info->Progress() : 0;
  row.fill->fillAmount = counts && info ? info->ProgressFill() : 0.0f;
  // Progress is capped at the goal for display: 7 of 5 reads as 5/5.
  row.progress->text = std::to_string(counts ? std::min(progress, data.Goal) : 0) + "/" +
                       std::to_string(data.Goal);
  const TaskState state = info ? info->State() : TaskState::Locked;
  const bool claimable = counts && info && info->CanGetReward();
  row.btnGet->SetActive(claimable);
  row.got->SetActive(counts && state == TaskState::Rewarded);
  // This label belongs to the banner, which turns it on after filling its row.
  row.completed->SetActive(false);
  row.lock->SetActive(!counts);
  const bool daily = type == TaskItemType::Daily || type == TaskItemType::DailyPass;
  // A daily task to watch a single video offers the video button while it runs, and for that
  // reason never the reroll button, which shares the same spot.
  const bool video = type == TaskItemType::Daily && data.Type == TaskType::WatchedSingleVideo;
  row.btnVideo->SetActive(video && state == TaskState::Doing);
  row.btnReset->SetActive(daily && !video && counts && canReset && state == TaskState::Doing &&
                          progress < data.Goal);
}

// ---- the dialog

TaskDialog* TaskDialog::Show() {
  // Registration has to come before Overlay, which is given the template only by name. The result
  // is null when there is no menu or no group, so callers must check it.
  RegisterTaskScreens();
  auto* menu = UI::UIMod<ModMenu>::Ins();
  if (!menu) return nullptr;
  auto group = menu->Overlay({"UI/BlackBg", kTemplate});
  return group ? group->GetScreen<TaskDialog>() : nullptr;
}

// Builds the fixed parts once: tabs, pages, boxes and countdown. Rows are left to BuildRows at
// each showing, because the day's lists may have changed since the last one.
void TaskDialog::Awake() {
  Engine::GameObject* content = F::Element("Content", gameObject(), {kWidth, kHeight});
  F::AddImage(content, F::kPanel, UI::Image::Type::Sliced);
  Label(content, "TxtTitle", T("UI_TASK_TITLE"), 60, 0, 24, 600, 80, UI::Text::Anchor::MiddleCenter)->bold = true;
  Button(content, "BtnClose", "X", F::kButtonRed, kWidth / 2 - 70, 20, 100, 100, [this] {
    videoGlow_->SetActive(false);
    dailyGlow_->SetActive(false);
    Close();
  })->AddComponent<Framework::FocusCancelItem>();
  Engine::GameObject* tabDaily = Button(content, "BtnDaily", T("UI_TASK_TAB_DAILY"), F::kButtonYellow,
                                        -230, 130, 420, 100, [this] { ShowTab(true); });
  Engine::GameObject* tabChallenge = Button(content, "BtnChallenge", T("UI_TASK_TAB_CHALLENGE"),
                                            F::kButtonBlue, 230, 130, 420, 100, [this] { ShowTab(false); });
  // The tab dots follow the module's marks through the listeners added in OnUIShow. The dots on
  // the two boxes have no member; RefreshDaily finds them by the path of button name and RedPoint,
  // so renaming a box button here breaks that lookup.
  dailyDot_ = RedPoint(tabDaily);
  challengeDot_ = RedPoint(tabChallenge);
  // Both pages cover the same area, from 250 to 1560, just above the countdown at 1566. ShowTab
  // keeps one of them active at a time.
  dailyPage_ = Place(F::Element("Daily", content), 0, 250, kWidth, kHeight - 330);
  challengePage_ = Place(F::Element("Challenge", content), 0, 250, kWidth, kHeight - 330);
  Engine::GameObject* videoBox = Button(dailyPage_, "BtnVideoBox", "", F::kButtonYellow, -230, 0, 420, 130,
                                        [this] { OnVideoBox(); });
  std::tie(videoGlow_, videoPicture_) = BoxPicture(videoBox, "Atlas/Box/ADS", "TransADSEff");
  TipButton(videoBox, "BtnTip", 170, -10, [] { VideoRewardBoxTipDialog::Show(); });
  txtVideoBox_ = Label(videoBox, "TxtProgress", "", 32, 0, 12, 380, 50, UI::Text::Anchor::MiddleCenter);
  fillVideoBox_ = Bar(videoBox, "ImgProgress", 0, 76, 340, 28);
  RedPoint(videoBox);
  Engine::GameObject* dailyBox = Button(dailyPage_, "BtnDailyBox", "", F::kButtonGreen, 230, 0, 420, 130,
                                        [this] { OnDailyBox(); });
  std::tie(dailyGlow_, dailyPicture_) = BoxPicture(dailyBox, "Atlas/Box/Task", "TransTaskEff");
  TipButton(dailyBox, "BtnTip", 170, -10, [] { TaskRewardBoxDialog::Show(); });
  txtDailyBox_ = Label(dailyBox, "TxtProgress", "", 32, 0, 12, 380, 50, UI::Text::Anchor::MiddleCenter);
  fillDailyBox_ = Bar(dailyBox, "ImgProgress", 0, 76, 340, 28);
  RedPoint(dailyBox);
  // The top of the daily list: a box glow above it is hidden.
  transPos_ = Place(F::Element("TransPos", content), 0, 250, 10, 0);
  txtCountDown_ = Label(content, "TxtCountDown", "", 32, 0, kHeight - 74, 800, 50,
                        UI::Text::Anchor::MiddleCenter);
  TipButton(content, "BtnCountDownTip", 430, kHeight - 80, [] { TaskPromptDialog::Show(); });
}

TaskDialog* TaskDialog::Shown() { return MenuScreen<TaskDialog>(); }

void TaskDialog::ClearRows() {
  // The button listeners refer to the structs in these vectors, so the objects and the structs are
  // dropped together.
  for (TaskRow& row : dailyRows_) Engine::GameObject::Destroy(row.root);
  for (TaskRow& row : challengeRows_) Engine::GameObject::Destroy(row.root);
  dailyRows_.clear();
  challengeRows_.clear();
}

// Makes the rows in list order, normal tasks before pass tasks, and numbers them across both
// lists. With 3 daily and 2 daily pass tasks, the pass rows get places 3 and 4. OnReset turns such
// a place back into a list index, so the order of the add calls must not change.
void TaskDialog::BuildRows() {
  ClearRows();
  TaskModule* tasks = Tasks();
  if (!tasks) return;
  auto add = [](std::vector<TaskRow>& rows, Engine::GameObject* page, const auto& list, TaskItemType type) {
    for (const auto& data : list) {
      TaskRow row = MakeTaskRow(page, "Task");
      row.taskId = data->ID;
      row.type = type;
      row.place = static_cast<int>(rows.size());
      rows.push_back(row);
    }
  };
  add(dailyRows_, dailyPage_, tasks->TodayDailyTaskList, TaskItemType::Daily);
  add(dailyRows_, dailyPage_, tasks->TodayDailyPassTaskList, TaskItemType::DailyPass);
  add(challengeRows_, challengePage_, tasks->TodayChallengeTaskList, TaskItemType::Challenge);
  add(challengeRows_, challengePage_, tasks->TodayChallengePassTaskList, TaskItemType::ChallengePass);
  // Listeners are added only once both vectors are complete: they hold references to the rows, and
  // a later push_back could move the rows elsewhere in memory.
  for (auto* rows : {&dailyRows_, &challengeRows_}) {
    for (TaskRow& row : *rows) {
      // The place never changes for a row, so it is copied. The task id can change through a
      // reroll, so the claim and video listeners read it from the row at the moment of the click.
      const int place = row.place;
      row.btnGet->GetComponent<UI::Button>()->onClick.AddListener([this, &row] { OnClaim(row.taskId); });
      row.btnReset->GetComponent<UI::Button>()->onClick.AddListener([this, place] { OnReset(place); });
      row.btnVideo->GetComponent<UI::Button>()->onClick.AddListener([this, &row] { OnSingleVideo(row.taskId); });
    }
  }
}

void TaskDialog::OnUIShow(const UI::UIArgs& args) {
  UIDialog::OnUIShow(args);
  videoPending_ = false;
  // The rows must exist before ShowTab and RefreshChallenge, which only fill and place rows
  // already built.
  BuildRows();
  if (TaskModule* tasks = Tasks()) {
    tasks->SetCheckTask(true);
    // Each listener's id is kept beside its mark so that OnUIClose can remove it again; otherwise
    // every showing would add another pair.
    markListeners_.emplace_back(&tasks->DailyTaskNotifyMark, tasks->DailyTaskNotifyMark.AddOnChange(
        [this](bool on) { if (dailyDot_) dailyDot_->SetActive(on); }));
    markListeners_.emplace_back(&tasks->ChallengeTaskNotifyMark, tasks->ChallengeTaskNotifyMark.AddOnChange(
        [this](bool on) { if (challengeDot_) challengeDot_->SetActive(on); }));
  }
  videoGlow_->SetActive(false);
  dailyGlow_->SetActive(false);
  ShowTab(true);
  RefreshChallenge();
  // Zero makes the next Update write the countdown at once instead of up to a second later.
  nextCountDownAt_ = 0;
}

void TaskDialog::OnUIClose() {
  // The marks are members of the task module, so they are touched only while the client still
  // exists. The list is cleared in either case, so no pointer to a mark outlives the showing.
  if (Client::Ins()) {
    for (auto& [mark, id] : markListeners_) mark->RemoveOnChange(id);
  }
  markListeners_.clear();
  ClearRows();
  UIDialog::OnUIClose();
}

void TaskDialog::Update() {
  if (TaskModule* tasks = Tasks()) {
    const float markerY = transPos_->GetComponent<UI::RectTransform>()->WorldRect().y;
    // dailyShown_ keeps a glow from being switched on while the challenge page is up. The ready
    // conditions repeat those in RefreshDaily and must stay in step with them, or this would undo
    // within a frame what a refresh had set.
    RuleGlow(videoGlow_, videoPicture_, markerY, dailyShown_ && tasks->WatchVideoTimes >= TaskModule::kVideoBoxVideos);
    RuleGlow(dailyGlow_, dailyPicture_, markerY, dailyShown_ && !tasks->IsDailyTaskRewardBoxGot &&
                                                    tasks->DailyTaskCompleteCount >= TaskModule::kDailyBoxClaims);
  }
  // Unscaled time keeps the countdown going when the game's time is slowed or stopped. The work
  // below runs about once a second.
  const double now = Engine::Time::UnscaledTime();
  if (now < nextCountDownAt_) return;
  nextCountDownAt_ = now + 1.0;
  const std::int64_t left = SUtility::GetRemainTimeToTomorrow();
  // Checks come about a second apart, so a reading of 2 is normally followed by one of 1, still
  // before the day turns.
  if (left < 2) {
    // The pick changes in a moment: back home before the rows name yesterday's tasks.
    BackToHome();
    return;
  }
  char clock[32];
  // For example, 3725 seconds gives 1 hour, 125 / 60 = 2 minutes and 5 seconds, shown as 01:02:05.
  std::snprintf(clock, sizeof clock, "%02lld:%02lld:%02lld", static_cast<long long>(left / 3600),
                static_cast<long long>(left % 3600 / 60), static_cast<long long>(left % 60));
  txtCountDown_->text = T("UI_TASK_COUNTDOWN", std::string(clock));
}

void TaskDialog::ShowTab(bool daily) {
  dailyShown_ = daily;
  dailyPage_->SetActive(daily);
  challengePage_->SetActive(!daily);
  if (daily) RefreshDaily();
  else RefreshChallenge();
}

// Sorts pointers and moves only the objects on screen. The vector itself must keep its creation
// order, because the listeners refer to its elements. The module is used here without a null
// check, so callers must have made it.
void TaskDialog::Layout(std::vector<TaskRow>& rows, float top) {
  std::vector<TaskRow*> order;
  for (TaskRow& row : rows) order.push_back(&row);
  TaskModule* tasks = Tasks();
  // The sort is stable, so rows of equal rank keep their list order. Rows that are running,
  // claimed and finished, in that order, are shown as finished, running, claimed.
  std::stable_sort(order.begin(), order.end(), [tasks](TaskRow* a, TaskRow* b) {
    TaskInfo* ia = tasks->TodayTaskInfo(a->taskId);
    TaskInfo* ib = tasks->TodayTaskInfo(b->taskId);
    return Rank(ia ? ia->State() : TaskState::Locked) < Rank(ib ? ib->State() : TaskState::Locked);
  });
  float y = top;
  for (TaskRow* row : order) {
    Place(row->root, 0, y, kRowWidth, kRowHeight);
    // Each row takes 150 + 12 = 162 units, so a list starting at 150 has its rows at 150, 312 and
    // 474.
    y += kRowHeight + kRowGap;
  }
}

void TaskDialog::RefreshDaily() {
  TaskModule* tasks = Tasks();
  if (!tasks) return;
  for (TaskRow& row : dailyRows_) {
    TaskInfo* info = tasks->GetDailyTaskInfo(row.taskId);
    const TaskData* data = info ? &info->Data() : nullptr;
    // A row whose task is no longer among today's keeps what it last showed.
    if (!data) continue;
    // The reroll list is indexed by place, across normal and pass tasks alike. A place beyond its
    // end simply offers no reroll.
    const bool canReset = row.place < static_cast<int>(tasks->DailyTaskCanResetList.size()) &&
                          tasks->DailyTaskCanResetList[row.place];
    FillTaskRow(row, *data, info, row.type, canReset);
  }
  // The box buttons take the top 130 units of this page, so the rows start below them; the
  // challenge page has no boxes and starts at 0.
  Layout(dailyRows_, 150);
  const int videos = tasks->WatchVideoTimes;
  txtVideoBox_->text = T("UI_TASK_VIDEO_BOX", videos, TaskModule::kVideoBoxVideos);
  // The cast avoids an integer division, which would leave the bar empty until the count was
  // reached. The minimum holds the bar at full when more videos were watched than one box needs.
  fillVideoBox_->fillAmount = std::min(1.0f, videos / static_cast<float>(TaskModule::kVideoBoxVideos));
  videoGlow_->SetActive(videos >= TaskModule::kVideoBoxVideos);
  // Once the box was opened the count no longer matters: the bar stays full and the glow stays
  // off.
  if (tasks->IsDailyTaskRewardBoxGot) {
    txtDailyBox_->text = T("UI_TASK_BOX_GOT");
    fillDailyBox_->fillAmount = 1;
    dailyGlow_->SetActive(false);
  } else {
    const int claims = tasks->DailyTaskCompleteCount;
    dailyGlow_->SetActive(claims >= TaskModule::kDailyBoxClaims);
    txtDailyBox_->text = T("UI_TASK_DAILY_BOX", claims, TaskModule::kDailyBoxClaims);
    fillDailyBox_->fillAmount = std::min(1.0f, claims / static_cast<float>(TaskModule::kDailyBoxClaims));
  }
  if (auto* dot = UI::Binder(dailyPage_, kTemplate).Get<Engine::GameObject>("BtnVideoBox/RedPoint")) {
    dot->SetActive(tasks->VideoRewardBoxNotifyMark.IsNotify());
  }
  if (auto* dot = UI::Binder(dailyPage_, kTemplate).Get<Engine::GameObject>("BtnDailyBox/RedPoint")) {
    dot->SetActive(tasks->TaskRewardBoxNotifyMark.IsNotify());
  }
}

void TaskDialog::RefreshChallenge() {
  TaskModule* tasks = Tasks();
  if (!tasks) return;
  for (TaskRow& row : challengeRows_) {
    TaskInfo* info = tasks->GetChallengeTaskInfo(row.taskId);
    if (info) FillTaskRow(row, info->Data(), info, row.type, false);
  }
  Layout(challengeRows_, 0);
}

void TaskDialog::OnClaim(int taskId) {
  TaskModule* tasks = Tasks();
  if (!tasks || videoPending_) return;
  // One handler serves the rows of both pages and does not know which page the id came from, so
  // both are refreshed.
  ShowGranted(tasks->ClaimTask(taskId));
  RefreshDaily();
  RefreshChallenge();
}

void TaskDialog::OnReset(int place) {
  TaskModule* tasks = Tasks();
  if (!tasks || videoPending_) return;
  // The reroll is checked before the video starts, so that nobody watches one for a place that has
  // none left.
  if (place >= static_cast<int>(tasks->DailyTaskCanResetList.size()) ||
      !tasks->DailyTaskCanResetList[place]) {
    return;
  }
  // The place's reroll is spent only when its video was watched to the end.
  videoPending_ = true;
  Utility::Ads_ShowVideo(
      [this, place] {
        // The flag is cleared before the early return below; left set, it would block claims and
        // boxes until the dialog is shown again.
        videoPending_ = false;
        // The module is fetched again because the video took time, and the pointer from before it
        // is not carried over.
        TaskModule* current = Tasks();
        if (!current || !current->RerollDailyPlace(place)) return;
        // The row at that place shows the new task (rows are kept in creation order).
        for (TaskRow& row : dailyRows_) {
          if (row.place != place) continue;
          const bool pass = row.type == TaskItemType::DailyPass;
          const auto& list = pass ? current->TodayDailyPassTaskList : current->TodayDailyTaskList;
          // A pass row's place counts the normal tasks too, so they are taken off: with 3 normal
          // tasks, place 4 is index 1 of the pass list.
          const int index = pass ? place - static_cast<int>(current->TodayDailyTaskList.size()) : place;
          if (index >= 0 && index < static_cast<int>(list.size())) row.taskId = list[index]->ID;
        }
        RefreshDaily();
      },
      {}, {}, [this] { videoPending_ = false; });
}

// The task id is not needed: the event raised below names no task, and the refresh afterwards
// reads the progress back from the module.
void TaskDialog::OnSingleVideo(int) {
  if (videoPending_) return;
  videoPending_ = true;
  Utility::Ads_ShowVideo(
      [this] {
        videoPending_ = false;
        TaskEvents::EventOnWatchedSingleVideo.Trigger();
        RefreshDaily();
      },
      {}, {}, [this] { videoPending_ = false; });
}

void TaskDialog::OnVideoBox() {
  TaskModule* tasks = Tasks();
  if (!tasks || videoPending_) return;
  if (tasks->WatchVideoTimes < TaskModule::kVideoBoxVideos) {
    VideoRewardBoxTipDialog::Show();  // what it holds
    return;
  }
  // The module grants the contents first, and the page is refreshed before the box opening appears
  // over it. An empty result shows no opening.
  const RewardList granted = tasks->OpenVideoBox();
  RefreshDaily();
  OpenBox(RewardBoxType::ADS, granted);
}

void TaskDialog::OnDailyBox() {
  TaskModule* tasks = Tasks();
  if (!tasks || videoPending_) return;
  // Tested before the count, which may still be high enough after the box was opened; without this
  // the code would go on to open it again.
  if (tasks->IsDailyTaskRewardBoxGot) return;
  if (tasks->DailyTaskCompleteCount < TaskModule::kDailyBoxClaims) {
    TaskRewardBoxDialog::Show();  // what it holds
    return;
  }
  const RewardList granted = tasks->OpenDailyBox();
  RefreshDaily();
  OpenBox(RewardBoxType::Task, granted);
}

// ---- the banner

void TaskCompleteTip::ShowQueue() {
  RegisterTaskScreens();
  // Awake sets ins_ while the template is spawned, which is why it is tested again below. A call
  // during a running banner changes nothing, since Next moves on through the queue by itself.
  if (!ins_) {
    auto* tip = UI::ModTip::Ins();
    if (!tip || !tip->Spawn(kTemplate)) return;
  }
  if (ins_ && !ins_->playing_) ins_->Next();
}

void TaskCompleteTip::Awake() {
  ins_ = this;
  row_ = MakeTaskRow(gameObject(), "Task");
  // The banner lies over other screens and must not take their clicks. Update fades the row
  // through this same group.
  row_.root->AddComponent<UI::CanvasGroup>()->blocksRaycasts = false;
  row_.root->SetActive(false);
}

void TaskCompleteTip::OnDestroy() {
  // Only the current instance clears the pointer; ShowQueue then spawns a new banner when one is
  // next needed.
  if (ins_ == this) ins_ = nullptr;
}

// Takes ids from the front of the queue until one still belongs to today, and plays that one. With
// 7 and 9 queued and 7 no longer valid, 7 is dropped and 9 is shown. When nothing is left the row
// stays hidden and playing_ stays false, so a later ShowQueue can start again.
void TaskCompleteTip::Next() {
  TaskModule* tasks = Tasks();
  playing_ = false;
  row_.root->SetActive(false);
  if (!tasks) return;
  std::vector<int>& queue = tasks->GetCompletedTask();
  while (!queue.empty()) {
    const int id = queue.front();
    // Removed before the checks, because the loop ends only if each pass shortens the queue. The
    // id was copied out first and stays usable.
    tasks->RemoveDisplayedCompletedTask();
    TaskInfo* info = tasks->TodayTaskInfo(id);
    const auto type = info ? tasks->GetTaskItemTypeByID(id) : std::nullopt;
    if (!info || !type) continue;  // not one of today's tasks any more
    info->IsNeedShowComplete = false;
    FillTaskRow(row_, info->Data(), info, *type, false);
    // FillTaskRow may have turned the claim button on for a finished task; here the completed
    // label takes that spot.
    row_.btnGet->SetActive(false);
    row_.btnReset->SetActive(false);
    row_.btnVideo->SetActive(false);
    row_.completed->SetActive(true);
    playing_ = true;
    elapsed_ = 0;
    row_.root->SetActive(true);
    // Places the row for its first frame, which would otherwise show it where the last banner
    // ended.
    Update();
    return;
  }
}

void TaskCompleteTip::Update() {
  if (!playing_) return;
  elapsed_ += static_cast<float>(Engine::Time::UnscaledDeltaTime());
  auto backOut = [](float t) {  // overshoots a little, then settles
    const float c1 = 1.70158f, c3 = c1 + 1;
    return 1 + c3 * (t - 1) * (t - 1) * (t - 1) + c1 * (t - 1) * (t - 1);
  };
  // Below the top bar; over a battle's result (whose ribbon is at the top) it rises from the
  // bottom edge instead and rests under the result's panel.
  const Client* client = Client::Ins();
  // Read each frame, so the banner changes its resting place if a battle opens or closes while it
  // plays.
  const bool overResult = client && client->Services.BattleOpen();
  const float rest = overResult ? kResultRest : 170;
  const float away = overResult ? kDrop : -kDrop;
  float y = rest;
  if (elapsed_ < kIn) {
    // At the start backOut gives 0 and the row stands at rest + away. Halfway through it gives
    // about 1.09, so the row is some 9% of the distance past its rest, and at 1 it has settled.
    y = rest + away * (1 - backOut(elapsed_ / kIn));
  } else if (elapsed_ > kIn + kRest) {
    const float t = std::min(1.0f, (elapsed_ - kIn - kRest) / kOut);
    // The cubic makes the row leave slowly at first: halfway through kOut it has covered only an
    // eighth of the way.
    y = rest + away * t * t * t;
  }
  Place(row_.root, 0, y, kRowWidth, kRowHeight);
  auto* group = row_.root->GetComponent<UI::CanvasGroup>();
  // Full until kFadeAt, then falling evenly to 0 at kLength. The maximum keeps the last frame,
  // which may run past kLength, from going negative.
  group->alpha = elapsed_ < kFadeAt ? 1.0f : std::max(0.0f, 1 - (elapsed_ - kFadeAt) / (kLength - kFadeAt));
  if (elapsed_ >= kLength) Next();
}

// ---- registration

void RegisterTaskScreens() {
  // The initializer of a local static runs once, so the templates are registered a single time
  // however often Show and ShowQueue call this.
  static const bool registered = [] {
    UI::EnsureScreenComponentTypes();
    UI::RegisterScreenComponent<TaskDialog>("TaskDialog");
    UI::UIPrefabs::Register(TaskDialog::kTemplate, [](Engine::GameObject* parent) {
      Engine::GameObject* root = F::Stretched("TaskDialog", parent);
      root->AddComponent<TaskDialog>();
      return root;
    });
    UI::UIPrefabs::Register(TaskCompleteTip::kTemplate, [](Engine::GameObject* parent) {
      Engine::GameObject* root = F::Stretched("TaskCompleteTip", parent);
      root->AddComponent<TaskCompleteTip>();
      return root;
    });
    return true;
  }();
  (void)registered;
}

}  // namespace GameClient
