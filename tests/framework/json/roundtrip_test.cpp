// Property: for random documents, parse -> write -> parse gives an equal tree, in both forms.

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "framework/json/JToken.h"

namespace Framework {
namespace {

// Deep structural equality (JToken's own == compares collections by identity).
bool SameTree(const JToken& a, const JToken& b) {
  if (a.IsObject() && b.IsObject()) {
    JObject x = a.AsObject(), y = b.AsObject();
    if (x.Count() != y.Count()) return false;
    // The second iterator has no end check of its own; the equal counts tested above keep it in
    // range. Members are compared by position, so the same members in another order count as
    // different.
    auto j = y.begin();
    for (auto i = x.begin(); i != x.end(); ++i, ++j) {
      if (i->Name != j->Name || !SameTree(i->Value, j->Value)) return false;
    }
    return true;
  }
  if (a.IsArray() && b.IsArray()) {
    if (a.Count() != b.Count()) return false;
    for (int i = 0; i < a.Count(); ++i) {
      if (!SameTree(a[i], b[i])) return false;
    }
    return true;
  }
  // Reached by scalars and by pairs of different shape, such as an array against an object.
  return a == b;
}

// Writes random JSON text by appending to one string, with Object and Array calling Value for
// their contents and Value calling them back for nesting. Every choice draws from the one seeded
// engine, so adding or removing a draw changes all that follows it.
class DocumentMaker {
 public:
  explicit DocumentMaker(uint32_t seed) : random_(seed) {}

  std::string Document() {
    std::string text;
    if (Pick(2) == 0) {
      Object(text, 0);
    } else {
      Array(text, 0);
    }
    return text;
  }

 private:
  // Gives 0 to n - 1, so n must be at least 1.
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  void Value(std::string& out, int depth) {
    // Cases 8 and 9 open a new object or array. Beyond depth 4 the draw stops at 7, which leaves
    // scalars and ends the recursion: the outermost container is depth 0 and the deepest possible
    // one is depth 5.
    switch (Pick(depth > 4 ? 8 : 10)) {
      case 0: out += std::to_string(static_cast<int32_t>(random_())); break;
      case 1:
        out += std::to_string(static_cast<int64_t>((uint64_t{random_()} << 32) | random_()));
        break;
      case 2: {  // a decimal number text, sometimes with an exponent
        char buffer[64];
        double mantissa = std::uniform_real_distribution<double>(-1000, 1000)(random_);
        // One time in three the exponent is drawn from -350 to 349, which reaches past both ends
        // of the double range. Otherwise it is 0 and the text still ends in "e0", so even "13e0"
        // is read as a floating number, not an integer.
        int exponent = Pick(3) == 0 ? Pick(700) - 350 : 0;
        std::snprintf(buffer, sizeof buffer, "%.*fe%d", Pick(12), mantissa, exponent);
        std::string text = buffer;
        for (char& c : text) {
          // snprintf takes its decimal point from the C locale, and a comma would split the number
          // in two.
          if (c == ',') c = '.';
        }
        out += text;
        break;
      }
      case 3: String(out); break;
      case 4: out += Pick(2) ? "true" : "false"; break;
      case 5: out += "null"; break;
      case 6: out += std::to_string(Pick(100)); break;
      case 7: String(out); break;
      case 8: Object(out, depth + 1); break;
      default: Array(out, depth + 1); break;
    }
  }

  void String(std::string& out) {
    // The pieces are JSON source, not decoded text. The last one is a high surrogate without its
    // low half.
    static const char* const kPieces[] = {"a",       "Level",          " ",        "\\n", "\\\"",
                                          "\\u4e2d", "\\ud83d\\ude00", "\xC3\xA9", "/",   "\\t",
                                          "\\u0001", "\\\\",           "\\ud800"};
    out += '"';
    int count = Pick(12);
    // The 13 is the length of kPieces and has to change with it.
    for (int i = 0; i < count; ++i) out += kPieces[Pick(13)];
    out += '"';
  }

  void Object(std::string& out, int depth) {
    out += '{';
    int count = Pick(6);
    for (int i = 0; i < count; ++i) {
      if (i) out += ',';
      out += "\"k" + std::to_string(Pick(8)) + "\":";  // repeated names happen
      Value(out, depth);
    }
    out += '}';
  }

  void Array(std::string& out, int depth) {
    out += '[';
    int count = Pick(6);
    for (int i = 0; i < count; ++i) {
      if (i) out += ',';
      Value(out, depth);
    }
    out += ']';
  }

  std::mt19937 random_;
};

TEST(JsonRoundTrip, WrittenTreesReadBackEqual) {
  DocumentMaker maker(20261227);
  int checked = 0;
  for (int i = 0; i < 3000; ++i) {
    std::string text = maker.Document();
    JToken first;
    try {
      first = JToken::Parse(text);
    } catch (const JsonException&) {
      continue;  // an exponent overflow of the generator
    }
    std::string compact = first.ToString();
    JToken second = JToken::Parse(compact);
    ASSERT_TRUE(SameTree(first, second)) << text << "\n" << compact;
    // Writing must also settle: the tree read back gives the very same text, which is stricter
    // than comparing values.
    ASSERT_EQ(second.ToString(), compact);
    ASSERT_TRUE(SameTree(first, JToken::Parse(first.ToFormatString()))) << text;
    ASSERT_TRUE(SameTree(first, first.Copy()));
    ++checked;
  }
  // Keeps the test from passing with most documents skipped; of 3000, at most 499 may fail to
  // parse.
  EXPECT_GT(checked, 2500);
}

}  // namespace
}  // namespace Framework
