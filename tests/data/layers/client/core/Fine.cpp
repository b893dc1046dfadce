#include "client/core/Fine.h"
#include "engine/core/Clock.h"
#include "framework/json/JToken.h"
#include <gtest/gtest.h>
#include "imgui.h"
