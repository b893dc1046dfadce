#include "tests/client/Fixture.h"
#include "tests/battle/board/BoardSupport.h"
#include "menu/Home.h"
