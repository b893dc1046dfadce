// Form fields enciphered with the install's AES key asset.

#include <gtest/gtest.h>

#include "framework/http/UrlText.h"
#include "framework/http/WWWFormAESExtention.h"
#include "framework/storage/AESUtil.h"
#include "framework/storage/KeySettings.h"
#include "tests/engine/support/ErrorLines.h"

namespace Framework {
namespace {

// Checks that the two field helpers append enciphered pairs to a form and refuse once the key is
// cleared. The key set through KeySettings is shared state: both helpers read it from there, while
// the direct AESUtil calls are handed the same key and IV. So the set, use and clear steps must
// stay in this order.
constexpr const char* kKey = "0123456789abcdef";
constexpr const char* kIv = "fedcba9876543210";

TEST(WWWFormAESExtention, EnciphersTheValueOrTheNameAndTheValueAfterTheFieldsBefore) {
  ::Testing::ExpectErrorLines({"key asset \"AESKey\" is not loaded"});
  KeySettings::SetAESKey(CipherKey{kKey, kIv});
  HttpForm form{{"plain", "1"}};
  ASSERT_TRUE(WWWFormAESExtention::AddFieldAES(form, "uid", "hello"));
  ASSERT_TRUE(WWWFormAESExtention::AddFieldAESAll(form, "uid", "hello"));
  // With one key and IV the cipher text is repeatable, so the expected name can be computed here.
  const std::string uid = *AESUtil::Encrypt("uid", kKey, kIv);
  EXPECT_EQ(form, (HttpForm{{"plain", "1"},
                            {"uid", "HtsO5gRwNQBua8vlXwDMMQ=="},
                            {uid, "HtsO5gRwNQBua8vlXwDMMQ=="}}));
  EXPECT_EQ(AESUtil::Decrypt(form[2].first, kKey, kIv), "uid");
  // The Base64 text is percent-encoded like any other field when the form is sent.
  EXPECT_EQ(UrlText::EncodeForm({form[1]}), "uid=HtsO5gRwNQBua8vlXwDMMQ%3D%3D");

  KeySettings::SetAESKey(std::nullopt);
  EXPECT_FALSE(WWWFormAESExtention::AddFieldAES(form, "uid", "hello"));
  EXPECT_FALSE(WWWFormAESExtention::AddFieldAESAll(form, "uid", "hello"));
  // Still three fields: a refused call appends nothing.
  EXPECT_EQ(form.size(), 3u);
}

}  // namespace
}  // namespace Framework
