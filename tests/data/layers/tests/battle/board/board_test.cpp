#include "tests/battle/board/BoardSupport.h"
#include "tests/battle/page/OpenPage.h"
#include "battle/board/Board.h"
