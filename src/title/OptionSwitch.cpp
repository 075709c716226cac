/*
 * Flips a stored boolean on a tap, then updates the picture and the running game. The base class
 * does the storing and the drawing, while each subclass supplies the key and the effect. The
 * hot-spot aid is given its stored value by ApplyStoredSetting; larger text needs no such call, as
 * each label reads the option when created.
 */
#include "title/OptionSwitch.h"

#include "platform/Engine.h"
#include "platform/HotSpotAid.h"
#include "platform/Node.h"
#include "platform/scene/TypeRegistrar.h"
#include "state/SaveStoreManager.h"
#include "title/LargerText.h"
#include "title/SettingKey.h"

namespace quindle {

void OptionSwitch::OnCreated() {
  buttonImage = GetNode().Get<ImageView>();
}

void OptionSwitch::OnShown() {
  ShowValue(Stored(Identifier()));
}

void OptionSwitch::OnClicked() {
  // Flips what is stored, not a cached copy: an absent setting reads as false, so the first tap
  // turns it on.
  const bool on = !Stored(Identifier());
  SaveStoreManager::Save<bool>(on, SettingKey(Identifier()));
  ShowValue(on);
  Apply(on);
}

bool OptionSwitch::Stored(std::string_view identifier) {
  return SaveStoreManager::Load<bool>(SettingKey(identifier));
}

void OptionSwitch::ShowValue(bool on) {
  if (ImageView* image = buttonImage.TryGet()) {
    image->SetPicture(on ? onSprite : offSprite);
  }
}

void OptionSwitch::Reflect(SceneType<OptionSwitch>& t) {
  t.Field("onSprite", &OptionSwitch::onSprite);
  t.Field("offSprite", &OptionSwitch::offSprite);
  t.Method("OnClicked", &OptionSwitch::OnClicked);
}

void HotSpotAidButton::ApplyStoredSetting() {
  if (auto* aid = Engine::Current().Services().Find<HotSpotAid>()) {
    aid->SetAutomatic(Stored(identifier));
  }
}

void HotSpotAidButton::Apply(bool on) {
  if (auto* aid = GetEngine().Services().Find<HotSpotAid>()) {
    aid->SetAutomatic(on);
  }
}

void TextSizeButton::Apply(bool on) {
  LargerText::ApplyEverywhere(GetEngine().GetWorld(), on);
}

QUINDLE_ABSTRACT_SCRIPT(OptionSwitch, Script);
QUINDLE_SCRIPT(HotSpotAidButton, OptionSwitch);
QUINDLE_SCRIPT(TextSizeButton, OptionSwitch);

}  // namespace quindle
