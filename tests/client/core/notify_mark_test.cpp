/*
 * Checks how a mark passes its on/off state up to its parents and out to its listeners. A parent
 * counts its lit children and stays on while that count is above zero, and a change at a leaf
 * climbs through every level within the same call. Recorder keeps each value a listener receives,
 * so the tests can check repeated and initial calls as well as the final state.
 */
#include "client/core/NotifyMark.h"

#include <gtest/gtest.h>

#include <vector>

namespace GameClient {
namespace {

struct Recorder {
  std::vector<bool> seen;
  // The callback holds a bare pointer to this recorder, so the recorder must stay alive and in
  // place for as long as a mark can call it.
  NotifyMark::Listener Listener() {
    return [this](bool on) { seen.push_back(on); };
  }
};

TEST(NotifyMarkTest, ParentCountsItsChildrenAndRefreshesWhileStillOn) {
  NotifyMark parent, a, b;
  a.SetParentNotify(&parent);
  b.SetParentNotify(&parent);
  Recorder recorder;
  parent.AddOnChange(recorder.Listener());
  ASSERT_EQ(recorder.seen, std::vector<bool>{false});  // told at once on registering

  a.ChangeNotify(true);
  b.ChangeNotify(true);
  EXPECT_EQ(parent.SubNotifyCount(), 2);
  EXPECT_TRUE(parent.IsNotify());

  recorder.seen.clear();
  a.ChangeNotify(false);
  EXPECT_EQ(parent.SubNotifyCount(), 1);
  EXPECT_TRUE(parent.IsNotify());
  // The count fell from 2 to 1 and the state did not change, yet listeners are called again with
  // true.
  EXPECT_EQ(recorder.seen, std::vector<bool>{true});

  b.ChangeNotify(false);
  EXPECT_FALSE(parent.IsNotify());
  EXPECT_EQ(recorder.seen, (std::vector<bool>{true, false}));
}

TEST(NotifyMarkTest, ALeafTurnsOnItsParentAndGrandparentInOneCall) {
  NotifyMark grandparent, parent, leaf;
  parent.SetParentNotify(&grandparent);
  leaf.SetParentNotify(&parent);
  Recorder top;
  grandparent.AddOnChange(top.Listener());

  leaf.ChangeNotify(true);
  EXPECT_TRUE(parent.IsNotify());
  EXPECT_TRUE(grandparent.IsNotify());
  EXPECT_EQ(top.seen, (std::vector<bool>{false, true}));

  leaf.ChangeNotify(true);  // no change: parents are told only once
  // Counting the repeat would leave 1 after the single switch-off below, and the parents would
  // stay lit.
  EXPECT_EQ(parent.SubNotifyCount(), 1);
  EXPECT_EQ(grandparent.SubNotifyCount(), 1);

  leaf.ChangeNotify(false);
  EXPECT_FALSE(grandparent.IsNotify());
}

TEST(NotifyMarkTest, SecondParentOfALitMarkTurnsOnWithoutTouchingTheFirst) {
  NotifyMark daily, task, video;
  video.SetParentNotify(&daily);
  video.ChangeNotify(true);
  video.SetParentNotify(&task);
  video.SetParentNotify(&task);  // linking twice does nothing
  EXPECT_TRUE(task.IsNotify());
  EXPECT_EQ(task.SubNotifyCount(), 1);
  EXPECT_EQ(daily.SubNotifyCount(), 1);
}

TEST(NotifyMarkTest, ResetLowersParentsBeforeDroppingLinksAndListeners) {
  NotifyMark parent, leaf;
  leaf.SetParentNotify(&parent);
  leaf.ChangeNotify(true);
  Recorder recorder;
  const int id = leaf.AddOnChange(recorder.Listener());
  leaf.Reset();
  EXPECT_FALSE(parent.IsNotify());
  EXPECT_EQ(parent.SubNotifyCount(), 0);
  EXPECT_TRUE(leaf.ParentMarks().empty());
  // The true came on registering, since the leaf was already lit; the false comes from Reset,
  // which still reaches the listener before dropping it.
  EXPECT_EQ(recorder.seen, (std::vector<bool>{true, false}));
  leaf.ChangeNotify(true);  // listeners dropped, parent unlinked
  EXPECT_EQ(recorder.seen.size(), 2u);
  EXPECT_FALSE(parent.IsNotify());
  leaf.RemoveOnChange(id);  // harmless after Reset
}

}  // namespace
}  // namespace GameClient
