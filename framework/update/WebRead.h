#pragma once
// WebRead: the result of reading one file of the package (a streaming asset). Web addresses
// are fetched by the HTTP layer (framework/http), never here.

#include <string>

namespace Framework {

struct WebRead {
  std::string url;
  std::string bytes;
  std::string error;  // empty on success
  long status = 0;    // HTTP status; 0 for local reads and refused addresses

  bool Ok() const { return error.empty(); }
};

// Reads a local file into a WebRead (error text when it cannot be read).
WebRead ReadLocalFile(const std::string& filePath);

}  // namespace Framework
