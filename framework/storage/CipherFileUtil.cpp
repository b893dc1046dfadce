/*
 * Stores texts and bytes as enciphered files by joining a whole-file read or write to a cipher
 * function. ReadWith and WriteWith hold that sequence once, and the AES and DES functions differ
 * only in the cipher they pass. The Default functions take key and IV from KeySettings and fail
 * when that key is absent. Failures of file, key or cipher all come back as the same false or
 * nullopt, without a reason.
 */
#include "framework/storage/CipherFileUtil.h"

#include "framework/storage/AESUtil.h"
#include "framework/storage/AtomicFile.h"
#include "framework/storage/DESUtil.h"
#include "framework/storage/KeySettings.h"

namespace Framework {

namespace {

using Transform = std::optional<std::string> (*)(std::string_view, std::string_view,
                                                 std::string_view);

std::optional<std::string> ReadWith(const std::filesystem::path& path, Transform decipher,
                                    std::string_view key, std::string_view iv) {
  std::optional<std::string> content = AtomicFile::ReadAll(path);
  if (!content) return std::nullopt;
  return decipher(*content, key, iv);
}

bool WriteWith(const std::filesystem::path& path, std::string_view content, Transform encipher,
               std::string_view key, std::string_view iv) {
  // Enciphering comes first, so a bad key or IV fails before the target is touched.
  std::optional<std::string> cipher = encipher(content, key, iv);
  // The false asks for no backup, so the previous file is not kept as ".bak". The test on cipher
  // is for presence, not content.
  return cipher && AtomicFile::Write(path, *cipher, false);
}

}  // namespace

namespace AESFileUtil {
std::optional<std::string> ReadAllText(const std::filesystem::path& path, std::string_view key,
                                       std::string_view iv) {
  return ReadWith(path, &AESUtil::Decrypt, key, iv);
}
bool WriteAllText(const std::filesystem::path& path, std::string_view text, std::string_view key,
                  std::string_view iv) {
  return WriteWith(path, text, &AESUtil::Encrypt, key, iv);
}
}  // namespace AESFileUtil

namespace DESFileUtil {
std::optional<std::string> ReadAllText(const std::filesystem::path& path, std::string_view key,
                                       std::string_view iv) {
  return ReadWith(path, &DESUtil::Decrypt, key, iv);
}
bool WriteAllText(const std::filesystem::path& path, std::string_view text, std::string_view key,
                  std::string_view iv) {
  return WriteWith(path, text, &DESUtil::Encrypt, key, iv);
}
// The same path as ReadAllText, with the byte form of the cipher in its place.
std::optional<std::string> ReadAllBytes(const std::filesystem::path& path, std::string_view key,
                                        std::string_view iv) {
  return ReadWith(path, &DESUtil::DecryptBytes, key, iv);
}
bool WriteAllBytes(const std::filesystem::path& path, std::string_view bytes, std::string_view key,
                   std::string_view iv) {
  return WriteWith(path, bytes, &DESUtil::EncryptBytes, key, iv);
}

std::optional<std::string> DefaultRead(const std::filesystem::path& path) {
  const auto& key = KeySettings::DESKey();
  // key is tested before its key and iv are used; without it the file is not even opened.
  return key ? ReadAllText(path, key->key, key->iv) : std::nullopt;
}
bool DefaultWrite(const std::filesystem::path& path, std::string_view text) {
  const auto& key = KeySettings::DESKey();
  return key && WriteAllText(path, text, key->key, key->iv);
}
bool DefaultEncrypt(const std::filesystem::path& path, const std::filesystem::path& target) {
  std::optional<std::string> plain = AtomicFile::ReadAll(path);
  // The source is read whole before the target is written, so both paths may name the same file.
  // An empty source still counts as read, because the optional holds an empty string.
  return plain && DefaultWrite(target, *plain);
}
bool DefaultDecrypt(const std::filesystem::path& path, const std::filesystem::path& target) {
  std::optional<std::string> plain = DefaultRead(path);
  // The target is written only after deciphering succeeded, so a wrong key that is detected leaves
  // it as it was. The plain text goes out without a backup.
  return plain && AtomicFile::Write(target, *plain, false);
}
}  // namespace DESFileUtil

}  // namespace Framework
