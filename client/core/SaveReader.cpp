/*
 * Turns loosely typed members of the save into bounded C++ values. The constructor takes one
 * object out of the save root; the member readers look a name up in it, build the dotted name for
 * the log and pass both to the static reader of the same name, which does the work. Long, Bool and
 * Id get their number from Whole, Int and Bounded go through Long, and Real converts by itself. A
 * missing token gives the default, or an empty collection, without a log line, while a wrong kind
 * is logged, except by Whole and Id, which answer nullopt and leave the reaction to the caller.
 */
#include "client/core/SaveReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/NumberCast.h"
#include "framework/json/JNumber.h"

namespace GameClient {

using Framework::JToken;

namespace {

// The stored value for a log line: short values as they are, collections by their kind.
std::string Shown(const JToken& value) {
  if (value.IsObject()) return "an object";
  if (value.IsArray()) return "an array";
  // At most 24 bytes of a text reach the log, so one long member cannot flood the line.
  if (value.IsString()) return "the text \"" + value.OptString().substr(0, 24) + "\"";
  return value.ToString();
}

}  // namespace

SaveReader::SaveReader(const Framework::JObject& root, std::string key) : key_(std::move(key)) {
  // The parameter has been moved from, so only key_ may be used here.
  const JToken value = root[key_];
  if (value.IsObject()) {
    // On the other paths object_ stays empty, so every later member read finds nothing and gives
    // its default.
    object_ = value.AsObject();
  } else if (value.IsValid()) {
    Engine::Log::Warning("[存档]", key_, " is ", Shown(value),
                         ", not an object; this part of the save starts from its defaults");
  }
}

std::string SaveReader::Where(std::string_view member) const {
  return key_ + "." + std::string(member);
}

std::optional<std::int64_t> SaveReader::Whole(const JToken& value) {
  if (value.IsInt() || value.IsLong()) return value.GetLong();
  if (value.IsFloat() || value.IsDouble()) {
    const double number = value.GetDouble().value_or(0.0);
    // NaN has no nearest whole number to saturate to, so it counts as no number.
    if (std::isnan(number)) return std::nullopt;
    return Engine::SaturatingCast<std::int64_t>(number);
  }
  if (value.IsString()) {
    const std::string text = value.OptString();
    // Parsed as a whole number first because a double holds only 53 bits exactly:
    // "9007199254740993" would lose its last digit on the way through ParseDouble.
    if (std::optional<std::int64_t> whole = Framework::JNumber::ParseLong(text)) return whole;
    const std::optional<double> number = Framework::JNumber::ParseDouble(text);
    if (number && !std::isnan(*number)) return Engine::SaturatingCast<std::int64_t>(*number);
  }
  return std::nullopt;
}

// Needs lo <= hi, as std::clamp does. With the range 1..100 a stored 150 gives 100 and a log line.
// The default is returned as passed, without being clamped, so the caller must choose one that is
// valid.
std::int64_t SaveReader::Long(const JToken& value, std::string_view where, std::int64_t def,
                              std::int64_t lo, std::int64_t hi) {
  if (!value.IsValid()) return def;  // missing: an older save
  const std::optional<std::int64_t> whole = Whole(value);
  if (!whole) {
    Engine::Log::Warning("[存档]", where, " is ", Shown(value), ", not a number; ", def,
                         " is used");
    return def;
  }
  const std::int64_t used = std::clamp(*whole, lo, hi);
  // 1e300 saturates to the 64-bit limit on its way in: that is a change too
  const bool saturated = (value.IsFloat() || value.IsDouble()) &&
                         !Engine::CheckedCast<std::int64_t>(value.GetDouble().value_or(0.0));
  // When hi is the 64-bit maximum, 1e300 already arrives as that maximum and clamping changes
  // nothing; only the second test notices it.
  if (used != *whole || saturated) {
    Engine::Log::Warning("[存档]", where, " is ", Shown(value), ", outside ", lo, "..", hi, "; ",
                         used, " is used");
  }
  return used;
}

int SaveReader::Int(const JToken& value, std::string_view where, int def, int lo, int hi) {
  // The cast cannot lose digits: the result is either def or lies between lo and hi, and all three
  // are ints.
  return static_cast<int>(Long(value, where, def, lo, hi));
}

double SaveReader::Real(const JToken& value, std::string_view where, double def, double lo, double hi) {
  if (!value.IsValid()) return def;
  std::optional<double> number = value.GetDouble();
  if (!number && value.IsString()) number = Framework::JNumber::ParseDouble(value.OptString());
  // NaN must be caught before the clamp, because its comparisons are all false and std::clamp
  // would hand it back. An infinity goes on and ends at lo or hi.
  if (!number || std::isnan(*number)) {
    Engine::Log::Warning("[存档]", where, " is ", Shown(value), ", not a number; ", def, " is used");
    return def;
  }
  const double used = std::clamp(*number, lo, hi);
  if (used != *number) {
    Engine::Log::Warning("[存档]", where, " is ", Shown(value), ", outside ", lo, "..", hi, "; ",
                         used, " is used");
  }
  return used;
}

bool SaveReader::Bool(const JToken& value, std::string_view where, bool def) {
  if (!value.IsValid()) return def;
  if (std::optional<bool> flag = value.GetBool()) return *flag;
  if (value.IsString()) {
    if (std::optional<bool> flag = Framework::JNumber::ParseBool(value.OptString())) return *flag;
  }
  const std::optional<std::int64_t> whole = Whole(value);
  // Reached by numbers and number texts that the two steps above did not settle. A 2 is not taken
  // as true: it is logged and gives the default.
  if (whole && (*whole == 0 || *whole == 1)) return *whole == 1;
  Engine::Log::Warning("[存档]", where, " is ", Shown(value), ", not true or false; ",
                       def ? "true" : "false", " is used");
  return def;
}

Framework::JArray SaveReader::List(const JToken& value, std::string_view where) {
  if (value.IsArray()) return value.AsArray();
  if (value.IsValid()) {
    Engine::Log::Warning("[存档]", where, " is ", Shown(value), ", not an array; it is read as empty");
  }
  return {};
}

Framework::JObject SaveReader::Record(const JToken& value, std::string_view where) {
  if (value.IsObject()) return value.AsObject();
  if (value.IsValid()) {
    Engine::Log::Warning("[存档]", where, " is ", Shown(value), ", not an object; it is read as empty");
  }
  return {};
}

// Clamps twice: first to the wide range for the value the save keeps, then to the tables for the
// session. With lo 0, tableHi 8 and hi 1000, a stored 12 gives stored 12 and used 8; Written(8)
// then returns 12, and Written(9) returns 9.
SaveReader::TableBound SaveReader::Bounded(const JToken& value, std::string_view where, int def,
                                           int lo, int tableHi, int hi) {
  TableBound bound;
  bound.stored = Long(value, where, def, lo, hi);
  // std::max keeps the bounds in order when the tables hold less than lo: lo 1 with tableHi 0 uses
  // 1.
  bound.used = static_cast<int>(std::clamp<std::int64_t>(bound.stored, lo, std::max(lo, tableHi)));
  if (bound.used != bound.stored) {
    Engine::Log::Warning("[存档]", where, " is ", bound.stored, ", beyond ", tableHi,
                         " of this build's tables; ", bound.used,
                         " is used for this session and the stored value is kept");
  }
  return bound;
}

std::optional<int> SaveReader::Id(const JToken& value) {
  // Stricter than Whole: a text such as "200001" is refused here.
  if (!value.IsNumber()) return std::nullopt;
  const std::optional<std::int64_t> whole = Whole(value);
  // Must come before the cast to int, which would turn 3000000000 into another id.
  if (!whole || *whole < std::numeric_limits<int>::min() || *whole > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  // 2.5 is no id
  if (!value.IsInt() && !value.IsLong() &&
      static_cast<double>(*whole) != value.GetDouble().value_or(0.0)) {
    // Whole has cut 2.5 to 2, and the two differ; 3.0 equals its whole number and passes as 3.
    return std::nullopt;
  }
  return static_cast<int>(*whole);
}

Framework::JArray SaveReader::List(std::string_view member) const {
  return List(object_[member], Where(member));
}

Framework::JObject SaveReader::Record(std::string_view member) const {
  return Record(object_[member], Where(member));
}

SaveReader::TableBound SaveReader::Bounded(std::string_view member, int def, int lo, int tableHi,
                                           int hi) const {
  return Bounded(object_[member], Where(member), def, lo, tableHi, hi);
}

std::int64_t SaveReader::Long(std::string_view member, std::int64_t def, std::int64_t lo,
                              std::int64_t hi) const {
  return Long(object_[member], Where(member), def, lo, hi);
}

int SaveReader::Int(std::string_view member, int def, int lo, int hi) const {
  return Int(object_[member], Where(member), def, lo, hi);
}

double SaveReader::Real(std::string_view member, double def, double lo, double hi) const {
  return Real(object_[member], Where(member), def, lo, hi);
}

bool SaveReader::Bool(std::string_view member, bool def) const {
  return Bool(object_[member], Where(member), def);
}

}  // namespace GameClient
