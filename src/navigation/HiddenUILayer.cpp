/*
 * Pairs HideUI with a single ShowUI: game_ is set only when hiding was asked for, and an empty
 * game_ leaves nothing to restore.
 */
#include "navigation/HiddenUILayer.h"

#include <utility>

#include "platform/DispatchGuard.h"

namespace quindle {

HiddenUILayer::HiddenUILayer(bool hide) {
  if (hide) {
    game_ = &GameManager::Instance();
    game_->HideUI();
  }
}

HiddenUILayer::~HiddenUILayer() {
  if (GameManager* game = game_.TryGet()) {
    GuardDispatch(game, "restoring the UI layer after a stopped sequence",
                  [game] { game->ShowUI(); });
  }
}

void HiddenUILayer::Restore() {
  // Emptied before the call, so the destructor does not show the layer again.
  Ref<GameManager> game = std::exchange(game_, nullptr);
  if (game.Alive()) {
    game->ShowUI();
  }
}

}  // namespace quindle
