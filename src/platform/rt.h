// Integer handles for loaded objects (pictures, sounds, streams, videos).
#pragma once
#include <memory>

enum RtKind { RT_NONE = 0, RT_IMAGE = 1, RT_SOUND = 2, RT_STREAM = 3, RT_VIDEO = 4 };

// Registers an object and gives its integer handle; 0 for none.
int rtObjectToHandle(std::shared_ptr<void> object, RtKind kind);
// Releases a handle and the object it holds (once nothing else holds it).
// Releasing 0 or an unknown handle does nothing.
void rtReleaseHandle(int handle);
// Frees released objects at once.
void rtCollectGarbage();

// The object behind a handle of the given kind, or null.
std::shared_ptr<void> rtHandleObject(int handle, RtKind kind);
// The same, not held: for look-ups made many times a frame; valid until the
// handle is released.
void* rtHandlePointer(int handle, RtKind kind);
template <class T> std::shared_ptr<T> rtGet(int handle, RtKind kind) {
  return std::static_pointer_cast<T>(rtHandleObject(handle, kind));
}
RtKind rtHandleKind(int handle);
// How many handles of a kind are live (for leak checks).
int rtLiveHandles(RtKind kind);
// How many handles were ever released twice (should stay 0).
int rtDoubleReleases();
