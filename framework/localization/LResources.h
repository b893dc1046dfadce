#pragma once
// LResources: resources that differ by language, looked up in the language's folder, then in
// "en/", then at the bare path (all through UResources, so downloaded patches apply).

#include <functional>
#include <optional>
#include <string>

#include "framework/update/UResources.h"

namespace Framework::LResources {

ResourcePtr Load(const std::string& path, std::string_view extension = {});
// Current language's folder, then the bare path (no English step in this form).
void LoadAsync(const std::string& path, ResManager::LoadCallback onDone,
               std::string_view extension = {});
// Downloaded file for the language's path, then the English one, then the bare one.
std::optional<std::string> ReqFile(const std::string& path);
// Streaming asset of the language's folder, else the bare one.
WebRead LoadStreamingAsset(const std::string& path);
void LoadStreamingAssetAsync(const std::string& path, ResManager::ReadCallback onDone);

}  // namespace Framework::LResources
