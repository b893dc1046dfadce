#pragma once
#include <cstdint>
#include "engine/core/Time.h"
