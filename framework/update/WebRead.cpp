/*
 * Reads a whole local file in binary mode into a WebRead; a file that cannot be opened gives error
 * text and no bytes.
 */
#include "framework/update/WebRead.h"

#include <fstream>
#include <sstream>

namespace Framework {

WebRead ReadLocalFile(const std::string& filePath) {
  WebRead read;
  read.url = filePath;
  std::ifstream in(filePath, std::ios::binary);
  if (!in) {
    read.error = "cannot open " + filePath;
    return read;
  }
  std::ostringstream bytes;
  // An empty file inserts nothing and sets the output stream's failbit, but str() still works, so
  // it counts as a successful read.
  bytes << in.rdbuf();
  read.bytes = bytes.str();
  return read;
}

}  // namespace Framework
