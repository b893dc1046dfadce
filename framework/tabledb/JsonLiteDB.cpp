// JsonLiteDB: tables with a column index over the rows of the loaded tree.

#include "framework/tabledb/JsonLiteDB.h"

namespace Framework {

JsonLiteDB::Table::Table(const JObject& table) {
  JArray columes = table["Columes"].AsArray();
  columeNames_.reserve(static_cast<std::size_t>(columes.Count()));
  int index = 0;
  for (const JToken& cell : columes) {
    std::string name = cell.AsString();
    if (!columes_.emplace(name, index).second) {
      throw JException("Duplicate column \"" + name + "\" in table \"" + table.Name() + "\"");
    }
    columeNames_.push_back(std::move(name));
    ++index;
  }
  JArray rows = table["Values"].AsArray();
  values_.reserve(static_cast<std::size_t>(rows.Count()));
  for (const JToken& row : rows) values_.push_back(row.AsArray());
}

int JsonLiteDB::Table::GetColumeOrdinal(std::string_view name) const noexcept {
  auto found = columes_.find(name);
  return found == columes_.end() ? -1 : found->second;
}

JToken JsonLiteDB::Table::GetValue(int row, int col) const noexcept {
  if (row < 0 || row >= RowsCount() || col < 0) return JToken();
  return values_[static_cast<std::size_t>(row)].At(col);
}

JToken JsonLiteDB::Table::GetRow(int row) const noexcept {
  if (row < 0 || row >= RowsCount()) return JToken();
  return values_[static_cast<std::size_t>(row)];
}

std::string JsonLiteDB::TableReader::ToString() const { return table_->GetRow(index_).ToString(); }

void JsonLiteDB::Load(const JObject& json) {
  Reset();
  try {
    for (const JMember& member : json) {
      JObject table = member.Value.AsObject();
      auto [it, added] = tables_.try_emplace(member.Name, table);
      if (!added) it->second = Table(table);  // a repeated name cannot come from one object
      order_.push_back(member.Name);
    }
  } catch (...) {
    Reset();
    throw;
  }
  inited_ = true;
}

void JsonLiteDB::Load(std::string_view json) {
  Reset();
  Load(JToken::Parse(json).AsObject());
}

void JsonLiteDB::Reset() noexcept {
  tables_.clear();
  order_.clear();
  inited_ = false;
}

const JsonLiteDB::Table* JsonLiteDB::operator[](std::string_view tableName) const noexcept {
  if (!inited_) return nullptr;
  auto found = tables_.find(tableName);
  return found == tables_.end() ? nullptr : &found->second;
}

std::vector<std::string> JsonLiteDB::TableNames() const { return order_; }

}  // namespace Framework
