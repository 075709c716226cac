/*
 * Turns the command line into an Options value. Parse goes through the arguments once from left to
 * right, and an option with a value moves the shared index past it through TakeValue. Small
 * checkers then test the values, and whatever does not fit is thrown as a UsageError. Repeating a
 * single-value option keeps the last value, while two different modes are refused. Checks that
 * depend on the whole line wait until the loop has ended.
 */
#include "app/Options.h"

#include "app/ContentFolder.h"
#include "app/HeadlessDriver.h"

namespace quindle {

namespace {
// Leaves i on the value, so that the loop's own step goes to the next option: for "--lang ja" at 0
// and 1, i becomes 1 and the loop continues at 2. The next argument is taken whatever it looks
// like, even if it begins with a dash.
std::string TakeValue(const std::vector<std::string>& args, std::size_t& i) {
  if (i + 1 >= args.size()) {
    throw UsageError(args[i] + " needs a value");
  }
  return args[++i];
}

// A path option's value: an empty one would silently mean the current folder.
std::string PathValue(const std::vector<std::string>& args, std::size_t& i) {
  // Bound before TakeValue moves i, so the error below names the option and not its value.
  const std::string& option = args[i];
  std::string value = TakeValue(args, i);
  if (value.empty()) {
    throw UsageError(option + " needs a path, not an empty value");
  }
  return value;
}

// The flag's spelling for SetMode's error. Window has no flag, being the mode of a command line
// that names none.
const char* ModeFlag(RunMode mode) {
  switch (mode) {
    case RunMode::Headless:
      return "--headless";
    case RunMode::Check:
      return "--check";
    case RunMode::HintRows:
      return "--hint-rows";
    case RunMode::Version:
      return "--version";
    case RunMode::Help:
      return "--help";
    case RunMode::Window:
      break;
  }
  return "";
}

// Each run has one mode; two different mode flags are a mistake, not a choice of the last one.
void SetMode(Options& o, RunMode mode) {
  // Window stands for no mode chosen yet. Giving the same flag twice passes; "--check --help" is
  // refused.
  if (o.mode != RunMode::Window && o.mode != mode) {
    throw UsageError(std::string(ModeFlag(o.mode)) + " and " + ModeFlag(mode) +
                     " cannot be used together");
  }
  o.mode = mode;
}

// Returns the value if it is allowed, comparing case and all. The list built along the way serves
// only the error: for "--lang fr" it reads "en, ja".
std::string OneOf(const std::string& option, const std::string& value,
                  std::initializer_list<const char*> allowed) {
  std::string list;
  for (const char* a : allowed) {
    if (value == a) {
      return value;
    }
    list += list.empty() ? a : std::string(", ") + a;
  }
  throw UsageError(option + " takes one of " + list + ", not '" + value + "'");
}

// A scene is named by a plain file name, so the option can only pick among the content's scenes.
std::string SceneName(const std::string& option, const std::string& value) {
  const bool plain =
      !value.empty() && value.find_first_not_of(
                            "abcdefghijklmnopqrstuvwxyz"
                            "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-") == std::string::npos;
  // "loader" passes the letter test, so it is refused by name: the main scene is the one that
  // replaces the loader. Dots and slashes fail the letter test, which keeps out extensions and
  // other folders.
  if (!plain || value == "loader") {
    throw UsageError(option +
                     " takes the name of a scene under the content's scenes folder "
                     "(letters, digits, '_' and '-', without .yaml), not '" +
                     value + "'");
  }
  return value;
}
}  // namespace

Options Options::Parse(const std::vector<std::string>& args) {
  Options o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--headless") {
      SetMode(o, RunMode::Headless);
    } else if (a == "--check") {
      SetMode(o, RunMode::Check);
    } else if (a == "--hint-rows") {
      SetMode(o, RunMode::HintRows);
    } else if (a == "--version") {
      SetMode(o, RunMode::Version);
    } else if (a == "--help" || a == "-h") {
      SetMode(o, RunMode::Help);
    } else if (a == "--save-dir") {
      o.saveDir = PathValue(args, i);
    } else if (a == "--save-faults") {
      // Parsing the faults reports a bad list as std::invalid_argument; it is rethrown as a
      // UsageError so that the user also sees the usage text and gets exit code 2.
      try {
        o.saveFaults = ParseSaveFaults(TakeValue(args, i));
      } catch (const std::invalid_argument& e) {
        throw UsageError("--save-faults: " + std::string(e.what()));
      }
    } else if (a == "--lang") {
      o.language = OneOf(a, TakeValue(args, i), {"en", "ja"});
    } else if (a == "--network") {
      // Stays unset when the option is not given, which readers can tell apart from "off".
      o.network = OneOf(a, TakeValue(args, i), {"on", "off"}) == "on";
    } else if (a == "--ads") {
      o.ads = OneOf(a, TakeValue(args, i), {"fill", "nofill", "fail"});
    } else if (a == "--platform") {
      o.platform = OneOf(a, TakeValue(args, i), {"desktop", "android"});
    } else if (a == "--script") {
      o.script = PathValue(args, i);
    } else if (a == "--content") {
      o.contentDir = PathValue(args, i);
    } else if (a == "--main-scene") {
      o.mainScene = SceneName(a, TakeValue(args, i));
    } else if (o.mode == RunMode::Check && !a.empty() && a[0] != '-') {
      // Bare words are scene names only once --check has been read: "--check main" works, while
      // "main --check" fails on "main" as an unknown option.
      o.scenesToCheck.push_back(a);
    } else {
      throw UsageError("unknown option '" + a + "'");
    }
  }
  // Tested after the loop, so --script may stand before --headless.
  if (o.script && o.mode != RunMode::Headless) {
    throw UsageError("--script goes with --headless");
  }
  return o;
}

std::filesystem::path Options::ContentDir() const {
  return contentDir ? std::filesystem::path(*contentDir) : ContentBeside(ExecutableFolder());
}

std::string Options::Usage() {
  return std::string(
             "usage: quindle [--save-dir DIR] [--lang en|ja] [--network on|off]\n"
             "               [--ads fill|nofill|fail] [--content DIR] [--main-scene NAME]\n"
             "               [--platform desktop|android]\n"
             "               [--save-faults create|write|flush|rename|folder-flush|full,...]\n"
             "       quindle --headless [same options] [--script FILE]\n"
             "       quindle --check [SCENE...]\n"
             "       quindle --hint-rows\n"
             "       quindle --version\n"
             "Without --headless the game opens a window. The headless driver reads one command\n"
             "a line (from --script or standard input) and answers each with one JSON line.\n"
             "--save-faults makes the next saves fail, one fault each, in the order given.\n"
             "--hint-rows prints the stage's walkthrough, one JSON line a hint row.\n"
             "--platform android gives the device a back key (Escape in the window).\n"
             "\n"
             "Keys in the window:\n"
             "  click, touch     tap\n"
             "  Escape           close the dialog on top (the back key with --platform android)\n"
             "  Space            outline for a moment every spot a tap can reach\n"
             "  F11, Alt+Enter   full screen on and off\n"
             "  F12              a screenshot into the pictures folder's Quindle folder\n"
             "\n") +
         HeadlessDriver::Usage();
}

}  // namespace quindle
