#include "battle/flow/Flow.h"
#include <battle/page/GameBoard.h>
#include "battle/board/Board.h"
#include <vector>
