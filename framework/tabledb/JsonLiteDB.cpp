// JsonLiteDB: tables with a column index over the rows of the loaded tree.

#include "framework/tabledb/JsonLiteDB.h"

namespace Framework {

namespace {
std::string Where(const std::string& table) { return "table \"" + table + "\""; }
}  // namespace

// Checks the whole shape up front, so that lookups need only range checks afterwards. Column
// positions go both into a map for lookup by name and into a list that keeps their order.
JsonLiteDB::Table::Table(const std::string& name, const JObject& table) {
  const JToken columes = table["Columes"];
  if (!columes.IsArray()) throw JInvalidTypeException(Where(name) + ": \"Columes\" is missing or not an array");
  columeNames_.reserve(static_cast<std::size_t>(columes.Count()));
  for (int index = 0; index < columes.Count(); ++index) {
    if (!columes[index].IsString()) {
      throw JInvalidTypeException(Where(name) + ": column " + std::to_string(index) + " is not a text");
    }
    std::string colume = columes[index].AsString();
    // The map takes a copy of the name, so the string is still whole for the error message and for
    // the move into the list below.
    if (!columes_.emplace(colume, index).second) {
      throw JException("Duplicate column \"" + colume + "\" in " + Where(name));
    }
    columeNames_.push_back(std::move(colume));
  }
  const JToken rows = table["Values"];
  if (!rows.IsArray()) throw JInvalidTypeException(Where(name) + ": \"Values\" is missing or not an array");
  values_.reserve(static_cast<std::size_t>(rows.Count()));
  for (int index = 0; index < rows.Count(); ++index) {
    if (!rows[index].IsArray()) {
      throw JInvalidTypeException(Where(name) + " row " + std::to_string(index) + " is not an array of cells");
    }
    values_.push_back(rows[index].AsArray());
  }
}

int JsonLiteDB::Table::GetColumeOrdinal(std::string_view name) const noexcept {
  // The transparent hash and comparison let a string_view be looked up without building a
  // std::string.
  auto found = columes_.find(name);
  return found == columes_.end() ? -1 : found->second;
}

JToken JsonLiteDB::Table::GetValue(int row, int col) const noexcept {
  // A col of -1 from GetColumeOrdinal stops here, so an unknown column name reads as JNone. The
  // upper bound is left to At: for the row [1] under the columns ID and Name, column 1 gives
  // JNone.
  if (row < 0 || row >= RowsCount() || col < 0) return JToken();
  return values_[static_cast<std::size_t>(row)].At(col);
}

JToken JsonLiteDB::Table::GetRow(int row) const noexcept {
  if (row < 0 || row >= RowsCount()) return JToken();
  return values_[static_cast<std::size_t>(row)];
}

std::string JsonLiteDB::TableReader::ToString() const { return table_->GetRow(index_).ToString(); }

// Builds the tables one by one and sets inited_ last, so a load that throws midway leaves no
// partial set of tables behind.
void JsonLiteDB::Load(const JObject& json) {
  Reset();
  try {
    for (const JMember& member : json) {
      if (!member.Value.IsObject()) throw JInvalidTypeException(Where(member.Name) + " is not an object");
      JObject table = member.Value.AsObject();
      auto [it, added] = tables_.try_emplace(member.Name, member.Name, table);
      if (!added) it->second = Table(member.Name, table);  // cannot come from one object
      // The hash map has no useful order, so the order of the members in the JSON is kept
      // separately for TableNames.
      order_.push_back(member.Name);
    }
  } catch (...) {
    Reset();
    throw;
  }
  inited_ = true;
}

void JsonLiteDB::Load(std::string_view json) {
  // Clears before parsing. Malformed text throws before the other Load is entered, and its own
  // Reset would then not run and the old tables would remain.
  Reset();
  Load(JToken::Parse(json).AsObject());
}

// Destroys the tables, so pointers from operator[] and readers made from them must not be used
// after a Reset or a new Load.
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
