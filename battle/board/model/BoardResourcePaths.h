#pragma once
// Resource paths the board builds from table numbers. Ids are formatted as decimal integers,
// never pasted from table text, so a path is always plain names; the loaders also refuse any
// path that leaves the resource folder.

#include <string>

namespace Game::BoardResourcePaths {

// "Hero/200003"; "Hero/1" for coins and boxes. Empty for an id below 1 (no such skeleton).
inline std::string HeroSkeleton(int id) { return id >= 1 ? "Hero/" + std::to_string(id) : std::string(); }
// "Atlas/Map3" for chapter 3; chapters below 1 read as 1.
inline std::string ChapterAtlas(int chapter) { return "Atlas/Map" + std::to_string(chapter < 1 ? 1 : chapter); }
// A block's skin: its level as decimal text.
inline std::string Skin(int level) { return std::to_string(level); }

}  // namespace Game::BoardResourcePaths
