#pragma once
// One-shot block ciphering through OpenSSL's EVP interface (used by AESUtil and DESUtil).

#include <optional>
#include <string>
#include <string_view>

namespace Framework::EvpCipher {

// "AES-128-CBC" and the like, or "DES-CBC" (from the "legacy" provider, loaded once; if it
// cannot be loaded one error line says so and DES ciphering fails). `padding` selects PKCS#7;
// without it the input must be whole blocks. nullopt on any failure.
std::optional<std::string> Run(const char* cipherName, std::string_view key, std::string_view iv,
                               bool encrypt, bool padding, std::string_view input);

// Whether DES-CBC is available (loads the providers on first call).
bool DesAvailable();

}  // namespace Framework::EvpCipher
