#pragma once

#include <string>

#include "tools/atlas/Image.h"

namespace atlas {

// The image as a QOI file in bands of rows that the game decodes side by side (see platform/video/QoiBands.h).
std::string EncodeQoi(const Image& image);

}  // namespace atlas
