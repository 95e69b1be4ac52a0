// The slot table behind assetSlot: stable references, created on demand.
#include "shell/asset_slots.h"

#include <map>
#include <memory>

namespace {
// Each slot is a heap int owned by a unique_ptr, so references from assetSlot stay valid as the
// map grows; the map is built on first call.
std::map<std::string, std::unique_ptr<int>>& slots() {
  static std::map<std::string, std::unique_ptr<int>> s;
  return s;
}
}  // namespace

int& assetSlot(const std::string& stem) {
  // operator[] adds an empty entry for a new stem, which the next line fills with a zero slot.
  auto& p = slots()[stem];
  if (!p) p = std::make_unique<int>(0);
  return *p;
}

int assetSlotValue(const std::string& stem) {
  auto it = slots().find(stem);
  // Uses find rather than operator[], so reading never creates a slot.
  return it == slots().end() ? 0 : *it->second;
}

std::string assetStem(const std::string& path) {
  size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  // Only the last dot of the last path part is cut: "a/b.c.png" gives "b.c".
  size_t dot = name.find_last_of('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

std::vector<std::string> loadedAssetSlots() {
  std::vector<std::string> out;
  for (auto& [k, v] : slots())
    if (*v) out.push_back(k);
  return out;
}
