#include "framework/update/WebRead.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "framework/http/HttpWorker.h"

namespace Framework {
namespace {

size_t Collect(char* data, size_t size, size_t count, void* user) {
  static_cast<std::string*>(user)->append(data, size * count);
  return size * count;
}

}  // namespace

bool IsWebAddress(const std::string& url) {
  std::string head = url.substr(0, 8);
  std::transform(head.begin(), head.end(), head.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return head.rfind("http://", 0) == 0 || head.rfind("https://", 0) == 0;
}

WebRead FetchWeb(const std::string& url, const WebFetchOptions& options) {
  WebRead read;
  read.url = url;
  if (!IsWebAddress(url)) {
    read.error = "refused address (only http and https are fetched): " + url;
    return read;
  }
  EnsureCurlGlobalInit();
  CURL* curl = curl_easy_init();
  if (curl == nullptr) {
    read.error = "curl_easy_init failed";
    return read;
  }
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, options.connectTimeoutSeconds);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, options.totalTimeoutSeconds);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &read.bytes);
  const CURLcode code = curl_easy_perform(curl);
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &read.status);
  curl_easy_cleanup(curl);
  if (code != CURLE_OK) {
    read.error = curl_easy_strerror(code);
    read.bytes.clear();
  } else if (read.status >= 400) {
    read.error = "HTTP " + std::to_string(read.status);
    read.bytes.clear();
  }
  return read;
}

WebRead ReadLocalFile(const std::string& filePath) {
  WebRead read;
  read.url = filePath;
  std::ifstream in(filePath, std::ios::binary);
  if (!in) {
    read.error = "cannot open " + filePath;
    return read;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  read.bytes = bytes.str();
  return read;
}

}  // namespace Framework
