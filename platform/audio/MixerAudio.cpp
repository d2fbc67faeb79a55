/*
 * Plays clips for numbered voices through SDL_mixer. Play silences the voice, looks the name up in
 * a cache of clips, and then either streams the file as music or plays a decoded chunk on a free
 * channel. SDL_mixer has a single music stream, so `streamingVoice_` records who holds it, while
 * `voiceOnChannel_` lets Stop find a voice's chunks. The limiter works on the finished mix from
 * the sound thread.
 */
#include "platform/audio/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <utility>

#include "engine/math/Vec.h"
#include "engine/ports/SystemPort.h"
#include "platform/audio/ClipFile.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 48;
constexpr int kForever = -1;
constexpr int kAllChannels = -1;
// Compared with the size of the file, not of the decoded sound: 524288 bytes.
constexpr std::uintmax_t kStreamedFromBytes = 512 << 10;

// The sound drivers print a screenful while they look for a device that is not there.
bool OpenDeviceQuietly() {
  // The saved copy is put back below. Until then, whatever any thread of the program writes to
  // standard error is lost.
  const int standardError = dup(STDERR_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY);
  dup2(nowhere, STDERR_FILENO);
  const bool opened = Mix_OpenAudio(kSampleRate, AUDIO_F32SYS, kSpeakers, kBufferSamples) == 0;
  dup2(standardError, STDERR_FILENO);
  close(nowhere);
  close(standardError);
  return opened;
}

// The mix is made of floats, which hold sums beyond full scale until they get here. Runs on the sound thread.
void LimitMix(void* limiter, Uint8* mix, int bytes) {
  // A stereo buffer of 1024 frames comes as 8192 bytes, which makes 2048 floats.
  static_cast<Limiter*>(limiter)->Apply({reinterpret_cast<float*>(mix), bytes / sizeof(float)});
}

}  // namespace

MixerAudio::MixerAudio(std::filesystem::path resourceFolder, SystemPort& system)
    : resourceFolder_(std::move(resourceFolder)), system_(system), open_(OpenDeviceQuietly()) {
  if (open_) {
    Mix_AllocateChannels(kChannels);
    // Hooked up in the body and not in the initialiser of `open_`, because `limiter_` is declared
    // after it and must exist before the sound thread calls in.
    Mix_SetPostMix(LimitMix, &limiter_);
  } else {
    system_.Log("no sound device: the game runs silent");
  }
}

MixerAudio::~MixerAudio() {
  if (open_) {
    // The hook goes first, since the sound thread uses `limiter_` as long as it is set. Music and
    // chunks are freed while the mixer is still open.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_FreeMusic(stream_);
    for (auto& [name, clip] : clips_) Mix_FreeChunk(clip.decoded);
    Mix_CloseAudio();
    Mix_Quit();
  }
  if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

MixerAudio::Clip& MixerAudio::Find(std::string_view name) {
  if (const auto known = clips_.find(name); known != clips_.end()) return known->second;
  // A name without a file is stored too, so the disk is searched once for each name. References
  // into a map survive later insertions.
  Clip& clip = clips_[std::string(name)];
  clip.file = FindClipFile(resourceFolder_, name);
  if (!clip.file.empty()) {
    clip.bytes = std::filesystem::file_size(clip.file);
  } else {
    SayIfFolderIsMissing(name);
  }
  return clip;
}

// Without its folder every clip is missing, which deserves one line rather than none.
void MixerAudio::SayIfFolderIsMissing(std::string_view clip) {
  const std::filesystem::path folder = (resourceFolder_ / clip).parent_path();
  if (std::error_code error; std::filesystem::is_directory(folder, error)) return;
  // insert() reports true only for a folder not yet in the set, which keeps it to one line for
  // each folder.
  if (missingFolders_.insert(folder).second) {
    system_.Log("the sounds are missing, there is no folder " + folder.string() + ": the game runs silent");
  }
}

bool MixerAudio::HasClip(std::string_view clip) { return !Find(clip).file.empty(); }

void MixerAudio::Play(int voice, std::string_view name, float volume, bool loop) {
  // Comes before the checks, so that asking for a missing clip still ends what the voice was
  // playing.
  Stop(voice);
  Clip& clip = Find(name);
  if (!open_ || clip.file.empty()) return;
  const int level = static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME));
  // When another voice holds the stream, a long loop is decoded whole like a short clip.
  const bool streamed = loop && clip.bytes >= kStreamedFromBytes && !streamingVoice_;
  if (streamed ? Stream(voice, clip, level) : PlayDecoded(voice, clip, level, loop)) return;
  system_.Log("cannot play " + clip.file.string() + ": " + Mix_GetError());
  // From now on the clip counts as missing: later calls return early without another log line, and
  // HasClip says no.
  clip.file.clear();
}

bool MixerAudio::Stream(int voice, const Clip& clip, int volume) {
  stream_ = Mix_LoadMUS(clip.file.c_str());
  if (!stream_) return false;
  // Set before playback starts, so that Stop frees the music even if starting it fails.
  streamingVoice_ = voice;
  Mix_VolumeMusic(volume);
  return Mix_PlayMusic(stream_, kForever) == 0;
}

bool MixerAudio::PlayDecoded(int voice, Clip& clip, int volume, bool loop) {
  if (!clip.decoded) clip.decoded = Mix_LoadWAV(clip.file.c_str());
  if (!clip.decoded) return false;
  // Gives the first idle channel, or -1 when all 48 are busy.
  const int channel = Mix_GroupAvailable(kAllChannels);
  if (channel < 0) return true;  // among so many sounds one more is not missed
  voiceOnChannel_[channel] = voice;
  Mix_Volume(channel, volume);
  return Mix_PlayChannel(channel, clip.decoded, loop ? kForever : 0) == channel;
}

void MixerAudio::Stop(int voice) {
  if (streamingVoice_ == voice) {
    Mix_FreeMusic(std::exchange(stream_, nullptr));
    streamingVoice_.reset();
  }
  // Entries stay after a sound has ended and are overwritten when the channel is used again, so
  // the owner is the latest voice there. Halting an idle channel does nothing.
  for (const auto& [channel, owner] : voiceOnChannel_) {
    if (owner == voice) Mix_HaltChannel(channel);
  }
}

void MixerAudio::SetPaused(bool paused) {
  if (!open_) return;
  if (paused) {
    Mix_Pause(kAllChannels);
    Mix_PauseMusic();
  } else {
    Mix_Resume(kAllChannels);
    Mix_ResumeMusic();
  }
}
