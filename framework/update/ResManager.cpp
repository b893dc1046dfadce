/*
 * Finds a resource's bytes by path, trying a checked replacement from the download folder first
 * and the built-in roots after it. The updating switch, the data path and the verified index
 * together decide which replacements exist; changing one of them re-reads the folder, which
 * rebuilds the map of usable files and drops cached and queued loads. Asynchronous requests wait
 * in queues that Update drains, except that a cached replacement answers LoadAsync at once.
 */
#include "framework/update/ResManager.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "engine/scene/SceneManager.h"
#include "framework/update/Digest.h"
#include "framework/update/ResourceSystem.h"

namespace Framework {
namespace fs = std::filesystem;

namespace {

constexpr std::array<std::string_view, 7> kExtensionOrder = {".json", ".txt", ".bytes", ".svg",
                                                             ".png", ".wav", ".ogg"};

// The lambda takes unsigned char because std::tolower is undefined for negative values.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

bool ReadWhole(const std::string& filePath, std::string& out) {
  // Binary mode keeps the bytes as they are on disk, which the size and MD5 comparison depends on.
  std::ifstream in(filePath, std::ios::binary);
  if (!in) return false;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  // tellg gives -1 on failure. An empty file is no failure: it yields true and an empty string.
  if (size < 0) return false;
  out.resize(static_cast<size_t>(size));
  in.seekg(0, std::ios::beg);
  in.read(out.data(), size);
  return static_cast<bool>(in) || in.eof();
}

bool MatchesPatch(const std::string& name, const std::string& bytes, const PatchFile& patch) {
  // The size is compared first, so a file of the wrong length is not hashed. Md5Hex writes lower
  // case, hence the lowering of the index's digest.
  if (static_cast<std::int64_t>(bytes.size()) == patch.size &&
      Digest::Md5Hex(bytes) == Lower(patch.md5)) {
    return true;
  }
  Engine::Log::Error("[资源]下载文件校验失败,忽略: ", name);
  return false;
}

}  // namespace

ResManager& ResManager::Ins() {
  static ResManager manager;
  return manager;
}

ResManager::ResManager() { Reset(); }

// Requests still queued are dropped without their callbacks being called.
void ResManager::Reset() {
  roots_.clear();
  for (const fs::path& root : Engine::Paths::ResourceRoots()) roots_.push_back(root.string());
  dataDir_.clear();
  updatingEnabled_ = false;
  verified_.clear();
  downloadedFiles_.clear();
  cachedObjects_.clear();
  asyncLoadingQueue_.clear();
  pendingLoads_.clear();
  readyReads_.clear();
  pendingScenes_.clear();
}

void ResManager::SetResourceRoots(std::vector<std::string> roots) { roots_ = std::move(roots); }

void ResManager::SetPersistentDataPath(const std::string& dataDir) {
  dataDir_ = dataDir;
  ReadDownloadDir();
}

std::string ResManager::FullDownloadDir() const {
  if (dataDir_.empty()) return {};
  return dataDir_ + std::string(kDownloadDirName);
}

void ResManager::SetUpdatingEnabled(bool enabled) {
  updatingEnabled_ = enabled;
  // A data path set earlier is kept; the engine's folder only fills an empty one.
  if (enabled && dataDir_.empty()) dataDir_ = Engine::Paths::DataDir().string();
  ReadDownloadDir();
}

void ResManager::SetVerifiedPatches(std::map<std::string, PatchFile> patches) {
  verified_ = std::move(patches);
  // The map of usable files was filtered by the previous index, so it has to be rebuilt against
  // the new one.
  ReadDownloadDir();
}

// The setters may be called in any order, since each ends here and files are accepted only once
// the switch, path and index are all in place. Each listed file is read whole and hashed, so the
// cost grows with the folder's size.
void ResManager::ReadDownloadDir() {
  // Cleared before the early returns, so switching updating off also removes the replacements
  // already found. Queued loads are forgotten here without a callback.
  downloadedFiles_.clear();
  cachedObjects_.clear();
  asyncLoadingQueue_.clear();
  pendingLoads_.clear();
  const std::string dir = FullDownloadDir();
  if (dir.empty()) return;
  // With updating off the folder may hold anything (old or planted files): it is not read.
  if (!updatingEnabled_) return;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    fs::create_directories(dir, ec);
    return;
  }
  // A folder that cannot be opened gives an empty iteration through the error code, and so no
  // replacements.
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    if (!entry.is_regular_file(ec)) continue;
    const std::string name = entry.path().filename().string();
    if (!name.empty() && name[0] == '.') continue;  // the patch index and other bookkeeping
    if (IsUsableDownload(name, entry.path().string())) downloadedFiles_[name] = entry.path().string();
  }
}

// The list of usable files stays, so the next load of a replacement reads it from disk and checks
// it again.
void ResManager::OnSceneChanged() { cachedObjects_.clear(); }

bool ResManager::IsSafeResourcePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.back() == '/') return false;
  for (char c : path) {
    if (c == '\\' || c == ':' || c == '\0') return false;
  }
  size_t start = 0;
  // Walks the parts between slashes. "UI//Main" has an empty part and "UI/../x" a ".." part, so
  // both are refused. After the last part start is size + 1, which ends the loop.
  while (start <= path.size()) {
    const size_t end = std::min(path.find('/', start), path.size());
    const std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

std::string ResManager::StoredName(std::string_view path) {
  std::string name;
  for (char c : path) {
    if (c == '/') name += kDirSplit;
    else name.push_back(c);
  }
  return name;
}

bool ResManager::IsUsableDownload(const std::string& name, const std::string& filePath) const {
  if (!updatingEnabled_) return false;
  const auto entry = verified_.find(name);
  // Looked up before reading, so a file the index does not list is never opened here.
  if (entry == verified_.end()) {
    Engine::Log::Warning("[资源]补丁索引中没有的下载文件,忽略: ", name);
    return false;
  }
  std::string bytes;
  return ReadWhole(filePath, bytes) && MatchesPatch(name, bytes, entry->second);
}

std::optional<std::string> ResManager::ReqFile(const std::string& name) const {
  if (!updatingEnabled_) return std::nullopt;
  const auto it = downloadedFiles_.find(name);
  if (it == downloadedFiles_.end()) return std::nullopt;
  return it->second;
}

std::optional<std::string> ResManager::FindBuiltIn(const std::string& path,
                                                   std::string_view ext) const {
  const fs::path relative(path);
  // The whole last component is kept, dots included, and the extension is appended: "UI/v1.2"
  // looks for "v1.2.json", where replacing the extension would give "v1.json".
  const std::string stem = relative.filename().string();
  // Root order outweighs extension order: "Main.ogg" in the first root wins over "Main.json" in
  // the second.
  for (const std::string& root : roots_) {
    const fs::path dir = fs::path(root) / relative.parent_path();
    std::error_code ec;
    if (!ext.empty()) {
      const fs::path file = dir / (stem + std::string(ext));
      if (fs::is_regular_file(file, ec)) return file.string();
      // A requested extension allows no substitute in this root; the search moves on to the next.
      continue;
    }
    for (std::string_view e : kExtensionOrder) {
      const fs::path file = dir / (stem + std::string(e));
      if (fs::is_regular_file(file, ec)) return file.string();
    }
    if (!fs::is_directory(dir, ec)) continue;
    std::vector<std::string> others;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
      if (entry.is_regular_file(ec) && entry.path().stem().string() == stem &&
          entry.path().has_extension()) {
        others.push_back(entry.path().string());
      }
    }
    // Directory order is unspecified, so the smallest path is taken to make the choice repeatable.
    if (!others.empty()) return *std::min_element(others.begin(), others.end());
  }
  return std::nullopt;
}

ResourcePtr ResManager::LoadDownloaded(const std::string& path, std::string_view ext) {
  // The path alone is the key, as a stored name carries no extension and a path has one
  // replacement at most. The extension asked for is not looked at on a hit.
  const auto cached = cachedObjects_.find(path);
  if (cached != cachedObjects_.end()) return cached->second;
  const std::string name = StoredName(path);
  const std::optional<std::string> file = ReqFile(name);
  if (!file) return nullptr;
  auto resource = std::make_shared<Resource>();
  if (!ReadWhole(*file, resource->bytes)) return nullptr;
  // The file may have changed since the folder was read: check the bytes actually used.
  const auto entry = verified_.find(name);
  if (entry == verified_.end() || !MatchesPatch(name, resource->bytes, entry->second)) {
    return nullptr;
  }
  resource->path = path;
  resource->filePath = *file;
  resource->downloaded = true;
  // The downloaded file's name does not tell its type, so the type comes from the built-in
  // resource it replaces, or else from what the caller asked for.
  if (const auto builtIn = FindBuiltIn(path, ext)) {
    resource->extension = fs::path(*builtIn).extension().string();
  } else {
    resource->extension = std::string(ext);
  }
  cachedObjects_[path] = resource;
  return resource;
}

ResourcePtr ResManager::Load(const std::string& path, std::string_view extension) {
  if (!IsSafeResourcePath(path)) {
    Engine::Log::Error("[资源]拒绝加载非法路径: ", path);
    return nullptr;
  }
  // A replacement that is missing, unreadable or fails its check gives null here, and the built-in
  // file is used instead.
  if (ResourcePtr downloaded = LoadDownloaded(path, extension)) return downloaded;
  const std::optional<std::string> file = FindBuiltIn(path, extension);
  // Not found is reported by null alone; only a refused path or a failed read is logged as well.
  if (!file) return nullptr;
  auto resource = std::make_shared<Resource>();
  if (!ReadWhole(*file, resource->bytes)) {
    Engine::Log::Error("[资源]读取失败: ", *file);
    return nullptr;
  }
  resource->path = path;
  resource->filePath = *file;
  resource->extension = fs::path(*file).extension().string();
  return resource;
}

void ResManager::LoadAsync(const std::string& path, LoadCallback onDone,
                           std::string_view extension) {
  const auto cached = cachedObjects_.find(path);
  if (cached != cachedObjects_.end()) {
    // Runs inside this call, before LoadAsync returns, so the caller must be ready for the answer
    // by then.
    if (onDone) onDone(cached->second);
    return;
  }
  ResourceSystem::EnsureInstalled();
  auto& queue = asyncLoadingQueue_[path];
  // Read before the push: a non-empty list means a load for this path is already pending. The new
  // request joins it and receives the result for the first request's extension.
  const bool running = !queue.empty();
  queue.push_back(std::move(onDone));
  if (!running) pendingLoads_.push_back({path, std::string(extension)});
}

bool ResManager::ReqScene(const std::string& path) const {
  return Engine::SceneRegistry::Contains(path);
}

void ResManager::ReqSceneAsync(const std::string& path, std::function<void(bool)> onDone) {
  ResourceSystem::EnsureInstalled();
  pendingScenes_.emplace_back(path, std::move(onDone));
}

void ResManager::Update() {
  std::vector<std::pair<std::string, std::function<void(bool)>>> scenes;
  // Swapped out before the callbacks run, so one that asks for another scene adds to the member
  // list, not to the one being walked, and is answered by the next Update.
  scenes.swap(pendingScenes_);
  for (auto& [path, cb] : scenes) {
    if (cb) cb(ReqScene(path));
  }

  // Loads asked so far; loads asked from callbacks run next frame.
  std::deque<PendingLoad> loads;
  loads.swap(pendingLoads_);
  for (const PendingLoad& load : loads) {
    const ResourcePtr resource = Load(load.path, load.extension);
    const auto it = asyncLoadingQueue_.find(load.path);
    if (it == asyncLoadingQueue_.end()) continue;  // the folder was re-read meanwhile
    // Taken out and erased before the calls, so a callback that asks for the same path again
    // starts a new load instead of growing the list being walked.
    std::vector<LoadCallback> callbacks = std::move(it->second);
    asyncLoadingQueue_.erase(it);
    for (const LoadCallback& cb : callbacks) {
      if (cb) cb(resource);
    }
  }

  std::vector<std::pair<WebRead, ReadCallback>> ready;
  ready.swap(readyReads_);
  for (auto& [read, cb] : ready) {
    if (cb) cb(read);
  }
}

WebRead ResManager::LoadStreamingAsset(const std::string& path) {
  if (!IsSafeResourcePath(path)) {
    Engine::Log::Error("[资源]拒绝加载非法路径: ", path);
    WebRead refused;
    refused.url = path;
    refused.error = "refused path";
    return refused;
  }
  // Replacements are stored without an extension: "text/language.txt" is looked up as
  // "text_!_language". The built-in search below uses the full name.
  const std::string stem = fs::path(path).replace_extension().string();
  if (const auto downloaded = ReqFile(StoredName(stem))) return ReadLocalFile(*downloaded);
  for (const std::string& root : roots_) {
    const fs::path file = fs::path(root) / path;
    std::error_code ec;
    if (fs::is_regular_file(file, ec)) return ReadLocalFile(file.string());
  }
  WebRead missing;
  missing.url = path;
  missing.error = "not found: " + path;
  return missing;
}

void ResManager::LoadStreamingAssetAsync(const std::string& path, ReadCallback onDone) {
  ResourceSystem::EnsureInstalled();
  // The file is read now, within this call; only the delivery waits for Update.
  readyReads_.emplace_back(LoadStreamingAsset(path), std::move(onDone));
}

}  // namespace Framework
