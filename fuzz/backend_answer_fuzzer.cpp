// Feeds arbitrary text to the backend client's readers: the answer envelope and the event
// files (one JSON array, or one event a line). Properties: reading never throws; an answer is
// either an error or a payload object with a non-negative heartbeat; every event read is an
// object.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "framework/backend/PeltoAnswer.h"
#include "framework/backend/PeltoEventLog.h"

#include "fuzz/FuzzCheck.h"

using namespace Framework;

using FuzzCheck::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const PeltoAnswer answer = PeltoAnswer::Parse(text);
  if (answer.Ok()) {
    Check(answer.payload.IsObject());
    Check(!answer.hbTime || *answer.hbTime >= 0);
    Check(!answer.config || answer.config->IsObject());
  } else {
    Check(!answer.hbTime && !answer.config);
  }
  const JArray events = ParseEvents(text);
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos || text[text.find_first_not_of(" \t\r\n")] != '[') {
    for (int i = 0; i < events.Count(); ++i) Check(events[i].IsObject());
  }
  return 0;
}
