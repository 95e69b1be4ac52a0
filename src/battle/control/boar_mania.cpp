// Boar mania: the player sends boars against preset weapons.
#include "battle/control/boar_mania.h"

#include <algorithm>
#include <array>
#include <vector>

#include "battle/boars/enemy_anim.h"
#include "battle/boars/enemy_kinds.h"
#include "battle/boars/waves.h"
#include "battle/control/battle_frame.h"
#include "battle/control/hud.h"
#include "battle/panels/game_over.h"
#include "battle/panels/statistics.h"
#include "battle/plants/trap_anim.h"
#include "battle/control/level_sections.h"
#include "battle/plants/plant_anim.h"
#include "kinds/boars.h"
#include "persist/level_save.h"
#include "platform/gfx.h"
#include "platform/img.h"
#include "platform/inp.h"
#include "platform/snd.h"
#include "platform/sys.h"
#include "platform/rt.h"
#include "platform/txt.h"
#include "shell/asset_loaders.h"
#include "shell/asset_table.h"
#include "shell/common_sounds.h"
#include "shell/digits.h"
#include "shell/distance.h"
#include "shell/farmer.h"
#include "shell/game_state.h"
#include "battle/control/item_names.h"
#include "shell/mouse_tester.h"
#include "shell/screen_mode.h"

namespace {
// How much larger a count stepped a font width - 1 apart is drawn.
constexpr float kCountScale = 1.2f;
}  // namespace

// The file-wide button list: hookBoarButtonAssets and saveBoarButtons walk it and loadBoarButtons
// clears it, while Generate, hapus and update work on the list of the button's own world.
TList<TBtnBoar> btnBoar_List;

namespace {

// Pairs a boar kind with the cell of kBoarButtonStrip that shows it; boarButtonFrame searches the
// table below in order.
struct BoarButtonCell {
  int kind;
  int frame;
};
// The boar-mania button strip, one cell per kind.
constexpr std::array<BoarButtonCell, 23> kBoarButtonCells{{
    {BOAR_SWORD, 0},      {BOAR_SCYTHE, 1},        {BOAR_ARROW, 2},     {BOAR_SHIELD, 3},
    {BOAR_SPEAR, 4},      {BOAR_SKATEBOARD, 5},    {BOAR_TRIDENT, 6},   {BOAR_SPRING, 7},
    {BOAR_ROCKET, 8},     {BOAR_TREASURE, 9},      {BOAR_PARACHUTE, 10}, {BOAR_ROLLING, 11},
    {BOAR_COMMANDER, 12}, {BOAR_BOOMERANG, 13},    {BOAR_STILTS, 14},   {BOAR_SPIKED_VEST, 15},
    {BOAR_IRON_VEST, 16}, {BOAR_SURFBOARD, 17},    {BOAR_INVISIBLE, 18}, {BOAR_CAR, 19},
    {BOAR_YETI, 20},      {BOAR_SLEDGE_HAMMER, 21}, {BOAR_HARNESS, 22},
}};

// Its 23 cells match the 23 entries of kBoarButtonCells; cellW (61) sets the spacing in
// boarButtonX and cells bounds a loaded currFrame.
constexpr AssetRow kBoarButtonStrip{"./images//interface/btnBoarMania.png", "interface_btnBoarMania", 61, 82, 23,
                                    IMG_DEFAULT};
// Eight fit the panel; a longer stock file's later buttons stand beyond it.
constexpr int kMostPlaces = 99;
// Bounds a button's stock in Generate and on load, so the counts they set fit the two-digit
// counter that setCounter's static_assert checks.
constexpr int kMostCount = 99;
// Added to the cell width between places: 61 + 3.1 puts each place 64.1 px after the one before.
constexpr float kButtonGap = 3.1f;
constexpr float kButtonY = 42;
constexpr float kCashInSpeed = 16;
// One saved button record holds the 13 values saveBoarButtons writes, read back as fields 1 to 13.
constexpr int kBoarButtonFields = 13;
constexpr int kBananaCannon = 297;

}  // namespace

// Kinds missing from the table get cell 0, the sword boar's picture; BOAR_YETI, for one, gives
// cell 20.
int boarButtonFrame(int kind) {
  for (const auto& c : kBoarButtonCells)
    if (c.kind == kind) return c.frame;
  return 0;
}

// Place 1 starts at wideOffsetX() + 473 and each later place 64.1 px on, the sum cut to a whole
// pixel: with an offset of 0, place 3 gives 473 + 128.2 = 601.2, drawn at 601.
float boarButtonX(int place, TWorld&) {
  const float w = static_cast<float>(kBoarButtonStrip.cellW);
  return static_cast<float>(
      static_cast<int>(static_cast<float>(wideOffsetX() + 473) + static_cast<float>(place - 1) * (w + kButtonGap)));
}

// Load reads the strip only when its slot is empty and gives it a middle handle, so a button's x
// and y are its centre, the point placeAt measures from; any other mode releases the row.
void TBtnBoar::ImageKontrol(AssetAction mode) {
  if (mode == AssetAction::Load) {
    loadAssetRowIfEmpty(kBoarButtonStrip);
    if (imageBtnBoarStock) imgMidHandle(imageBtnBoarStock);
  } else {
    releaseAssetRow(kBoarButtonStrip);
  }
}
void ImageKontrolBtnBoar(AssetAction mode) { TBtnBoar::ImageKontrol(mode); }

// Loads the boar kind's enemy pictures and the strip, gives the button the kind's cell and the
// font for its digits, clamps the count to 0-99 and the place to 1-99, and appends it to the given
// world's list.
std::shared_ptr<TBtnBoar> TBtnBoar::Generate(int kind, int place, int count, TWorld& world) {
  auto b = std::make_shared<TBtnBoar>();
  b->world = &world;
  b->tipe = kind;
  ImageKontrolMusuh(kind, AssetAction::Load);
  ImageKontrol(AssetAction::Load);
  b->image = imageBtnBoarStock;
  b->currFrame = boarButtonFrame(kind);
  b->isDiklik = 0;
  b->isDraw = 1;
  b->isAvaiable = 1;
  b->hargaBeli = 0;
  b->imageXSign = imageFont1_xSign;
  for (int& i : b->imageCounter) i = imageFont1;
  b->jmlItem = std::clamp(count, 0, kMostCount);
  // jmlItem must be set before this call, since placeAt ends with setCounter(jmlItem).
  b->placeAt(std::clamp(place, 1, kMostPlaces));
  world.btnBoar_List.addLast(b);
  return b;
}

// Sets place and x, puts the sign 12 px left of and below the centre, lays the two digit slots
// from x - 2 one font width less 1 apart, then lets setCounter shift them for the count.
void TBtnBoar::placeAt(int p) {
  noUrut = p;
  x = boarButtonX(p, *world);
  y = kButtonY;
  // Middle-handled: the sign and the digits sit over the lower half.
  xXSign = x - 12;
  yXSign = y + 12;
  const float dw = static_cast<float>(imgWidth(imageFont1) - 1);
  for (int i = 0; i < 2; ++i) {
    xCounterAwal[i] = x - 2 + static_cast<float>(i) * dw;
    xCounter[i] = xCounterAwal[i];
    yCounter[i] = yXSign;
  }
  setCounter(jmlItem);
}

// The tens place decides the layout: when twoDigits does not show it, both digits move 7 px left
// and the sign goes 10 px left of the units digit; with two digits it goes 10 px left of the tens.
// xCounterAwal stays put, so repeated calls do not drift.
void TBtnBoar::setCounter(int n) {
  static_assert(kMostCount <= 99, "the stock counter has two digits");
  const TwoDigits d = twoDigits(n);
  const int len = d.shown[0] ? 2 : 1;
  for (int i = 0; i < 2; ++i) {
    isTampilCounter[i] = d.shown[i];
    currFrameCounter[i] = d.digit[i];
  }
  const float shift = len == 1 ? 7.0f : 0.0f;
  for (int i = 0; i < 2; ++i) xCounter[i] = xCounterAwal[i] - shift;
  xXSign = (len == 1 ? xCounter[1] : xCounter[0]) - 10;
}

void TBtnBoar::hapus() { world->btnBoar_List.remove(this); }

// A spent button removes itself and closes the gap: its place is recorded before removal, then
// every button at a later place moves one left, so emptying place 3 moves places 4 and 5 to 3 and
// 4. It is not drawn that frame.
void TBtnBoar::update() {
  if (jmlItem < 1) {
    const int gone = noUrut;
    hapus();
    for (auto b : world->btnBoar_List)
      if (b->noUrut > gone) b->placeAt(b->noUrut - 1);
    return;
  }
  draw();
}

// The scale is set only around the sign and digits and put back to 1, so the button and later
// drawing keep their size.
void TBtnBoar::draw() {
  if (isDraw != 1) return;
  gfxDrawImage(image, x, y, currFrame);
  // The count's places stand a font width - 1 apart: drawn a fifth
  // larger, its figures fill that step as a word's letters do.
  gfxSetScale(kCountScale, kCountScale);
  gfxDrawImage(imageXSign, xXSign, yXSign);
  for (int i = 0; i < 2; ++i)
    if (isTampilCounter[i] == 1) gfxDrawImage(imageCounter[i], xCounter[i], yCounter[i], currFrameCounter[i]);
  gfxSetScale(1, 1);
}

int TBtnBoar::dist(float x1, float y1, float x2, float y2) {
  return wholeDistance(x1, y1, x2, y2);
}

// One frame of the end-of-level tally: while stepToLevelPoints gives a step, the button, sign and
// digits all move by it (xCounterAwal too, so a later setCounter keeps the offset); when it
// returns false the boars left pay 100 each, 5 boars giving 500, and the button goes.
void TBtnBoar::hitungBtnPoin() {
  if (jmlItem < 1) {
    hapus();
    return;
  }
  float dx = 0, dy = 0;
  if (!stepToLevelPoints(*world, x, y, kCashInSpeed, dx, dy)) {
    sndPlaySound(soundCountButton, sfxChannelCommon);
    addLevelMoney(jmlItem * 100);
    hapus();
    return;
  }
  x += dx;
  y += dy;
  xXSign += dx;
  yXSign += dy;
  for (int i = 0; i < 2; ++i) {
    xCounter[i] += dx;
    xCounterAwal[i] += dx;
    yCounter[i] += dy;
  }
}

// Pays the same 100 a boar as hitungBtnPoin without the flight; an empty button goes unpaid.
void TBtnBoar::cashInNow() {
  if (jmlItem >= 1) addLevelMoney(jmlItem * 100);
  hapus();
}

// Off the button the press is dropped; on it the tooltip shows, a press arms it when money minus
// hargaBeli is not negative and it is available, and a click on an armed button hands its kind and
// place to the farmer to take or put back.
void TBtnBoar::cekMouseEvent(const TMouseTester& probe) {
  if (isBattleStop == 1 || isDraw != 1 || jmlItem < 1) return;
  if (!probe.hits(image, x, y, currFrame)) {
    isDiklik = 0;
    return;
  }
  showItemToolTip(static_cast<int>(probe.x), static_cast<int>(probe.y), "", tipe);
  if (inpMouseDown(MOUSE_LEFT) && moneyLevel - hargaBeli >= 0 && isAvaiable == 1) isDiklik = 1;
  if (inpMouseHit(MOUSE_LEFT) && isDiklik == 1) {
    sndPlaySound(soundTake, sfxChannelCommon);
    farmerAnim.takeOrPutBack(tipe, noUrut);
  }
}

// The four fixed names map to 0, 711, 721 and 731, the codes getName maps back; any other name
// goes to boarCodeOfSettingName.
int TBtnBoar::getID(const std::string& name) {
  if (name == "None") return 0;
  if (name == "Jaring") return 711;
  if (name == "Bom") return 721;
  if (name == "Api") return 731;
  return boarCodeOfSettingName(name);
}

// Other codes give the boar kind's setting name, or an empty string when boarKindOf knows no such
// kind.
std::string TBtnBoar::getName(int code) {
  switch (code) {
    case 0: return "None";
    case 711: return "Jaring";
    case 721: return "Bom";
    case 731: return "Api";
    default: break;
  }
  const BoarKind* k = boarKindOf(code);
  return k ? std::string(k->settingName) : std::string();
}

void hookBoarButtonAssets() {
  // The lambda reads btnBoar_List when the asset checks call it, so it answers for the buttons
  // left at that moment.
  assetUseHooks().boarButtonWithTipe = [](int tipe) {
    for (auto b : btnBoar_List)
      if (b->tipe == tipe) return true;
    return false;
  };
}

namespace {

// What a preset cannon may aim at: on the field, alive, shown, not yet
// aimed at; not the ones its shell cannot strike.
bool cannonMayAimAt(const TEnemyAnim& e) {
  if (e.noKolom >= 11 || e.hp <= 0 || e.isDraw != 1 || e.isTargeted != 0) return false;
  if (e.tipe == BOAR_TRIDENT && e.state >= 11 && e.state <= 13 && e.stateact == 11) return false;   // diving
  // Out of a blast's cells: in the air or on stilts.
  return !boarHas(e.tipe, BOAR_FLIES | BOAR_TALL);
}

}  // namespace

// Aims at most one cannon per call: the first idle banana cannon takes the first boar in list
// order that cannonMayAimAt allows, the boar is marked targeted so later calls skip it, and the
// farmer's selected flag stops the walk. A cannon with id 0 leaves the boar unmarked and the walk
// moves to the next cannon.
void autoAimBananaCannon() {
  // Only the aim is set: the farmer's hands keep the boar he carries.
  for (auto t : trapAnim_List) {
    if (farmerAnim.isTargetSelected != 0) return;
    if (t->tipe != kBananaCannon || t->state != 0) continue;
    for (auto e : enemyAnim_List) {
      if (!cannonMayAimAt(*e)) continue;
      if (t->id != 0) {
        farmerAnim.idObjDiKlik = t->id;
        farmerAnim.isAllowTargetBanana = 1;
        farmerAnim.noBaris = e->noBaris;
        farmerAnim.noKolom = e->noKolom;
        farmerAnim.isTargetSelected = 1;
        e->isTargeted = 1;
      }
      break;
    }
  }
}

// The loss needs all of: boar mania, the battle running, no boars left to come, no buttons, no
// boars walking and at least one plant standing. Setting isBattleStop makes later calls return at
// once, and the panel opens only if it is not already up.
void checkBoarManiaLost() {
  TWorld& w = battleWorld;
  // The stock may run out with nothing sent, so no boar's going would tell.
  if (currGameMode != MODE_BOARMANIA || isBattleStop == 1 || totalEnemyLeft >= 1) return;
  if (!w.btnBoar_List.empty() || !w.enemyAnim_List.empty() || w.plantAnim_List.empty()) return;
  isBattleStop = 1;
  if (bgPanelGameOver.isMuncul == 0) bgPanelGameOver.kontrolPanel(1);
}

// --- the level save ------------------------------------------------------------------

void saveBoarButtons(SectionWriter& out) {
  out.count(static_cast<size_t>(btnBoar_List.count()));
  for (auto b : btnBoar_List)
    out.put(RecordWriter()
                .i(b->tipe).i(b->noUrut).i(b->currFrame).i(b->isDiklik).i(b->isDraw).i(b->isAvaiable).i(b->jmlItem)
                .x(b->xCounter[0]).x(b->xCounter[1])
                .i(b->currFrameCounter[0]).i(b->currFrameCounter[1])
                .i(b->isTampilCounter[0]).i(b->isTampilCounter[1])
                .text);
}

// Two passes: every record is read and checked first (a kind boarKindOf does not know, or a place
// outside 1-99, rejects the section), and only when applying with nothing rejected are the buttons
// cleared and rebuilt, so a rejected section leaves the current buttons as they were.
void loadBoarButtons(SectionReader& in) {
  const int n = in.count();
  std::vector<Fields> records;
  for (int k = 0; k < n && in.ok(); ++k) {
    Fields r = in.numbers(kBoarButtonFields);
    r.x(8);
    r.x(9);
    if (!boarKindOf(r.i(1)) || r.i(2) < 1 || r.i(2) > kMostPlaces) in.reject();
    records.push_back(std::move(r));
  }
  if (!in.applying || !in.ok()) return;
  btnBoar_List.clear();
  for (const Fields& r : records) {
    // Generate places the button and sets its digits from the count; the saved frames, flags and
    // digit places then replace what it chose.
    auto b = TBtnBoar::Generate(r.i(1), r.i(2), r.clamp(7, 0, kMostCount));
    b->currFrame = r.clamp(3, 0, kBoarButtonStrip.cells - 1);
    b->isDiklik = r.clamp(4, 0, 1);
    b->isDraw = r.clamp(5, 0, 1);
    b->isAvaiable = r.clamp(6, 0, 1);
    b->xCounter[0] = r.x(8);
    b->xCounter[1] = r.x(9);
    b->currFrameCounter[0] = r.clamp(10, 0, 9);
    b->currFrameCounter[1] = r.clamp(11, 0, 9);
    b->isTampilCounter[0] = r.clamp(12, 0, 1);
    b->isTampilCounter[1] = r.clamp(13, 0, 1);
  }
}
