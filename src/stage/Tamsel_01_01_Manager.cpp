#include "stage/Tamsel_01_01_Manager.h"

#include "navigation/HiddenUILayer.h"
#include "platform/Engine.h"
#include "platform/scene/TypeRegistrar.h"
#include "stage/StageCatalogue.h"
#include "state/DataManager.h"

namespace quindle {

namespace {

// From this many shown frames of the opening on, the room's hot spots are back.
constexpr int kOpeningFramesBeforeInputs = 14;

}  // namespace

std::vector<RoomScriptBase::HotSpot> Tamsel_01_01_Manager::HotSpots() {
  return {On(usedButton, &Tamsel_01_01_Manager::UseItem)};
}

void Tamsel_01_01_Manager::OnRoomShown() {
  if (DataManager::Instance().IsClearFlag(stage::OpeningSeen)) {
    UpdateScreen();
  } else {
    Opening();
  }
}

void Tamsel_01_01_Manager::Opening() {
  isOpening = true;
  StartAnimation(animeOpeningParam);
}

void Tamsel_01_01_Manager::UseItem(EventButton& eventButton) {
  // The hot spots are back before the opening ends; an ending started then would run on top of
  // the opening, whose end would then show the clear dialog and the UI mid-ending.
  if (Animating()) {
    return;
  }
  if (!UsedItem(stage::Potion, false, LogicFlags::None)) {
    return;
  }
  isOpening = false;
  PlayClickSound(eventButton);
  StartAnimation(animeEndingParam);
}

// The sprites come by value because a coroutine keeps its parameters in its own frame; a reference
// could dangle once the first wait has returned control to the caller.
Sequence Tamsel_01_01_Manager::DoAnimation(float frameSeconds, std::vector<PictureHandle> sprites,
                                           bool hideUIDuringAnime) {
  OnAnimeStart();
  HiddenUILayer hiddenUI(hideUIDuringAnime);
  int shownFrames = 0;
  for (PictureHandle sprite : sprites) {
    SetRoomPicture(sprite);
    co_await WaitSeconds{frameSeconds};
    ++shownFrames;
    // The count rises after the wait, so with 20 frames of 0.1 s the hot spots return about 1.4 s
    // in, before the 15th picture. An opening of fewer than 14 frames gets them back in
    // OnAnimeEnd.
    if (isOpening && shownFrames >= kOpeningFramesBeforeInputs) {
      ShowWhen(inputUI, true);
    }
  }
  // Restored by hand rather than at the end of the scope, so that OnAnimeEnd runs with the UI
  // layer already back.
  hiddenUI.Restore();
  OnAnimeEnd();
}

void Tamsel_01_01_Manager::OnAnimeStart() {
  ShowWhen(inputUI, false);
}

void Tamsel_01_01_Manager::OnAnimeEnd() {
  // After the ending inputUI stays hidden, as OnAnimeStart left it, so the hot spots do not
  // compete with the dialog.
  if (!isOpening) {
    ShowWhen(clearDialog, true);
    return;
  }
  ShowWhen(inputUI, true);
  DataManager::Instance().SaveFlagStatus(stage::OpeningSeen, LogicStatus::Clear);
  UpdateScreen();
}

void Tamsel_01_01_Manager::UpdateScreen() {
  SetRoomPicture(defaultSprite);
  ShowWhen(inputUI, true);
}

bool Tamsel_01_01_Manager::Animating() const {
  return GetEngine().Sequences().RunningCount(*this) != 0;
}

void Tamsel_01_01_Manager::Reflect(SceneType<Tamsel_01_01_Manager>& t) {
  t.Field("defaultSprite", &Tamsel_01_01_Manager::defaultSprite);
  t.Field("animeOpeningParam", &Tamsel_01_01_Manager::animeOpeningParam);
  t.Field("animeEndingParam", &Tamsel_01_01_Manager::animeEndingParam);
  t.Field("inputUI", &Tamsel_01_01_Manager::inputUI);
  t.Field("usedButton", &Tamsel_01_01_Manager::usedButton);
  t.Field("clearDialog", &Tamsel_01_01_Manager::clearDialog);
}

QUINDLE_SCRIPT(Tamsel_01_01_Manager, RoomScriptBase);

}  // namespace quindle
