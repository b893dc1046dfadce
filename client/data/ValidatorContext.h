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

}  // namespace GameClient::DataCheck
