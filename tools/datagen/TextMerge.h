// Adds the game-data texts to the text tables of the three languages (resources/{en,zh,zht}/
// ScriptText.json) without touching the keys other parts of the game keep there.
#pragma once

#include <string>

#include "tools/datagen/GameData.h"

namespace DataGen {

// Appends every key of `texts` that a table lacks and rewrites in place the text of those keys
// whose text changed; members of other keys are left exactly as they are.
// Returns false (and says why on stderr) when a table cannot be read or written.
bool MergeTexts(const Texts& texts, const std::string& resourcesDir);

// True when the three tables hold every text of `texts` as written; names each difference.
bool CheckTexts(const Texts& texts, const std::string& resourcesDir);

// The keys of one text table, or false when it is missing or is not an object of texts.
bool ReadTextKeys(const std::string& path, std::vector<std::string>& keys, std::string& error);

}  // namespace DataGen
