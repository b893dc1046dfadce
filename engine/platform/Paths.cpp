/*
 * Works out where the game writes its data and where it finds its resources. One shared PathState
 * holds the data folder and the resource roots, both filled in on first use unless set earlier.
 * Resource lookups check the path text first, then try the roots in order, and last check that the
 * file found really lies inside its root. Setting the executable's folder rebuilds the roots, so
 * it must come before roots are set or prepended.
 */
#include "engine/platform/Paths.h"

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace Engine {
namespace fs = std::filesystem;
namespace {

// The two ready flags mark lazy work: dataDirReady stays false while the folder cannot be made, so
// DataDir tries again, and rootsReady false makes ResourceRoots build the defaults.
struct PathState {
  fs::path dataDir;
  bool dataDirReady = false;
  fs::path executableDir;
  std::vector<fs::path> roots;
  bool rootsReady = false;
  std::string unwritable;  // why the data folder may not be written, "" when it may
};

// A static inside the function is built on the first call, so the paths work even when asked for
// during static initialization.
PathState& State() {
  static PathState state;
  return state;
}

fs::path DefaultDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // An empty or relative XDG_DATA_HOME is passed over, as if it were unset.
  if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / Paths::kGameFolderName;
  const char* home = std::getenv("HOME");
  if (home && *home) return fs::path(home) / ".local" / "share" / Paths::kGameFolderName;
  return fs::temp_directory_path() / Paths::kGameFolderName;
}

bool EnsureDirectory(const fs::path& dir) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  // The return value of create_directories is no use here: it is false for a folder that already
  // exists.
  if (ec || !fs::is_directory(dir)) {
    Log::Error("cannot create the data folder ", dir.string(), ": ", ec.message());
    return false;
  }
  return true;
}

// The source tree's folder and the one beside the executable exclude each other. The generated
// root is added unchecked; if it is missing, lookups just find no file in it.
std::vector<fs::path> DefaultRoots() {
  std::vector<fs::path> roots;
  const fs::path source = Paths::SourceResourceDir();
  std::error_code ec;
  if (fs::is_directory(source, ec)) {
    roots.push_back(source);
  } else if (!State().executableDir.empty()) {
    roots.push_back(State().executableDir / "resources");
  }
  roots.emplace_back(GAME_GENERATED_RESOURCES);
  return roots;
}

bool IsPlainSegment(std::string_view segment) {
  if (segment.empty() || segment == "." || segment == "..") return false;
  for (const char ch : segment) {
    // Bytes of UTF-8 names may be negative as plain char and would then count as control
    // characters.
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7F || ch == '\\' || ch == ':') return false;
  }
  return true;
}

// True when `file` (resolved through links) lies inside `root` (resolved too).
bool StaysInside(const fs::path& root, const fs::path& file) {
  std::error_code ec;
  const fs::path realRoot = fs::weakly_canonical(root, ec);
  if (ec) return false;
  const fs::path realFile = fs::weakly_canonical(file, ec);
  if (ec) return false;
  auto r = realRoot.begin();
  auto f = realFile.begin();
  // Compares whole path parts, not text, so the root /a/res does not contain /a/resources/x.
  for (; r != realRoot.end(); ++r, ++f) {
    if (f == realFile.end() || *r != *f) return false;
  }
  return true;
}

}  // namespace

void Paths::SetExecutablePath(const std::string& executablePath) {
  if (executablePath.empty()) return;
  PathState& s = State();
  std::error_code ec;
  const fs::path exe = fs::weakly_canonical(fs::path(executablePath), ec);
  s.executableDir = (ec ? fs::path(executablePath) : exe).parent_path();
  // The next ResourceRoots call builds the defaults anew, dropping any roots set or prepended
  // before.
  s.rootsReady = false;
}

bool Paths::Configure(const std::string& dataDir, const std::string& executablePath) {
  PathState& s = State();
  SetExecutablePath(executablePath);
  // A relative folder is fixed against the working directory now, so a later change of directory
  // does not move it.
  s.dataDir = dataDir.empty() ? DefaultDataDir() : fs::absolute(fs::path(dataDir));
  s.dataDirReady = EnsureDirectory(s.dataDir);
  return s.dataDirReady;
}

fs::path Paths::MakeScratchDir(std::string_view prefix) {
  std::error_code ec;
  const fs::path base = fs::temp_directory_path(ec);
  if (ec) {
    Log::Error("no temporary folder: ", ec.message());
    return {};
  }
  std::string pattern = (base / (std::string(prefix) + "XXXXXX")).string();
  // mkdtemp writes the unique suffix over the six X characters in place, so it needs a writable
  // buffer, and pattern then holds the real name.
  if (!::mkdtemp(pattern.data())) {
    Log::Error("could not make a folder under ", base.string());
    return {};
  }
  return fs::path(pattern);
}

// Returns the path even when the folder could not be made; each further call then tries, and logs,
// again.
const fs::path& Paths::DataDir() {
  PathState& s = State();
  if (s.dataDir.empty()) s.dataDir = DefaultDataDir();
  if (!s.dataDirReady) s.dataDirReady = EnsureDirectory(s.dataDir);
  return s.dataDir;
}

fs::path Paths::LogFile() { return DataDir() / "game.log"; }

void Paths::SetDataDirUnwritable(std::string reason) { State().unwritable = std::move(reason); }

const std::string& Paths::DataDirUnwritable() { return State().unwritable; }

// Compares normalized paths part by part without needing the file to exist. With the data folder
// /d/game, /d/game/a/../log is refused and /d/game2/log is not.
bool Paths::RefusesWrite(const fs::path& file) {
  const PathState& s = State();
  if (s.unwritable.empty()) return false;
  std::error_code ec;
  const fs::path normal = fs::absolute(file, ec).lexically_normal();
  fs::path folder = fs::absolute(s.dataDir, ec).lexically_normal();
  // Left in, that empty part would be compared with the file's own name, and no file in the folder
  // would match.
  if (!folder.has_filename()) folder = folder.parent_path();  // "dir/" ends in an empty name
  auto f = normal.begin();
  for (auto d = folder.begin(); d != folder.end(); ++d, ++f) {
    if (f == normal.end() || *d != *f) return false;
  }
  return true;
}

fs::path Paths::SourceResourceDir() { return GAME_SOURCE_RESOURCES; }

// The name may hold "/", but no subfolder is made for it here. A refused name returns before
// DataDir is called.
fs::path Paths::DataFile(std::string_view name) {
  auto normal = NormalizeResourcePath(name);
  if (!normal) return {};
  return DataDir() / *normal;
}

const std::vector<fs::path>& Paths::ResourceRoots() {
  PathState& s = State();
  if (!s.rootsReady) {
    s.roots = DefaultRoots();
    s.rootsReady = true;
  }
  return s.roots;
}

void Paths::SetResourceRoots(std::vector<fs::path> roots) {
  State().roots = std::move(roots);
  State().rootsReady = true;
}

void Paths::PrependResourceRoot(fs::path root) {
  // Fills in the defaults first; otherwise the first later lookup would build them over the root
  // inserted here. The root prepended last is searched first.
  ResourceRoots();
  auto& roots = State().roots;
  roots.insert(roots.begin(), std::move(root));
}

std::optional<std::string> Paths::NormalizeResourcePath(std::string_view path) {
  if (path.empty()) {
    Log::Error("resource path refused: empty");
    return std::nullopt;
  }
  if (path.front() == '/') {
    Log::Error("resource path refused (absolute): \"", path, "\"");
    return std::nullopt;
  }
  std::string normal;
  normal.reserve(path.size());
  std::size_t start = 0;
  // The test is <= so that a trailing "/" is caught: for "a/" start becomes 2, equal to the size,
  // and the empty last segment is refused.
  while (start <= path.size()) {
    const std::size_t slash = path.find('/', start);
    const std::string_view segment =
        path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (!IsPlainSegment(segment)) {
      Log::Error("resource path refused (only plain names between \"/\"): \"", path, "\"");
      return std::nullopt;
    }
    if (!normal.empty()) normal.push_back('/');
    normal.append(segment);
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return normal;
}

// With no "." allowed, neither ".." nor an extension can pass. Comparing ranges keeps the answer
// independent of the locale.
bool Paths::IsPlainName(std::string_view name) {
  if (name.empty() || name.size() > 64) return false;
  for (const char ch : name) {
    const bool letter = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
    const bool digit = ch >= '0' && ch <= '9';
    if (!letter && !digit && ch != '_' && ch != '-') return false;
  }
  return true;
}

// Checks the name alone; the folder is joined as given, and the result still has to pass
// NormalizeResourcePath when it is resolved.
std::optional<std::string> Paths::PlainChild(std::string_view folder, std::string_view name,
                                             std::string_view owner) {
  if (!IsPlainName(name)) {
    Log::Error(owner, ": resource name refused (not a plain name): \"", name, "\" under ", folder);
    return std::nullopt;
  }
  std::string path(folder);
  path.push_back('/');
  path.append(name);
  return path;
}

std::optional<fs::path> Paths::ResolveResource(std::string_view path,
                                               const std::vector<std::string>& extensions, bool quiet) {
  const auto normal = NormalizeResourcePath(path);
  if (!normal) return std::nullopt;
  // The root outranks the extension: with {".svg", ".png"}, a .png in the first root wins over a
  // .svg in the second.
  for (const fs::path& root : ResourceRoots()) {
    for (const std::string& extension : extensions) {
      // The extension is joined to the string before the path is built; a "/" there would make it
      // a separate path part.
      fs::path candidate = root / (*normal + extension);
      std::error_code ec;
      if (!fs::is_regular_file(candidate, ec)) continue;
      if (!StaysInside(root, candidate)) {
        Log::Error("resource \"", *normal, "\" refused: ", candidate.string(), " leads out of ",
                   root.string());
        // A refused file does not end the search, as a later extension or root may still hold a
        // good one.
        continue;
      }
      return candidate;
    }
  }
  // quiet hides just this message; a refused path or a link out of the root is logged regardless.
  if (!quiet) {
    std::string tried;
    for (const std::string& e : extensions) tried += (tried.empty() ? "" : ", ") + (e.empty() ? std::string("(none)") : e);
    Log::Error("resource \"", *normal, "\" not found (extensions ", tried, ")");
  }
  return std::nullopt;
}

std::optional<fs::path> Paths::ResolveResource(std::string_view path,
                                               std::initializer_list<std::string_view> extensions,
                                               bool quiet) {
  std::vector<std::string> list;
  list.reserve(extensions.size());
  for (std::string_view e : extensions) list.emplace_back(e);
  return ResolveResource(path, list, quiet);
}

}  // namespace Engine
