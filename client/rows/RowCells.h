#pragma once
// Reading one table row by column name, with the cell grammar of the configuration tables:
// list cells hold entries separated by "|", pair entries join their parts with "#" (or ","
// in chapter goal rewards), and in the columns that say so the text "-1" means none.
//
// Every failure throws RowError, which names the table, the row (0-based) and the column, so
// a start-up failure or a validator report points at the exact cell.
//
//   RowCells cells(reader, "Hero");
//   int id = cells.OptInt("HeroID", 0);
//   std::vector<int> skills = cells.IntList("Skills", ListNone::MinusOne);

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/json/JToken.h"
#include "framework/tabledb/JsonLiteDB.h"

namespace GameClient {

class RowError : public std::runtime_error {
 public:
  RowError(std::string table, int row, std::string column, const std::string& problem);
  const std::string& Table() const { return table_; }
  int Row() const { return row_; }
  const std::string& Column() const { return column_; }
  const std::string& Problem() const { return problem_; }

 private:
  std::string table_;
  int row_;
  std::string column_;
  std::string problem_;
};

// How a list column writes "no entries".
enum class ListNone {
  Empty,     // the empty text (or a missing cell) is an empty list
  MinusOne,  // "-1" is an empty list; an empty text is an error
  Never,     // entries are required; empty text and "-1" alone are errors ("-1" in such a
             // column is an ordinary entry only for columns that hold ids, never here)
};

// Splits on `separator`; "" gives one empty piece. Pieces are not trimmed.
std::vector<std::string> SplitCell(std::string_view text, char separator);
// Whole-text parses (surrounding blanks allowed); false on anything else.
bool ParseCellInt(std::string_view text, int& value);
bool ParseCellFloat(std::string_view text, float& value);

class RowCells {
 public:
  RowCells(const Framework::JsonLiteDB::TableReader& reader, std::string table);

  const std::string& TableName() const { return table_; }
  int Row() const { return row_; }
  Framework::JToken Cell(std::string_view column) const;
  bool Has(std::string_view column) const { return Cell(column).IsValid(); }

  // Strict: a missing cell or a cell of another kind is an error.
  int RequiredInt(std::string_view column) const;
  std::string RequiredText(std::string_view column) const;
  // Defaulting: a missing cell gives `def`; a text is parsed; anything else unparsable is an
  // error (a wrong number in a balance table must not pass silently).
  int OptInt(std::string_view column, int def) const;
  float OptFloat(std::string_view column, float def) const;
  // The text of the cell, "" when missing; numbers give their text.
  std::string Text(std::string_view column) const;

  std::vector<int> IntList(std::string_view column, ListNone none) const;
  std::vector<float> FloatList(std::string_view column, ListNone none) const;
  // The entries of a list cell as texts (for pair entries), by the same rules.
  std::vector<std::string> Entries(std::string_view column, ListNone none) const;

  [[noreturn]] void Fail(std::string_view column, const std::string& problem) const;
  int ParseInt(std::string_view column, std::string_view text) const;
  float ParseFloat(std::string_view column, std::string_view text) const;

 private:
  const Framework::JsonLiteDB::TableReader& reader_;
  std::string table_;
  int row_;
};

}  // namespace GameClient
