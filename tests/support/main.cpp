// The test program's entry. The game's globals are fresh once per process,
// so run whole (no --gtest_filter) it gives every test a process of its own:
// a child forked from this one before any test ran, as fresh as a process
// started anew but without paying the start of a sanitized program again.
//   ff_tests                       every test, one after another
//   ff_tests --jobs=N [--gtest_filter=PATTERNS]
//                                  the chosen tests, N at a time, each with
//                                  its output shown only when it fails
//   ff_tests --gtest_filter=...    (without --jobs) the chosen tests in this
//                                  one process: ctest runs each test so
// A child ends through exit(), so the leak check at exit runs in it as in
// a process of its own.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A name against gtest's filter syntax: patterns with * and ?, joined by
// ':', the ones after a '-' excluding.
bool globMatch(const char* p, const char* s) {
  for (; *p && *p != ':'; ++p, ++s) {
    if (*p == '*') {
      for (const char* t = s;; ++t) {
        if (globMatch(p + 1, t)) return true;
        if (!*t) return false;
      }
    }
    if (!*s || (*p != '?' && *p != *s)) return false;
  }
  return !*s;
}
bool anyMatch(const std::string& patterns, const std::string& name) {
  for (size_t at = 0;;) {
    if (globMatch(patterns.c_str() + at, name.c_str())) return true;
    const size_t colon = patterns.find(':', at);
    if (colon == std::string::npos) return false;
    at = colon + 1;
  }
}
bool selected(const std::string& filter, const std::string& name) {
  const size_t dash = filter.find('-');
  const std::string positive = dash == std::string::npos ? filter : filter.substr(0, dash);
  const std::string negative = dash == std::string::npos ? "" : filter.substr(dash + 1);
  return anyMatch(positive.empty() ? "*" : positive, name) && (negative.empty() || !anyMatch(negative, name));
}

double now() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

struct Running {
  pid_t pid;
  size_t index;
  double start;
  std::string log;   // the child's output, shown when it fails
  bool killed = false;
};

// A test that runs this long has hung: its process is ended.
constexpr double kTimeoutSeconds = 300;

std::string readAll(const std::string& path) {
  std::string out;
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    char buf[8192];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) out.append(buf, n);
    std::fclose(f);
  }
  return out;
}

pid_t startTest(const std::string& name, const std::string& log, bool quiet) {
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t pid = fork();
  if (pid != 0) return pid;
  if (quiet) {
    const int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd >= 0) {
      dup2(fd, 1);
      dup2(fd, 2);
      close(fd);
    }
  }
  GTEST_FLAG_SET(filter, name);
  std::exit(RUN_ALL_TESTS());
}

}  // namespace

int main(int argc, char** argv) {
  int jobs = 0;
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    if (i > 0 && std::strncmp(argv[i], "--jobs=", 7) == 0) jobs = std::max(1, std::atoi(argv[i] + 7));
    else args.push_back(argv[i]);
  }
  int n = static_cast<int>(args.size());
  args.push_back(nullptr);
  testing::InitGoogleTest(&n, args.data());
  const std::string filter = GTEST_FLAG_GET(filter);
  if (GTEST_FLAG_GET(list_tests) || (jobs == 0 && filter != "*")) return RUN_ALL_TESTS();

  std::vector<std::string> names;
  testing::UnitTest& all = *testing::UnitTest::GetInstance();
  for (int i = 0; i < all.total_test_suite_count(); ++i) {
    const testing::TestSuite& suite = *all.GetTestSuite(i);
    for (int j = 0; j < suite.total_test_count(); ++j) {
      std::string name = std::string(suite.name()) + "." + suite.GetTestInfo(j)->name();
      if (name.find("DISABLED_") == std::string::npos && selected(filter, name)) names.push_back(name);
    }
  }
  // Alone, a test's output goes straight through; beside others, it is kept
  // aside and shown only when the test fails.
  const bool quiet = jobs > 1;
  if (jobs == 0) jobs = 1;
  const char* tmp = std::getenv("TMPDIR");
  const std::string logDir = tmp && *tmp ? tmp : "/tmp";

  std::vector<std::string> failed;
  std::vector<Running> running;
  size_t next = 0, done = 0;
  const double begun = now();
  while (next < names.size() || !running.empty()) {
    while (next < names.size() && running.size() < static_cast<size_t>(jobs)) {
      Running r{0, next, now(), logDir + "/ff_tests-" + std::to_string(getpid()) + "-" + std::to_string(next) + ".log"};
      r.pid = startTest(names[next], r.log, quiet);
      if (r.pid < 0) {
        failed.push_back(names[next] + " (could not start)");
      } else {
        running.push_back(r);
      }
      ++next;
    }
    int status = 0;
    const pid_t pid = waitpid(-1, &status, WNOHANG);
    if (pid <= 0) {
      for (auto& r : running)
        if (!r.killed && now() - r.start > kTimeoutSeconds) {
          kill(r.pid, SIGKILL);
          r.killed = true;
        }
      usleep(2000);
      continue;
    }
    auto it = std::find_if(running.begin(), running.end(), [&](const Running& r) { return r.pid == pid; });
    if (it == running.end()) continue;
    const Running r = *it;
    running.erase(it);
    ++done;
    const bool passed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    const std::string& name = names[r.index];
    std::string verdict = passed ? "Passed" : r.killed ? "Timeout" : "Failed";
    if (!passed && WIFSIGNALED(status) && !r.killed) verdict += " (signal " + std::to_string(WTERMSIG(status)) + ")";
    if (quiet) {
      std::printf("%4zu/%zu %-90s %s %7.2f sec\n", done, names.size(), name.c_str(), verdict.c_str(),
                  now() - r.start);
      if (!passed) std::printf("%s\n", readAll(r.log).c_str());
      unlink(r.log.c_str());
    }
    std::fflush(stdout);
    if (!passed) failed.push_back(name);
  }
  for (const auto& name : failed) std::printf("FAILED: %s\n", name.c_str());
  std::printf("%zu passed, %zu failed, in %.0f s\n", names.size() - failed.size(), failed.size(), now() - begun);
  return failed.empty() ? 0 : 1;
}
