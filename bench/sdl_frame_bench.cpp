// The worst battle frame drawn by the SDL backend with its software renderer
// and no display (SDL_VIDEODRIVER=dummy unless set). The frame's 55 ms sleep
// really sleeps here, so the figure is each loop pass less the time spent in
// SDL_Delay, which this program wraps to measure. Skipped when no renderer
// can be made.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench_field.h"
#include "frontend/loading_screen.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/level_control.h"
#include "shell/main_loop.h"
#include "support/harness.h"

namespace {

using Clock = std::chrono::steady_clock;
double g_sleptMs = 0;

}  // namespace

// The backend's sleep, timed: the real one does the sleeping.
extern "C" void SDL_Delay(unsigned ms) {
  using Fn = void (*)(unsigned);
  static Fn real = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "SDL_Delay"));
  const auto t0 = Clock::now();
  if (real) real(ms);
  g_sleptMs += std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

namespace {

namespace fs = std::filesystem;

fs::path g_root;
void removeWorkFolder() {
  std::error_code ec;
  if (!g_root.empty()) fs::remove_all(g_root, ec);
}

// A working folder with the built art and level data linked in and a save
// root of its own, as the game's folder would hold them.
bool enterWorkFolder() {
  std::string tmpl = (fs::temp_directory_path() / "ff-bench-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) return false;
  const fs::path root = tmpl, work = root / "game";
  g_root = root;
  std::atexit(removeWorkFolder);
  fs::create_directories(work);
  fs::create_directories(root / "data");
  for (const char* sub : {"images", "sounds", "cutscene", "setting"}) {
    const fs::path from = fs::path(FF_GAME_DIR) / sub;
    if (fs::exists(from)) fs::create_directory_symlink(from, work / sub);
  }
  setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
  return chdir(work.c_str()) == 0;
}

bool passUntil(bool (*cond)(), int maxPasses) {
  for (int i = 0; i < maxPasses; ++i) {
    if (cond()) return true;
    if (!gameLoopPass()) return false;
  }
  return cond();
}

// Start-up to the main menu, then into story level 1-4 as its menu enters
// it, the fight running with nothing in front of it.
bool toRunningLevel() {
  gameStartup();
  if (!passUntil([] { return currLevelName == LEV_MAINMENU && isFirstLoadingScreen == 0; }, 400)) return false;
  currGameMode = MODE_BATTLE;
  currLevel = 1;
  currSublevel = 4;
  goToLoadingScreen(1, 1);
  enterScene(LEV_UTAMA);
  bgLoadingScreen.angkaLakukanLoading = 0;
  if (!passUntil([] { return currLevelName == LEV_UTAMA; }, 200)) return false;
  ff::runningBattle(MODE_BATTLE, 1, 4);
  return true;
}

void BM_WorstBattleFrameSdl(benchmark::State& state) {
  if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "dummy", 1);
  if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (!enterWorkFolder()) {
    state.SkipWithError("no working folder");
    return;
  }
  if (!toRunningLevel()) {
    state.SkipWithError("the game did not reach a running level (no renderer?)");
    return;
  }
  ff::bench::FullField field;
  field.build();
  field.checkOrDie("worst battle frame (SDL)");
  // This backend decodes a picture when it is first drawn: those frames are
  // the first appearances' figure, not this one.
  for (int i = 0; i < 40; ++i) {
    gameLoopPass();
    field.topUp();
  }
  double workMs = 0, worstMs = 0;
  long frames = 0;
  for (auto _ : state) {
    const double slept = g_sleptMs;
    const auto t0 = Clock::now();
    gameLoopPass();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count() - (g_sleptMs - slept);
    state.SetIterationTime(ms / 1000.0);
    workMs += ms;
    if (ms > worstMs) worstMs = ms;
    ++frames;
    field.topUp();
  }
  field.checkOrDie("worst battle frame (SDL), after the run");
  state.counters["work_ms"] = frames ? workMs / static_cast<double>(frames) : 0;
  state.counters["worst_ms"] = worstMs;
}
BENCHMARK(BM_WorstBattleFrameSdl)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(150);

}  // namespace
