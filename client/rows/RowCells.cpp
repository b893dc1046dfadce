/*
 * Turns the cells of one table row into numbers, texts and lists, or throws a RowError that names
 * the offending cell. Scalar readers fetch the token through Cell and choose by its kind. List
 * readers go from Text to Entries, which splits and checks the cell, and then parse entry by
 * entry. Failures found here end in Fail, which adds the table, row and column. The reader is held
 * by reference, so it must outlive the RowCells object.
 */
#include "client/rows/RowCells.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace GameClient {

// The base class is initialised before the members, so the message is built from table and column
// before they are moved from.
RowError::RowError(std::string table, int row, std::string column, const std::string& problem)
    : std::runtime_error("table " + table + ", row " + std::to_string(row) + ", column " +
                         column + ": " + problem),
      table_(std::move(table)),
      row_(row),
      column_(std::move(column)),
      problem_(problem) {}

// The result has at least one piece, so callers may read the first without a check. "1||2" gives
// "1", "" and "2", and "1|" gives "1" and "".
std::vector<std::string> SplitCell(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      pieces.emplace_back(text.substr(start));
      return pieces;
    }
    pieces.emplace_back(text.substr(start, at - start));
    start = at + 1;
  }
}

namespace {

// Returns a std::string rather than a view because the parsers below need the terminating zero
// that c_str() provides.
std::string Trimmed(std::string_view text) {
  std::size_t a = 0, b = text.size();
  while (a < b && (text[a] == ' ' || text[a] == '\t')) ++a;
  while (b > a && (text[b - 1] == ' ' || text[b - 1] == '\t')) --b;
  return std::string(text.substr(a, b - a));
}

// A cell's text in quotes, for error messages.
std::string Quoted(std::string_view text) {
  std::string out(1, '"');
  out += text;
  out += '"';
  return out;
}

}  // namespace

// Leaves value untouched on failure.
bool ParseCellInt(std::string_view text, int& value) {
  const std::string t = Trimmed(text);
  if (t.empty()) return false;
  // strtoll sets errno on overflow but does not clear it on success, so an old error would
  // otherwise reject a good number.
  errno = 0;
  char* end = nullptr;
  const long long parsed = std::strtoll(t.c_str(), &end, 10);
  // The end test rejects leftovers: "1.5" stops at the point and fails. Parsing as long long lets
  // 2147483648 be seen as too large instead of wrapping.
  if (errno != 0 || *end != '\0' || parsed < INT32_MIN || parsed > INT32_MAX) return false;
  value = static_cast<int>(parsed);
  return true;
}

bool ParseCellFloat(std::string_view text, float& value) {
  const std::string t = Trimmed(text);
  if (t.empty()) return false;
  errno = 0;
  char* end = nullptr;
  const float parsed = std::strtof(t.c_str(), &end);
  // strtof accepts "inf" and "nan" as numbers without an error, so the finite test is what keeps
  // them out of the tables.
  if (errno != 0 || *end != '\0' || !std::isfinite(parsed)) return false;
  value = parsed;
  return true;
}

// The row number is copied here for error messages, while cells are still read through the reader.
RowCells::RowCells(const Framework::JsonLiteDB::TableReader& reader, std::string table)
    : reader_(reader), table_(std::move(table)), row_(reader.Index()) {}

Framework::JToken RowCells::Cell(std::string_view column) const { return reader_[column]; }

void RowCells::Fail(std::string_view column, const std::string& problem) const {
  throw RowError(table_, row_, std::string(column), problem);
}

// The message quotes the text as it was written, before trimming, so stray blanks show up in the
// report.
int RowCells::ParseInt(std::string_view column, std::string_view text) const {
  int value = 0;
  if (!ParseCellInt(text, value)) Fail(column, Quoted(text) + " is no whole number");
  return value;
}

float RowCells::ParseFloat(std::string_view column, std::string_view text) const {
  float value = 0;
  if (!ParseCellFloat(text, value)) Fail(column, Quoted(text) + " is no number");
  return value;
}

int RowCells::RequiredInt(std::string_view column) const {
  const Framework::JToken cell = Cell(column);
  if (cell.IsNone()) Fail(column, "missing (required)");
  if (auto value = cell.GetInt()) return *value;
  // Fail does not return, which is why no value follows it. Unlike OptInt, this reader makes no
  // attempt to parse a text cell.
  Fail(column, std::string("holds a ") + Framework::JTypeName(cell.Type()) +
                   " where a whole number is required");
}

std::string RowCells::RequiredText(std::string_view column) const {
  const Framework::JToken cell = Cell(column);
  if (cell.IsNone()) Fail(column, "missing (required)");
  if (!cell.IsString()) Fail(column, "holds no text");
  return cell.AsString();
}

int RowCells::OptInt(std::string_view column, int def) const {
  const Framework::JToken cell = Cell(column);
  if (!cell.IsValid()) return def;
  if (auto value = cell.GetInt()) return *value;
  if (cell.IsString()) return ParseInt(column, cell.StringView());
  // A decimal without a fraction counts as whole: 5.0 gives 5, while 5.5 falls through to the
  // failure below.
  if (auto wide = cell.GetDouble(); wide && *wide == std::floor(*wide)) {
    // The range is tested before the cast because converting an out-of-range double to int is
    // undefined. Infinity equals its own floor and is stopped here.
    if (*wide >= INT32_MIN && *wide <= INT32_MAX) return static_cast<int>(*wide);
  }
  Fail(column, std::string("holds a ") + Framework::JTypeName(cell.Type()) +
                   " where a whole number belongs");
}

float RowCells::OptFloat(std::string_view column, float def) const {
  const Framework::JToken cell = Cell(column);
  if (!cell.IsValid()) return def;
  if (cell.IsNumber()) return static_cast<float>(cell.OptDouble(def));
  if (cell.IsString()) return ParseFloat(column, cell.StringView());
  Fail(column, std::string("holds a ") + Framework::JTypeName(cell.Type()) +
                   " where a number belongs");
}

std::string RowCells::Text(std::string_view column) const {
  const Framework::JToken cell = Cell(column);
  if (!cell.IsValid()) return {};
  if (cell.IsString()) return cell.AsString();
  // Lets a list column with a single entry be stored as a number: a cell holding 5 becomes "5" and
  // IntList returns {5}.
  if (cell.IsNumber()) return cell.ToString();
  Fail(column, std::string("holds a ") + Framework::JTypeName(cell.Type()) + " where a text belongs");
}

// The empty text is handled first, then the "-1" marker, and what is left is split. Entries come
// back untrimmed; the number parsers trim them later.
std::vector<std::string> RowCells::Entries(std::string_view column, ListNone none) const {
  const std::string text = Text(column);
  if (text.empty()) {
    if (none == ListNone::Empty) return {};
    Fail(column, "is empty; write its entries" +
                     std::string(none == ListNone::MinusOne ? " or -1 for none" : ""));
  }
  // The whole cell is compared, so "-1" means none but "-1|5" is split into two entries.
  if (none == ListNone::MinusOne && Trimmed(text) == "-1") return {};
  std::vector<std::string> entries = SplitCell(text, '|');
  for (const std::string& entry : entries) {
    // A doubled or trailing separator, as in "5||7" or "5|", is reported instead of silently
    // shifting the entries that follow.
    if (Trimmed(entry).empty()) Fail(column, "holds an empty entry in \"" + text + "\"");
  }
  return entries;
}

std::vector<int> RowCells::IntList(std::string_view column, ListNone none) const {
  std::vector<int> values;
  // Blanks around entries are accepted, so "3| 4" gives {3, 4}. One bad entry fails the whole
  // cell.
  for (const std::string& entry : Entries(column, none)) values.push_back(ParseInt(column, entry));
  return values;
}

std::vector<float> RowCells::FloatList(std::string_view column, ListNone none) const {
  std::vector<float> values;
  for (const std::string& entry : Entries(column, none)) {
    values.push_back(ParseFloat(column, entry));
  }
  return values;
}

}  // namespace GameClient
