// A long fight: 30 minutes of virtual time on the crowded field, kept full
// as waves would keep it. The figure is the resident memory at the end
// against at minute 1, and the peak.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "bench_field.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "support/harness.h"

namespace {

double residentMb() {
  long pages = 0, resident = 0;
  std::ifstream statm("/proc/self/statm");
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double peakMb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;
}

void BM_LongFight(benchmark::State& state) {
  ff::Harness h;
  h.toLevel(MODE_BATTLE, 1, 4);
  ff::bench::FullField field;
  field.build();
  field.checkOrDie("long fight");
  constexpr int kFramesPerMinute = 900;   // 66.7 ms frames
  double atMinute1 = 0, atEnd = 0;
  for (auto _ : state) {
    for (int f = 1; f <= 30 * kFramesPerMinute; ++f) {
      h.step();
      field.topUp();
      if (f == kFramesPerMinute) atMinute1 = residentMb();
    }
    atEnd = residentMb();
  }
  field.checkOrDie("long fight, at the end");
  state.counters["rss_min1_MB"] = atMinute1;
  state.counters["rss_end_MB"] = atEnd;
  state.counters["rss_peak_MB"] = peakMb();
}
BENCHMARK(BM_LongFight)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
