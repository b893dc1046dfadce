// Dev scene "gallery": every widget of the UI toolkit on one scrollable page, followed by the
// tween, particle and line sections.
#include "engine/particles/EffectsGallery.h"
#include "app/scenes/DevSceneHome.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/gallery/Gallery.h"

static Engine::SceneRegistrar galleryScene("gallery", [] {
  Engine::EffectsGallery::Register();
  UI::Gallery::Build();
  App::AddWayHome();
});
