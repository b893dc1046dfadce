// The JSON tree: reader strengths, conversions, member access, copy, merge and equality.

#include "framework/json/JToken.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <optional>

namespace Framework {
namespace {

// Pins down how JSON tokens convert, report errors, share data, merge and compare, mostly through
// tables of cases run in one loop. The readers come in three strengths: As throws, Get returns an
// empty optional, and Opt falls back to a default. Objects and arrays are handles to shared data,
// so several tests change one handle and look through another. MessageOf runs an action and
// returns the text of the JException it throws, which lets a table compare exact messages; other
// exception types pass through and fail the test.
template <typename F>
std::string MessageOf(F&& action) {
  try {
    action();
  } catch (const JException& e) {
    return e.what();
  }
  // A marker rather than an empty text, so a call that wrongly succeeds shows up in the
  // comparison.
  return "(no exception)";
}

TEST(JTokenReaders, NumberKindsConvertByPlainCastsAndANumberTheTypeCannotHoldIsNone) {
  struct Case {
    const char* label;
    JToken token;
    std::optional<int32_t> asInt;
    std::optional<int64_t> asLong;
  };
  // (1LL << 32) + 1 has the low 32 bits 1, so a bare cast would quietly give 1 where none is
  // expected. 3e9 is above INT32_MAX, 2147483647, but fits 64 bits, so only the int readers reject
  // it.
  const Case cases[] = {
      {"float truncates toward zero", JToken(2.9f), 2, 2},
      {"negative double truncates toward zero", JToken(-2.9), -2, -2},
      {"a long past 32 bits is no int, never its low bits", JToken(int64_t{(1LL << 32) + 1}), std::nullopt,
       (1LL << 32) + 1},
      {"a long below 32 bits is no int", JToken(int64_t{-(1LL << 31) - 1}), std::nullopt, -(1LL << 31) - 1},
      {"a long inside 32 bits is one", JToken(int64_t{-(1LL << 31)}), INT32_MIN, -(1LL << 31)},
      {"NaN is none", JToken(std::numeric_limits<double>::quiet_NaN()), std::nullopt, std::nullopt},
      {"infinity is none", JToken(std::numeric_limits<float>::infinity()), std::nullopt, std::nullopt},
      {"a double past 32 bits is no int", JToken(3e9), std::nullopt, 3000000000LL},
      {"1e300 is neither", JToken(1e300), std::nullopt, std::nullopt},
      {"int widens", JToken(-7), -7, -7},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.token.GetInt(), c.asInt) << c.label;
    EXPECT_EQ(c.token.GetLong(), c.asLong) << c.label;
    // 99 appears nowhere in the table, so getting it back proves that the default was used.
    EXPECT_EQ(c.token.OptInt(99), c.asInt.value_or(99)) << c.label;
    EXPECT_EQ(c.token.OptLong(99), c.asLong.value_or(99)) << c.label;
    if (!c.asInt) {
      EXPECT_THROW(c.token.AsInt(), std::exception) << c.label;
    }
  }
  EXPECT_FLOAT_EQ(JToken(3).AsFloat(), 3.0f);
  EXPECT_DOUBLE_EQ(JToken(0.5f).AsDouble(), 0.5);
}

TEST(JTokenReaders, TextsParseOnlyInOptReaders) {
  JToken twelve(" 12 ");
  EXPECT_EQ(twelve.OptInt(0), 12);
  EXPECT_EQ(twelve.OptLong(0), 12);
  EXPECT_FALSE(twelve.GetInt().has_value());
  // The strict readers refuse text even when it spells a number; only the Opt readers trim and
  // parse it.
  EXPECT_EQ(MessageOf([&] { twelve.AsInt(); }), "Try to do AsInt() on String token! (name=\"\")");

  struct Case {
    const char* text;
    int32_t optInt;
    float optFloat;
    int optBool;  // -1: default
  };
  // 7 is the default passed below. 2147483648 is one past INT32_MAX, so OptInt falls back while
  // OptFloat still reads it. "1.5" and "1e3" are not integer texts, and "inf" is not accepted as a
  // float.
  const Case cases[] = {
      {"abc", 7, 7.0f, -1},
      {"+5", 5, 5.0f, -1},
      {"-2147483648", INT32_MIN, -2147483648.0f, -1},
      {"2147483648", 7, 2147483648.0f, -1},
      {"1.5", 7, 1.5f, -1},
      {"1e3", 7, 1000.0f, -1},
      {" TRUE ", 7, 7.0f, 1},
      {"false", 7, 7.0f, 0},
      {"inf", 7, 7.0f, -1},
      {"", 7, 7.0f, -1},
  };
  for (const Case& c : cases) {
    JToken token(c.text);
    EXPECT_EQ(token.OptInt(7), c.optInt) << c.text;
    EXPECT_FLOAT_EQ(token.OptFloat(7.0f), c.optFloat) << c.text;
    if (c.optBool < 0) {
      // Asking with both defaults shows that the result follows the default and is not a fixed
      // value.
      EXPECT_TRUE(token.OptBool(true)) << c.text;
      EXPECT_FALSE(token.OptBool(false)) << c.text;
    } else {
      // Passes the opposite of the expected value as the default, so a fallback cannot pass for a
      // parsed text: for " TRUE " the default is false and the result must be true.
      EXPECT_EQ(token.OptBool(c.optBool == 0), c.optBool == 1) << c.text;
    }
  }
}

TEST(JTokenReaders, OptStringGivesTheValuesText) {
  EXPECT_EQ(JToken(true).OptString("d"), "True");
  EXPECT_EQ(JToken(false).OptString(), "False");
  EXPECT_EQ(JToken(5).OptString("d"), "5");
  EXPECT_EQ(JToken(2.5f).OptString("d"), "2.5");
  // Null and None have no text of their own, so both give the default, which is empty when
  // omitted.
  EXPECT_EQ(JToken(nullptr).OptString("d"), "d");
  EXPECT_EQ(JToken().OptString(), "");
  EXPECT_FALSE(JToken(5).GetString().has_value());
  EXPECT_THROW(JToken(5).AsString(), JInvalidTypeException);
}

TEST(JTokenReaders, WrongKindsThrowNamingTheOperation) {
  JObject object;
  // Storing the array under "list" also names it, and the messages below quote that name. Tokens
  // never stored have an empty one.
  object.Set("list", JArray{1});
  struct Case {
    std::function<void()> action;
    const char* message;
  };
  // The first row fails on the second lookup: object["Level"] gives a None that remembers its
  // name, and indexing that None throws.
  const Case cases[] = {
      {[&] { object["Level"]["x"]; }, "Try to do Get[string]() on None token! (name=\"Level\")"},
      {[&] { object.AsArray(); }, "Try to do AsArray() on Object token! (name=\"\")"},
      {[&] { object["list"].AsObject(); }, "Try to do AsObject() on Array token! (name=\"list\")"},
      {[&] { JToken(1)[0]; }, "Try to do Get[int]() on Number token! (name=\"\")"},
      {[&] { JToken(true).Set(0, 1); }, "Try to do Set[int]() on Bool token! (name=\"\")"},
      {[&] { JToken(nullptr).Set("a", 1); }, "Try to do Set[string]() on Null token! (name=\"\")"},
      {[&] { JToken("x").Count(); }, "Try to do Count() on String token! (name=\"\")"},
      {[&] { object["list"]["one"]; }, "Try to do Get[string]() on Array token! (name=\"list\")"},
      {[&] { object["list"][1]; }, "Index 1 out of array range! (count=1,name=\"list\")"},
      {[&] { object["list"].AsArray().Set(-1, 2); },
       "Index -1 out of array range! (count=1,name=\"list\")"},
      {[&] { JToken::None("gone").AsBool(); }, "Try to do AsBool() on None token! (name=\"gone\")"},
  };
  for (const Case& c : cases) EXPECT_EQ(MessageOf(c.action), c.message);
  EXPECT_THROW(object["list"][1], JIndexOutOfRangeException);
  EXPECT_EQ(std::string(JInvalidTypeException::Cast("Vector2", "JToken").what()),
            "Can not cast from Vector2 to JToken!");
}

TEST(JTokenAccess, MissingMembersAreNamedNones) {
  JObject root = JObject::OptParse(R"({"a": {"b": {"c": 3}}, "list": [10, 20], "n": null})");
  JToken missing = root["Level"];
  EXPECT_TRUE(missing.IsNone());
  EXPECT_EQ(missing.Name(), "Level");
  EXPECT_EQ(missing.OptInt(7), 7);
  EXPECT_EQ(root.Count(), 3);  // a miss does not add a member

  EXPECT_EQ(root.Get("a.b.c").AsInt(), 3);
  // The walk stops finding members at x, yet the resulting None carries the last part of the path,
  // "y".
  EXPECT_EQ(root.Get("a.x.y").Name(), "y");
  EXPECT_TRUE(root.Get("a.x.y").IsNone());
  EXPECT_EQ(root.Get("list.1").AsInt(), 20);
  EXPECT_EQ(root.Get("a.b.c.d").Name(), "d");
  // A number has no members to walk into, so the path is not split and the None is named by all of
  // it.
  EXPECT_EQ(JToken(3).Get("a.b").Name(), "a.b");
  // A path that reaches an array keeps the array's range check: a missing member gives None, but a
  // bad index throws.
  EXPECT_THROW(root.Get("list.5"), JIndexOutOfRangeException);

  EXPECT_TRUE(root["n"].IsNull());
  // IsValid is false for a stored null as well as for a miss; IsNone tells the two apart.
  EXPECT_FALSE(root["n"].IsValid());
  EXPECT_FALSE(root["n"].IsNone());
  EXPECT_TRUE(root["a"].IsValid());
}

TEST(JTokenAccess, ArraysIndexByIntegerTextAndAtNeverThrows) {
  JArray list{10, 20, 30};
  // A text index works on an array only if it spells an integer; other text is a type error, not a
  // miss.
  EXPECT_EQ(list["1"].AsInt(), 20);
  EXPECT_THROW(list["one"], JInvalidTypeException);
  EXPECT_THROW(list[3], JIndexOutOfRangeException);
  EXPECT_TRUE(list.At(3).IsNone());
  EXPECT_TRUE(list.At(-1).IsNone());
  // At also gives None on a token that is no array, where operator[] would throw.
  EXPECT_TRUE(JToken(5).At(0).IsNone());
  EXPECT_EQ(JToken(list).At(2).AsInt(), 30);
  EXPECT_EQ(list.First().AsInt(), 10);
  EXPECT_EQ(list.Last().AsInt(), 30);
  EXPECT_TRUE(JArray().First().IsNone());
}

TEST(JTokenBuilding, NoneIsStoredAsNullAndNamesFollowTheLastStore) {
  JObject save;
  JObject game;
  // None cannot be a stored value, so it turns into null. The name belongs to the shared object,
  // which is why game, stored through another handle, sees it change.
  save.Set("ModGame", game).Set("Gone", JToken()).Set("Level", 3);
  EXPECT_TRUE(save["Gone"].IsNull());
  EXPECT_EQ(game.Name(), "ModGame");
  save.Set("Other", game);
  EXPECT_EQ(game.Name(), "Other");

  JArray list;
  list.Add(JToken()).Add(1).Add("x");
  // The list is now [5, null, 1, "x"], with the 5 kept as a long. Removing the value 1 and then
  // index 0 leaves [null,"x"].
  list.Insert(0, int64_t{5});
  EXPECT_TRUE(list[1].IsNull());
  EXPECT_TRUE(list[0].IsLong());
  EXPECT_EQ(list.IndexOf(JToken("x")), 3);
  EXPECT_TRUE(list.Remove(JToken(1)));
  EXPECT_FALSE(list.Contains(JToken(1)));
  list.RemoveAt(0);
  EXPECT_EQ(list.ToString(), R"([null,"x"])");

  // Setting an existing name replaces the value in place; order is insertion order.
  JObject ordered{{"z", 1}, {"a", 2}, {"m", 3}};
  // "a" stays second; removing and adding it again would have moved it to the end.
  ordered.Set("a", 20);
  EXPECT_EQ(ordered.ToString(), R"({"z":1,"a":20,"m":3})");
  EXPECT_TRUE(ordered.Remove("z"));
  EXPECT_EQ(ordered.Keys(), (std::vector<std::string>{"a", "m"}));
}

TEST(JTokenBuilding, LargeObjectsKeepOrderAndFindEveryMember) {
  // Appended, not "k" + ...: g++ 12 Release warns falsely (-Wrestrict) on that form.
  auto key = [](int i) {
    std::string name = "k";
    name += std::to_string(i);
    return name;
  };
  JObject big;
  // Inserts k199 first with value 0 and k0 last with value 199, so key(i) holds 199 - i.
  for (int i = 0; i < 200; ++i) big.Set(key(199 - i), i);
  big.Set("k150", -1);
  EXPECT_TRUE(big.Remove("k10"));
  // 200 members less the removed k10; setting k150 again replaced its value and added nothing.
  EXPECT_EQ(big.Count(), 199);
  EXPECT_EQ(big["k150"].AsInt(), -1);
  EXPECT_TRUE(big["k10"].IsNone());
  for (int i = 0; i < 200; ++i) {
    if (i == 10 || i == 150) continue;
    EXPECT_EQ(big[key(i)].AsInt(), 199 - i);
  }
  EXPECT_EQ(big.begin()->Name, "k199");
}

TEST(JTokenBuilding, HandlesShareAndCopyIsDeep) {
  JObject root;
  JArray list{1};
  root.Set("list", list);
  list.Add(2);  // the stored array is the same array
  EXPECT_EQ(root["list"].Count(), 2);

  JObject copy = root.Copy();
  // Reaches into the nested array on purpose: a shallow copy would show the 3 in root as well.
  copy["list"].AsArray().Add(3);
  EXPECT_EQ(root["list"].Count(), 2);
  EXPECT_EQ(copy["list"].Count(), 3);
  EXPECT_NE(JToken(copy), JToken(root));  // collections compare by identity
  // ToJson gives a handle to the same object, so identity holds, unlike for the copy above.
  EXPECT_EQ(JToken(root), JToken(root.ToJson()));
  // Copying a None drops the name it carried.
  EXPECT_EQ(JToken::None("x").Copy().Name(), "");
  EXPECT_EQ(JToken(std::string(40, 'y')).Copy(), JToken(std::string(40, 'y')));
}

TEST(JTokenEquality, ValuesCompareByKindAndValue) {
  struct Case {
    JToken a;
    JToken b;
    bool equal;
  };
  // Kind counts before value: 1 as int, long and float are three different tokens. None ignores
  // its name, and NaN equals NaN, unlike with the C++ operator.
  const Case cases[] = {
      {JToken(1), JToken(1), true},
      {JToken(1), JToken(int64_t{1}), false},
      {JToken(1), JToken(1.0f), false},
      {JToken(1.0f), JToken(1.0), false},
      {JToken("a"), JToken("a"), true},
      {JToken(std::string(30, 'a')), JToken(std::string(30, 'a')), true},
      {JToken("a"), JToken("b"), false},
      {JToken(nullptr), JToken(nullptr), true},
      {JToken::None("a"), JToken::None("b"), true},
      {JToken::None(), JToken(nullptr), false},
      {JToken(true), JToken(1), false},
      {JToken(std::nanf("")), JToken(std::nanf("")), true},
      {JToken(std::optional<int>()), JToken(nullptr), true},
      {JToken(std::optional<int>(4)), JToken(4), true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.a == c.b, c.equal) << c.a.ToString() << " vs " << c.b.ToString();
    if (c.equal) {
      // Equal tokens must hash alike, or hashed containers would miss them.
      EXPECT_EQ(c.a.HashCode(), c.b.HashCode());
    }
  }
  JObject root{{"Level", 3}};
  EXPECT_TRUE(root["Level"] == 3);
  EXPECT_FALSE(root["Level"] == int64_t{3});
}

TEST(JTokenMerge, MergesObjectsAndArraysRecursivelyAndReplacesTheRest) {
  JObject a = JObject::OptParse(R"({"a": {"x": 1}, "l": [1, 2], "s": "keep", "r": [1]})");
  JObject b = JObject::OptParse(R"({"a": {"y": 2}, "l": [9], "b": 3, "r": {"o": 1}})");
  // Objects merge by name and arrays by index, so [1,2] with [9] gives [9,2]. Where the kinds
  // differ, as for "r", the incoming value replaces the old one. New names such as "b" go to the
  // end.
  a.Merge(b);
  EXPECT_EQ(a.ToString(), R"({"a":{"x":1,"y":2},"l":[9,2],"s":"keep","r":{"o":1},"b":3})");
  // Merged values are copies: changing b afterwards leaves a alone.
  b["r"].AsObject().Set("o", 5);
  EXPECT_EQ(a.Get("r.o").AsInt(), 1);

  JArray left = JArray::OptParse(R"([{"a": 1}, [1], 3])");
  // Pairs the elements by position: the objects join, [1] becomes [7,8], 3 gives way to "x", and
  // the extra 4 is appended.
  left.Merge(JArray::OptParse(R"([{"b": 2}, [7, 8], "x", 4])"));
  EXPECT_EQ(left.ToString(), R"([{"a":1,"b":2},[7,8],"x",4])");

  JObject self{{"a", 1}};
  // Merging an object into itself must end and leave it unchanged, though source and target are
  // the same data.
  EXPECT_EQ(self.Merge(self).ToString(), R"({"a":1})");
}

TEST(JTokenParse, OptionalFormsNeverThrow) {
  EXPECT_TRUE(JToken::Parse("").IsNone());
  EXPECT_TRUE(JToken::Parse("  \n").IsNone());
  EXPECT_EQ(JObject::OptParse("").Count(), 0);
  EXPECT_EQ(JObject::OptParse("not json").Count(), 0);
  EXPECT_EQ(JObject::OptParse("[1]").Count(), 0);
  // Passing nullopt as the default lets the caller tell a wrong root kind from an empty object.
  EXPECT_FALSE(JObject::OptParse("[1]", std::nullopt).has_value());
  EXPECT_FALSE(JObject::Parse("[1]").has_value());
  EXPECT_EQ(JArray::OptParse("{}").Count(), 0);
  EXPECT_EQ(JArray::OptParse("[1,2]").Count(), 2);
  EXPECT_EQ(JToken::OptParse("{", JToken(5)), JToken(5));
  // Parse returns an empty optional for valid JSON of the wrong kind but throws on malformed text;
  // OptParse turns both into the default.
  EXPECT_THROW(JObject::Parse("{"), JsonException);
}

TEST(JTokenEnums, EnumReadersCastTheInteger) {
  enum class Kind { A = 0, B = 1, C = 2 };
  EXPECT_EQ(JToken(2).AsEnum<Kind>(), Kind::C);
  EXPECT_EQ(JToken().OptEnum(Kind::B), Kind::B);
  // The Opt reader parses number text here too, so "1" gives B and not the default A.
  EXPECT_EQ(JToken("1").OptEnum(Kind::A), Kind::B);
}

}  // namespace
}  // namespace Framework

namespace Framework {
namespace {

TEST(JTokenLifetime, PartsOfAParsedTreeOutliveItsRoot) {
  JObject kept;
  JArray list;
  {
    // The root handle dies with this block, so the two parts must keep the parsed data they use
    // alive themselves.
    JToken root = JToken::Parse(
        R"({"a": {"long": "a text well beyond the inline size", "n": 1}, "l": [1, 2, 3]})");
    kept = root["a"].AsObject();
    list = root["l"].AsArray();
  }
  EXPECT_EQ(kept["long"].AsString(), "a text well beyond the inline size");
  // A parsed array grows past the room it was parsed with, and shrinks again.
  for (int i = 0; i < 100; ++i) list.Add(JToken(std::string(20, static_cast<char>('a' + i % 26))));
  list.Insert(1, "inserted");
  list.RemoveAt(0);
  // 3 parsed + 100 added + 1 inserted - 1 removed = 103. The list now starts "inserted", 2, 3, so
  // the text added at i = 99 sits at index 3 + 99 = 102.
  EXPECT_EQ(list.Count(), 103);
  EXPECT_EQ(list[0].AsString(), "inserted");
  EXPECT_EQ(list[102].AsString(), std::string(20, 'a' + 99 % 26));
  kept.Set("added", list);
  EXPECT_EQ(kept.Count(), 3);
  EXPECT_EQ(kept.Get("added.1").AsInt(), 2);
}

}  // namespace
}  // namespace Framework
