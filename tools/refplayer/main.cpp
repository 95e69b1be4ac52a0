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
#include <sys/wait.h>
#include <unistd.h>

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

// One chain in a child of the prepared start: its report lines come back
// through a pipe, one outcome a line.
std::vector<std::string> runChild(ff::Harness& h, const Run& run, refplayer::Style style, bool& allWon,
                                  bool& noneWon) {
  int fds[2];
  if (pipe(fds) != 0) return {"pipe failed"};
  std::fflush(stdout);
  std::fflush(stderr);
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    hl::echoToStdout(false);
    std::string text;
    for (const auto& o : refplayer::play(h, run.at, style, run.variant))
      text += (o.won ? "W" : "L") + refplayer::reportLine(o) + "\n";
    for (size_t at = 0; at < text.size();) {
      ssize_t n = write(fds[1], text.data() + at, text.size() - at);
      if (n <= 0) break;
      at += static_cast<size_t>(n);
    }
    _exit(0);
  }
  close(fds[1]);
  std::string got;
  char buf[4096];
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) got.append(buf, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < got.size()) {
    size_t end = got.find('\n', at);
    if (end == std::string::npos) end = got.size();
    std::string line = got.substr(at, end - at);
    if (!line.empty()) {
      if (line[0] == 'W') noneWon = false;
      else allWon = false;
      lines.push_back(line.substr(1));
    }
    at = end + 1;
  }
  if (lines.empty() || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    allWon = false;
    lines.push_back(refplayer::nameOf(run.at) + "  the player's run ended with status " + std::to_string(status));
  }
  return lines;
}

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
    for (const auto& line : runChild(h, run, style, allWon, noneWon)) std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  }
  if (expect == "won") return allWon ? 0 : 1;
  if (expect == "lost") return noneWon ? 0 : 1;
  return 0;
}
