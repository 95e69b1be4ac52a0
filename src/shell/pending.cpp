// Prints each not-yet-built callee once, so the developer sees what the
// flow passed through without drowning the output.
#include "shell/pending.h"

#include <set>

#include "platform/sys.h"

namespace {
std::set<std::string>& seen() {
  static std::set<std::string> s;
  return s;
}
}  // namespace

void pendingForget() { seen().clear(); }

void pendingNote(const char* function, const std::string& what) {
  std::string key = std::string(function) + ": " + what;
  if (seen().insert(key).second) sysDebugPrint("PENDING " + key);
}
