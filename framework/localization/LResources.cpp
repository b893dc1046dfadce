/*
 * Finds a resource by putting language folders before its path and asking UResources for one
 * candidate after another until one succeeds. The folder is read from Localization at the time of
 * the call, so a later language change does not affect a request already made. With the language
 * unkonwn the prefix is empty and the first candidate is the bare path itself.
 */
#include "framework/localization/LResources.h"

#include "framework/localization/Localization.h"

namespace Framework::LResources {

ResourcePtr Load(const std::string& path, std::string_view extension) {
  if (ResourcePtr r = UResources::Load(Localization::CurrentPath() + path, extension)) return r;
  if (ResourcePtr r = UResources::Load(LanguagePath(LanguageEnum::en) + path, extension)) return r;
  return UResources::Load(path, extension);
}

void LoadAsync(const std::string& path, ResManager::LoadCallback onDone,
               std::string_view extension) {
  // The callback may run after the caller's text is gone, so it captures this owned copy instead
  // of the string_view.
  const std::string ext(extension);
  UResources::LoadAsync(
      Localization::CurrentPath() + path,
      [path, ext, onDone = std::move(onDone)](ResourcePtr r) {
        if (r) {
          if (onDone) onDone(r);
          return;
        }
        // The second request hands its result straight to onDone, with no further fallback.
        UResources::LoadAsync(path, onDone, ext);
      },
      extension);
}

std::optional<std::string> ReqFile(const std::string& path) {
  for (const std::string& candidate : {Localization::CurrentPath() + path,
                                       LanguagePath(LanguageEnum::en) + path, path}) {
    if (auto file = UResources::ReqFile(ResManager::StoredName(candidate))) return file;
  }
  return std::nullopt;
}

WebRead LoadStreamingAsset(const std::string& path) {
  WebRead read = UResources::LoadStreamingAsset(Localization::CurrentPath() + path);
  if (read.Ok()) return read;
  return UResources::LoadStreamingAsset(path);
}

void LoadStreamingAssetAsync(const std::string& path, ResManager::ReadCallback onDone) {
  UResources::LoadStreamingAssetAsync(
      Localization::CurrentPath() + path,
      [path, onDone = std::move(onDone)](const WebRead& read) {
        if (read.Ok()) {
          if (onDone) onDone(read);
          return;
        }
        UResources::LoadStreamingAssetAsync(path, onDone);
      });
}

}  // namespace Framework::LResources
