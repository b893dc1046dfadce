#include "tests/client/Fixture.h"
#include "tests/battle/BoardSupport.h"
#include "menu/Home.h"
