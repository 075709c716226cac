// The headless driver's command parser: whatever bytes it reads, it answers each command line
// with one line of valid JSON, and never crashes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/HeadlessDriver.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/ImageView.h"
#include "platform/RecordingAudio.h"
#include "platform/TextLabel.h"
#include "platform/Transform.h"

using namespace quindle;

namespace {

class Clicks : public Script {
 public:
  void OnClicked() {}
};

// A screen with a button, a label and a hidden node, for the commands to find.
struct Setup {
  Setup() {
    engine.Log().SetEcho(nullptr);
    Node& screen = engine.GetWorld().CreateRootNode("TitleScreen");
    Node& button = screen.AddChild("StartButton");
    button.Add<ImageView>();
    auto& clicks = button.Add<Clicks>();
    button.Add<Button>().Bind(clicks, "OnClicked", &Clicks::OnClicked);
    screen.AddChild("Label").Add<TextLabel>().SetText("text");
    screen.AddChild("Hidden").SetActive(false);
  }
  Engine engine;
  RecordingAudio audio;
};

// Waits are game time run frame by frame; long ones are correct but only slow the fuzzer down.
bool WaitsLong(const std::string& input) {
  for (std::size_t at = input.find("wait"); at != std::string::npos;
       at = input.find("wait", at + 1)) {
    if (std::strtod(input.c_str() + at + 4, nullptr) > 2) {
      return true;
    }
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Never destroyed: the process ends without tearing the engine down after the statics it uses.
  static Setup& setup = *new Setup;
  const std::string input(reinterpret_cast<const char*>(data), size);
  if (WaitsLong(input)) {
    return -1;
  }
  DriverHooks hooks;
  hooks.audio = &setup.audio;
  HeadlessDriver driver(setup.engine, hooks);
  std::istringstream in(input);
  std::ostringstream out;
  driver.Run(in, out);
  std::istringstream answers(out.str());
  for (std::string line; std::getline(answers, line);) {
    const auto answer = nlohmann::json::parse(line, nullptr, /*allow_exceptions=*/false);
    if (!answer.is_object() || !answer.contains("ok")) {
      __builtin_trap();
    }
  }
  return 0;
}
