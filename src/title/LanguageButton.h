#pragma once

#include <string>
#include <string_view>

#include "platform/ImageView.h"
#include "platform/Picture.h"
#include "platform/Ref.h"
#include "platform/Script.h"

namespace quindle {

class World;

template <class T>
class SceneType;

// One choice of the options dialog's language row: the system's language ("system"), English
// ("en") or Japanese ("ja"). A tap stores the choice as a setting beside the title screen's two
// and shows every text in that language at once; the chosen button shows `selectedSprite`, the
// others `normalSprite`.
class LanguageButton : public Script {
 public:
  static void Reflect(SceneType<LanguageButton>& t);

  // The last part of the language setting's key; the setting is a string: "en", "ja", or
  // "system" (also when absent or not understood).
  static constexpr std::string_view identifier = "LanguageButton.Language";

  std::string language = "system";
  PictureHandle selectedSprite = nullptr;
  PictureHandle normalSprite = nullptr;
  // The image view on this node, taken when the script is created.
  Ref<ImageView> buttonImage;

  void OnClicked();

  // The stored choice: "en", "ja" or "system".
  static std::string StoredChoice();
  // Hands the stored choice to the device, for the texts set from the start of a run.
  static void ApplyStoredSetting();

 protected:
  void OnCreated() override;
  void OnShown() override;

 private:
  void ShowChoice(std::string_view chosen);
  static void Apply(std::string_view choice, World& world);
};

}  // namespace quindle
