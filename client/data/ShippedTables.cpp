/*
 * Counts the distinct chapter ids of the shipped file by parsing it into a local database that is
 * gone when the call returns. A missing file, unreadable text, failed parse or absent Chapter
 * table gives nullopt, as does a standard exception on the way.
 */
#include "client/data/ShippedTables.h"

#include <exception>
#include <set>

#include "engine/platform/Paths.h"
#include "framework/json/JToken.h"
#include "framework/storage/AtomicFile.h"
#include "framework/tabledb/JsonLiteDB.h"

namespace GameClient {

std::optional<int> ShippedChapterCount() {
  const auto file = Engine::Paths::ResolveResource("Data", {".json", ".txt", ".bytes"}, true);
  if (!file) return std::nullopt;
  const std::optional<std::string> text = Framework::AtomicFile::ReadAll(*file);
  if (!text) return std::nullopt;
  try {
    const std::optional<Framework::JObject> data = Framework::JObject::Parse(*text);
    if (!data) return std::nullopt;
    Framework::JsonLiteDB db;
    db.Load(*data);
    const Framework::JsonLiteDB::Table* chapters = db["Chapter"];
    if (!chapters) return std::nullopt;
    std::set<int> ids;
    auto reader = chapters->GetReader();
    while (reader.Read()) {
      const std::optional<int> id = reader["ChapterID"].GetInt();
      if (!id) return std::nullopt;  // start-up refuses such a row
      // The set folds repeats, so ids 1, 1, 2 count as two chapters. A table without rows gives 0,
      // not nullopt.
      ids.insert(*id);
    }
    return static_cast<int>(ids.size());
  } catch (const std::exception&) {
    return std::nullopt;  // start-up names the fault
  }
}

}  // namespace GameClient
