#pragma once
// The headless player: plays one chapter to its end through the game's own input routing,
// as a player would, tutorial included. On the home page it picks its chapter with the battle tab's arrow and
// presses the start button (a saved unfinished battle: the recover dialog's resume button; any
// other popup closed, the control a guide step points at tapped, the battle tab chosen again); in the
// battle it sets the fast fight (x2) with the speed button, answers
// an open skill offer with the recommended card (the skill panel's card), taps a tutorial tip
// away (the steps that teach a card or the speed button end by that press), takes the revive
// offer (diamonds when it has 30, else the video), and otherwise drags the block the hint
// solver picks once the board takes input. The stand-in host's own screens (--host-answer ask)
// are answered too: its store sheet confirmed, its video watched to the end.
// When the battle is over it presses the continue button of the victory or defeat dialog (its
// rewards granted), rolls and confirms the kept skill when the roll opens, and once the battle page has closed it writes one summary line and asks
// the game to quit:
//
//   autoplay: chapter 1 won (victory), day 20/20, hp 1200/1200, merges 235, frames 38212,
//   simulated 636.9 s, wall W s (Nx)
//
// Frames and seconds count from the press of the battle button. Everything but the wall seconds
// and the speed-up (simulated seconds per wall second, which depends on the machine and its
// load) follows from the seed.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace Game {

class GameBoard;
class GameManager;

class AutoPlayer final : public Engine::Component {
 public:
  static constexpr int kMaxFrames = 3'000'000;  // a battle that never ends stops here
  // Found by path on the home page (the menu layer builds it; this layer only names it).
  static constexpr const char* kBattleTab = "Main/MainView";
  static constexpr const char* kResumeButton = "Content/BtnOk";
  static constexpr const char* kInputBlock = "Block";
  // The home page's own popups and guide steps (the menu layer builds them).
  static constexpr const char* kCloseButton = "Content/BtnClose";
  static constexpr const char* kContinueButton = "Content/BtnContinue";
  static constexpr const char* kBoxOpeningButton = "Content/ObjBtn";  // shown once the box is open
  static constexpr const char* kCloseName = "BtnClose";  // a full-page board's close button
  static constexpr const char* kHomeGuide = "HomeGuide";  // the guide's canvas; "Frame" is its hole
  static constexpr const char* kBattleTabButton = "BottomMenu/BtnBattle";
  static constexpr int kDialogFrames = 45;      // frames a result dialog gets to pop in

  int chapter = 0;               // 0: the chapter the battle tab shows
  // Balance runs on a fresh profile: a chapter not yet open is opened with the ones before it,
  // and a hero level of 1..15 is given to the four battle heroes (0: the save's levels).
  int heroLevel = 0;
  std::vector<int> heroes;  // four hero ids for the battle slots (empty: the save's)
  // Re-seeds the shared random source as the battle button is pressed, so that the battle
  // does not depend on how many frames (and draws) the boot took.
  std::optional<std::uint64_t> seed;
  // >= 0: after this many moves in the battle (0 for a resumed one) the player waits for the
  // battle's save to be written, prints "autoplay: stopped after N moves: <the battle's save>"
  // and makes no further move (a test kills the process there and resumes).
  int stopAfterMoves = -1;
  std::FILE* out = stdout;       // where the summary goes
  bool quitWhenDone = true;

  void Update() override;

  bool Done() const { return done_; }
  // The process's exit status the run asks for: 2 when --chapter names no chapter, else 0.
  int ExitStatus() const { return exitStatus_; }
  const std::string& Summary() const { return summary_; }
  // The summary without the wall-clock part (what two runs of one seed share).
  std::string SeededSummary() const;

 private:
  void PressOnHome();
  // Opens chapters up to `chapter` and raises the battle heroes; true once the home page
  // follows (the tab shows the newest chapter).
  void PrepareProfile();
  // A popup, a guide step or another tab over the battle tab: answered as a player would
  // (the popup closed, the control the guide points at tapped, the battle tab chosen again).
  // True while something covers the tab.
  bool AnswerHomeCover(Engine::GameObject* page, bool popupUp);
  // The first shown descendant named `name` (the object itself included).
  static Engine::GameObject* FindByName(Engine::GameObject* root, std::string_view name);
  void StartCounting();
  void PlayBattle(GameBoard& board);
  bool PressButton(const char* path);
  // The battle is over: its line is kept, then the result dialog is continued.
  void LeaveResult(GameBoard& board);
  // The revive dialog: pays with diamonds when it can, else asks for the video.
  void TakeRevive();
  // True while a screen of the stand-in host is up (its store sheet is confirmed).
  static bool AnswerHostScreen();
  // Whether a press at `at` reaches `target` (or a child of it), not something drawn over it.
  static bool PressLandsOn(Engine::Vec2 at, const Engine::GameObject* target);
  void Finish(const std::string& result);
  // True once the battle stopped for --stop-after-moves (its line printed when saved).
  bool StopForKill(GameManager& manager);

  bool started_ = false;
  bool prepared_ = false;
  bool done_ = false;
  int exitStatus_ = 0;
  std::int64_t firstFrame_ = 0;
  double simulatedStart_ = 0;
  std::chrono::steady_clock::time_point wallStart_;
  std::string summary_;
  std::string seeded_;
  float moveCooldown_ = 0;
  std::string result_;           // the battle's part of the line, kept once it is over
  int resultFrames_ = 0;         // frames since the result dialog opened
  bool continued_ = false;
  int reviveFrames_ = 0;         // frames the revive dialog has been waiting for a press
  int guideFrames_ = 0;          // frames the open tutorial tip has been read
  int coverFrames_ = 0;          // frames a popup or guide step has covered the home page
  int clearFrames_ = 0;          // frames the home page has been clear since
  int pauseFrames_ = 0;          // frames a pause dialog has been open
  int lastSteps_ = -1;           // steps left when the last drag was made
  int refusedDrags_ = 0;         // drags in a row that spent no step
  int movesMade_ = 0;            // drags that spent a step
  int countedSteps_ = -1;        // steps left when the moves were last counted
  bool stopped_ = false;         // the --stop-after-moves line is out
};

}  // namespace Game
