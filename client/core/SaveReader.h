#pragma once
// Reading a module's member of the save root with every value checked on the way in. Each
// value is clamped to its meaningful range and each wrong kind defaulted, member by member,
// with one log line naming the member ("ModBag.3.Amount"), the value read and the value used.
// Nothing read here ever wraps: whole numbers are read as 64-bit and clamped.
//
//   SaveReader save(root, "ModPlayer");                        // wrong kind: logged, {}
//   PlayerLevel = save.Int("PlayerLevel", 1, 1, kMaxLevel);
//   const int amount = SaveReader::Int(member.Value["Amount"], "ModBag.3.Amount", 0, 0, max);

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/json/JToken.h"

namespace GameClient {

class SaveReader {
 public:
  // The object `root[key]`; a member of another kind is logged and read as an empty object.
  SaveReader(const Framework::JObject& root, std::string key);

  const Framework::JObject& Object() const { return object_; }
  const std::string& Key() const { return key_; }

  std::int64_t Long(std::string_view member, std::int64_t def, std::int64_t lo,
                    std::int64_t hi) const;
  int Int(std::string_view member, int def, int lo, int hi) const;
  double Real(std::string_view member, double def, double lo, double hi) const;
  // true, false, 1 and 0 (and their texts); other values are logged and give `def`.
  bool Bool(std::string_view member, bool def) const;
  // The member as an array or an object; another kind is logged and read as an empty one.
  Framework::JArray List(std::string_view member) const;
  Framework::JObject Record(std::string_view member) const;
  // A count whose bound comes from this build's tables (chapters done, the pass level): the
  // session uses it clamped to `tableHi`, and the save gets it back as stored while the
  // session has not moved past it, so a table that returns brings the progress back.
  struct TableBound {
    std::int64_t stored = 0;  // clamped to lo..hi only
    int used = 0;             // clamped to lo..tableHi as well
    std::int64_t Written(int current) const { return current == used ? stored : current; }
  };
  TableBound Bounded(std::string_view member, int def, int lo, int tableHi, int hi) const;

  // The same for any token; `where` names it in the log line. A missing token gives `def`
  // without a line.
  static std::int64_t Long(const Framework::JToken& value, std::string_view where,
                           std::int64_t def, std::int64_t lo, std::int64_t hi);
  static int Int(const Framework::JToken& value, std::string_view where, int def, int lo, int hi);
  static double Real(const Framework::JToken& value, std::string_view where, double def, double lo,
                     double hi);
  static bool Bool(const Framework::JToken& value, std::string_view where, bool def);
  static Framework::JArray List(const Framework::JToken& value, std::string_view where);
  static Framework::JObject Record(const Framework::JToken& value, std::string_view where);
  static TableBound Bounded(const Framework::JToken& value, std::string_view where, int def,
                            int lo, int tableHi, int hi);
  // A number that is whole and fits an int (an id); nullopt for anything else, without a line.
  static std::optional<int> Id(const Framework::JToken& value);
  // The whole number a token holds (numbers and number texts; a fraction is truncated),
  // saturated to 64 bits; nullopt for other kinds.
  static std::optional<std::int64_t> Whole(const Framework::JToken& value);

 private:
  std::string Where(std::string_view member) const;

  std::string key_;
  Framework::JObject object_;
};

}  // namespace GameClient
