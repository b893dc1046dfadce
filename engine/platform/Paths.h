#pragma once
// Where the game keeps its files and finds its resources.
//
// Data folder (saves, preferences, the log, downloaded patches): --data-dir DIR, else
// $XDG_DATA_HOME/MergeDefence/, else ~/.local/share/MergeDefence/. The log is game.log in it.
// Resource roots, searched in order: resources/ of the source tree (GAME_SOURCE_RESOURCES) when
// it exists, else resources/ next to the executable; then the build's generated resources
// (GAME_GENERATED_RESOURCES). Loaders may put a root in front (a patch folder).
//
//   auto file = Engine::Paths::ResolveResource("UI/BlackBg", {".svg", ".png"});
//   if (!file) ...;   // logged already: bad path or not found
//
// A resource path is relative, "/"-separated plain names: no "", ".", ".." segment, no leading
// "/", no "\\", ":" or control characters. Anything else is refused and logged.
// A name that table text puts into a path ("Monster/" + a row's Src) is held to more: one plain
// name of letters, digits, '_' and '-', so a row can name no other folder.
//
//   auto skeleton = Engine::Paths::PlainChild("Monster", row.imgSrc, "monster 301001");
//   if (!skeleton) ...;   // logged already: show the placeholder

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Paths {
 public:
  static constexpr const char* kGameFolderName = "MergeDefence";

  // Sets the data folder (empty: the default) and creates it; remembers the executable's folder
  // for the resource roots. Returns false (logged) when the folder cannot be created.
  static bool Configure(const std::string& dataDir, const std::string& executablePath = "");
  // Only the executable's folder (for the resource roots), touching no data folder: what start-up
  // reads before it decides to run at all.
  static void SetExecutablePath(const std::string& executablePath);

  // A new empty folder under the system's temporary folder, named `prefix` + a unique suffix
  // (a run that must not touch the player's own data); empty when none could be made (logged).
  static std::filesystem::path MakeScratchDir(std::string_view prefix);

  // The data folder, configured or default (created on first use).
  static const std::filesystem::path& DataDir();
  static std::filesystem::path LogFile();
  // Why the data folder may not be written ("" when it may): set at start when the folder is
  // read-only or cannot hold its lock. The game then plays without saving; the file writers
  // (AtomicFile, the logs, the caches) write nothing into the folder.
  static void SetDataDirUnwritable(std::string reason);
  static const std::string& DataDirUnwritable();
  // True when `file` lies in the data folder and the folder may not be written.
  static bool RefusesWrite(const std::filesystem::path& file);
  // A file in the data folder; `name` follows the resource-path rules (refused: empty path).
  static std::filesystem::path DataFile(std::string_view name);

  // resources/ of the source tree this build was made from (it may not exist where the game runs).
  static std::filesystem::path SourceResourceDir();

  static const std::vector<std::filesystem::path>& ResourceRoots();
  static void SetResourceRoots(std::vector<std::filesystem::path> roots);
  static void PrependResourceRoot(std::filesystem::path root);

  // The path with its separators tidied ("a//b" is refused, not tidied), or nullopt (logged)
  // when it breaks the rules above.
  static std::optional<std::string> NormalizeResourcePath(std::string_view path);
  // True for 1 to 64 ASCII letters, digits, '_' or '-'.
  static bool IsPlainName(std::string_view name);
  // folder + "/" + name when `name` is plain; else nullopt with one error naming `owner` (who
  // asked, for the log), and the caller shows its fallback.
  static std::optional<std::string> PlainChild(std::string_view folder, std::string_view name,
                                               std::string_view owner);
  // The first existing regular file root/path+extension, roots in order, then extensions in
  // order ("" means the path as it stands). nullopt when the path is refused or nothing
  // exists (logged unless quiet). A file reached through a link leading out of its root is
  // refused.
  static std::optional<std::filesystem::path> ResolveResource(
      std::string_view path, std::initializer_list<std::string_view> extensions, bool quiet = false);
  static std::optional<std::filesystem::path> ResolveResource(
      std::string_view path, const std::vector<std::string>& extensions, bool quiet = false);
};

}  // namespace Engine
