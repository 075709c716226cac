/*
 * Picks a label's text by the device's language, on creation and again at each call of Localize.
 */
#include "title/LocalizeText.h"

#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/Ref.h"
#include "platform/TextLabel.h"
#include "platform/scene/TypeRegistrar.h"

namespace quindle {

void LocalizeText::OnCreated() {
  Localize();
}

void LocalizeText::Localize() {
  TextLabel& label = *Ref<TextLabel>(GetNode().Get<TextLabel>());
  // Kept from the first call only, since by a later one the label may hold the Japanese text.
  if (!authored_) {
    authored_ = label.Text();
  }
  label.SetText(GetEngine().Services().Get<Device>().IsJapanese() ? japaneseMessage : *authored_);
}

void LocalizeText::Reflect(SceneType<LocalizeText>& t) {
  t.Field("japaneseMessage", &LocalizeText::japaneseMessage);
}

QUINDLE_SCRIPT(LocalizeText, Script);

}  // namespace quindle
