#include "client/core/Upward.h"

#include "engine/core/Clock.h"
#include "menu/shop/ShopModule.h"
  #  include "progression/task/TaskModule.h"
#include <menu/home/MainBoard.h>
#include "../../menu/Home.h"
#include "../Fine.h"
