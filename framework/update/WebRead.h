#pragma once
// WebRead: the result of reading one address (a web file or a local file), and the blocking
// fetch behind it.
//
// Only http:// and https:// addresses are fetched, redirects included, with a time-out;
// anything else (file://, ftp://, a bare path) is refused with an error and no I/O.

#include <string>

namespace Framework {

struct WebRead {
  std::string url;
  std::string bytes;
  std::string error;  // empty on success
  long status = 0;    // HTTP status; 0 for local reads and refused addresses

  bool Ok() const { return error.empty(); }
};

struct WebFetchOptions {
  long connectTimeoutSeconds = 10;
  long totalTimeoutSeconds = 30;
};

// True for "http://..." and "https://..." (scheme case-insensitive).
bool IsWebAddress(const std::string& url);

// Blocks until the transfer ends or times out. Safe to call from a worker thread.
WebRead FetchWeb(const std::string& url, const WebFetchOptions& options = {});

// Reads a local file into a WebRead (error text when it cannot be read).
WebRead ReadLocalFile(const std::string& filePath);

}  // namespace Framework
