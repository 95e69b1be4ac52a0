// What the trophy room and the books share.
#include "shop/book_common.h"

#include <string>

#include "frontend/main_menu.h"
#include "platform/gfx.h"
#include "platform/img.h"
#include "platform/rt.h"
#include "platform/snd.h"
#include "shell/asset_slots.h"
#include "shell/asset_table.h"
#include "shell/lit_again.h"
#include "shell/screen_mode.h"
#include "shell/sound_control.h"
#include "shell/startup_assets.h"

namespace {
// Which file and handle the books last put into bgmPanel: the slot is
// shared with every other menu panel.
std::string ownMusicPath;
// The handle and file this code last loaded into bgmPanel. If bgmPanel no longer equals ownMusic,
// another panel has replaced it, and the next loadBookMusic releases that one first.
int ownMusic = 0;
}  // namespace

// The wide layout is kind 2 and every other screen mode is kind 1. loadBookRows uses kind 2 to
// load the side pictures.
int bookLayout() { return isWideScreen == 1 ? 2 : 1; }

// Loads the row only while its slot is empty, then centres the handle. If the slot is still 0
// after loading, imgMidHandle is skipped and 0 is returned.
int bookCentred(const AssetRow& r) {
  loadAssetRowIfEmpty(r);
  const int h = bookSlot(r);
  if (h) imgMidHandle(h);
  return h;
}

int bookSlot(const AssetRow& r) { return assetSlotValue(std::string(r.slot)); }

void loadBookMusic(std::string_view path) {
  // Whatever bgmPanel holds is released unless it is the same handle and file this code loaded
  // last, so reopening the diary reuses its music. Example: bgmPanel 5, ownMusic 3 gives a
  // release, then a fresh load.
  if (bgmPanel != 0 && (bgmPanel != ownMusic || ownMusicPath != path)) releaseBookMusic();
  if (bgmPanel == 0) {
    bgmPanel = sndLoadSound(std::string(path), SND_LOOP);
    ownMusic = bgmPanel;
    ownMusicPath = std::string(path);
  }
}

void releaseBookMusic() {
  if (bgmPanel != 0) rtReleaseHandle(bgmPanel);
  // ownMusic and the path are cleared with the slot, so a stale pair cannot match the next load.
  bgmPanel = ownMusic = 0;
  ownMusicPath.clear();
}

void playBookMusic(int sound) {
  // The channel is stopped first so the old sound ends before the new one starts on the same
  // channel.
  sndStopChannel(bgmChannel);
  sndPlaySound(sound, bgmChannel);
}

void giveBackBackground(int image) {
  // Only the image that is current falls back to the main menu background. A 0 image is skipped so
  // an unloaded page cannot match.
  if (image != 0 && imageBGCurrent == image) imageBGCurrent = imageMenuUtamaBG;
}

void drawBookSides(int left, int right) {
  // The narrow layout has no side pictures, so nothing is drawn.
  if (isWideScreen != 1) return;
  gfxDrawImage(left, 0, 0, 0);
  gfxDrawImage(right, static_cast<float>(wideRightX()), 0, 0);
}

void drawBookButton(int image, int x, int y, int frame, bool lit) {
  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  gfxDrawImage(image, fx, fy, frame);
  if (lit) drawLitAgain(image, fx, fy, frame);
}

void loadBookRows(const AssetRow* rows, size_t n, int kind, std::string_view leftSlot, std::string_view rightSlot) {
  for (size_t i = 0; i < n; ++i) {
    const AssetRow& r = rows[i];
    const bool side = r.slot == leftSlot || r.slot == rightSlot;
    // Rows with cells are strips and get a centred handle. Cell-less backgrounds load from their
    // top left, and the two side rows load only in kind 2.
    if (r.cells != 0) bookCentred(r);
    else if (!side || kind == 2) loadAssetRowIfEmpty(r);
  }
}

void setCurrentBackground(int image) { imageBGCurrent = image; }
bool isWideLayout() { return isWideScreen == 1; }

// --- digit fields ---------------------------------------------------------------------

void DigitField::layout(int n, float x0, float y0, float step, int picture) {
  // n is clamped to 0..7, so layout(9, …) uses 7 places and a negative n uses none.
  digit = n < 0 ? 0 : (n > MAX ? MAX : n);
  for (int i = 0; i < digit; ++i) {
    x[i] = x0 + step * static_cast<float>(i);
    y[i] = y0;
    image[i] = picture;
  }
  // A fresh layout shows nothing until write or show is called.
  hide();
}

void DigitField::hide() {
  for (int i = 0; i < MAX; ++i) {
    currFrame[i] = 0;
    isTampil[i] = 0;
  }
}

void DigitField::write(int n) {
  hide();
  if (n < 0) n = 0;
  const std::string text = std::to_string(n);
  const int len = static_cast<int>(text.size());
  // From the last place back: what does not fit is the front of the number.
  for (int k = 0; k < len && k < digit; ++k) {
    // Example: 7 places and n = 42 put 2 in place 6 and 4 in place 5, leaving places 0 to 4
    // hidden. With 12345678 the places get 2 to 8 and the leading 1 is dropped.
    const int place = digit - 1 - k;
    currFrame[place] = text[static_cast<size_t>(len - 1 - k)] - '0';
    isTampil[place] = 1;
  }
}

void DigitField::show(int p, int cell, int picture) {
  // p is 1-based, and a place outside 1..digit is ignored.
  if (p < 1 || p > digit) return;
  image[p - 1] = picture;
  currFrame[p - 1] = cell;
  isTampil[p - 1] = 1;
}

void DigitField::draw() const {
  for (int i = 0; i < digit; ++i)
    if (isTampil[i] == 1) gfxDrawImage(image[i], x[i], y[i], currFrame[i]);
}
