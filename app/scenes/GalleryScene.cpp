// Dev scene "gallery": every widget of the UI toolkit on one scrollable page, followed by the
// tween, particle and line sections.
#include "app/scenes/DevScene.h"
#include "engine/particles/EffectsGallery.h"
#include "engine/ui/gallery/Gallery.h"

static App::DevSceneRegistrar galleryScene("gallery", [] {
  Engine::EffectsGallery::Register();
  UI::Gallery::Build();
});
