#include "bench/Children.h"

#include "app/DesktopGame.h"
#include "bench/PeakMemory.h"

namespace child {

void RunIfNamed(std::string_view argument, const char* dataFolder) {
  if (argument == kFirstFrame) {
    DesktopGame game({.dataFolder = dataFolder});
    game.RunFrame(0);
    ExitWithPeakMemory();
  }
}

}  // namespace child
