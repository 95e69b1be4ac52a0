// The worst battle frame on the headless backend: a running story level with
// every weapon kind over the whole grid, boars of every kind in all six rows,
// shots in flight, hit effects and the HUD. The figure is one pass of the real
// loop (update and draw); the frame's sleep runs on the virtual clock, so it
// costs nothing here.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "bench_field.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "support/harness.h"

namespace {

void BM_WorstBattleFrame(benchmark::State& state) {
  static ff::Harness h;
  static bool ready = false;
  if (!ready) {
    h.toLevel(MODE_BATTLE, 1, 4);
    ready = true;
  }
  ff::bench::FullField field;
  field.build();
  field.checkOrDie("worst battle frame");
  long frames = 0;
  for (auto _ : state) {
    h.step();
    ++frames;
    // The fight thins the field (boars die, shots hit, effects end): put it
    // back to full strength outside the timed part.
    state.PauseTiming();
    field.topUp();
    state.ResumeTiming();
  }
  field.checkOrDie("worst battle frame, after the run");
  state.counters["plants"] = field.plants();
  state.counters["boars"] = field.boars();
  state.counters["shots"] = field.shots();
  state.SetItemsProcessed(frames);
}
BENCHMARK(BM_WorstBattleFrame)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace
