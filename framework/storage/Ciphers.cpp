// AESUtil and DESUtil over EvpCipher.

#include "engine/core/Log.h"
#include "framework/storage/AESUtil.h"
#include "framework/storage/Base64.h"
#include "framework/storage/DESUtil.h"
#include "framework/storage/EvpCipher.h"
#include "framework/storage/KeySettings.h"

namespace Framework {

namespace {

// Chooses the cipher by key length alone: a 24-byte key selects AES-192-CBC, while a length such
// as 20 gives nullptr, which the callers turn into nullopt before any ciphering starts.
const char* AesName(std::size_t keySize) {
  switch (keySize) {
    case 16: return "AES-128-CBC";
    case 24: return "AES-192-CBC";
    case 32: return "AES-256-CBC";
    default: return nullptr;
  }
}

// Hands the key on unchanged and adds the error line when it is absent, so a Default form can
// simply test the result and return nullopt.
std::optional<CipherKey> DefaultKey(const std::optional<CipherKey>& key, const char* asset) {
  if (!key) Engine::Log::Error("[加密]key asset \"", asset, "\" is not loaded");
  return key;
}

}  // namespace

namespace AESUtil {

// The result is Base64 text in spite of the name, unlike DESUtil::EncryptBytes, which returns raw
// ciphertext.
std::optional<std::string> EncryptBytes(std::string_view bytes, std::string_view key,
                                        std::string_view iv) {
  const char* name = AesName(key.size());
  if (name == nullptr) return std::nullopt;
  std::string padded(bytes);
  // The outer % 16 turns a full block of padding into none: 20 bytes get (16 - 4) % 16 = 12 zeros,
  // 32 bytes get (16 - 0) % 16 = 0. Run is called with its own padding off and would fail on a
  // partial block.
  padded.append((16 - padded.size() % 16) % 16, '\0');  // zero padding; none when aligned
  std::optional<std::string> cipher = EvpCipher::Run(name, key, iv, true, false, padded);
  if (!cipher) return std::nullopt;
  return Base64::Encode(*cipher);
}

std::optional<std::string> DecryptBytes(std::string_view base64Bytes, std::string_view key,
                                        std::string_view iv) {
  const char* name = AesName(key.size());
  if (name == nullptr) return std::nullopt;
  std::optional<std::string> cipher = Base64::Decode(base64Bytes);
  // CBC ciphertext comes in whole 16-byte blocks, so a decoded size such as 30 means cut or
  // foreign input and is refused here.
  if (!cipher || cipher->size() % 16 != 0) return std::nullopt;
  std::optional<std::string> plain = EvpCipher::Run(name, key, iv, false, false, *cipher);
  if (!plain) return std::nullopt;
  // Zero padding records no length, so the text is taken to end at its last non-zero byte: "abc"
  // plus 13 zeros shrinks to 3 bytes, and a plaintext of zeros alone becomes empty.
  std::size_t end = plain->find_last_not_of('\0');
  plain->resize(end == std::string::npos ? 0 : end + 1);
  return plain;
}

std::optional<std::string> Encrypt(std::string_view text, std::string_view key,
                                   std::string_view iv) {
  return EncryptBytes(text, key, iv);
}

std::optional<std::string> Decrypt(std::string_view base64, std::string_view key,
                                   std::string_view iv) {
  return DecryptBytes(base64, key, iv);
}

std::optional<std::string> DefaultEncrypt(std::string_view text) {
  // The key is copied into a local, so the views passed on stay valid for the whole call.
  auto key = DefaultKey(KeySettings::AESKey(), "AESKey");
  return key ? Encrypt(text, key->key, key->iv) : std::nullopt;
}

std::optional<std::string> DefaultDecrypt(std::string_view base64) {
  auto key = DefaultKey(KeySettings::AESKey(), "AESKey");
  return key ? Decrypt(base64, key->key, key->iv) : std::nullopt;
}

}  // namespace AESUtil

namespace DESUtil {

std::optional<std::string> EncryptBytes(std::string_view bytes, std::string_view key,
                                        std::string_view iv) {
  // PKCS#7 adds 1 to 8 bytes even to aligned input, so 8 bytes become 16 and an empty input
  // becomes 8. Run checks the key and IV lengths.
  return EvpCipher::Run("DES-CBC", key, iv, true, true, bytes);
}

std::optional<std::string> DecryptBytes(std::string_view bytes, std::string_view key,
                                        std::string_view iv) {
  // Run strips the padding and gives nullopt when the last block does not end in a valid one.
  return EvpCipher::Run("DES-CBC", key, iv, false, true, bytes);
}

std::optional<std::string> Encrypt(std::string_view text, std::string_view key,
                                   std::string_view iv) {
  std::optional<std::string> cipher = EncryptBytes(text, key, iv);
  if (!cipher) return std::nullopt;
  return Base64::Encode(*cipher);
}

std::optional<std::string> Decrypt(std::string_view base64, std::string_view key,
                                   std::string_view iv) {
  std::optional<std::string> cipher = Base64::Decode(base64);
  if (!cipher) return std::nullopt;
  return DecryptBytes(*cipher, key, iv);
}

std::optional<std::string> DefaultEncrypt(std::string_view text) {
  auto key = DefaultKey(KeySettings::DESKey(), "DESKey");
  return key ? Encrypt(text, key->key, key->iv) : std::nullopt;
}
std::optional<std::string> DefaultDecrypt(std::string_view base64) {
  auto key = DefaultKey(KeySettings::DESKey(), "DESKey");
  return key ? Decrypt(base64, key->key, key->iv) : std::nullopt;
}
// The byte forms leave out Base64, so their output has to go back through DefaultDecryptBytes, not
// DefaultDecrypt.
std::optional<std::string> DefaultEncryptBytes(std::string_view bytes) {
  auto key = DefaultKey(KeySettings::DESKey(), "DESKey");
  return key ? EncryptBytes(bytes, key->key, key->iv) : std::nullopt;
}
std::optional<std::string> DefaultDecryptBytes(std::string_view bytes) {
  auto key = DefaultKey(KeySettings::DESKey(), "DESKey");
  return key ? DecryptBytes(bytes, key->key, key->iv) : std::nullopt;
}

}  // namespace DESUtil

}  // namespace Framework
