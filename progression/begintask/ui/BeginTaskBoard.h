#pragma once
// The newcomer week's page ("UI/BeginTaskBoard", built in code, covering the menu stack): the
// seven day tabs (days not yet open are locked), the rows of the chosen day, the score bar with
// its eight boxes, the bar of the days passed and the time left in the week. It keeps nothing of
// its own: it redraws from BeginTaskModule after every claim and when a popup over it closes.
//
//   BeginTaskBoard::Show();   // the home page's newcomer button

#include <array>
#include <functional>
#include <vector>

#include "client/core/ClientEvent.h"
#include "framework/ui/stack/UIBehaviour.h"
#include "progression/task/ui/TaskScreens.h"

namespace UI {
class Image;
class Text;
}

namespace GameClient {

class BeginTaskModule;

class BeginTaskBoard final : public UI::SingleUiBehaviour<BeginTaskBoard> {
 public:
  static constexpr const char* kTemplate = "UI/BeginTaskBoard";
  // The score step each box takes; each box fills one eighth of the bar whatever its step.
  static constexpr std::array<int, 8> ScoutArr = {100, 100, 100, 100, 100, 200, 200, 300};

  // `callback` runs when the board closes.
  static BeginTaskBoard* Show(std::function<void()> callback = {});
  static void Register();
  // The score bar's fill for a score.
  static float ProgressFill(int score);
  // The day bar's fill on a day 1..7.
  static float DayFill(int day);

  void Awake() override;
  void OnUIShow(const UI::UIArgs& args) override;
  void OnUIClose() override;
  void OnUIResume(bool fromCover) override;
  void OnDestroy() override;
  void Update() override;

  // Selects a day tab (0-based); a locked day redraws nothing.
  void OnClickDay(int index);
  void OnClickTask(int id);
  void OnClickBox(int index);
  void RefreshUI();

  int ShownDay() const { return shownDay_; }
  const std::vector<TaskRow>& Rows() const { return rows_; }
  float ScoreFill() const;
  float DayBarFill() const;
  bool TipShown() const;

 private:
  void OnRefresh(ClientEvent& evt, const EventArgs& args);
  void RefreshBoxes();
  void RefreshDays();
  void RefreshTasks();
  void ShowTip(int index);
  void StopListening();

  std::function<void()> callback_;
  UI::Text* txtTime_ = nullptr;
  UI::Text* txtScore_ = nullptr;
  UI::Image* scoreFill_ = nullptr;
  UI::Image* dayFill_ = nullptr;
  Engine::GameObject* content_ = nullptr;
  Engine::GameObject* tip_ = nullptr;
  Engine::GameObject* tipRewards_ = nullptr;  // "TransRewardTip": one cell per reward of the box
  std::array<Engine::GameObject*, 8> boxes_{};
  std::array<Engine::GameObject*, 7> days_{};
  std::array<Engine::GameObject*, 7> dayDots_{};  // each day's red point
  struct BoxParts {
    Engine::GameObject* got = nullptr;  // the tick of a claimed box
    Engine::GameObject* dot = nullptr;  // the red point of a box ready to claim
  };
  std::array<BoxParts, 8> boxParts_{};
  std::vector<std::pair<int, int>> dayListeners_;  // day index, listener id
  std::vector<TaskRow> rows_;
  int shownDay_ = 1;
  bool listening_ = false;
  double nextDayCheckAt_ = 0;
};

}  // namespace GameClient
