/*
 * Turns the damage table and the fights' start and end times into a flat list of text lines,
 * leaving fonts and layout to the code that draws them.
 */
#include "console/HarmPanel.h"

#include <algorithm>

#include "units/monsters/HeroHarmTable.h"
#include "client/core/SUtility.h"

namespace Console {

std::int64_t FightSeconds(int day, const std::map<int, std::int64_t>& startTime,
                          const std::map<int, std::int64_t>& endTime, std::int64_t now) {
  const auto start = startTime.find(day);
  if (start == startTime.end()) return 0;
  const auto end = endTime.find(day);
  // A day fought again after its end (a revive, the console's day change) runs until now.
  const bool running = end == endTime.end() || end->second < start->second;
  // Start 100 and end 160 give 60. With end 90 and now 130 the fight counts as running and gives
  // 30; with now 80 the clamp gives 0. An end equal to the start counts as finished.
  return std::max<std::int64_t>(0, (running ? now : end->second) - start->second);
}

std::vector<HarmPanelLine> HarmPanelLines(const Game::HeroHarmTable& table,
                                          const std::map<int, std::int64_t>& startTime,
                                          const std::map<int, std::int64_t>& endTime, std::int64_t now) {
  using Kind = HarmPanelLine::Kind;
  std::vector<HarmPanelLine> lines;
  for (const auto& [day, heroes] : table.ByDay()) {
    lines.push_back({Kind::Day, "第" + std::to_string(day) + "天"});
    const auto seconds = static_cast<float>(FightSeconds(day, startTime, endTime, now));
    lines.push_back({Kind::Text, "战斗时长:" + GameClient::SUtility::Kit_NumToTime(seconds)});
    // Restarts for each day; a day without heroes still gets its label, duration and a total of 0.
    std::int64_t total = 0;
    for (const auto& [hero, harm] : heroes) {
      lines.push_back({Kind::Text, "英雄" + std::to_string(hero) + "伤害: " + std::to_string(harm)});
      total += harm;
    }
    lines.push_back({Kind::Text, "总伤害: " + std::to_string(total)});
    lines.push_back({Kind::Gap, {}});
  }
  return lines;
}

}  // namespace Console
