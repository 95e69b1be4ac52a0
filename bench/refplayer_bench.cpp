// The reference player's figures: a level played headless, and the whole
// story (variant "a" of every level). Each level is played in a child of
// one prepared start, as ff_refplayer plays it; the time counted is that
// child's work on the processor (user and system), not the wall clock.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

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

// Plays `levels`; false (and a message) when one is not won.
bool playAll(const std::vector<refplayer::Level>& levels, benchmark::State& state, int& gameSeconds) {
  for (const auto& at : levels)
    for (const auto& o : refplayer::playApart(prepared(), at, refplayer::Style::Play, 'a')) {
      gameSeconds += o.seconds;
      if (!o.won) {
        state.SkipWithError(("not won: " + refplayer::reportLine(o)).c_str());
        return false;
      }
    }
  return true;
}

const char* const kLevels[] = {"story 1-4", "story 3-4", "story 5-9", "nightmare 5-5"};

// One level (a card's level with the levels of its card before it).
void BM_PlayLevel(benchmark::State& state) {
  const std::string name = kLevels[state.range(0)];
  const auto levels = refplayer::levelsOf(name);
  state.SetLabel(name);
  int gameSeconds = 0;
  for (auto _ : state) {
    const double t0 = childSeconds();
    if (!playAll(levels, state, gameSeconds)) return;
    state.SetIterationTime(childSeconds() - t0);
  }
  state.counters["game_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PlayLevel)->DenseRange(0, static_cast<int>(std::size(kLevels)) - 1)->UseManualTime()
    ->Unit(benchmark::kMillisecond)->Iterations(2);

// Story 1-1 to 5-10, each in its own child, one after the other.
void BM_WholeStory(benchmark::State& state) {
  const auto levels = refplayer::levelsOf("story");
  int gameSeconds = 0;
  for (auto _ : state) {
    const double t0 = childSeconds();
    if (!playAll(levels, state, gameSeconds)) return;
    state.SetIterationTime(childSeconds() - t0);
  }
  state.counters["levels"] = static_cast<double>(levels.size());
  state.counters["game_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeStory)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
