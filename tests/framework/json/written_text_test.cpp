// The writer's text of a large seeded document stays what it was, byte for byte: numbers of
// every kind (random bit patterns of doubles and floats, the decimals of tables and saves,
// subnormals, extremes), texts with every kind of escape, and nesting. The compact text of
// ToString and the checked JsonWriter's agree, and their digest is the one of the writer
// before ToString got its own compact path and numbers their short-cut.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "framework/json/JToken.h"
#include "framework/json/JsonWriter.h"

namespace Framework {
namespace {

std::uint64_t Fnv1a(const std::string& text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

JToken SeededDocument() {
  std::mt19937_64 random(38);
  JArray doubles, floats, decimals, texts, mixed;
  for (int i = 0; i < 6000; ++i) {
    double d = std::bit_cast<double>(random());
    if (!std::isfinite(d)) d = static_cast<double>(i);
    doubles.Add(d);
    float f = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    if (!std::isfinite(f)) f = static_cast<float>(i) / 3.0f;
    floats.Add(f);
    decimals.Add(static_cast<double>(random() % 100000) + static_cast<double>(random() % 100) / 100.0);
    decimals.Add(static_cast<float>(random() % 1000) / 8.0f);
    decimals.Add(static_cast<float>(random() % 100000) / 100.0f);
    decimals.Add(static_cast<double>(static_cast<std::int64_t>(random() % 2000001) - 1000000) * 1e-7);
  }
  for (double d : {0.0, -0.0, 1.0, -1.0, 0.1, 1e-5, 1e-4, 123456789012345.0, 1234567890123456.0, 1e15, 1e16,
                   1e300, -1e-300, 5e-324, 2.2250738585072014e-308, std::numeric_limits<double>::max(),
                   std::numeric_limits<double>::denorm_min(), std::nan(""), std::numeric_limits<double>::infinity()}) {
    mixed.Add(d);
  }
  for (float f : {0.0f, -0.0f, 0.1f, 1e-5f, 1234567.0f, 12345678.0f, 1e7f, 9.999999e-5f, 7.999999f, 8.000001f,
                  std::numeric_limits<float>::max(), std::numeric_limits<float>::min(),
                  std::numeric_limits<float>::denorm_min()}) {
    mixed.Add(f);
  }
  mixed.Add(INT32_MIN).Add(INT32_MAX).Add(INT64_MIN).Add(INT64_MAX).Add(true).Add(false).Add(JToken());
  for (int i = 0; i < 500; ++i) {
    std::string text;
    for (int c = 0; c < 12; ++c) text.push_back(static_cast<char>(random() % 256));
    texts.Add(text);
  }
  texts.Add("plain").Add("quote \" backslash \\ tab \t newline \n bell \x07").Add("中文 繁體 é 😀");
  JObject root;
  root.Set("Doubles", doubles).Set("Floats", floats).Set("Decimals", decimals).Set("Texts", texts);
  root.Set("Mixed", mixed).Set("Nested", JObject{{"A", JArray{JObject{{"B", JArray{}}}, JObject{}}}, {"C", 1}});
  return root;
}

TEST(WrittenText, LargeSeededDocumentIsWrittenAsBefore) {
  const JToken document = SeededDocument();
  const std::string compact = document.ToString();
  std::string checked;
  JsonWriter writer(checked);
  document.Write(writer);
  EXPECT_EQ(compact, checked);
  EXPECT_EQ(compact.size(), 461086u);
  EXPECT_EQ(Fnv1a(compact), 3313968316098919344ull);
  EXPECT_EQ(Fnv1a(document.ToFormatString()), 14965565625196639644ull);
}

}  // namespace
}  // namespace Framework
