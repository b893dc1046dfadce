#pragma once
// What the desktop stand-in host shows in place of the phone's store sheet and ad player: a
// purchase confirmation and a full-screen video with a countdown. Both sit above every screen
// of the game, block input below them, and answer exactly once (a screen destroyed before
// the player chose answers as cancelled / closed early).
//
//   StandIn::ShowStore("Starter Pack", "$1.99", [](bool buy) { ... });
//   StandIn::ShowVideo(true, 5.0f, [](bool watchedToEnd) { ... });
//
// Object names for tests: "StandInStore" ("TxtProduct", "TxtPrice", "BtnBuy", "BtnCancel") and
// "StandInVideo" ("TxtTitle", "TxtCountdown", "BtnClose").

#include <functional>
#include <string>

namespace Engine {
class GameObject;
}
namespace UI {
class Button;
}

namespace GameClient::StandIn {

inline constexpr int kSortingOrder = 900;  // above the toasts and overlays of the menu scene
inline constexpr const char* kStoreScreen = "StandInStore";
inline constexpr const char* kVideoScreen = "StandInVideo";

// A red close button in the top-right corner of a full-screen canvas.
UI::Button* CornerCloseButton(Engine::GameObject* canvas, const std::string& name);

void ShowStore(const std::string& product, const std::string& price,
               std::function<void(bool buy)> onChoice);
// `seconds` of unscaled time; closing early answers false.
void ShowVideo(bool rewarded, float seconds, std::function<void(bool watchedToEnd)> onDone);

}  // namespace GameClient::StandIn
