// Fuzzes the level-design parsers: any text gives bounded records and times.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/fuzz_files.h"
#include "persist/level_design.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Through the game's own reader of setting files, from a real file.
  fuzzfiles::InScratch in;
  // The input goes through a real file, so the game's own reader handles it; a refusal of the file
  // just written aborts.
  fuzzfiles::put("level.txt", data, size);
  std::vector<std::string> lines;
  if (!readSettingFile("level.txt", lines)) std::abort();
  for (const auto& l : lines)
    if (l.find('\n') != std::string::npos || l.find('\r') != std::string::npos) std::abort();

  // A 6-row by 13-column field: row 5, column 12 passes; column 13 fails.
  auto inField = [](int row, int col) { return row >= 0 && row < 6 && col >= 0 && col < 13; };
  // A NaN fails both comparisons, so it never counts as a time.
  auto aTime = [](float v) { return v >= 0 && v <= MOST_LEVEL_SECONDS; };
  TargetFile t = parseTargetFile(lines);
  for (const auto& s : t.seeds)
    if (s.slot < 1 || s.slot > 4 || s.target < -1 || s.target > MOST_HARVEST_TARGET) std::abort();   // -1: refused
  if (t.minutes < 0 || t.minutes > MOST_LEVEL_MINUTES || !aTime(t.silverSeconds) || !aTime(t.witherTime)) std::abort();
  // Obstacles are parsed twice, without and with delays; without them every delay must be exactly
  // zero.
  for (bool delay : {false, true})
    for (const auto& o : parseObstacles(lines, delay))
      if (!inField(o.row, o.column) || o.frames < 1 || o.frames > 3 || !aTime(o.delay) || (!delay && o.delay != 0.0f))
        std::abort();
  for (const auto& r : parseLineup(lines))
    if (!inField(r.row, 0)) std::abort();
  WaveTiming w = parseWaveTiming(lines);
  if (w.count < 0 || w.count > MAX_WAVE_COUNT) std::abort();
  // Only the first count entries of times are held to the bounds.
  for (int i = 0; i < w.count; ++i)
    if (!aTime(w.times[i])) std::abort();
  for (const auto& b : parseWaveBoars(lines))
    if (!inField(b.row, 0) || !aTime(b.appearTime)) std::abort();
  const auto stock = parseBoarStock(lines);
  // At most one stock record per input line.
  if (stock.size() > lines.size()) std::abort();
  for (const auto& b : stock)
    if (b.count < 0 || b.count > MOST_BOAR_STOCK) std::abort();
  // A preset's slot must be at least 1 and below the number of lines read.
  for (const auto& p : parsePresetWeapons(lines))
    if (!inField(p.row, p.column) || p.slot < 1 || static_cast<size_t>(p.slot) >= lines.size()) std::abort();
  int v = parseWaveVariant(lines);
  if (v < 0 || v > 2) std::abort();
  return 0;
}
