#pragma once
// The task screens: the task dialog ("UI/TaskDialog": the daily and challenge tabs, their rows,
// the video box and the daily box, the countdown to the next pick) and the completion banner
// ("UI/TaskCompleteTip" on the tip stack). Both are built in code; RegisterTaskScreens makes
// them known once per process.
//
//   TaskDialog::Show();               // the home page's task button
//   TaskCompleteTip::ShowQueue();     // every task waiting for its banner, one after another

#include <map>
#include <vector>

#include "engine/ui/Text.h"
#include "framework/ui/dialog/UIDialog.h"
#include "framework/ui/stack/UIBehaviour.h"
#include "progression/task/TaskModule.h"

namespace UI {
class Button;
class Image;
}

namespace GameClient {

class TaskRewardItem;

void RegisterTaskScreens();

// One task row of the dialog (also the banner's picture of a completed task).
struct TaskRow {
  Engine::GameObject* root = nullptr;
  UI::Text* title = nullptr;
  TaskRewardItem* rewards[2] = {nullptr, nullptr};  // "RewardItem1", "RewardItem2"
  UI::Text* progress = nullptr;
  UI::Image* fill = nullptr;
  UI::Image* icon = nullptr;  // the kind's picture ("Atlas/TaskType/<kind>", "Pass_<kind>")
  Engine::GameObject* btnGet = nullptr;
  Engine::GameObject* got = nullptr;
  Engine::GameObject* completed = nullptr;
  Engine::GameObject* btnReset = nullptr;
  Engine::GameObject* btnVideo = nullptr;
  Engine::GameObject* lock = nullptr;
  int taskId = 0;
  TaskItemType type = TaskItemType::Daily;
  int place = 0;  // creation order within its tab (the reroll flag's index)
};

// The row's widgets, empty; Fill gives it a task.
TaskRow MakeTaskRow(Engine::GameObject* parent, const std::string& name);
// Writes the task's title, rewards, progress and buttons into the row.
void FillTaskRow(TaskRow& row, const TaskData& data, TaskInfo* info, TaskItemType type,
                 bool canReset);

class TaskDialog final : public UI::UIDialog {
 public:
  static constexpr const char* kTemplate = "UI/TaskDialog";
  static TaskDialog* Show();
  // The one open on the menu stack, or null.
  static TaskDialog* Shown();

  void Awake() override;
  void OnUIShow(const UI::UIArgs& args) override;
  void OnUIClose() override;
  void Update() override;

  void ShowTab(bool daily);
  void RefreshDaily();
  void RefreshChallenge();
  bool DailyShown() const { return dailyShown_; }
  const std::vector<TaskRow>& DailyRows() const { return dailyRows_; }
  const std::vector<TaskRow>& ChallengeRows() const { return challengeRows_; }
  bool VideoPending() const { return videoPending_; }

 private:
  void BuildRows();
  void OnClaim(int taskId);
  void OnReset(int place);
  void OnSingleVideo(int taskId);
  void OnVideoBox();
  void OnDailyBox();
  void Layout(std::vector<TaskRow>& rows, float top);
  void ClearRows();

  Engine::GameObject* dailyPage_ = nullptr;
  Engine::GameObject* videoGlow_ = nullptr;  // "TransADSEff"
  Engine::GameObject* dailyGlow_ = nullptr;  // "TransTaskEff"
  Engine::GameObject* videoPicture_ = nullptr;  // the boxes' pictures ("ImgBox"), which place the glows
  Engine::GameObject* dailyPicture_ = nullptr;
  Engine::GameObject* transPos_ = nullptr;   // the list's top: a glow above it is hidden
  Engine::GameObject* challengePage_ = nullptr;
  UI::Text* txtVideoBox_ = nullptr;
  UI::Image* fillVideoBox_ = nullptr;
  UI::Text* txtDailyBox_ = nullptr;
  UI::Image* fillDailyBox_ = nullptr;
  UI::Text* txtCountDown_ = nullptr;
  Engine::GameObject* dailyDot_ = nullptr;
  Engine::GameObject* challengeDot_ = nullptr;
  std::vector<TaskRow> dailyRows_, challengeRows_;
  std::vector<std::pair<NotifyMark*, int>> markListeners_;
  bool dailyShown_ = true;
  bool videoPending_ = false;  // a reroll or task video is playing: taps wait
  double nextCountDownAt_ = 0;
};

// The banner that drops in from the top for each completed task, one at a time.
class TaskCompleteTip final : public UI::UIBehaviour {
 public:
  static constexpr const char* kTemplate = "UI/TaskCompleteTip";
  static constexpr float kIn = 0.5f, kRest = 1.0f, kOut = 0.5f, kFadeAt = 1.8f, kLength = 2.0f;
  static constexpr float kDrop = 500.0f;
  static constexpr float kResultRest = 1690.0f;  // the banner's top over a result: under its panel

  // Announces every queued task (a run already playing takes them too).
  static void ShowQueue();
  static TaskCompleteTip* Ins() { return ins_; }

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  bool IsAnim() const { return playing_; }
  int ShownTaskId() const { return row_.taskId; }
  Engine::GameObject* Banner() const { return row_.root; }

 private:
  void Next();

  inline static TaskCompleteTip* ins_ = nullptr;
  TaskRow row_;
  bool playing_ = false;  // instance state: a restart mid-run starts idle
  float elapsed_ = 0;
};

}  // namespace GameClient
