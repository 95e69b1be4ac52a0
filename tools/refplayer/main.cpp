// ff_refplayer: plays levels with the reference player on the headless
// backend and prints one report line per level and wave variant.
//
//   ff_refplayer [--variant a|b|ab] [--style play|idle|plant] [--expect won|lost] [--markdown] [--trace N]
//                [--setting-file REL=SOURCE]... LEVEL...
//
// LEVEL names a level ("story 2-5", "more2 3-1", "nightmare 4-3",
// "catapult 2", "boarmania 5-2", "unlimited 3", "extra 7", "special 4"),
// a season or card ("story 2", "defense 5") or a whole mode ("story",
// "extra"). A level of a five-card mode or unlimited is reached by playing
// the levels of its chain before it. --expect makes the exit status 0 only
// when every level played ended so (a level not reached counts against
// "won"). --markdown writes the rows of the difficulty table instead, and a
// summary by season or card. --trace N writes what the player sees every N
// passes to standard error. --setting-file puts what stands at SOURCE (a
// file's bytes, a folder, a FIFO) in the place of the level data's file REL
// ("target_tanam_waktu_game/battle/1.1.txt") in the player's private copy:
// levels played on damaged design files.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless/headless.h"
#include "refplayer.h"

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: ff_refplayer [--variant a|b|ab] [--style play|idle|plant] [--expect won|lost] [--markdown] [--trace N]\n"
               "                    [--setting-file REL=SOURCE]... LEVEL...\n"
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

// The markdown of the difficulty table: a row a level and variant, then a
// row a season or card of each mode.
std::string markdownRow(const refplayer::Outcome& o) {
  char buf[256];
  std::snprintf(buf, sizeof buf, "| %s | %c | %s | %d | %d | %d | %s | %d |", refplayer::nameOf(o.at).c_str(), o.variant,
                o.end.c_str(), o.money, o.earned, o.cropsLost,
                o.closest >= 0 ? std::to_string(o.closest).c_str() : "-", o.seconds);
  return buf;
}

struct Group {
  std::string name;
  int levels = 0, won = 0;
  double money = 0, share = 0, crops = 0, closest = 0, seconds = 0;
  int closestN = 0, nearest = 99;
};

std::string groupOf(const refplayer::Outcome& o) {
  std::string n = refplayer::nameOf(o.at);
  const size_t dash = n.find('-');
  return dash == std::string::npos ? n.substr(0, n.find(' ')) : n.substr(0, dash);
}

void printSummary(const std::vector<refplayer::Outcome>& all) {
  std::vector<Group> groups;
  for (const auto& o : all) {
    const std::string g = groupOf(o);
    if (groups.empty() || groups.back().name != g) {
      Group fresh;
      fresh.name = g;
      groups.push_back(fresh);
    }
    Group& gr = groups.back();
    ++gr.levels;
    gr.won += o.won ? 1 : 0;
    gr.money += o.money;
    gr.share += o.earned > 0 ? static_cast<double>(o.money) / o.earned : 0;
    gr.crops += o.cropsLost;
    gr.seconds += o.seconds;
    if (o.closest >= 0) {
      gr.closest += o.closest;
      ++gr.closestN;
      gr.nearest = std::min(gr.nearest, o.closest);
    }
  }
  std::printf("\n| season or card | won | money left | of the money earned | crops lost | closest (mean) | closest (least) | "
              "seconds |\n|---|---|---|---|---|---|---|---|\n");
  for (const auto& g : groups) {
    const double n = g.levels > 0 ? g.levels : 1;
    char mean[32] = "-";
    if (g.closestN) std::snprintf(mean, sizeof mean, "%.1f", g.closest / g.closestN);
    std::printf("| %s | %d/%d | %.0f | %.0f %% | %.1f | %s | %s | %.0f |\n", g.name.c_str(), g.won, g.levels, g.money / n,
                100 * g.share / n, g.crops / n, mean, g.closestN ? std::to_string(g.nearest).c_str() : "-",
                g.seconds / n);
  }
}

struct Run {
  refplayer::Level at;
  char variant;
};

}  // namespace

int main(int argc, char** argv) {
  std::string variants = "ab", expect;
  bool markdown = false;
  refplayer::Style style = refplayer::Style::Play;
  std::vector<refplayer::Level> levels;
  std::vector<std::pair<std::string, std::string>> replaced;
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
    } else if (a == "--trace" && i + 1 < argc) {
      refplayer::setTrace(std::atoi(argv[++i]));
    } else if (a == "--markdown") {
      markdown = true;
    } else if (a == "--setting-file" && i + 1 < argc) {
      const std::string r = argv[++i];
      const size_t eq = r.find('=');
      if (eq == std::string::npos || eq == 0 || eq + 1 == r.size()) return usage();
      replaced.emplace_back(r.substr(0, eq), r.substr(eq + 1));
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
  for (const auto& [rel, source] : replaced)
    if (!refplayer::replaceInSetting(h, rel, source)) {
      std::fprintf(stderr, "ff_refplayer: cannot put %s in the place of setting/%s\n", source.c_str(), rel.c_str());
      return 2;
    }
  if (markdown)
    std::printf("| level | var | end | money left | money earned | crops lost | closest | seconds |\n"
                "|---|---|---|---|---|---|---|---|\n");
  else
    std::printf("%s\n", refplayer::reportHeader().c_str());
  std::vector<refplayer::Outcome> all;
  bool allWon = true, noneWon = true;
  char prepared = 0;
  for (const auto& run : runs) {
    if (run.variant != prepared) {
      refplayer::setVariant(h, run.variant);
      prepared = run.variant;
    }
    for (const auto& o : refplayer::playApart(h, run.at, style, run.variant)) {
      (o.won ? noneWon : allWon) = false;
      std::printf("%s\n", (markdown ? markdownRow(o) : refplayer::reportLine(o)).c_str());
      all.push_back(o);
    }
    std::fflush(stdout);
  }
  if (markdown) printSummary(all);
  if (expect == "won") return allWon ? 0 : 1;
  if (expect == "lost") return noneWon ? 0 : 1;
  return 0;
}
