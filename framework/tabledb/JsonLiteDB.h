#pragma once
// The table database: one JSON object whose members are tables of the form
//   {"Columes": ["ID", "Name", ...], "Values": [[1, "a", ...], ...]}
// read once at start-up by column name.
//
//   Framework::JsonLiteDB db;
//   db.Load(JObject::OptParse(text));  // throws JException naming the table (and row) at fault
//   if (const auto* heroes = db["Hero"]) {
//     auto reader = heroes->GetReader();
//     while (reader.Read()) {
//       int id = reader["ID"].AsInt();
//       std::string name = reader["Name"].OptString();  // a short row or unknown column: JNone
//     }
//   }
//
// Rows are the arrays of the loaded tree (shared, not copied).

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/json/JToken.h"

namespace Framework {

class JsonLiteDB {
 public:
  class TableReader;

  class Table {
   public:
    // Throws JInvalidTypeException naming table `name` (and the column or row) when "Columes"
    // or "Values" is missing or not an array, a column name is not a text (a number, say) or a
    // row is not an array; a repeated column throws a plain JException.
    Table(const std::string& name, const JObject& table);

    int RowsCount() const noexcept { return static_cast<int>(values_.size()); }
    int GetColumeOrdinal(std::string_view name) const noexcept;  // -1 when absent
    // The cell, or JNone when the row or column is out of range or the row is short.
    JToken GetValue(int row, int col) const noexcept;
    // The row array, or JNone when out of range.
    JToken GetRow(int row) const noexcept;
    TableReader GetReader() const noexcept;
    const std::vector<std::string>& Columes() const noexcept { return columeNames_; }

   private:
    struct Hash {
      using is_transparent = void;
      std::size_t operator()(std::string_view text) const noexcept {
        return std::hash<std::string_view>()(text);
      }
    };
    std::unordered_map<std::string, int, Hash, std::equal_to<>> columes_;
    std::vector<std::string> columeNames_;
    std::vector<JArray> values_;
  };

  // A cursor over the rows of one table, positioned before the first row.
  class TableReader {
   public:
    explicit TableReader(const Table& table) noexcept : table_(&table) {}
    // Moves to the next row; false after the last one.
    bool Read() noexcept { return ++index_ < table_->RowsCount(); }
    int Index() const noexcept { return index_; }
    // The cell of the current row under that column, or JNone.
    JToken operator[](std::string_view column) const noexcept {
      return table_->GetValue(index_, table_->GetColumeOrdinal(column));
    }
    // Compact JSON text of the current row ("null" before the first row).
    std::string ToString() const;

   private:
    const Table* table_;
    int index_ = -1;
  };

  JsonLiteDB() = default;

  // Replaces every table. Throws JException (see Table) on a malformed table; the database is
  // then left empty and not inited.
  void Load(const JObject& json);
  // Load(JObject::Parse(text)); also throws JsonException on malformed text or a top-level array.
  void Load(std::string_view json);
  void Reset() noexcept;
  bool Inited() const noexcept { return inited_; }

  // The table, or nullptr when not inited or unknown.
  const Table* operator[](std::string_view tableName) const noexcept;
  std::vector<std::string> TableNames() const;

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept {
      return std::hash<std::string_view>()(text);
    }
  };
  std::unordered_map<std::string, Table, Hash, std::equal_to<>> tables_;
  std::vector<std::string> order_;
  bool inited_ = false;
};

inline JsonLiteDB::TableReader JsonLiteDB::Table::GetReader() const noexcept {
  return TableReader(*this);
}

}  // namespace Framework
