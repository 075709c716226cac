#pragma once

#include <string_view>

#include "title/TitleScreenButton.h"

namespace quindle {

// Start: the first time it enters the game at once; after that it asks whether to start over.
class StartButton : public TitleScreenButton {
 public:
  // The last part of the already-started setting's key.
  static constexpr std::string_view identifier = "StartButton.IsAlreadyStarted";

  void OnClicked() override;
};

}  // namespace quindle
