/*
 * Turns built tables into JSON text and formats the numbers inside them. WriteTables walks tables,
 * rows and cells; WriteCell passes decimals to DecimalText and texts to WriteString for quoting
 * and escaping. JoinInts and JoinDecimals come earlier, when a builder packs a list into one text
 * cell, so such a list is written as a JSON string.
 */
#include "tools/datagen/Table.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace DataGen {

std::string DecimalText(double value) {
  char buffer[64];
  // The fewest decimals that read back as the same double win: 0.15 fails at one place and stops
  // at two. Starting at one gives 2.0 rather than 2.
  for (int precision = 1; precision <= 17; ++precision) {
    std::snprintf(buffer, sizeof buffer, "%.*f", precision, value);
    double back = 0.0;
    std::sscanf(buffer, "%lf", &back);
    if (back == value) break;
  }
  // Spare zeros remain only if no precision matched: 1e-20 prints as seventeen zeros and shrinks
  // to 0.0.
  std::string text = buffer;
  // Trim trailing zeros but keep one digit after the point.
  while (text.size() > 2 && text.back() == '0' && text[text.size() - 2] != '.') text.pop_back();
  return text;
}

std::string JoinDecimals(const std::vector<double>& values) {
  std::string text;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text += '|';
    text += DecimalText(values[i]);
  }
  return text;
}

std::string JoinInts(const std::vector<long long>& values) {
  std::string text;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text += '|';
    text += std::to_string(values[i]);
  }
  return text;
}

bool ReadWholeFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  // An empty file inserts nothing and still returns true, with an empty text.
  buffer << in.rdbuf();
  text = buffer.str();
  return true;
}

namespace {

void WriteString(std::ostringstream& out, const std::string& text) {
  out << '"';
  // Unsigned, because UTF-8 bytes would be negative as signed char and be taken for control
  // characters below.
  for (unsigned char c : text) {
    switch (c) {
      case '"': out << "\\\""; break;
      case '\\': out << "\\\\"; break;
      case '\n': out << "\\n"; break;
      case '\t': out << "\\t"; break;
      default:
        if (c < 0x20) {
          char buffer[8];
          std::snprintf(buffer, sizeof buffer, "\\u%04X", c);
          out << buffer;
        } else {
          out << c;
        }
    }
  }
  out << '"';
}

void WriteCell(std::ostringstream& out, const Cell& cell) {
  if (const auto* whole = std::get_if<long long>(&cell)) {
    out << *whole;
  } else if (const auto* decimal = std::get_if<Decimal>(&cell)) {
    out << DecimalText(decimal->value);
  } else {
    // A new Cell alternative needs its own branch above, since std::get throws for anything but a
    // string.
    WriteString(out, std::get<std::string>(cell));
  }
}

}  // namespace

std::string WriteTables(const std::vector<Table>& tables) {
  std::ostringstream out;
  out << "{\n";
  for (size_t t = 0; t < tables.size(); ++t) {
    const Table& table = tables[t];
    WriteString(out, table.name);
    out << ": {\n  \"Columes\": [";
    for (size_t c = 0; c < table.columns.size(); ++c) {
      if (c > 0) out << ", ";
      WriteString(out, table.columns[c]);
    }
    out << "],\n  \"Values\": [\n";
    for (size_t r = 0; r < table.rows.size(); ++r) {
      out << "    [";
      for (size_t c = 0; c < table.rows[r].size(); ++c) {
        if (c > 0) out << ", ";
        WriteCell(out, table.rows[r][c]);
      }
      // JSON allows no comma after the last row.
      out << (r + 1 < table.rows.size() ? "],\n" : "]\n");
    }
    out << "  ]\n}" << (t + 1 < tables.size() ? ",\n" : "\n");
  }
  out << "}\n";
  return out.str();
}

}  // namespace DataGen
