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

// The authored "Data" text with one cell (table, row index, column name) replaced.
inline std::string WithCell(const std::string& table, int row, const std::string& column,
                            const Framework::JToken& value) {
  Framework::JObject data = Framework::JObject::OptParse(AuthoredDataText());
  Framework::JObject t = data[table].AsObject();
  int col = -1;
  const Framework::JArray columns = t["Columes"].AsArray();
  for (int i = 0; i < columns.Count(); ++i) {
    if (columns[i].AsString() == column) col = i;
  }
  t["Values"].AsArray()[row].AsArray().Set(col, value);
  return data.ToString();
}

}  // namespace GameClient::Testing
