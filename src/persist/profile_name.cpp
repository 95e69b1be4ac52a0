// The profile-name rule.
#include "persist/profile_name.h"

#include "platform/txt.h"

bool isProfileNameSafe(const std::string& name) {
  if (name.empty() || name.size() > 10) return false;
  // Bytes are read unsigned, so any non-ASCII byte fails both tests.
  for (unsigned char c : name) {
    bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    bool digit = c >= '0' && c <= '9';
    if (!letter && !digit) return false;
  }
  // The check ignores case, so "empty" or "EMPTY" is refused like "Empty", the no-profile name.
  return txtUpper(name) != "EMPTY";
}
