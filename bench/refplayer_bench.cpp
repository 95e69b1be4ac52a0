// The reference player's figures: every level of every mode played
// headless (variant "a"), and the whole story. Each level is played in a
// child of one prepared start, as ff_refplayer plays it (a level of a
// five-card mode or unlimited after the levels of its chain, in the same
// child); the time counted is the children's work on the processor (user
// and system), not the wall clock.
//
// BM_WholeStory: story 1-1 to 5-10, first; its time the children's, and
// the wall clock beside it.
// BM_Mode/<mode>: the mode's levels one after the other; `worst_s` the
// level that took the most (its entry, or the step from the level before
// it, and its play), named in the label; its time every child's.
// The modes run in turn in one process, so a mode finds the files the
// modes before it checked already checked, as a run of ff_refplayer over
// several modes does.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/headless/headless.h"
#include "refplayer.h"

namespace {

// The game starts once per process: the first benchmark prepares it.
ff::Harness& prepared() {
  static std::unique_ptr<ff::Harness> h;
  if (!h) {
    h = std::make_unique<ff::Harness>();
    hl::echoToStdout(false);
    refplayer::prepare(*h);
    refplayer::setVariant(*h, 'a');
  }
  return *h;
}

double childSeconds() {
  rusage u{};
  getrusage(RUSAGE_CHILDREN, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The runs that play each of `levels` once: a chain's levels in one run up
// to the last of them.
std::vector<refplayer::Level> runsOf(const std::vector<refplayer::Level>& levels) {
  std::vector<refplayer::Level> runs;
  for (const auto& at : levels) {
    if (refplayer::chained(at) && !runs.empty() && runs.back().mode == at.mode && runs.back().season == at.season &&
        runs.back().level < at.level) {
      runs.back().level = at.level;
      continue;
    }
    runs.push_back(at);
  }
  return runs;
}

struct Played {
  bool allWon = true;
  int levels = 0, gameSeconds = 0;
  double worst = 0;
  std::string worstName, notWon;
};

Played playAll(const std::vector<refplayer::Level>& levels) {
  Played p;
  for (const auto& run : runsOf(levels))
    for (const auto& o : refplayer::playApart(prepared(), run, refplayer::Style::Play, 'a')) {
      ++p.levels;
      p.gameSeconds += o.seconds;
      if (o.cpu > p.worst) {
        p.worst = o.cpu;
        p.worstName = refplayer::nameOf(o.at);
      }
      if (!o.won && p.allWon) {
        p.allWon = false;
        p.notWon = refplayer::reportLine(o);
      }
    }
  return p;
}

// Story 1-1 to 5-10, each in its own child, one after the other: first,
// so nothing of it is checked ahead by a run before.
void BM_WholeStory(benchmark::State& state) {
  Played p;
  double wall = 0;
  for (auto _ : state) {
    const double t0 = childSeconds();
    const auto w0 = std::chrono::steady_clock::now();
    p = playAll(refplayer::levelsOf("story"));
    wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - w0).count();
    state.SetIterationTime(childSeconds() - t0);
  }
  if (!p.allWon) state.SkipWithError(("not won: " + p.notWon).c_str());
  state.SetLabel("worst " + p.worstName);
  state.counters["levels"] = p.levels;
  state.counters["worst_s"] = p.worst;
  state.counters["game_s"] = p.gameSeconds;
  state.counters["wall_s"] = wall;
}
BENCHMARK(BM_WholeStory)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);


const char* const kModes[] = {"story",   "more1",    "more2",     "nightmare", "harvest", "defense",
                              "catapult", "boarmania", "unlimited", "extra",     "special"};

void BM_Mode(benchmark::State& state) {
  const std::string mode = kModes[state.range(0)];
  Played p;
  for (auto _ : state) {
    const double t0 = childSeconds();
    p = playAll(refplayer::levelsOf(mode));
    state.SetIterationTime(childSeconds() - t0);
  }
  if (!p.allWon) state.SkipWithError(("not won: " + p.notWon).c_str());
  state.SetLabel(mode + ", worst " + p.worstName);
  state.counters["levels"] = p.levels;
  state.counters["worst_s"] = p.worst;
  state.counters["game_s"] = p.gameSeconds;
}
BENCHMARK(BM_Mode)->DenseRange(0, static_cast<int>(std::size(kModes)) - 1)->UseManualTime()
    ->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
