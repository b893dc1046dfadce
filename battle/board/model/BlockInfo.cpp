/*
 * Converts the board's save to JSON and back. An absent list is left out on writing, so reading
 * gives none again, and malformed input falls back to defaults or none.
 */
#include "battle/board/model/BlockInfo.h"

namespace Game {

Framework::JObject BlockInfo::ToJson() const {
  Framework::JObject out;
  out.Set("AddLineCount", addLineCount);
  if (heroInfo) out.Set("HeroInfo", Framework::JArray::From(*heroInfo));
  return out;
}

BlockInfo BlockInfo::FromJson(const Framework::JToken& blockInfo) {
  BlockInfo info;
  if (blockInfo.Type() != Framework::JType::Object) return info;
  info.addLineCount = blockInfo["AddLineCount"].OptInt(0);
  if (auto cells = blockInfo["HeroInfo"].GetArray()) {
    std::vector<int> values;
    values.reserve(static_cast<size_t>(cells->Count()));
    // A bad entry becomes 0 instead of being skipped, so the id and level pairs behind it keep
    // their cells.
    for (const Framework::JToken& v : *cells)
      values.push_back(v.Type() == Framework::JType::Number ? v.OptInt(0) : 0);
    info.heroInfo = std::move(values);
  }
  return info;
}

std::optional<BlockInfo> BlockInfo::FromJsonText(const std::string& text) {
  try {
    auto object = Framework::JObject::Parse(text);
    if (!object) return std::nullopt;
    return FromJson(*object);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace Game
