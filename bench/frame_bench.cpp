// One headless frame of the main loop, on the real start-up.
#include <benchmark/benchmark.h>

#include "shell/game_state.h"
#include "support/harness.h"

static void BM_MainLoopFrame(benchmark::State& state) {
  ff::Harness h;
  h.startup();
  for (auto _ : state) h.step();
}
BENCHMARK(BM_MainLoopFrame);
