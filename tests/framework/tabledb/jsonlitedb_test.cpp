// The table database over {"Columes": [...], "Values": [[...]]} tables.

#include "framework/tabledb/JsonLiteDB.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace Framework {
namespace {

// Loads small tables from text, from a parsed tree and from a file, and reads them back by reader,
// by row and column index, and by name. A lookup goes from the database to a table pointer, which
// is null for an unloaded table, and from there to cells, where a missing one is a None token and
// not an error. Only a malformed table throws, and it costs the database its earlier tables as
// well.
constexpr const char* kTables = R"({
  "Hero": {"Columes": ["ID", "Name"], "Values": [[1, "a"], [2]]},
  "Empty": {"Columes": ["ID"], "Values": []}
})";

TEST(JsonLiteDB, ReaderWalksRowsAndShortRowsGiveNone) {
  JsonLiteDB db;
  db.Load(std::string_view(kTables));
  ASSERT_TRUE(db.Inited());
  const auto* hero = db["Hero"];
  ASSERT_NE(hero, nullptr);
  auto reader = hero->GetReader();
  // A new reader stands in front of row 0, so Read has to be called once before there is a cell to
  // see.
  EXPECT_TRUE(reader["ID"].IsNone());  // before the first Read
  ASSERT_TRUE(reader.Read());
  EXPECT_TRUE(reader["ID"].IsInt());
  EXPECT_EQ(reader["ID"].AsInt(), 1);
  EXPECT_EQ(reader["Name"].AsString(), "a");
  EXPECT_EQ(reader.ToString(), R"([1,"a"])");
  ASSERT_TRUE(reader.Read());
  // The second row is [2]: column 1 exists in the table but not in this row, so the cell is None.
  EXPECT_TRUE(reader["Name"].IsNone());
  EXPECT_EQ(reader["Name"].OptString("-"), "-");
  EXPECT_TRUE(reader["Unknown"].IsNone());
  EXPECT_FALSE(reader.Read());

  EXPECT_FALSE(db["Empty"]->GetReader().Read());
  EXPECT_EQ(hero->GetColumeOrdinal("Name"), 1);
  // Column names are matched with their case, and -1 stands for an unknown one.
  EXPECT_EQ(hero->GetColumeOrdinal("name"), -1);
  // The -1 from an unknown column can be passed straight on and still gives None.
  EXPECT_TRUE(hero->GetValue(0, -1).IsNone());
  EXPECT_TRUE(hero->GetValue(5, 0).IsNone());
  // Rows count from 0, so with two rows index 2 is the first one past the end.
  EXPECT_TRUE(hero->GetRow(2).IsNone());
  EXPECT_EQ(hero->RowsCount(), 2);
  // Names come in the order of the text; sorted, "Empty" would be first.
  EXPECT_EQ(db.TableNames(), (std::vector<std::string>{"Hero", "Empty"}));
}

TEST(JsonLiteDB, TablesAreGoneBeforeLoadAndAfterReset) {
  JsonLiteDB db;
  EXPECT_EQ(db["Hero"], nullptr);
  db.Load(std::string_view(kTables));
  db.Reset();
  EXPECT_FALSE(db.Inited());
  EXPECT_EQ(db["Hero"], nullptr);
}

TEST(JsonLiteDB, RowsShareTheLoadedTree) {
  JObject root = JObject::OptParse(kTables);
  JsonLiteDB db;
  db.Load(root);
  // Changes row 0 through the caller's own tree after the load. The database sees "changed"
  // because it holds the same row and not a copy, so a caller must not edit a tree it has handed
  // over unless that is wanted.
  root.Get("Hero.Values.0").AsArray().Set(1, "changed");
  EXPECT_EQ(db["Hero"]->GetValue(0, 1).AsString(), "changed");
}

// A cell of the wrong type is a type error (JInvalidTypeException); a repeated column is not.
TEST(JsonLiteDB, MalformedTablesThrowAndLeaveTheDatabaseEmpty) {
  struct Case {
    const char* text;
    const char* message;
    bool typeError;
  };
  // Row and column numbers in the messages count from 0: in [[1], 1] the bad row is the second,
  // reported as row 1.
  const Case cases[] = {
      {R"({"T": 5})", "table \"T\" is not an object", true},
      {R"({"T": {"Values": []}})", "table \"T\": \"Columes\" is missing or not an array", true},
      {R"({"T": {"Columes": ["A"]}})", "table \"T\": \"Values\" is missing or not an array", true},
      {R"({"T": {"Columes": ["A", 1], "Values": []}})", "table \"T\": column 1 is not a text", true},
      {R"({"T": {"Columes": ["A", null], "Values": []}})", "table \"T\": column 1 is not a text",
       true},
      {R"({"T": {"Columes": ["A"], "Values": [[1], 1]}})",
       "table \"T\" row 1 is not an array of cells", true},
      {R"({"T": {"Columes": ["A", "A"], "Values": []}})", "Duplicate column \"A\" in table \"T\"",
       false},
      {R"([1])", "Try to do AsObject() on Array token! (name=\"\")", true},
  };
  for (const Case& c : cases) {
    JsonLiteDB db;
    // Starts from good tables so that the failing load has something to lose; "Hero" must be gone
    // afterwards.
    db.Load(std::string_view(kTables));
    try {
      db.Load(std::string_view(c.text));
      // Reached only when the load did not throw, which would otherwise pass unnoticed.
      ADD_FAILURE() << c.text << " loaded";
    } catch (const JException& e) {
      EXPECT_STREQ(e.what(), c.message) << c.text;
      // A dynamic_cast of a pointer gives null for another type, so the duplicate column, with
      // typeError false, must come as an exception that is not a JInvalidTypeException.
      EXPECT_EQ(dynamic_cast<const JInvalidTypeException*>(&e) != nullptr, c.typeError) << c.text;
    }
    EXPECT_FALSE(db.Inited()) << c.text;
    EXPECT_EQ(db["Hero"], nullptr) << c.text;
  }
}

TEST(JsonLiteDB, ReadsTheSampleDataFile) {
  std::ifstream in(std::string(GAME_TEST_DATA) + "/json/tables.json");
  std::stringstream text;
  text << in.rdbuf();
  JsonLiteDB db;
  // The string behind this view dies at the end of the statement, so Load must not keep views into
  // it.
  db.Load(std::string_view(text.str()));
  auto reader = db["Hero"]->GetReader();
  std::vector<std::string> names;
  while (reader.Read()) names.push_back(reader["Name"].OptString());
  EXPECT_EQ(names, (std::vector<std::string>{"Archer", "Pharaoh", "\xE5\xBC\x93\xE6\x89\x8B"}));
  EXPECT_TRUE(db["Item"]->GetValue(1, 1).IsNull());
  EXPECT_EQ(db["Item"]->GetValue(0, 1).AsInt(), 99999);
}

}  // namespace
}  // namespace Framework
