#pragma once
// Form fields enciphered with the install's "AESKey" asset (the AES text form of AESUtil:
// CBC, zero padding, Base64). Both give false and leave the form as it was when the key asset
// is missing or does not serve.

#include <string_view>

#include "framework/http/HttpTypes.h"

namespace Framework::WWWFormAESExtention {

// Adds `field` with the AES text of `value`.
bool AddFieldAES(HttpForm& form, std::string_view field, std::string_view value);
// Adds the AES text of `field` as the name and the AES text of `value` as the value.
bool AddFieldAESAll(HttpForm& form, std::string_view field, std::string_view value);

}  // namespace Framework::WWWFormAESExtention
