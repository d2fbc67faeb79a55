/*
 * Puts replaceable resources and an in-memory data store in front of the disk. A replaced resource
 * wins over the file, and data goes to the disk only when a data folder was given.
 */
#include "platform/headless/HeadlessFiles.h"

std::optional<std::string> HeadlessFiles::ReadResource(std::string_view path) {
  const auto replaced = replacedResources.find(path);
  return replaced == replacedResources.end() ? DiskFiles::ReadResource(path) : replaced->second;
}

std::optional<std::string> HeadlessFiles::ReadData(std::string_view name) {
  if (!DataFolder().empty()) return DiskFiles::ReadData(name);
  const auto file = data.find(name);
  return file == data.end() ? std::nullopt : std::optional(file->second);
}

bool HeadlessFiles::WriteData(std::string_view name, std::string_view bytes) {
  if (!DataFolder().empty()) return DiskFiles::WriteData(name, bytes);
  // The same rule as on the disk, so a name refused there is refused in memory too.
  if (!IsDataName(name)) return false;
  data[std::string(name)] = bytes;
  return true;
}
