/*
 * Runs the benchmarks and exits by whether their figures hold, or acts as a child process when
 * given a child's name and a data folder.
 */
#include <cstdlib>
#include <iostream>

#include "bench/Children.h"
#include "bench/Measure.h"

int main(int argc, char** argv) try {
  // Child processes inherit both settings.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (argc == 3) child::RunIfNamed(argv[1], argv[2]);

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
  benchmark::RunSpecifiedBenchmarks();
  return PrintFigures() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  std::cerr << "error: " << error.what() << '\n';
  return EXIT_FAILURE;
}
