#pragma once
// The text of the toast last shown (UI::CommonTip), or "" when none was.

#include <string>

#include "framework/ui/tips/CommonTip.h"

namespace Testing {

inline std::string ToastText() {
  UI::CommonTip* tip = UI::CommonTip::Ins();
  return tip && tip->Content ? tip->Content->text : std::string();
}

}  // namespace Testing
