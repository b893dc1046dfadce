// cipher COMMAND [--keys KEYS.json] IN OUT
//
//   scramble     a text file into the save-file form (XOR with "SaveKey", Base64)
//   unscramble   a save file back to its text (plain files are copied as they are)
//   des-encrypt  a resource into its DES text form with "DESKey" (the enciphered ClientConfig)
//   des-decrypt  the reverse
//
// KEYS defaults to the source tree's resources/Settings/Keys.json. Exit status 1 on failure
// (the reason on standard error), 2 on bad usage.

#include <iostream>
#include <string>
#include <vector>

#include "engine/platform/Paths.h"
#include "framework/storage/AtomicFile.h"
#include "framework/storage/Base64.h"
#include "framework/storage/CacheFile.h"
#include "framework/storage/DESUtil.h"
#include "framework/storage/KeySettings.h"

namespace {

int Usage() {
  std::cerr
      << "usage: cipher scramble|unscramble|des-encrypt|des-decrypt [--keys KEYS.json] IN OUT\n";
  return 2;
}

int Fail(const std::string& message) {
  std::cerr << "cipher: " << message << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  std::string command = argv[1];
  std::string keys = (Engine::Paths::SourceResourceDir() / "Settings/Keys.json").string();
  std::vector<std::string> files;
  for (int i = 2; i < argc; ++i) {
    std::string argument = argv[i];
    if (argument == "--keys" && i + 1 < argc) {
      keys = argv[++i];
    } else if (argument.starts_with("--")) {
      return Usage();
    } else {
      files.push_back(argument);
    }
  }
  if (files.size() != 2) return Usage();
  if (command != "scramble" && command != "unscramble" && command != "des-encrypt" &&
      command != "des-decrypt") {
    return Usage();
  }

  Framework::KeySettings::Load(keys);  // logs what is missing; checked per command below
  std::string error;
  std::optional<std::string> input = Framework::AtomicFile::ReadAll(files[0], &error);
  if (!input) return Fail(error);

  std::optional<std::string> output;
  if (command == "scramble" || command == "unscramble") {
    const auto& key = Framework::KeySettings::SaveKey();
    if (!key) return Fail("key asset \"SaveKey\" missing in " + keys);
    if (command == "scramble") {
      output = Framework::CacheFile::EncryptWithKey(*input, *key);
    } else if (Framework::Base64::IsValid(*input)) {
      output = Framework::CacheFile::DecryptWithKey(*input, *key);
    } else {
      output = *input;  // a plain save file
    }
  } else {
    const auto& key = Framework::KeySettings::DESKey();
    if (!key) return Fail("key asset \"DESKey\" missing in " + keys);
    output = command == "des-encrypt" ? Framework::DESUtil::Encrypt(*input, key->key, key->iv)
                                      : Framework::DESUtil::Decrypt(*input, key->key, key->iv);
    if (!output)
      return Fail(files[0] + " could not be " +
                  (command == "des-encrypt" ? "enciphered" : "deciphered"));
  }
  if (!Framework::AtomicFile::Write(files[1], *output, false, &error)) return Fail(error);
  return 0;
}
