#include "puzzles/OrderLogicButton.h"

#include "platform/Audio.h"
#include "platform/Engine.h"

namespace quindle {

void OrderLogicButton::OnClicked() {
  GetEngine().Services().Get<Audio>().PlayOnce(clickSound);
  if (Clicked.HasHandlers()) {
    Clicked.Raise(buttonType);
  }
}

}  // namespace quindle
