/*
 * Converts clips to and from WAV bytes: a header, then 16-bit samples with the channels
 * interleaved frame by frame. HeaderBytes serves both ways: EncodeWave writes its result, and
 * DecodeWave rebuilds the header from the fields it has read and accepts the bytes only if they
 * begin with exactly that.
 */
#include "tools/sounds/Recording.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace sounds {
namespace {

static_assert(std::endian::native == std::endian::little, "numbers are copied to the file as they lie in memory");

using Sample = std::int16_t;
constexpr float kFullScale = 32767;

// Copied whole, so the order and sizes of the fields are the file format. Each lies on its natural
// boundary, which leaves no padding and makes 44 bytes.
struct Header {
  char riff[4] = {'R', 'I', 'F', 'F'};
  std::uint32_t bytesAfterThis = 0;
  char waveFormat[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
  std::uint32_t formatBytes = 16;
  std::uint16_t uncompressed = 1;
  std::uint16_t channels = 0;
  std::uint32_t rate = 0;
  std::uint32_t bytesPerSecond = 0;
  std::uint16_t bytesPerFrame = 0;
  std::uint16_t bitsPerSample = 16;
  char data[4] = {'d', 'a', 't', 'a'};
  std::uint32_t dataBytes = 0;
};

std::string HeaderBytes(size_t channels, int rate, size_t frames) {
  Header header;
  header.channels = channels;
  header.rate = rate;
  header.bytesPerFrame = channels * sizeof(Sample);
  header.bytesPerSecond = rate * header.bytesPerFrame;
  header.dataBytes = frames * header.bytesPerFrame;
  // Counts all that follows this field: 36 bytes of header and the samples.
  header.bytesAfterThis = sizeof(Header) - offsetof(Header, waveFormat) + header.dataBytes;
  return {reinterpret_cast<const char*>(&header), sizeof header};
}

}  // namespace

std::string EncodeWave(const Recording& recording) {
  // There must be at least one channel, and the first sets the length for all.
  const size_t frames = recording.channels.front().size();
  std::string bytes = HeaderBytes(recording.channels.size(), recording.rate, frames);
  for (size_t i = 0; i < frames; ++i) {
    for (const Signal& channel : recording.channels) {
      // Clamping comes first, as a louder sample would not fit: 1.5 becomes 32767, not 49151.
      const auto sample = static_cast<Sample>(std::lround(std::clamp(channel[i], -1.f, 1.f) * kFullScale));
      bytes.append(reinterpret_cast<const char*>(&sample), sizeof sample);
    }
  }
  return bytes;
}

Recording DecodeWave(std::string_view bytes) {
  Header header;
  if (bytes.size() >= sizeof header) std::memcpy(&header, bytes.data(), sizeof header);
  // Bytes too short for a header leave channels at 0, which also keeps this subtraction from
  // wrapping below zero.
  const size_t frames = header.channels ? (bytes.size() - sizeof header) / sizeof(Sample) / header.channels : 0;
  if (frames == 0 || !bytes.starts_with(HeaderBytes(header.channels, header.rate, frames))) {
    throw std::invalid_argument("not a plain 16-bit WAV file");
  }
  Recording recording{std::vector(header.channels, Signal(frames)), static_cast<int>(header.rate)};
  for (size_t i = 0; i < frames * header.channels; ++i) {
    Sample sample;
    std::memcpy(&sample, &bytes[sizeof header + i * sizeof sample], sizeof sample);
    // Undoes the interleaving: in stereo, sample 5 belongs to channel 1, frame 2.
    recording.channels[i % header.channels][i / header.channels] = sample / kFullScale;
  }
  return recording;
}

}  // namespace sounds
