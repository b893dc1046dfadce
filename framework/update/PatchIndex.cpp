/*
 * Turns the service's JSON into index structures, writes the local index back and works out which
 * server patches to fetch. PatchIndex::FromJson is the gate: entries with a bad name or digest are
 * dropped before they reach the map. The size total, the download addresses and the comparison of
 * two indexes then work on the entries that remain.
 */
#include "framework/update/PatchIndex.h"

#include <cctype>
#include <cstdint>

#include "engine/core/Log.h"
#include "framework/http/UrlText.h"

namespace Framework {
namespace {

// Counted in bytes, so a name made of three-byte characters may have at most 66 of them.
constexpr std::size_t kMaxNameLength = 200;

void ReplaceAll(std::string& text, std::string_view what, const std::string& with) {
  // The search resumes behind the inserted text, so a replacement that itself contains the pattern
  // is not expanded again.
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
}

// Well-formed UTF-8 (no overlong forms, surrogates or code points above U+10FFFF): a name the
// index file writes back unchanged.
bool IsUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int extra = 0;
    std::uint32_t cp = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      extra = 1;
      cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      extra = 2;
      cp = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      extra = 3;
      cp = lead & 0x07;
    } else {
      return false;
    }
    if (i + static_cast<std::size_t>(extra) >= text.size()) return false;  // cut short
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) return false;
      cp = cp << 6 | (next & 0x3F);
    }
    // Indexed by the number of extra bytes. For example E0 80 AF decodes to 0x2F, a slash, but
    // three bytes must give at least 0x800, so it is refused.
    static constexpr std::uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kSmallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += static_cast<std::size_t>(extra) + 1;
  }
  return true;
}

}  // namespace

bool IsPlainPatchName(std::string_view name) {
  // The leading dot test rules out "." and ".." along with dot files, which ResManager skips when
  // it lists the download folder.
  if (name.empty() || name.size() > kMaxNameLength || name.front() == '.' || !IsUtf8(name)) return false;
  for (const char c : name) {
    // Compared as unsigned: where char is signed, the bytes of a non-ASCII character would be
    // negative and count as control characters.
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F || c == '/' || c == '\\' || c == ':') return false;
  }
  return true;
}

bool IsMd5Hex(std::string_view digest) {
  if (digest.size() != 32) return false;
  for (const char c : digest) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

Patch Patch::FromJson(const JObject& json) {
  Patch patch;
  patch.Version = json["Version"].OptInt(0);
  patch.Size = json["Size"].OptFloat(0);
  patch.MD5 = json["MD5"].OptString();
  return patch;
}

JObject Patch::ToJson() const { return JObject{{"Version", Version}, {"Size", Size}, {"MD5", MD5}}; }

PatchIndex PatchIndex::FromJson(const JObject& json, int versionCode) {
  PatchIndex index;
  // An answer without a version is taken to be for the package version the caller passed.
  index.Version = json["Version"].OptInt(versionCode);
  index.PatchVersion = json["PatchVersion"].OptInt(0);
  index.PatchInfo = json["Info"].OptString();
  index.PatchBaseURL = json["URL"].OptString();
  const JObject patches = json["Patches"].OptObject();
  for (const JMember& member : patches) {
    const Patch patch = Patch::FromJson(member.Value.OptObject());
    if (!IsPlainPatchName(member.Name)) {
      Engine::Log::Error("[UPDATER_LOG] refused a patch whose name is not a plain file name: \"", member.Name, "\"");
      continue;
    }
    // An empty MD5 marks a removal and has no digest to check.
    if (!patch.NeedDelete() && !IsMd5Hex(patch.MD5)) {
      Engine::Log::Error("[UPDATER_LOG] refused patch ", member.Name, ": its MD5 is not a hex digest");
      continue;
    }
    index.Patches[member.Name] = patch;
  }
  // Summed after the loop so that refused entries do not count.
  index.CalcTotalSize();
  return index;
}

JObject PatchIndex::ToJson() const {
  JObject patches;
  for (const auto& [name, patch] : Patches) patches.Set(name, patch.ToJson());
  return JObject{{"Version", Version}, {"PatchVersion", PatchVersion}, {"PatchBaseURL", PatchBaseURL},
                 {"Patches", patches}};
}

// Starts again from zero, so it can be repeated. UpdatePatch does not touch the total; call this
// after it when the total matters.
void PatchIndex::CalcTotalSize() {
  TotalPatchSize = 0;
  for (const auto& [name, patch] : Patches) {
    if (!patch.NeedDelete()) TotalPatchSize += patch.Size;
  }
}

// With the base "files/{0}?v={1}", name "a b" and version 3 the result is "files/a%20b?v=3".
std::string PatchIndex::PatchUrl(const std::string& name, const Patch& patch) const {
  std::string url = PatchBaseURL;
  ReplaceAll(url, "{0}", UrlText::PercentEncode(name));
  ReplaceAll(url, "{1}", std::to_string(patch.Version));
  return url;
}

MainPakIndex MainPakIndex::FromJson(const JObject& json, int versionCode) {
  MainPakIndex index;
  index.Version = json["Version"].OptInt(versionCode);
  index.Info = json["Info"].OptString();
  index.URL = json["URL"].OptString();
  return index;
}

std::vector<std::pair<std::string, Patch>> FilterUpdatePatch(const PatchIndex& local, const PatchIndex& server) {
  std::vector<std::pair<std::string, Patch>> fetch;
  for (const auto& [name, patch] : server.Patches) {
    const auto mine = local.Patches.find(name);
    // With local version 3, a server version 4 is fetched while 3 or 2 is not. Removals are listed
    // whatever the local version is, even for a name the local index lacks.
    if (mine == local.Patches.end() || patch.NeedDelete() || patch.Version > mine->second.Version) {
      fetch.emplace_back(name, patch);
    }
  }
  return fetch;
}

}  // namespace Framework
