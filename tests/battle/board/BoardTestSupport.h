/*
 * Lets a test run the board model without a screen: the board starts from a text picture, draws
 * from scripted random numbers and reports to a host that writes down what it is told.
 * BoardFixture ties these together; a test makes a move, advances time with Run or Update, then
 * reads the host's records or the dumped grid. The step budget lives in the host, so changing it
 * there changes what the board may do next.
 */
#pragma once
// Shared fixtures of the board tests: a recording host and a board loaded from text.

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "battle/board/model/BoardModel.h"
#include "battle/board/model/TextBoard.h"

namespace Game::Testing {

class RecordingHost : public BoardHost {
 public:
  int steps = 10;
  int subSteps = 0;
  int addedSteps = 0;
  int combos = 0;
  std::vector<int> shownSteps;
  std::vector<std::string> sounds;
  std::vector<BoxTicket> boxesAdded;
  std::vector<BoxTicket> offers;
  // When false, the callbacks are kept in pendingAnswers and the test decides when, and how often,
  // each offer is answered.
  bool answerBoxesAtOnce = true;
  std::vector<std::function<void()>> pendingAnswers;

  int CurStep() const override { return steps; }
  void SubStep() override {
    // The call is counted even at zero steps, while the budget itself never drops below zero.
    ++subSteps;
    if (steps > 0) --steps;
  }
  void AddStep(int n) override {
    addedSteps += n;
    steps += n;
  }
  void ShowStep(int n, BoardVec2) override { shownSteps.push_back(n); }
  void OnMakeCombo() override { ++combos; }
  void PlaySound(std::string_view path) override { sounds.emplace_back(path); }
  void AddBox(const BoxTicket& box) override { boxesAdded.push_back(box); }
  void ShowBoxSkill(const BoxTicket& box, std::function<void()> done) override {
    offers.push_back(box);
    if (answerBoxesAtOnce)
      done();
    else
      pendingAnswers.push_back(std::move(done));
  }
};

// Common (5) for every hero except those listed.
inline std::function<int(int)> MaxLevels(std::map<int, int> special = {}) {
  // The lambda keeps its own copy of the map, so the returned function outlives the argument.
  return [special](int id) {
    auto it = special.find(id);
    return it == special.end() ? 5 : it->second;
  };
}

struct BoardFixture {
  // The board is built from random and host, so both must be declared before it.
  ScriptedRandom random;
  RecordingHost host;
  BoardModel board;

  explicit BoardFixture(const std::string& text, std::map<int, int> maxLevels = {})
      : board(random, host, MaxLevels(std::move(maxLevels))) {
    // Init fills the board at random first, then the text replaces it. Draws scripted after
    // construction are therefore left for the test's own moves.
    board.Init({200001, 200002, 200003, 200004}, nullptr);
    std::string error;
    EXPECT_TRUE(TextBoard::Load(board, text, &error)) << error;
  }

  std::string Dump() const { return TextBoard::Dump(board.Grid()); }
  // Runs the battle clock in frames of `step` seconds.
  void Run(float seconds, float step = 1.0f / 60) {
    // The small margin keeps float rounding from adding a frame: one second in steps of 0.25 gives
    // four updates.
    for (float t = 0; t < seconds - 1e-6f; t += step) board.Update(step);
  }
};

// "x,y=T" for every cell whose token differs between two dumps of the same area.
inline std::string Changes(const std::string& before, const std::string& after, int minY) {
  auto cells = [](const std::string& dump) {
    std::vector<std::string> out;
    std::istringstream in(dump);
    std::string t;
    while (in >> t) out.push_back(t == "." ? "." : t);
    return out;
  };
  const auto a = cells(before);
  const auto b = cells(after);
  std::string out;
  // Cells past the end of the shorter dump are ignored.
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
    if (a[i] == b[i]) continue;
    // Six tokens make a row starting at column 3: with minY 8, index 8 is cell (5,9).
    const int x = 3 + static_cast<int>(i % 6);
    const int y = minY + static_cast<int>(i / 6);
    if (!out.empty()) out += ' ';
    out += std::to_string(x);
    out += ',';
    out += std::to_string(y);
    out += '=';
    out += b[i];
  }
  return out;
}

}  // namespace Game::Testing
