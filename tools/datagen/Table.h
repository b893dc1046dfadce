// A configuration table as the generator builds it: named columns and rows of cells, written
// as {"Columes": [...], "Values": [[...], ...]} into the "Data" resource.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace DataGen {

// A cell is a whole number, a decimal (always written with a decimal point) or a text.
// List and pair cells are texts ("1#100|2#20").
struct Decimal {
  double value = 0.0;
};
using Cell = std::variant<long long, Decimal, std::string>;

struct Table {
  std::string name;
  std::vector<std::string> columns;
  std::vector<std::vector<Cell>> rows;

  void AddRow(std::vector<Cell> row) { rows.push_back(std::move(row)); }
};

// Text of a decimal as the tables carry it: shortest round-trip form with at least one
// decimal place ("0.15", "2.0", "200001.0").
std::string DecimalText(double value);

// "a|b|c" of decimals or of whole numbers.
std::string JoinDecimals(const std::vector<double>& values);
std::string JoinInts(const std::vector<long long>& values);

// Reads a whole file; false when it cannot be opened.
bool ReadWholeFile(const std::string& path, std::string& text);

// Writes the tables as one JSON object, one row per line, so that diffs stay readable.
std::string WriteTables(const std::vector<Table>& tables);

}  // namespace DataGen
