#pragma once

#include "hints/HintDialog.h"

namespace quindle {

// The stage's hint dialog: the hint is the first step of the stage's walkthrough that the
// progress record does not show as done. Reads the record and nothing else, writes nothing.
class TamselHintDialog : public HintDialog {
 public:
  void showHintMessage() override;
};

}  // namespace quindle
