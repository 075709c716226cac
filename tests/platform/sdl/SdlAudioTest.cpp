/*
 * Plays generated WAV files through SdlAudio and checks how it counts, stops and mutes sounds and
 * how it copes with failure, with no need for sound hardware. The fixture writes the sounds and
 * selects SDL's dummy driver; a test that needs another driver sets it before it creates its
 * SdlAudio. The muting test uses the disk driver, whose recorded samples show what was really
 * mixed.
 */
#include <SDL_mixer.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "ScopedEnv.h"
#include "WriteFile.h"
#include "platform/DebugLog.h"
#include "platform/sdl/SdlAudio.h"
#include "support/TempFolder.h"

namespace quindle {
namespace {

using namespace std::chrono_literals;

// Puts the lowest byte first, as WAV requires: 44100 is 0xAC44, so in four bytes it becomes 44 AC
// 00 00.
void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) {
    out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  }
}

// A mono 16-bit 44.1 kHz WAV file: a loud square wave lasting `seconds`.
std::string SquareWave(double seconds) {
  const std::uint32_t rate = 44100;
  const auto samples = static_cast<std::uint32_t>(seconds * rate);
  std::string wav = "RIFF";
  // The RIFF size counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk and
  // 8 for the data chunk's header make 36, plus two bytes a sample.
  PutLittleEndian(wav, 36 + samples * 2, 4);
  wav += "WAVEfmt ";
  PutLittleEndian(wav, 16, 4);
  PutLittleEndian(wav, 1, 2);  // PCM
  PutLittleEndian(wav, 1, 2);  // mono
  PutLittleEndian(wav, rate, 4);
  // Bytes per second, then bytes per sample frame and bits per sample; the three must agree with
  // the rate and the single channel.
  PutLittleEndian(wav, rate * 2, 4);
  PutLittleEndian(wav, 2, 2);
  PutLittleEndian(wav, 16, 2);
  wav += "data";
  PutLittleEndian(wav, samples * 2, 4);
  for (std::uint32_t i = 0; i < samples; ++i) {
    // As signed 16-bit values these are 16384 and -16384. The sign flips every 50 samples, a tone
    // of 441 Hz, and no sample is zero, so silence in a recording cannot come from the wave
    // itself.
    PutLittleEndian(wav, (i / 50) % 2 == 0 ? 0x4000 : 0xC000, 2);
  }
  return wav;
}

// Waits up to two seconds for the condition.
bool Eventually(const std::function<bool()>& condition) {
  for (auto until = std::chrono::steady_clock::now() + 2s;
       std::chrono::steady_clock::now() < until;) {
    if (condition()) {
      return true;
    }
    std::this_thread::sleep_for(10ms);
  }
  // One more look after the deadline, since the condition may have come true during the last
  // sleep.
  return condition();
}

class SdlAudioTest : public ::testing::Test {
 protected:
  // Tests that want another driver set their own.
  SdlAudioTest() {
    env.Set("SDL_AUDIODRIVER", "dummy");
    // Three seconds outlast the checks made while a sound should still be playing; the blip is
    // short so that a test can wait for its end.
    testing::WriteFile(content.path() / "sounds/long.wav", SquareWave(3));
    testing::WriteFile(content.path() / "sounds/other.wav", SquareWave(3));
    testing::WriteFile(content.path() / "sounds/blip.wav", SquareWave(0.05));
  }

  // A test's SdlAudio is local to the test body, so it is gone before the folder and the log are.
  testing::TempFolder content;
  testing::ScopedEnv env;
  DebugLog log;
};

TEST_F(SdlAudioTest, StopAllStopsEveryInstanceOfThatSoundOnly) {
  SdlAudio audio(content.path(), log);
  ASSERT_TRUE(audio.HasDevice());

  audio.Play("long");
  audio.Play("long");
  audio.Play("other");
  EXPECT_EQ(audio.PlayingCount("long"), 2);
  EXPECT_EQ(audio.PlayingCount("other"), 1);

  audio.StopAll("long");
  EXPECT_EQ(audio.PlayingCount("long"), 0);
  EXPECT_EQ(audio.PlayingCount("other"), 1);

  audio.PlayOnce("other");
  EXPECT_EQ(audio.PlayingCount("other"), 1) << "play once stops the earlier instance first";
}

TEST_F(SdlAudioTest, MutingAndStoppingWhileTheDeviceOpensHoldOnceItIsOpen) {
  SdlAudio audio(content.path(), log);
  // HasDevice has not been asked yet, so these calls may arrive before the device is open.
  audio.StopAll("long");
  audio.SetMuted(true);
  ASSERT_TRUE(audio.HasDevice());
  // An argument of -1 only reads the volume and leaves it as it is.
  EXPECT_EQ(Mix_MasterVolume(-1), 0) << "muted before the device was open";
  audio.SetMuted(false);
  EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME);
}

TEST_F(SdlAudioTest, StoppingASoundThatEndedLeavesTheChannelsNextSoundPlaying) {
  SdlAudio audio(content.path(), log);
  audio.Play("blip");
  ASSERT_TRUE(Eventually([&] { return audio.PlayingCount("blip") == 0; }));
  // The next sound takes the channel the blip played on.
  audio.Play("long");
  // The blip has ended and its channel may have been reused, so stopping by a remembered channel
  // number alone would cut off the new sound.
  audio.StopAll("blip");
  EXPECT_EQ(audio.PlayingCount("long"), 1);
}

TEST_F(SdlAudioTest, SoundThatCannotBeLoadedIsLoggedOnceAndSkipped) {
  testing::WriteFile(content.path() / "sounds/broken.wav", "not a sound");
  // A sound that would play if it were reached, so only its place outside the sounds folder can be
  // the reason for refusing it.
  testing::WriteFile(content.path() / "outside.wav", SquareWave(1));
  SdlAudio audio(content.path(), log);
  for (const char* name : {"missing", "broken", "../outside"}) {
    audio.Play(name);
    // Tries the second way of playing as well: the failure must still be logged just once for each
    // name.
    audio.PlayOnce(name);
    EXPECT_EQ(audio.PlayingCount(name), 0) << name;
    EXPECT_EQ(log.Count(std::string("sound '") + name + "' cannot be played"), 1u) << name;
  }
  audio.Play("long");
  EXPECT_EQ(audio.PlayingCount("long"), 1) << "other sounds still play";
}

TEST_F(SdlAudioTest, WithoutASoundDeviceItRunsSilentAfterOneLogLine) {
  // Replaces the fixture's dummy driver, and must come before the SdlAudio is created.
  env.Set("SDL_AUDIODRIVER", "no-such-driver");
  SdlAudio audio(content.path(), log);
  EXPECT_FALSE(audio.HasDevice());
  audio.Play("long");
  audio.StopAll("long");
  audio.SetMuted(true);
  EXPECT_TRUE(audio.Muted());
  EXPECT_EQ(audio.PlayingCount("long"), 0);
  // Playing, stopping and muting without a device must add nothing to the line about the missing
  // sound.
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains("no sound"));
}

// What the process writes to its standard error while `action` runs.
std::string StandardErrorOf(const std::function<void()>& action) {
  testing::TempFolder folder;
  const std::string file = (folder.path() / "stderr.txt").string();
  // Empties the buffer first, so that earlier output does not end up in the capture file.
  std::fflush(stderr);
  // The redirection is made on the descriptor itself, so it also catches libraries that write to
  // standard error directly. This duplicate is what restores the old target afterwards.
  const int saved = ::dup(STDERR_FILENO);
  const int capture = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ::dup2(capture, STDERR_FILENO);
  ::close(capture);
  action();
  // Must come before the descriptor is restored, or text still buffered would go to the terminal
  // and be missing from the result.
  std::fflush(stderr);
  ::dup2(saved, STDERR_FILENO);
  ::close(saved);
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), {}};
}

// ALSA, asked for a card that is not there, explains itself at length on the terminal; the
// player sees the game's one line only.
TEST_F(SdlAudioTest, AMissingAlsaDeviceLeavesTheTerminalToTheGamesOneLine) {
  env.Set("SDL_AUDIODRIVER", "alsa").Set("AUDIODEV", "hw:CARD=NoSuchCard");
  // With the echo off the log still records its line but does not print it, so anything captured
  // was printed by something else.
  log.SetEcho(nullptr);
  bool hasDevice = true;
  const std::string printed = StandardErrorOf([&] {
    // Created and destroyed inside the capture, so that what is printed on closing is caught too.
    SdlAudio audio(content.path(), log);
    hasDevice = audio.HasDevice();
  });
  ASSERT_FALSE(hasDevice);
  EXPECT_EQ(printed, "");
  EXPECT_EQ(log.Lines().size(), 1u);
}

// What the "disk" driver wrote: the mix as raw samples.
std::vector<char> RecordedMix(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Signed samples of silence are zero bytes. A start beyond the end is clamped and leaves an empty
// range, which counts as silent, so the caller must first make sure that enough was recorded.
bool Silent(const std::vector<char>& bytes, std::size_t from) {
  return std::all_of(bytes.begin() + static_cast<std::ptrdiff_t>(std::min(from, bytes.size())),
                     bytes.end(), [](char b) { return b == 0; });
}

TEST_F(SdlAudioTest, MutingSilencesPlayingSoundsAndSoundsStartedWhileMuted) {
  struct Case {
    const char* name;
    bool muteBeforePlay;
    bool muteWhilePlaying;
    bool expectSound;
  };
  // At 44.1 kHz, 16-bit stereo, 0.2 s of the mix is about 35 KB.
  const std::size_t kTail = 35'000;
  for (const Case& c :
       {Case{"unmuted", false, false, true}, Case{"muted before playing", true, false, false},
        Case{"muted while playing", false, true, false}}) {
    const std::filesystem::path mix = content.path() / (std::string(c.name) + ".raw");
    {
      // The inner scope matters: the audio is closed at its end, before the recording is read, and
      // the environment, declared first, outlasts the audio.
      testing::ScopedEnv disk;
      disk.Set("SDL_AUDIODRIVER", "disk").Set("SDL_DISKAUDIOFILE", mix.string());
      SdlAudio audio(content.path(), log);
      ASSERT_TRUE(audio.HasDevice()) << c.name;
      audio.SetMuted(c.muteBeforePlay);
      audio.Play("long");
      std::this_thread::sleep_for(200ms);
      if (c.muteWhilePlaying) {
        audio.SetMuted(true);
      }
      // Longer than the 0.2 s tail checked below, so in the case muted while playing the tail lies
      // wholly after the muting. The sound lasts three seconds, so the unmuted case is still loud
      // at the end.
      std::this_thread::sleep_for(600ms);
    }
    std::vector<char> bytes = RecordedMix(mix);
    // Also keeps the subtraction below from wrapping round on a short recording.
    ASSERT_GT(bytes.size(), 2 * kTail) << c.name;
    EXPECT_EQ(Silent(bytes, bytes.size() - kTail), !c.expectSound) << c.name << ": the end";
    // The case muted while playing is left out, because its first 200 ms are meant to be heard.
    if (c.muteBeforePlay) {
      EXPECT_TRUE(Silent(bytes, 0)) << c.name << ": all of it";
    }
  }
}

}  // namespace
}  // namespace quindle
