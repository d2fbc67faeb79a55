/*
 * Finds the folders for content and saves from the running program's place and the user's data
 * directory.
 */
#include "platform/files/Folders.h"

#include <glib.h>

#include <stdexcept>

std::filesystem::path FindResourceFolder() {
  // A program at /usr/bin/game looks in /usr/bin/resources first and then in /usr/share/velmora,
  // whatever the working directory is.
  const std::filesystem::path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const std::filesystem::path built = programs / "resources";
  const std::filesystem::path installed = programs.parent_path() / "share" / "velmora";
  for (const std::filesystem::path& folder : {built, installed}) {
    if (std::filesystem::is_directory(folder)) return folder;
  }
  throw std::runtime_error("the resource folder is missing: looked for " + built.string() + " and " +
                           installed.string());
}

std::filesystem::path DefaultDataFolder() { return std::filesystem::path(g_get_user_data_dir()) / "velmora"; }
