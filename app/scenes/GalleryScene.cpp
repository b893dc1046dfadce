// Dev scene "gallery": every widget of the UI toolkit on one scrollable page.
#include "engine/scene/SceneManager.h"
#include "engine/ui/gallery/Gallery.h"

static Engine::SceneRegistrar galleryScene("gallery", [] { UI::Gallery::Build(); });
