// Planting-target ticks: one shared picture, handle at the middle of its bottom edge.
#include "shell/planting_tick.h"

#include "platform/gfx.h"
#include "platform/img.h"
#include "shell/asset_slots.h"
#include "shell/asset_table.h"

TList<TTargetTanamDone> targetTanamDone_List;

namespace {
constexpr const char* kTickStem = "targetTanam_Done";
constexpr const char* kTickPath = "./images//interface/targetTanam_Done.png";
}  // namespace

// Each call makes and appends a new tick, so two calls for one slot give two ticks.
std::shared_ptr<TTargetTanamDone> TTargetTanamDone::Generate(float x, float y, int slot) {
  auto t = std::make_shared<TTargetTanamDone>();
  t->x = x + 16;
  t->y = y + 14;
  // The slot is held by reference, so the picture loads once and later ticks reuse it; after a
  // failed load the slot stays 0 and those ticks draw nothing.
  int& pic = assetSlot(kTickStem);
  if (!pic) pic = loadPicture(kTickPath, 0, 0, 0, IMG_FILTERED);
  // The handle is set again on every call, at the bottom centre, so the tick's base sits on its
  // point.
  if (pic) imgSetHandle(pic, static_cast<float>(imgWidth(pic) / 2), static_cast<float>(imgHeight(pic)));
  t->image = pic;
  t->isDraw = 0;
  t->noUrut = slot;
  targetTanamDone_List.addLast(t);
  return t;
}

// Update only draws; nothing here advances currFrame or sets isDraw.
void TTargetTanamDone::update() { draw(); }

void TTargetTanamDone::draw() {
  if (isDraw == 1 && image) gfxDrawImage(image, x, y, currFrame);
}

// Takes this tick out of targetTanamDone_List by its own pointer.
void TTargetTanamDone::hapus() { targetTanamDone_List.remove(this); }
