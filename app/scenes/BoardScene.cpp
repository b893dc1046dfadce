// Dev scene "board": the merge board of chapter 1 with the four default heroes.
#include "app/scenes/DevScene.h"
#include "battle/dev/BoardDemo.h"

static App::DevSceneRegistrar boardScene("board", [] { Game::BoardDemo::Build(); });
