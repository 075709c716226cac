/*
 * Keeps the language choice in one stored string that the whole row shares. A tap saves the
 * button's own choice, hands it to the device and then walks the world so that labels and buttons
 * follow. Showing a button reads the stored value back to pick its picture, and ApplyStoredSetting
 * passes that value to the device without touching any label.
 */
#include "title/LanguageButton.h"

#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/World.h"
#include "platform/scene/TypeRegistrar.h"
#include "state/SaveStoreManager.h"
#include "title/LocalizeText.h"
#include "title/SettingKey.h"

namespace quindle {

namespace {

// The device's form of a choice: a language code, or empty for the system's own.
std::string_view DeviceChoice(std::string_view choice) {
  return choice == "en" || choice == "ja" ? choice : std::string_view();
}

}  // namespace

void LanguageButton::OnCreated() {
  buttonImage = GetNode().Get<ImageView>();
}

void LanguageButton::OnShown() {
  ShowChoice(StoredChoice());
}

void LanguageButton::OnClicked() {
  // A failed save is only logged, so the tapped language still takes effect now.
  SaveStoreManager::Save<std::string>(language, SettingKey(identifier));
  Apply(language, GetEngine().GetWorld());
}

std::string LanguageButton::StoredChoice() {
  std::string stored = SaveStoreManager::Load<std::string>(SettingKey(identifier));
  // An absent or unknown value falls back here: a stored "fr" gives "system", while "ja" is
  // returned as it is.
  return DeviceChoice(stored).empty() ? "system" : stored;
}

void LanguageButton::ApplyStoredSetting() {
  Engine::Current().Services().Get<Device>().ChooseLanguage(DeviceChoice(StoredChoice()));
}

void LanguageButton::ShowChoice(std::string_view chosen) {
  if (ImageView* image = buttonImage.TryGet()) {
    image->SetPicture(chosen == language ? selectedSprite : normalSprite);
  }
}

// Every text follows the new language now: the localised labels, shown or not, and the row's
// buttons.
void LanguageButton::Apply(std::string_view choice, World& world) {
  // The device has to change before the walk, because Localize asks it for the language; labels
  // visited earlier would otherwise keep the old text.
  world.GetEngine().Services().Get<Device>().ChooseLanguage(DeviceChoice(choice));
  World::Visit(world.Root(), [choice](Node& n) {
    for (LocalizeText* text : n.GetAll<LocalizeText>()) {
      text->Localize();
    }
    for (LanguageButton* button : n.GetAll<LanguageButton>()) {
      button->ShowChoice(choice);
    }
    return true;
  });
}

void LanguageButton::Reflect(SceneType<LanguageButton>& t) {
  t.Field("language", &LanguageButton::language);
  t.Field("selectedSprite", &LanguageButton::selectedSprite);
  t.Field("normalSprite", &LanguageButton::normalSprite);
  t.Method("OnClicked", &LanguageButton::OnClicked);
}

QUINDLE_SCRIPT(LanguageButton, Script);

}  // namespace quindle
