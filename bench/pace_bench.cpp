// A first-season battle played in real time on the SDL backend for a minute
// (FF_PACE_SECONDS to change it): story level 1-4 from the start of its
// fight, its waves coming in, three weapon plants in every row put back when
// eaten. Each frame is its 55 ms sleep and its work, so it keeps 15 frames a
// second while the work stays under 11.7 ms. The figures: frames shown, the
// frames that slipped (more than 1/15 s after the one before), the worst gap
// and the mean. Each gap is told apart into the sleep (SDL_Delay, wrapped
// here) and the rest, the frame's work: on a loaded machine a sleep can
// overrun by itself. Run it in a real window (DISPLAY and
// SDL_VIDEODRIVER=x11, FF_BENCH_WINDOW=1024x768); SDL_VIDEODRIVER=dummy
// unless set.
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "battle/boars/waves.h"
#include "battle/control/battle_frame.h"
#include "battle/plants/trap_anim.h"
#include "kinds/weapons.h"
#include "platform/sdl/sdl_backend.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/grid.h"
#include "app/main_loop.h"
#include "support/sdl_level.h"

namespace {
using Clock = std::chrono::steady_clock;
double g_sleptMs = 0, g_askedMs = 0;
}  // namespace

// The backend's sleep, timed: the real one does the sleeping.
extern "C" void SDL_Delay(unsigned ms) {
  using Fn = void (*)(unsigned);
  static Fn real = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "SDL_Delay"));
  const auto t0 = Clock::now();
  if (real) real(ms);
  g_sleptMs += std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
  g_askedMs += ms;
}

namespace {

// The first three weapon kinds in columns 2-4 of every row.
struct Defence {
  std::shared_ptr<TTrapAnim> planted[GRID_ROWS][3];
  void keep() {
    moneyLevel = 1000000;
    for (int r = 0; r < GRID_ROWS; ++r)
      for (int c = 0; c < 3; ++c)
        if (auto& p = planted[r][c]; !p || !trapAnim_List.contains(p.get()))
          p = TTrapAnim::Generate(r, c + 2, kWeaponKinds[static_cast<size_t>(c)].bagCode, 0);
  }
};

void BM_FirstSeasonBattlePace(benchmark::State& state) {
  if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "dummy", 1);
  if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
  const bool windowed = std::getenv("FF_BENCH_WINDOW") != nullptr;
  if (!ff::enterSdlWorkFolder(windowed) || !ff::toRunningSdlLevel(1, 4)) {
    state.SkipWithError("the game did not reach a running level (no renderer?)");
    return;
  }
  double seconds = 60;
  if (const char* s = std::getenv("FF_PACE_SECONDS")) seconds = std::clamp(std::atof(s), 1.0, 3600.0);
  Defence defence;
  defence.keep();
  constexpr double kFrameMs = 1000.0 / 15.0, kSleepMs = 55.0;   // the frame's own sleep
  long frames = 0, slipped = 0, battleFrames = 0, slippedByWork = 0;
  double worstMs = 0, sumMs = 0, worstWorkMs = 0, workSumMs = 0, worstOversleptMs = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    auto last = start;
    double slept = g_sleptMs, asked = g_askedMs;
    while (std::chrono::duration<double>(Clock::now() - start).count() < seconds) {
      // The fight goes on: it is neither won nor lost within the minute.
      totalEnemyLeft = std::max(totalEnemyLeft, 1000);
      battleFrames += currLevelName == LEV_UTAMA && isBattleStop == 0;
      if (!gameLoopPass()) break;
      const auto now = Clock::now();
      const double ms = std::chrono::duration<double, std::milli>(now - last).count();
      last = now;
      ++frames;
      sumMs += ms;
      worstMs = std::max(worstMs, ms);
      slipped += ms > kFrameMs;
      const double work = ms - (g_sleptMs - slept), over = (g_sleptMs - slept) - (g_askedMs - asked);
      slept = g_sleptMs, asked = g_askedMs;
      workSumMs += work;
      worstWorkMs = std::max(worstWorkMs, work);
      worstOversleptMs = std::max(worstOversleptMs, over);
      slippedByWork += ms > kFrameMs && work > kFrameMs - kSleepMs;
      defence.keep();
    }
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
  state.counters["frames"] = static_cast<double>(frames);
  state.counters["battle_frames"] = static_cast<double>(battleFrames);
  state.counters["slipped"] = static_cast<double>(slipped);
  state.counters["worst_ms"] = worstMs;
  state.counters["mean_ms"] = frames ? sumMs / static_cast<double>(frames) : 0;
  // Of the slipped frames, those whose work alone took more than the
  // 11.7 ms a frame has besides its sleep; the rest overslept.
  state.counters["slipped_by_work"] = static_cast<double>(slippedByWork);
  state.counters["work_mean_ms"] = frames ? workSumMs / static_cast<double>(frames) : 0;
  state.counters["work_worst_ms"] = worstWorkMs;
  state.counters["overslept_worst_ms"] = worstOversleptMs;
  state.counters["fps"] = sumMs > 0 ? 1000.0 * static_cast<double>(frames) / sumMs : 0;
  state.counters["own_frame"] = sdlOwnFrame() ? 1 : 0;
  state.SetLabel(sdlRendererName());
}
BENCHMARK(BM_FirstSeasonBattlePace)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
