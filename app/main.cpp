#include <csignal>
#include <cstdlib>
#include <iostream>

#include "app/DesktopGame.h"
#include "app/Options.h"

int main(int argc, char** argv) {
  const std::variant<Options, int> parsed = ParseOptions(argc, argv, std::cout, std::cerr);
  if (const int* status = std::get_if<int>(&parsed)) return *status;

  // A closed log pipe or a file size limit is a failed write, not the end of the game.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    DesktopGame(std::get<Options>(parsed)).Run();
  } catch (const std::exception& error) {
    std::cerr << "velmora: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
