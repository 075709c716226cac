#pragma once

#include <string>
#include <string_view>

#include "platform/Audio.h"
#include "platform/ImageView.h"
#include "platform/Picture.h"
#include "platform/Ref.h"
#include "platform/Script.h"

namespace quindle {

template <class T>
class SceneType;

// The sound on/off switch. The stored setting, not the picture, is the source of truth; it is
// applied when the button first runs and on every tap.
class SoundButton : public Script {
 public:
  static void Reflect(SceneType<SoundButton>& t);

  // The last part of the sound-off setting's key.
  static constexpr std::string_view identifier = "SoundButton.IsSoundOff";

  PictureHandle enableSprite = nullptr;
  PictureHandle disableSprite = nullptr;
  // The image view on this node, taken when the script is created.
  Ref<ImageView> buttonImage;

  // Bound to the button: flips the stored setting and applies it.
  void OnClicked();
  // The sound-off setting's key.
  std::string GetIdentifier() const;
  // Mutes the audio facility when the stored setting says the sound is off, so that the choice
  // holds from the start of a run and not only once this button has first run.
  static void ApplyStoredSetting(Audio& audio);
  // Shows the matching picture and mutes or unmutes all sound.
  void changeSoundSettings(bool isSoundOff);

 protected:
  void OnCreated() override;
  void OnFirstRun() override;
};

}  // namespace quindle
