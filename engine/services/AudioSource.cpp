/*
 * Passes each source's calls on to the audio port under the source's own voice number.
 */
#include "engine/services/AudioSource.h"

#include "engine/core/RunStatic.h"
#include "engine/core/Runtime.h"
#include "engine/ports/AudioPort.h"

namespace {
RunStatic<int> voiceCount;
}

// Destroying a source does not free its number.
AudioSource::AudioSource() : voice_((*voiceCount)++) {}

bool AudioSource::HasClip(std::string_view clip) { return CurrentPorts().audio.HasClip(clip); }

void AudioSource::Play() { CurrentPorts().audio.Play(voice_, clip, volume, loop); }

void AudioSource::Stop() { CurrentPorts().audio.Stop(voice_); }
