#include "units/Hero.h"
#include "battle/Board.h"
#include "progression/task/TaskModule.h"
