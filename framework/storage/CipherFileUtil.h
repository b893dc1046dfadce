#pragma once
// Enciphered files: AESFileUtil and DESFileUtil read a whole file and decipher it, or encipher
// a text and write it (atomically, replacing the file). Text forms hold Base64; the DES byte
// forms hold raw ciphertext. nullopt / false on any failure (a missing file, a bad key, text
// that does not decipher).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Framework {

namespace AESFileUtil {
std::optional<std::string> ReadAllText(const std::filesystem::path& path, std::string_view key,
                                       std::string_view iv);
bool WriteAllText(const std::filesystem::path& path, std::string_view text, std::string_view key,
                  std::string_view iv);
}  // namespace AESFileUtil

namespace DESFileUtil {
std::optional<std::string> ReadAllText(const std::filesystem::path& path, std::string_view key,
                                       std::string_view iv);
bool WriteAllText(const std::filesystem::path& path, std::string_view text, std::string_view key,
                  std::string_view iv);
std::optional<std::string> ReadAllBytes(const std::filesystem::path& path, std::string_view key,
                                        std::string_view iv);
bool WriteAllBytes(const std::filesystem::path& path, std::string_view bytes, std::string_view key,
                   std::string_view iv);
// With the "DESKey" asset.
std::optional<std::string> DefaultRead(const std::filesystem::path& path);
bool DefaultWrite(const std::filesystem::path& path, std::string_view text);
// The plain text file `path` written as its DES text form to `target`, and the reverse.
bool DefaultEncrypt(const std::filesystem::path& path, const std::filesystem::path& target);
bool DefaultDecrypt(const std::filesystem::path& path, const std::filesystem::path& target);
}  // namespace DESFileUtil

}  // namespace Framework
