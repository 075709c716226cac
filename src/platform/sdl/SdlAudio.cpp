#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/DebugLog.h"
#include "platform/scene/ContentFile.h"
#include "platform/scene/ContentPaths.h"
#include "platform/sdl/QuietAlsa.h"
#include "platform/sdl/SdlError.h"
#include "platform/sdl/SdlPointers.h"
#include "platform/sdl/SdlSubsystem.h"

namespace quindle {

namespace {

constexpr int kFrequency = 44100;
constexpr int kChunkBytes = 1024;
constexpr int kChannels = 32;

#ifdef __EMSCRIPTEN__
// The browser's audio belongs to the page's main thread: the device is opened there, when a sound
// first needs it (opening it takes no time worth keeping off the first frame there).
constexpr std::launch kOpening = std::launch::deferred;
#else
constexpr std::launch kOpening = std::launch::async;
#endif

// Holds the mixer's device open for its lifetime.
class OpenDevice {
 public:
  OpenDevice() {
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkBytes) != 0) {
      throw SdlError(Mix_GetError());  // the reason alone: the log line says the rest
    }
  }
  ~OpenDevice() { Mix_CloseAudio(); }
  OpenDevice(const OpenDevice&) = delete;
  OpenDevice& operator=(const OpenDevice&) = delete;
};

// SDL keeps per-thread data (its error text) for a thread it did not start until that thread
// asks it to let go.
class SdlThreadData {
 public:
  SdlThreadData() = default;
  ~SdlThreadData() { SDL_TLSCleanup(); }
  SdlThreadData(const SdlThreadData&) = delete;
  SdlThreadData& operator=(const SdlThreadData&) = delete;
};

}  // namespace

// The open mixer with its loaded sounds and what each channel was last asked to play.
class SdlAudio::Mixer {
 public:
  Mixer(std::filesystem::path soundsDir, DebugLog& log)
      : folder_(std::move(soundsDir)),
        log_(log),
        channelSounds_(static_cast<std::size_t>(kChannels)) {
    Mix_AllocateChannels(kChannels);
    Mix_MasterVolume(MIX_MAX_VOLUME);
  }

  ~Mixer() {
    // Chunks must not be freed while a channel still plays them.
    Mix_HaltChannel(-1);
  }

  void Play(std::string_view name) {
    Mix_Chunk* chunk = Chunk(name);
    if (chunk == nullptr) {
      return;
    }
    int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0) {
      log_.Warning("sound '" + std::string(name) + "' not played: " + Mix_GetError());
      return;
    }
    channelSounds_.at(static_cast<std::size_t>(channel)) = std::string(name);
  }

  void StopAll(std::string_view name) {
    for (int channel : ChannelsPlaying(name)) {
      Mix_HaltChannel(channel);
    }
  }

  int PlayingCount(std::string_view name) const {
    return static_cast<int>(ChannelsPlaying(name).size());
  }

 private:
  // A channel's name stays after its sound ends; it counts only while the channel plays.
  std::vector<int> ChannelsPlaying(std::string_view name) const {
    std::vector<int> channels;
    for (std::size_t i = 0; i < channelSounds_.size(); ++i) {
      int channel = static_cast<int>(i);
      if (channelSounds_[i] == name && Mix_Playing(channel) != 0) {
        channels.push_back(channel);
      }
    }
    return channels;
  }

  Mix_Chunk* Chunk(std::string_view name) {
    if (auto it = chunks_.find(name); it != chunks_.end()) {
      return it->second.get();
    }
    if (failed_.contains(name)) {
      return nullptr;
    }
    std::optional<std::filesystem::path> file =
        ContentPaths::Inside(folder_, std::string(name) + ".wav");
    std::string why = "the name leaves the sound folder";
    ChunkPtr chunk = file ? Load(*file, why) : nullptr;
    if (!chunk) {
      failed_.emplace(name);
      log_.Warning("sound '" + std::string(name) + "' cannot be played (" + why + "); skipping it");
      return nullptr;
    }
    return chunks_.emplace(std::string(name), std::move(chunk)).first->second.get();
  }

  // The sound in `file`, read whole first, as content is (a regular file inside the sound
  // folder, of bounded size); nothing with `why` said when it cannot be read or played.
  ChunkPtr Load(const std::filesystem::path& file, std::string& why) const {
    std::string bytes;
    try {
      bytes = ReadContentFile(file, {folder_, kMaxSoundFileBytes, "sound"});
    } catch (const ContentFileError& e) {
      why = "cannot open " + file.string() + ": " + e.what();
      return nullptr;
    }
    // The mixer copies the samples out of the bytes, so they may go afterwards.
    RwPtr rw(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    ChunkPtr chunk(rw ? Mix_LoadWAV_RW(rw.get(), 0) : nullptr);
    if (!chunk) {
      why = Mix_GetError();
    }
    return chunk;
  }

  OpenDevice device_;
  std::filesystem::path folder_;
  DebugLog& log_;
  std::map<std::string, ChunkPtr, std::less<>> chunks_;
  std::set<std::string, std::less<>> failed_;
  std::vector<std::string> channelSounds_;
};

// The audio subsystem stays up also when no device opens: shutting it down joins SDL's device
// watcher, a tenth of a second, which is left to the end of the run.
SdlAudio::SdlAudio(const std::filesystem::path& contentDir, DebugLog& log, bool openNow)
    : log_(log), sounds_(ContentPaths(contentDir).Sounds()) {
  if (openNow) {
    StartOpening();
  }
}

void SdlAudio::StartOpening() {
  if (std::exchange(started_, true)) {
    return;
  }
  opening_ = std::async(kOpening, [this] {
    const SdlThreadData threadData;
    // SDL reads its hints while it opens a device, and the window writes them.
    const auto lock = SdlSubsystem::LockStarts();
    Opened opened;
    try {
      QuietAlsa quiet;
      opened.audio = std::make_unique<SdlSubsystem>(SDL_INIT_AUDIO);
      opened.mixer = std::make_unique<Mixer>(sounds_, log_);
    } catch (const SdlError& e) {
      opened.noDevice = e.what();
    }
    return opened;
  });
}

// The opening is waited for first: the mixer it makes must not outlive this object's members.
SdlAudio::~SdlAudio() {
  if (opening_.valid()) {
    opening_.wait();
  }
}

SdlAudio::Mixer* SdlAudio::Open(bool wait) {
  if (wait) {
    StartOpening();
  }
  if (opening_.valid() &&
      (wait || opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)) {
    Opened opened = opening_.get();
    audio_ = std::move(opened.audio);
    mixer_ = std::move(opened.mixer);
    if (!mixer_) {
      log_.Warning("no sound device; the game runs silent (" + opened.noDevice + ")");
    } else if (muted_) {
      Mix_MasterVolume(0);
    }
  }
  return mixer_.get();
}

void SdlAudio::Poll() {
  Open(false);
}

void SdlAudio::Play(std::string_view name) {
  if (Mixer* mixer = Open(true)) {
    mixer->Play(name);
  }
}

void SdlAudio::StopAll(std::string_view name) {
  if (Mixer* mixer = Open(false)) {
    mixer->StopAll(name);
  }
}

void SdlAudio::SetMuted(bool muted) {
  muted_ = muted;
  if (Open(false) != nullptr) {
    // The master volume also holds for sounds started later.
    Mix_MasterVolume(muted ? 0 : MIX_MAX_VOLUME);
  }
}

bool SdlAudio::HasDevice() {
  return Open(true) != nullptr;
}

int SdlAudio::PlayingCount(std::string_view name) {
  Mixer* mixer = Open(true);
  return mixer != nullptr ? mixer->PlayingCount(name) : 0;
}

}  // namespace quindle
