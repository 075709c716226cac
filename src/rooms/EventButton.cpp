#include "rooms/EventButton.h"

namespace quindle {

void EventButton::OnClicked() {
  if (Clicked.HasHandlers()) {
    Clicked.Raise(*this);
  }
}

}  // namespace quindle
