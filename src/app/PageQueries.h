#pragma once

#include <string>

#include "app/HeadlessDriver.h"

namespace quindle {

class Engine;

// What the web page (its tests, a person at the browser's console) may ask of the running game,
// one command line at a time, answered with one line of JSON as the headless driver answers:
// the driver's questions that change nothing (state, text, shown, picture), and `where NODE`,
// the canvas point at the centre of NODE ("x", "y"; 0,0 is the canvas's top-left corner).
// Nothing asked here taps, waits or runs a frame: the player's input stays the only input.
class PageQueries {
 public:
  PageQueries(Engine& engine, DriverHooks hooks);

  std::string Answer(const std::string& line);

 private:
  Json Where(const std::string& name) const;

  Engine& engine_;
  HeadlessDriver driver_;
};

}  // namespace quindle
