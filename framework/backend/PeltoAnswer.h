#pragma once
// The backend's answer envelope {"E": error text, "P": payload}, read without trusting it.

#include <optional>
#include <string>
#include <string_view>

#include "framework/json/JToken.h"

namespace Framework {

struct PeltoAnswer {
  std::string error;  // empty on success; the service's text, or "Response format error!"
  JObject payload;    // the "P" object (empty when absent or not an object)
  std::optional<int> hbTime;       // the payload's "hbTime" (seconds, 0 or more)
  std::optional<JObject> config;   // the payload's "config" object

  bool Ok() const { return error.empty(); }
  static PeltoAnswer Parse(std::string_view body);
};

}  // namespace Framework
