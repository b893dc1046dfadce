#pragma once
// Address text helpers: percent-encoding, form bodies, address checks, and the address form
// that log lines may carry.

#include <string>
#include <string_view>

#include "framework/http/HttpTypes.h"

namespace Framework::UrlText {

// Percent-encodes every byte except the unreserved ones (A-Z a-z 0-9 - . _ ~).
std::string PercentEncode(std::string_view text);
// "a=1&b=x%20y" from the fields in order.
std::string EncodeForm(const HttpForm& form);
// Empty when `url` may be requested under `policy`, else why not.
std::string RefusalReason(const std::string& url, const HttpPolicy& policy);
// The address without its query and fragment (ids and tokens stay out of the log).
std::string ForLog(std::string_view url);

}  // namespace Framework::UrlText
