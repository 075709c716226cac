#pragma once

#include <concepts>
#include <string_view>
#include <vector>

#include "navigation/AnimeParameter.h"
#include "platform/Node.h"
#include "platform/Picture.h"
#include "platform/Ref.h"
#include "platform/Script.h"
#include "platform/Sequence.h"
#include "rooms/EventButton.h"
#include "rooms/GetParameter.h"
#include "rooms/UseParameter.h"
#include "state/ItemTypes.h"
#include "state/LogicFlags.h"

namespace quindle {

// Base of every room script. A room script sits on a node with an image view, the room's
// picture, which the room draws from the saved progress and on which its frame animations play.
// The base gives every room kind the same tools: hot-spot subscriptions, the frame animation with
// its start and end hooks, and recording the use of the selected item.
//
// Room kinds call these operations (and their own handlers and UpdateScreen) unqualified, so a
// derived room's replacement is the one subscribed, drawn and called.
class BaseRoomManager : public Script {
 public:
  // Subscribes `handler` to the button's Clicked; a missing button is skipped.
  virtual void AddClickHandler(const Ref<EventButton>& button,
                               const EventButton::ClickHandler& handler);
  // Removes the most recent matching subscription; a missing button is skipped.
  virtual void RemoveClickHandler(const Ref<EventButton>& button,
                                  const EventButton::ClickHandler& handler);
  // The frame animation, to be started on this script: OnAnimeStart, each picture for
  // `frameSeconds` on the room's image view, then OnAnimeEnd. When it hides the UI layer and is
  // stopped before its end (its room left mid-way), the UI layer is shown again; OnAnimeEnd does
  // not run then.
  virtual Sequence DoAnimation(float frameSeconds, std::vector<PictureHandle> sprites,
                               bool hideUIDuringAnime);
  virtual void OnAnimeStart();
  virtual void OnAnimeEnd();
  // Uses the selected item if it is `itemType` (see UseSelectedItem); answers whether it was.
  virtual bool UsedItem(ItemTypes itemType, bool removeItem, LogicFlags usedFlag);
  // Whether such a use was recorded: the flag Clear, or with no flag the item Used.
  virtual bool WasItemUsed(ItemTypes itemType, LogicFlags usedFlag);

 protected:
  // Starts DoAnimation with the animation's own timing, pictures and UI choice.
  void StartAnimation(const AnimeParameter& anime);
  // Stops every playing instance of the sound, then plays it once.
  void PlaySound(std::string_view name);
  void PlayClickSound(const EventButton& button) { PlaySound(button.ClickSound()); }

  // The pick-up every pick-up hot spot does: click sound, the item into the bar, the animation.
  void PickUp(const GetParameter& getParam, EventButton& eventButton);
  // The use every use hot spot does when the right item is selected: the use recorded, click
  // sound, a follow-up item into the bar, the animation. With any other selection nothing at all.
  void UseOn(const UseParameter& useParam, EventButton& eventButton);
  // The use without its animation: the use recorded, click sound, the follow-up item into the
  // bar. Answers whether the selected item was the one; with any other selection nothing happens.
  bool RunUse(const UseParameter& useParam, EventButton& eventButton);
  // Hands over the item unless it is None.
  static void GiveUnlessNone(ItemTypes item);
  // A use room's look: the after picture and the after-use inputs once `used`, else the before
  // picture and the use hot spot.
  void ShowUseLook(const UseParameter& useParam, bool used);
  // The look of a view changed by two uses in turn: the second's after picture once it is done,
  // else the first's after picture once that is done, else the first's before picture.
  PictureHandle LookAfterTwoUses(const UseParameter& first, const UseParameter& second);

  // The picture of the room's own image view.
  void SetRoomPicture(PictureHandle picture);
  // Shows or hides the node, or the node carrying the component; a missing one is skipped.
  static void ShowWhen(const Ref<Node>& node, bool shown);
  template <std::derived_from<Component> C>
  static void ShowWhen(const Ref<C>& component, bool shown) {
    if (C* c = component.TryGet()) {
      c->GetNode().SetActive(shown);
    }
  }
};

}  // namespace quindle
