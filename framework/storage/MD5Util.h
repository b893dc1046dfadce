#pragma once
// MD5 digests as 32 lower-case hex digits.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Framework::MD5Util {

std::string GetMD5(std::string_view bytes);  // texts are hashed as their UTF-8 bytes
// nullopt when the file cannot be read.
std::optional<std::string> GetMD5ForFile(const std::filesystem::path& path);
// ASCII comparison ignoring case.
bool EqualIgnoreCase(std::string_view a, std::string_view b) noexcept;

}  // namespace Framework::MD5Util
