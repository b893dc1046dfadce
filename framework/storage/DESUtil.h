#pragma once
// DES text and byte ciphers: CBC with PKCS#7 padding, key and IV = 8 bytes each. The text forms
// carry the ciphertext as Base64; the byte forms are raw. The Default forms use the "DESKey"
// asset (KeySettings). nullopt on a bad key, bad input, a missing asset or when DES is
// unavailable (logged once at first use).

#include <optional>
#include <string>
#include <string_view>

namespace Framework::DESUtil {

std::optional<std::string> Encrypt(std::string_view text, std::string_view key,
                                   std::string_view iv);
std::optional<std::string> Decrypt(std::string_view base64, std::string_view key,
                                   std::string_view iv);
std::optional<std::string> EncryptBytes(std::string_view bytes, std::string_view key,
                                        std::string_view iv);
std::optional<std::string> DecryptBytes(std::string_view bytes, std::string_view key,
                                        std::string_view iv);

std::optional<std::string> DefaultEncrypt(std::string_view text);
std::optional<std::string> DefaultDecrypt(std::string_view base64);
std::optional<std::string> DefaultEncryptBytes(std::string_view bytes);
std::optional<std::string> DefaultDecryptBytes(std::string_view bytes);

}  // namespace Framework::DESUtil
