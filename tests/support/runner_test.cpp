// The suite's runner (main.cpp) on planted tests: a failure, a crash and a
// hang are each named, in a test begun from a prepared start as in one
// started anew, and a start's folders are put back between its tests.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <string>

#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "support/harness.h"
#include "support/level_entry.h"

namespace {

// The planted tests: run only by the test below (disabled otherwise).
// The first two leave a file and a changed global behind, which the third,
// from the same start, must not find.
TEST(DISABLED_RunnerSample, LeavesAMarkFromTheMenu) {
  ff::Harness h;
  h.toMainMenu();
  EXPECT_EQ(currLevelName, LEV_MAINMENU);
  h.writeFile("runner-mark.txt", "left behind");
  currLevel = 77;
}

TEST(DISABLED_RunnerSample, FailsFromTheMenu) {
  ff::Harness h;
  h.toMainMenu();
  h.writeFile("runner-mark.txt", "left behind");
  ADD_FAILURE() << "the planted failure";
}

TEST(DISABLED_RunnerSample, FindsNoMarkFromTheMenu) {
  ff::Harness h;
  h.toMainMenu();
  EXPECT_EQ(currLevelName, LEV_MAINMENU);
  EXPECT_NE(currLevel, 77);
  EXPECT_FALSE(std::filesystem::exists("runner-mark.txt")) << "a test saw the folders the one before it left";
}

TEST(DISABLED_RunnerSample, CrashesFromTheProfile) {
  ff::Harness h;
  ff::toMainMenuWithProfile(h);
  EXPECT_EQ(currLevelName, LEV_MAINMENU);
  std::abort();   // the sanitizers leave an abort to the signal
}

// The leak check at a test's end runs in a child of a start too.
int* volatile g_lost = nullptr;
TEST(DISABLED_RunnerSample, LeaksFromTheMenu) {
  ff::Harness h;
  h.toMainMenu();
  for (int i = 0; i < 8; ++i) g_lost = new int[64];
  g_lost = nullptr;
}

TEST(DISABLED_RunnerSample, HangsStartedAnew) {
  for (;;) pause();
}

TEST(DISABLED_RunnerSample, FailsStartedAnew) { FAIL() << "the planted anew failure"; }

// Built with the leak check, a lost allocation fails its test.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kLeaksFail = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kLeaksFail = true;
#else
constexpr bool kLeaksFail = false;
#endif
#else
constexpr bool kLeaksFail = false;
#endif

struct Outcome {
  std::string out;
  int status = -1;
};
Outcome runner(const std::string& args) {
  Outcome r;
  // This program, by its path: popen's shell has a /proc/self/exe of its own.
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  FILE* p = popen(("'" + self + "' " + args + " 2>&1").c_str(), "r");
  if (!p) return r;
  char buf[4096];
  for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) r.out.append(buf, n);
  r.status = pclose(p);
  return r;
}

// The runner's line for `test`, or "" when it printed none.
std::string verdictOf(const std::string& out, const std::string& test) {
  const std::string name = "DISABLED_RunnerSample." + test + " ";
  for (size_t at = out.find(name); at != std::string::npos; at = out.find(name, at + 1)) {
    const size_t start = out.rfind('\n', at) + 1;
    const std::string line = out.substr(start, out.find('\n', at) - start);
    if (line.find(" sec") != std::string::npos) return line;
  }
  return "";
}

TEST(Runner, NamesEachFailedCrashedAndHungTest) {
  const std::string sample = "--gtest_also_run_disabled_tests --gtest_filter='DISABLED_RunnerSample.*'";
  const Outcome starts = runner("--starts " + sample);
  for (const auto& [start, test] : {std::pair{"menu", "LeavesAMarkFromTheMenu"}, {"menu", "FindsNoMarkFromTheMenu"},
                                    {"profile", "CrashesFromTheProfile"}, {"anew", "HangsStartedAnew"}})
    EXPECT_NE(starts.out.find(std::string(start) + " "), std::string::npos) << starts.out;

  struct Case {
    const char* jobs;
    const char* test;
    const char* verdict;
  };
  // Alone and beside others: the output differs (a test beside others
  // writes into its log, shown when it fails).
  for (const char* jobs : {"--jobs=1", "--jobs=3"}) {
    SCOPED_TRACE(jobs);
    const Outcome run = runner(std::string(jobs) + " --timeout=20 " + sample);
    ASSERT_TRUE(WIFEXITED(run.status)) << run.out;
    EXPECT_EQ(WEXITSTATUS(run.status), 1) << run.out;
    for (const Case& c : {Case{jobs, "LeavesAMarkFromTheMenu", "Passed"}, Case{jobs, "FailsFromTheMenu", "Failed"},
                          Case{jobs, "FindsNoMarkFromTheMenu", "Passed"},
                          Case{jobs, "CrashesFromTheProfile", "Failed (signal 6)"},
                          Case{jobs, "LeaksFromTheMenu", kLeaksFail ? "Failed" : "Passed"},
                          Case{jobs, "HangsStartedAnew", "Timeout"}, Case{jobs, "FailsStartedAnew", "Failed"}}) {
      const std::string line = verdictOf(run.out, c.test);
      EXPECT_NE(line.find(std::string(" ") + c.verdict + " "), std::string::npos)
          << c.test << ": " << line << "\n" << run.out;
      const bool failed = std::string(c.verdict) != "Passed";
      EXPECT_EQ(run.out.find(std::string("FAILED: DISABLED_RunnerSample.") + c.test + "\n") != std::string::npos, failed)
          << c.test << "\n" << run.out;
    }
    EXPECT_NE(run.out.find("the planted failure"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("the planted anew failure"), std::string::npos) << run.out;
  }
}

}  // namespace
