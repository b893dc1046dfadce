#pragma once
// Shared state of one validation run (GameDataValidator.cpp and SkillRules.cpp).

#include <memory>
#include <string>
#include <vector>

#include "client/data/GameDataValidator.h"
#include "client/modules/GameModule.h"
#include "client/modules/ItemModule.h"

namespace GameClient::DataCheck {

struct Context {
  const Framework::JsonLiteDB& db;
  std::vector<DataFault>& faults;
  GameModule game;
  ItemModule items;

  void Fault(std::string table, std::string row, std::string column, std::string problem) {
    faults.push_back({std::move(table), std::move(row), std::move(column), std::move(problem)});
  }
};

std::string RowName(int index, const std::string& id);

// Every row of a table built as `Row` from its cells; a missing table or the first malformed
// row is a fault (the rows read before it are kept).
template <typename Row>
std::vector<Row> ReadRows(Context& c, const char* name) {
  std::vector<Row> rows;
  const Framework::JsonLiteDB::Table* table = c.db[name];
  if (!table) {
    c.Fault(name, "", "", "the table is missing");
    return rows;
  }
  auto reader = table->GetReader();
  try {
    while (reader.Read()) rows.emplace_back(RowCells(reader, name));
  } catch (const RowError& error) {
    c.Fault(error.Table(), "row " + std::to_string(error.Row()), error.Column(), error.Problem());
  }
  return rows;
}

// Hero rows, hero skill rows, passive rows and the common skills (SkillRules.cpp).
void CheckHeroes(Context& context);
void CheckSkills(Context& context);
// The task tables (TaskRules.cpp).
void CheckTasks(Context& context);
// The season pass and growth fund tables (PassRules.cpp).
void CheckPass(Context& context);
// The reward faults of one cell (types known, amounts above 0, heroes and boxes named).
void CheckTaskRewards(Context& context, const std::string& table, const std::string& row,
                      const std::string& column, const RewardList& rewards);

}  // namespace GameClient::DataCheck
