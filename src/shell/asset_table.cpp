// Loading and releasing asset rows (see asset_table.h).
#include "shell/asset_table.h"

#include <set>
#include <string>

#include "platform/img.h"
#include "platform/rt.h"
#include "platform/snd.h"
#include "platform/sys.h"
#include "shell/asset_slots.h"
#include "shell/picture_boxes.h"

std::string assetRowFault(const AssetRow& r) {
  if (r.path.empty() || r.slot.empty()) return "a row needs a path and a slot";
  const bool strip = r.cells != 0 || r.cellW != 0 || r.cellH != 0;
  if (isSoundRow(r)) return strip ? "a sound has no cells" : "";
  if (strip && (r.cells < 1 || r.cellW < 1 || r.cellH < 1)) return "a strip needs a cell size and a count";
  return "";
}

namespace {
// Each picture refused for its size is named once a run.
void refuseSize(const std::string& path, const std::string& why) {
  static std::set<std::string> named;
  if (named.insert(path).second) sysErrorPrint("Picture of another size => " + path + ": " + why);
}

std::string sizeText(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }
}  // namespace

int loadPicture(std::string_view pathView, int cellW, int cellH, int cells, int flags) {
  const std::string path(pathView);
  const bool strip = cells > 1;
  // The box: the row's own figures, else the manifest's (for a whole
  // picture, one the manifest lists as a single one). A whole picture
  // whose row gives no size takes its file's (a guide page is as long as
  // its text).
  int w = cellW, h = cellH;
  const bool sized = w >= 1 && h >= 1;
  if (!sized) {
    const ManifestPicture* listed = manifestPicture(path);
    const bool single = listed && listed->cells == 1;
    w = single ? listed->w : 0;
    h = single ? listed->h : 0;
  }
  const bool boxed = w >= 1 && h >= 1;
  int image = strip ? imgLoadAnimImage(path, cellW, cellH, 0, cells, flags) : imgLoadImage(path, flags);
  if (image && boxed) {
    // Loaded (the loader names what it cannot load), but not the picture
    // its widgets are laid out and clicked by.
    std::string why;
    if (strip && !imgFramesWhole(image))
      why = "too small for " + std::to_string(cells) + " cells of " + sizeText(w, h);
    else if (!strip && sized && (imgWidth(image) != w || imgHeight(image) != h))
      why = sizeText(imgWidth(image), imgHeight(image)) + ", not " + sizeText(w, h);
    if (!why.empty()) {
      refuseSize(path, why);
      rtReleaseHandle(image);
      image = 0;
    }
  }
  if (!image && boxed) {
    image = imgCreateStandIn(w, h, strip ? cells : 1);
    // Its words in its box: a button without its picture still says what it is.
    for (int f = 0; image && f < imgFrames(image); ++f) imgSetStandInWords(image, f, pictureWords(path, f));
  }
  return image;
}

int loadAssetRow(const AssetRow& r) {
  int& slot = assetSlot(std::string(r.slot));
  if (slot) rtReleaseHandle(slot);
  if (isSoundRow(r)) slot = sndLoadSound(std::string(r.path), r.flags);
  else slot = loadPicture(r.path, r.cellW, r.cellH, r.cells, r.flags);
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
