#pragma once

#include <map>

#include "platform/files/DiskFiles.h"

// The real resources, any of which can be replaced. Data files stay in memory when the data folder is empty.
class HeadlessFiles : public DiskFiles {
 public:
  using DiskFiles::DiskFiles;

  std::optional<std::string> ReadResource(std::string_view path) override;
  std::optional<std::string> ReadData(std::string_view name) override;
  bool WriteData(std::string_view name, std::string_view bytes) override;

  // By path; nothing stands for a missing file.
  std::map<std::string, std::optional<std::string>, std::less<>> replacedResources;
  std::map<std::string, std::string, std::less<>> data;
};
