/*
 * Encrypts a form field's value, and in one variant its name too, before it touches the form, so a
 * failed encryption returns false and adds nothing.
 */
#include "framework/http/WWWFormAESExtention.h"

#include "framework/storage/AESUtil.h"

namespace Framework::WWWFormAESExtention {

bool AddFieldAES(HttpForm& form, std::string_view field, std::string_view value) {
  std::optional<std::string> cipher = AESUtil::DefaultEncrypt(value);
  if (!cipher) return false;
  form.emplace_back(std::string(field), std::move(*cipher));
  return true;
}

// The form then holds the encrypted name, so the entry cannot be found under `field`.
bool AddFieldAESAll(HttpForm& form, std::string_view field, std::string_view value) {
  std::optional<std::string> name = AESUtil::DefaultEncrypt(field);
  std::optional<std::string> cipher = AESUtil::DefaultEncrypt(value);
  if (!name || !cipher) return false;
  form.emplace_back(std::move(*name), std::move(*cipher));
  return true;
}

}  // namespace Framework::WWWFormAESExtention
