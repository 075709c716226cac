#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/FolderInUseNotice.h"
#include "app/GameSetup.h"
#include "app/HeadlessDriver.h"
#include "app/HintRowsReport.h"
#include "app/Options.h"
#include "platform/BuildInfo.h"
#include "platform/DesktopDevice.h"
#include "platform/scene/SceneCheck.h"
#include "platform/sdl/VideoSession.h"
#include "platform/sdl/Window.h"

namespace quindle {
namespace {

int RunHeadless(const Options& options) {
  std::ifstream script;
  if (options.script) {
    // Checked before the game starts; a folder opens as a stream that reads nothing.
    std::error_code error;
    // With an error code this overload does not throw; a missing path counts as no folder and is
    // reported by the failed open below.
    if (std::filesystem::is_directory(*options.script, error)) {
      std::cerr << "quindle: the script " << *options.script << " is a folder, not a file\n";
      return 2;
    }
    script.open(*options.script);
    if (!script) {
      std::cerr << "quindle: cannot read the script " << *options.script << '\n';
      return 2;
    }
  }
  GameSetup setup(options, Presentation::Headless);
  setup.Start();
  HeadlessDriver driver(setup.GetEngine(), setup.MakeDriverHooks());
  driver.Start();
  return driver.Run(options.script ? static_cast<std::istream&>(script) : std::cin, std::cout);
}

// The language the window speaks before the game's device exists.
std::string WindowLanguage(const Options& options) {
  return options.language ? *options.language : EnvironmentLanguage();
}

int RunWindowed(const Options& options) {
  try {
    // The display is looked for before anything else starts, so that its absence is the first
    // thing said (and not after the sound device's account of itself).
    VideoSession video;
    std::optional<GameSetup> setup;
    try {
      setup.emplace(options, Presentation::Window);
    } catch (const SaveFolderInUseError& e) {
      // Said on the terminal and in the window, since a game started from a menu has no terminal.
      std::cerr << "quindle: " << e.what() << '\n';
      return ShowNoticeInWindow(FolderInUseText(e, WindowLanguage(options)), {});
    }
    setup->Start();
    return setup->RunInWindow();
  } catch (const NoDisplayError& e) {
    std::cerr << "quindle: " << e.what() << '\n';
    return 1;
  }
}

int Run(const Options& options) {
  switch (options.mode) {
    case RunMode::Version:
      std::cout << "quindle " << build_info::kVersion << '\n';
      return 0;
    case RunMode::Help:
      std::cout << Options::Usage();
      return 0;
    case RunMode::Headless:
      return RunHeadless(options);
    case RunMode::Check:
      return RunSceneCheck(options.scenesToCheck, options.ContentDir(), std::cout);
    case RunMode::HintRows:
      PrintHintRows(std::cout);
      return 0;
    case RunMode::Window:
      return RunWindowed(options);
  }
  return 2;
}

}  // namespace
}  // namespace quindle

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  try {
    // UsageError is itself a std::exception, so its handler must come first; in the other order a
    // mistyped option would end with 1 and no usage text.
    return quindle::Run(quindle::Options::Parse(args));
  } catch (const quindle::UsageError& e) {
    std::cerr << "quindle: " << e.what() << "\n" << quindle::Options::Usage();
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "quindle: " << e.what() << '\n';
    return 1;
  }
}
