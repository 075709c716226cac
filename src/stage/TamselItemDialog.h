#pragma once

#include <string>
#include <string_view>

#include "navigation/AnimeParameter.h"
#include "navigation/ItemDialog.h"
#include "platform/Node.h"
#include "platform/Ref.h"
#include "platform/Sequence.h"
#include "state/ItemTypes.h"

namespace quindle {

template <class T>
class SceneType;

// The stage's item close-up: hot spots that appear for certain zoomed items and combine them
// into others (open the capsule, light the match, set the feather alight, fill the flask with
// the three candies, move the lever). Every change goes through the item bar, so it is saved at
// once; the close-up then shows the resulting item. The selected item of the bar is what the
// player uses on the zoomed one.
class TamselItemDialog : public ItemDialog {
 public:
  static void Reflect(SceneType<TamselItemDialog>& t);

  // The close-up's own sound; every other sound it plays stops this one first.
  std::string clickSound = "item";
  // Shown for the capsule.
  Ref<Node> capsuleButton;
  // The capsule opening: its pictures and seconds per picture (its UI choice is not read; the
  // UI layer is always hidden meanwhile).
  AnimeParameter capsuleAnimeParam;
  // Shown for the match.
  Ref<Node> matchButton;
  // The match lighting, read like capsuleAnimeParam.
  AnimeParameter matchAnimeParam;
  // Shown for the feather.
  Ref<Node> wingButton;
  // Shown for the flask's three filling stages.
  Ref<Node> frasco1Button;
  Ref<Node> frasco2Button;
  Ref<Node> frasco3Button;
  // Shown for the lever in either position.
  Ref<Node> leverButton;
  // Optional: laid over the flask for a moment when a wrong candy spoils the mix, with the
  // "incorrect" sound, so that the failure shows without sound too.
  Ref<Node> failedMixCue;
  // The failed mix's pictures on failedMixCue, read like capsuleAnimeParam (the UI stays).
  AnimeParameter failedMixAnimeParam;

  // Bound to the hot spots. Each does nothing unless the zoomed item (and, where one is used on
  // it, the selected item) is the one it expects.
  void OpenCapsule();
  void FireMatch();
  void FireWing();
  void EnterFrasco1();
  void EnterFrasco2();
  void EnterFrasco3();
  // Alternates the close-up's picture between the lever's two positions; the bar keeps the lever.
  void LeverUp();

  // The item's picture, and the hot spots that belong to the zoomed item.
  void UpdateScreen() override;

 private:
  // The shared flask step: the right candy makes `nextFrasco`, a wrong one turns the flask back
  // into the empty flask; either way the zoomed flask and the candy leave the bar.
  void enterFrasco(ItemTypes selectFrasco, ItemTypes nextFrasco, ItemTypes correctItem,
                   ItemTypes incorrectItem1, ItemTypes incorrectItem2);
  // After a wrong candy: the flask's filling stages count as never got, so the liquid and the
  // candies are asked for again from the start.
  static void ForgetFlaskFillings();

  Sequence animeOpenCapsule();
  Sequence animeFireMatch();
  // The pictures of a combination with the UI layer hidden, then `endSound` (none when empty)
  // and the resulting item shown. Stopped mid-way (the close-up closed), the UI layer comes back.
  Sequence PlayCombination(Ref<Node> button, AnimeParameter anime, std::string endSound,
                           ItemTypes result);

  // Swaps `from` for `to` in the bar: out first, so `to` always finds a free slot.
  static void Exchange(ItemTypes from, ItemTypes to);
  // Stops every playing instance of clickSound, then plays `name` once.
  void PlaySound(std::string_view name);
  static void ShowWhen(const Ref<Node>& node, bool shown);
};

}  // namespace quindle
