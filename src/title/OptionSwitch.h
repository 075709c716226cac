#pragma once

#include <string>
#include <string_view>

#include "platform/ImageView.h"
#include "platform/Picture.h"
#include "platform/Ref.h"
#include "platform/Script.h"

namespace quindle {

template <class T>
class SceneType;

// An on/off switch of the options dialog, kept as a boolean setting beside the title screen's
// two (absent: off). Its picture shows the stored value; a tap flips it and applies it at once.
class OptionSwitch : public Script {
 public:
  static void Reflect(SceneType<OptionSwitch>& t);

  PictureHandle onSprite = nullptr;
  PictureHandle offSprite = nullptr;
  // The image view on this node, taken when the script is created.
  Ref<ImageView> buttonImage;

  // Bound to the button.
  void OnClicked();

 protected:
  void OnCreated() override;
  void OnShown() override;

  // The last part of the setting's key.
  virtual std::string_view Identifier() const = 0;
  virtual void Apply(bool on) = 0;

  static bool Stored(std::string_view identifier);

 private:
  void ShowValue(bool on);
};

// The hot-spot aid on automatically: every view's tappable spots are outlined for a moment when
// it is shown (Space does it at any time).
class HotSpotAidButton : public OptionSwitch {
 public:
  static constexpr std::string_view identifier = "HotSpotAidButton.IsOn";
  // Hands the stored value to the aid, from the start of a run.
  static void ApplyStoredSetting();

 protected:
  std::string_view Identifier() const override { return identifier; }
  void Apply(bool on) override;
};

// Larger text in the dialogs and hints (see LargerText).
class TextSizeButton : public OptionSwitch {
 public:
  static constexpr std::string_view identifier = "TextSizeButton.IsLarge";
  static bool StoredLarge() { return Stored(identifier); }

 protected:
  std::string_view Identifier() const override { return identifier; }
  void Apply(bool on) override;
};

}  // namespace quindle
