/*
 * Keeps the switch's picture and the audio mute in step with one stored bool, where true means the
 * sound is off. A tap flips the stored value and then applies it; the first run applies it
 * unchanged. ApplyStoredSetting needs no button, which lets TitleManager call it.
 */
#include "title/SoundButton.h"

#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/scene/TypeRegistrar.h"
#include "state/SaveStoreManager.h"
#include "title/SettingKey.h"

namespace quindle {

void SoundButton::OnCreated() {
  // Has to come before changeSoundSettings, which uses buttonImage without a check.
  buttonImage = GetNode().Get<ImageView>();
}

void SoundButton::OnFirstRun() {
  changeSoundSettings(SaveStoreManager::Load<bool>(GetIdentifier()));
}

void SoundButton::OnClicked() {
  const std::string key = GetIdentifier();
  const bool isSoundOff = !SaveStoreManager::Load<bool>(key);
  SaveStoreManager::Save<bool>(isSoundOff, key);
  changeSoundSettings(isSoundOff);
}

void SoundButton::ApplyStoredSetting(Audio& audio) {
  // Can only mute: a stored false leaves the audio as it was.
  if (SaveStoreManager::Load<bool>(SettingKey(identifier))) {
    audio.SetMuted(true);
  }
}

std::string SoundButton::GetIdentifier() const {
  return SettingKey(identifier);
}

void SoundButton::changeSoundSettings(bool isSoundOff) {
  buttonImage->SetPicture(isSoundOff ? disableSprite : enableSprite);
  GetEngine().Services().Get<Audio>().SetMuted(isSoundOff);
}

void SoundButton::Reflect(SceneType<SoundButton>& t) {
  t.Field("enableSprite", &SoundButton::enableSprite);
  t.Field("disableSprite", &SoundButton::disableSprite);
  t.Method("OnClicked", &SoundButton::OnClicked);
}

QUINDLE_SCRIPT(SoundButton, Script);

}  // namespace quindle
