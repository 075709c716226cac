#pragma once

#include <string>
#include <vector>

#include "navigation/AnimeParameter.h"
#include "platform/ImageView.h"
#include "platform/Picture.h"
#include "platform/Ref.h"
#include "puzzles/SortParameter.h"
#include "rooms/EventButton.h"
#include "rooms/RoomScriptBase.h"
#include "state/ItemTypes.h"
#include "state/LogicFlags.h"
#include "state/LogicStatus.h"

namespace quindle {

template <class T>
class SceneType;

// A sort puzzle: the player lays items from the bar on plates. A tap on a plate gives back what
// lies on it and puts the selected item there if it is one of the puzzle's items; what lies on
// each plate is saved at once. When every plate holds its answer the flag becomes Clear, Correct
// runs and the animation plays; the plates can no longer be changed after that.
class SortRoomManager : public RoomScriptBase {
 public:
  static void Reflect(SceneType<SortRoomManager>& t);

  PictureHandle defaultSprite = nullptr;
  // The plates, in answer order.
  std::vector<SortParameter> sortParams;
  LogicFlags logicFlag = LogicFlags::LogicFlag001;
  // The item required on each plate.
  std::vector<ItemTypes> answers;
  AnimeParameter animeParam;
  std::string correctSound = "correct";

  // The handler of every plate's hot spot; serves every plate the tapped hot spot belongs to.
  virtual void OnSortClicked(EventButton& eventButton);
  // One tap on the plate stored under `flag`: take back, put, then the win test.
  virtual void OnPlateClicked(LogicFlags flag, EventButton& eventButton);
  // Runs once per solving, after the flag is saved and before the animation starts.
  virtual void Correct() {}
  void UpdateScreen() override;
  // Shows the item lying on a plate (`status` is the plate's stored value) with the plate's
  // picture for it, or hides the image when the plate holds no answer item.
  virtual void ShowItem(LogicStatus status, const Ref<ImageView>& image,
                        const std::vector<PictureHandle>& sprites);
  // Hides every plate's hot spot and item image.
  virtual void DisableSort();

  void OnAnimeStart() override;

 protected:
  std::vector<HotSpot> HotSpots() override;
  // Draws what lies on every plate; the plates' hot spots are shown iff `open`.
  void ShowPlates(bool open);

 private:
  // Gives back the item on the plate; answers whether the plate changed.
  bool TakeBack(LogicFlags flag);
  // Lays the selected item on the plate if it is one of the answers; answers whether it did.
  bool Put(LogicFlags flag);
  bool Solved() const;
  // Where the item stored as `value` stands in the answers, or -1.
  int AnswerIndex(int value) const;
};

}  // namespace quindle
