#pragma once
// Checks the configuration tables of the "Data" resource beyond what loading checks: the
// shape the game relies on (ten heroes of seven skills and fifteen attack values, chapters
// 1..N with a Level row for every day, one item per item type, a box per box type, parameter
// counts of every effect row) and every cross reference. Each fault names the table, the row
// and the column.
//
//   std::vector<DataFault> faults = GameDataValidator::Validate(db);
//   for (const DataFault& f : faults) Engine::Log::Error(f.ToString());
//
// Used by the data tests and at start-up (LogFaults) so a bad edit is found at once.

#include <string>
#include <vector>

#include "framework/tabledb/JsonLiteDB.h"

namespace GameClient {

struct DataFault {
  std::string table;
  std::string row;  // "row 3 (id 200004)", or "" for a table-wide fault
  std::string column;
  std::string problem;

  std::string ToString() const;
};

class GameDataValidator {
 public:
  static std::vector<DataFault> Validate(const Framework::JsonLiteDB& db);
  // Every text key the rows reach (names, intros, skill texts, titles, monster tips, ...).
  // Empty when the tables do not load.
  static std::vector<std::string> TextKeys(const Framework::JsonLiteDB& db);
  // Validate, log each fault as an error; true when there is none. An empty database (no
  // tables at all) is not checked.
  static bool LogFaults(const Framework::JsonLiteDB& db);
};

}  // namespace GameClient
