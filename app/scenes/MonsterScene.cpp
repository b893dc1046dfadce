// Dev scene "monsters": every monster and boss with its clips (see MonsterGallery.h).
#include "battle/dev/MonsterGallery.h"
#include "engine/scene/SceneManager.h"

static Engine::SceneRegistrar monsterScene("monsters", [] { Game::MonsterGallery::Build(); });
