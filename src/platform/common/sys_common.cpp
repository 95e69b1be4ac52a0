// The parts of sys.h that do not depend on the backend.
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>

#include "platform/sys.h"
#include "platform/common/sys_common.h"

namespace {
// A fixed seed makes every run draw the same numbers until sysSeedRandom is called.
std::mt19937& rng() {
  static std::mt19937 r(12345u);
  return r;
}
}  // namespace

void sysSeedRandom(int seed) { rng().seed(static_cast<unsigned>(seed)); }

// Both bounds are included; swapped bounds give the same range, e.g. (5, 1) draws from 1..5.
int sysRandomInt(int lo, int hi) {
  if (hi < lo) std::swap(lo, hi);
  std::uniform_int_distribution<long long> d(lo, hi);
  return static_cast<int>(d(rng()));
}

// Gives results in [lo, hi): a draw rounded up to hi in float becomes lo; an empty or reversed
// range gives lo.
float sysRandomFloat(float lo, float hi) {
  if (hi <= lo) return lo;
  std::uniform_real_distribution<float> d(lo, hi);
  float v = d(rng());
  return v < hi ? v : lo;
}

namespace {
// An absolute folder other than the file-system root, else "": a save tree
// at "/" is never what a user wants, however the path reaches it ("/.",
// "/home/..", a link to "/").
std::string usableFolder(const char* value) {
  // A null, empty or relative value is refused.
  if (!value || value[0] != '/') return "";
  std::string s = stripTrailingSlash(value);
  // lexically_normal catches spellings like "/." and "/home/.."; weakly_canonical then follows
  // links. If resolving fails, the path is kept as written.
  if (s == "/" || std::filesystem::path(s).lexically_normal() == "/") return "";
  std::error_code ec;
  const auto real = std::filesystem::weakly_canonical(s, ec);
  if (!ec && real == "/") return "";
  return s;
}
}  // namespace

// XDG_DATA_HOME wins; otherwise HOME plus "/.local/share"; "" when neither is usable.
std::string sysUserDataFolder() {
  std::string xdg = usableFolder(std::getenv("XDG_DATA_HOME"));
  if (!xdg.empty()) return xdg;
  std::string home = usableFolder(std::getenv("HOME"));
  if (!home.empty()) return home + "/.local/share";
  return "";
}

void errorOnce(const std::string& line) {
  // Each distinct line is remembered for the rest of the run.
  static std::set<std::string> said;
  if (said.insert(line).second) sysErrorPrint(line);
}

std::string stripTrailingSlash(std::string s) {
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

// Both paths must be absolute. With root "/a/b/", "/a/b/c" is inside and "/a/bc" is not; a root of
// "/" holds every absolute path.
bool isInsideFolder(const std::string& real, const std::string& root) {
  if (real.empty() || root.empty() || real[0] != '/' || root[0] != '/') return false;
  const std::string r = stripTrailingSlash(root);
  if (real == r || r == "/") return true;
  return real.size() > r.size() && real.compare(0, r.size(), r) == 0 && real[r.size()] == '/';
}

static const char* kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::string formatDate(const std::tm& t) {
  char buf[32];
  // The month index is wrapped into 0..11, so a tm_mon of -1 prints "Dec" and 13 prints "Feb".
  std::snprintf(buf, sizeof buf, "%02d %s %04d", t.tm_mday, kMonths[(t.tm_mon % 12 + 12) % 12],
                t.tm_year + 1900);
  return buf;
}

std::string formatTime(const std::tm& t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t.tm_hour, t.tm_min, t.tm_sec);
  return buf;
}

namespace {
// Written only by the handler and read by sysEndRequested; sig_atomic_t makes that single write
// safe inside a signal handler.
volatile std::sig_atomic_t g_endSignal = 0;
void onEndSignal(int) { g_endSignal = 1; }
}  // namespace

void catchEndSignals() {
  struct sigaction sa {};
  sa.sa_handler = onEndSignal;
  sigemptyset(&sa.sa_mask);
  // SA_RESTART lets system calls that the signal interrupted go on, rather than fail with EINTR.
  sa.sa_flags = SA_RESTART;
  for (int sig : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) sigaction(sig, &sa, nullptr);
  // A write to a pipe nobody reads fails with EPIPE instead of ending the game.
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, nullptr);
}

namespace {
DisplayLostEnd g_displayLostEnd = nullptr;
}

// A null end clears it again.
void sysOnDisplayLost(int (*end)()) { g_displayLostEnd = end; }
DisplayLostEnd displayLostEnd() { return g_displayLostEnd; }

bool sysEndRequested() { return g_endSignal != 0; }
