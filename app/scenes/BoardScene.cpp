// Dev scene "board": the merge board of chapter 1 with the four default heroes.
#include "battle/dev/BoardDemo.h"
#include "engine/scene/SceneManager.h"

static Engine::SceneRegistrar boardScene("board", [] { Game::BoardDemo::Build(); });
