// The drag gesture: directions from the cell centre with e = width / 3, taps, long presses
// and refused input.

#include "battle/board/model/DragGesture.h"

#include <gtest/gtest.h>

#include <vector>

namespace Game {
namespace {

// The handlers capture this, so a Recorder must stay at the address where it was built while its
// gesture can raise events. In a copy the counts would stay still, as the handlers keep writing to
// the first object.
struct Recorder {
  std::vector<DirState> ends;
  int clicks = 0;
  int longPresses = 0;
  int downs = 0;
  std::vector<bool> effects;
  BoardVec2 placed;
  explicit Recorder(DragGesture& g) {
    g.dragEnd.Register({this, [this](DirState d) { ends.push_back(d); }});
    g.click.Register({this, [this] { ++clicks; }});
    g.longPress.Register({this, [this] { ++longPresses; }});
    g.down.Register({this, [this](BoardVec2) { ++downs; }});
    g.pressEffect.Register({this, [this](bool on) { effects.push_back(on); }});
    g.place.Register({this, [this](BoardVec2 p, float) { placed = p; }});
  }
};

// Here e is 49.33, so 60 passes and 40 does not. Without diagonals the longer axis decides and a
// tie such as 100,100 goes to the horizontal, RIGHT. With diagonals, both axes beyond e give a
// corner, while 30,-60 gives DOWN because y alone passes. Positive dy is UP.
TEST(DragGesture, ClassifiesTheEightDirectionsAsTheTableSays) {
  const float e = 148.0f / 3;
  struct Case {
    float dx, dy;
    bool diagonal;
    DirState dir;
  } cases[] = {
      {60, 0, false, DirState::RIGHT},    {40, 0, false, DirState::None},
      {80, 100, false, DirState::UP},     {100, 100, false, DirState::RIGHT},
      {100, 100, true, DirState::RU},     {-100, -100, false, DirState::LEFT},
      {-80, -100, false, DirState::DOWN}, {-100, -100, true, DirState::LD},
      {80, -100, false, DirState::DOWN},  {100, -60, true, DirState::RD},
      {-60, 90, true, DirState::LU},      {-60, 90, false, DirState::UP},
      {0, 60, true, DirState::UP},        {30, -60, true, DirState::DOWN},
      {-60, 30, true, DirState::LEFT},    {-30, -30, true, DirState::None},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DragGesture::Classify(c.dx, c.dy, e, c.diagonal), c.dir) << c.dx << "," << c.dy;
}

TEST(DragGesture, ReleasesFromTheCellCentreGiveDirectionsOrATap) {
  struct Case {
    BoardVec2 to;
    DirState dir;
    int clicks;
  } cases[] = {
      {{60, 0}, DirState::RIGHT, 0},
      {{40, 0}, DirState::None, 1},
      {{80, 100}, DirState::UP, 0},
      {{-100, -100}, DirState::LEFT, 0},
  };
  // With the centre off the origin the offset matters: a drag of 40 ends at x = 50, which would
  // pass e = 49.33 if measured from zero.
  const BoardVec2 centre{10, 20};
  for (const Case& c : cases) {
    DragGesture g(148);
    Recorder r(g);
    const BoardVec2 to{centre.x + c.to.x, centre.y + c.to.y};
    g.OnPointerDown(centre, centre, false);
    g.OnDrag(to, false);
    g.OnPointerUp(to, centre, false, false);
    // The tap follows every release, so zero clicks in the drag rows show that a release with a
    // direction suppresses it.
    g.OnTap(false);
    ASSERT_EQ(r.ends.size(), 1u);
    EXPECT_EQ(r.ends[0], c.dir);
    EXPECT_EQ(r.clicks, c.clicks);
  }
}

TEST(DragGesture, TheBlockFollowsThePointerWithinOneWidth) {
  DragGesture g(148);
  Recorder r(g);
  g.OnPointerDown({0, 0}, {0, 0}, false);
  g.OnDrag({300, 400}, false);
  // The drag is 500 long and is cut to one width with its direction kept: 300/500 and 400/500 of
  // 148.
  EXPECT_NEAR(r.placed.x, 148 * 0.6f, 1e-3);
  EXPECT_NEAR(r.placed.y, 148 * 0.8f, 1e-3);
  g.OnDrag({0, 0}, false);
  EXPECT_EQ(r.placed, (BoardVec2{0, 0}));
}

TEST(DragGesture, HoldingStillForOnePointThreeSecondsIsALongPress) {
  DragGesture g(148, 1);
  Recorder r(g);
  g.OnPointerDown({0, 0}, {0, 0}, false);
  g.Update(0.29f);
  EXPECT_TRUE(r.effects.empty());
  // Held time adds up over the updates: the effect shows by 0.31 s, 1.29 s is still too short, and
  // 1.31 s fires.
  g.Update(0.02f);
  EXPECT_EQ(r.effects, (std::vector<bool>{true}));
  g.Update(0.98f);
  EXPECT_EQ(r.longPresses, 0);
  g.Update(0.02f);
  EXPECT_EQ(r.longPresses, 1);
}

TEST(DragGesture, MovingTheFingerCancelsTheLongPressAndHidesTheEffect) {
  DragGesture g(148, 1);
  Recorder r(g);
  g.OnPointerDown({0, 0}, {0, 0}, false);
  g.Update(0.5f);
  // A move of 5 is far below width / 3, yet it is enough to end the hold.
  g.OnDrag({5, 0}, false);
  g.Update(0.016f);  // the effect goes on the next frame
  EXPECT_EQ(r.effects, (std::vector<bool>{true, false}));
  g.Update(2.0f);
  EXPECT_EQ(r.longPresses, 0);
}

TEST(DragGesture, RefusedInputAcceptsNoPressAndEndsWithTheBlockOnItsCell) {
  DragGesture g(148);
  Recorder r(g);
  g.OnPointerDown({0, 0}, {0, 0}, true);
  EXPECT_EQ(r.downs, 0);
  g.Update(2.0f);
  EXPECT_EQ(r.longPresses, 0);
  // Accepted press, refused release (the board started to move meanwhile).
  g.OnPointerDown({0, 0}, {0, 0}, false);
  g.OnDrag({100, 0}, false);
  g.OnPointerUp({100, 0}, {0, 0}, true, false);
  EXPECT_TRUE(r.ends.empty());
  // The drag had put the block at x = 100, so zero here means the refused release moved it back.
  EXPECT_EQ(r.placed, (BoardVec2{0, 0}));
}

}  // namespace
}  // namespace Game
