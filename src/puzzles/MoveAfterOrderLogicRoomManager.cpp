#include "puzzles/MoveAfterOrderLogicRoomManager.h"

#include "navigation/RoomManager.h"
#include "platform/scene/TypeRegistrar.h"
#include "puzzles/PuzzlePreconditions.h"
#include "state/DataManager.h"

namespace quindle {

std::vector<RoomScriptBase::HotSpot> MoveAfterOrderLogicRoomManager::HotSpots() {
  using Self = MoveAfterOrderLogicRoomManager;
  std::vector<HotSpot> hotSpots;
  for (const Ref<OrderLogicButton>& button : orderButtons) {
    hotSpots.push_back(On(button, &OrderLogicButton::Clicked, &Self::TapOrderButton));
  }
  hotSpots.push_back(On(orderAnswerButton, &Self::TapOrderAnswerButton));
  return hotSpots;
}

void MoveAfterOrderLogicRoomManager::Reset() {
  index = 0;
  // As many positions as there are circles.
  for (std::size_t i = 0; i < circleImages.size(); ++i) {
    // Setting index to 0 is not enough, because the check reads inputs without looking at index
    // and old types would still count. Clearing the whole entry relies on having at least as many
    // circles as answers.
    inputs.at(i) = OrderButtonTypes::None;
  }
}

void MoveAfterOrderLogicRoomManager::TapOrderButton(OrderButtonTypes type) {
  // With 4 answers, four taps fill positions 0 to 3 and leave index at 4; the fifth tap resets and
  // is written at 0.
  if (static_cast<std::size_t>(index) >= answers.size()) {
    Reset();
  }
  inputs.at(static_cast<std::size_t>(index)) = type;
  ++index;
  UpdateScreen();
}

// The answer button plays no sound of its own: only the verdict is heard.
void MoveAfterOrderLogicRoomManager::TapOrderAnswerButton(EventButton& /*eventButton*/) {
  if (!PreconditionsMet(needUsedItems, needClearLogics) || !EntryMatchesAnswers()) {
    PlaySound(incorrectSound);
    Reset();
    UpdateScreen();
    return;
  }
  PlaySound(correctSound);
  DataManager::Instance().SaveFlagStatus(logicFlag, LogicStatus::Clear);
  // The right entry has done its work. Kept, it would solve the puzzle again at the first tap of
  // the answer button after the progress is reset, and show as entered in the next game. The
  // circles are not redrawn: the inputs are hidden for the animation and stay so.
  Reset();
  StartAnimation(correctAnimeParam);
}

// Positions never entered hold None, which matches no button.
bool MoveAfterOrderLogicRoomManager::EntryMatchesAnswers() const {
  for (std::size_t k = 0; k < answers.size(); ++k) {
    // If 2 of 4 positions are entered, the comparison fails at k = 2 at the latest.
    if (inputs.at(k) != answers[k]) {
      return false;
    }
  }
  return true;
}

void MoveAfterOrderLogicRoomManager::UpdateScreen() {
  SetRoomPicture(defaultImage);
  // Once solved, only the picture is set: the circles keep their colours and inputUI is not shown
  // again after OnAnimeStart has hidden it.
  if (DataManager::Instance().IsClearFlag(logicFlag)) {
    return;
  }
  for (std::size_t i = 0; i < circleImages.size(); ++i) {
    // With index 2 and 4 circles, circles 0 and 1 turn green and 2 and 3 red.
    const bool entered = i < static_cast<std::size_t>(index);
    circleImages[i]->SetColor(entered ? greenCircleColor : redCircleColor);
  }
  ShowWhen(inputUI, true);
}

void MoveAfterOrderLogicRoomManager::OnAnimeStart() {
  ShowWhen(inputUI, false);
}

void MoveAfterOrderLogicRoomManager::OnAnimeEnd() {
  RoomManager::Instance().MoveRoom(destinationRoom);
}

void MoveAfterOrderLogicRoomManager::Reflect(SceneType<MoveAfterOrderLogicRoomManager>& t) {
  t.Field("logicFlag", &MoveAfterOrderLogicRoomManager::logicFlag).Required();
  t.Field("defaultImage", &MoveAfterOrderLogicRoomManager::defaultImage);
  t.Field("inputUI", &MoveAfterOrderLogicRoomManager::inputUI);
  t.Field("circleImages", &MoveAfterOrderLogicRoomManager::circleImages);
  t.Field("redCircleColor", &MoveAfterOrderLogicRoomManager::redCircleColor);
  t.Field("greenCircleColor", &MoveAfterOrderLogicRoomManager::greenCircleColor);
  t.Field("orderButtons", &MoveAfterOrderLogicRoomManager::orderButtons);
  t.Field("orderAnswerButton", &MoveAfterOrderLogicRoomManager::orderAnswerButton);
  t.Field("answers", &MoveAfterOrderLogicRoomManager::answers);
  t.Field("inputs", &MoveAfterOrderLogicRoomManager::inputs);
  t.Field("needUsedItems", &MoveAfterOrderLogicRoomManager::needUsedItems);
  t.Field("needClearLogics", &MoveAfterOrderLogicRoomManager::needClearLogics);
  t.Field("correctAnimeParam", &MoveAfterOrderLogicRoomManager::correctAnimeParam);
  t.Field("destinationRoom", &MoveAfterOrderLogicRoomManager::destinationRoom);
  t.Sound("correctSound", &MoveAfterOrderLogicRoomManager::correctSound);
  t.Sound("incorrectSound", &MoveAfterOrderLogicRoomManager::incorrectSound);
}

QUINDLE_SCRIPT(MoveAfterOrderLogicRoomManager, RoomScriptBase);

}  // namespace quindle
