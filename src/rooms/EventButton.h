#pragma once

#include <string>

#include "platform/Delegate.h"
#include "platform/Event.h"
#include "platform/Script.h"

namespace quindle {

template <class T>
class SceneType;

// A tappable hot spot of a room view. It only tells its subscribers that it was tapped; the room
// that handles the tap decides whether anything happens and plays the click sound.
class EventButton : public Script {
 public:
  static void Reflect(SceneType<EventButton>& t);

  using ClickHandler = Delegate<EventButton&>;

  // Raised with the tapped button.
  Event<EventButton&> Clicked;
  // The sound the handling room plays for this hot spot.
  std::string clickSound;

  const std::string& ClickSound() const { return clickSound; }

  // Bound to the hot spot's button.
  void OnClicked();
};

}  // namespace quindle
