/*
 * Turns argument strings into a CommandLine value in one left-to-right pass, and holds the help
 * text. An option either sets a flag or takes the argument after it through the local lambda
 * `value`; numbers then go through ParseNumber and, except for the seed, a range check. The first
 * problem is written to `error` and ends the loop. Fields read before it keep what they got, so a
 * caller has to look at `error` before using the rest.
 */
#include "engine/app/CommandLine.h"

#include <algorithm>

#include <charconv>

namespace Engine {
namespace {

// Succeeds only when the whole text is one number that fits T. from_chars skips no leading spaces
// and takes no plus sign, and it stops at the first character it can't use: "12x" leaves `end` at
// the x, so the last test fails, although `out` already holds 12.
template <typename T>
bool ParseNumber(const std::string& text, T& out) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

}  // namespace

// The literals join into one static string. The ranges quoted here repeat the checks in Parse by
// hand, so a changed limit has to be edited in both places.
const char* CommandLine::Usage() {
  return "usage: game [options]\n"
         "  --help             show this help and exit\n"
         "  --headless         no window: offscreen video, software renderer, no sound card\n"
         "  --scene NAME       start the development scene NAME instead of the game\n"
         "  --frames N         run N frames, then exit\n"
         "  --data-dir DIR     keep saves, preferences and the log in DIR\n"
         "                     (default $XDG_DATA_HOME/MergeDefence or ~/.local/share/MergeDefence)\n"
         "  --screenshot FILE  save the last frame as PNG\n"
         "  --seed N           seed of the random source\n"
         "  --host-answer MODE how the desktop stand-in host answers purchases and ads:\n"
         "                     ask (show its screens), confirm, cancel or fail (at once)\n"
         "  --autoplay         play a chapter by itself (1/60 s a frame, drawing nothing\n"
         "                     unless --screenshot) and print one summary line\n"
         "  --chapter N        the chapter --autoplay plays (default: the next one); a chapter\n"
         "                     not yet open is opened with the ones before it\n"
         "  --hero-level N     --autoplay first raises its battle heroes to level N (1..15)\n"
         "  --heroes A,B,C,D   --autoplay first puts these four hero ids in the battle slots\n"
         "  --stop-after-moves N  --autoplay makes N moves in the battle (a resumed one: 0),\n"
         "                     waits for their save, prints \"autoplay: stopped ...\" with\n"
         "                     the battle's state and waits to be killed\n"
         "  --account-server PORT  sign in with the stand-in account service on 127.0.0.1:PORT\n"
         "                     (start it with: account_server PORT)\n"
         "  --debug-console    the developer console: F1 or three fingers open it, Escape closes\n"
         "  --verbose          log debug lines too\n"
         "  --until-home       exit after the frame that first shows the home page and print\n"
         "                     \"home frame <n> after <ms> ms\" on stdout (the boot benchmark)\n";
}

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
  CommandLine line;
  for (std::size_t i = 0; i < args.size() && line.error.empty(); ++i) {
    const std::string& arg = args[i];
    // Takes the next argument as this option's value and moves `i` past it, so the loop does not
    // read it as an option. A missing or empty argument sets `error`. Leading dashes are not
    // examined: "--scene --headless" gives a scene named "--headless".
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        line.error = arg + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string text;
    if (arg == "--help" || arg == "-h") {
      line.help = true;
    } else if (arg == "--headless") {
      line.headless = true;
    } else if (arg == "--verbose") {
      line.verbose = true;
    } else if (arg == "--until-home") {
      line.untilHome = true;
    } else if (arg == "--scene") {
      value(line.scene);
    } else if (arg == "--data-dir") {
      value(line.dataDir);
    } else if (arg == "--screenshot") {
      value(line.screenshot);
    } else if (arg == "--host-answer") {
      // The text is stored before it is checked, so a rejected answer stays in hostAnswer beside
      // the error.
      if (value(line.hostAnswer) && line.hostAnswer != "ask" && line.hostAnswer != "confirm" &&
          line.hostAnswer != "cancel" && line.hostAnswer != "fail") {
        line.error = "--host-answer needs ask, confirm, cancel or fail, not \"" + line.hostAnswer + "\"";
      }
    } else if (arg == "--debug-console") {
      line.debugConsole = true;
    } else if (arg == "--account-server") {
      // The order of the tests matters: when `value` fails, the rest is skipped and its "needs a
      // value" message is not overwritten. 70000 parses and then fails the range; a number too
      // large for int already fails in ParseNumber.
      if (value(text) && (!ParseNumber(text, line.accountServer) || line.accountServer < 1 ||
                          line.accountServer > 65535)) {
        line.error = "--account-server needs a port from 1 to 65535, not \"" + text + "\"";
      }
    } else if (arg == "--frames") {
      // An explicit 0 is refused because 0 is the field's default and means no limit.
      if (value(text) && (!ParseNumber(text, line.frames) || line.frames < 1)) {
        line.error = "--frames needs a whole number of at least 1, not \"" + text + "\"";
      }
    } else if (arg == "--autoplay") {
      line.autoplay = true;
    } else if (arg == "--chapter") {
      if (value(text) && (!ParseNumber(text, line.chapter) || line.chapter < 1)) {
        line.error = "--chapter needs a whole number of at least 1, not \"" + text + "\"";
      }
    } else if (arg == "--hero-level") {
      if (value(text) && (!ParseNumber(text, line.heroLevel) || line.heroLevel < 1 || line.heroLevel > 15)) {
        line.error = "--hero-level needs a whole number from 1 to 15, not \"" + text + "\"";
      }
    } else if (arg == "--stop-after-moves") {
      // 0 is allowed here, as the default that means "play to the end" is -1.
      if (value(text) && (!ParseNumber(text, line.stopAfterMoves) || line.stopAfterMoves < 0)) {
        line.error = "--stop-after-moves needs a whole number of at least 0, not \"" + text + "\"";
      }
    } else if (arg == "--heroes") {
      if (value(text)) {
        std::size_t start = 0;
        // `<=` gives a trailing comma one more, empty piece, which ParseNumber rejects. For
        // "4,7,9,2" (size 7) the pieces end at 1, 3, 5 and 7; the last end is npos cut down to the
        // size, and start = 8 then leaves the loop.
        while (start <= text.size() && line.error.empty()) {
          const std::size_t comma = std::min(text.find(',', start), text.size());
          int id = 0;
          if (!ParseNumber(text.substr(start, comma - start), id) || id < 1) {
            line.error = "--heroes needs four hero ids separated by commas, not \"" + text + "\"";
          } else {
            line.heroes.push_back(id);
          }
          start = comma + 1;
        }
        // Catches lists whose pieces are all good but whose count is wrong, such as "1,2,3".
        if (line.error.empty() && line.heroes.size() != 4) {
          line.error = "--heroes needs four hero ids separated by commas, not \"" + text + "\"";
        }
      }
    } else if (arg == "--seed") {
      // Parsed into a local so that line.seed stays empty on failure, and 0 remains a seed
      // distinct from none given. The type is unsigned, so from_chars refuses a minus sign.
      std::uint64_t seed = 0;
      if (value(text)) {
        if (ParseNumber(text, seed)) {
          line.seed = seed;
        } else {
          line.error = "--seed needs a whole number >= 0, not \"" + text + "\"";
        }
      }
    } else {
      // A bare word ends up here too, since there are no positional arguments.
      line.error = "unknown option \"" + arg + "\"";
    }
  }
  return line;
}

CommandLine CommandLine::Parse(int argc, char** argv) {
  std::vector<std::string> args;
  // Starts at 1 to leave out the program name.
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return Parse(args);
}

}  // namespace Engine
