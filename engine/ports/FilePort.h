#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/draw/Picture.h"

// The game's read-only resources, its data folder, and picture files.
class FilePort {
 public:
  enum class PictureFormat { Png, Jpeg };

  virtual ~FilePort() = default;

  // `path` is relative to the resource folder, such as "Map/level001.xml".
  virtual std::optional<std::string> ReadResource(std::string_view path) = 0;

  // `name` is a plain file name in the data folder; any other is refused. A write is whole or absent.
  virtual std::optional<std::string> ReadData(std::string_view name) = 0;
  virtual bool WriteData(std::string_view name, std::string_view bytes) = 0;

  // Nothing for bytes that are no whole PNG or JPEG, or that hold too many pixels.
  virtual std::optional<Picture> DecodePicture(std::string_view bytes) = 0;
  virtual std::string EncodePicture(const Picture& picture, PictureFormat format) = 0;
  // A picture longer than `largestSide` is scaled down smoothly to it, keeping its shape; any other stays as it is.
  virtual Picture FitPicture(Picture picture, int largestSide) = 0;
};
