/*
 * Holds save data the running build does not recognise and puts it back when the save is written.
 * Values are grouped by part name, object members in one map and array elements in another.
 * Loading code hands them over through Keep, KeepUnknown or KeepElement, and saving code merges
 * them in with the WriteBack methods. Values are copied both ways and writing back leaves the
 * store unchanged, so it can be repeated for every save.
 */
#include "client/core/SaveCarry.h"

#include "engine/core/Log.h"

namespace GameClient {

void SaveCarry::Clear() {
  parts_.clear();
  elements_.clear();
}

void SaveCarry::Drop(const std::string& part) {
  parts_.erase(part);
  elements_.erase(part);
}

void SaveCarry::Keep(const std::string& part, const std::string& name,
                     const Framework::JToken& value) {
  parts_[part].Set(name, value.Copy());
}

void SaveCarry::KeepUnknown(const std::string& part, const Framework::JObject& object,
                            std::span<const std::string_view> known) {
  for (const Framework::JMember& member : object) {
    bool own = false;
    for (std::string_view name : known) own = own || name == member.Name;
    if (!own) Keep(part, member.Name, member.Value);
  }
}

void SaveCarry::KeepElement(const std::string& part, const Framework::JToken& value) {
  elements_[part].Add(value.Copy());
}

void SaveCarry::WriteBack(const std::string& part, Framework::JObject& object) const {
  const auto it = parts_.find(part);
  if (it == parts_.end()) return;
  for (const Framework::JMember& member : it->second) {
    // Names already in the object win and a kept value only fills a gap, so the caller's own
    // members have to be set before this runs.
    if (!object.Contains(member.Name)) object.Set(member.Name, member.Value.Copy());
  }
}

void SaveCarry::WriteBackElements(const std::string& part, Framework::JArray& array) const {
  const auto it = elements_.find(part);
  if (it == elements_.end()) return;
  // Kept elements go after those already in the array; their original positions are not recorded.
  for (const Framework::JToken& value : it->second) array.Add(value.Copy());
}

void SaveCarry::Log(std::string_view tag, std::string_view module) const {
  if (Empty()) return;
  std::string kept;
  auto add = [&](const std::string& part, const std::string& names) {
    // Entries read "module.part: names" and are joined by "; ". An empty part name drops the dot
    // and leaves the module alone.
    kept += (kept.empty() ? "" : "; ") + std::string(module) + (part.empty() ? "" : ".") + part +
            ": " + names;
  };
  for (const auto& [part, object] : parts_) {
    std::string names;
    for (const Framework::JMember& member : object) names += (names.empty() ? "" : ", ") + member.Name;
    add(part, names);
  }
  for (const auto& [part, array] : elements_) {
    std::string values;
    for (const Framework::JToken& value : array) values += (values.empty() ? "" : ", ") + value.ToString();
    add(part, values);
  }
  Engine::Log::Warning(tag, "kept as stored, this build does not know them: ", kept);
}

}  // namespace GameClient
