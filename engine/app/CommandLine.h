#pragma once
// The game's command line.
//
//   game [--headless] [--scene NAME] [--frames N] [--data-dir DIR] [--screenshot FILE]
//        [--seed N] [--host-answer ask|confirm|cancel|fail] [--autoplay [--chapter N] [--hero-level N] [--heroes A,B,C,D] [--stop-after-moves N]]
//        [--account-server PORT] [--debug-console] [--verbose] [--until-home] [--help]

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

struct CommandLine {
  bool help = false;
  bool headless = false;
  bool verbose = false;
  bool untilHome = false;    // stop at the end of the frame that first shows the home page
  std::string scene;         // empty: the game's boot scene ("Menu")
  int frames = 0;            // 0: until the game quits
  std::string dataDir;       // empty: the default data folder
  std::string screenshot;    // empty: none
  std::optional<std::uint64_t> seed;
  std::string hostAnswer;    // empty: the stored setting (how the desktop host answers)
  bool autoplay = false;     // the headless player plays a chapter and prints a summary
  int chapter = 0;           // 0: the next chapter of the save
  int heroLevel = 0;         // 0: the heroes' levels of the save
  std::vector<int> heroes;   // empty: the save's battle heroes; else four hero ids
  int stopAfterMoves = -1;   // --stop-after-moves N: -1 plays to the end
  bool debugConsole = false;  // --debug-console: the developer console (F1, Escape, 3 touches)
  int accountServer = 0;     // --account-server PORT: the stand-in account service; 0: none
  std::string error;         // set when the line could not be read

  // Reads argv[1..]; on a bad option `error` says why.
  static CommandLine Parse(const std::vector<std::string>& args);
  static CommandLine Parse(int argc, char** argv);
  static const char* Usage();
};

}  // namespace Engine
