// Feeds arbitrary text to the JSON reader. The tree parser and the streaming reader agree on
// every text (the same error, or none). Properties checked on every text that parses:
// written text reads back to the same text (compact and indented), a deep copy writes the
// same, and the table database either loads it or throws a JException.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "framework/json/JNumber.h"
#include "framework/json/JToken.h"
#include "framework/json/JsonReader.h"
#include "framework/tabledb/JsonLiteDB.h"

#include "fuzz/FuzzCheck.h"

using namespace Framework;

using FuzzCheck::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);

  // The pull reader with both options off must fail or stream cleanly.
  try {
    JsonReader strict(text);
    strict.SetAllowComments(false);
    strict.SetAllowSingleQuotedStrings(false);
    while (strict.Read()) {
    }
  } catch (const JsonException&) {
  }

  JNumber::ParseDouble(text);
  JNumber::ParseLong(text);
  JNumber::ParseBool(text);

  // The tree parser walks the streaming reader's grammar: both accept a text or both refuse
  // it with the same message.
  std::string streamError;
  try {
    JsonReader reader(text);
    while (reader.Read()) {
    }
  } catch (const JsonException& e) {
    streamError = e.what();
  }
  JToken root;
  try {
    root = JToken::Parse(text);
  } catch (const JsonException& e) {
    Check(streamError == e.what());
    return 0;
  }
  Check(streamError.empty());
  if (root.IsNone()) return 0;

  // One write may turn a double that fits a float (an integer beyond 64 bits) into a float;
  // from then on the text is stable.
  std::string compact = JToken::Parse(root.ToString()).ToString();
  JToken again = JToken::Parse(compact);
  Check(again.ToString() == compact);
  Check(JToken::Parse(again.ToFormatString()).ToString() == compact);
  Check(again.Copy().ToString() == compact);
  try {
    root.Get("a.0.b").OptInt(0);  // arrays on the path throw, as they should
  } catch (const JException&) {
  }

  if (root.IsObject()) {
    JsonLiteDB db;
    try {
      db.Load(root.AsObject());
      for (const std::string& name : db.TableNames()) {
        auto reader = db[name]->GetReader();
        while (reader.Read()) reader["ID"].OptInt(0);
      }
    } catch (const JException&) {
    }
    JObject merged = root.AsObject().Copy();
    merged.Merge(again.AsObject());
  }
  return 0;
}
