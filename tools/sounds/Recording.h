#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/sounds/Signal.h"

namespace sounds {

// A finished clip: channels of equal length.
struct Recording {
  std::vector<Signal> channels;
  int rate = kRate;
};

// To and from the bytes of a 16-bit WAV file. Only the plain 44-byte header that is written can be read.
std::string EncodeWave(const Recording& recording);
Recording DecodeWave(std::string_view bytes);

}  // namespace sounds
