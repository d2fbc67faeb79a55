/*
 * Gathers the figures that the benchmarks record and prints them as one table, so printing must
 * wait until they have run.
 */
#include "bench/Measure.h"

#include <algorithm>
#include <cstdio>

namespace {
std::vector<Figure> figures;
}

double Quantile(std::vector<double> samples, double share) {
  std::ranges::sort(samples);
  // The index is cut to a whole number: the median of 10 samples is at 4.5, so the fifth smallest.
  return samples.at(static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1)));
}

void Record(const Figure& figure) { figures.push_back(figure); }

bool PrintFigures() {
  std::printf("\n%-66s %10s %10s %7s %10s\n", "", "measured", "floor", "ratio", "at most");
  for (const Figure& figure : figures) {
    std::printf("%-60s %5s %10.3f ", figure.what, figure.unit, figure.value);
    // A floor of 0 allows no ratio, so 18 blanks fill both columns.
    figure.floor > 0 ? std::printf("%10.3f %7.3g", figure.floor, figure.value / figure.floor) : std::printf("%18s", "");
    std::printf(" %10.3f  %s\n", figure.limit, figure.value <= figure.limit ? "holds" : "MISSED");
  }
  return std::ranges::all_of(figures, [](const Figure& figure) { return figure.value <= figure.limit; });
}
