#pragma once
// The tip stack: toasts and banners, drawn above the menu stack (its canvas sorts higher).

#include "framework/ui/stack/UIMod.h"

namespace UI {

class ModTip final : public UIMod<ModTip> {};

}  // namespace UI
