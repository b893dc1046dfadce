/*
 * Keeps one process-wide save folder and scrambles texts on the way in and out. Init has to
 * succeed first: it fixes the folder and key in the shared StoreState, and the saving, reading and
 * deleting calls refuse to run until then. Save scrambles and hands over to SaveBytes, which
 * writes through AtomicFile with a backup; Read and ReadJson unscramble by looking at the content,
 * not the name. A marker file written by Init is what later permits Clear to empty the folder.
 */
#include "framework/storage/CacheFile.h"

#include <mutex>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "framework/storage/AtomicFile.h"
#include "framework/storage/Base64.h"
#include "framework/storage/DataFolderLock.h"
#include "framework/storage/KeySettings.h"

namespace Framework {

namespace fs = std::filesystem;

namespace {

// The whole state of the store. The paths and key are only meaningful while initialized is true,
// because Init can fail after setting some of them.
struct StoreState {
  fs::path dataDir;
  fs::path root;
  std::string key;  // 32 bytes
  bool initialized = false;
  std::string initError;  // why the last Init failed; empty when none was tried
};

StoreState& State() {
  static StoreState state;
  return state;
}

// XOR with the key repeated; the key is 32 bytes (checked where it is set).
std::string Scramble(std::string_view bytes, std::string_view key) {
  std::string out(bytes);
  // A key of another length leaves the bytes unchanged, so key[i % 32] never reads past a shorter
  // one.
  if (key.size() != 32) return out;
  // XOR undoes itself, so this one function scrambles and unscrambles: 0x41 ^ 0x0F is 0x4E, and
  // 0x4E ^ 0x0F is 0x41 again.
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<char>(out[i] ^ key[i % 32]);
  return out;
}

// True means refuse. The log tells a store that was never set up from one whose Init failed, as
// the remedies differ.
bool NotReady(const char* operation) {
  const StoreState& state = State();
  if (state.initialized) return false;
  if (state.initError.empty()) {
    Engine::Log::Error("[存储]CacheFile::", operation, " before CacheFile::Init");
  } else {
    Engine::Log::Error("[存储]CacheFile::", operation, " refused: the save store is unavailable (",
                       state.initError, ")");
  }
  return true;
}

bool InitFailed(std::string reason) {
  // Logged before the move empties reason. The constant false lets Init return the call directly.
  Engine::Log::Error("[存储]", reason);
  State().initError = std::move(reason);
  return false;
}

// The marker's write is atomic, but a crash before its rename leaves only its temporary: the
// folder then holds nothing but temporaries and is still the store's own.
bool HoldsOnlyTemporaries(const fs::path& folder) {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (!AtomicFile::IsTempName(entry.path().filename().string())) return false;
  }
  // An empty folder counts as well. A folder that cannot be listed does not, so it is never marked
  // on a guess.
  return !ec;
}

// Temporaries left by a crash. Only the holder of the data folder's lock may remove them: any
// other writer of the folder could be writing one right now.
void RemoveLeftoverTemporaries(const fs::path& folder) {
  std::error_code ec;
  for (const auto& entry : fs::recursive_directory_iterator(folder, ec)) {
    // Subfolders are searched too, because saved names may contain them. Other files are left
    // alone.
    if (!entry.is_regular_file(ec) || !AtomicFile::IsTempName(entry.path().filename().string())) {
      continue;
    }
    std::error_code removeError;
    fs::remove(entry.path(), removeError);
    if (!removeError) {
      Engine::Log::Info("[存储]removed the leftover temporary ", entry.path().filename().string());
    }
  }
}

}  // namespace

bool CacheFile::Init(const fs::path& dataDir, std::string_view scrambleKey) {
  StoreState& state = State();
  // Cleared first, so a failed second Init leaves the store closed instead of still serving the
  // earlier folder.
  state.initialized = false;
  if (scrambleKey.size() != 32) {
    return InitFailed("the save key must be 32 bytes (key asset \"SaveKey\")");
  }
  std::error_code ec;
  // Made absolute once, so a later change of working directory does not move the store.
  fs::path absolute = fs::absolute(dataDir, ec);
  if (ec || dataDir.empty()) return InitFailed("no data folder for the save store");
  state.dataDir = absolute.lexically_normal();
  state.root = state.dataDir / kFolderName;
  state.key = std::string(scrambleKey);
  // Must be asked before create_directories, after which the folder exists in either case.
  const bool existed = fs::exists(state.root, ec);
  fs::create_directories(state.root, ec);
  if (ec || !fs::is_directory(state.root, ec)) {
    return InitFailed("cannot create the save folder " + state.root.string() + ": " +
                      (ec ? ec.message() : "a file has its name"));
  }
  const bool unmarked = !fs::exists(state.root / kMarkerName, ec);
  // A folder that already held other files and has no marker stays unmarked: saving works there,
  // but Clear is refused. Failing to write the marker has the same effect and does not fail Init.
  if (!existed || (unmarked && HoldsOnlyTemporaries(state.root))) {
    std::string error;
    if (!AtomicFile::Write(state.root / kMarkerName, "save folder\n", false, &error)) {
      Engine::Log::Warning("[存储]cannot mark the save folder (Clear stays refused): ", error);
    }
  }
  if (DataFolderLock::IsHeld(state.dataDir)) RemoveLeftoverTemporaries(state.root);
  // Set last, when folder and key are both usable.
  state.initialized = true;
  state.initError.clear();
  return true;
}

bool CacheFile::InitDefault() {
  const auto& key = KeySettings::SaveKey();
  if (!key) return InitFailed("key asset \"SaveKey\" is not loaded");
  return Init(Engine::Paths::DataDir(), *key);
}

bool CacheFile::IsInitialized() { return State().initialized; }

// Replacing the state also drops initError, so later refusals report a missing Init and not an old
// failure.
void CacheFile::Shutdown() { State() = StoreState{}; }
const fs::path& CacheFile::RootDir() { return State().root; }

// The name must be relative, since joining an absolute path replaces the root.
fs::path CacheFile::PathOf(std::string_view file) { return State().root / fs::path(file); }

std::string CacheFile::EncryptWithKey(std::string_view text, std::string_view key) {
  // Scrambled bytes can have any value, including zero; Base64 turns them into plain text for the
  // file. DecryptWithKey undoes the two steps in reverse.
  return Base64::Encode(Scramble(text, key));
}

std::optional<std::string> CacheFile::DecryptWithKey(std::string_view text, std::string_view key) {
  std::optional<std::string> bytes = Base64::Decode(text);
  if (!bytes) return std::nullopt;
  return Scramble(*bytes, key);
}

std::string CacheFile::Encrypt(std::string_view text) { return EncryptWithKey(text, State().key); }

std::optional<std::string> CacheFile::Decrypt(std::string_view text) {
  return DecryptWithKey(text, State().key);
}

// Tests the form only: a plain text such as "true", or an empty one, also passes. A JSON object
// cannot, as "{" is outside the alphabet.
bool CacheFile::IsEncrypted(std::string_view text) noexcept { return Base64::IsValid(text); }

bool CacheFile::Save(std::string_view file, std::string_view text, std::string* error) {
  // Checked here as well as in SaveBytes: the key must be set before Encrypt uses it, and the log
  // then names Save.
  if (NotReady("Save")) {
    if (error) *error = "the save store is unavailable";
    return false;
  }
  // Always scrambled: a text that happens to be Base64 must read back as itself.
  return SaveBytes(file, Encrypt(text), error);
}

// Bytes stored this way that happen to be valid Base64 will be unscrambled by Read.
bool CacheFile::SaveBytes(std::string_view file, std::string_view bytes, std::string* error) {
  if (NotReady("SaveBytes")) {
    if (error) *error = "the save store is unavailable";
    return false;
  }
  // Collected locally so that the failure can be logged even when the caller passed no error
  // string.
  std::string reason;
  if (!AtomicFile::Write(PathOf(file), bytes, true, &reason)) {
    // A data folder that may not be written was told once at start; the caller has the reason.
    if (!Engine::Paths::RefusesWrite(PathOf(file))) {
      Engine::Log::Error("[存储]save ", file, " (", bytes.size(), " bytes) failed: ", reason);
    }
    if (error) *error = std::move(reason);
    return false;
  }
  return true;
}

std::optional<std::string> CacheFile::Read(std::string_view file) {
  if (NotReady("Read")) return std::nullopt;
  fs::path path = PathOf(file);
  std::error_code ec;
  // A missing file is an ordinary answer and is not logged; one that exists but cannot be read is.
  if (!fs::exists(path, ec)) return std::nullopt;
  std::string error;
  std::optional<std::string> content = AtomicFile::ReadAll(path, &error);
  if (!content) {
    Engine::Log::Error("[存储]read ", file, " failed: ", error);
    return std::nullopt;
  }
  if (IsEncrypted(*content)) {
    // Decrypt cannot give nullopt here, as IsEncrypted has just accepted the same text, so content
    // is dereferenced without a test.
    content = Decrypt(*content);
    Engine::Log::Info("Get Decrypt ", file, " (", content->size(), " bytes)");
  }
  return content;
}

bool CacheFile::Read(std::string_view file, std::string& text) {
  std::optional<std::string> content = Read(file);
  // text is replaced on failure too, so no earlier content survives in it.
  text = content ? std::move(*content) : std::string();
  return content.has_value();
}

AtomicFile::FolderFiles CacheFile::Files() {
  // The root is copied now, but the key is looked up at each decode, so the returned object
  // belongs to the current Init and must not outlive it.
  return AtomicFile::FolderFiles(State().root, [](std::string content) -> std::optional<std::string> {
    if (!IsEncrypted(content)) return content;
    return Decrypt(content);
  });
}

JObject CacheFile::ReadJson(std::string_view file) {
  if (NotReady("ReadJson")) return JObject();
  AtomicFile::FolderFiles files = Files();
  return ReadWithFallback(files, std::string(file), "save");
}

bool CacheFile::Clear() {
  if (NotReady("Clear")) return false;
  const StoreState& state = State();
  std::error_code ec;
  // All of these must hold: the root is the data folder's own save folder, the data folder is not
  // the root of a file system, and the marker is there as a regular file.
  bool ours = state.root == state.dataDir / kFolderName && state.root.has_parent_path() &&
              state.dataDir != state.dataDir.root_path() &&
              fs::is_regular_file(state.root / kMarkerName, ec);
  if (!ours) {
    Engine::Log::Error("[存储]Clear refused: ", state.root.string(),
                       " is not the save folder of this game's data folder");
    return false;
  }
  for (const auto& entry : fs::directory_iterator(state.root, ec)) {
    // The marker stays, or the next Clear would be refused.
    if (entry.path().filename() == kMarkerName) continue;
    std::error_code removeError;
    fs::remove_all(entry.path(), removeError);
    // An entry that cannot be deleted is logged and skipped; the rest still go and Clear still
    // returns true.
    if (removeError) {
      Engine::Log::Warning("[存储]Clear could not delete ", entry.path().filename().string(), ": ",
                           removeError.message());
    }
  }
  fs::create_directories(state.root, ec);
  return true;
}

bool CacheFile::IsFileExist(std::string_view file) {
  std::error_code ec;
  // A query before Init answers false without logging, unlike the operations that go through
  // NotReady.
  return State().initialized && fs::is_regular_file(PathOf(file), ec);
}

bool CacheFile::IsDirExist(std::string_view dir) {
  std::error_code ec;
  return State().initialized && fs::is_directory(PathOf(dir), ec);
}

bool CacheFile::DeleteFile(std::string_view file) {
  if (NotReady("DeleteFile")) return false;
  std::error_code ec;
  // remove() sets no error for a missing file, so ec and not its return value decides. Only the
  // named path goes; its ".bak" stays.
  fs::remove(PathOf(file), ec);
  if (ec) Engine::Log::Error("[存储]delete ", file, " failed: ", ec.message());
  return !ec;
}

bool CacheFile::DeleteDir(std::string_view dir) {
  if (NotReady("DeleteDir")) return false;
  std::error_code ec;
  fs::remove_all(PathOf(dir), ec);
  if (ec) Engine::Log::Error("[存储]delete folder ", dir, " failed: ", ec.message());
  return !ec;
}

}  // namespace Framework
