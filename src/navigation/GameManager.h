#pragma once

#include "platform/Node.h"
#include "platform/Ref.h"
#include "state/ItemTypes.h"
#include "state/SceneSingleton.h"

namespace quindle {

template <class T>
class SceneType;

// The switchboard of the game screen: opens and closes the dialogs over it and hides the UI
// layer while an animation plays. Showing its node closes every dialog.
class GameManager : public SceneSingleton<GameManager> {
 public:
  static void Reflect(SceneType<GameManager>& t);

  Ref<Node> gameScreen;
  Ref<Node> uiScreen;
  // Carries an ItemDialog script (or a subclass of it).
  Ref<Node> itemDialog;
  Ref<Node> hintDialog;
  Ref<Node> clearDialog;
  Ref<Node> reviewDialog;

  // Opens the item close-up on `itemType`, redrawing it even when it is already open; the
  // arrows and the hint button can no longer be pressed.
  void ShowItemDialog(ItemTypes itemType);
  // Closes the close-up, clears every item selection and makes the arrows usable again.
  void HideItemDialog();
  void ShowHintDialog();
  void HideHintDialog();
  void ShowReviewDialog();
  void HideReviewDialog();
  void ShowUI();
  void HideUI();

 protected:
  void OnCreated() override;
  void OnShown() override;
};

}  // namespace quindle
