#pragma once

#include <filesystem>

#include "engine/ports/FilePort.h"

// The resources and the data folder as they lie on the disk. The save's own files are out of its reach.
class DiskFiles : public FilePort {
 public:
  DiskFiles(std::filesystem::path resourceFolder, std::filesystem::path dataFolder);

  const std::filesystem::path& ResourceFolder() const { return resourceFolder_; }

  std::optional<std::string> ReadResource(std::string_view path) override;
  std::optional<std::string> ReadData(std::string_view name) override;
  bool WriteData(std::string_view name, std::string_view bytes) override;
  std::optional<Picture> DecodePicture(std::string_view bytes) override;
  std::string EncodePicture(const Picture& picture, PictureFormat format) override;
  Picture FitPicture(Picture picture, int largestSide) override;

 protected:
  static bool IsDataName(std::string_view name);
  const std::filesystem::path& DataFolder() const { return dataFolder_; }

 private:
  std::filesystem::path resourceFolder_;
  std::filesystem::path dataFolder_;
};
