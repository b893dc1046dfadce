// jsontool [--pretty|--compact] IN [OUT]
//
// Reads IN with the game's JSON reader (comments and single quotes accepted) and writes it
// back compact (default) or indented, to OUT or standard output. On a parse error it prints
// the reader's message and exits with status 1; bad usage exits with 2.

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "framework/json/JToken.h"
#include "framework/storage/AtomicFile.h"

namespace {

int Usage() {
  std::cerr << "usage: jsontool [--pretty|--compact] IN [OUT]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  bool pretty = false;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    std::string argument = argv[i];
    if (argument == "--pretty") {
      pretty = true;
    } else if (argument == "--compact") {
      pretty = false;
    } else if (argument == "-h" || argument == "--help") {
      Usage();
      return 0;
    } else if (argument.starts_with("--")) {
      return Usage();
    } else {
      files.push_back(argument);
    }
  }
  if (files.empty() || files.size() > 2) return Usage();

  std::string error;
  std::optional<std::string> text = Framework::AtomicFile::ReadAll(files[0], &error);
  if (!text) {
    std::cerr << "jsontool: " << error << "\n";
    return 1;
  }
  std::string output;
  try {
    Framework::JToken root = Framework::JToken::Parse(*text);
    if (root.IsNone()) {
      std::cerr << "jsontool: " << files[0] << " holds no JSON value\n";
      return 1;
    }
    output = pretty ? root.ToFormatString() : root.ToString();
  } catch (const Framework::JException& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  output += '\n';
  if (files.size() == 1) {
    std::fwrite(output.data(), 1, output.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  if (!Framework::AtomicFile::Write(files[1], output, false, &error)) {
    std::cerr << "jsontool: " << error << "\n";
    return 1;
  }
  return 0;
}
