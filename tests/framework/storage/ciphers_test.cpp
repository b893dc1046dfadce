// Ciphers against vectors made with the openssl command line, key settings and MD5.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "framework/storage/AESUtil.h"
#include "framework/storage/Base64.h"
#include "framework/storage/CipherFileUtil.h"
#include "framework/storage/DESUtil.h"
#include "framework/storage/KeySettings.h"
#include "framework/storage/MD5Util.h"
#include "tests/framework/storage/storage_fixture.h"
#include "engine/platform/Paths.h"
#include "tests/engine/support/ErrorLines.h"

namespace Framework {
namespace {

// The key length picks the cipher: 16 characters give AES-128 and 32 give AES-256. The IV is
// always one 16-byte block. The expected ciphers below were made with these exact values, so
// changing one invalidates them.
constexpr const char* kAes128 = "0123456789abcdef";
constexpr const char* kAes256 = "0123456789abcdef0123456789abcdef";
constexpr const char* kAesIv = "fedcba9876543210";
// DES takes exactly 8 bytes for both the key and the IV.
constexpr const char* kDesKey = "12345678";
constexpr const char* kDesIv = "87654321";

TEST(AESUtil, MatchesKnownVectorsWithZeroPadding) {
  struct Case {
    const char* key;
    std::string plain;
    const char* cipher;
  };
  // "hello" is filled with 11 zero bytes to one block, which is 24 Base64 characters. The
  // 16-character text also gives 24; an extra padding block would make it 32 bytes and 44
  // characters.
  const Case cases[] = {
      {kAes128, "hello", "HtsO5gRwNQBua8vlXwDMMQ=="},
      {kAes128, "0123456789abcdef", "ZXXPazdHnZIVM3/5dn/nhg=="},  // aligned: no padding block
      {kAes256, "\xE4\xB8\xAD\xE6\x96\x87 text", "e5lM7zjuTzRrsslecF/UUg=="},
  };
  for (const Case& c : cases) {
    // The results are optionals, and an empty one is unequal to any text, so a failed call fails
    // the comparison too.
    EXPECT_EQ(AESUtil::Encrypt(c.plain, c.key, kAesIv), c.cipher) << c.plain;
    EXPECT_EQ(AESUtil::Decrypt(c.cipher, c.key, kAesIv), c.plain) << c.plain;
  }
  EXPECT_EQ(AESUtil::Encrypt("", kAes128, kAesIv), "");
}

TEST(AESUtil, TrailingZeroBytesAreLostAndBadInputFails) {
  // The explicit length 4 is needed; without it the string would end at the first zero byte.
  std::string withZeros("ab\0\0", 4);
  auto cipher = AESUtil::Encrypt(withZeros, kAes128, kAesIv);
  ASSERT_TRUE(cipher);
  // Zero padding cannot be told from zeros in the data, so Decrypt strips both: four bytes go in
  // and two come back. Text is unaffected, but binary data ending in zeros does not survive.
  EXPECT_EQ(AESUtil::Decrypt(*cipher, kAes128, kAesIv), "ab");
  EXPECT_FALSE(AESUtil::Decrypt("not base64!", kAes128, kAesIv));
  EXPECT_FALSE(AESUtil::Decrypt("QUJD", kAes128, kAesIv));  // not whole blocks
  EXPECT_FALSE(AESUtil::Encrypt("x", "short", kAesIv));
  EXPECT_FALSE(AESUtil::Encrypt("x", kAes128, "short"));
  // The byte variants work on the raw cipher without the Base64 step.
  EXPECT_EQ(
      AESUtil::DecryptBytes(*AESUtil::EncryptBytes("bytes", kAes128, kAesIv), kAes128, kAesIv),
      "bytes");
}

TEST(DESUtil, MatchesKnownVectorsWithPkcs7) {
  struct Case {
    std::string plain;
    const char* cipher;
  };
  // PKCS#7 always adds 1 to 8 bytes. "hello" gets 3 and fills one block; the 17-byte JSON gets 7,
  // making 24 bytes or 32 Base64 characters. Since the padding records its own length, it can be
  // removed without guessing, unlike the zero padding above.
  const Case cases[] = {
      {"hello", "9GxQvERTbMU="},
      {"", "zazGg9qwr7w="},
      {"{\"Version\":\"1.0\"}", "EJQNnc8p220IHZ294dbJOi9jXIkUK3OB"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DESUtil::Encrypt(c.plain, kDesKey, kDesIv), c.cipher) << c.plain;
    EXPECT_EQ(DESUtil::Decrypt(c.cipher, kDesKey, kDesIv), c.plain) << c.plain;
  }
  auto raw = DESUtil::EncryptBytes("hello", kDesKey, kDesIv);
  ASSERT_TRUE(raw);
  EXPECT_EQ(Base64::Encode(*raw), "9GxQvERTbMU=");
  EXPECT_FALSE(DESUtil::Decrypt("9GxQvERTbMU=", "87654321", kDesIv));  // wrong key: bad padding
  EXPECT_FALSE(DESUtil::Encrypt("x", "1234567", kDesIv));
}

TEST(MD5Util, DigestsAreLowerCaseHex) {
  EXPECT_EQ(MD5Util::GetMD5(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(MD5Util::GetMD5("lang"), "7572559ca86e781ba8fe8073a0b725c6");
  // The digest is taken over the six UTF-8 bytes of the two characters.
  EXPECT_EQ(MD5Util::GetMD5("\xE4\xB8\xAD\xE6\x96\x87"), "a7bac2239fcdcb3a067903d8077c4a07");
  EXPECT_TRUE(MD5Util::EqualIgnoreCase("D41D8cd9", "d41d8CD9"));
  EXPECT_FALSE(MD5Util::EqualIgnoreCase("d41d", "d41e"));
  // A file that cannot be read gives no value, so it cannot be mistaken for one with a valid
  // digest.
  EXPECT_FALSE(MD5Util::GetMD5ForFile("/nonexistent/file").has_value());
}

TEST(Base64, StrictFormatWithWhiteSpaceIgnored) {
  struct Case {
    const char* text;
    bool valid;
  };
  // White space is skipped before characters are counted, so "QU JD\n" is the same as "QUJD".
  // "QUJ" is not a multiple of four, the single character in "Q===" carries 6 bits and so no whole
  // byte, and padding may stand only at the very end, which rules out "QU=D" and "QQ==QUJD".
  const Case cases[] = {{"", true},          {"QUJD", true}, {"QU JD\n", true}, {"QUI=", true},
                        {"QQ==", true},      {"QUJ", false}, {"Q===", false},   {"QU=D", false},
                        {"QQ==QUJD", false}, {"{}", false},  {"QUJD!", false}};
  for (const Case& c : cases) EXPECT_EQ(Base64::IsValid(c.text), c.valid) << c.text;
  EXPECT_EQ(Base64::Decode("QUI="), "AB");
  EXPECT_EQ(Base64::Encode("AB"), "QUI=");
}

using CipherFileTest = StorageTest;

TEST_F(CipherFileTest, DesFilesRoundTripWithTheKeyAsset) {
  auto plain = dataDir_ / "ClientConfig.json";
  auto cipher = dataDir_ / "ClientConfig.bytes";
  auto back = dataDir_ / "back.json";
  WriteRaw(plain, "{\"Version\":\"1.0\",\"VersionCode\":3}");
  // The Default calls take no key; they use the DES key from KeySettings, which must be loaded
  // before.
  ASSERT_TRUE(DESFileUtil::DefaultEncrypt(plain, cipher));
  EXPECT_NE(ReadRaw(cipher), ReadRaw(plain));
  // The encrypted file holds Base64 text, not raw cipher bytes.
  EXPECT_TRUE(Base64::IsValid(ReadRaw(cipher)));
  ASSERT_TRUE(DESFileUtil::DefaultDecrypt(cipher, back));
  EXPECT_EQ(ReadRaw(back), ReadRaw(plain));
  ASSERT_TRUE(AESFileUtil::WriteAllText(dataDir_ / "a.txt", "hello", kAes128, kAesIv));
  EXPECT_EQ(AESFileUtil::ReadAllText(dataDir_ / "a.txt", kAes128, kAesIv), "hello");
  // The same cipher as in the AES vectors: the file adds no header or line end of its own.
  EXPECT_EQ(ReadRaw(dataDir_ / "a.txt"), "HtsO5gRwNQBua8vlXwDMMQ==");
  EXPECT_FALSE(DESFileUtil::DefaultRead(dataDir_ / "missing"));
}

TEST(KeySettings, AMissingAssetIsNamedInOneErrorLine) {
  ::Testing::ExpectErrorLines({"cannot read key settings /nonexistent/Keys.json",
                               "is missing or malformed in test keys", "is not loaded"});
  struct Case {
    const char* json;
    const char* asset;
  };
  // Each document has one fault and is otherwise valid: no AESKey, a DES key of 7 characters
  // instead of 8, and no SaveKey. The error must therefore name exactly that entry.
  const Case cases[] = {
      {R"({"SaveKey": "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=",
           "DESKey": {"key": "12345678", "iv": "87654321"}})",
       "\"AESKey\""},
      {R"({"SaveKey": "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=",
           "AESKey": {"key": "0123456789abcdef", "iv": "fedcba9876543210"},
           "DESKey": {"key": "1234567", "iv": "87654321"}})",
       "\"DESKey\""},
      {R"({"AESKey": {"key": "0123456789abcdef", "iv": "fedcba9876543210"},
           "DESKey": {"key": "12345678", "iv": "87654321"}})",
       "\"SaveKey\""},
  };
  for (const Case& c : cases) {
    Engine::Log::Capture capture;
    EXPECT_FALSE(KeySettings::LoadText(c.json, "test keys")) << c.asset;
    EXPECT_TRUE(capture.Contains(c.asset)) << capture.Text();
  }
  Engine::Log::Capture capture;
  EXPECT_FALSE(KeySettings::Load("/nonexistent/Keys.json"));
  EXPECT_TRUE(capture.Contains("AESKey"));
  // After a failed Load no AES key is available, and the Default ciphers return no value instead
  // of working with some other key.
  EXPECT_FALSE(KeySettings::AESKey().has_value());
  EXPECT_FALSE(AESUtil::DefaultEncrypt("x").has_value());
  EXPECT_FALSE(DESUtil::DefaultDecrypt("9GxQvERTbMU=").has_value());
  // The key settings are shared by the whole process, so the real asset is loaded again here;
  // otherwise tests running later in the same process would find no keys.
  ASSERT_TRUE(KeySettings::Load(Engine::Paths::SourceResourceDir().string() + "/Settings/Keys.json"));
  EXPECT_EQ(KeySettings::SaveKey()->size(), 32u);
}

}  // namespace
}  // namespace Framework
