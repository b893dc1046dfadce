#pragma once
// The analytics event sent when a chapter is completed for the first time: "Chapter_N_Unclock"
// for the N-th completed chapter (1 to 10), from the second on with how many tries the
// chapter before took and its bundle's purchase key.
//
//   if (auto stat = ChapterUnlockStat(completed, tries)) analytics->Event(stat->name, stat->parameters);

#include <optional>
#include <string>

#include "framework/json/JToken.h"

namespace Game {

struct ChapterUnlockEvent {
  std::string name;
  std::optional<Framework::JObject> parameters;  // none for the first chapter
};

// Nothing for a count outside 1..10.
std::optional<ChapterUnlockEvent> ChapterUnlockStat(int completedChapters, int challenges);

}  // namespace Game
