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

// Hero rows, hero skill rows, passive rows and the common skills (SkillRules.cpp).
void CheckHeroes(Context& context);
void CheckSkills(Context& context);
// The task tables (TaskRules.cpp).
void CheckTasks(Context& context);
// The reward faults of one cell (types known, amounts above 0, heroes and boxes named).
void CheckTaskRewards(Context& context, const std::string& table, const std::string& row,
                      const std::string& column, const RewardList& rewards);

}  // namespace GameClient::DataCheck
