#pragma once

#include <vector>

#include "platform/Picture.h"
#include "platform/Script.h"
#include "rooms/StateLook.h"

namespace quindle {

template <class T>
class SceneType;

// A decorative picture that shows an object of a view as the saved progress has left it: a box
// drawn open once its puzzle is solved, a hole once it was dug. Each time its node is shown it
// takes the first of its looks whose progress holds, or defaultPicture when none does. With no
// picture chosen its image view is switched off. It writes nothing and catches no taps of its own
// unless the scene says so. With followsProgress it also redraws on every frame that the progress
// asks for another picture, for an object that a tap in its own view changes (a hatch that a
// puzzle solved here opens), where the view's script would otherwise leave it as it was.
class StateImage : public Script {
 public:
  static void Reflect(SceneType<StateImage>& t);

  PictureHandle defaultPicture = nullptr;
  std::vector<StateLook> looks;
  bool followsProgress = false;

  // The picture the saved progress asks for now.
  PictureHandle ChosenPicture() const;

 protected:
  void OnShown() override;
  void OnEveryFrame() override;

 public:
  virtual void UpdateScreen();
};

}  // namespace quindle
