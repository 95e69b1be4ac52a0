// The worst battle frame on the headless backend: a running story level with
// every weapon kind over the whole grid, boars of every kind in all six rows,
// shots in flight, hit effects and the HUD. The figure is one pass of the real
// loop (update and draw); the frame's sleep runs on the virtual clock, so it
// costs nothing here. The second figure is the same pass with the frame's
// pixels composed by the game's own compositor (as a test or the screenshot
// tour asks for them), FF_BENCH_BANDS=1 or 2 bands of rows.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "bench_field.h"
#include "platform/headless/headless.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "support/harness.h"

namespace {

ff::Harness& runningLevel() {
  static ff::Harness h;
  static bool ready = false;
  if (!ready) {
    h.toLevel(MODE_BATTLE, 1, 4);
    ready = true;
  }
  return h;
}

void worstFrame(benchmark::State& state, bool pixels) {
  ff::Harness& h = runningLevel();
  hl::composePixels(pixels);
  ff::bench::FullField field;
  field.build();
  field.checkOrDie("worst battle frame");
  // With pixels, every picture's first draw decodes it (this backend decodes
  // when pixels are first read): those frames are not this figure.
  for (int i = 0; pixels && i < 20; ++i) {
    h.step();
    field.topUp();
  }
  long frames = 0;
  const double composed = hl::composedMs();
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
  hl::composePixels(false);
  state.counters["plants"] = field.plants();
  state.counters["boars"] = field.boars();
  state.counters["shots"] = field.shots();
  if (pixels && frames) state.counters["compose_ms"] = (hl::composedMs() - composed) / static_cast<double>(frames);
  state.SetItemsProcessed(frames);
}

void BM_WorstBattleFrame(benchmark::State& state) { worstFrame(state, false); }
BENCHMARK(BM_WorstBattleFrame)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

void BM_WorstBattleFrameWithPixels(benchmark::State& state) {
  if (const char* b = std::getenv("FF_BENCH_BANDS")) hl::composeBands(std::atoi(b));
  // Pictures decoded as they load (as the SDL game does), so that the boars
  // put back between frames cost no decoding inside them.
  hl::decodePicturesWhenNeeded(false);
  worstFrame(state, true);
  hl::decodePicturesWhenNeeded(true);
}
BENCHMARK(BM_WorstBattleFrameWithPixels)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace
