/*
 * Keeps a list of the clips started and a table of the loops still going by voice, and answers
 * questions from both.
 */
#include "platform/headless/RecordingAudio.h"

#include <algorithm>

#include "platform/audio/ClipFile.h"

bool RecordingAudio::HasClip(std::string_view clip) {
  return resourceFolder.empty() || !FindClipFile(resourceFolder, clip).empty();
}

void RecordingAudio::Play(int voice, std::string_view clip, float volume, bool loop) {
  // Whatever looped on this voice ends here, even when the new clip plays only once.
  Stop(voice);
  sounds.push_back({voice, std::string(clip), volume, loop});
  if (loop) loops[voice] = clip;
}

int RecordingAudio::Played(std::string_view clip) const {
  return static_cast<int>(std::ranges::count(sounds, clip, &Sound::clip));
}

bool RecordingAudio::IsLooping(std::string_view clip) const {
  return std::ranges::any_of(loops, [clip](const auto& loop) { return loop.second == clip; });
}
