// Dev scene "board": the merge board of chapter 1 with the four default heroes; Escape or the
// back button returns to the home page (as in every development scene).
#include "app/scenes/DevSceneHome.h"
#include "battle/dev/BoardDemo.h"
#include "engine/scene/SceneManager.h"

static Engine::SceneRegistrar boardScene("board", [] {
  Game::BoardDemo::Build();
  App::AddWayHome();
});
