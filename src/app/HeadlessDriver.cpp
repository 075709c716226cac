#include "app/HeadlessDriver.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/HitTest.h"
#include "platform/ImageView.h"
#include "platform/Node.h"
#include "platform/RecordingAudio.h"
#include "platform/TextLabel.h"
#include "platform/Transform.h"

namespace quindle {

namespace {
// A command that cannot be carried out; its message is the answer's error.
class CommandError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::vector<std::string> Split(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) {
    words.push_back(w);
  }
  return words;
}

double ParseNumber(const std::string& text, const char* what) {
  try {
    std::size_t used = 0;
    double v = std::stod(text, &used);
    if (used == text.size() && std::isfinite(v)) {
      return v;
    }
  } catch (const std::exception&) {
  }
  throw CommandError(std::string(what) + " must be a number, not '" + text + "'");
}

Json Ok() {
  return Json::MakeObject().Set("ok", true);
}

const char* const kDialogs[] = {"ResetDialog", "OptionDialog", "ItemDialog",
                                "HintDialog",  "ClearDialog",  "ReviewDialog"};
constexpr int kMaxStartFrames = 600;
}  // namespace

HeadlessDriver::HeadlessDriver(Engine& engine, DriverHooks hooks)
    : engine_(engine), hooks_(std::move(hooks)) {}

void HeadlessDriver::Start() {
  for (int i = 0; i < kMaxStartFrames && !engine_.QuitRequested(); ++i) {
    if (engine_.CurrentSceneIndex() >= 1 && !engine_.LoadPending()) {
      Frame();  // the main scene's first frame: its first-run hooks show the title screen
      return;
    }
    Frame();
  }
}

void HeadlessDriver::Frame() {
  engine_.RunFrame(clock_.NextDelta());
}

double HeadlessDriver::Seconds() const {
  return static_cast<double>(engine_.Time().nowMicros) / 1e6;
}

int HeadlessDriver::Run(std::istream& in, std::ostream& out) {
  bool allOk = true;
  for (std::string line; !quit_ && !engine_.QuitRequested() && std::getline(in, line);) {
    const std::vector<std::string> words = Split(line);
    if (words.empty() || words.front().front() == '#') {
      continue;  // blank lines and comments
    }
    Json answer = Execute(line);
    std::string text = answer.Dump();
    allOk = allOk && text.rfind("{\"ok\":true", 0) == 0;
    out << text << '\n' << std::flush;
  }
  return allOk ? 0 : 1;
}

// One command: its name, its arguments and what it does, as the usage text gives them, and the
// method that answers it.
struct HeadlessDriver::Command {
  const char* name;
  const char* arguments;
  const char* does;
  Json (HeadlessDriver::*answer)(const Args&);
};

const std::vector<HeadlessDriver::Command>& HeadlessDriver::Commands() {
  static const std::vector<Command> commands = {
      {"tap", "NODE", "taps the node's centre as a finger would, then runs a frame",
       &HeadlessDriver::Tap},
      {"tapxy", "X Y", "taps canvas pixels from the top-left corner, then runs a frame",
       &HeadlessDriver::TapXY},
      {"wait", "SECONDS", "runs frames until that much game time has passed",
       &HeadlessDriver::Wait},
      {"key", "back", "the device's back key, then a frame", &HeadlessDriver::Key},
      {"state", "", "the screen, room, item bar, dialogs, ad and what a tap can reach",
       &HeadlessDriver::State},
      {"text", "NODE", "the node's text", &HeadlessDriver::Text},
      {"picture", "NODE", "the file name of the node's picture", &HeadlessDriver::PictureOf},
      {"shown", "NODE", "whether the node is active in hierarchy", &HeadlessDriver::Shown},
      {"sounds", "", "the sounds played, stopped, muted since the last call",
       &HeadlessDriver::Sounds},
      {"links", "", "the links opened since the last call", &HeadlessDriver::Links},
      {"log", "", "the debug log lines since the last call", &HeadlessDriver::Log},
      {"screenshot", "FILE", "draws the current frame off-screen into a PNG file",
       &HeadlessDriver::Screenshot},
      {"quit", "", "ends the run", &HeadlessDriver::Quit},
  };
  return commands;
}

std::string HeadlessDriver::Usage() {
  std::string usage = "Driver commands (NODE is a node path or a unique suffix of one):\n";
  for (const Command& c : Commands()) {
    std::string call = std::string(c.name) + (*c.arguments != '\0' ? " " : "") + c.arguments;
    call.resize(std::max<std::size_t>(call.size() + 1, 18), ' ');
    usage += "  " + call + c.does + "\n";
  }
  return usage;
}

Json HeadlessDriver::Execute(const std::string& line) {
  std::vector<std::string> words = Split(line);
  const std::string name = words.front();
  const Args args(words.begin() + 1, words.end());
  try {
    for (const Command& c : Commands()) {
      if (name == c.name) {
        return (this->*c.answer)(args);
      }
    }
    std::string names;
    for (const Command& c : Commands()) {
      names += (names.empty() ? "" : ", ") + std::string(c.name);
    }
    throw CommandError("unknown command '" + name + "' (commands: " + names + ")");
  } catch (const std::exception& e) {
    return Json::MakeObject().Set("ok", false).Set("error", e.what());
  }
}

Json HeadlessDriver::Quit(const Args&) {
  quit_ = true;
  return Ok();
}

Node& HeadlessDriver::Resolve(const std::vector<std::string>& args, const char* command) {
  if (args.size() != 1) {
    throw CommandError(std::string(command) + " takes one node path, e.g. '" + command +
                       " Room01_01/PotionSpot'");
  }
  std::vector<Node*> found = engine_.GetWorld().FindBySuffix(args[0]);
  if (found.empty()) {
    throw CommandError("no node matches '" + args[0] + "'");
  }
  if (found.size() > 1) {
    std::string list;
    for (std::size_t i = 0; i < found.size() && i < 8; ++i) {
      list += (i ? ", " : "") + found[i]->Path();
    }
    if (found.size() > 8) {
      list += ", ... (" + std::to_string(found.size()) + " in all)";
    }
    throw CommandError("'" + args[0] + "' is ambiguous: " + list);
  }
  return *found.front();
}

std::optional<std::string> HeadlessDriver::WhyNotTappable(Node& node) {
  if (!node.ActiveInHierarchy()) {
    return node.Path() + " is hidden";
  }
  Button* button = node.Get<Button>();
  if (button == nullptr) {
    return node.Path() + " has no button";
  }
  if (!button->Pressable()) {
    return node.Path() + " is not usable now";
  }
  Vec2 centre = node.GetTransform().CanvasCentre();
  Node* hit = HitTest(engine_.GetWorld(), centre);
  if (ButtonReachedFrom(hit) != button) {
    return node.Path() + " is covered at its centre by " +
           (hit == nullptr
                ? std::string("nothing that catches taps (it has no tap-catching picture)")
                : hit->Path());
  }
  return std::nullopt;
}

Json HeadlessDriver::Tap(const Args& args) {
  Node& node = Resolve(args, "tap");
  if (auto why = WhyNotTappable(node)) {
    throw CommandError("cannot tap: " + *why);
  }
  std::string path = node.Path();
  engine_.QueueTap(node.GetTransform().CanvasCentre());
  Frame();
  return Ok().Set("tapped", path);
}

Json HeadlessDriver::TapXY(const Args& args) {
  if (args.size() != 2) {
    throw CommandError("tapxy takes screen coordinates X Y (0,0 is the top-left corner of the " +
                       std::to_string(static_cast<int>(Canvas::kWidth)) + "x" +
                       std::to_string(static_cast<int>(Canvas::kHeight)) + " canvas)");
  }
  Vec2 screen{static_cast<float>(ParseNumber(args[0], "X")),
              static_cast<float>(ParseNumber(args[1], "Y"))};
  Vec2 canvas = Canvas::FromScreen(screen);
  Node* hit = HitTest(engine_.GetWorld(), canvas);
  Button* button = ButtonReachedFrom(hit);
  Json tapped =
      (button != nullptr && button->Pressable()) ? Json(button->GetNode().Path()) : Json();
  engine_.QueueTap(canvas);
  Frame();
  return Ok().Set("tapped", tapped);
}

Json HeadlessDriver::Wait(const Args& args) {
  if (args.size() != 1) {
    throw CommandError("wait takes a number of seconds");
  }
  double seconds = ParseNumber(args[0], "the time to wait");
  if (seconds < 0 || seconds > 24 * 3600) {
    throw CommandError("wait takes 0 to 86400 seconds, not " + args[0]);
  }
  std::int64_t until =
      engine_.Time().nowMicros + static_cast<std::int64_t>(std::llround(seconds * 1e6));
  while (engine_.Time().nowMicros < until && !engine_.QuitRequested()) {
    Frame();
  }
  return Ok().Set("time", Seconds());
}

Json HeadlessDriver::Key(const Args& args) {
  if (args.size() != 1 || args[0] != "back") {
    throw CommandError("key takes 'back' (the device back key)");
  }
  engine_.QueueBackKey();
  Frame();
  return Ok();
}

std::vector<std::string> HeadlessDriver::Tappable() {
  std::vector<std::string> out;
  World::Visit(engine_.GetWorld().Root(), [&](Node& n) {
    if (!n.ActiveInHierarchy()) {
      return false;
    }
    if (n.Get<Button>() != nullptr && !WhyNotTappable(n)) {
      out.push_back(n.Path());
    }
    return true;
  });
  return out;
}

Json HeadlessDriver::State(const Args&) {
  auto shownNamed = [this](const char* name) {
    for (Node* n : engine_.GetWorld().FindBySuffix(name)) {
      if (n->ActiveInHierarchy()) {
        return true;
      }
    }
    return false;
  };
  Json screen = shownNamed("TitleScreen")  ? Json("title")
                : shownNamed("GameScreen") ? Json("game")
                                           : Json();
  Json state = Ok().Set("screen", screen).Set("room", nullptr).Set("previousRoom", nullptr);
  state.Set("slots", Json::Array{}).Set("selected", nullptr);
  Json dialogs = Json::MakeObject();
  for (const char* d : kDialogs) {
    dialogs.Set(d, shownNamed(d));
  }
  state.Set("dialogs", dialogs).Set("ui", shownNamed("UI"));
  std::optional<std::string> ad = hooks_.showingAd ? hooks_.showingAd() : std::nullopt;
  state.Set("ad", ad ? Json(*ad) : Json());
  if (hooks_.addGameState) {
    hooks_.addGameState(state);
  }
  Json::Array tappable;
  for (auto& p : Tappable()) {
    tappable.emplace_back(p);
  }
  state.Set("tappable", tappable);
  return state;
}

Json HeadlessDriver::Text(const Args& args) {
  Node& node = Resolve(args, "text");
  const TextLabel* label = node.Get<TextLabel>();
  if (label == nullptr) {
    throw CommandError(node.Path() + " has no text label");
  }
  return Ok().Set("text", label->Text());
}

Json HeadlessDriver::PictureOf(const Args& args) {
  Node& node = Resolve(args, "picture");
  const ImageView* image = node.Get<ImageView>();
  if (image == nullptr) {
    throw CommandError(node.Path() + " has no image view");
  }
  PictureHandle p = image->GetPicture();
  return Ok().Set("picture", p == nullptr ? Json() : Json(p->Name()));
}

Json HeadlessDriver::Shown(const Args& args) {
  Node& node = Resolve(args, "shown");
  return Ok().Set("shown", node.ActiveInHierarchy());
}

Json HeadlessDriver::Sounds(const Args&) {
  Json::Array list;
  if (hooks_.audio != nullptr) {
    for (const auto& e : hooks_.audio->TakeNew()) {
      list.push_back(
          Json::MakeObject().Set("op", e.op).Set("name", e.name.empty() ? Json() : Json(e.name)));
    }
  }
  return Ok().Set("sounds", list);
}

Json HeadlessDriver::Links(const Args&) {
  Json::Array list;
  if (hooks_.takeOpenedLinks) {
    for (auto& l : hooks_.takeOpenedLinks()) {
      list.emplace_back(l);
    }
  }
  return Ok().Set("links", list);
}

Json HeadlessDriver::Log(const Args&) {
  Json::Array list;
  for (auto& l : engine_.Log().TakeNew()) {
    list.emplace_back(l);
  }
  return Ok().Set("log", list);
}

Json HeadlessDriver::Screenshot(const Args& args) {
  if (args.size() != 1) {
    throw CommandError("screenshot takes the PNG file to write");
  }
  if (!hooks_.screenshot) {
    throw CommandError("screenshots need the renderer, which this build does not have");
  }
  hooks_.screenshot(args[0]);
  return Ok().Set("file", args[0]);
}

}  // namespace quindle
