#pragma once
// What the hero damage panel ("英雄伤害面板") shows of the running battle, apart from Dear ImGui:
// for each day of the damage table a red day label "第N天", the fight's duration
// "战斗时长:" (device clock, formatted as the result screens format times), one line
// "英雄<id>伤害: <sum>" per hero in the order they first hit that day, the day's total
// "总伤害: <sum>", then a gap.
//
//   for (const HarmPanelLine& line : HarmPanelLines(table, flow.startTime, flow.endTime, now)) ...

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Game {
class HeroHarmTable;
}

namespace Console {

struct HarmPanelLine {
  enum class Kind { Day, Text, Gap };
  Kind kind = Kind::Text;
  std::string text;  // empty for a gap

  bool operator==(const HarmPanelLine&) const = default;
};

// The panel's look, in console design units (font sizes are the drawn text height).
struct HarmPanelStyle {
  static constexpr float kViewWidth = 700;
  static constexpr float kViewHeight = 700;
  static constexpr float kTextSize = 50;
  static constexpr float kDaySize = 60;
  static constexpr float kGap = 10;
  static constexpr float kAlpha = 0.8f;
};

// Every character the panel draws apart from digits and ASCII (for the font atlas).
inline constexpr const char* kHarmPanelGlyphs = "英雄伤害面板第天战斗时长总";

// Seconds the fight of `day` lasted: its end − its start, or now − its start while it runs (no
// end at or after its start); 0 for a day whose fight never started or a clock set back.
std::int64_t FightSeconds(int day, const std::map<int, std::int64_t>& startTime,
                          const std::map<int, std::int64_t>& endTime, std::int64_t now);

std::vector<HarmPanelLine> HarmPanelLines(const Game::HeroHarmTable& table,
                                          const std::map<int, std::int64_t>& startTime,
                                          const std::map<int, std::int64_t>& endTime, std::int64_t now);

}  // namespace Console
