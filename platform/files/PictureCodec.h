#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/draw/Picture.h"
#include "engine/ports/FilePort.h"

inline constexpr std::size_t kMaxPictureBytes = 4 << 20;
inline constexpr std::int64_t kMaxPictureSide = 4096;
inline constexpr std::int64_t kMaxPicturePixels = 2048 * 2048;

// Decodes bytes that came from outside. Nothing unless they are a whole PNG or JPEG within the limits, which are
// checked before any memory is spent on pixels.
std::optional<Picture> DecodeUntrustedPicture(std::string_view bytes);

// Throws when the picture is empty.
std::string EncodePictureAs(const Picture& picture, FilePort::PictureFormat format);
