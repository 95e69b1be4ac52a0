// Pen animals, their troughs and their products.
#include <algorithm>

#include "farm/garden_day.h"
#include "farm/ranch_kinds.h"
#include "farm/ranch_pictures.h"
#include "farm/ranch_scene.h"
#include "persist/check_value.h"
#include "persist/profile.h"
#include "platform/gfx.h"
#include "platform/img.h"
#include "platform/inp.h"
#include "platform/snd.h"
#include "platform/sys.h"
#include "platform/txt.h"
#include "battle/control/level_timer.h"
#include "shell/balloons.h"
#include "shell/button_click.h"
#include "shell/common_sounds.h"
#include "shell/cursor.h"
#include "shell/farmer.h"
#include "shell/game_state.h"
#include "shell/mouse_tester.h"
#include "shell/text_helpers.h"
#include "shop/trophy_room.h"

TList<TRanch_Fodder> ranch_Fodder_List;
TList<TRanch_TernakAnim> ranch_TernakAnim_List;
TList<TRanch_Product> ranch_Product_List;

namespace ranch_animals {

constexpr int kCap = MONEY_LIMIT;
constexpr int kSellTool = 685;

// Maps the current scene code to its slot-occupancy array: 41 sheep, 42 cow, 43 chicken. Any other
// scene gets nullptr, and callers then skip the write.
int* slotFlags(int scene) {
  switch (scene) {
    case 41: return arrSlotSheep;
    case 42: return arrSlotCow;
    case 43: return arrSlotChicken;
    default: return nullptr;
  }
}

// Returns the guarded two-int pair that counts the owned animals of a kind: 1511 sheep, 1522 cow,
// and every other kind falls through to the chicken stock.
int (&ownedStock(int kind))[2] {
  if (kind == 1511) return arrStockSheep[0];
  if (kind == 1522) return arrStockCow[0];
  return arrStockChicken[0];
}

// Linear search that returns the first entry whose noUrut equals the slot, or nullptr. Troughs,
// products and animals are all tied to their slot this way.
template <class T>
std::shared_ptr<T> inSlot(const TList<T>& list, int slot) {
  for (auto o : list)
    if (o->noUrut == slot) return o;
  return nullptr;
}

// Balloons are matched on noBaris, which holds the slot number given to
// TBallonTextPlant::Generate.
std::shared_ptr<TBallonTextPlant> balloonOf(int slot) {
  for (auto b : ballonTextPlant_List)
    if (b->noBaris == slot) return b;
  return nullptr;
}

// Adds in long long so moneygame + amount cannot overflow int before the clamp. Only the upper end
// is clamped, to kCap.
void addMoney(int amount) { moneygame = static_cast<int>(std::min<long long>(kCap, 0LL + moneygame + amount)); }

// Picks the picture set for a kind. An out-of-range set index is clamped to the nearest edge:
// sheep to 0..SET_COUNT-1, cows and hens to 0..2. An unknown kind gets the hen sets.
const RanchPictureSet& setOf(int kind, int set) {
  if (kind == 1511) return kSheepSets[std::clamp(set, 0, SET_COUNT - 1)];
  if (kind == 1522) return kCowSets[std::clamp(set, 0, 2)];
  return kHenSets[std::clamp(set, 0, 2)];
}

// True only when the scene has a pen row, the slot exists in it and that slot is flagged mirrored.
bool mirroredSlot(int slot) {
  const RanchPenRow* pen = ranchPen(currLevelName);
  const RanchSlotRow* s = pen ? ranchSlot(*pen, slot) : nullptr;
  return s && s->mirrored;
}

// Draws with the slot's mirror.
void drawMirrored(int image, float x, float y, int frame, bool mirrored) {
  // Flips horizontally around this one draw and restores a scale of 1, 1 afterwards, so later
  // draws are not mirrored.
  if (mirrored) gfxSetScale(-1, 1);
  gfxDrawImage(image, x, y, frame);
  if (mirrored) gfxSetScale(1, 1);
}

// Hover glow: a half-alpha copy drawn with light blending over the normal image. The previous
// blend mode is restored, but alpha is set back to 1 rather than to its previous value.
void drawGlow(int image, float x, float y, int frame, bool mirrored) {
  const int blend = gfxGetBlend();
  gfxSetAlpha(0.5f);
  gfxSetBlend(BLEND_LIGHT);
  drawMirrored(image, x, y, frame, mirrored);
  gfxSetBlend(blend);
  gfxSetAlpha(1.0f);
}

}  // namespace ranch_animals

using namespace ranch_animals;

// --- troughs ----------------------------------------------------------------------------

std::shared_ptr<TRanch_Fodder> TRanch_Fodder::Generate(int kind, int slot) {
  auto f = std::make_shared<TRanch_Fodder>();
  f->tipe = kind;
  f->noUrut = slot;
  // If the scene has no pen row, image stays 0.
  if (const RanchPenRow* pen = ranchPen(currLevelName)) f->image = ranchPicture(pen->troughPicture);
  // A new trough starts hidden and empty. It is drawn only after fodder is placed in
  // cekMouseEvent.
  f->isDraw = 0;
  f->isEmpty = 1;
  f->setPosFodder(slot);
  ranch_Fodder_List.addLast(f);
  return f;
}

void TRanch_Fodder::setPosFodder(int slot) {
  const RanchPenRow* pen = ranchPen(currLevelName);
  const RanchSlotRow* s = pen ? ranchSlot(*pen, slot) : nullptr;
  // An unknown slot leaves x and y unchanged.
  if (!s) return;
  x = ranchSlotX(*s) + static_cast<float>(s->troughDx);
  y = ranchSlotY(*s) + static_cast<float>(s->troughDy);
}

void TRanch_Fodder::hapus() { ranch_Fodder_List.remove(this); }

void TRanch_Fodder::update() { draw(); }

void TRanch_Fodder::draw() {
  const bool m = mirroredSlot(noUrut);
  // A filled trough is drawn normally. An empty one shows only as a glow while hovered, which
  // marks it as fillable.
  if (isDraw == 1) drawMirrored(image, x, y, currFrame, m);
  else if (isHover == 1 && isEmpty == 1) drawGlow(image, x, y, currFrame, m);
}

void TRanch_Fodder::cekMouseEvent(const TMouseTester& probe) {
  const RanchPenRow* pen = ranchPen(currLevelName);
  // Filling needs all of these: a pen row, an empty trough, no sale dialog open, and the farmer
  // holding the pen's fodder tool.
  if (!pen || isEmpty != 1 || ranch_LevUtama.isDrawDialogPanel == 1 || farmerAnim.tipeBag != pen->fodderTool) return;
  auto animal = inSlot(ranch_TernakAnim_List, noUrut);
  // The slot's animal must be waiting (state 1). An adult with jmlMakan above 1 takes no more
  // fodder.
  if (!animal || animal->state != 1 || (animal->isAdult() && animal->jmlMakan > 1)) return;
  if (!probe.hits(image, x, y, currFrame)) return;
  // Hover is cleared on every trough first, so only this one glows.
  for (auto f : ranch_Fodder_List) f->isHover = 0;
  isHover = 1;
  // Press then release: a mouse-down arms isDiklik, and the click counts only on a hit while
  // armed.
  if (inpMouseDown(MOUSE_LEFT)) isDiklik = 1;
  if (!(inpMouseHit(MOUSE_LEFT) && isDiklik == 1)) return;
  isDiklik = 0;
  sndPlaySound(soundTake, sfxChannelCommon);
  isDraw = 1;
  isEmpty = 0;
  // Moves the animal to eating (state 3), which counts the meal and hides its balloon.
  animal->changeState(3);
  // Every tool button of the pen's fodder kind uses up one item.
  for (auto t : ranch_FarmTool_List)
    if (t->tipe == pen->fodderTool) t->itemDipakai();
  farmerAnim.reset();
  for (auto f : ranch_Fodder_List) f->isHover = 0;
}

// --- products ---------------------------------------------------------------------------

std::shared_ptr<TRanch_Product> TRanch_Product::Generate(int kind, int slot, float ax, float ay) {
  auto p = std::make_shared<TRanch_Product>();
  p->tipe = kind;
  p->noUrut = slot;
  if (const RanchPenRow* pen = ranchPen(currLevelName)) {
    // Normal and gold start as the same two-frame picture. The product shows frame 0 when normal
    // and frame 1 when gold (jmlWol == 5).
    p->imageNormal = p->imageGold = p->image = ranchPicture(pen->productPicture, pen->productW, pen->productH, 2);
  }
  p->isDraw = 0;
  // Placed at the animal's coordinates plus the slot's product offset.
  p->setPosProduct(slot, ax, ay);
  ranch_Product_List.addLast(p);
  return p;
}

void TRanch_Product::setPosition(float px, float py) {
  x = px;
  y = py;
}

void TRanch_Product::setPosProduct(int slot, float ax, float ay) {
  const RanchPenRow* pen = ranchPen(currLevelName);
  const RanchSlotRow* s = pen ? ranchSlot(*pen, slot) : nullptr;
  // An unknown slot leaves the position unchanged.
  if (!s) return;
  setPosition(ax + static_cast<float>(s->productDx), ay + static_cast<float>(s->productDy));
}

void TRanch_Product::hapus() { ranch_Product_List.remove(this); }

void TRanch_Product::update() { draw(); }

void TRanch_Product::draw() {
  if (isDraw != 1) return;
  const bool m = mirroredSlot(noUrut);
  drawMirrored(image, x, y, currFrame, m);
  if (isHover == 1) drawGlow(image, x, y, currFrame, m);
}

void TRanch_Product::cekMouseEvent(const TMouseTester& probe) {
  // isHover is reset on every call, so the glow ends as soon as the pointer leaves.
  isHover = 0;
  if (isDraw != 1 || ranch_LevUtama.isDrawDialogPanel == 1) return;
  if (!probe.hits(image, x, y, currFrame)) {
    isDiklik = 0;
    return;
  }
  isHover = 1;
  if (inpMouseDown(MOUSE_LEFT)) isDiklik = 1;
  if (!(inpMouseHit(MOUSE_LEFT) && isDiklik == 1)) return;
  isDiklik = 0;
  sndPlaySound(soundTake, sfxChannelCommon);
  isDraw = 0;
  auto animal = inSlot(ranch_TernakAnim_List, noUrut);
  if (!animal) return;
  // In the hen pen (43), state 4 pays through updateProduk and then returns to state 1 by itself.
  // In the other pens, the animal goes back to waiting and is paid here.
  if (currLevelName == 43) {
    animal->changeState(4);
  } else {
    animal->changeState(1);
    animal->updateProduk();
    sysDebugPrint("AMBIL PRODUK");
  }
}

// --- animals ----------------------------------------------------------------------------

TRanch_TernakAnim::TRanch_TernakAnim() { sfxkanal1 = sndAllocChannel(); }
TRanch_TernakAnim::~TRanch_TernakAnim() { sndReleaseChannel(sfxkanal1); }

// flag 1 pauses the channel and 0 resumes it; any other value only sets the volume.
void TRanch_TernakAnim::updateVolumeSFX(int flag) {
  sndSetChannelVolume(sfxkanal1, volumeSFX);
  if (flag == 1) sndPauseChannel(sfxkanal1);
  else if (flag == 0) sndResumeChannel(sfxkanal1);
}

void TRanch_TernakAnim::stopKanalSFX() { sndStopChannel(sfxkanal1); }

std::shared_ptr<TRanch_TernakAnim> TRanch_TernakAnim::Generate(int kind, int slot) {
  const RanchKindRow* k = ranchKind(kind);
  const RanchPenRow* pen = ranchPen(currLevelName);
  // Returns nullptr and creates nothing when the kind, pen or slot is unknown.
  if (!k || !pen || ranchSlotIndex(*pen, slot) < 0) return nullptr;
  auto a = std::make_shared<TRanch_TernakAnim>();
  a->tipe = kind;
  a->hargaJual = k->hargaJual;
  a->hargaJualWol = k->hargaJualWol;
  a->hargaJualWolEmas = k->hargaJualWolEmas;
  a->noUrut = slot;
  a->setPosTernak(slot);
  a->jmlMakan = a->jmlWol = 0;
  a->currFrame = 0;
  a->stepTumbuh = 1;
  a->isDiklik = a->isHover = 0;
  a->isDraw = 1;
  // Hunger and day timers are in seconds: 10800 s is three hours.
  a->hungerTime = a->hungerCounter = a->hungerTimeORI = 10800;
  // The meal clock starts at the current second of the day and date; dayRuleOver compares against
  // both.
  a->dayCounter = daySecondsNow();
  a->dayTime = 10800;
  a->tahunAwal = a->tahunBaru = sysCurrentDate();
  a->state = 1;
  a->picSet = SET_STEP1;
  // The sale dialog.
  const TRanch_LevUtama& u = ranch_LevUtama;
  // The sale dialog sits at fixed offsets from the pen background. Its buttons are 98 px left and
  // 99 px right of the panel, 48 px below it.
  a->xDialogPanel = u.xBG + 553;
  a->yDialogPanel = u.yBG + 369;
  a->imageDialogPanel = ranchPicture("ranch_dialogBG.png");
  a->xDialogHarga = a->xDialogPanel - 2;
  a->yDialogHarga = a->yDialogPanel - 2;
  a->imageDialogHarga = ranchPicture("ranch_dialogHarga.png", 200, 40, 3);
  // Price-label frame: 10000 gives 0, 15000 gives 1, and any other price gives 2.
  a->currFrameDialogHarga = k->hargaJual == 10000 ? 0 : k->hargaJual == 15000 ? 1 : 2;
  a->imageDialogBtn_Yes = a->imageDialogBtn_No = ranchDialogButtons();
  a->xDialogBtn_Yes = a->xDialogPanel - 98;
  a->yDialogBtn_Yes = a->yDialogPanel + 48;
  a->xDialogBtn_No = a->xDialogPanel + 99;
  a->yDialogBtn_No = a->yDialogPanel + 48;
  sndSetChannelVolume(a->sfxkanal1, volumeSFX);
  ranch_TernakAnim_List.addLast(a);
  registerSounding(a.get(), SOUND_ORDER_RANCH_ANIMAL);
  // Marks the slot occupied in the scene's array. removeFromPen clears the flag again.
  if (int* flags = slotFlags(currLevelName)) flags[ranchSlotIndex(*pen, slot)] = 1;
  // A slot keeps one product place: a sold animal's is taken over.
  if (auto p = inSlot(ranch_Product_List, slot)) {
    p->isDraw = 0;
    p->currFrame = 0;
    p->setPosProduct(slot, a->x, a->y);
  } else {
    // With no earlier product in the slot, a new one of the kind's product code is made.
    TRanch_Product::Generate(k->product, slot, a->x, a->y);
  }
  // The balloon must exist before changeImage(1), which places it beside the animal.
  TBallonTextPlant::Generate(slot, 0, a->x, a->y, k->balloonHungry);
  a->changeImage(1);
  return a;
}

void TRanch_TernakAnim::setPosition(float px, float py) {
  x = px;
  y = py;
}

void TRanch_TernakAnim::setPosTernak(int slot) {
  const RanchPenRow* pen = ranchPen(currLevelName);
  const RanchSlotRow* s = pen ? ranchSlot(*pen, slot) : nullptr;
  if (s) setPosition(ranchSlotX(*s), ranchSlotY(*s));
}

void TRanch_TernakAnim::changeImage(int n) {
  stateact = n;
  // Step clamped to 1..3 so both the set index and the balloonDx/balloonDy rows stay in range.
  const int step = std::clamp(stepTumbuh, 1, 3);
  // Only an adult sheep switches sets. Strip 8 keeps at least SET_ADULT; 4 with no meals gives
  // SET_SHORN; 1 after one meal gives SET_GROWING; anything else gives SET_ADULT. Other animals
  // use set step-1, so steps 1-3 map to sets 0-2.
  if (tipe == 1511 && step == 3) {
    // The machine strip keeps the set it was called from.
    if (n == 8) picSet = std::max<int>(picSet, SET_ADULT);
    else if (n == 4 && jmlMakan == 0) picSet = SET_SHORN;
    else if (n == 1 && jmlMakan == 1) picSet = SET_GROWING;
    else picSet = SET_ADULT;
  } else {
    picSet = step - 1;
  }
  const RanchPictureSet& s = setOf(tipe, picSet);
  imageIdle = ranchAnimalPicture(s, s.idle);
  imageEat = ranchAnimalPicture(s, s.eat);
  imageChew = ranchAnimalPicture(s, s.chew);
  maxFrameIdle = s.idle.cells;
  maxFrameEat = s.eat.cells;
  maxFrameChew = s.chew.cells;
  // Only sets with a special strip load one. The gold variant is used once jmlWol exceeds 4.
  if (s.spc.cells > 0) {
    const RanchStrip& spc = jmlWol > 4 ? s.spcGold : s.spc;
    imageSpc = ranchAnimalPicture(s, spc);
    maxFrameSpc = spc.cells;
  }
  // n == 8 shows the special (machine) strip where the set has one; otherwise the idle strip.
  if (n == 8 && s.spc.cells > 0) {
    image = imageSpc;
    maxFrame = maxFrameSpc;
  } else {
    image = imageIdle;
    maxFrame = maxFrameIdle;
  }
  // Keeps the frame inside the new strip; for example, frame 9 on an 8-cell strip becomes 7. The
  // max(0, …) guards a strip with no cells.
  currFrame = std::clamp(currFrame, 0, std::max(0, maxFrame - 1));
  // The balloon stands beside it.
  const RanchKindRow* k = ranchKind(tipe);
  auto b = balloonOf(noUrut);
  if (!k || !b) return;
  // Outside the hen pen, slots 1-3 put the balloon left of the animal. In the hen pen it always
  // goes right, and slots 1, 2, 7, 8 take the first offset column.
  const bool left = currLevelName != 43 && noUrut <= 3;
  int dx;
  if (currLevelName == 43) {
    const bool first = noUrut == 1 || noUrut == 2 || noUrut == 7 || noUrut == 8;
    dx = first ? k->balloonDx[step - 1][0] : k->balloonDx[step - 1][1];
  } else {
    dx = left ? k->balloonDx[step - 1][0] : k->balloonDx[step - 1][1];
  }
  b->x = left ? x - static_cast<float>(dx) : x + static_cast<float>(dx);
  // For example, in the sheep pen slot 2 at step 3 gets x - balloonDx[2][0]. The balloon is also
  // raised an extra 60 px above its row offset.
  b->y = y - static_cast<float>(k->balloonDy[step - 1]) - 60.0f;
}

void TRanch_TernakAnim::changeState(int n) {
  const RanchKindRow* k = ranchKind(tipe);
  if (!k) return;
  auto trough = inSlot(ranch_Fodder_List, noUrut);
  auto product = inSlot(ranch_Product_List, noUrut);
  auto balloon = balloonOf(noUrut);
  const int scene = currLevelName;
  // State 1, waiting: the trough is emptied and hidden, and the hunger counter restarts.
  if (n == 1) {
    state = 1;
    stateact = 1;
    image = imageIdle;
    maxFrame = maxFrameIdle;
    currFrame = 0;
    if (trough) {
      trough->isEmpty = 1;
      trough->isDraw = 0;
    }
    hungerCounter = hungerTime;
    // One meal finishes an adult cow or hen. The cow gets the ready marker (so the milking tool
    // fits) and balloon 972. The hen shows its product, gold when jmlWol is 5. A shorn sheep
    // switches to its regrowing set.
    if (jmlMakan == 1 && isAdult()) {
      if (tipe == 1522 && scene == 42) {
        jmlMakan = markerCowReady;
        hungerCounter = 0;
        if (balloon) balloon->resetTipe(972);
      } else if (tipe == 1533 && scene == 43) {
        jmlMakan = markerChickenReady;
        hungerCounter = 0;
        if (product) {
          product->image = jmlWol == 5 ? product->imageGold : product->imageNormal;
          product->currFrame = jmlWol == 5 ? 1 : 0;
          product->isDraw = 1;
        }
      } else if (tipe == 1511 && scene == 41 && picSet == SET_SHORN) {
        changeImage(1);
      }
    } else if (jmlMakan == 2 && isAdult() && tipe == 1511 && scene == 41) {
      jmlMakan = markerSheepReady;
      hungerCounter = 0;
      if (picSet == SET_GROWING) changeImage(1);
      if (balloon) balloon->resetTipe(961);
    } else if (jmlMakan == 5) {
      if (stepTumbuh < 3) {
        stepTumbuh += 1;
        sysDebugPrint("stepTumbuh = " + txtFromInt(stepTumbuh));
      }
      changeImage(1);
      jmlMakan = 0;
    }
    // The balloon stays hidden while a hen's product waits.
    if (jmlMakan != markerChickenReady && balloon) balloon->isDraw = 1;
  } else if (n == 3) {
    state = 3;
    stateact = 3;
    image = imageEat;
    maxFrame = maxFrameEat;
    currFrame = 0;
    dayCounter = daySecondsNow();
    tahunAwal = tahunBaru = sysCurrentDate();
    // Meals per cycle: 5 for young animals, 1 for adult cows, 2 for other adults. A finished cycle
    // resets the count before this meal adds one, never past 5. For example, an adult cow at 1
    // goes to 0, then to 1.
    const int done = !isAdult() ? 5 : tipe == 1522 ? 1 : 2;
    if (jmlMakan >= done && jmlMakan <= 5) jmlMakan = 0;
    if (jmlMakan < 5) {
      jmlMakan += 1;
      sysDebugPrint("jmlMakan = " + txtFromInt(jmlMakan));
    }
    if (balloon) {
      balloon->isDraw = 0;
      balloon->resetTipe(k->balloonHungry);
    }
  } else if (n == 4) {
    state = 4;
    if (scene == 43) updateProduk();
    jmlMakan = 0;
    if (balloon) {
      balloon->isDraw = 0;
      balloon->resetTipe(k->balloonHungry);
    }
    // Sheep and cows play the machine strip; update reveals the product when that strip ends. Hens
    // go straight back to waiting.
    if (scene == 41 || scene == 42) {
      currFrame = 0;
      changeImage(8);
    } else {
      changeState(1);
    }
  }
}

void TRanch_TernakAnim::updateProduk() {
  sysDebugPrint("jmlWol = " + txtFromInt(jmlWol));
  // jmlWol counts ordinary products. Values 0-4 pay the normal price and step up; at 5 the gold
  // price is paid and the count resets, so every sixth product is gold.
  if (jmlWol < 5) {
    tambahBioCounter(0);
    addMoney(hargaJualWol);
    jmlWol += 1;
  } else {
    tambahBioCounter(1);
    addMoney(hargaJualWolEmas);
    jmlWol = 0;
  }
  cekTrophyUnlocked(8);
  sysDebugPrint("jmlWol2 = " + txtFromInt(jmlWol));
}

void TRanch_TernakAnim::tambahBioCounter(int kind) {
  const RanchKindRow* k = ranchKind(tipe);
  if (!k) return;
  // Counter row: kind 0 product, 1 gold, anything else sold. The row is clamped to 1..9 and then
  // made zero-based.
  const int row = kind == 0 ? k->bioProduct : kind == 1 ? k->bioGold : k->bioSold;
  int (&pair)[2] = arrBioCounter_Ranch[std::clamp(row, 1, 9) - 1];
  setGuarded(pair, std::min(kCap, guardedValue(pair) + 1));
}

void TRanch_TernakAnim::sellTernak() {
  // hapus comes last: it lowers the owned stock and takes the animal off the pen.
  addMoney(hargaJual);
  cekTrophyUnlocked(8);
  tambahBioCounter(2);
  hapus();
}

void TRanch_TernakAnim::removeFromPen() {
  // The slot's product is only hidden, not removed; Generate reuses it for the next animal in this
  // slot.
  stopKanalSFX();
  if (auto b = balloonOf(noUrut)) b->hapus();
  if (auto f = inSlot(ranch_Fodder_List, noUrut)) {
    f->isEmpty = 1;
    f->isDraw = 0;
  }
  if (auto p = inSlot(ranch_Product_List, noUrut)) p->isDraw = 0;
  const RanchPenRow* pen = ranchPen(currLevelName);
  int* flags = slotFlags(currLevelName);
  if (pen && flags && ranchSlotIndex(*pen, noUrut) >= 0) flags[ranchSlotIndex(*pen, noUrut)] = 0;
  // Removal comes last, since every step before it reads this object's fields.
  ranch_TernakAnim_List.remove(this);
}

void TRanch_TernakAnim::hapus() {
  int (&owned)[2] = ownedStock(tipe);
  // The owned count drops by one but never below 0.
  setGuarded(owned, std::max(0, guardedValue(owned) - 1));
  removeFromPen();
}

void TRanch_TernakAnim::update() {
  if (isDraw != 1) return;
  // A meal runs while the animal eats and its hunger counter is set; a
  // meal begun at midnight (day second 0) ends too.
  if (state == 3 && hungerCounter > 0 && dayRuleOver(dayCounter, dayTime, selisih, tahunAwal, tahunBaru)) {
    hungerCounter = 0;
    changeState(1);
    // The day clock restarts from now once the meal ends.
    dayCounter = daySecondsNow();
  }
  currFrame += 1;
  // When a strip ends: the eat strip chains into the chew strip (stateact 7), which then loops.
  // The machine strip in state 4 reveals the product (gold frame when jmlWol is 5) and switches to
  // changeImage(4).
  if (currFrame >= maxFrame) {
    currFrame = 0;
    if (stateact == 3) {
      stateact = 7;
      image = imageChew;
      maxFrame = maxFrameChew;
    } else if (state == 4 && stateact == 8) {
      if (auto p = inSlot(ranch_Product_List, noUrut)) {
        p->image = jmlWol == 5 ? p->imageGold : p->imageNormal;
        p->currFrame = jmlWol == 5 ? 1 : 0;
        p->isDraw = 1;
      }
      stopKanalSFX();
      changeImage(4);
    }
  }
  currWaktuGame = waktuGame;
  draw();
}

void TRanch_TernakAnim::draw() {
  if (isDraw != 1) return;
  const bool m = mirroredSlot(noUrut);
  drawMirrored(image, x, y, currFrame, m);
  if (isHover == 1) drawGlow(image, x, y, currFrame, m);
  // The slot's product is updated right after the animal, so it draws on top of it.
  if (auto p = inSlot(ranch_Product_List, noUrut)) p->update();
}

void TRanch_TernakAnim::drawDialogPanel() {
  if (isDrawDialogPanel != 1) return;
  gfxDrawImage(imageDialogPanel, xDialogPanel, yDialogPanel);
  gfxDrawImage(imageDialogHarga, xDialogHarga, yDialogHarga, currFrameDialogHarga);
  gfxDrawImage(imageDialogBtn_Yes, xDialogBtn_Yes, yDialogBtn_Yes, currFrameDialogBtn_Yes);
  gfxDrawImage(imageDialogBtn_No, xDialogBtn_No, yDialogBtn_No, currFrameDialogBtn_No);
}

namespace ranch_animals {

// One of the dialog's buttons under the shared press-and-click rule: true on its click.
bool dialogButton(int image, float bx, float by, int& frame, int up, int over, int& armed, const TMouseTester& probe) {
  // Copies the fields into a local struct that buttonClicked accepts, then writes the frame and
  // armed state back to the caller's members.
  struct {
    int image, currFrame, upFrame, overFrame, isDiklik;
  } b{image, frame, up, over, armed};
  const bool clicked = buttonClicked(b, probe, bx, by);
  frame = b.currFrame;
  armed = b.isDiklik;
  return clicked;
}

// Only adults fit: tool 684 in pen 41 on the sheep-ready marker, 686 in pen 42 on the cow-ready
// marker. Any other tool fits nothing.
bool machineFits(const TRanch_TernakAnim& a, int tool) {
  if (!a.isAdult()) return false;
  if (tool == 684) return currLevelName == 41 && a.jmlMakan == markerSheepReady;
  if (tool == 686) return currLevelName == 42 && a.jmlMakan == markerCowReady;
  return false;
}

}  // namespace ranch_animals

void TRanch_TernakAnim::cekMouseEvent(const TMouseTester& probe) {
  if (isDraw != 1) return;
  // While this animal's dialog is open, only its buttons are handled, and No is tested only when
  // Yes did not click. Either button closes the dialog on both the animal and the panel; Yes
  // sells.
  if (isDrawDialogPanel == 1) {
    const bool yes = dialogButton(imageDialogBtn_Yes, xDialogBtn_Yes, yDialogBtn_Yes, currFrameDialogBtn_Yes,
                                  upFrameDialogBtn_Yes, overFrameDialogBtn_Yes, isDiklikDialogBtn_Yes, probe);
    const bool no = !yes && dialogButton(imageDialogBtn_No, xDialogBtn_No, yDialogBtn_No, currFrameDialogBtn_No,
                                         upFrameDialogBtn_No, overFrameDialogBtn_No, isDiklikDialogBtn_No, probe);
    if (!yes && !no) return;
    isDrawDialogPanel = 0;
    ranch_LevUtama.isDrawDialogPanel = 0;
    farmerAnim.reset();
    if (yes) sellTernak();
    return;
  }
  isHover = 0;
  // Another animal's open dialog blocks all hovering and clicks here.
  if (ranch_LevUtama.isDrawDialogPanel == 1) return;
  if (!probe.hits(image, x, y, currFrame)) {
    isDiklik = 0;
    return;
  }
  isHover = 1;
  if (state == 3) {
    // An eating animal shows the time left in its day as a tooltip, floored at 0. For example,
    // 10800 - 3600 shows secondsToTime(7200). The colour is set back to white afterwards.
    const std::string left = secondsToTime(std::max(0, dayTime - selisih));
    const float mx = probe.x, my = probe.y;
    gfxSetColor(255, 255, 255);
    gfxDrawRect(mx + 17, my + 11, static_cast<float>(gfxTextWidth(left) + 6), static_cast<float>(gfxTextHeight(left) + 2));
    gfxSetColor(0, 0, 0);
    gfxDrawText(left, mx + 20, my + 12);
    gfxSetColor(255, 255, 255);
  }
  const int tool = farmerAnim.tipeBag;
  const bool machine = machineFits(*this, tool);
  const bool sell = tool == kSellTool && isAdult();
  // Clicks count only with a fitting machine tool or with the sell tool on an adult.
  if (!machine && !sell) return;
  if (inpMouseDown(MOUSE_LEFT)) isDiklik = 1;
  if (!(inpMouseHit(MOUSE_LEFT) && isDiklik == 1)) return;
  isDiklik = 0;
  sndPlaySound(soundTake, sfxChannelCommon);
  if (machine) {
    changeState(4);
    const RanchPenRow* pen = ranchPen(currLevelName);
    // The pen's machine sound plays on the animal's own channel, and only when the sound name is
    // not empty.
    if (pen && pen->machineSound[0]) sndPlaySound(ranchSound(pen->machineSound), sfxkanal1);
    farmerAnim.reset();
  } else {
    // Selling first opens the confirmation dialog and hides the object cursor.
    isDrawDialogPanel = 1;
    ranch_LevUtama.isDrawDialogPanel = 1;
    cursorObjek.isDraw = 0;
  }
}
