#pragma once
// The engine is the bottom layer: the framework is above it.
#include "engine/core/Clock.h"
#include "framework/json/JToken.h"
