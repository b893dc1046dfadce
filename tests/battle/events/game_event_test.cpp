/*
 * Checks GameEvent's registration, removal and triggering with free functions, a member function
 * and tagged lambdas. Handlers leave a trace in the calls string, in a Weapon's hits or in
 * captured locals, and the tests compare it after Trigger. The string outlives a test, so a test
 * that reads it clears it first.
 */
#include "battle/events/GameEvent.h"

#include <gtest/gtest.h>

#include <string>

namespace Game {
namespace {

std::string calls;
void A() { calls += "A"; }
void B() { calls += "B"; }

struct Weapon {
  int hits = 0;
  void OnHit(int damage) { hits += damage; }
};

TEST(GameEvent, TriggeringWithoutHandlersDoesNothing) {
  GameEvent<> e;
  e.Trigger();
  GameEvent<int, float, std::string, const char*> four;
  four.Trigger(1, 2.0f, "x", "y");
  EXPECT_TRUE(four.Empty());
}

TEST(GameEvent, RemoveDropsTheFirstRegistrationAndTheLastCall) {
  calls.clear();
  GameEvent<> e;
  e.Register(&A);
  e.Register(&B);
  e.Register(&A);
  e.Trigger();
  EXPECT_EQ(calls, "ABA");
  // One Remove takes one of the two A's, but a different one from each list. Trigger follows
  // Combined, so the order heard below is AB, not the BA left in Funs.
  e.Remove(&A);
  ASSERT_EQ(e.Funs().size(), 2u);
  EXPECT_TRUE(e.Funs()[0] == GameEvent<>::Handler(&B));  // funs: B, A
  EXPECT_TRUE(e.Combined()[0] == GameEvent<>::Handler(&A));  // e: A, B
  calls.clear();
  e.Trigger();
  EXPECT_EQ(calls, "AB");
  e.Remove(+[] {});  // never registered
  EXPECT_EQ(e.Count(), 2u);
}

TEST(GameEvent, RemoveAllClearsAndRegisteringAgainWorks) {
  Weapon w;
  GameEvent<int> e;
  e.Register({&w, &Weapon::OnHit});
  e.Register({&w, &Weapon::OnHit});
  e.Trigger(2);
  EXPECT_EQ(w.hits, 4);
  e.Remove({&w, &Weapon::OnHit});
  e.Trigger(1);
  EXPECT_EQ(w.hits, 5);
  e.RemoveAll();
  e.Trigger(10);
  EXPECT_EQ(w.hits, 5);
  e.Register({&w, &Weapon::OnHit});
  e.Trigger(1);
  EXPECT_EQ(w.hits, 6);
}

TEST(GameEvent, TaggedLambdasAreRemovedByTheirTagAndTriggerWalksASnapshot) {
  GameEvent<int, int> e;
  int sum = 0;
  int tagA = 0;
  int tagB = 0;
  // The first trigger adds 1 + 2 and still runs the removed second handler for 100, giving 103.
  // The next adds only 3.
  e.Register({&tagA, [&](int a, int b) {
                sum += a + b;
                e.Remove({&tagB, nullptr});  // takes effect on the next trigger
              }});
  e.Register({&tagB, [&](int a, int) { sum += 100 * a; }});
  e.Trigger(1, 2);
  EXPECT_EQ(sum, 103);
  e.Trigger(1, 2);
  EXPECT_EQ(sum, 106);
}

TEST(GameEvent, AThrowingHandlerStopsTheRestAndReachesTheCaller) {
  GameEvent<> e;
  int after = 0;
  int t1 = 0, t2 = 0;
  e.Register({&t1, [] { throw std::runtime_error("hit"); }});
  e.Register({&t2, [&] { ++after; }});
  EXPECT_THROW(e.Trigger(), std::runtime_error);
  EXPECT_EQ(after, 0);
}

}  // namespace
}  // namespace Game
