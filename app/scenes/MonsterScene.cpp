// Dev scene "monsters": every monster and boss with its clips (see MonsterGallery.h).
#include "app/scenes/DevScene.h"
#include "battle/dev/MonsterGallery.h"

static App::DevSceneRegistrar monsterScene("monsters", [] { Game::MonsterGallery::Build(); });
