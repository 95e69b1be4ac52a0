// The worst battle frame drawn by the SDL backend with its software renderer
// and no display (SDL_VIDEODRIVER=dummy unless set). The frame's 55 ms sleep
// really sleeps here, so the figure is each loop pass less the time spent in
// SDL_Delay, which this program wraps to measure. It wraps SDL's drawing
// calls the same way, to tell SDL's own share of the frame (sdl_ms) from the
// game's. Skipped when no renderer can be made.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "bench_field.h"
#include "frontend/loading_screen.h"
#include "platform/sdl/sdl_backend.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/level_control.h"
#include "shell/main_loop.h"
#include "support/harness.h"

namespace {

using Clock = std::chrono::steady_clock;
double g_sleptMs = 0;
double g_insideSdlMs = 0;   // in SDL's drawing calls
double g_insideSdlCpuMs = 0;

double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Calls the real SDL function of that name, adding the time it took.
template <class Fn, class... A>
auto timedSdl(const char* name, A... args) {
  static Fn real = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
  const auto t0 = Clock::now();
  const double c0 = threadCpuMs();
  auto r = real(args...);
  g_insideSdlCpuMs += threadCpuMs() - c0;
  g_insideSdlMs += std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
  return r;
}

}  // namespace

// The backend's sleep, timed: the real one does the sleeping.
extern "C" void SDL_Delay(unsigned ms) {
  using Fn = void (*)(unsigned);
  static Fn real = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "SDL_Delay"));
  const auto t0 = Clock::now();
  if (real) real(ms);
  g_sleptMs += std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// SDL's drawing calls as the backend makes them (pointer arguments opaque here).
extern "C" {
int SDL_RenderCopyExF(void* r, void* t, const void* src, const void* dst, double angle, const void* centre,
                      int flip) {
  return timedSdl<int (*)(void*, void*, const void*, const void*, double, const void*, int)>(
      "SDL_RenderCopyExF", r, t, src, dst, angle, centre, flip);
}
int SDL_RenderGeometry(void* r, void* t, const void* v, int nv, const int* idx, int ni) {
  return timedSdl<int (*)(void*, void*, const void*, int, const int*, int)>("SDL_RenderGeometry", r, t, v, nv,
                                                                             idx, ni);
}
int SDL_RenderFillRectF(void* r, const void* rect) {
  return timedSdl<int (*)(void*, const void*)>("SDL_RenderFillRectF", r, rect);
}
int SDL_RenderDrawLineF(void* r, float x1, float y1, float x2, float y2) {
  return timedSdl<int (*)(void*, float, float, float, float)>("SDL_RenderDrawLineF", r, x1, y1, x2, y2);
}
int SDL_RenderClear(void* r) { return timedSdl<int (*)(void*)>("SDL_RenderClear", r); }
int SDL_UpdateTexture(void* t, const void* rect, const void* px, int pitch) {
  return timedSdl<int (*)(void*, const void*, const void*, int)>("SDL_UpdateTexture", t, rect, px, pitch);
}
void* SDL_CreateTexture(void* r, unsigned format, int access, int w, int h) {
  return timedSdl<void* (*)(void*, unsigned, int, int, int)>("SDL_CreateTexture", r, format, access, w, h);
}
}

// The flip: what SDL does in it, less the wait for the retrace (none with
// the dummy driver).
extern "C" void SDL_RenderPresent(void* r) {
  using Fn = void (*)(void*);
  static Fn real = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  const auto t0 = Clock::now();
  const double c0 = threadCpuMs();
  real(r);
  g_insideSdlCpuMs += threadCpuMs() - c0;
  g_insideSdlMs += std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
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
  // FF_SDL_PATHS=abc (each 0 or 1): the backend's texture format, trimmed
  // and unblended paths, for comparing them; all on unless set.
  if (const char* p = std::getenv("FF_SDL_PATHS"); p && std::strlen(p) == 3) {
    SdlDrawPaths paths;
    paths.windowFormat = p[0] == '1';
    paths.trimmed = p[1] == '1';
    paths.unblendedOpaque = p[2] == '1';
    sdlSetDrawPaths(paths);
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
  double workMs = 0, worstMs = 0, sdlMs = 0, sdlCpuMs = 0, cpuMs = 0;
  long frames = 0;
  for (auto _ : state) {
    const double slept = g_sleptMs, inSdl = g_insideSdlMs, inSdlCpu = g_insideSdlCpuMs, cpu0 = threadCpuMs();
    const auto t0 = Clock::now();
    gameLoopPass();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count() - (g_sleptMs - slept);
    state.SetIterationTime(ms / 1000.0);
    workMs += ms;
    sdlMs += g_insideSdlMs - inSdl;
    sdlCpuMs += g_insideSdlCpuMs - inSdlCpu;
    cpuMs += threadCpuMs() - cpu0;
    if (ms > worstMs) worstMs = ms;
    ++frames;
    field.topUp();
  }
  field.checkOrDie("worst battle frame (SDL), after the run");
  state.counters["work_ms"] = frames ? workMs / static_cast<double>(frames) : 0;
  state.counters["worst_ms"] = worstMs;
  const double n = frames ? static_cast<double>(frames) : 1;
  state.counters["sdl_ms"] = sdlMs / n;
  state.counters["sdl_cpu_ms"] = sdlCpuMs / n;
  state.counters["work_cpu_ms"] = cpuMs / n;
}
BENCHMARK(BM_WorstBattleFrameSdl)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(150);

}  // namespace
