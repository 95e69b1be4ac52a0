// Loading and releasing asset rows (see asset_table.h).
#include "shell/asset_table.h"

#include "platform/img.h"
#include "platform/rt.h"
#include "platform/snd.h"
#include "shell/asset_slots.h"

std::string assetRowFault(const AssetRow& r) {
  if (r.path.empty() || r.slot.empty()) return "a row needs a path and a slot";
  const bool strip = r.cells != 0 || r.cellW != 0 || r.cellH != 0;
  if (isSoundRow(r)) return strip ? "a sound has no cells" : "";
  if (strip && (r.cells < 1 || r.cellW < 1 || r.cellH < 1)) return "a strip needs a cell size and a count";
  return "";
}

int loadAssetRow(const AssetRow& r) {
  int& slot = assetSlot(std::string(r.slot));
  if (slot) rtReleaseHandle(slot);
  const std::string path(r.path);
  if (isSoundRow(r)) slot = sndLoadSound(path, r.flags);
  else if (r.cells > 1) slot = imgLoadAnimImage(path, r.cellW, r.cellH, 0, r.cells, r.flags);
  else slot = imgLoadImage(path, r.flags);
  return slot;
}

bool prepareAssetRow(const AssetRow& r) {
  const std::string path(r.path);
  return isSoundRow(r) ? sndPrepareSound(path) : imgPrepareImage(path, r.flags);
}

int loadAssetRowIfEmpty(const AssetRow& r) {
  int held = assetSlotValue(std::string(r.slot));
  return held ? held : loadAssetRow(r);
}

bool releaseAssetRow(const AssetRow& r) { return releaseAssetSlot(r.slot); }

bool releaseAssetSlot(std::string_view key) {
  int& slot = assetSlot(std::string(key));
  if (!slot) return false;
  rtReleaseHandle(slot);
  slot = 0;
  return true;
}
