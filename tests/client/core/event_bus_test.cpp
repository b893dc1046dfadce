/*
 * Checks how an event passes its arguments to listeners and how long a registration lasts. The two
 * events are globals shared by the tests, while registrations live with the running client:
 * without one, nothing is delivered, and a new client starts with none. Tests that need delivery
 * therefore call Boot before registering, then trigger and compare what the listeners recorded.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "tests/client/core/ClientTestFixture.h"
#include "tests/engine/support/ErrorLines.h"

namespace GameClient {
namespace {

using Testing::ClientTest;

ClientEvent gEventA;
ClientEvent gEventB;

struct Listener {
  std::vector<long long> seen;
  // A missing or non-numeric first argument is stored as -1, so a bad delivery still shows up in
  // the list.
  void OnEvent(ClientEvent&, const EventArgs& args) { seen.push_back(EventArgInt(args, 0, -1)); }
};

TEST(ClientEventTest, EventsAreNumberedInCreationOrder) {
  // Holds because globals in one source file are constructed in definition order. Another event
  // defined between these two would break the difference of one.
  EXPECT_EQ(gEventB.ID(), gEventA.ID() + 1);
  EXPECT_GE(gEventA.ID(), 1);
  ClientEvent later;
  EXPECT_EQ(later.ID(), ClientEvent::EvtID());
}

TEST(ClientEventTest, WithoutAClientEverythingIsDroppedQuietly) {
  ASSERT_EQ(Client::Ins(), nullptr);
  Listener listener;
  gEventA.Register(EventListener::Bind(&listener, &Listener::OnEvent));
  gEventA.Trigger({5});
  EXPECT_TRUE(listener.seen.empty());
}

TEST_F(ClientTest, ListenerRegisteredTwiceAndRemovedOnceIsCalledOnce) {
  Boot();
  Listener listener;
  const auto bound = EventListener::Bind(&listener, &Listener::OnEvent);
  gEventA.Register(bound);
  gEventA.Register(bound);
  gEventA.Trigger({3});
  EXPECT_EQ(listener.seen, (std::vector<long long>{3, 3}));
  // Takes away one of the two equal registrations, so 4 arrives once where 3 arrived twice.
  gEventA.Remove(bound);
  gEventA.Trigger({4});
  EXPECT_EQ(listener.seen, (std::vector<long long>{3, 3, 4}));
  gEventB.Trigger({9});  // another event's listeners are apart
  EXPECT_EQ(listener.seen.size(), 3u);
  gEventA.RemoveAll();
  gEventA.Trigger({5});
  EXPECT_EQ(listener.seen.size(), 3u);
}

TEST_F(ClientTest, ListenerThatRemovesItselfIsStillCalledInThatTrigger) {
  Boot();
  int calls = 0;
  int laterCalls = 0;
  // Declared before it is assigned because the lambda captures it by reference and needs the
  // finished value when it removes itself.
  EventListener self;
  self = EventListener::Make(&calls, 1, [&](ClientEvent& evt, const EventArgs&) {
    ++calls;
    evt.Remove(self);
    evt.Register(EventListener::Make(&laterCalls, 2,
                                     [&](ClientEvent&, const EventArgs&) { ++laterCalls; }));
  });
  gEventA.Register(self);
  gEventA.Trigger();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(laterCalls, 0);  // added during the trigger: counts from the next one
  gEventA.Trigger();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(laterCalls, 1);
  gEventA.RemoveAll();
}

TEST_F(ClientTest, ListenerThatThrowsIsLoggedAndTheOthersStillRun) {
  ::Testing::ExpectErrorLines({"daily reset failed"});
  Boot();
  std::vector<int> order;
  gEventB.Register(EventListener::Make(&order, 1, [&](ClientEvent&, const EventArgs&) {
    order.push_back(1);
  }));
  gEventB.Register(EventListener::Make(&order, 2, [&](ClientEvent&, const EventArgs&) {
    // Recorded before the throw, so the order list proves this listener ran as well as the one
    // after it.
    order.push_back(2);
    throw std::runtime_error("daily reset failed");
  }));
  gEventB.Register(EventListener::Make(&order, 3, [&](ClientEvent&, const EventArgs&) {
    order.push_back(3);
  }));
  EXPECT_NO_THROW(gEventB.Trigger());
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(log.Contains("daily reset failed"));
  gEventB.RemoveAll();
}

TEST_F(ClientTest, RegistrationsAreLostWithTheClient) {
  Client* first = Boot();
  Listener listener;
  gEventA.Register(EventListener::Bind(&listener, &Listener::OnEvent));
  first->Destroy();
  runtime.Step(kFrame);
  ASSERT_EQ(Client::Ins(), nullptr);
  Boot();
  gEventA.Trigger({1});
  EXPECT_TRUE(listener.seen.empty());
}

TEST(EventArgIntTest, ReadsAnyBoxedNumberAndFallsBackOtherwise) {
  const EventArgs args = {7, 8LL, 2.0, std::string("x")};
  EXPECT_EQ(EventArgInt(args, 0), 7);
  EXPECT_EQ(EventArgInt(args, 1), 8);
  EXPECT_EQ(EventArgInt(args, 2), 2);
  EXPECT_EQ(EventArgInt(args, 3, -1), -1);
  // Index 9 is past the four arguments, so the caller's fallback of 1 comes back, just as the
  // string above gives -1.
  EXPECT_EQ(EventArgInt(args, 9, 1), 1);
}

}  // namespace
}  // namespace GameClient
