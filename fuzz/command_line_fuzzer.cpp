// Arbitrary command lines (arguments cut at NUL bytes): read or refused with a reason, and a
// line that reads gives values within their documented ranges.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/app/CommandLine.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, std::size_t size) {
  const std::vector<std::string> args =
      Fuzz::Parts(std::string_view(reinterpret_cast<const char*>(bytes), size), 64);
  std::vector<std::string> argv = {"game"};
  argv.insert(argv.end(), args.begin(), args.end());
  const Engine::CommandLine line = Engine::CommandLine::Parse(argv);
  if (line.error.empty()) Fuzz::Check(line.frames >= 0);
  return 0;
}
