/*
 * Joins names to the resource or data folder and passes the work on to the file and picture
 * helpers. Names in the data folder must first pass IsDataName: a refused read gives nothing, a
 * refused write false. Resource paths are joined as they come.
 */
#include "platform/files/DiskFiles.h"

#include "platform/files/FileAccess.h"
#include "platform/files/PictureCodec.h"
#include "platform/files/PictureScaling.h"

DiskFiles::DiskFiles(std::filesystem::path resourceFolder, std::filesystem::path dataFolder)
    : resourceFolder_(std::move(resourceFolder)), dataFolder_(std::move(dataFolder)) {}

std::optional<std::string> DiskFiles::ReadResource(std::string_view path) {
  return TryReadFile(resourceFolder_ / path);
}

std::optional<std::string> DiskFiles::ReadData(std::string_view name) {
  return IsDataName(name) ? TryReadFile(dataFolder_ / name) : std::nullopt;
}

bool DiskFiles::WriteData(std::string_view name, std::string_view bytes) {
  return IsDataName(name) && ReplaceFile(dataFolder_ / name, bytes);
}

std::optional<Picture> DiskFiles::DecodePicture(std::string_view bytes) { return DecodeUntrustedPicture(bytes); }

std::string DiskFiles::EncodePicture(const Picture& picture, PictureFormat format) {
  return EncodePictureAs(picture, format);
}

Picture DiskFiles::FitPicture(Picture picture, int largestSide) { return ScaledToFit(std::move(picture), largestSide); }

bool DiskFiles::IsDataName(std::string_view name) {
  // The length is given because the third separator is a zero byte, at which a plain literal would
  // end.
  constexpr std::string_view kSeparators{"/\\\0", 3};
  // "scores.txt" passes; "a/b", "save.1" and "..", which the leading dot rules out, do not.
  return !name.empty() && !name.starts_with('.') && !name.starts_with("save.") &&
         name.find_first_of(kSeparators) == std::string_view::npos;
}
