#pragma once

#include <vector>

#include "navigation/AnimeParameter.h"
#include "platform/Node.h"
#include "platform/Picture.h"
#include "platform/Ref.h"
#include "platform/Sequence.h"
#include "rooms/EventButton.h"
#include "rooms/RoomScriptBase.h"

namespace quindle {

template <class T>
class SceneType;

// The first room, with the cat. Until the opening has been seen it plays the opening on every
// showing, and its hot spots come back once 14 frames of it have been shown. The potion used on
// the cat plays the ending and then shows the clear dialog; the potion stays in the bar and
// nothing is saved, so the ending can be played again.
class Tamsel_01_01_Manager : public RoomScriptBase {
 public:
  static void Reflect(SceneType<Tamsel_01_01_Manager>& t);

  PictureHandle defaultSprite = nullptr;
  AnimeParameter animeOpeningParam;
  AnimeParameter animeEndingParam;
  Ref<Node> inputUI;
  Ref<EventButton> usedButton;
  Ref<Node> clearDialog;
  // Set when the opening starts, cleared when the ending starts.
  bool isOpening = false;

  // Both animations of this room: the base's frames, and during the opening the hot spots
  // shown again from the 14th frame on.
  Sequence DoAnimation(float frameSeconds, std::vector<PictureHandle> sprites,
                       bool hideUIDuringAnime) override;
  void OnAnimeStart() override;
  void OnAnimeEnd() override;
  // The potion given to the cat.
  virtual void UseItem(EventButton& eventButton);
  // The room's normal look.
  void UpdateScreen() override;

  void Opening();

 protected:
  std::vector<HotSpot> HotSpots() override;
  // The opening until it has been seen, else the normal look.
  void OnRoomShown() override;

 private:
  // Whether one of this room's animations is playing now.
  bool Animating() const;
};

}  // namespace quindle
