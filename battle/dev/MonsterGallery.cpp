/*
 * Lays out monster pictures for viewing, with the environment variables choosing one of three
 * scenes. Build reads them once: the focus "Battle" shows effect sprites and returns, any other
 * non-empty focus shows up to four large monsters and returns, and without a focus the full
 * gallery follows. AddMonster does the work for each monster picture, from loading the skeleton to
 * starting or freezing the clip. Positions are written as start plus step times column or row,
 * counted from the canvas centre with y down.
 */
#include "battle/dev/MonsterGallery.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/platform/Paths.h"
#include "engine/render/Atlas.h"
#include "engine/scene/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Factory.h"
#include "engine/ui/RectTransform.h"

namespace Game::MonsterGallery {
namespace {

// Each name is both the skeleton's name under "Monster" and the label text. The layout fits these
// sixteen: a seventeenth would open a fifth row at y = -760 + 4 * 270 = 320, on top of the cell
// strip that starts at 370.
const std::vector<std::string> kMonsters{"Slime",  "Goblin",     "Bat",      "Skeleton", "Wolf",       "Shaman",
                                         "Orc",    "Ghost",      "EggSac",   "Spiderling", "FireImp",  "Golem",
                                         "IceTroll", "DarkKnight", "Necromancer", "Harpy"};
const std::vector<std::string> kBosses{"SlimeKing", "BoneDragon", "StormWitch", "AbyssLord"};

std::string Env(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  // A variable that is set but empty counts as unset and gives the fallback, which must not be
  // null.
  return value && *value ? value : fallback;
}

void Place(Engine::GameObject* object, Engine::Vec2 at) {
  // The object must already have a RectTransform; there is no check for one.
  object->GetComponent<UI::RectTransform>()->anchoredPosition = at;
}

// A monster picture of `size` units centred at `at` (from the canvas centre, y down).
void AddMonster(Engine::GameObject* parent, const std::string& src, Engine::Vec2 at, float size,
                const std::string& clip, float time) {
  auto* object = UI::Factory::Element(src, parent, {size, size});
  Place(object, at);
  auto* picture = object->AddComponent<Engine::SkeletonAnimation>();
  picture->raycastTarget = false;
  const auto skeleton = Engine::Paths::PlainChild("Monster", src, "gallery");
  // A name without a loadable skeleton leaves an empty element in its place, and the other
  // pictures are still built.
  if (!skeleton || !picture->SetSkeleton(*skeleton)) return;
  // Only the clip called "animation" loops; any other clip plays once.
  picture->SetAnimation(clip, clip == "animation");
  // A negative time, the default, lets the clip run. With 0.5 the clip is moved half a second
  // ahead and then held there by the zero time scale.
  if (time >= 0) {
    picture->Advance(time);
    picture->timeScale = 0;
  }
}

void AddLabel(Engine::GameObject* parent, const std::string& text, Engine::Vec2 at) {
  auto* object = UI::Factory::Element(text + " label", parent, {260, 40});
  Place(object, at);
  UI::Factory::AddText(object, text, 28)->raycastTarget = false;
}

}  // namespace

void Build() {
  auto* canvas = UI::Factory::RootCanvas("Monster Canvas");
  UI::Factory::AddImage(UI::Factory::Stretched("Background", canvas), "Atlas/Map1/bg_3")->raycastTarget = false;
  const std::string clip = Env("MONSTER_CLIP", "animation");
  // Text that is not a number is read by atof as 0, which freezes the pictures at the start of the
  // clip.
  const float time = static_cast<float>(std::atof(Env("MONSTER_TIME", "-1").c_str()));
  const std::string focus = Env("MONSTER_FOCUS", "");
  if (focus == "Battle") {  // the battle's effect sprites at their own size, the hurt flash over all
    const std::vector<std::pair<std::string, Engine::Vec2>> sprites{
        {"Hit", {128, 128}},   {"WallHit", {256, 256}}, {"Portal", {256, 256}},
        {"Death", {256, 256}}, {"Resist", {64, 64}},    {"BossBar", {480, 48}}};
    for (size_t i = 0; i < sprites.size(); ++i) {
      auto* object = UI::Factory::Element(sprites[i].first, canvas, sprites[i].second);
      // Two columns, filled row by row: index 3 is column 1, row 1, at x = -270 + 540 = 270 and y
      // = -500 + 300 = -200.
      Place(object, {-270.0f + 540.0f * static_cast<float>(i % 2), -500.0f + 300.0f * static_cast<float>(i / 2)});
      // Index 5 is BossBar, the one entry of this list drawn sliced, so reordering the list means
      // changing that index.
      UI::Factory::AddImage(object, "Atlas/Battle/" + sprites[i].first,
                            i == 5 ? UI::Image::Type::Sliced : UI::Image::Type::Simple)
          ->raycastTarget = false;
    }
    auto* fill = UI::Factory::Element("BossBarFill", canvas, {300, 24});
    Place(fill, {270 - 76, 400});
    UI::Factory::AddImage(fill, "Atlas/Battle/BossBarFill", UI::Image::Type::Sliced)->raycastTarget = false;
    UI::Factory::AddImage(UI::Factory::Stretched("Hurt", canvas), "Atlas/Battle/Hurt", UI::Image::Type::Sliced)
        ->raycastTarget = false;
    return;
  }
  if (!focus.empty()) {  // up to four pictures at 520 units, rasterised sharp at that size
    Engine::Sprites::SetPixelsPerUnit(2.0f);
    std::vector<std::string> names;
    // Splits at commas; the last name ends at the end of the text. "Bat,Wolf" gives "Bat" from 0
    // to 3, then "Wolf" from 4 to 8, and start 9 ends the loop. A trailing comma adds an empty
    // name, and names after the fourth are ignored.
    for (size_t start = 0; start <= focus.size() && names.size() < 4;) {
      const size_t comma = std::min(focus.find(',', start), focus.size());
      names.push_back(focus.substr(start, comma - start));
      start = comma + 1;
    }
    for (size_t i = 0; i < names.size(); ++i)
      AddMonster(canvas, names[i], {-270.0f + 540.0f * static_cast<float>(i % 2), -300.0f + 600.0f * static_cast<float>(i / 2)},
                 520, clip, time);
    return;
  }

  // Inspection size: four rows of four at 220 units.
  for (size_t i = 0; i < kMonsters.size(); ++i) {
    // Index 5 is column 1, row 1: x = -405 + 270 = -135 and y = -760 + 270 = -490.
    const float x = -405.0f + 270.0f * static_cast<float>(i % 4);
    const float y = -760.0f + 270.0f * static_cast<float>(i / 4);
    AddMonster(canvas, kMonsters[i], {x, y}, 220, clip, time);
    AddLabel(canvas, kMonsters[i], {x, y + 122});
  }
  // Board size: the monsters on a strip of cells, 128 units each, as the battle shows them.
  for (size_t i = 0; i < kMonsters.size(); ++i) {
    // Here a row holds eight: index 9 is column 1, row 1, at x = -337.5 and y = 520.
    const float x = -472.5f + 135.0f * static_cast<float>(i % 8);
    const float y = 370.0f + 150.0f * static_cast<float>(i / 8);
    auto* cellObject = UI::Factory::Element("Cell", canvas, {148, 148});
    Place(cellObject, {x, y});
    // Comparing the parity of index and row makes a chequered floor: index 0 gets 1_2, while index
    // 8, right below it, gets 2_2.
    UI::Factory::AddImage(cellObject, i % 2 == (i / 8) % 2 ? "Atlas/Map1/1_2" : "Atlas/Map1/2_2")->raycastTarget =
        false;
    AddMonster(canvas, kMonsters[i], {x, y}, 128, clip, time);
  }
  for (size_t i = 0; i < kBosses.size(); ++i) {
    // One row for all bosses, in the same four columns as the large monsters, from -405 to 405; a
    // fifth would land at 675, beyond them.
    const float x = -405.0f + 270.0f * static_cast<float>(i);
    AddMonster(canvas, kBosses[i], {x, 760}, 260, clip, time);
    AddLabel(canvas, kBosses[i], {x, 900});
  }
}

}  // namespace Game::MonsterGallery
