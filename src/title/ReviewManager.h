#pragma once

#include <string>

#include "state/SceneSingleton.h"

namespace quindle {

template <class T>
class SceneType;

// Sends the player to this app's page in the store to rate it. Lives and dies with its scene.
// Nothing is remembered: the review prompt can be opened any number of times.
class ReviewManager : public SceneSingleton<ReviewManager> {
 public:
  static void Reflect(SceneType<ReviewManager>& t);

  // The app's id in the iOS store; an iOS device opens that store's page, and nothing while
  // it is empty.
  std::string appleId;

  // Opens this app's store page. Whether the store could be opened is not checked.
  void Request();

 protected:
  void OnCreated() override;
};

}  // namespace quindle
