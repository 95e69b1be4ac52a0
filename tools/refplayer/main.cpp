// ff_refplayer: plays levels with the reference player on the headless
// backend and prints one report line per level and wave variant.
//
//   ff_refplayer [--variant a|b|ab] [--style play|idle|plant] [--expect won|lost] LEVEL...
//
// LEVEL names a level ("story 2-5", "more2 3-1", "nightmare 4-3",
// "catapult 2", "boarmania 5-2", "unlimited 3", "extra 7", "special 4"),
// a season or card ("story 2", "defense 5") or a whole mode ("story",
// "extra"). A level of a five-card mode or unlimited is reached by playing
// the levels of its chain before it. --expect makes the exit status 0 only
// when every level played ended so (a level not reached counts against
// "won").
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "refplayer.h"

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: ff_refplayer [--variant a|b|ab] [--style play|idle|plant] [--expect won|lost] LEVEL...\n"
               "  LEVEL: \"story 2-5\", \"story 2\", \"story\", \"more1 1-3\", \"nightmare 2-4\",\n"
               "         \"harvest 1\", \"defense 3-5\", \"catapult 4\", \"boarmania 2-3\",\n"
               "         \"unlimited 5\", \"extra 3\", \"special 10\"\n");
  return 2;
}

// Which wave files a level reads: the story, nightmare, defense and catapult
// have "a" and "b" files; the others one set.
bool hasVariants(const refplayer::Level& at) {
  return at.mode == 123 || at.mode == 356 || at.mode == 591 || at.mode == 666;
}

struct Run {
  refplayer::Level at;
  char variant;
};

}  // namespace

int main(int argc, char** argv) {
  std::string variants = "ab", expect;
  refplayer::Style style = refplayer::Style::Play;
  std::vector<refplayer::Level> levels;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--variant" && i + 1 < argc) {
      variants = argv[++i];
      if (variants != "a" && variants != "b" && variants != "ab") return usage();
    } else if (a == "--style" && i + 1 < argc) {
      std::string s = argv[++i];
      if (s == "play") style = refplayer::Style::Play;
      else if (s == "idle") style = refplayer::Style::Idle;
      else if (s == "plant") style = refplayer::Style::PlantOnly;
      else return usage();
    } else if (a == "--expect" && i + 1 < argc) {
      expect = argv[++i];
      if (expect != "won" && expect != "lost") return usage();
    } else {
      auto more = refplayer::levelsOf(a);
      if (more.empty()) {
        std::fprintf(stderr, "ff_refplayer: no level is named \"%s\"\n", a.c_str());
        return usage();
      }
      levels.insert(levels.end(), more.begin(), more.end());
    }
  }
  if (levels.empty()) return usage();

  // A chain's levels are played in one run up to the last one asked for.
  std::vector<Run> runs;
  for (char v : variants)
    for (const auto& at : levels) {
      if (!hasVariants(at) && v != variants[0]) continue;
      Run r{at, hasVariants(at) ? v : '-'};
      if (refplayer::chained(at) && !runs.empty() && runs.back().variant == r.variant &&
          runs.back().at.mode == at.mode && runs.back().at.season == at.season && refplayer::chained(runs.back().at) &&
          runs.back().at.level < at.level) {
        runs.back().at.level = at.level;
        continue;
      }
      runs.push_back(r);
    }

  ff::Harness h;
  hl::echoToStdout(false);
  refplayer::prepare(h);
  std::printf("%s\n", refplayer::reportHeader().c_str());
  bool allWon = true, noneWon = true;
  char prepared = 0;
  for (const auto& run : runs) {
    if (run.variant != prepared) {
      refplayer::setVariant(h, run.variant);
      prepared = run.variant;
    }
    for (const auto& o : refplayer::playApart(h, run.at, style, run.variant)) {
      (o.won ? noneWon : allWon) = false;
      std::printf("%s\n", refplayer::reportLine(o).c_str());
    }
    std::fflush(stdout);
  }
  if (expect == "won") return allWon ? 0 : 1;
  if (expect == "lost") return noneWon ? 0 : 1;
  return 0;
}
