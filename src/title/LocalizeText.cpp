#include "title/LocalizeText.h"

#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/Ref.h"
#include "platform/TextLabel.h"

namespace quindle {

void LocalizeText::OnFirstRun() {
  if (GetEngine().Services().Get<Device>().IsJapanese()) {
    Ref<TextLabel>(GetNode().Get<TextLabel>())->SetText(japaneseMessage);
  }
}

}  // namespace quindle
