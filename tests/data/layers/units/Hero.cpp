#include "units/Hero.h"
#include "battle/board/Board.h"
#include "progression/task/TaskModule.h"
#include "../battle/page/DayBar.h"
