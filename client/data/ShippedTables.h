#pragma once
// The shipped tables ("Data" in the resource roots), read straight from the file: neither the
// resource manager nor the data folder is touched, so the command line can be checked against
// them before the game writes anything.
//
//   if (auto last = GameClient::ShippedChapterCount(); last && chapter > *last) refuse();

#include <optional>

namespace GameClient {

// How many chapters the shipped tables hold (distinct chapter ids, as the game module counts
// them); nullopt when the tables cannot be read (start-up then reports the fault itself).
std::optional<int> ShippedChapterCount();

}  // namespace GameClient
