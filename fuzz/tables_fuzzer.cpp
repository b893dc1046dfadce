// Arbitrary "Data" through the table database and the validator the game runs at start-up:
// a table set that loads is checked row by row (every fault logged, none fatal to the check).

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "client/data/GameDataValidator.h"
#include "framework/tabledb/JsonLiteDB.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, std::size_t size) {
  static const bool quiet = (Fuzz::ScratchFolder("tables-fuzz"), true);
  (void)quiet;
  Framework::JsonLiteDB db;
  try {
    db.Load(std::string_view(reinterpret_cast<const char*>(bytes), size));
  } catch (const std::exception&) {
    return 0;  // refused as a whole, as start-up refuses it
  }
  GameClient::GameDataValidator::LogFaults(db);
  return 0;
}
