/*
 * Hashes the bytes in one OpenSSL call and spells the raw digest as hex; the public functions
 * differ only in the algorithm they pass.
 */
#include "framework/update/Digest.h"

#include <openssl/evp.h>

namespace Framework::Digest {
namespace {

std::string HexDigest(const EVP_MD* md, std::string_view bytes) {
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  // A failed hash gives an empty string, which no real digest equals.
  if (EVP_Digest(bytes.data(), bytes.size(), out, &length, md, nullptr) != 1) return {};
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) {
    // High four bits first: 0x3A becomes "3a".
    hex.push_back(kHex[out[i] >> 4]);
    hex.push_back(kHex[out[i] & 15]);
  }
  return hex;
}

}  // namespace

std::string Md5Hex(std::string_view bytes) { return HexDigest(EVP_md5(), bytes); }
std::string Sha256Hex(std::string_view bytes) { return HexDigest(EVP_sha256(), bytes); }

}  // namespace Framework::Digest
