/*
 * Owns the run's connected frontend: Connect takes it over, replacing an earlier one, and Instance
 * lends it out by reference.
 */
#include "foundation/Frontend.h"

#include <stdexcept>
#include <utility>

#include "engine/core/RunStatic.h"

namespace {
RunStatic<std::unique_ptr<Frontend>> connected;
}

void Frontend::Connect(std::unique_ptr<Frontend> frontend) { connected = std::move(frontend); }

Frontend& Frontend::Instance() {
  if (!*connected) throw std::logic_error("no frontend is connected to the services");
  return **connected;
}
