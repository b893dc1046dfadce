#pragma once
// The fuzz targets' property check: a broken property stops the run with a crash report.

#include <cstdlib>

namespace FuzzCheck {

inline void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace FuzzCheck
