#pragma once
// AES text and byte ciphers: CBC with zero padding, key = the key text's bytes (16, 24 or 32
// select AES-128, -192 or -256), IV = 16 bytes; ciphertext carried as Base64. Deciphering
// removes every trailing zero byte. The Default forms use the "AESKey" asset (KeySettings).
// Every function gives nullopt on a bad key or IV, text that is not Base64 or does not
// decipher, or a missing key asset.

#include <optional>
#include <string>
#include <string_view>

namespace Framework::AESUtil {

std::optional<std::string> Encrypt(std::string_view text, std::string_view key,
                                   std::string_view iv);
std::optional<std::string> Decrypt(std::string_view base64, std::string_view key,
                                   std::string_view iv);
// Byte forms: the Base64 text of the ciphertext as bytes, and back.
std::optional<std::string> EncryptBytes(std::string_view bytes, std::string_view key,
                                        std::string_view iv);
std::optional<std::string> DecryptBytes(std::string_view base64Bytes, std::string_view key,
                                        std::string_view iv);

std::optional<std::string> DefaultEncrypt(std::string_view text);
std::optional<std::string> DefaultDecrypt(std::string_view base64);

}  // namespace Framework::AESUtil
