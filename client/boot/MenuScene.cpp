/*
 * Builds the objects the game boots into, on root canvases whose sorting orders settle what covers
 * what: menu pages lowest, then the loading screen, the tips and the overlays. BuildMenuScene
 * starts nothing itself; it hands the menu its client setup, home opener and loading canvas, and
 * the menu's own start step takes over from there.
 */
#include "client/boot/MenuScene.h"

#include "client/boot/ModMenu.h"
#include "client/utility/Utility.h"
#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Factory.h"
#include "framework/ui/sound/AudioManager.h"
#include "framework/ui/tips/Black.h"
#include "framework/ui/tips/ModTip.h"
#include "framework/ui/tips/WaitTip.h"

namespace GameClient {

namespace {

constexpr int kMenuSortingOrder = 0;
constexpr int kLoadingSortingOrder = 50;  // above the menu pages until start-up completes
constexpr int kTipSortingOrder = 100;
constexpr int kOverlaySortingOrder = 200;  // the busy overlay and the fader cover everything

}  // namespace

void BuildTipsAndOverlays() {
  Engine::GameObject* tipCanvas = UI::Factory::RootCanvas("ModTip", kTipSortingOrder);
  tipCanvas->AddComponent<UI::ModTip>();

  Engine::GameObject* overlays = UI::Factory::RootCanvas("Overlays", kOverlaySortingOrder);
  UI::Black::Create(overlays);
  UI::WaitTip::Create(overlays);
}

void BuildMenuScene(ClientSetup client, std::function<void()> openHome) {
  Engine::GameObject* menuCanvas = UI::Factory::RootCanvas("ModMenu", kMenuSortingOrder);
  ModMenu* menu = menuCanvas->AddComponent<ModMenu>();
  // ModMenu::Start makes the client from clientSetup and writes to the loading screen through
  // goLoading, so these fields must be filled before the engine runs that step.
  menu->clientSetup = std::move(client);
  menu->homeOpener = std::move(openHome);

  Engine::GameObject* loadingCanvas = UI::Factory::RootCanvas("Loading", kLoadingSortingOrder);
  Engine::GameObject* loading = UI::Factory::Stretched("LoadingScreen", loadingCanvas);
  UI::Factory::AddImage(loading, UI::Factory::kPanelWood, UI::Image::Type::Sliced);
  Engine::GameObject* message = UI::Factory::Element("Message", loading, {960, 400});
  // The boot screen fills it once the texts are loaded (or with a fatal error).
  UI::Text* text = UI::Factory::AddText(message, "", 48, Engine::Palette::TextLight);
  text->outlineWidth = 3;
  // The handle points at the canvas rather than the message: switching it off hides panel and text
  // together, and ModMenu finds the text by searching the children.
  menu->goLoading = Engine::Handle<Engine::GameObject>(loadingCanvas);

  BuildTipsAndOverlays();
  UI::AudioManager::Create(Engine::GameObject::Create("Audio"));

  Engine::GameObject::Create("Utility")->AddComponent<Utility>();
}

}  // namespace GameClient
