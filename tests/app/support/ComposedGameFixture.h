#pragma once
// The composed game (every module, as app/ composes them) booted by the client test on the
// authored data at a pinned noon, with the stand-in host of the platform tests.

#include "app/compose/GameSetup.h"
#include "engine/core/Clock.h"
#include "tests/client/data/GameDataFiles.h"
#include "tests/client/modules/GameClientFixture.h"
#include "tests/platform/support/HostTestFixture.h"

namespace GameClient::Testing {

class ComposedGameTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    Engine::Clock::Pin(kNoonUtcMs, kZone);
    setup.compose = WithHost(App::ComposeGame);
    setup.data = AuthoredDataText();
  }
  void TearDown() override {
    HostTest::TearDown();
    Engine::Clock::Unpin();
  }
};

}  // namespace GameClient::Testing
