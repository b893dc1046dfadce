// The JSON reader: number typing, lexing options, grammar errors and their exact messages.

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <fstream>
#include <sstream>

#include "framework/json/JToken.h"
#include "framework/json/JsonReader.h"
#include "tests/framework/json/comma_locale.h"

namespace Framework {
namespace {

// Runs JSON texts through JToken::Parse, and in two tests through a JsonReader token by token,
// then checks the types, values, messages and limits that come out. The number tests wrap their
// text in a one-element array, since a bare scalar at the top level is refused. Kind and KindOf
// turn the separate type queries of a token into one value that a table row can hold and compare.
// The tests share no state, so they can run in any order.
enum class Kind { Int, Long, Float, Double };

// Asks for Int, Long and Float in turn and answers Double for whatever is left. A string or null
// token would therefore also come out as Double, so pass in numeric tokens only.
Kind KindOf(const JToken& token) {
  if (token.IsInt()) return Kind::Int;
  if (token.IsLong()) return Kind::Long;
  if (token.IsFloat()) return Kind::Float;
  return Kind::Double;
}

// A text with a point or an exponent becomes a Float if that can hold it and a Double if not. A
// plain integer goes to Int, then Long, then Double as it grows: 2147483647 is still Int,
// 2147483648 is Long, and 18446744073709551616 no longer fits 64 bits and turns into a Double.
TEST(JsonReaderNumbers, TypingIsFloatFirstThenIntegersByWidth) {
  struct Case {
    const char* text;
    Kind kind;
    double value;
  };
  // Float rows spell the expected value as a widened float, because 0.1f widened is about
  // 0.10000000149 and would not match the double 0.1. The small numbers differ in kind: 1e-50
  // would vanish in a float and stays a Double, while 1e-400 is zero even as a double and is
  // expected as Float 0.
  const Case cases[] = {
      {"1", Kind::Int, 1},
      {"999999999", Kind::Int, 999999999},
      {"-999999999", Kind::Int, -999999999},
      {"1234567890", Kind::Int, 1234567890},
      {"2147483647", Kind::Int, 2147483647},
      {"-2147483649", Kind::Long, -2147483649.0},
      {"-2147483648", Kind::Int, -2147483648.0},
      {"2147483648", Kind::Long, 2147483648.0},
      {"3000000000", Kind::Long, 3e9},
      {"-9223372036854775808", Kind::Long, -9223372036854775808.0},
      {"18446744073709551615", Kind::Long, -1},  // unsigned bits kept as a signed long
      {"18446744073709551616", Kind::Double, 18446744073709551616.0},
      {"-9223372036854775809", Kind::Double, -9223372036854775809.0},
      {"2.5", Kind::Float, 2.5},
      {"0.1", Kind::Float, static_cast<double>(0.1f)},
      {"1e3", Kind::Float, 1000},
      {"1E-2", Kind::Float, static_cast<double>(0.01f)},
      {"3.4028234e38", Kind::Float, static_cast<double>(3.4028234e38f)},
      {"1e40", Kind::Double, 1e40},
      {"-1e40", Kind::Double, -1e40},
      {"1e-50", Kind::Double, 1e-50},
      {"1e-400", Kind::Float, 0.0},
      {"0", Kind::Int, 0},
      {"-0", Kind::Int, 0},
      {"0.0", Kind::Float, 0.0},
  };
  for (const Case& c : cases) {
    JToken value = JToken::Parse(std::string("[") + c.text + "]")[0];
    EXPECT_EQ(KindOf(value), c.kind) << c.text;
    // Longs are compared as integers, since a double cannot tell all 64-bit values apart. The cast
    // from the table's double is exact for the rows here; a new Long row needs a value that a
    // double holds exactly, which 9007199254740993 is not.
    if (c.kind == Kind::Long) {
      EXPECT_EQ(value.AsLong(), static_cast<int64_t>(c.value)) << c.text;
    } else {
      EXPECT_DOUBLE_EQ(value.AsDouble(), c.value) << c.text;
    }
  }
}

// The largest double is about 1.8e308, so 1e400 has no finite value. The second text has an
// exponent that does not even fit 32 bits, and the third reaches the same overflow with 400 digits
// and no exponent. Underflow is treated differently: 1e-400 in the table above is accepted as
// zero.
TEST(JsonReaderNumbers, ExponentOverflowIsAnError) {
  EXPECT_THROW(JToken::Parse("[1e400]"), JsonException);
  EXPECT_THROW(JToken::Parse("[-1e99999999999]"), JsonException);
  EXPECT_THROW(JToken::Parse("[" + std::string(400, '9') + "]"), JsonException);
}

TEST(JsonReaderNumbers, NumbersIgnoreTheProcessLocale) {
  bool native = false;
  {
    // The block limits the life of the comma locale to the parsing and writing under test. The
    // flag is copied out because the object is gone when the outcome is decided below.
    CommaLocale comma;
    native = comma.Native();
    JToken root = JToken::Parse(R"({"f": 2.5, "d": 1.5e300})");
    EXPECT_FLOAT_EQ(root["f"].AsFloat(), 2.5f);
    EXPECT_EQ(root.ToString(), R"({"f":2.5,"d":1.5E+300})");
    // A string token is converted to a number on request, which is a separate route from parsing a
    // number in a document and has to ignore the locale as well.
    EXPECT_FLOAT_EQ(JToken("2.5").OptFloat(0), 2.5f);
  }
  // Decided after the checks, so they have already run even when the test ends up marked as
  // skipped. The failure comes first: where the locale is required, its absence must not pass as a
  // skip.
  if (!native && CommaLocale::Required()) FAIL() << "the comma-decimal C locale the test script built is missing";
  if (!native) GTEST_SKIP() << "no comma-decimal C locale installed; checked with the C++ one";
}

TEST(JsonReaderTexts, EscapesCommentsAndSingleQuotes) {
  JToken root = JToken::Parse(
      "// leading comment\n"
      "{'name': 'it\\'s \"quoted\"', /* block */ \"e\": \"\\u00e9\\u4E2D\",\n"
      " \"esc\": \"\\b\\f\\n\\r\\t\\/\\\\\", \"pair\": \"\\ud83d\\ude00\", \"raw\": \"a\tb\"}");
  EXPECT_EQ(root["name"].AsString(), "it's \"quoted\"");
  EXPECT_EQ(root["e"].AsString(), "\xC3\xA9\xE4\xB8\xAD");
  EXPECT_EQ(root["esc"].AsString(), "\b\f\n\r\t/\\");
  EXPECT_EQ(root["pair"].AsString(), "\xF0\x9F\x98\x80");
  EXPECT_EQ(root["raw"].AsString(), "a\tb");
}

TEST(JsonReaderTexts, OptionsCanRefuseCommentsAndSingleQuotes) {
  JsonReader noComments("[1, // x\n 2]");
  noComments.SetAllowComments(false);
  // The two good reads are the opening bracket and the 1. The comma gives no token of its own, so
  // the third read runs into the comment and throws there.
  EXPECT_TRUE(noComments.Read());
  EXPECT_TRUE(noComments.Read());
  EXPECT_THROW(noComments.Read(), JsonException);

  JsonReader noQuotes("['a']");
  noQuotes.SetAllowSingleQuotedStrings(false);
  EXPECT_TRUE(noQuotes.Read());
  EXPECT_THROW(noQuotes.Read(), JsonException);
}

TEST(JsonReaderTokens, StreamsTokensWithTheirValues) {
  JsonReader reader(R"({"a": [1, 3000000000, 2.5, 1e40, "s", true, null]})");
  std::vector<JsonToken> tokens;
  while (reader.Read()) tokens.push_back(reader.Token());
  // A property name is a token separate from its value, while colons and commas produce none. The
  // four numbers show the same typing as in parsed trees: 3000000000 is a Long and 1e40 a Double.
  const std::vector<JsonToken> expected = {
      JsonToken::ObjectStart, JsonToken::PropertyName, JsonToken::ArrayStart, JsonToken::Int,
      JsonToken::Long,        JsonToken::Float,        JsonToken::Double,     JsonToken::String,
      JsonToken::Boolean,     JsonToken::Null,         JsonToken::ArrayEnd,   JsonToken::ObjectEnd};
  EXPECT_EQ(tokens, expected);
  EXPECT_TRUE(reader.EndOfJson());
}

TEST(JsonReaderErrors, MalformedTextsGiveTheExactMessage) {
  struct Case {
    const char* text;
    const char* message;
  };
  // Two kinds of message look alike. "Invalid token" gives the decimal code of the character that
  // starts a misplaced token, so 49 is '1', 34 is a double quote, 93 is ']' and 125 is '}'.
  // "Invalid character" quotes the character itself, where the text cannot be split into tokens.
  // Input that ends too early has a message of its own.
  const Case cases[] = {
      {"123", "Invalid token '49' in input string"},
      {"\"text\"", "Invalid token '34' in input string"},
      {"[1,2", "Input doesn't evaluate to proper JSON text"},
      {"{\"a\":", "Input doesn't evaluate to proper JSON text"},
      {"[\"abc", "Input doesn't evaluate to proper JSON text"},
      {"{} x", "Invalid character 'x' in input string"},
      {"[1,]", "Invalid token '93' in input string"},
      {"{\"a\":1,}", "Invalid token '125' in input string"},
      {"{\"a\" 1}", "Invalid token '49' in input string"},
      {"[01]", "Invalid character '1' in input string"},
      {"[1.]", "Invalid character ']' in input string"},
      {"[1a]", "Invalid character 'a' in input string"},
      {"[tru]", "Invalid character ']' in input string"},
      {"[True]", "Invalid character 'T' in input string"},
      {"[\"\\x\"]", "Invalid character 'x' in input string"},
      {"[\"\\u12G4\"]", "Invalid character 'G' in input string"},
      {"[1 2]", "Invalid token '50' in input string"},
      {"{1:2}", "Invalid token '49' in input string"},
      {"[/ 1]", "Invalid character '/' in input string"},
  };
  for (const Case& c : cases) {
    try {
      JToken::Parse(c.text);
      // Reached when nothing was thrown. The failure is non-fatal, so the remaining rows are still
      // checked.
      ADD_FAILURE() << c.text << " parsed";
    } catch (const JsonException& e) {
      EXPECT_STREQ(e.what(), c.message) << c.text;
    }
  }
}

// Parsing stops caring once the first object or array is closed: a second object or a stray
// bracket after it is dropped. A trailing character that starts no token is still an error, as "{}
// x" in the table above shows. A repeated name keeps its first position and takes its last value.
TEST(JsonReaderGrammar, TheFirstTopLevelValueWins) {
  EXPECT_EQ(JToken::Parse("{\"a\":1}{\"b\":2}").ToString(), "{\"a\":1}");
  EXPECT_EQ(JToken::Parse("[1] ]").ToString(), "[1]");
  EXPECT_EQ(JToken::Parse("[1] // trailing comment").ToString(), "[1]");
  EXPECT_EQ(JToken::Parse("{\"a\":1,\"a\":2,\"b\":3}").ToString(), "{\"a\":2,\"b\":3}");
}

TEST(JsonReaderGrammar, EscapedAndRepeatedNamesKeepTheirPlace) {
  // The escaped name outlives the texts read after it; its repeat replaces the value in place.
  JToken root = JToken::Parse(
      R"({"a\u0062": "x\ty", "c": {"\u0064": 1}, "a_rather_long_member_name": [1], "ab": 2})");
  EXPECT_EQ(root.ToString(), R"({"ab":2,"c":{"d":1},"a_rather_long_member_name":[1]})");
  EXPECT_EQ(root["c"].Name(), "c");
  EXPECT_EQ(root["a_rather_long_member_name"].Name(), "a_rather_long_member_name");
}

// Tests both sides of the limit: kMaxDepth open brackets parse, one more throws.
TEST(JsonReaderGrammar, NestingDepthIsBounded) {
  std::string deep(JsonReader::kMaxDepth, '[');
  deep += std::string(JsonReader::kMaxDepth, ']');
  EXPECT_NO_THROW(JToken::Parse(deep));
  std::string tooDeep(JsonReader::kMaxDepth + 1, '[');
  tooDeep += std::string(JsonReader::kMaxDepth + 1, ']');
  EXPECT_THROW(JToken::Parse(tooDeep), JsonException);
}

// A flat answer of empty arrays, each "[]," three bytes: the tree's size is bounded by its
// count of values, not by the answer's size cap.
TEST(JsonReaderGrammar, TheCountOfValuesIsBounded) {
  auto arrays = [](std::size_t count) {
    std::string text = "[";
    // An empty array takes two bytes and each one after the first adds a comma, so the text is 3 *
    // count + 1 bytes long, ten for a count of 3. The reservation covers that without regrowing.
    text.reserve(count * 3 + 2);
    for (std::size_t i = 0; i < count; ++i) text += i == 0 ? "[]" : ",[]";
    return text + "]";
  };
  // The enclosing array comes on top of the kMaxValues inner ones, and the text must still parse.
  EXPECT_EQ(JToken::Parse(arrays(JsonReader::kMaxValues)).AsArray().Count(),
            static_cast<int>(JsonReader::kMaxValues));
  try {
    JToken::Parse(arrays(JsonReader::kMaxValues + 1));
    ADD_FAILURE() << "a tree beyond the budget was built";
  } catch (const JsonException& error) {
    // The number is written out in the expected message, so a change of the limit has to be made
    // here too.
    EXPECT_NE(std::string(error.what()).find("more than 1048576 values"), std::string::npos) << error.what();
  }
}

TEST(JsonReaderFiles, ReadsTheSampleTableDocument) {
  std::ifstream in(std::string(GAME_TEST_DATA) + "/json/tables.json");
  // Fatal, because without the file the parse below would work on an empty text and hide the real
  // cause.
  ASSERT_TRUE(in) << "tests/data/json/tables.json";
  std::stringstream text;
  text << in.rdbuf();
  JObject root = JObject::OptParse(text.str());
  // Get walks down nested values by a dotted path. The key is spelled "Columes" in the data and
  // must be matched as it is.
  EXPECT_EQ(root.Get("Hero.Columes.1").AsString(), "Name");
  EXPECT_TRUE(root.Get("Hero.Values.0.2").IsFloat());
}

}  // namespace
}  // namespace Framework
