#pragma once
// The authored "Data" resource and the text tables, read from the source tree for tests.

#include <fstream>
#include <sstream>
#include <string>

#include "framework/json/JToken.h"
#include "framework/tabledb/JsonLiteDB.h"

namespace GameClient::Testing {

inline std::string SourceResource(const std::string& relative) {
  return std::string(GAME_TEST_DATA) + "/../../resources/" + relative;
}

inline std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline std::string AuthoredDataText() { return ReadText(SourceResource("Data.json")); }

inline void LoadAuthoredData(Framework::JsonLiteDB& db) { db.Load(AuthoredDataText()); }

}  // namespace GameClient::Testing
