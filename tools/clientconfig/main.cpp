// clientconfig: enciphers the plain client configuration into the "ClientConfig" resource.
//
//   clientconfig <keys.json> <ClientConfig.json> <out/ClientConfig.bytes>
//
// The output is the DES text form made with the "DESKey" of the key settings, which is what
// the client deciphers when it wakes. Exit code 1 with a message on any failure.

#include <fstream>
#include <iostream>
#include <sstream>

#include "framework/json/JToken.h"
#include "framework/storage/DESUtil.h"
#include "framework/storage/KeySettings.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: clientconfig <keys.json> <ClientConfig.json> <output>\n";
    return 1;
  }
  if (!Framework::KeySettings::Load(argv[1]) || !Framework::KeySettings::DESKey()) {
    std::cerr << "clientconfig: no DESKey in " << argv[1] << "\n";
    return 1;
  }
  std::ifstream in(argv[2], std::ios::binary);
  if (!in) {
    std::cerr << "clientconfig: cannot read " << argv[2] << "\n";
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();
  // Refuse a configuration the client could not read back, rather than ship defaults.
  if (!Framework::JObject::OptParse(text.str(), std::nullopt)) {
    std::cerr << "clientconfig: " << argv[2] << " is not a JSON object\n";
    return 1;
  }
  const std::optional<std::string> cipher = Framework::DESUtil::DefaultEncrypt(text.str());
  if (!cipher) {
    std::cerr << "clientconfig: DES encipher failed\n";
    return 1;
  }
  std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
  out << *cipher;
  if (!out.flush()) {
    std::cerr << "clientconfig: cannot write " << argv[3] << "\n";
    return 1;
  }
  return 0;
}
