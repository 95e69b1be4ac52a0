// A long fight: 30 minutes of virtual time of the last story level, its
// line-up's kinds coming on as its waves would bring them, every weapon kind
// on the grid and shots in flight. The figure is the resident memory at the
// end against at minute 1, and the peak.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>

#include "bench_field.h"
#include "battle/boars/waves.h"
#include "platform/snd.h"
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
  h.toLevel(MODE_BATTLE, 4, 10);
  const double atEntry = residentMb();
  std::set<int> kinds;
  for (const auto& e : enemyAnimPreview_List) kinds.insert(e->tipe);
  for (const auto& e : enemyAnim_List) kinds.insert(e->tipe);
  if (kinds.empty()) {
    std::fprintf(stderr, "long fight: the level brings no boars\n");
    std::exit(2);
  }
  ff::bench::FullField field;
  field.build({kinds.begin(), kinds.end()});
  const double filled = residentMb();
  field.checkOrDie("long fight");
  constexpr int kFramesPerMinute = 900;   // 66.7 ms frames
  // FF_LONG_FIGHT_MINUTES shortens the run while looking for a cause.
  const char* env = std::getenv("FF_LONG_FIGHT_MINUTES");
  const int minutes = env && std::atoi(env) > 1 ? std::min(std::atoi(env), 30) : 30;
  double atMinute1 = 0, atEnd = 0;
  for (auto _ : state) {
    for (int f = 1; f <= minutes * kFramesPerMinute; ++f) {
      h.step();
      field.topUp();
      if (f == kFramesPerMinute) atMinute1 = residentMb();
      if (std::getenv("FF_LONG_FIGHT_TRACE") && f % 50 == 0) std::fprintf(stderr, "frame %d: %.1f MB\n", f, residentMb());
    }
    atEnd = residentMb();
  }
  field.checkOrDie("long fight, at the end");
  state.counters["rss_entry_MB"] = atEntry;
  state.counters["rss_filled_MB"] = filled;
  state.counters["rss_min1_MB"] = atMinute1;
  state.counters["rss_end_MB"] = atEnd;
  state.counters["rss_peak_MB"] = peakMb();
  state.counters["printed"] = static_cast<double>(hl::printed().size());
  state.counters["errors"] = static_cast<double>(hl::errors().size());
  state.counters["channels"] = sndAllocChannel();
  state.counters["boar_kinds"] = static_cast<double>(kinds.size());
}
BENCHMARK(BM_LongFight)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
