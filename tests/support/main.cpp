// The test program's entry, and the suite's runner.
//
//   ff_tests --starts [--gtest_filter=PATTERNS]
//                                         the start each chosen test is run
//                                         from: anew, menu or profile
//   ff_tests --gtest_filter=Suite.Name    the chosen tests in this one
//                                         process (ctest runs each test so)
//   ff_tests [--jobs=N] [--timeout=S] [--gtest_filter=PATTERNS]
//                                         every chosen test in a process of
//                                         its own, N at a time (default 1),
//                                         one that runs S seconds (default
//                                         300) ended as hung; beside others,
//                                         a test's output is shown only when
//                                         it fails
//
// The game's globals are fresh once per process, so the runner gives each
// test a process: this program started anew for it, as ctest does. A test
// whose first two statements are `Harness h;` and one of the prepared
// starts (`h.toMainMenu();`, `ff::toMainMenuWithProfile(h);`) instead runs
// in a child of a process that made that start once: the child has the
// globals, files and folders the start leaves (the folders are put back
// before each child), and the test's harness stands for the prepared one.
// Which tests begin so is read from their source, at the line gtest gives.
// A child ends through exit(), so the leak check at exit runs in it as in a
// process of its own.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/harness.h"

namespace {

using ff::PreparedStart;

// --- choosing tests ----------------------------------------------------------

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

// --- which start a test begins with --------------------------------------------

struct Source {
  std::vector<std::string> lines;
  bool ownHarness = false;   // the file makes a Harness or a start of its own
};
const Source& sourceOf(const std::string& path) {
  static std::map<std::string, Source> files;
  auto it = files.find(path);
  if (it != files.end()) return it->second;
  Source src;
  std::ifstream in(path);
  std::string all;
  for (std::string line; std::getline(in, line);) {
    src.lines.push_back(line);
    all += line + "\n";
  }
  static const std::regex own(R"((class|struct)\s+Harness\b|\b(void|auto)\s+toMainMenuWithProfile\s*\()");
  src.ownHarness = std::regex_search(all, own);
  return files.emplace(path, std::move(src)).first->second;
}

// The code of a TEST at `line` (1-based) from its opening brace, without
// comments and white space, as far as `want` characters.
std::string bodyStart(const Source& src, int line, size_t want) {
  std::string out;
  bool inBody = false, block = false;
  for (size_t i = static_cast<size_t>(line - 1); i < src.lines.size() && out.size() < want; ++i) {
    const std::string& l = src.lines[i];
    for (size_t c = 0; c < l.size() && out.size() < want; ++c) {
      if (block) {
        if (l.compare(c, 2, "*/") == 0) block = false, ++c;
        continue;
      }
      if (l.compare(c, 2, "/*") == 0) {
        block = true;
        ++c;
        continue;
      }
      if (l.compare(c, 2, "//") == 0) break;
      if (!inBody) {
        inBody = l[c] == '{';
        continue;
      }
      if (!std::isspace(static_cast<unsigned char>(l[c]))) out += l[c];
    }
  }
  return out;
}

PreparedStart startOf(const testing::TestInfo& t) {
  if (t.value_param() || t.type_param() || !t.file() || t.line() < 1) return PreparedStart::None;
  const Source& src = sourceOf(t.file());
  if (src.ownHarness || static_cast<size_t>(t.line()) > src.lines.size()) return PreparedStart::None;
  const std::string& head = src.lines[static_cast<size_t>(t.line() - 1)];
  if (head.find_first_not_of(" \t") == std::string::npos || head.compare(head.find_first_not_of(" \t"), 5, "TEST(") != 0)
    return PreparedStart::None;
  const std::string body = bodyStart(src, t.line(), 80);
  for (const char* harness : {"Harnessh;", "ff::Harnessh;"}) {
    if (body.rfind(harness, 0) != 0) continue;
    const std::string next = body.substr(std::strlen(harness));
    if (next.rfind("h.toMainMenu();", 0) == 0) return PreparedStart::MainMenu;
    if (next.rfind("ff::toMainMenuWithProfile(h);", 0) == 0 || next.rfind("toMainMenuWithProfile(h);", 0) == 0)
      return PreparedStart::MainMenuWithProfile;
  }
  return PreparedStart::None;
}

// --- running ---------------------------------------------------------------------

double now() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// A test that runs this long has hung: its process is ended (--timeout=S).
double g_timeoutSeconds = 300;

std::string readAll(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

void outputTo(const std::string& log) {
  const int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) return;
  dup2(fd, 1);
  dup2(fd, 2);
  close(fd);
}

bool writeLine(int fd, const std::string& line) {
  const std::string text = line + "\n";
  for (size_t at = 0; at < text.size();) {
    const ssize_t n = write(fd, text.data() + at, text.size() - at);
    if (n <= 0) return false;
    at += static_cast<size_t>(n);
  }
  return true;
}
// One line from fd into `buf`'s store; false at the end.
bool readLine(int fd, std::string& store, std::string& line) {
  for (;;) {
    const size_t nl = store.find('\n');
    if (nl != std::string::npos) {
      line = store.substr(0, nl);
      store.erase(0, nl + 1);
      return true;
    }
    char buf[256];
    const ssize_t n = read(fd, buf, sizeof buf);
    if (n <= 0) return false;
    store.append(buf, static_cast<size_t>(n));
  }
}

// A process that makes `start` once, then for each test index it is sent
// forks a child that runs that test from it, and answers "started <pid>"
// and "done <status>".
[[noreturn]] void serve(PreparedStart start, int cmd, int rep, const std::vector<std::string>& names,
                        const std::string& log) {
  outputTo(log);
  const bool ok = ff::prepareStart(start);
  std::fflush(stdout);
  std::fflush(stderr);
  writeLine(rep, ok ? "ready" : "failed");
  std::string store, line;
  while (ok && readLine(cmd, store, line)) {
    std::istringstream in(line);
    size_t index = 0;
    std::string testLog;
    in >> index >> testLog;
    ff::restorePreparedFolders();
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = fork();
    if (pid == 0) {
      setpgid(0, 0);   // ended with whatever it starts
      close(cmd);
      close(rep);
      outputTo(testLog);
      ff::armPreparedStart();
      GTEST_FLAG_SET(filter, names[index]);
      std::exit(RUN_ALL_TESTS());
    }
    writeLine(rep, "started " + std::to_string(pid));
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) status = 1 << 8;
    writeLine(rep, "done " + std::to_string(status));
  }
  ff::endPreparedStart();
  std::fflush(stdout);
  std::fflush(stderr);
  _exit(0);
}

struct Server {
  PreparedStart start;
  pid_t pid = 0;
  int cmd = -1, rep = -1;
  std::string log, store;
  bool ready = false, busy = false;
  long test = -1;      // the test it runs
  pid_t child = 0;     // that test's process
};

volatile sig_atomic_t g_stop = 0;
void onStop(int) { g_stop = 1; }

struct Running {
  size_t index;
  double begun;
  std::string log;
  bool killed = false;
};

}  // namespace

int main(int argc, char** argv) {
  int jobs = 0;
  bool showStarts = false;
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    if (i > 0 && std::strncmp(argv[i], "--jobs=", 7) == 0) jobs = std::max(1, std::atoi(argv[i] + 7));
    else if (i > 0 && std::strcmp(argv[i], "--starts") == 0) showStarts = true;
    else if (i > 0 && std::strncmp(argv[i], "--timeout=", 10) == 0) g_timeoutSeconds = std::max(1, std::atoi(argv[i] + 10));
    else args.push_back(argv[i]);
  }
  int n = static_cast<int>(args.size());
  args.push_back(nullptr);
  testing::InitGoogleTest(&n, args.data());
  const std::string filter = GTEST_FLAG_GET(filter);
  if (GTEST_FLAG_GET(list_tests) || (jobs == 0 && filter != "*" && !showStarts)) return RUN_ALL_TESTS();
  const bool quiet = jobs > 1;
  if (jobs == 0) jobs = 1;

  std::vector<std::string> names;
  std::vector<PreparedStart> starts;
  testing::UnitTest& all = *testing::UnitTest::GetInstance();
  for (int i = 0; i < all.total_test_suite_count(); ++i) {
    const testing::TestSuite& suite = *all.GetTestSuite(i);
    for (int j = 0; j < suite.total_test_count(); ++j) {
      const testing::TestInfo& info = *suite.GetTestInfo(j);
      std::string name = std::string(suite.name()) + "." + info.name();
      const bool disabled = name.find("DISABLED_") != std::string::npos;
      if ((disabled && !GTEST_FLAG_GET(also_run_disabled_tests)) || !selected(filter, name)) continue;
      names.push_back(name);
      starts.push_back(startOf(info));
    }
  }
  if (showStarts) {
    for (size_t i = 0; i < names.size(); ++i)
      std::printf("%-8s %s\n",
                  starts[i] == PreparedStart::None       ? "anew"
                  : starts[i] == PreparedStart::MainMenu ? "menu"
                                                         : "profile",
                  names[i].c_str());
    return 0;
  }
  const char* tmp = std::getenv("TMPDIR");
  const std::string logDir = std::string(tmp && *tmp ? tmp : "/tmp") + "/ff_tests-" + std::to_string(getpid());
  mkdir(logDir.c_str(), 0700);
  auto logOf = [&](const std::string& what) { return logDir + "/" + what + ".log"; };

  // Every test waits in the queue of its start, in the program's order.
  std::map<PreparedStart, std::deque<size_t>> waiting;
  for (size_t i = 0; i < names.size(); ++i) waiting[starts[i]].push_back(i);
  std::vector<Server> servers;
  std::map<pid_t, Running> running;   // the tests started anew, by process
  std::vector<std::string> failed;
  size_t done = 0;
  const double begun = now();
  std::string self = "/proc/self/exe";

  // The processes at work: the tests running (anew or in a start's child)
  // and the starts being made.
  auto busyCount = [&] {
    size_t b = running.size();
    for (const auto& s : servers) b += !s.ready && s.pid > 0 ? 1 : 0;
    return b;
  };
  auto finish = [&](size_t index, int status, double seconds, const std::string& log, bool killed,
                    const std::string& prepLog) {
    ++done;
    const bool passed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    std::string verdict = passed ? "Passed" : killed ? "Timeout" : "Failed";
    if (!passed && WIFSIGNALED(status) && !killed) verdict += " (signal " + std::to_string(WTERMSIG(status)) + ")";
    // Alone, a test started anew writes straight to this output; one run
    // from a start, or one beside others, into its log.
    if (!quiet) std::printf("%s", readAll(log).c_str());
    std::printf("%4zu/%zu %-96s %s %7.2f sec\n", done, names.size(), names[index].c_str(), verdict.c_str(), seconds);
    if (!passed && !prepLog.empty()) std::printf("-- its prepared start's output:\n%s\n", readAll(prepLog).c_str());
    if (!passed && quiet) std::printf("-- the test's:\n%s\n", readAll(log).c_str());
    unlink(log.c_str());
    std::fflush(stdout);
    if (!passed) failed.push_back(names[index]);
  };
  auto startAnew = [&](size_t index) {
    Running r{index, now(), logOf("test-" + std::to_string(index))};
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = fork();
    if (pid == 0) {
      setpgid(0, 0);   // ended with whatever it starts
      if (quiet) outputTo(r.log);
      const std::string f = "--gtest_filter=" + names[index];
      const char* disabled = GTEST_FLAG_GET(also_run_disabled_tests) ? "--gtest_also_run_disabled_tests" : nullptr;
      execl(self.c_str(), argv[0], f.c_str(), disabled, static_cast<char*>(nullptr));
      std::perror("ff_tests: exec");
      _exit(127);
    }
    if (pid < 0) finish(index, 1 << 8, 0, r.log, false, "");
    else running[pid] = r;
  };
  auto startServer = [&](PreparedStart start) {
    int cmd[2], rep[2];
    if (pipe2(cmd, O_CLOEXEC) != 0 || pipe2(rep, O_CLOEXEC) != 0) return false;
    Server s;
    s.start = start;
    s.log = logOf("start-" + std::to_string(servers.size()));
    std::fflush(stdout);
    std::fflush(stderr);
    s.pid = fork();
    if (s.pid == 0) {
      close(cmd[1]);
      close(rep[0]);
      for (const auto& o : servers) close(o.cmd), close(o.rep);
      serve(start, cmd[0], rep[1], names, s.log);
    }
    close(cmd[0]);
    close(rep[1]);
    s.cmd = cmd[1];
    s.rep = rep[0];
    if (s.pid < 0) return false;
    servers.push_back(s);
    return true;
  };

  std::signal(SIGINT, onStop);
  std::signal(SIGTERM, onStop);
  while (!g_stop) {
    // Start what may start: the lowest waiting index first.
    for (bool started = true; started && busyCount() < static_cast<size_t>(jobs);) {
      started = false;
      long best = -1;
      PreparedStart bestStart = PreparedStart::None;
      for (auto& [start, q] : waiting) {
        if (q.empty()) continue;
        bool can = start == PreparedStart::None;
        if (!can) {
          int mine = 0;
          for (const auto& s : servers) {
            if (s.start != start || s.pid <= 0) continue;
            ++mine;
            can |= s.ready && !s.busy;
          }
          // A start of its own for every job at most, made when none is free.
          bool starting = false;
          for (const auto& s : servers) starting |= s.start == start && s.pid > 0 && !s.ready;
          if (!can && !starting && mine < jobs) {
            startServer(start);
            started = true;
            break;
          }
        }
        if (can && (best < 0 || static_cast<long>(q.front()) < best)) {
          best = static_cast<long>(q.front());
          bestStart = start;
        }
      }
      if (started || best < 0) continue;
      waiting[bestStart].pop_front();
      started = true;
      if (bestStart == PreparedStart::None) {
        startAnew(static_cast<size_t>(best));
        continue;
      }
      for (auto& s : servers)
        if (s.start == bestStart && s.pid > 0 && s.ready && !s.busy) {
          s.busy = true;
          s.test = best;
          s.child = 0;
          const std::string log = logOf("test-" + std::to_string(best));
          writeLine(s.cmd, std::to_string(best) + " " + log);   // a start gone answers "gone"
          running.emplace(-static_cast<pid_t>(&s - servers.data()) - 1, Running{static_cast<size_t>(best), now(), log});
          break;
        }
    }
    bool anyWaiting = false;
    for (auto& [start, q] : waiting) anyWaiting |= !q.empty();
    if (!anyWaiting && busyCount() == 0) break;

    // What the starts answered.
    std::vector<pollfd> fds;
    for (const auto& s : servers) fds.push_back({s.pid > 0 ? s.rep : -1, POLLIN, 0});
    poll(fds.data(), fds.size(), 5);
    for (size_t k = 0; k < servers.size(); ++k) {
      Server& s = servers[k];
      // A read may have brought more than one line: the rest waits in the
      // store, with nothing more to poll for.
      const bool readable = (fds[k].revents & (POLLIN | POLLHUP)) != 0;
      if (s.pid <= 0 || (!readable && s.store.find('\n') == std::string::npos)) continue;
      std::string line;
      if (!readLine(s.rep, s.store, line)) line = "gone";
      const pid_t key = -static_cast<pid_t>(k) - 1;
      if (line == "ready") {
        s.ready = true;
      } else if (line == "failed" || line == "gone") {
        // No start (or no more): its tests run anew instead.
        if (line == "failed") std::fprintf(stderr, "ff_tests: a prepared start failed:\n%s\n", readAll(s.log).c_str());
        if (s.busy) {
          finish(running[key].index, 1 << 8, now() - running[key].begun, running[key].log, false, s.log);
          running.erase(key);
        }
        if (line == "failed")
          for (auto& [start, q] : waiting)
            if (start == s.start) {
              for (size_t i : q) waiting[PreparedStart::None].push_back(i);
              q.clear();
            }
        close(s.cmd);
        close(s.rep);
        s.pid = -s.pid;   // reaped below
        s.busy = false;
      } else if (line.rfind("started ", 0) == 0) {
        s.child = static_cast<pid_t>(std::atol(line.c_str() + 8));
      } else if (line.rfind("done ", 0) == 0) {
        const Running r = running[key];
        running.erase(key);
        finish(r.index, std::atoi(line.c_str() + 5), now() - r.begun, r.log, r.killed, s.log);
        s.busy = false;
        s.child = 0;
      }
    }
    // Tests started anew that ended, and starts that are gone.
    for (int status = 0;;) {
      const pid_t pid = waitpid(-1, &status, WNOHANG);
      if (pid <= 0) break;
      auto it = running.find(pid);
      if (it == running.end()) continue;
      const Running r = it->second;
      running.erase(it);
      finish(r.index, status, now() - r.begun, r.log, r.killed, "");
    }
    // Hung tests end.
    for (auto& [key, r] : running) {
      if (r.killed || now() - r.begun < g_timeoutSeconds) continue;
      pid_t victim = key;
      if (key < 0) victim = servers[static_cast<size_t>(-key - 1)].child;
      if (victim > 0) {
        kill(-victim, SIGKILL);
        kill(victim, SIGKILL);
        r.killed = true;
      }
    }
  }
  if (g_stop) {
    // Interrupted: the tests running end with the runner.
    for (const auto& [key, r] : running) {
      const pid_t victim = key < 0 ? servers[static_cast<size_t>(-key - 1)].child : key;
      if (victim > 0) kill(-victim, SIGKILL), kill(victim, SIGKILL);
    }
    for (auto& s : servers)
      if (s.pid > 0) kill(s.pid, SIGKILL);
    std::fprintf(stderr, "ff_tests: interrupted\n");
    return 1;
  }
  for (auto& s : servers)
    if (s.pid > 0) {
      close(s.cmd);
      close(s.rep);
      waitpid(s.pid, nullptr, 0);
    }
  for (const auto& s : servers) unlink(s.log.c_str());
  rmdir(logDir.c_str());
  for (const auto& name : failed) std::printf("FAILED: %s\n", name.c_str());
  std::printf("%zu passed, %zu failed, in %.0f s\n", names.size() - failed.size(), failed.size(), now() - begun);
  return failed.empty() ? 0 : 1;
}
