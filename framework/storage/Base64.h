#pragma once
// Standard Base64 (A-Z a-z 0-9 + /, "=" padding, no line breaks).

#include <optional>
#include <string>
#include <string_view>

namespace Framework::Base64 {

std::string Encode(std::string_view bytes);
// White space is ignored; the rest must be whole groups of four with padding only at the end.
std::optional<std::string> Decode(std::string_view text);
bool IsValid(std::string_view text) noexcept;

}  // namespace Framework::Base64
