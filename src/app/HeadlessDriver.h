#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/Json.h"
#include "platform/FrameTime.h"

namespace quindle {

class Engine;
class Node;
class RecordingAudio;

// What the driver reads from the rest of the game beyond the scene tree.
struct DriverHooks {
  RecordingAudio* audio = nullptr;
  std::function<std::vector<std::string>()> takeOpenedLinks;
  // Adds the game's own fields ("room", "previousRoom", "slots", "selected") to a state answer.
  std::function<void(Json& state)> addGameState;
  // The full-screen ad showing: "interstitial", "rewarded", or nothing.
  std::function<std::optional<std::string>()> showingAd;
  // Draws the current frame off-screen into a PNG file; missing when there is no renderer.
  std::function<void(const std::string& file)> screenshot;
  // The path of the item bar's slot that holds the item named as scenes name it ("Item005"), or
  // nothing when no slot holds it.
  std::function<std::optional<std::string>(const std::string& item)> itemSlot;
  // The Android platform was chosen (--platform android): the device has a back key. The
  // desktop has Escape instead.
  bool hasBackKey = false;
};

// Drives a running game from a script of commands, one a line, and answers each with one JSON
// object on one line. Time is virtual: frames of exactly 1/60 s.
class HeadlessDriver {
 public:
  // The longest command line read; a longer one is answered with an error and skipped.
  static constexpr std::size_t kMaxLineBytes = 4096;

  HeadlessDriver(Engine& engine, DriverHooks hooks);

  // Runs frames until the main scene has replaced the loader scene.
  void Start();
  // Answers every command of `in`, one line of JSON each, whatever the bytes; returns the exit
  // code: 0 when every command succeeded.
  int Run(std::istream& in, std::ostream& out);
  // Answers one command line.
  Json Execute(const std::string& line);

  // The commands, one a line with their arguments and what they do, for the usage text.
  static std::string Usage();

 private:
  using Args = std::vector<std::string>;
  struct Command;
  static const std::vector<Command>& Commands();

  Json Tap(const Args& args);
  Json TapItem(const Args& args);
  Json TapNode(Node& node);
  Json TapXY(const Args& args);
  Json Wait(const Args& args);
  Json Key(const Args& args);
  Json State(const Args& args);
  Json Text(const Args& args);
  Json PictureOf(const Args& args);
  Json Shown(const Args& args);
  Json Sounds(const Args& args);
  Json Links(const Args& args);
  Json Log(const Args& args);
  Json Screenshot(const Args& args);
  Json Quit(const Args& args);

  Node& Resolve(const std::vector<std::string>& args, const char* command);
  // Why a finger could not press this node now, or nothing when it could.
  std::vector<std::string> Tappable();
  void Frame();
  double Seconds() const;

  Engine& engine_;
  DriverHooks hooks_;
  VirtualClock clock_;
  bool quit_ = false;
};

}  // namespace quindle
