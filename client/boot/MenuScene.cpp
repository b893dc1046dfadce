#include "client/boot/MenuScene.h"

#include "client/boot/ModMenu.h"
#include "client/utility/Utility.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Factory.h"
#include "framework/ui/stack/UIBehaviour.h"
#include "framework/ui/stack/UIPrefab.h"
#include "framework/ui/tips/ModTip.h"

namespace GameClient {

namespace {

constexpr int kMenuSortingOrder = 0;
constexpr int kLoadingSortingOrder = 50;  // above the menu pages until start-up completes
constexpr int kTipSortingOrder = 100;

// The home page until the home board is built: a plain parchment page.
Engine::GameObject* MakeHomePlaceholder(Engine::GameObject* parent) {
  Engine::GameObject* page = UI::Factory::Stretched("HomePlaceholder", parent);
  UI::Factory::AddImage(page, UI::Factory::kPanel, UI::Image::Type::Sliced);
  Engine::GameObject* title = UI::Factory::Element("Title", page, {900, 200});
  UI::Factory::AddText(title, "Merge Defence", 72);
  page->AddComponent<UI::UIBehaviour>();
  return page;
}

}  // namespace

void BuildMenuScene() {
  UI::UIPrefabs::Register(ModMenu::kHomePlaceholder, MakeHomePlaceholder);

  Engine::GameObject* menuCanvas = UI::Factory::RootCanvas("ModMenu", kMenuSortingOrder);
  ModMenu* menu = menuCanvas->AddComponent<ModMenu>();

  Engine::GameObject* loadingCanvas = UI::Factory::RootCanvas("Loading", kLoadingSortingOrder);
  Engine::GameObject* loading = UI::Factory::Stretched("LoadingScreen", loadingCanvas);
  UI::Factory::AddImage(loading, UI::Factory::kPanelWood, UI::Image::Type::Sliced);
  Engine::GameObject* message = UI::Factory::Element("Message", loading, {960, 400});
  UI::Factory::AddText(message, "", 48);  // the boot screen fills it once the texts are loaded
  menu->goLoading = Engine::Handle<Engine::GameObject>(loadingCanvas);

  Engine::GameObject* tipCanvas = UI::Factory::RootCanvas("ModTip", kTipSortingOrder);
  tipCanvas->AddComponent<UI::ModTip>();

  Engine::GameObject::Create("Utility")->AddComponent<Utility>();
}

}  // namespace GameClient
