// Every error line a test logs without declaring it fails the test (tests/engine/support/ErrorLines.h).
#include "tests/engine/support/ErrorLines.h"

namespace {
const bool kFailOnErrorLines = ::Testing::FailOnErrorLines();
}  // namespace
