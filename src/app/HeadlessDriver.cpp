/*
 * Runs the game from text commands and answers them in JSON. Run reads the lines, leaves out
 * blanks and comments, and hands each command to Execute, which looks its first word up in the
 * table from Commands and calls the method listed there. A method either returns an object built
 * with Ok or throws CommandError, which Execute turns into a Failure, so a bad command does not
 * stop the run. Commands that act on the game queue their input and then call Frame, which steps
 * the virtual clock. Start comes before Run, so that commands find the main scene and not the
 * loader.
 */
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
#include "platform/HotSpotAid.h"
#include "platform/ImageView.h"
#include "platform/Node.h"
#include "platform/RecordingAudio.h"
#include "platform/TapReach.h"
#include "platform/TextLabel.h"
#include "platform/Transform.h"

namespace quindle {

namespace {
// A command that cannot be carried out; its message is the answer's error.
class CommandError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Words are parted by any run of white space, so a carriage return at the line's end is dropped,
// and an argument cannot itself contain a space.
std::vector<std::string> Split(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) {
    words.push_back(w);
  }
  return words;
}

// Accepts the text only when std::stod uses all of it: "2x" stops after one character of two and
// is refused. So are "nan" and "inf", which std::stod does parse. Its exceptions for text such as
// "abc" or "1e999" are swallowed, so that each refusal ends in the one message below.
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

// "ok" is set before any other key and the objects keep their order, so each answer begins with
// it.
Json Ok() {
  Json answer = Json::object();
  answer["ok"] = true;
  return answer;
}

Json Ok(const char* key, Json value) {
  Json answer = Ok();
  answer[key] = std::move(value);
  return answer;
}

Json Failure(const std::string& error) {
  Json answer = Json::object();
  answer["ok"] = false;
  answer["error"] = error;
  return answer;
}

// A command that takes no arguments refuses any, as every other command refuses a wrong count.
void TakesNoArguments(const std::string& command, const std::vector<std::string>& args) {
  if (!args.empty()) {
    throw CommandError(command + " takes no arguments");
  }
}

// How one line of input ended.
enum class LineRead { Line, TooLong, End };

// Reads one line into `line`, without its line feed. A line longer than kMaxLineBytes is not kept:
// the rest of it is skipped, so that no line can take unbounded memory.
LineRead ReadLine(std::istream& in, std::string& line) {
  line.clear();
  // Bytes are taken straight from the buffer, one at a time, so the length limit holds while
  // reading. The stream itself does not notice the end of input this way, hence the eofbit set by
  // hand.
  std::streambuf* buffer = in.rdbuf();
  bool tooLong = false;
  for (;;) {
    const int c = buffer->sbumpc();
    if (c == std::char_traits<char>::eof()) {
      in.setstate(std::ios::eofbit);
      // Text after the last line feed still counts as a line: a final "quit" without one is
      // returned as Line, and the call after it returns End.
      if (line.empty() && !tooLong) {
        return LineRead::End;
      }
      break;
    }
    if (c == '\n') {
      break;
    }
    // With the limit at 4096, a line of exactly 4096 bytes is kept whole. Byte 4097 sets tooLong,
    // and the loop reads on to the line feed so that the next call starts on a fresh line.
    if (line.size() < HeadlessDriver::kMaxLineBytes) {
      line += static_cast<char>(c);
    } else {
      tooLong = true;
    }
  }
  return tooLong ? LineRead::TooLong : LineRead::Line;
}

// Each name becomes a key under "dialogs" in the state answer, false when no node of that name is
// active.
const char* const kDialogs[] = {"ResetDialog", "OptionDialog", "ItemDialog",
                                "HintDialog",  "ClearDialog",  "ReviewDialog"};
// At 1/60 s a frame this is ten seconds of game time, after which Start stops waiting for the main
// scene.
constexpr int kMaxStartFrames = 600;
}  // namespace

HeadlessDriver::HeadlessDriver(Engine& engine, DriverHooks hooks)
    : engine_(engine), hooks_(std::move(hooks)) {}

void HeadlessDriver::Start() {
  for (int i = 0; i < kMaxStartFrames && !engine_.QuitRequested(); ++i) {
    // The main scene has build index 1, so a lower index means the loader is still up. A pending
    // load keeps the loop going as well.
    if (engine_.CurrentSceneIndex() >= 1 && !engine_.LoadPending()) {
      Frame();  // the main scene's first frame: its first-run hooks show the title screen
      return;
    }
    Frame();
  }
}

// The driver's frames all go through here, so their length comes from the virtual clock and not
// from the speed of the machine.
void HeadlessDriver::Frame() {
  engine_.RunFrame(clock_.NextDelta());
}

double HeadlessDriver::Seconds() const {
  return static_cast<double>(engine_.Time().nowMicros) / 1e6;
}

int HeadlessDriver::Run(std::istream& in, std::ostream& out) {
  bool allOk = true;
  std::string line;
  // quit_ is looked at only here, between commands, so the answer to "quit" is still written
  // before the loop ends.
  while (!quit_ && !engine_.QuitRequested()) {
    const LineRead read = ReadLine(in, line);
    if (read == LineRead::End) {
      break;
    }
    Json answer;
    if (read == LineRead::TooLong) {
      answer = Failure("the line is longer than " + std::to_string(kMaxLineBytes) +
                       " bytes; it is not read as a command");
    } else {
      const std::vector<std::string> words = Split(line);
      // Split drops leading blanks, so an indented '#' starts a comment too. These lines get no
      // answer, which matters to a caller that pairs answers with lines.
      if (words.empty() || words.front().front() == '#') {
        continue;  // blank lines and comments
      }
      answer = Execute(line);
    }
    // One failure fixes the exit code at 1 for the whole run, but the commands after it are still
    // carried out.
    allOk = allOk && answer["ok"] == true;
    // Flushed after each answer, so that a program at the other end of a pipe can read it before
    // sending its next command.
    out << DumpLine(answer) << '\n' << std::flush;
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

// Execute dispatches from this table, Usage prints it and the unknown-command error lists it, so a
// new command needs a row here and its method. An empty arguments text makes Execute refuse
// arguments; the other methods check their own count.
const std::vector<HeadlessDriver::Command>& HeadlessDriver::Commands() {
  static const std::vector<Command> commands = {
      {"tap", "NODE", "taps the node's centre as a finger would, then runs a frame",
       &HeadlessDriver::Tap},
      {"tapitem", "ITEM", "taps the item slot holding the item (Item005), then runs a frame",
       &HeadlessDriver::TapItem},
      {"tapxy", "X Y", "taps canvas pixels from the top-left corner, then runs a frame",
       &HeadlessDriver::TapXY},
      {"wait", "SECONDS", "runs frames until that much game time has passed",
       &HeadlessDriver::Wait},
      {"key", "back|escape|space",
       "the device's back key (with --platform android), the desktop's Escape, or Space (the "
       "hot-spot aid), then a frame",
       &HeadlessDriver::Key},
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
    // Pads the call to 18 columns so the descriptions line up, with at least one space after a
    // longer call: "tap NODE" (8) grows to 18, while "key back|escape|space" (21) becomes 22.
    call.resize(std::max<std::size_t>(call.size() + 1, 18), ' ');
    usage += "  " + call + c.does + "\n";
  }
  return usage;
}

Json HeadlessDriver::Execute(const std::string& line) {
  std::vector<std::string> words = Split(line);
  if (words.empty()) {
    return Failure("empty command");
  }
  const std::string name = words.front();
  const Args args(words.begin() + 1, words.end());
  // Catches std::exception and not just CommandError, so an error thrown by a hook or the engine
  // also becomes an answer.
  try {
    for (const Command& c : Commands()) {
      if (name == c.name) {
        if (*c.arguments == '\0') {
          TakesNoArguments(name, args);
        }
        return (this->*c.answer)(args);
      }
    }
    std::string names;
    for (const Command& c : Commands()) {
      names += (names.empty() ? "" : ", ") + std::string(c.name);
    }
    throw CommandError("unknown command '" + name + "' (commands: " + names + ")");
  } catch (const std::exception& e) {
    return Failure(e.what());
  }
}

Json HeadlessDriver::Quit(const Args&) {
  quit_ = true;
  return Ok();
}

// Finds the one node that a command names. It throws on a wrong argument count, on no match and on
// several, so callers can use the reference without a check.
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
    // At most eight paths are listed, to keep the error short: ten matches give eight paths and
    // then ", ... (10 in all)".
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

Json HeadlessDriver::Tap(const Args& args) {
  return TapNode(Resolve(args, "tap"));
}

// Items move between slots as they are got and used; this finds the slot as a player would.
Json HeadlessDriver::TapItem(const Args& args) {
  if (args.size() != 1) {
    throw CommandError("tapitem takes one item, e.g. 'tapitem Item005'");
  }
  if (!hooks_.itemSlot) {
    throw CommandError("tapitem needs the game's item bar, which this run does not have");
  }
  const std::optional<std::string> slot = hooks_.itemSlot(args[0]);
  if (!slot) {
    throw CommandError("no item slot holds " + args[0]);
  }
  // The slot goes through the same check as a node named by hand, so a slot that cannot be tapped
  // now is refused.
  return TapNode(Resolve({*slot}, "tapitem"));
}

// The check comes before anything is queued, so a refused tap runs no frame and leaves game time
// where it was.
Json HeadlessDriver::TapNode(Node& node) {
  if (auto why = WhyNotTappable(engine_.GetWorld(), node)) {
    throw CommandError("cannot tap: " + *why);
  }
  // The path is read before the frame, since what the tap sets off may change the scene tree.
  std::string path = node.Path();
  engine_.QueueTap(node.GetTransform().CanvasCentre());
  Frame();
  return Ok("tapped", path);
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
  // Works out what lies under the point before the frame runs, as the tap itself may change the
  // screen. Unlike TapNode this refuses nothing: with no pressable button there, the tap is still
  // sent and "tapped" is null.
  Node* hit = HitTest(engine_.GetWorld(), canvas);
  Button* button = ButtonReachedFrom(hit);
  Json tapped =
      (button != nullptr && button->Pressable()) ? Json(button->GetNode().Path()) : Json();
  engine_.QueueTap(canvas);
  Frame();
  return Ok("tapped", tapped);
}

Json HeadlessDriver::Wait(const Args& args) {
  if (args.size() != 1) {
    throw CommandError("wait takes a number of seconds");
  }
  double seconds = ParseNumber(args[0], "the time to wait");
  if (seconds < 0 || seconds > 24 * 3600) {
    throw CommandError("wait takes 0 to 86400 seconds, not " + args[0]);
  }
  // The target is in whole microseconds, and frames are not cut short, so the wait can overshoot:
  // 0.02 s is 20000 microseconds, which takes two frames of about 16667. A wait of 0 runs no
  // frame.
  std::int64_t until =
      engine_.Time().nowMicros + static_cast<std::int64_t>(std::llround(seconds * 1e6));
  while (engine_.Time().nowMicros < until && !engine_.QuitRequested()) {
    Frame();
  }
  // This is the total game time so far, not the time just waited.
  return Ok("time", Number(Seconds()));
}

Json HeadlessDriver::Key(const Args& args) {
  if (args.size() != 1 || (args[0] != "back" && args[0] != "escape" && args[0] != "space")) {
    throw CommandError(
        "key takes 'back' (the device back key), 'escape' (the desktop's Escape) or 'space' (the "
        "hot-spot aid)");
  }
  if (args[0] == "space") {
    // Without a hot-spot aid among the services, the command still runs its frame and succeeds.
    if (HotSpotAid* aid = engine_.Services().Find<HotSpotAid>()) {
      aid->Flash();
    }
  } else if (args[0] == "escape") {
    engine_.QueueEscapeKey();
  } else if (hooks_.hasBackKey) {
    engine_.QueueBackKey();
  } else {
    // Thrown before Frame, so a refused key does not move the game on.
    throw CommandError(
        "the desktop has no back key (its Escape is 'key escape'); --platform android has one");
  }
  Frame();
  return Ok();
}

std::vector<std::string> HeadlessDriver::Tappable() {
  std::vector<std::string> out;
  for (Node* n : TappableNodes(engine_.GetWorld())) {
    out.push_back(n->Path());
  }
  return out;
}

Json HeadlessDriver::State(const Args&) {
  // True when at least one node matching the name is active. Several matches are fine here, where
  // Resolve would call them ambiguous, and no match is simply false.
  auto shownNamed = [this](const char* name) {
    for (Node* n : engine_.GetWorld().FindBySuffix(name)) {
      if (n->ActiveInHierarchy()) {
        return true;
      }
    }
    return false;
  };
  // The title is tested first, so it is the answer if both screens are active; null means neither
  // is.
  Json screen = shownNamed("TitleScreen")  ? Json("title")
                : shownNamed("GameScreen") ? Json("game")
                                           : Json();
  Json state = Ok("screen", screen);
  // These four are set before the hook runs, so they are present, as null or an empty array, even
  // without a hook, and they keep their place in the key order when it overwrites them.
  state["room"] = nullptr;
  state["previousRoom"] = nullptr;
  state["slots"] = Json::array();
  state["selected"] = nullptr;
  Json dialogs = Json::object();
  for (const char* d : kDialogs) {
    dialogs[d] = shownNamed(d);
  }
  state["dialogs"] = dialogs;
  state["ui"] = shownNamed("UI");
  std::optional<std::string> ad = hooks_.showingAd ? hooks_.showingAd() : std::nullopt;
  state["ad"] = ad ? Json(*ad) : Json();
  if (hooks_.addGameState) {
    hooks_.addGameState(state);
  }
  state["tappable"] = Tappable();
  return state;
}

Json HeadlessDriver::Text(const Args& args) {
  Node& node = Resolve(args, "text");
  const TextLabel* label = node.Get<TextLabel>();
  if (label == nullptr) {
    throw CommandError(node.Path() + " has no text label");
  }
  return Ok("text", label->Text());
}

Json HeadlessDriver::PictureOf(const Args& args) {
  Node& node = Resolve(args, "picture");
  const ImageView* image = node.Get<ImageView>();
  if (image == nullptr) {
    throw CommandError(node.Path() + " has no image view");
  }
  PictureHandle p = image->GetPicture();
  // An image view without a picture is a valid state and gives null; only a node with no image
  // view is an error.
  return Ok("picture", p == nullptr ? Json() : Json(p->Name()));
}

Json HeadlessDriver::Shown(const Args& args) {
  Node& node = Resolve(args, "shown");
  return Ok("shown", node.ActiveInHierarchy());
}

Json HeadlessDriver::Sounds(const Args&) {
  // Without a recorder the list stays empty and the command still succeeds. A sound entry with no
  // name has null for it.
  Json list = Json::array();
  if (hooks_.audio != nullptr) {
    for (const auto& e : hooks_.audio->TakeNew()) {
      Json sound = Json::object();
      sound["op"] = e.op;
      sound["name"] = e.name.empty() ? Json() : Json(e.name);
      list.push_back(sound);
    }
  }
  return Ok("sounds", list);
}

Json HeadlessDriver::Links(const Args&) {
  return Ok("links",
            hooks_.takeOpenedLinks ? hooks_.takeOpenedLinks() : std::vector<std::string>{});
}

Json HeadlessDriver::Log(const Args&) {
  return Ok("log", engine_.Log().TakeNew());
}

Json HeadlessDriver::Screenshot(const Args& args) {
  if (args.size() != 1) {
    throw CommandError("screenshot takes the PNG file to write");
  }
  if (!hooks_.screenshot) {
    throw CommandError("screenshots need the renderer, which this build does not have");
  }
  // If the hook throws, Execute answers with its message, so "file" is returned only after the
  // hook has finished.
  hooks_.screenshot(args[0]);
  return Ok("file", args[0]);
}

}  // namespace quindle
