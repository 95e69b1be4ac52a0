// The carried-item picture: which picture each held code shows and where its handle sits.
#include "shell/cursor.h"

#include <string>

#include "kinds/boars.h"
#include "kinds/crops.h"
#include "kinds/weapons.h"
#include "platform/gfx.h"
#include "platform/img.h"
#include "shell/asset_loaders.h"
#include "shell/asset_slots.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/level_played.h"

TCursorObjek cursorObjek;

namespace {

// One code's cursor picture by slot stem; goldStem/goldElement pick the gold
// form when that tool has been upgraded (-1: no gold form).
struct CursorPick {
  int code;
  const char* stem;
  int frame;
  const char* goldStem;
  int goldElement;
};

// A crop's seed bag shows "curBibit_<n>" (its row's picture index); the
// ranch's seeds their own.
constexpr CursorPick kSeedCursors[] = {
    {402, "garden_curBibit_25", 0, nullptr, -1}, {404, "garden_curBibit_26", 0, nullptr, -1},
};

// A bag shows the strip its row names (kinds/weapons.h): idle, but the
// Turnip Mine's second attack strip and the Papaya's and Watermelon's attack
// strip.
const WeaponKind* heldWeapon(int code) {
  if (!isWeaponBag(code)) return nullptr;
  const WeaponKind* w = weaponRowOf(weaponCodeOfBag(code));
  return w && w->parent == 0 ? w : nullptr;
}

// Battle tools, powers and catapult ammunition. Gold elements: 0 water can,
// 1 sickle, 2 axe, 3 hammer, 4 hoe. The hammer of the hammer game and the
// chest tool borrow the hammer's and the axe's pictures.
constexpr CursorPick kToolCursors[] = {
    {611, "curTool_1", 0, nullptr, -1},
    {621, "curTool_2", 0, "curTool_2_Gold", 4},
    {631, "curTool_3", 0, "curTool_3_Gold", 1},
    {641, "curTool_4", 0, "curTool_4_Gold", 3},
    {651, "curTool_5", 0, "curTool_5_Gold", 2},
    {661, "curTool_6", 0, nullptr, -1},
    {671, "curWaterCan", 0, "curWaterCan_Gold", 0},
    {681, "curTool_8", 0, nullptr, -1},
    {687, "curTool_14", 0, nullptr, -1},
    {689, "curTool_4", 0, "curTool_4_Gold", 3},
    {690, "curTool_5", 0, "curTool_5_Gold", 2},
    {711, "curPower_1", 0, nullptr, -1},
    {721, "curPower_2", 0, nullptr, -1},
    {731, "curPower_3", 0, nullptr, -1},
    {811, "animCatapult_Peluru_1", 0, nullptr, -1},
    {821, "animCatapult_Peluru_1", 3, nullptr, -1},
    {831, "animCatapult_Peluru_1", 1, nullptr, -1},
    {841, "animCatapult_Peluru_1", 2, nullptr, -1},
};

constexpr CursorPick kGardenCursors[] = {
    {611, "garden_curTool_1", 0, nullptr, -1},
    {631, "garden_curTool_3", 0, "garden_curTool_3_Gold", 1},
    {661, "garden_curTool_6", 0, nullptr, -1},
    {681, "garden_curTool_8", 0, nullptr, -1},
    {682, "garden_curBarn_25", 0, nullptr, -1},
    {683, "garden_curBarn_26", 0, nullptr, -1},
};

constexpr CursorPick kPenCursors[] = {
    {682, "garden_curBarn_25", 0, nullptr, -1},
    {683, "garden_curBarn_26", 0, nullptr, -1},
    {684, "sheepfold_curTool_11", 0, nullptr, -1},
    {685, "sheepfold_curTool_12", 0, nullptr, -1},
    {686, "cowhouse_curTool_13", 0, nullptr, -1},
};

template <size_t N>
const CursorPick* find(const CursorPick (&table)[N], int code) {
  for (const auto& p : table)
    if (p.code == code) return &p;
  return nullptr;
}

// The gold picture when the tool is gold and that picture is loaded, else the plain one.
int pictureOf(const CursorPick& p) {
  if (p.goldStem && isGoldTool(p.goldElement)) {
    int gold = assetSlotValue(p.goldStem);
    if (gold) return gold;
  }
  return assetSlotValue(p.stem);
}

bool inPen() {
  return currLevelName == LEV_RANCH_SHEEPFOLD || currLevelName == LEV_RANCH_COWHOUSE ||
         currLevelName == LEV_RANCH_HENHOUSE;
}

// The bags whose weapon pictures are loaded on pick-up.
bool loadsWeaponOnPickUp(int code) {
  const WeaponKind* w = heldWeapon(code);
  return w && w->loadsOnPickUp;
}

}  // namespace

int cursorPictureFor(int code, int& frame) {
  frame = 0;
  const CursorPick* p = nullptr;
  if (currLevelName == LEV_GARDEN) p = find(kGardenCursors, code);
  else if (inPen()) p = find(kPenCursors, code);
  if (!p && code == 689 && playingRow().piece == gamerules::Piece::HAMMER) {
    if (int hammer = assetSlotValue("ext3_hammerCursor")) return hammer;
  }
  if (!p) p = find(kSeedCursors, code);
  if (!p)
    if (const CropKind* c = cropKindOfSeed(code)) return assetSlotValue("curBibit_" + std::to_string(c->n));
  if (!p) {
    if (const WeaponKind* w = heldWeapon(code)) {
      frame = 0;
      return assetSlotValue("animSenjata_" + std::to_string(w->k) + "_" + w->cursor);
    }
    // A boar shows the strip of its slot 0: idle, or the first walk strip of
    // the kinds without an idle one.
    if (const BoarKind* k = boarKindOf(code)) {
      const BoarPictureStem stem = boarPictureStem(boarFirstSlotName(*k));
      return assetSlotValue(std::string(stem.lead) + std::string(stem.tail));
    }
  }
  if (!p) p = find(kToolCursors, code);
  if (!p) return 0;
  frame = p->frame;
  return pictureOf(*p);
}

TCursorObjek& TCursorObjek::Generate(float x, float y) {
  cursorObjek = TCursorObjek{};
  cursorObjek.x = x;
  cursorObjek.y = y;
  return cursorObjek;
}

void TCursorObjek::update(float mx, float my) {
  if (isDraw == 1 && tipe != 0) {
    x = mx;
    y = my;
  }
  draw();
}

void TCursorObjek::setCursor(int code) {
  currFrame = 0;
  tipe = code;
  if (loadsWeaponOnPickUp(code)) ImageKontrolSenjata(code - 300, AssetAction::Load);
  int frame = 0;
  int pic = cursorPictureFor(code, frame);
  if (!pic) return;
  image = pic;
  currFrame = frame;
  if (code == 671)
    imgSetHandle(image, static_cast<float>(imgWidth(image) - 10), static_cast<float>(imgHeight(image) - 15));
  else
    imgMidHandle(image);
  isDraw = 1;
}

void TCursorObjek::draw() {
  if (isDraw != 1 || tipe == 0 || !image) return;
  const int w = imgWidth(image), h = imgHeight(image);
  auto handle = [this](int hx, int hy) { imgSetHandle(image, static_cast<float>(hx), static_cast<float>(hy)); };
  if (const WeaponKind* held = heldWeapon(tipe)) {
    handle(w / 2 + held->cursorAt.dx, (held->cursorAt.middle ? h / 2 : h) + held->cursorAt.dy);
  } else if (isWeaponBag(tipe) || weaponCodeOfBag(tipe)) {
    handle(w / 2, h - 20);
  } else if (tipe == 687) {
    imgMidHandle(image);
  } else if (boarKindOf(tipe)) {
    handle(w / 2, h - 50);
  }
  gfxDrawImage(image, x, y, currFrame);
}
