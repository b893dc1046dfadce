#pragma once
// What an HTTP request carries and what it answers, shared by the worker and the manager.

#include <string>
#include <utility>
#include <vector>

namespace Framework {

// Form fields in the order they are sent (application/x-www-form-urlencoded).
using HttpForm = std::vector<std::pair<std::string, std::string>>;

struct HttpResponse {
  std::string url;
  long status = 0;      // HTTP status; 0 when no answer came
  std::string body;     // empty unless the transfer succeeded
  std::string error;    // empty on success
  float progress = 0;   // 0..1; 1 once finished

  bool Ok() const { return error.empty(); }
};

// Which addresses a request may reach. https goes anywhere with peer and host verification;
// plain http only to a loopback host, and only where a test switched it on.
struct HttpPolicy {
  bool allowLoopbackHttp = false;
  // Largest answer body kept; a longer answer fails ("answer too large").
  std::size_t maxBodyBytes = 64u << 20;
  long connectTimeoutSeconds = 15;
};

}  // namespace Framework
