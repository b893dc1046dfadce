// Feeds arbitrary text to the update manager's reading of a service answer and of the local
// patch index. Properties: reading never throws; every patch kept has a plain file name and
// an empty or 32-hex-digit MD5; the index written back reads back to the same patches; the
// patches to fetch against an empty local index are exactly the kept ones.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"
#include "framework/json/JToken.h"
#include "framework/update/PatchIndex.h"

#include "fuzz/FuzzCheck.h"

using namespace Framework;

using FuzzCheck::Check;

// Refused patches are logged; the console would slow every run to a crawl.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Engine::Log::SetConsoleEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const JObject answer = JObject::OptParse(text);
  const JObject payload = answer["P"].OptObject();
  for (const JObject& source : {answer, payload}) {
    const PatchIndex index = PatchIndex::FromJson(source, 7);
    for (const auto& [name, patch] : index.Patches) {
      Check(IsPlainPatchName(name));
      Check(patch.MD5.empty() || IsMd5Hex(patch.MD5));
    }
    const PatchIndex again = PatchIndex::FromJson(JObject::OptParse(index.ToJson().ToString()), 7);
    Check(again.Patches.size() == index.Patches.size());
    for (const auto& [name, patch] : index.Patches) {
      const auto found = again.Patches.find(name);
      Check(found != again.Patches.end() && found->second.MD5 == patch.MD5 &&
            found->second.Version == patch.Version);
    }
    Check(FilterUpdatePatch(PatchIndex{}, index).size() == index.Patches.size());
    Check(FilterUpdatePatch(index, index).size() <= index.Patches.size());
    (void)MainPakIndex::FromJson(source, 7);
  }
  return 0;
}
