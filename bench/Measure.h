#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

template <typename Work>
double Milliseconds(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The sample that this share of all the samples lies below.
double Quantile(std::vector<double> samples, double share);
inline double Median(const std::vector<double>& samples) { return Quantile(samples, 0.5); }

// One line of the table: what was measured, the floor that it is held against, and the most that it may be.
struct Figure {
  const char* what;
  const char* unit;
  double value;
  double floor;
  double limit;
};
void Record(const Figure& figure);
// Prints the table. Whether every figure is within its limit.
bool PrintFigures();

// A benchmark that runs once and records figures of its own.
template <void (*function)()>
void Once(benchmark::State& state) {
  while (state.KeepRunning()) function();
}
#define FIGURES(function) BENCHMARK(Once<function>)->Name(#function)->Iterations(1)->Unit(benchmark::kSecond)
