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
  if (value.IsString()) return "the text \"" + value.OptString().substr(0, 24) + "\"";
  return value.ToString();
}

}  // namespace

SaveReader::SaveReader(const Framework::JObject& root, std::string key) : key_(std::move(key)) {
  const JToken value = root[key_];
  if (value.IsObject()) {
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
    if (std::isnan(number)) return std::nullopt;
    return Engine::SaturatingCast<std::int64_t>(number);
  }
  if (value.IsString()) {
    const std::string text = value.OptString();
    if (std::optional<std::int64_t> whole = Framework::JNumber::ParseLong(text)) return whole;
    const std::optional<double> number = Framework::JNumber::ParseDouble(text);
    if (number && !std::isnan(*number)) return Engine::SaturatingCast<std::int64_t>(*number);
  }
  return std::nullopt;
}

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
  if (used != *whole) {
    Engine::Log::Warning("[存档]", where, " is ", Shown(value), ", outside ", lo, "..", hi, "; ",
                         used, " is used");
  }
  return used;
}

int SaveReader::Int(const JToken& value, std::string_view where, int def, int lo, int hi) {
  return static_cast<int>(Long(value, where, def, lo, hi));
}

bool SaveReader::Bool(const JToken& value, std::string_view where, bool def) {
  if (!value.IsValid()) return def;
  if (std::optional<bool> flag = value.GetBool()) return *flag;
  if (value.IsString()) {
    if (std::optional<bool> flag = Framework::JNumber::ParseBool(value.OptString())) return *flag;
  }
  const std::optional<std::int64_t> whole = Whole(value);
  if (whole && (*whole == 0 || *whole == 1)) return *whole == 1;
  Engine::Log::Warning("[存档]", where, " is ", Shown(value), ", not true or false; ",
                       def ? "true" : "false", " is used");
  return def;
}

std::int64_t SaveReader::Long(std::string_view member, std::int64_t def, std::int64_t lo,
                              std::int64_t hi) const {
  return Long(object_[member], Where(member), def, lo, hi);
}

int SaveReader::Int(std::string_view member, int def, int lo, int hi) const {
  return Int(object_[member], Where(member), def, lo, hi);
}

bool SaveReader::Bool(std::string_view member, bool def) const {
  return Bool(object_[member], Where(member), def);
}

}  // namespace GameClient
