/*
 * Applies the stored title settings as the scene starts and switches the two dialogs by making
 * their nodes active or inactive. Language and the hot-spot aid are applied on creation; the sound
 * setting and the fade-in wait for the first run.
 */
#include "title/TitleManager.h"

#include "navigation/ScreenFader.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/scene/TypeRegistrar.h"
#include "title/LanguageButton.h"
#include "title/OptionSwitch.h"
#include "title/SoundButton.h"

namespace quindle {

void TitleManager::OnCreated() {
  LanguageButton::ApplyStoredSetting();
  HotSpotAidButton::ApplyStoredSetting();
}

// Both dialog references must be set by now, as they are used here directly.
void TitleManager::OnShown() {
  HideDialog();
  HideOptionDialog();
}

void TitleManager::OnFirstRun() {
  SoundButton::ApplyStoredSetting(GetEngine().Services().Get<Audio>());
  if (ScreenFader::Exists()) {
    ScreenFader::Instance().FadeIn(nullptr);
  }
}

// Showing one dialog leaves the other as it is.
void TitleManager::ShowDialog() {
  resetDialog->SetActive(true);
}

void TitleManager::HideDialog() {
  resetDialog->SetActive(false);
}

void TitleManager::ShowOptionDialog() {
  optionDialog->SetActive(true);
}

void TitleManager::HideOptionDialog() {
  optionDialog->SetActive(false);
}

void TitleManager::Reflect(SceneType<TitleManager>& t) {
  t.Field("resetDialog", &TitleManager::resetDialog);
  t.Field("optionDialog", &TitleManager::optionDialog);
}

QUINDLE_SCRIPT(TitleManager, Script);

}  // namespace quindle
