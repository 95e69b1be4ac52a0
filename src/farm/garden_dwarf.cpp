// The garden dwarf and his hire button.
#include <algorithm>

#include "battle/control/dwarf.h"
#include "farm/garden_day.h"
#include "farm/garden_scene.h"
#include "persist/profile.h"
#include "platform/gfx.h"
#include "platform/inp.h"
#include "platform/sys.h"
#include "battle/control/item_names.h"
#include "shell/mouse_tester.h"
#include "platform/img.h"
#include "platform/txt.h"
#include "shell/asset_slots.h"
#include "shell/distance.h"
#include "shell/grid.h"
#include "battle/control/level_timer.h"

// The one hire button and the one dwarf the garden has. TGarden_BtnKurcaci::Generate overwrites
// both, and hire, update and the scene frame read and change them directly.
TGarden_BtnKurcaci garden_BtnKurcaci;
TGarden_AnimKurcaci garden_AnimKurcaci;

namespace garden_dwarf {
// Serves as the dwarf's tipe and as the item code the button's tooltip looks up.
constexpr int kDwarfCode = 3000;
}  // namespace garden_dwarf

int TGarden_AnimKurcaci::dist(float x1, float y1, float x2, float y2) { return wholeDistance(x1, y1, x2, y2); }

// Every state change restarts the animation at frame 0 and picks the picture for the new state.
// Entering state 1 (walking) also recomputes the heading from the current position to the target,
// so xTujuan and yTujuan must be set before this call.
void TGarden_AnimKurcaci::changeState(int s) {
  state = s;
  currFrame = 0;
  if (s == 1) arahJalan = dwarfDirectionTo(x, y, xTujuan, yTujuan);
  dwarfPickPicture(*this);
}

namespace garden_dwarf {
// A plant counts as ready for the dwarf only once it is in state 4 and its kilau2 animation has
// reached its last frame.
bool ripeForDwarf(const TGarden_PlantAnim& p) {
  return p.state == 4 && p.currFrameKilau2 >= p.maxFrameKilau2 - 1;
}
// Speed is fixed at 8 for every walk. changeState(1) is called after the target is stored so that
// the heading uses the new target.
void walkTo(TGarden_AnimKurcaci& d, float tx, float ty) {
  d.xTujuan = tx;
  d.yTujuan = ty;
  d.speed = 8;
  d.changeState(1);
}
}  // namespace garden_dwarf

// Walks to the first ready plant in list order, stopping 24 px below it. update later matches the
// plant by that same 24 px offset, so the two must stay equal. With no ready plant the dwarf goes
// back to idle.
void TGarden_AnimKurcaci::cariPanen() {
  for (auto p : garden_PlantAnim_List)
    if (garden_dwarf::ripeForDwarf(*p)) {
      garden_dwarf::walkTo(*this, p->x, p->y + 24);
      return;
    }
  changeState(0);
}

// Used on hire: if any plant is already ready the dwarf goes straight to harvesting. Otherwise he
// walks to his start spot, 10 px right of column 1 on row 6.
void TGarden_AnimKurcaci::kePosAwal() {
  for (auto p : garden_PlantAnim_List)
    if (garden_dwarf::ripeForDwarf(*p)) return cariPanen();
  garden_dwarf::walkTo(*this, static_cast<float>(arrColX[1] + 10), static_cast<float>(arrRowY[6]));
}

// A hidden dwarf neither animates nor draws. Idle searches again at the end of each idle loop.
// Walking turns into harvesting (state 4) once dwarfWalkStep reports arrival. Harvesting, on its
// last frame, finds the plant whose position is exactly the walk target, restarts it in state 4,
// counts it and looks for the next one.
void TGarden_AnimKurcaci::update() {
  if (isDraw != 1) return;
  if (state == 0) {
    if (currFrame >= maxFrame - 1) cariPanen();
  } else if (state == 1) {
    if (dwarfWalkStep(*this)) changeState(4);
  } else if (state == 4 && currFrame >= maxFrame - 1) {
    for (auto p : garden_PlantAnim_List)
      if (p->state == 4 && p->x == x && p->y == y - 24) {
        p->changeState(4);
        p->tambahBioCounter();
        break;
      }
    cariPanen();
  }
  // The frame advances after the state logic, so a state change made above shows frame 1 on the
  // drawn frame rather than frame 0.
  currFrame += 1;
  if (currFrame > maxFrame - 1) currFrame = 0;
  draw();
  currWaktuGame = waktuGame;
}

void TGarden_AnimKurcaci::draw() {
  if (isDraw != 1 || image == 0) return;
  // The picture is flipped only while walking in a heading dwarfMirrored asks for. The scale is
  // reset right after drawing so that later pictures are not flipped.
  const bool mirrored = state == 1 && dwarfMirrored(arahJalan);
  if (mirrored) gfxSetScale(-1, 1);
  gfxDrawImage(image, x, y, currFrame);
  if (mirrored) gfxSetScale(1, 1);
}

// Builds a hidden dwarf (isDraw 0) that stays invisible until hire shows him. Each loaded walk,
// idle and harvest picture gets a centred handle, and the dwarf starts idle.
TGarden_AnimKurcaci TGarden_AnimKurcaci::Generate(float px, float py) {
  TGarden_AnimKurcaci d;
  d.x = px;
  d.y = py;
  d.isDraw = 0;
  d.tipe = garden_dwarf::kDwarfCode;
  d.imageIdle = assetSlotValue("animKurcaci_Idle_1");
  d.imageAction = assetSlotValue("animKurcaci_Harvest_1");
  d.imageWalkUp = assetSlotValue("animKurcaci_Walk_Up");
  d.imageWalkDown = assetSlotValue("animKurcaci_Walk_Down");
  d.imageWalkSide = assetSlotValue("animKurcaci_Walk_Side");
  d.imageWalkSideUp = assetSlotValue("animKurcaci_Walk_Side_Up");
  d.imageWalkSideDown = assetSlotValue("animKurcaci_Walk_Side_Down");
  for (int img : {d.imageIdle, d.imageAction, d.imageWalkUp, d.imageWalkDown, d.imageWalkSide, d.imageWalkSideUp,
                  d.imageWalkSideDown})
    if (img) imgMidHandle(img);
  d.changeState(0);
  return d;
}

void TGarden_BtnKurcaci::setPosition(float px, float py) {
  x = px;
  y = py;
}

// The button's three pictures all share the one btnKurcaci slot. The start and new dates are
// stamped with today, and the dwarf is created at the button's point.
void TGarden_BtnKurcaci::Generate(float px, float py) {
  TGarden_BtnKurcaci b;
  b.image = b.imageCL = b.imageBW = assetSlotValue("btnKurcaci");
  b.setPosition(px, py);
  b.tahunAwal = b.tahunBaru = sysCurrentDate();
  garden_BtnKurcaci = b;
  garden_AnimKurcaci = TGarden_AnimKurcaci::Generate(b.x, b.y);
}

// While not hired (loadingCounter 0), the button is available only when money covers hargaPakai,
// showing its last frame if so and frame 0 if not. While hired, dayRuleOver decides whether the
// hire has run out; if it has, the dwarf is hidden. Otherwise the frame tracks elapsed time: with
// loadingTime 3000 and maxFrame 30, perFrame is 100, so a selisih of 450 gives frame 3, clamped to
// 0..29.
void TGarden_BtnKurcaci::update() {
  if (loadingCounter <= 0) {
    isAvaiable = moneygame >= hargaPakai ? 1 : 0;
    currFrame = isAvaiable == 1 ? maxFrame - 1 : 0;
  } else if (dayRuleOver(static_cast<int>(loadingCounter), static_cast<int>(loadingTime), selisih, tahunAwal,
                         tahunBaru)) {
    loadingCounter = 0;
    currFrame = maxFrame - 1;
    garden_AnimKurcaci.isDraw = 0;
  } else {
    const int perFrame = static_cast<int>(loadingTime) / maxFrame;
    currFrame = std::clamp(selisih / perFrame - 1, 0, maxFrame - 1);
  }
  draw();
}

void TGarden_BtnKurcaci::draw() {
  if (isDraw == 1 && image != 0) gfxDrawImage(image, x, y, currFrame);
}

// A hire is refused while one is running, while the button is unavailable, or when money is short.
// The dwarf appears 20 px above the button, goes to work through kePosAwal, and the price is taken
// after he is set up.
void TGarden_BtnKurcaci::hire() {
  if (loadingCounter > 0 || isAvaiable != 1 || moneygame < hargaPakai) return;
  // 0 means "not hired", so a hire at midnight is stamped one second later.
  loadingCounter = static_cast<float>(std::max(1, daySecondsNow()));
  tahunAwal = tahunBaru = sysCurrentDate();
  garden_AnimKurcaci.x = x;
  garden_AnimKurcaci.y = y - 20;
  garden_AnimKurcaci.isDraw = 1;
  garden_AnimKurcaci.activeCounter = loadingTime;
  garden_AnimKurcaci.kePosAwal();
  moneygame -= hargaPakai;
  currFrame = 0;
}

// A click needs a left press while over the button, then a left hit. Moving off the button clears
// the pressed flag, so a press made elsewhere never hires.
void TGarden_BtnKurcaci::cekMouseEvent(const TMouseTester& probe) {
  if (isDraw != 1 || image == 0) return;
  if (!probe.hits(image, x, y, currFrame)) {
    isDiklik = 0;
    return;
  }
  showItemToolTip(static_cast<int>(probe.x), static_cast<int>(probe.y), "", garden_dwarf::kDwarfCode);
  if (inpMouseDown(MOUSE_LEFT)) isDiklik = 1;
  if (inpMouseHit(MOUSE_LEFT) && isDiklik == 1) {
    isDiklik = 0;
    hire();
  }
}
