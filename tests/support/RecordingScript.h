/*
 * A script for tests that turns the hooks it is given into text, so that a test can compare the
 * order of calls with an expected list.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/Node.h"
#include "platform/Script.h"

namespace quindle::testing {

// Writes every hook it receives into a shared journal as "<name>.<hook>".
class RecordingScript : public Script {
 public:
  RecordingScript(std::vector<std::string>& journal, std::string name)
      : journal_(journal), name_(std::move(name)) {}

 protected:
  void OnCreated() override { Note("created"); }
  void OnShown() override { Note("shown"); }
  void OnFirstRun() override { Note("firstRun"); }
  void OnEveryFrame() override { Note("frame"); }
  void OnHidden() override { Note("hidden"); }
  void OnDestroyed() override { Note("destroyed"); }

  void Note(const std::string& hook) { journal_.push_back(name_ + "." + hook); }

 private:
  // Held by reference, so the journal must outlive the script. Scripts sharing one show how their
  // hooks interleave.
  std::vector<std::string>& journal_;
  std::string name_;
};

}  // namespace quindle::testing
