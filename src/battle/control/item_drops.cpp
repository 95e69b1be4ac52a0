// Item drops: lying, collected, flying home and delivered.
#include "battle/control/item_drops.h"

#include <algorithm>
#include <string>

#include "battle/control/battle_frame.h"
#include "battle/control/hud.h"
#include "battle/control/level_sections.h"
#include "battle/control/level_setup.h"
#include "battle/control/powers.h"
#include "battle/panels/new_item.h"
#include "battle/panels/statistics.h"
#include "battle/panels/tutorial.h"
#include "battle/plants/bag_trap.h"
#include "battle/plants/plant_anim.h"
#include "battle/plants/plant_kinds.h"
#include "kinds/weapons.h"
#include "persist/profile.h"
#include "platform/gfx.h"
#include "platform/img.h"
#include "platform/inp.h"
#include "platform/snd.h"
#include "platform/txt.h"
#include "shell/asset_loaders.h"
#include "shell/asset_table.h"
#include "shell/common_sounds.h"
#include "shell/distance.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/mouse_tester.h"
#include "shell/sound_control.h"

// The list the level save walks; Generate and hapus use the list of the drop's own world instead.
TList<TItemDrop> itemDrop_List;

// A linear search that returns the first kind with this code. It gives nullptr for a code no kind
// has, and every caller checks for that.
const ItemDropKind* itemDropKindOf(int code) {
  for (const auto& k : kItemDropKinds)
    if (k.code == code) return &k;
  return nullptr;
}

namespace {

// A flying drop counts as arrived once its whole-pixel distance to the target is at most this, and
// it is then delivered.
constexpr float kArrive = 51.0f;

// Gold comes with the Treasure Boar's pictures; a crop of boar mania or a
// boar carrying gold may drop it while no Treasure Boar has come.
constexpr AssetRow kGoldRow{"./images//enemy/musuh11/itemDropGold_1.png", "itemDropGold_1", 104, 78, 15, IMG_FILTERED};

// The amount picture's frame: the harvest's figures 50, 75, 100, 200.
int amountFrame(int amount) {
  // For example, a harvest of 75 shows frame 2; any amount not listed shows frame 0.
  switch (amount) {
    case 50: return 1;
    case 75: return 2;
    case 100: return 3;
    case 200: return 4;
    default: return 0;
  }
}

// Each of these codes flies to the power button of the same code, and delivery adds to that
// button's count.
bool isPowerItem(int code) { return code == 711 || code == 721 || code == 731; }

// The picture of a sack's weapon or a fruit, read from the kind's set each
// time: a set released while the drop lies shows nothing.
int dropPicture(const TItemDrop& d) {
  // The kind's own picture wins. Otherwise a sack shows its weapon's idle picture and anything
  // else its plant's crop picture. Any failed lookup gives 0, which draw skips.
  const ItemDropKind* k = itemDropKindOf(d.tipe);
  if (!k) return 0;
  if (k->picture) return assetSlotValue(k->picture);
  if (k->sack) {
    const int weapon = weaponCodeOfBag(d.tipe);
    const WeaponKindInfo* w = weaponKindOfCode(weapon);
    return w ? itemAssetSlot(weapon, "animSenjata_" + std::to_string(w->k) + "_Idle_1") : 0;
  }
  const PlantKindInfo* p = plantKindOfCrop(d.tipe);
  return p ? itemAssetSlot(p->bagCode, "animCrop_" + std::to_string(p->n)) : 0;
}

// The first button with this code, or nullptr. Then cekMouseEvent leaves the target unchanged and
// deliver adds nothing.
std::shared_ptr<TBtnPower> powerButton(TWorld& w, int code) {
  for (auto b : w.btnPower_List)
    if (b->tipe == code) return b;
  return nullptr;
}

// Where a bag of `bag` stands, or the slot addTrapBagItem will give it.
void bagPlace(TWorld& w, int bag, float& x, float& y) {
  // The default height covers the case where no bag of this kind stands yet.
  y = BAG_TRAP_Y;
  if (auto b = bagTrapWithTipe(bag, w)) {
    x = b->x;
    y = b->y;
    return;
  }
  // The next slot's x is spaced by the first bag's picture width, or 0 while no bag exists.
  float width = 0;
  if (auto first = w.bagTrap_List.first()) width = static_cast<float>(imgWidth(first->image));
  x = bagTrapSlotX(w.bagTrap_List.count() + 1, width);
}

// With an empty list, x and y keep the values they had.
void firstDigit(auto& list, float& x, float& y) {
  if (auto d = list.first()) {
    x = d->x;
    y = d->y;
  }
}

// The sack lies in the new-item glow, which the reward's pictures may take
// away and bring back: the drop asks for it again and keeps no old handle.
void sackGlow(TItemDrop& d) {
  TNewItem::ImageKontrol(0, 0, "LOAD_CAHAYA");
  d.imageCahaya = imageNewItem_Cahaya;
  if (d.imageCahaya) imgMidHandle(d.imageCahaya);
}

// While either panel shows, drops neither age, animate nor fly, but update still draws them.
bool dropsHalted() { return newItem.isDraw == 1 || bgStatistik.isMuncul == 1; }

}  // namespace

std::shared_ptr<TItemDrop> TItemDrop::Generate(int column, int row, int code, TWorld& world) {
  const ItemDropKind* k = itemDropKindOf(code);
  if (!k) return nullptr;
  auto d = std::make_shared<TItemDrop>();
  d->world = &world;
  d->noBaris = row;
  d->noKolom = column;
  d->tipe = code;
  // The position is the grid line of the clamped column and row plus the kind's offset; gold in
  // boar mania shifts further.
  const int c = std::clamp(column, 0, GRID_COLS), r = std::clamp(row, 0, GRID_ROWS);
  d->x = static_cast<float>(world.arrColX[c]) + k->dx;
  d->y = static_cast<float>(world.arrRowY[r]) + k->dy;
  if (code == 781 && currGameMode == MODE_BOARMANIA) {
    d->x += BOARMANIA_GOLD_DX;
    d->y += BOARMANIA_GOLD_DY;
  }
  d->maxFrame = k->frames;
  d->poin = k->amount;
  d->delayHilang = k->lifetime;
  // This snapshot lets update count the lifetime in world clock changes rather than frames.
  d->currWaktuGame = world.waktuGame;
  d->currSkala = 1;
  if (code == 781) loadAssetRowIfEmpty(kGoldRow);
  // A sack loads its weapon's pictures and lies in a glow centred on the drop.
  if (k->sack) {
    ImageKontrolSenjata(weaponCodeOfBag(code), AssetAction::Load);
    d->isAdaKarung = 1;
    sackGlow(*d);
    d->xCahaya = d->x;
    d->yCahaya = d->y;
  }
  d->image = dropPicture(*d);
  if (d->image) imgMidHandle(d->image);
  d->imageNilai = imageAnimPanenBuah_Nilai;
  if (d->imageNilai) imgMidHandle(d->imageNilai);
  // The amount picture starts 10 px above the drop.
  d->currFrameNilai = amountFrame(d->poin);
  d->xNilai = d->x;
  d->yNilai = d->y - 10;
  d->yNilaiTujuan = d->y - 30;
  world.itemDrop_List.addLast(d);
  return d;
}

int TItemDrop::dist(float x1, float y1, float x2, float y2) {
  return wholeDistance(x1, y1, x2, y2);
}

void TItemDrop::hapus() { world->itemDrop_List.remove(this); }

void TItemDrop::cekMouseEvent(const TMouseTester& probe) {
  // Input is ignored while the battle is stopped or the drop is already flying.
  if (isBattleStop == 1 || playAnim == 1) return;
  TWorld& w = *world;
  if (isAdaKarung == 1) {
    if (!probe.hits(imageCahaya, xCahaya, yCahaya, currFrameCahaya)) return;
    // With every slot taken the bag could find no place: the sack waits.
    if (w.bagTrap_List.count() >= totalBagTrapSlot) return;
    // The bag slot is claimed at click time, so the flight has a fixed target; deliver later fills
    // that slot by its number.
    addTrapBagSlot(tipe, 0, 0, w);
    auto bag = w.bagTrap_List.last();
    if (!bag) return;
    noUrutTrap = bag->noUrut;
    xTujuan = bag->x;
    yTujuan = bag->y;
    isAdaKarung = 0;
    playAnim = 1;
    sndPlaySound(soundTake, sfxChannelCommon);
    return;
  }
  // Leaving the picture clears the pressed state.
  if (!probe.hits(image, x, y, currFrame)) {
    isDiklik = 0;
    return;
  }
  // isDiklik follows the held button. The pick itself needs a fresh click that the tutorial allows
  // for this kind.
  if (inpMouseDown(MOUSE_LEFT)) isDiklik = 1;
  if (!inpMouseHit(MOUSE_LEFT)) return;
  if (isTutorActionAllowed(-1, -1, tipe) != 1) return;
  sndPlaySound(soundTakeFruit, sfxChannelCommon);
  isDiklik = 0;
  playAnim = 1;
  if (isPowerItem(tipe)) {
    if (auto b = powerButton(w, tipe)) {
      xTujuan = b->x;
      yTujuan = b->y;
    }
  } else if (tipe == 781) {
    // In boar mania, gold flies to the level points. Elsewhere it flies to the profile money and
    // shows its amount.
    if (currGameMode == MODE_BOARMANIA) {
      firstDigit(w.nilaiLevel_List, xTujuan, yTujuan);
    } else {
      firstDigit(w.moneyGame_List, xTujuan, yTujuan);
      isDrawNilai = 1;
    }
  } else if (const ItemDropKind* k = itemDropKindOf(tipe); k && k->bag) {
    bagPlace(w, k->bag, xTujuan, yTujuan);
  }
}

// Assets and glow are refreshed first, then movement runs unless halted. Drawing comes last and
// always happens, except when the drop was just removed.
void TItemDrop::update() {
  // The last Treasure Boar gone takes the gold picture with its set; the
  // gold it left must still be seen and clicked.
  if (tipe == 781) loadAssetRowIfEmpty(kGoldRow);
  if (isAdaKarung == 1) sackGlow(*this);
  if (!dropsHalted()) {
    if (playAnim == 0) {
      if (world->waktuGame != currWaktuGame) {
        currWaktuGame = world->waktuGame;
        // A lifetime of 0 or below never expires. For example, 3 removes the drop on the third
        // clock change. The return keeps a removed drop from being drawn.
        if (delayHilang > 0) {
          delayHilang -= 1;
          if (delayHilang <= 0) {
            hapus();
            return;
          }
        }
      }
      if (maxFrame > 0) currFrame = (currFrame + 1) % maxFrame;
      if (isAdaKarung == 1 && maxFrameCahaya > 0) currFrameCahaya = (currFrameCahaya + 1) % maxFrameCahaya;
    } else {
      const ItemDropKind* k = itemDropKindOf(tipe);
      const bool keepsSize = k && (k->sack || k->bag);
      // A flying non-sack freezes on frame min(5, maxFrame-1): with 8 frames that is 5, with 3
      // frames it is 2.
      if (!(k && k->sack)) currFrame = std::min(5, std::max(0, maxFrame - 1));
      // The drop shrinks by 0.1 a frame down to 0.5, which takes 5 frames from full size. Sacks
      // and bags keep their size.
      if (!keepsSize && currSkala > 0.5f) currSkala = std::max(0.5f, currSkala - 0.1f);
      // Arrival is checked before stepping, so the drop never overshoots by more than one step.
      if (static_cast<float>(dist(x, y, xTujuan, yTujuan)) <= kArrive) {
        deliver();
        return;
      }
      // Each frame the drop moves ITEM_DROP_SPEED along the straight line to the target.
      const float angle = rtAtan2Deg(yTujuan - y, xTujuan - x);
      x += ITEM_DROP_SPEED * rtCosDeg(angle);
      y += ITEM_DROP_SPEED * rtSinDeg(angle);
    }
    if (isDrawNilai == 1) {
      // The amount rises 1 px, fades by 0.1 and grows by 0.1 each frame. Starting from alpha 1, it
      // is hidden after 10 frames.
      yNilai -= 1;
      fadeNilai = std::max(0.0f, fadeNilai - 0.1f);
      currSkalaNilai += 0.1f;
      if (fadeNilai <= 0) isDrawNilai = 0;
    }
  }
  draw();
}

void TItemDrop::deliver() {
  TWorld& w = *world;
  const ItemDropKind* k = itemDropKindOf(tipe);
  if (isPowerItem(tipe)) {
    // Power counts are capped at POWER_ITEMS_MAX, and profile money at MONEY_LIMIT.
    if (auto b = powerButton(w, tipe)) b->jmlItem = std::min(b->jmlItem + poin, POWER_ITEMS_MAX);
  } else if (tipe == 781) {
    if (currGameMode == MODE_BOARMANIA) addLevelMoney(poin);
    else moneygame = std::min(moneygame + poin, MONEY_LIMIT);
  } else if (k && k->sack) {
    addTrapBagSlot(tipe, noUrutTrap, 1, w);
  } else if (k && k->bag) {
    addTrapBagItem(tipe, 1, w);
  }
  // The tutorial hears of every delivered kind before the drop is removed.
  triggerTutorStep(-1, -1, tipe);
  hapus();
}

void TItemDrop::draw() {
  // The glow shows only while the sack still lies unclicked.
  if (playAnim == 0 && isAdaKarung == 1 && imageCahaya) gfxDrawImage(imageCahaya, xCahaya, yCahaya, currFrameCahaya);
  image = dropPicture(*this);
  if (image) {
    imgMidHandle(image);
    gfxSetScale(currSkala, currSkala);
    // The frame is clamped to the picture actually drawn, since that is looked up again each frame
    // and may have fewer frames than maxFrame.
    gfxDrawImage(image, x, y, std::clamp(currFrame, 0, std::max(0, imgFrames(image) - 1)));
    gfxSetScale(1, 1);
  }
  if (isDrawNilai == 1 && imageNilai) {
    gfxSetAlpha(fadeNilai);
    gfxSetScale(currSkalaNilai, currSkalaNilai);
    gfxDrawImage(imageNilai, xNilai, yNilai, currFrameNilai);
    gfxSetScale(1, 1);
    gfxSetAlpha(1);
  }
}

// --- the level save ----------------------------------------------------------------

void saveItemDrops(SectionWriter& out) {
  // The count comes first, then one record per drop. The field order must match the indexes 1 to
  // 18 that loadItemDrops reads.
  out.count(static_cast<size_t>(itemDrop_List.count()));
  for (auto d : itemDrop_List)
    out.put(RecordWriter()
                .i(d->noBaris).i(d->noKolom).i(d->tipe)
                .x(d->x).f(d->y).x(d->xTujuan).f(d->yTujuan)
                .i(d->currFrame).i(d->isDiklik).i(d->playAnim)
                .f(d->currSkala).f(d->currWaktuGame).f(d->delayHilang).f(d->yNilai).f(d->fadeNilai).f(d->currSkalaNilai)
                .i(d->currFrameNilai).i(d->isDrawNilai)
                .text);
}

void loadItemDrops(SectionReader& in) {
  const int n = in.count();
  // The list is cleared only when applying a readable section, so a checking pass leaves the drops
  // as they are.
  if (in.applying && in.ok()) itemDrop_List.clear();
  for (int k = 0; k < n && in.ok(); ++k) {
    Fields r = in.numbers(18);
    // Row and column are clamped into the grid, and field 3 must name a known kind, or the read is
    // rejected.
    const int row = r.within(1, 0, GRID_ROWS - 1), column = r.within(2, 0, GRID_COLS - 1);
    const float x = r.x(4), y = r.y(5), xTo = r.x(6), yTo = r.y(7), yValue = r.y(14);
    const ItemDropKind* kind = itemDropKindOf(r.i(3));
    if (!kind) in.reject();   // what no drop can be
    if (!in.applying || !in.ok()) continue;
    // Generate rebuilds pictures and defaults, and the saved state then overwrites them. Values
    // are clamped to the kind: the frame to its count, the scale to 0.5 to 1, and the lifetime to
    // its own, where a negative kind lifetime means none.
    auto d = TItemDrop::Generate(column, row, kind->code);
    if (!d) continue;
    d->x = x;
    d->y = y;
    d->xTujuan = xTo;
    d->yTujuan = yTo;
    d->currFrame = r.clamp(8, 0, std::max(0, d->maxFrame - 1));
    d->isDiklik = r.clamp(9, 0, 1);
    d->playAnim = r.clamp(10, 0, 1);
    d->currSkala = std::clamp(r.fl(11), 0.5f, 1.0f);
    d->currWaktuGame = r.fl(12);
    d->delayHilang = kind->lifetime < 0 ? -1.0f : std::clamp(r.fl(13), 0.0f, kind->lifetime);
    d->yNilai = yValue;
    d->fadeNilai = std::clamp(r.fl(15), 0.0f, 1.0f);
    d->currSkalaNilai = r.fl(16);
    d->currFrameNilai = r.clamp(17, 0, 4);
    d->isDrawNilai = r.clamp(18, 0, 1);
    // The amount's x and the glow's place are derived from the position, not read from the save.
    d->xNilai = d->x;
    d->xCahaya = d->x;
    d->yCahaya = d->y;
    if (kind->sack && d->playAnim == 1) {
      // A sack on its way: its bag waits hidden in the slot it took.
      d->isAdaKarung = 0;
      // The first hidden bag of the same kind gives the slot number that deliver will fill.
      for (auto b : bagTrap_List)
        if (b->tipe == d->tipe && b->isDraw == 0) {
          d->noUrutTrap = b->noUrut;
          break;
        }
    }
  }
}
