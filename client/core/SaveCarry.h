#pragma once
// The parts of a save this build cannot read (ids its tables do not know, members a newer
// build wrote), kept as read and written back unchanged at every save, so an update that
// drops a table row or a downgrade never loses what the player owns.
//
//   carry.KeepUnknown("", save, {"PlayerLevel", "PlayerExp"}); // while reading
//   carry.Keep("HeroInfo", "200099", member.Value);
//   carry.Log("[游戏]", "ModGame");                           // one line for all of them
//   carry.WriteBack("HeroInfo", heroes);                      // while writing

#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "framework/json/JToken.h"

namespace GameClient {

class SaveCarry {
 public:
  void Clear();
  void Drop(const std::string& part);  // what `part` kept ends (a season reset)
  bool Empty() const { return parts_.empty() && elements_.empty(); }

  // A member `name` of the object `part` ("" for the module's own object).
  void Keep(const std::string& part, const std::string& name, const Framework::JToken& value);
  // Every member of `object` not named in `known`, as members of `part`: what a newer build
  // added to a module's object ("" for it) or to a record ("HeroInfo.200001").
  void KeepUnknown(const std::string& part, const Framework::JObject& object,
                   std::span<const std::string_view> known);
  void KeepUnknown(const std::string& part, const Framework::JObject& object,
                   std::initializer_list<std::string_view> known) {
    KeepUnknown(part, object, std::span<const std::string_view>(known.begin(), known.size()));
  }
  // An element of the array `part`.
  void KeepElement(const std::string& part, const Framework::JToken& value);

  // Sets each kept member of `part` that `object` does not have (the build's own value wins).
  void WriteBack(const std::string& part, Framework::JObject& object) const;
  // Appends each kept element of `part`.
  void WriteBackElements(const std::string& part, Framework::JArray& array) const;
  bool HasElements(const std::string& part) const { return elements_.contains(part); }

  // One warning naming everything kept, e.g. "ModGame.HeroInfo: 200099, 200100".
  void Log(std::string_view tag, std::string_view module) const;

 private:
  std::map<std::string, Framework::JObject> parts_;
  std::map<std::string, Framework::JArray> elements_;
};

}  // namespace GameClient
