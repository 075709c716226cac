/*
 * Switches a label between its authored and its larger font size, from the stored option on
 * creation and by a walk of the world afterwards.
 */
#include "title/LargerText.h"

#include "platform/Node.h"
#include "platform/Ref.h"
#include "platform/TextLabel.h"
#include "platform/World.h"
#include "platform/scene/TypeRegistrar.h"
#include "title/OptionSwitch.h"

namespace quindle {

void LargerText::OnCreated() {
  Apply(TextSizeButton::StoredLarge());
}

void LargerText::Apply(bool large) {
  TextLabel& label = *Ref<TextLabel>(GetNode().Get<TextLabel>());
  // Captured once, before the first change; a later reading could take the large size for the
  // authored one.
  if (!authored_) {
    authored_ = label.FontSize();
  }
  label.SetFontSize(large && largeFontSize > 0 ? largeFontSize : *authored_);
}

void LargerText::ApplyEverywhere(World& world, bool large) {
  World::Visit(world.Root(), [large](Node& n) {
    for (LargerText* text : n.GetAll<LargerText>()) {
      text->Apply(large);
    }
    return true;
  });
}

void LargerText::Reflect(SceneType<LargerText>& t) {
  t.Field("largeFontSize", &LargerText::largeFontSize);
}

QUINDLE_SCRIPT(LargerText, Script);

}  // namespace quindle
