// The headless player and the stand-in host's own screens (--host-answer ask): it confirms the
// store sheet through the input routing and lets a video play to its end, closing nothing.
#include <optional>

#include "battle/autoplay/AutoPlayer.h"
#include "platform/native/desktop/StandInScreens.h"
#include "tests/battle/dialogs/BattleDialogFixture.h"
#include "tests/battle/autoplay/QuietAutoPlayer.h"

namespace Game {
namespace {

class HostScreensTest : public Testing::BattleDialogTest {
 protected:
  void Play(int frames) {
    if (!player) {
      player = Testing::StartQuietAutoPlayer();
    }
    Frames(frames);
  }
  AutoPlayer* player = nullptr;
};

TEST_F(HostScreensTest, TheStoreSheetIsConfirmedAndAVideoWatchedToItsEnd) {
  StartBattle();
  std::optional<bool> bought;
  GameClient::StandIn::ShowStore("Starter Pack", "$1.99", [&](bool buy) { bought = buy; });
  Play(2);
  EXPECT_EQ(bought, std::optional<bool>(true));
  EXPECT_EQ(Engine::GameObject::FindInScene(GameClient::StandIn::kStoreScreen), nullptr);

  std::optional<bool> watched;
  GameClient::StandIn::ShowVideo(true, 1.0f, [&](bool toEnd) { watched = toEnd; });
  Play(30);
  EXPECT_FALSE(watched.has_value()) << "half-way through, nothing pressed";
  Play(40);
  EXPECT_EQ(watched, std::optional<bool>(true));
  EXPECT_FALSE(player->Done());
}

}  // namespace
}  // namespace Game
