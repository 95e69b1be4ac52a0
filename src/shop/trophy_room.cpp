// The trophies and the trophy room.
#include "shop/trophy_room.h"

#include <string>

#include "frontend/main_menu.h"
#include "shell/button_click.h"
#include "persist/check_value.h"
#include "persist/profile.h"
#include "platform/gfx.h"
#include "platform/img.h"
#include "platform/inp.h"
#include "platform/rt.h"
#include "platform/snd.h"
#include "platform/sys.h"
#include "shell/asset_table.h"
#include "shell/common_sounds.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/mouse_tester.h"
#include "shell/screen_mode.h"
#include "shell/sound_control.h"
#include "shell/startup_assets.h"
#include "shop/book_common.h"
#include "shop/book_tables.h"

// The one room that the static init and ImageKontrol write through, and that every shelf and close
// button reads for its place and for the big case's state.
TBgTrophyRoom bgTrophyRoom;
// Filled in trophy order 1 to 16 by generateTrophyRoom and emptied by hapusTrophyRoom.
TList<TBtnTrophyRoom> btnTrophyRoom_List;
TList<TTrophyRoom_BtnNavigasi> trophyRoom_BtnNavigasi_List;

namespace {

// --- what wins each trophy ---------------------------------------------------------------

enum class TrophyTest : unsigned char { GOLD_GRID, GARDEN, FRUITS, MONEY, UNLIMITED_30 };

// `n` is the trophy number, `line` is the debug text printed when it is won, and `test` picks the
// check in trophyHolds. `grid` and `count` are read only for GOLD_GRID.
struct TrophyRule {
  int n;
  const char* line;
  TrophyTest test;
  const int* grid;   // GOLD_GRID: the first star of the grid, `count` in a row
  int count;
};

// Entry n sits at index n - 1, which cekTrophyUnlocked relies on. A GOLD_GRID entry reads `count`
// ints in memory order from the first star. For example, the harvest trophy reads 25 from
// arrIsGetStar_Harvest[0][0].
constexpr TrophyRule kTrophies[TROPHY_COUNT] = {
    {1, "TROPHY_SPRING_UNLOCKED", TrophyTest::GOLD_GRID, &arrIsGetStar_Battle[0][0], 10},
    {2, "TROPHY_SUMMER_UNLOCKED", TrophyTest::GOLD_GRID, &arrIsGetStar_Battle[1][0], 10},
    {3, "TROPHY_FALL_UNLOCKED", TrophyTest::GOLD_GRID, &arrIsGetStar_Battle[2][0], 10},
    {4, "TROPHY_WINTER_UNLOCKED", TrophyTest::GOLD_GRID, &arrIsGetStar_Battle[3][0], 10},
    {5, "TROPHY_UNPREDICT_UNLOCKED", TrophyTest::GOLD_GRID, &arrIsGetStar_Battle[4][0], 10},
    {6, "TROPHY_GARDEN_UNLOCKED", TrophyTest::GARDEN, nullptr, 0},
    {7, "TROPHY_FRUITS_UNLOCKED", TrophyTest::FRUITS, nullptr, 0},
    {8, "TROPHY_1MILLION_UNLOCKED", TrophyTest::MONEY, nullptr, 0},
    {9, "TROPHY_EXTRA_UNLOCKED", TrophyTest::GOLD_GRID, &arrIsGetStar_Ext[0][0], 10},
    {10, "TROPHY_SPECIAL_UNLOCKED", TrophyTest::GOLD_GRID, &arrIsGetStar_Spc[0][0], 10},
    {11, "TROPHY_HARVEST_UNLOCKED", TrophyTest::GOLD_GRID, &arrIsGetStar_Harvest[0][0], 25},
    {12, "TROPHY_DEFENSE_UNLOCKED", TrophyTest::GOLD_GRID, &arrIsGetStar_Defense[0][0], 25},
    {13, "TROPHY_CATAPULT_UNLOCKED", TrophyTest::GOLD_GRID, &arrIsGetStar_Catadef[0][0], 5},
    {14, "TROPHY_NIGHTMARE_UNLOCKED", TrophyTest::GOLD_GRID, &arrIsGetStar_Nightmare[0][0], 25},
    {15, "TROPHY_BOARMANIA_UNLOCKED", TrophyTest::GOLD_GRID, &arrIsGetStar_Boarman[0][0], 15},
    {16, "TROPHY_UNLIMITED_UNLOCKED", TrophyTest::UNLIMITED_30, nullptr, 0},
};

// The star value that counts as gold; anything else fails the grid.
constexpr int STAR_GOLD = 2;

// A count of zero gives true, because the loop never runs.
bool allGoldStars(const int* grid, int count) {
  // The scan stops at the first star that is not gold.
  for (int i = 0; i < count; ++i)
    if (grid[i] != STAR_GOLD) return false;
  return true;
}

// Every garden seed's entry verifies against its own code: a trophy no
// empty list of bags can give away.
bool everyGardenSeedPlanted() {
  // Seed i is checked against its own code from GARDEN_SEED_ORDER, so one seed's marker can't
  // stand in for another.
  for (int i = 0; i < 18; ++i)
    if (!isCheckValueValid(GARDEN_SEED_ORDER[i], arrGardenPlanted[i])) return false;
  return true;
}

// The thresholds are strict: FRUITS needs at least 100000 harvested, and MONEY needs at least
// 1000000. UNLIMITED_30 holds only while level 1, sublevel 30 is the current one. The final false
// covers a test value outside the enum.
bool trophyHolds(const TrophyRule& t) {
  switch (t.test) {
    case TrophyTest::GOLD_GRID: return allGoldStars(t.grid, t.count);
    case TrophyTest::GARDEN: return everyGardenSeedPlanted();
    case TrophyTest::FRUITS: return totalFruitHarvested > 99999;
    case TrophyTest::MONEY: return moneygame > 999999;
    case TrophyTest::UNLIMITED_30: return currLevel == 1 && currSublevel == 30;
  }
  return false;
}

// A trophy is won when its stored entry equals its own marker. Numbers outside 1 to TROPHY_COUNT
// are false without touching the array.
bool isTrophyWon(int n) { return n >= 1 && n <= TROPHY_COUNT && arrUnlockTrophy[n - 1] == trophyMarker(n); }

// --- the room's pictures and places ---------------------------------------------------------

constexpr AssetRow kRoomMiddle{"./images//trophyroom/trophy_bg_tengah1.jpg", "trophy_bg_tengah1", 0, 0, 0,
                               IMG_FILTERED};
constexpr AssetRow kRoomLeft{"./images//trophyroom/trophy_bg_kiri1.jpg", "trophy_bg_kiri1", 0, 0, 0, IMG_FILTERED};
constexpr AssetRow kRoomRight{"./images//trophyroom/trophy_bg_kanan1.jpg", "trophy_bg_kanan1", 0, 0, 0,
                              IMG_FILTERED};
constexpr AssetRow kRoomBig{"./images//trophyroom/trophy_big.png", "trophy_big", 265, 267, 16, IMG_FILTERED};
constexpr AssetRow kRoomSilhouette{"./images//trophyroom/trophy_big_siluet.png", "trophy_big_siluet", 265, 267, 16,
                                   IMG_FILTERED};
constexpr AssetRow kRoomSmall{"./images//trophyroom/trophy_small.png", "trophy_small", 149, 151, 16, IMG_FILTERED};
constexpr AssetRow kRoomDesc{"./images//trophyroom/trophy_description.png", "trophy_description", 247, 83, 16,
                             IMG_FILTERED};
constexpr AssetRow kRoomClose{"./images//bio/plant/bioplant_btnClose.png", "bioplant_btnClose", 50, 51, 2,
                              IMG_FILTERED};
// Every row of the room, so the unload releases them in one loop. Load names them one by one,
// because the side pieces load only in layout 2.
constexpr AssetRow kRoomPictures[] = {kRoomMiddle, kRoomLeft, kRoomRight, kRoomBig,
                                      kRoomSilhouette, kRoomSmall, kRoomDesc, kRoomClose};
// From the big cup's place to the middle of its case in the background.
constexpr int kBigCupToCase = 68;
constexpr const char* kRoomMusic = "./sounds//bgm/backsound_trophyroom.ogg";

// Shelf places from (centre x - 374, centre y - 122).
struct ShelfPlace {
  int tipe, dx, dy;
};
// Four rows of four, indexed by number - 1. For example, trophy 7 stands at (centre x - 374 + 253,
// centre y - 122 + 151).
constexpr ShelfPlace kShelf[TROPHY_COUNT] = {
    {1, 0, 0},      {2, 130, 0},    {3, 257, 0},    {4, 383, 0},    {5, 0, 150},    {6, 129, 150},
    {7, 253, 151},  {8, 382, 151},  {9, 0, 309},    {10, 129, 309}, {11, 258, 309}, {12, 387, 309},
    {13, 1, 470},   {14, 128, 470}, {15, 258, 470}, {16, 390, 470},
};

struct RoomCentre {
  float x, y;
};
// The middle of the main background, from its top left and its picture size. It needs init to have
// placed the panel first.
RoomCentre roomCentre() {
  const TBgTrophyRoom& r = bgTrophyRoom;
  return {r.x + static_cast<float>(imgWidth(r.image)) / 2.0f, r.y + static_cast<float>(imgHeight(r.image)) / 2.0f};
}

// A linear search that gives nullptr when no shelf button has that number, as after
// hapusTrophyRoom.
std::shared_ptr<TBtnTrophyRoom> shelfButton(int tipe) {
  for (auto b : btnTrophyRoom_List)
    if (b->tipe == tipe) return b;
  return nullptr;
}

}  // namespace

// --- trophies ---------------------------------------------------------------------------------

void cekTrophyUnlocked(int n) {
  // A won trophy is never tested again, so it stays won. A new win also becomes newestTrophy,
  // which isNewTrophy reports until the room is opened.
  if (n < 1 || n > TROPHY_COUNT) return;
  const TrophyRule& t = kTrophies[n - 1];
  if (isTrophyWon(n) || !trophyHolds(t)) return;
  arrUnlockTrophy[n - 1] = trophyMarker(n);
  sysDebugPrint(t.line);
  newestTrophy = trophyMarker(n);
}

// Returns 1 while newestTrophy matches the marker of any trophy 1 to 16.
int isNewTrophy() {
  for (int n = 1; n <= TROPHY_COUNT; ++n)
    if (newestTrophy == trophyMarker(n)) return 1;
  return 0;
}

void markGardenPlanted(int seedCode) {
  // Once the trophy is won nothing is marked any more.
  if (isTrophyWon(6)) return;
  // gardenSeedOrder gives a 1-based place. A code with place 0 is not a garden seed and is
  // ignored.
  const int k = gardenSeedOrder(seedCode);
  if (k == 0) return;
  // The entry is written only when it doesn't verify yet, so planting the same seed again changes
  // nothing. The trophy check still runs on every call.
  if (!isCheckValueValid(seedCode, arrGardenPlanted[k - 1])) arrGardenPlanted[k - 1] = makeCheckValue(seedCode);
  cekTrophyUnlocked(6);
}

// --- the room -----------------------------------------------------------------------------------

void TBgTrophyRoom::ImageKontrol(int kind, AssetAction command) {
  // The load path returns at its end. Any other command falls through to the unload below.
  if (command == AssetAction::Load) {
    // The backgrounds hang from their top left, the rest from their middle.
    loadAssetRowIfEmpty(kRoomMiddle);
    if (kind == 2) {
      loadAssetRowIfEmpty(kRoomLeft);
      loadAssetRowIfEmpty(kRoomRight);
    }
    for (const AssetRow* r : {&kRoomBig, &kRoomSilhouette, &kRoomSmall, &kRoomDesc, &kRoomClose}) bookCentred(*r);
    // The big cup's place is 68 px left of its glass case's middle: its
    // handle moves by as much, so the cup stands in the middle of the case.
    for (const AssetRow* r : {&kRoomBig, &kRoomSilhouette})
      if (const int h = bookSlot(*r))
        imgSetHandle(h, static_cast<float>(imgWidth(h) / 2 - kBigCupToCase), static_cast<float>(imgHeight(h) / 2));
    loadBookMusic(kRoomMusic);
    return;
  }
  // The shelf and close buttons are dropped first, since they hold slots of the pictures released
  // below.
  TBgTrophyRoom& r = bgTrophyRoom;
  hapusTrophyRoom();
  giveBackBackground(r.image);
  for (const auto& row : kRoomPictures) releaseAssetRow(row);
  // Zeroed so no field keeps a slot number after its picture is released.
  r.image = r.imageWSKiri = r.imageWSKanan = r.imageBigTrophy = r.imageBigTrophy2 = r.imageDescTrophy = 0;
  releaseBookMusic();
  rtCollectGarbage();
}

// Static, working on bgTrophyRoom. The cup is placed at centre + (190, -240) and the description
// at centre + (309, 200). The selection is reset, so the case stays empty until a shelf button
// loads content.
void TBgTrophyRoom::init(float px, float py) {
  TBgTrophyRoom& r = bgTrophyRoom;
  ImageKontrol(bookLayout(), AssetAction::Load);
  placeBookPanel(r, px, py, bookSlot(kRoomMiddle), bookSlot(kRoomLeft), bookSlot(kRoomRight), true);
  r.isTrophyRoomAktif = r.lastTrophySelected = 0;
  // Must follow placeBookPanel, since the centre comes from the panel's place and picture.
  const RoomCentre c = roomCentre();
  r.xBigTrophy = c.x + 190.0f;
  r.yBigTrophy = c.y - 240.0f;
  r.imageBigTrophy = bookSlot(kRoomBig);
  r.imageBigTrophy2 = bookSlot(kRoomSilhouette);
  r.xDescTrophy = c.x + 309.0f;
  r.yDescTrophy = c.y + 200.0f;
  r.imageDescTrophy = bookSlot(kRoomDesc);
  r.currFrameBigTrophy = r.isDrawBigTrophy = r.isUnlockTrophy = 0;
}

void TBgTrophyRoom::update() { draw(); }

// The cup and description share one frame, so frame n - 1 shows trophy n in both strips. A locked
// trophy shows the silhouette strip instead of the cup.
void TBgTrophyRoom::draw() {
  gfxDrawImage(image, x, y, 0);
  drawBookSides(imageWSKiri, imageWSKanan);
  if (isDrawBigTrophy != 1) return;
  gfxDrawImage(isUnlockTrophy == 1 ? imageBigTrophy : imageBigTrophy2, xBigTrophy, yBigTrophy, currFrameBigTrophy);
  gfxDrawImage(imageDescTrophy, xDescTrophy, yDescTrophy, currFrameBigTrophy);
}

// Lights and marks as clicked only the matching button and clears every other. A clicked button
// ignores the mouse, so the chosen trophy stays lit until another is chosen.
void TBgTrophyRoom::setBtnTrophy(int tipe) {
  for (auto b : btnTrophyRoom_List) {
    const int on = b->tipe == tipe ? 1 : 0;
    b->isHover = on;
    b->isDiklik = on;
  }
}

// Puts the case back to the last chosen trophy after a locked one was previewed. With no choice,
// or no button of that number, the case is hidden.
void TBgTrophyRoom::loadLastContent() {
  auto b = lastTrophySelected != 0 ? shelfButton(lastTrophySelected) : nullptr;
  if (!b) {
    isDrawBigTrophy = 0;
    return;
  }
  isDrawBigTrophy = 1;
  currFrameBigTrophy = b->tipe - 1;
  isUnlockTrophy = b->isUnlocked;
}

// --- shelf --------------------------------------------------------------------------------------

std::shared_ptr<TBtnTrophyRoom> TBtnTrophyRoom::Generate(int tipe) {
  // Numbers outside 1 to 16 give nullptr and add nothing to the list. The unlock state is read
  // once here, so a trophy won later shows only after the room is built again.
  if (tipe < 1 || tipe > TROPHY_COUNT) return nullptr;
  auto b = std::make_shared<TBtnTrophyRoom>();
  const ShelfPlace& p = kShelf[tipe - 1];
  const RoomCentre c = roomCentre();
  b->x = static_cast<int>(c.x) - 374 + p.dx;
  b->y = static_cast<int>(c.y) - 122 + p.dy;
  b->image = bookSlot(kRoomSmall);
  b->tipe = tipe;
  b->upFrame = b->currFrame = tipe - 1;
  b->isUnlocked = isTrophyWon(tipe) ? 1 : 0;
  btnTrophyRoom_List.addLast(b);
  return b;
}

// Any trophy shows in the case. Only an unlocked one becomes the remembered selection and the lit
// button, so previewing a locked one leaves the selection as it was.
void TBtnTrophyRoom::loadContent() {
  TBgTrophyRoom& r = bgTrophyRoom;
  r.isDrawBigTrophy = 1;
  r.currFrameBigTrophy = tipe - 1;
  r.isUnlockTrophy = isUnlocked;
  if (isUnlocked == 1) {
    r.lastTrophySelected = tipe;
    r.setBtnTrophy(tipe);
  }
}

void TBtnTrophyRoom::cekMouseEvent(const TMouseTester& probe) {
  // The chosen button takes no mouse input until setBtnTrophy clears it for another choice.
  if (isDiklik == 1) return;
  // The place reacts where its picture would be, drawn or not.
  if (!probe.hits(image, static_cast<float>(x), static_cast<float>(y), currFrame)) {
    // Leaving a previewed locked trophy restores the last real choice.
    if (isUnlocked == 0 && isHover == 1) bgTrophyRoom.loadLastContent();
    currFrame = upFrame;
    isHover = 0;
    return;
  }
  isHover = 1;
  // A locked trophy previews on hover alone and can't be clicked.
  if (isUnlocked == 0) {
    loadContent();
    return;
  }
  // A press marks the button clicked; a hit on a clicked button then plays the sound and makes it
  // the choice.
  if (inpMouseDown(MOUSE_LEFT)) {
    isDiklik = 1;
    isHover = 0;
  }
  if (inpMouseHit(MOUSE_LEFT) && isDiklik == 1) {
    sndPlaySound(soundButton1, sfxChannelCommon);
    loadContent();
  }
}

void TBtnTrophyRoom::update() { draw(); }

// Locked trophies are not drawn, though they still react to hover.
void TBtnTrophyRoom::draw() {
  if (isUnlocked == 1) drawBookButton(image, x, y, currFrame, isHover == 1);
}

// --- close --------------------------------------------------------------------------------------

std::shared_ptr<TTrophyRoom_BtnNavigasi> TTrophyRoom_BtnNavigasi::Generate(int tipe) {
  // Only number 1 exists: the close button sits 52 px in from the right edge and 42 px below the
  // top of the main background.
  if (tipe != 1) return nullptr;
  auto b = std::make_shared<TTrophyRoom_BtnNavigasi>();
  const TBgTrophyRoom& r = bgTrophyRoom;
  b->tipe = tipe;
  b->image = bookSlot(kRoomClose);
  b->x = static_cast<int>(r.x) + imgWidth(r.image) - 52;
  b->y = static_cast<int>(r.y) + 42;
  trophyRoom_BtnNavigasi_List.addLast(b);
  return b;
}

void TTrophyRoom_BtnNavigasi::cekMouseEvent(const TMouseTester& probe) {
  if (isDraw != 1 || !buttonClicked(*this, probe, static_cast<float>(x), static_cast<float>(y))) return;
  // Closing always clears the selection. The pictures are released only on the main menu;
  // elsewhere they stay loaded.
  setTrophyRoomAktif(2);
  if (currLevelName == LEV_MAINMENU) TBgTrophyRoom::ImageKontrol(1, AssetAction::Unload);
}

void TTrophyRoom_BtnNavigasi::update() { draw(); }

void TTrophyRoom_BtnNavigasi::draw() {
  if (isDraw == 1) drawBookButton(image, x, y, currFrame, currFrame == overFrame);
}

// --- the room's life ------------------------------------------------------------------------------

void hapusTrophyRoom() {
  // Only the button lists are cleared; the room's own fields keep their values.
  btnTrophyRoom_List.clear();
  trophyRoom_BtnNavigasi_List.clear();
}

// The order matters: init loads the pictures and places the panel that the shelf places are taken
// from. The first unlocked trophy is then preselected; with none won, the case stays empty.
void generateTrophyRoom() {
  hapusTrophyRoom();
  TBgTrophyRoom::init(static_cast<float>(wideOffsetX()), 0.0f);
  for (int n = 1; n <= TROPHY_COUNT; ++n) TBtnTrophyRoom::Generate(n);
  TTrophyRoom_BtnNavigasi::Generate(1);
  for (auto b : btnTrophyRoom_List)
    if (b->isUnlocked == 1) {
      b->loadContent();
      break;
    }
}

// Mode 1 opens the room. Only when a new trophy was pending does it clear the flag, save the
// profile and reload the main menu pictures. Mode 2 closes it, and any other mode does nothing.
void setTrophyRoomAktif(int mode) {
  TBgTrophyRoom& r = bgTrophyRoom;
  if (mode == 1) {
    r.isMuncul = r.isTrophyRoomAktif = 1;
    if (newestTrophy != 0) {
      newestTrophy = 0;
      saveDataPlayer();
      ImageKontrolMainMenu(AssetAction::Load);
    }
    playBookMusic(bgmPanel);
  } else if (mode == 2) {
    r.isMuncul = r.isTrophyRoomAktif = r.isDrawBigTrophy = r.lastTrophySelected = 0;
    playBookMusic(bgmMain);
  }
}

// Nothing runs while the room is hidden. Each update only draws, background first, so the buttons
// appear over it.
void updateTrophyRoom() {
  TBgTrophyRoom& r = bgTrophyRoom;
  if (r.isMuncul != 1) return;
  r.update();
  for (auto b : btnTrophyRoom_List) b->update();
  for (auto b : trophyRoom_BtnNavigasi_List) b->update();
}
