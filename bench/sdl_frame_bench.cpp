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
#include <string>

#include "bench_field.h"
#include "platform/sdl/sdl_backend.h"
#include "app/main_loop.h"
#include "support/sdl_level.h"

namespace {

using Clock = std::chrono::steady_clock;
double g_sleptMs = 0;
double g_insideSdlMs = 0;   // in SDL's drawing calls
double g_insideSdlCpuMs = 0;
double g_presentMs = 0;     // of it, in SDL_RenderPresent

double cpuMs(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}
double threadCpuMs() { return cpuMs(CLOCK_THREAD_CPUTIME_ID); }
double processCpuMs() { return cpuMs(CLOCK_PROCESS_CPUTIME_ID); }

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
int SDL_RenderCopy(void* r, void* t, const void* src, const void* dst) {
  return timedSdl<int (*)(void*, void*, const void*, const void*)>("SDL_RenderCopy", r, t, src, dst);
}
int SDL_UpdateTexture(void* t, const void* rect, const void* px, int pitch) {
  return timedSdl<int (*)(void*, const void*, const void*, int)>("SDL_UpdateTexture", t, rect, px, pitch);
}
void* SDL_CreateTexture(void* r, unsigned format, int access, int w, int h) {
  return timedSdl<void* (*)(void*, unsigned, int, int, int)>("SDL_CreateTexture", r, format, access, w, h);
}
}

// The window's size, set and read (the window opaque here too).
extern "C" void SDL_SetWindowSize(void* window, int w, int h);
extern "C" void SDL_GetWindowSize(void* window, int* w, int* h);

// The flip: what SDL does in it, less the wait for the retrace (none with
// the dummy driver).
extern "C" void SDL_RenderPresent(void* r) {
  using Fn = void (*)(void*);
  static Fn real = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  const auto t0 = Clock::now();
  const double c0 = threadCpuMs();
  real(r);
  g_insideSdlCpuMs += threadCpuMs() - c0;
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
  g_insideSdlMs += ms;
  g_presentMs += ms;
}

namespace {

void BM_WorstBattleFrameSdl(benchmark::State& state) {
  if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "dummy", 1);
  if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
  // FF_BENCH_WINDOW=WxH: the game in a window of that size (its screen
  // scaled to it), for a real display; full screen otherwise.
  int winW = 0, winH = 0;
  if (const char* w = std::getenv("FF_BENCH_WINDOW"); w && std::sscanf(w, "%dx%d", &winW, &winH) != 2) winW = winH = 0;
  if (!ff::enterSdlWorkFolder(winW > 0)) {
    state.SkipWithError("no working folder");
    return;
  }
  if (!ff::toRunningSdlLevel(1, 4)) {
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
  // FF_BENCH_BANDS=1 or 2: our frame on one band or two.
  if (const char* b = std::getenv("FF_BENCH_BANDS")) sdlSetFrameBands(std::atoi(b));
  if (winW > 0 && sdlWindow()) SDL_SetWindowSize(sdlWindow(), winW, winH);
  ff::bench::FullField field;
  field.build();
  field.checkOrDie("worst battle frame (SDL)");
  // This backend decodes a picture when it is first drawn: those frames are
  // the first appearances' figure, not this one.
  for (int i = 0; i < 40; ++i) {
    gameLoopPass();
    field.topUp();
  }
  double workMs = 0, worstMs = 0, sdlMs = 0, sdlCpuMs = 0, cpuMs = 0, allCpuMs = 0, composeMs = 0, presentMs = 0;
  long frames = 0;
  for (auto _ : state) {
    const double slept = g_sleptMs, inSdl = g_insideSdlMs, inSdlCpu = g_insideSdlCpuMs, cpu0 = threadCpuMs(),
                 all0 = processCpuMs(), composed = sdlComposedMs(), presented = g_presentMs;
    const auto t0 = Clock::now();
    gameLoopPass();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count() - (g_sleptMs - slept);
    state.SetIterationTime(ms / 1000.0);
    workMs += ms;
    sdlMs += g_insideSdlMs - inSdl;
    sdlCpuMs += g_insideSdlCpuMs - inSdlCpu;
    cpuMs += threadCpuMs() - cpu0;
    allCpuMs += processCpuMs() - all0;
    composeMs += sdlComposedMs() - composed;
    presentMs += g_presentMs - presented;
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
  state.counters["process_cpu_ms"] = allCpuMs / n;
  state.counters["compose_ms"] = composeMs / n;
  state.counters["present_ms"] = presentMs / n;
  state.counters["own_frame"] = sdlOwnFrame() ? 1 : 0;
  int ww = 0, wh = 0;
  if (sdlWindow()) SDL_GetWindowSize(sdlWindow(), &ww, &wh);
  state.SetLabel(sdlRendererName() + ", window " + std::to_string(ww) + "x" + std::to_string(wh));
}
BENCHMARK(BM_WorstBattleFrameSdl)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(150);

}  // namespace
