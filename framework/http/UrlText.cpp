/*
 * Encodes form fields for a request body, decides whether an address may be requested, and
 * shortens addresses for log lines. HttpManager asks for the refusal first and encodes the form
 * only for an accepted POST.
 */
#include "framework/http/UrlText.h"

#include <curl/curl.h>

#include <memory>

namespace Framework::UrlText {
namespace {

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

// Copies the part and frees curl's own string. A part that cannot be read gives an empty text,
// which matches no scheme or host below.
std::string UrlPart(CURLU* handle, CURLUPart part) {
  char* value = nullptr;
  if (curl_url_get(handle, part, &value, 0) != CURLUE_OK || value == nullptr) return {};
  std::string text(value);
  curl_free(value);
  return text;
}

bool IsLoopbackHost(const std::string& host) {
  return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

}  // namespace

std::string PercentEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    // A byte above 127 may be negative as a char, and the shift would then index outside kHex. As
    // unsigned, 0xC3 becomes "%C3".
    const auto c = static_cast<unsigned char>(ch);
    if (IsUnreserved(c)) {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string EncodeForm(const HttpForm& form) {
  std::string body;
  for (const auto& [name, value] : form) {
    // Even a field with an empty name and value adds "=", so the body is empty only before the
    // first field.
    if (!body.empty()) body += '&';
    body += PercentEncode(name);
    body += '=';
    body += PercentEncode(value);
  }
  return body;
}

std::string RefusalReason(const std::string& url, const HttpPolicy& policy) {
  // curl's own parser decides the host, so "http://127.0.0.1@elsewhere/" is seen as elsewhere.
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> handle(curl_url(), curl_url_cleanup);
  if (!handle || curl_url_set(handle.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
    return "not a valid address";
  }
  const std::string scheme = UrlPart(handle.get(), CURLUPART_SCHEME);
  if (scheme == "https") return {};
  if (scheme == "http") {
    if (policy.allowLoopbackHttp && IsLoopbackHost(UrlPart(handle.get(), CURLUPART_HOST))) return {};
    return "plain http is refused (https only)";
  }
  return "only https addresses are requested";
}

std::string ForLog(std::string_view url) {
  // Without either character `end` is npos, and substr keeps the whole address.
  const std::size_t end = url.find_first_of("?#");
  return std::string(url.substr(0, end));
}

}  // namespace Framework::UrlText
