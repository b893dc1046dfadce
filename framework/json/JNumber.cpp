#include "framework/json/JNumber.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>
#include <type_traits>

namespace Framework::JNumber {
namespace {

// Significant digits (no trailing zeros) and the decimal exponent of the first digit.
struct Decimal {
  char digits[40];
  int count = 0;
  int exponent = 0;
  bool negative = false;
};

template <typename T>
Decimal ToDecimal(T value, int precision) {
  char buffer[64];
  std::to_chars_result result =
      precision > 0
          ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific,
                          precision - 1)
          : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  Decimal decimal;
  const char* p = buffer;
  if (*p == '-') {
    decimal.negative = true;
    ++p;
  }
  for (; p < result.ptr && *p != 'e'; ++p) {
    if (*p != '.') decimal.digits[decimal.count++] = *p;
  }
  if (p < result.ptr) {
    ++p;  // 'e', then a sign and at least two digits
    const bool negative = *p == '-';
    int exponent = 0;
    for (++p; p < result.ptr; ++p) exponent = exponent * 10 + (*p - '0');
    decimal.exponent = negative ? -exponent : exponent;
  }
  while (decimal.count > 1 && decimal.digits[decimal.count - 1] == '0') --decimal.count;
  return decimal;
}

// The general form with `threshold` as the largest exponent written without "E"; true when
// the text has a point or an "E" (JSON then reads it as a floating number).
bool AppendGeneral(std::string& out, const Decimal& d, int threshold) {
  if (d.negative) out.push_back('-');
  if (d.exponent >= threshold || d.exponent < -4) {
    out.push_back(d.digits[0]);
    if (d.count > 1) {
      out.push_back('.');
      out.append(d.digits + 1, d.count - 1);
    }
    int exponent = d.exponent;
    out.push_back('E');
    out.push_back(exponent < 0 ? '-' : '+');
    if (exponent < 0) exponent = -exponent;
    if (exponent < 10) out.push_back('0');
    char buffer[8];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, exponent);
    out.append(buffer, result.ptr);
    return true;
  }
  if (d.exponent >= 0) {
    int whole = d.exponent + 1;
    if (d.count <= whole) {
      out.append(d.digits, d.count);
      if (whole > d.count) out.append(whole - d.count, '0');
      return false;
    }
    out.append(d.digits, whole);
    out.push_back('.');
    out.append(d.digits + whole, d.count - whole);
    return true;
  }
  out.append("0.");
  if (d.exponent < -1) out.append(-d.exponent - 1, '0');
  out.append(d.digits, d.count);
  return true;
}

template <typename T>
void AppendNumber(std::string& out, T value, int precision, bool json) {
  if (!std::isfinite(value)) {
    if (json) {
      out.append("null");
    } else {
      out.append(std::isnan(value) ? "NaN" : value < 0 ? "-Infinity" : "Infinity");
    }
    return;
  }
  std::size_t start = out.size();
  // The shortest text that reads back, when it has few enough digits, is what rounding to
  // `precision` digits gives: the value lies within half a binary unit of it, less than half
  // a unit of the precision's last digit (for floats only when the first digit is below 8), so
  // the round trip below needs no check. Subnormal values keep the checked way.
  const Decimal shortest = ToDecimal(value, 0);
  const bool normal = value == 0 || std::fabs(value) >= std::numeric_limits<T>::min();
  if (normal && shortest.count <= precision && (std::is_same_v<T, double> || shortest.digits[0] < '8')) {
    if (!AppendGeneral(out, shortest, precision) && json) out.append(".0");
    return;
  }
  bool floating = AppendGeneral(out, ToDecimal(value, precision), precision);
  T back{};
  auto result = std::from_chars(out.data() + start, out.data() + out.size(), back);
  if (result.ec != std::errc() || back != value) {
    out.resize(start);
    floating = AppendGeneral(out, shortest, precision);
  }
  if (!floating && json) out.append(".0");
}

bool IsSpace(char c) { return c == ' ' || (c >= 9 && c <= 13); }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

template <typename T>
std::optional<T> ParseInteger(std::string_view text) {
  text = Trim(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  // Parse the magnitude unsigned so that the minimum value parses too.
  uint64_t magnitude = 0;
  auto result = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  using U = std::make_unsigned_t<T>;
  const uint64_t limit =
      negative ? uint64_t(U(1) << (sizeof(T) * 8 - 1)) : uint64_t(std::numeric_limits<T>::max());
  if (magnitude > limit) return std::nullopt;
  return negative ? static_cast<T>(U(0) - U(magnitude)) : static_cast<T>(magnitude);
}

template <typename T>
std::optional<T> ParseFloating(std::string_view text) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::string_view body = text;
  if (!body.empty() && body.front() == '-') body.remove_prefix(1);
  // Only decimal digits: from_chars would also take "inf" and "nan".
  if (body.empty() || !((body.front() >= '0' && body.front() <= '9') || body.front() == '.')) {
    return std::nullopt;
  }
  T value{};
  auto result =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

void AppendFloat(std::string& out, float value, bool json) { AppendNumber(out, value, 7, json); }
void AppendDouble(std::string& out, double value, bool json) { AppendNumber(out, value, 15, json); }

std::string FloatText(float value) {
  std::string text;
  AppendFloat(text, value, false);
  return text;
}

std::string DoubleText(double value) {
  std::string text;
  AppendDouble(text, value, false);
  return text;
}

std::optional<bool> ParseBool(std::string_view text) noexcept {
  text = Trim(text);
  auto equals = [&](const char* word) {
    std::size_t length = std::strlen(word);
    if (text.size() != length) return false;
    for (std::size_t i = 0; i < length; ++i) {
      char c = text[i];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      if (c != word[i]) return false;
    }
    return true;
  };
  if (equals("true")) return true;
  if (equals("false")) return false;
  return std::nullopt;
}

std::optional<int32_t> ParseInt(std::string_view text) noexcept {
  return ParseInteger<int32_t>(text);
}
std::optional<int64_t> ParseLong(std::string_view text) noexcept {
  return ParseInteger<int64_t>(text);
}
std::optional<float> ParseFloat(std::string_view text) noexcept {
  return ParseFloating<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) noexcept {
  return ParseFloating<double>(text);
}

}  // namespace Framework::JNumber
