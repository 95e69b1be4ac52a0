// The handle table: integer handles for the objects the game holds.
#include "platform/rt.h"

#include <unordered_map>
#include <vector>

#include "platform/common/backend.h"

namespace {
// Holds the object alive for as long as its handle is in the table; the kind is checked on every
// typed look-up.
struct Slot {
  std::shared_ptr<void> obj;
  RtKind kind;
};
std::unordered_map<int, Slot>& table() {
  static std::unordered_map<int, Slot> t;
  return t;
}
// Objects of released handles wait here until rtCollectGarbage, so a pointer got from
// rtHandlePointer earlier stays valid until then.
std::vector<std::shared_ptr<void>>& released() {
  static std::vector<std::shared_ptr<void>> r;
  return r;
}
// Lets a release of an unknown handle count as a double release only when that handle was released
// before; a handle never given out is not counted.
std::unordered_map<int, bool>& everReleased() {
  static std::unordered_map<int, bool> r;
  return r;
}
// Starts at 1 and only grows, so 0 never names an object and a released handle is never given out
// again.
int g_next = 1;
int g_doubleReleases = 0;

// The handles last looked up, by their low bits: most look-ups of a frame
// are of the same few pictures. A released handle leaves it at once.
struct Recent {
  int handle = 0;
  RtKind kind = RT_NONE;
  void* obj = nullptr;
};
constexpr int kRecent = 256;
Recent g_recent[kRecent];
// The unsigned cast keeps a negative handle's slot index within 0..255.
Recent& recentSlot(int handle) { return g_recent[static_cast<unsigned>(handle) % kRecent]; }
}  // namespace

int rtObjectToHandle(std::shared_ptr<void> object, RtKind kind) {
  if (!object) return 0;
  int h = g_next++;
  table()[h] = {std::move(object), kind};
  return h;
}

void rtReleaseHandle(int handle) {
  if (handle == 0) return;
  auto it = table().find(handle);
  if (it == table().end()) {
    if (everReleased().count(handle)) ++g_doubleReleases;
    return;
  }
  RtKind kind = it->second.kind;
  // Clears the cached entry so the released handle's pointer can no longer come from the cache.
  if (Recent& r = recentSlot(handle); r.handle == handle) r = Recent{};
  // Moved out rather than destroyed now: the object outlives its handle until the next collection.
  released().push_back(std::move(it->second.obj));
  table().erase(it);
  everReleased()[handle] = true;
  if (kind == RT_IMAGE) backendImageReleased(handle);
}

void rtCollectGarbage() { released().clear(); }

std::shared_ptr<void> rtHandleObject(int handle, RtKind kind) {
  auto it = table().find(handle);
  if (it == table().end() || it->second.kind != kind) return nullptr;
  return it->second.obj;
}

void* rtHandlePointer(int handle, RtKind kind) {
  if (handle == 0) return nullptr;
  Recent& r = recentSlot(handle);
  // A cache hit answers without touching the table; a wrong kind gives null.
  if (r.handle == handle) return r.kind == kind ? r.obj : nullptr;
  auto it = table().find(handle);
  if (it == table().end()) return nullptr;
  // Cached with its real kind even when the kind asked for differs, so a later look-up of either
  // kind hits.
  r = Recent{handle, it->second.kind, it->second.obj.get()};
  return it->second.kind == kind ? r.obj : nullptr;
}

RtKind rtHandleKind(int handle) {
  auto it = table().find(handle);
  return it == table().end() ? RT_NONE : it->second.kind;
}

// Walks the whole table, so its cost grows with the number of live handles.
int rtLiveHandles(RtKind kind) {
  int n = 0;
  for (auto& [h, s] : table())
    if (s.kind == kind) ++n;
  return n;
}

int rtDoubleReleases() { return g_doubleReleases; }
