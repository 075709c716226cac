#pragma once

#include <string>
#include <vector>

#include "navigation/AnimeParameter.h"
#include "navigation/Room.h"
#include "platform/Color.h"
#include "platform/ImageView.h"
#include "platform/Node.h"
#include "platform/Picture.h"
#include "platform/Ref.h"
#include "puzzles/OrderButtonTypes.h"
#include "puzzles/OrderLogicButton.h"
#include "rooms/EventButton.h"
#include "rooms/RoomScriptBase.h"
#include "state/ItemTypes.h"
#include "state/LogicFlags.h"

namespace quindle {

template <class T>
class SceneType;

// An order puzzle: the player taps input buttons in some order, each tap recorded in the next
// position and shown by one more green circle; the answer button checks the entered sequence. A
// wrong sequence clears the entry; a right one clears the flag (saved at once) and the entry,
// animates and moves the player on. The entry is working memory: it survives leaving the room, is
// never saved.
class MoveAfterOrderLogicRoomManager : public RoomScriptBase {
 public:
  static void Reflect(SceneType<MoveAfterOrderLogicRoomManager>& t);

  LogicFlags logicFlag = LogicFlags::LogicFlag001;
  PictureHandle defaultImage = nullptr;
  Ref<Node> inputUI;
  std::vector<Ref<ImageView>> circleImages;
  Color redCircleColor;
  Color greenCircleColor;
  std::vector<Ref<OrderLogicButton>> orderButtons;
  Ref<EventButton> orderAnswerButton;
  std::vector<OrderButtonTypes> answers;
  // Authored with at least as many entries as answers and circles, all None.
  std::vector<OrderButtonTypes> inputs;
  std::vector<ItemTypes> needUsedItems;
  std::vector<LogicFlags> needClearLogics;
  AnimeParameter correctAnimeParam;
  Ref<Room> destinationRoom;
  std::string correctSound = "correct";
  std::string incorrectSound = "incorrect";

  void UpdateScreen() override;
  void OnAnimeStart() override;
  void OnAnimeEnd() override;

  // Clears the entry.
  void Reset();
  // A tap of an input button. A tap after a full entry starts a new entry with this tap.
  void TapOrderButton(OrderButtonTypes type);
  // A tap of the answer button.
  void TapOrderAnswerButton(EventButton& eventButton);

 protected:
  std::vector<HotSpot> HotSpots() override;

 private:
  bool EntryMatchesAnswers() const;

  // The number of positions entered.
  int index = 0;
};

}  // namespace quindle
