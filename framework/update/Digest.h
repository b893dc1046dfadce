#pragma once
// Lower-case hex digests of bytes (OpenSSL). Used to name cache files and to check
// downloaded replacements against the patch index.

#include <string>
#include <string_view>

namespace Framework::Digest {

std::string Md5Hex(std::string_view bytes);
std::string Sha256Hex(std::string_view bytes);

}  // namespace Framework::Digest
