/*
 * Plays through the title screen by pressing its buttons on a loaded game, then checks the screens
 * shown, the saved values, the mute state and the addresses the device was asked to open. Start
 * leaves a saved flag that makes later presses ask before resetting, and the sound button keeps
 * its setting in a second one. Some tests load the game several times, and saved values carry over
 * from one load to the next.
 */
#include <gtest/gtest.h>

#include <optional>

#include "navigation/GameSceneFixture.h"
#include "navigation/ScreenFader.h"
#include "platform/FadeGroup.h"
#include "platform/ImageView.h"
#include "platform/TextLabel.h"
#include "state/DataManager.h"
#include "state/SaveStoreManager.h"
#include "title/PolicyButton.h"

namespace quindle {
namespace {

using testing::GameSceneFixture;
using testing::TestOtherAppButton;

// Stored by Start but not by Continue, and kept through a reset. Once it is stored, Start opens
// the reset dialog instead of the game.
constexpr const char* kStartedKey = "Quindle.StartButton.IsAlreadyStarted";
constexpr const char* kSoundOffKey = "Quindle.SoundButton.IsSoundOff";

class TitleFlowTest : public GameSceneFixture {
 protected:
  DataManager& Data() { return DataManager::Instance(); }
  void BackToTitle() { Press("HomeButton"); }
  // Some progress: an item in the bar and a solved puzzle.
  void MakeProgress() {
    Items().AddItem(ItemTypes::Item007);
    Data().SaveFlagStatus(LogicFlags::LogicFlag002, LogicStatus::Clear);
  }
};

TEST_F(TitleFlowTest, TheFirstStartEntersTheGameAndLaterOnesAskFirst) {
  LoadGame();
  Press("StartButton");
  EXPECT_TRUE(Shown("GameScreen"));
  EXPECT_EQ(CurrentRoomName(), "Room01");
  EXPECT_TRUE(SaveStoreManager::Load<bool>(kStartedKey));

  BackToTitle();
  // The flag stored by the first press now turns Start into a question, with the title still shown
  // behind the dialog.
  Press("StartButton");
  EXPECT_TRUE(Shown("ResetDialog"));
  EXPECT_TRUE(Shown("TitleScreen"));
  EXPECT_FALSE(Shown("GameScreen"));
}

TEST_F(TitleFlowTest, NoKeepsTheProgressAndContinueResumesIt) {
  LoadGame();
  Press("StartButton");
  MakeProgress();
  BackToTitle();
  Press("StartButton");
  Press("ResetNoButton");
  EXPECT_FALSE(Shown("ResetDialog"));
  EXPECT_TRUE(Shown("TitleScreen"));

  Press("ContinueButton");
  // Both halves of MakeProgress must come back: the item in the first slot and the solved flag.
  EXPECT_EQ(Slot(0).GetItemType(), ItemTypes::Item007);
  EXPECT_TRUE(Data().IsClearFlag(LogicFlags::LogicFlag002));
}

TEST_F(TitleFlowTest, YesStartsOverButTheGameStaysStarted) {
  LoadGame();
  Press("StartButton");
  MakeProgress();
  // Without this step the Room01 check below would hold even if Yes left the player's place alone.
  Press("ArrowRight");
  BackToTitle();
  Press("StartButton");
  Press("ResetYesButton");
  EXPECT_TRUE(Shown("GameScreen"));
  EXPECT_EQ(CurrentRoomName(), "Room01");
  // Yes has to clear the item in both places that show it, the six slots of the bar and the item
  // status in DataManager.
  EXPECT_EQ(SlotItems(), std::vector<ItemTypes>(6, ItemTypes::None));
  EXPECT_EQ(Data().getItemStatus(ItemTypes::Item007), ItemStatus::None);
  EXPECT_FALSE(Data().IsClearFlag(LogicFlags::LogicFlag002));

  BackToTitle();
  EXPECT_FALSE(Shown("ResetDialog")) << "the title screen closes its dialogs when shown";
  // The started flag outlives the reset, so this press asks again instead of entering the game
  // directly.
  Press("StartButton");
  EXPECT_TRUE(Shown("ResetDialog"));
}

TEST_F(TitleFlowTest, ContinueOnANewInstallationLeavesTheGameUnstarted) {
  LoadGame();
  Press("ContinueButton");
  EXPECT_EQ(CurrentRoomName(), "Room01");
  // Continue stores no started key at all, which is why the Start below still counts as the first.
  EXPECT_FALSE(saveFolder->Has(kStartedKey));

  BackToTitle();
  Press("StartButton");
  EXPECT_TRUE(Shown("GameScreen")) << "Start still enters directly the first time";
}

TEST_F(TitleFlowTest, TheTitleScreenClosesItsDialogsWheneverItIsShown) {
  LoadGame();
  Press("OptionsButton");
  // Opened directly, because pressing Start on a new installation would enter the game rather than
  // show this dialog.
  At("ResetDialog").SetActive(true);
  Press("ContinueButton");
  BackToTitle();
  EXPECT_FALSE(Shown("OptionDialog"));
  EXPECT_FALSE(Shown("ResetDialog"));

  Press("OptionsButton");
  EXPECT_TRUE(Shown("OptionDialog"));
  Press("OptionsCloseButton");
  EXPECT_FALSE(Shown("OptionDialog"));
}

// Runs once each with no stored value, false and true. With true stored the audio begins muted;
// the first tap unmutes it and stores false, and the second mutes it and stores true again.
TEST_F(TitleFlowTest, TheSoundSettingIsAppliedWhenTheButtonFirstRunsAndTwoTapsUndoEachOther) {
  for (const std::optional<bool> stored :
       {std::optional<bool>{}, std::optional<bool>{false}, std::optional<bool>{true}}) {
    SCOPED_TRACE(stored ? (*stored ? "stored off" : "stored on") : "never stored");
    // Removing a file that does not exist is no error, so this works whether or not a value was
    // stored before.
    std::filesystem::remove(saveFolder->PathOf(kSoundOffKey));
    if (stored) {
      saveFolder->Store(kSoundOffKey, *stored);
    }
    // Starts each pass audible, so a mute seen below comes from the stored value and not from
    // earlier taps.
    audio->SetMuted(false);
    LoadGame();
    Press("OptionsButton");
    Frame();  // the sound button first runs
    // A missing value counts as sound on.
    const bool off = stored.value_or(false);
    const ImageView& picture = *At("SoundButton").Get<ImageView>();
    const PictureHandle expected = Picture(off ? "sound_off.svg" : "sound_on.svg");
    EXPECT_EQ(audio->Muted(), off);
    EXPECT_EQ(picture.GetPicture(), expected);

    Press("SoundButton");
    EXPECT_EQ(audio->Muted(), !off);
    EXPECT_EQ(SaveStoreManager::Load<bool>(kSoundOffKey), !off);
    Press("SoundButton");
    EXPECT_EQ(audio->Muted(), off);
    EXPECT_EQ(SaveStoreManager::Load<bool>(kSoundOffKey), off);
    EXPECT_EQ(picture.GetPicture(), expected);
  }
}

TEST_F(TitleFlowTest, AStoredSoundOffHoldsFromTheStartBeforeTheOptionsAreOpened) {
  saveFolder->Store(kSoundOffKey, true);
  LoadGame();
  Frame();
  // With the dialog still closed, the mute cannot depend on the player opening the options.
  EXPECT_FALSE(Shown("OptionDialog"));
  EXPECT_TRUE(audio->Muted());
}

TEST_F(TitleFlowTest, ATapFlipsTheStoredSettingWhateverThePictureShows) {
  LoadGame();
  Press("OptionsButton");
  Frame();
  ASSERT_FALSE(audio->Muted());
  // Save takes the value before the key, the reverse of Store. Now true is stored while the sound
  // is on: flipping the audio state would mute it, but flipping the stored true gives false and
  // leaves it on.
  SaveStoreManager::Save<bool>(true, kSoundOffKey);  // changed behind the button's back
  Press("SoundButton");
  EXPECT_FALSE(SaveStoreManager::Load<bool>(kSoundOffKey));
  EXPECT_FALSE(audio->Muted());
  EXPECT_EQ(At("SoundButton").Get<ImageView>()->GetPicture(), Picture("sound_on.svg"));
}

TEST_F(TitleFlowTest, ThePolicyLinkFollowsTheLanguageAndAnEmptyLinkDoesNothing) {
  const struct {
    const char* language;
    const char* ja;
    const char* en;
    std::vector<std::string> opened;
  } cases[] = {
      {"ja",
       "https://ja.example/policy",
       "https://en.example/policy",
       {"https://ja.example/policy"}},
      {"en",
       "https://ja.example/policy",
       "https://en.example/policy",
       {"https://en.example/policy"}},
      {"fr",
       "https://ja.example/policy",
       "https://en.example/policy",
       {"https://en.example/policy"}},
      {"ja", "", "https://en.example/policy", {}},
      {"en", "https://ja.example/policy", "", {}},
  };
  LoadGame();
  Press("OptionsButton");
  PolicyButton& policy = *At("PolicyButton").Get<PolicyButton>();
  // Only ja selects jaURL; fr gets enURL, as en does. An empty link does not fall back to the
  // other language's. The language and links are changed without a reload, so the button must read
  // them at each press.
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.language << " ja='" << c.ja << "' en='" << c.en << "'");
    device->language = c.language;
    device->openedUrls.clear();
    policy.jaURL = c.ja;
    policy.enURL = c.en;
    Press("PolicyButton");
    EXPECT_EQ(device->openedUrls, c.opened);
  }
}

TEST_F(TitleFlowTest, TheOtherAppsLinkFollowsThePlatform) {
  const struct {
    RuntimePlatform platform;
    const char* android;
    std::vector<std::string> opened;
  } cases[] = {
      {RuntimePlatform::Android, "market://android.example", {"market://android.example"}},
      {RuntimePlatform::IPhonePlayer, "market://android.example", {"https://ios.example"}},
      {RuntimePlatform::Android, "", {}},
  };
  LoadGame();
  Press("OptionsButton");
  auto& button = *At("OtherAppButton").Get<TestOtherAppButton>();
  button.iosURL = "https://ios.example";
  // iosURL stays set throughout, so the last case shows that an empty Android link opens nothing
  // rather than the iPhone one.
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.platform) << " '" << c.android << "'");
    device->platform = c.platform;
    device->openedUrls.clear();
    button.androidURL = c.android;
    Press("OtherAppButton");
    EXPECT_EQ(device->openedUrls, c.opened);
  }
}

TEST_F(TitleFlowTest, ALabelShowsItsJapaneseMessageOnlyOnJapaneseDevices) {
  for (const auto& [language, text] :
       {std::pair{"ja", "脱出"}, std::pair{"en", "Escape"}, std::pair{"de", "Escape"}}) {
    // Set before the load, so that each language gets its label from a fresh load; de shows the
    // same text as en.
    device->language = language;
    LoadGame();
    EXPECT_EQ(At("TitleLabel").Get<TextLabel>()->Text(), text) << language;
  }
}

TEST_F(TitleFlowTest, TheTitleScreenUncoversAnExistingFaderAndMakesNone) {
  LoadGame();
  EXPECT_FALSE(ScreenFader::Exists()) << "no fader is made when the scene has none";

  Node& cover = Root("Fader");
  FadeGroup& group = cover.Add<FadeGroup>();
  cover.Add<ScreenFader>().canvasGroup = &group;
  // The group is still read after this second load, so the fader must outlive the reload. The
  // title screen now finds it and has it fully clear within 0.6 seconds.
  LoadGame();
  Advance(0.6);
  EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
}

}  // namespace
}  // namespace quindle
