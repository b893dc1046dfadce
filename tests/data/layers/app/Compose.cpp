#include "app/Compose.h"
#include "menu/Home.h"
#include "units/Hero.h"
#include "engine/core/Clock.h"
