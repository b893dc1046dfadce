/*
 * Enciphers or deciphers one whole buffer in memory through OpenSSL. Run fetches the cipher by
 * name, checks the key and IV lengths, then goes through init, padding, update and final in that
 * order. Names starting with "DES" first pass LoadProviders, which does its loading once per
 * process and remembers the outcome; AES names skip it. Smart pointers free the OpenSSL handles on
 * the early returns as well.
 */
#include "framework/storage/EvpCipher.h"

#include <openssl/evp.h>
#include <openssl/provider.h>

#include <memory>
#include <mutex>

#include "engine/core/Log.h"

namespace Framework::EvpCipher {

namespace {

// Loading the legacy provider switches off the implicit default one, so both are loaded.
bool LoadProviders() {
  static std::once_flag once;
  static bool legacyLoaded = false;
  // Kept for the life of the process (providers are never unloaded).
  static OSSL_PROVIDER* legacy = nullptr;
  static OSSL_PROVIDER* standard = nullptr;
  // Concurrent first callers wait here until loading ends. A failed load is not retried, so the
  // error line appears once and later calls just get the stored false.
  std::call_once(once, [] {
    legacy = OSSL_PROVIDER_load(nullptr, "legacy");
    standard = OSSL_PROVIDER_load(nullptr, "default");
    legacyLoaded = legacy != nullptr && standard != nullptr;
    if (!legacyLoaded) {
      Engine::Log::Error(
          "[加密]the OpenSSL \"legacy\" provider could not be loaded: DES ciphering "
          "(DESKey, the enciphered ClientConfig) is unavailable");
    }
  });
  return legacyLoaded;
}

struct CipherFree {
  void operator()(EVP_CIPHER* cipher) const { EVP_CIPHER_free(cipher); }
};
struct ContextFree {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

}  // namespace

bool DesAvailable() {
  if (!LoadProviders()) return false;
  // Loaded providers alone do not prove the cipher can be had, so a trial fetch decides; the
  // handle is freed on return.
  std::unique_ptr<EVP_CIPHER, CipherFree> cipher(EVP_CIPHER_fetch(nullptr, "DES-CBC", nullptr));
  return cipher != nullptr;
}

std::optional<std::string> Run(const char* cipherName, std::string_view key, std::string_view iv,
                               bool encrypt, bool padding, std::string_view input) {
  bool des = std::string_view(cipherName).starts_with("DES");
  if (des && !LoadProviders()) return std::nullopt;
  std::unique_ptr<EVP_CIPHER, CipherFree> cipher(EVP_CIPHER_fetch(nullptr, cipherName, nullptr));
  if (!cipher) return std::nullopt;
  // The init call takes bare pointers without lengths, so a short key or IV would be read past its
  // end.
  if (key.size() != static_cast<std::size_t>(EVP_CIPHER_get_key_length(cipher.get())) ||
      iv.size() != static_cast<std::size_t>(EVP_CIPHER_get_iv_length(cipher.get()))) {
    return std::nullopt;
  }
  std::unique_ptr<EVP_CIPHER_CTX, ContextFree> context(EVP_CIPHER_CTX_new());
  if (!context) return std::nullopt;
  const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
  const auto* ivBytes = reinterpret_cast<const unsigned char*>(iv.data());
  if (EVP_CipherInit_ex2(context.get(), cipher.get(), keyBytes, ivBytes, encrypt ? 1 : 0,
                         nullptr) != 1) {
    return std::nullopt;
  }
  // Set once the context has its cipher and before data goes in. With padding off, the final step
  // fails if a partial block is left.
  EVP_CIPHER_CTX_set_padding(context.get(), padding ? 1 : 0);
  const int block = EVP_CIPHER_get_block_size(cipher.get());
  // The spare block holds what PKCS#7 can add: 13 bytes under DES reserve 21, and update writes 8
  // and final 8, so the resize below cuts the result to 16.
  std::string output(input.size() + static_cast<std::size_t>(block), '\0');
  int written = 0;
  int finalWritten = 0;
  auto* out = reinterpret_cast<unsigned char*>(output.data());
  if (EVP_CipherUpdate(context.get(), out, &written,
                       reinterpret_cast<const unsigned char*>(input.data()),
                       static_cast<int>(input.size())) != 1 ||
      EVP_CipherFinal_ex(context.get(), out + written, &finalWritten) != 1) {
    return std::nullopt;
  }
  output.resize(static_cast<std::size_t>(written + finalWritten));
  return output;
}

}  // namespace Framework::EvpCipher
