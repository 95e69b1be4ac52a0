// Start-up: from launch to the first main-menu frame (the splash and the
// first-run loading). Their own sleeps run on the virtual clock, so the
// figure is the work beyond the fixed pacing. A process starts the game
// once: run the program several times for repeats.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "support/harness.h"

namespace {

void BM_StartupToMainMenu(benchmark::State& state) {
  ff::Harness h;   // the working folder, outside the figure
  for (auto _ : state) h.toMainMenu();
  if (currLevelName != LEV_MAINMENU) {
    std::fprintf(stderr, "start-up: the main menu never showed\n");
    std::exit(2);
  }
}
BENCHMARK(BM_StartupToMainMenu)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
