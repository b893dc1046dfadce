#include "battle/board/Board.h"
#include "units/Hero.h"
#include "platform/native/NativeModule.h"
