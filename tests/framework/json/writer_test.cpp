// The JSON writer: compact and indented forms, number forms, escaping and misuse.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "framework/json/JNumber.h"
#include "framework/json/JToken.h"
#include "framework/json/JsonWriter.h"

namespace Framework {
namespace {

// Checks the text that tokens and JsonWriter produce, from single numbers and strings to whole
// documents, and the errors for calls in the wrong order. Compact puts a value into a one-element
// array, writes that and cuts off the brackets. The detour is needed because ToString on a bare
// scalar gives display text, not JSON: 100.0f alone is "100", but inside an array it is "100.0".
// The misuse and caller-text tests drive a JsonWriter directly, where the order of the calls is
// what matters.
std::string Compact(const JToken& value) {
  JArray holder{value};
  std::string text = holder.ToString();
  return text.substr(1, text.size() - 2);
}

TEST(JsonWriterNumbers, FormsMatchTheStoredFiles) {
  struct Case {
    JToken value;
    const char* text;
  };
  // Whole floats keep ".0", so they are read back as floats and not as integers. The switch to
  // exponent form depends on the type: a float of 1234567 is still plain and 12345678 is not,
  // while a double stays plain at 123456789012345 and changes at 1e15. Downwards, 0.0001 is plain
  // and 0.00001 is not. Exponents carry a sign and at least two digits. Infinity and NaN have no
  // JSON form and become null.
  const Case cases[] = {
      {JToken(100.0f), "100.0"},
      {JToken(100), "100"},
      {JToken(int64_t{-5}), "-5"},
      {JToken(2.5f), "2.5"},
      {JToken(0.1f), "0.1"},
      {JToken(1e20), "1E+20"},
      {JToken(1e-7), "1E-07"},
      {JToken(0.0001), "0.0001"},
      {JToken(0.00001f), "1E-05"},
      {JToken(1234567.0f), "1234567.0"},
      {JToken(12345678.0f), "1.2345678E+07"},  // G7 would drift to 12345680
      {JToken(123456789012345.0), "123456789012345.0"},
      {JToken(1e15), "1E+15"},
      {JToken(-0.0f), "-0.0"},
      {JToken(1.0 / 3.0), "0.3333333333333333"},  // G15 would not read back equal
      {JToken(123456.7f), "123456.7"},
      {JToken(0.3f + 0.6f), "0.90000004"},  // round-trip form
      {JToken(std::numeric_limits<double>::infinity()), "null"},
      {JToken(std::nanf("")), "null"},
  };
  for (const Case& c : cases) EXPECT_EQ(Compact(c.value), c.text) << c.text;
}

TEST(JsonWriterNumbers, EveryFloatAndDoubleReadsBackEqual) {
  uint32_t state = 12345;
  auto next = [&] {
    // A fixed start value and unsigned arithmetic, which wraps modulo 2^32 by definition, give the
    // same bit patterns on each run.
    state = state * 1664525u + 1013904223u;
    return state;
  };
  for (int i = 0; i < 20000; ++i) {
    uint32_t bits = next();
    float f;
    // Random bits, not random values, so that tiny, huge, negative and subnormal numbers all have
    // a chance to come up.
    std::memcpy(&f, &bits, sizeof f);
    // NaN and infinity are written as null and cannot be read back. This also skips the double
    // half of the round.
    if (!std::isfinite(f)) continue;
    std::string text;
    JNumber::AppendFloat(text, f, true);
    JToken back = JToken::Parse("[" + text + "]")[0];
    ASSERT_TRUE(back.IsFloat() || back.IsDouble()) << text;
    ASSERT_EQ(back.AsFloat(), f) << text;

    uint64_t wide = (uint64_t{next()} << 32) | next();
    double d;
    std::memcpy(&d, &wide, sizeof d);
    if (!std::isfinite(d)) continue;
    // The append functions add to the end, so the float's text has to go first.
    text.clear();
    JNumber::AppendDouble(text, d, true);
    // Read with ParseDouble, since the document reader could narrow the value to a float.
    ASSERT_EQ(JNumber::ParseDouble(text), d) << text;
    // Within the float range the reader makes a float of it (float-first typing); beyond it the
    // double comes back whole.
    if (std::fabs(d) > std::numeric_limits<float>::max()) {
      JToken value = JToken::Parse("[" + text + "]")[0];
      ASSERT_TRUE(value.IsDouble()) << text;
      ASSERT_EQ(value.AsDouble(), d) << text;
    }
  }
}

TEST(JsonWriterTexts, EscapesEverythingOutsidePrintableAscii) {
  EXPECT_EQ(Compact(JToken("\xE4\xB8\xAD\xE6\x96\x87")), "\"\\u4E2D\\u6587\"");
  // The slash is left alone, although the reader accepts it escaped.
  EXPECT_EQ(Compact(JToken("a\tb/c\"d\\e\n\r\b\f")), "\"a\\tb/c\\\"d\\\\e\\n\\r\\b\\f\"");
  EXPECT_EQ(Compact(JToken(std::string("\x01\x7F", 2))), "\"\\u0001\\u007F\"");
  EXPECT_EQ(Compact(JToken("\xF0\x9F\x98\x80")), "\"\\uD83D\\uDE00\"");
  EXPECT_EQ(Compact(JToken("\xC3\xA9")), "\"\\u00E9\"");
  // A byte that is not valid UTF-8 is written as the replacement character, without an error.
  EXPECT_EQ(Compact(JToken("bad\xFF")), "\"bad\\uFFFD\"");
  // Built with a length, because a plain literal would end at the NUL and give an empty text.
  EXPECT_EQ(Compact(JToken(std::string(1, '\0'))), "\"\\u0000\"");
}

TEST(JsonWriterForms, CompactHasNoWhiteSpaceAndPrettyIndentsWithTabs) {
  JObject root{{"list", JArray()}};
  EXPECT_EQ(root.ToString(), "{\"list\":[]}");

  JObject nested = JObject::OptParse(R"({"a": 1, "b": [true, {"c": null}], "d": {}})");
  // Each level is indented by four tabs, and a space follows the colon. An empty object still puts
  // its closing brace on a line of its own.
  EXPECT_EQ(nested.ToFormatString(),
            "{\n"
            "\t\t\t\t\"a\": 1,\n"
            "\t\t\t\t\"b\": [\n"
            "\t\t\t\t\t\t\t\ttrue,\n"
            "\t\t\t\t\t\t\t\t{\n"
            "\t\t\t\t\t\t\t\t\t\t\t\t\"c\": null\n"
            "\t\t\t\t\t\t\t\t}\n"
            "\t\t\t\t],\n"
            "\t\t\t\t\"d\": {\n"
            "\t\t\t\t}\n"
            "}");
  EXPECT_EQ(JObject::OptParse(nested.ToFormatString()).ToString(), nested.ToString());
}

TEST(JsonWriterForms, ValuesHaveTheirOwnText) {
  EXPECT_EQ(JToken("plain").ToString(), "plain");
  // Display text again: a capital T and no quotes around strings, so none of this should be pasted
  // into a document.
  EXPECT_EQ(JToken(true).ToString(), "True");
  EXPECT_EQ(JToken(100.0f).ToString(), "100");
  EXPECT_EQ(JToken(nullptr).ToString(), "null");
  EXPECT_EQ(JToken::None("x").ToString(), "null");
}

TEST(JsonWriterErrors, MisuseGivesTheExactMessage) {
  struct Case {
    std::function<void(JsonWriter&)> steps;
    const char* message;
  };
  // Each row drives a fresh writer, and its last call is the one that must throw. A property name
  // that still waits for its value blocks both closing the object and adding another name. At the
  // top level a plain value is refused, as in the reader.
  const Case cases[] = {
      {[](JsonWriter& w) {
         w.WriteArrayStart();
         w.WriteArrayEnd();
         w.WriteArrayStart();
       },
       "A complete JSON symbol has already been written"},
      {[](JsonWriter& w) { w.WriteArrayEnd(); }, "Can't close an array here"},
      {[](JsonWriter& w) {
         w.WriteObjectStart();
         w.WriteArrayEnd();
       },
       "Can't close an array here"},
      {[](JsonWriter& w) { w.WriteObjectEnd(); }, "Can't close an object here"},
      {[](JsonWriter& w) {
         w.WriteObjectStart();
         w.WritePropertyName("a");
         w.WriteObjectEnd();
       },
       "Can't close an object here"},
      {[](JsonWriter& w) {
         w.WriteObjectStart();
         w.Write(1);
       },
       "Expected a property"},
      {[](JsonWriter& w) {
         w.WriteObjectStart();
         w.WriteArrayStart();
       },
       "Expected a property"},
      {[](JsonWriter& w) { w.WritePropertyName("a"); }, "Can't add a property here"},
      {[](JsonWriter& w) {
         w.WriteObjectStart();
         w.WritePropertyName("a");
         w.WritePropertyName("b");
       },
       "Can't add a property here"},
      {[](JsonWriter& w) { w.Write(5); }, "Can't add a value here"},
  };
  for (const Case& c : cases) {
    JsonWriter writer;
    try {
      c.steps(writer);
      ADD_FAILURE() << c.message << ": no exception";
    } catch (const JsonException& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
  // Formatted output needs an object or array at the top, unlike ToString, which accepts a bare 5.
  EXPECT_THROW(JToken(5).ToFormatString(), JsonException);
}

TEST(JsonWriterForms, WritesIntoACallersTextAndResets) {
  std::string out = "prefix:";
  // A writer given a string appends to it and leaves the existing text in place. Its own ToString
  // then stays empty.
  JsonWriter writer(out);
  writer.WriteObjectStart();
  writer.WritePropertyName("n");
  // The largest unsigned value is written in full, but the reader would bring it back as the Long
  // -1.
  writer.Write(uint64_t{18446744073709551615ull});
  writer.WritePropertyName("s");
  // The cast selects the overload for C strings; a null pointer there is written as null.
  writer.Write(static_cast<const char*>(nullptr));
  writer.WriteObjectEnd();
  EXPECT_EQ(out, "prefix:{\"n\":18446744073709551615,\"s\":null}");
  EXPECT_EQ(writer.ToString(), "");

  JsonWriter own;
  own.WriteArrayStart();
  own.WriteArrayEnd();
  // Without the reset the second array would throw, because a complete document has already been
  // written. The earlier "[]" is gone from the result.
  own.Reset();
  own.WriteArrayStart();
  own.Write(1.5);
  own.WriteArrayEnd();
  EXPECT_EQ(own.ToString(), "[1.5]");
}

}  // namespace
}  // namespace Framework
