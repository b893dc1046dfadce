#pragma once
// Number text of the JSON layer, free of the process locale: the reader's number typing, the
// writer's number forms and the text parsing of the Opt readers.

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Framework::JNumber {

// Floats are written with 7 significant digits and doubles with 15 ("general" form: plain
// digits, or d.dddE+XX when the exponent is below -4 or not below the digit count) whenever
// that text reads back to the same value; otherwise with the shortest text that does.
// `json` appends ".0" when the text has neither "." nor "E" (so a float reads back as a
// float); non-finite values then give "null", since JSON has no text for them.
void AppendFloat(std::string& out, float value, bool json);
void AppendDouble(std::string& out, double value, bool json);
// Decimal digits of an integer, '-' first when negative.
template <typename T>
void AppendInteger(std::string& out, T value) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}
std::string FloatText(float value);  // "2.5", "100", "1E+20", "NaN", "Infinity"
std::string DoubleText(double value);

// The Opt readers' parses of a text: white space (space, 9..13) around allowed; integers with
// an optional sign and decimal digits; floating numbers with an optional sign, fraction and
// exponent; booleans "true"/"false" in any case. nullopt when the text does not parse or the
// value is out of the type's range.
std::optional<bool> ParseBool(std::string_view text) noexcept;
std::optional<int32_t> ParseInt(std::string_view text) noexcept;
std::optional<int64_t> ParseLong(std::string_view text) noexcept;
std::optional<float> ParseFloat(std::string_view text) noexcept;
std::optional<double> ParseDouble(std::string_view text) noexcept;

}  // namespace Framework::JNumber
