// Hint balloons: one shared 25-cell strip per kind, loaded on first use.
#include "shell/balloons.h"

#include <string>

#include "platform/gfx.h"
#include "platform/img.h"
#include "platform/rt.h"
#include "shell/asset_slots.h"
#include "shell/asset_table.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"

TList<TBallonTextPlant> ballonTextPlant_List;

namespace {
struct BalloonKind {
  int kind;
  const char* stem;
  int cellW, cellH;
};
// Each stem is both the slot key and the file name; cellW and cellH size one cell of the kind's
// 25-cell strip.
constexpr BalloonKind kBalloonKinds[] = {
    {911, "ballontext_water", 50, 55},
    {912, "ballontext_water2", 50, 56},
    {913, "ballontext_water2_red", 50, 57},
    {921, "ballontext_fertilizer", 50, 56},
    {922, "ballontext_fertilizer_red", 50, 57},
    {931, "ballontext_bugspray", 48, 55},
    {932, "ballontext_bugspray_red", 48, 55},
    {941, "ballontext_grass", 50, 57},
    {952, "ballontext_paddy", 50, 57},
    {961, "ballontext_cutter", 51, 58},
    {972, "ballontext_milker", 51, 58},
};
constexpr int kBalloonCells = 25;

const BalloonKind* kindOf(int kind) {
  for (const auto& k : kBalloonKinds)
    if (k.kind == kind) return &k;
  return nullptr;
}
}  // namespace

bool isBalloonKind(int kind) { return kindOf(kind) != nullptr; }

// Kinds not in the table answer 0 and touch no slot.
int balloonPicture(int kind) {
  const BalloonKind* k = kindOf(kind);
  if (!k) return 0;
  int& slot = assetSlot(k->stem);
  // A slot that already holds a handle is returned as it is; if loadPicture gives 0 the slot stays
  // empty and the next call tries again.
  if (!slot) {
    std::string path = std::string("./images//utama/ballontext/") + k->stem + ".png";
    slot = loadPicture(path, k->cellW, k->cellH, kBalloonCells, IMG_DEFAULT);
    // Centring the handle makes (x, y) the middle of each drawn frame.
    if (slot) imgMidHandle(slot);
  }
  return slot;
}

std::shared_ptr<TBallonTextPlant> TBallonTextPlant::Generate(int noBaris, int noKolom, float x, float y,
                                                             int kind) {
  auto b = std::make_shared<TBallonTextPlant>();
  b->x = x;
  // The balloon is drawn 60 pixels above the point it was given.
  b->y = y - 60;
  b->noBaris = noBaris;
  b->noKolom = noKolom;
  b->tipe = kind;
  b->maxframe = kBalloonCells;
  b->image = balloonPicture(kind);
  b->currFrame = 0;
  bool inPen = currLevelName == LEV_RANCH_SHEEPFOLD || currLevelName == LEV_RANCH_COWHOUSE ||
               currLevelName == LEV_RANCH_HENHOUSE;
  b->isDraw = inPen ? 1 : 0;
  ballonTextPlant_List.addLast(b);
  return b;
}

void TBallonTextPlant::resetTipe(int kind) {
  tipe = kind;
  image = balloonPicture(kind);
  maxframe = kBalloonCells;
}

void TBallonTextPlant::update() {
  if (isDraw == 1) {
    ++currFrame;
    // Wraps the frame, so with 25 cells it runs 0 to 24 and then back to 0.
    if (currFrame > maxframe - 1) currFrame = 0;
  }
  draw();
}

void TBallonTextPlant::draw() {
  if (isDraw != 1) return;
  // Re-read the kind's slot: UnloadBallonText may have released the picture.
  image = kindOf(tipe) ? assetSlotValue(kindOf(tipe)->stem) : 0;
  if (image) gfxDrawImage(image, x, y, currFrame);
}

void TBallonTextPlant::hapus() { ballonTextPlant_List.remove(this); }

void UnloadBallonText() {
  for (const auto& k : kBalloonKinds) {
    // Skips by kind number, not by row, so any kind above 952 keeps its picture.
    if (k.kind > 952) continue;
    int& slot = assetSlot(k.stem);
    if (slot) {
      // A zeroed slot makes draw() skip the balloon and makes balloonPicture load the file again
      // on its next call.
      rtReleaseHandle(slot);
      slot = 0;
    }
  }
}
