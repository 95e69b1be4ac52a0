// The diary books: plants, boars, garden and ranch.
#include "shop/diary_book.h"

#include <cstddef>
#include <iterator>

#include "kinds/boars.h"
#include "persist/check_value.h"
#include "persist/profile.h"
#include "persist/profile_list.h"
#include "persist/profile_name.h"
#include "platform/gfx.h"
#include "platform/img.h"
#include "platform/rt.h"
#include "shell/asset_table.h"
#include "shell/button_click.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/mouse_tester.h"
#include "shell/screen_mode.h"
#include "shell/sound_control.h"
#include "shell/startup_assets.h"

// The four page objects. Only the plant page carries the open flag, and setDiaryBookAktif shows or
// hides the other three together.
TBgDiaryBook_Plant bgDiaryBook_Plant;
TBgDiaryBook_Enemy bgDiaryBook_Enemy;
TBgDiaryBook_Garden bgDiaryBook_Garden;
TBgDiaryBook_Ranch bgDiaryBook_Ranch;
// Each page has its own entry and button list. hapusDiaryBook* clears them, and updateDiaryBook*
// draws them in list order.
TList<TEntDiaryBook_Plant> entDiaryBook_Plant_List;
TList<TEntDiaryBook_Enemy> entDiaryBook_Enemy_List;
TList<TEntDiaryBook_Garden> entDiaryBook_Garden_List;
TList<TEntDiaryBook_Ranch> entDiaryBook_Ranch_List;
TList<TDiaryBookPlant_BtnNavigasi> diaryBookPlant_BtnNavigasi_List;
TList<TDiaryBookEnemy_BtnNavigasi> diaryBookEnemy_BtnNavigasi_List;
TList<TDiaryBookGarden_BtnNavigasi> diaryBookGarden_BtnNavigasi_List;
TList<TDiaryBookRanch_BtnNavigasi> diaryBookRanch_BtnNavigasi_List;

namespace {

// --- the entries, from each page's first-entry point -----------------------------------------

struct DiaryEntryRow {
  // code is the item or boar code of the entry. dx and dy are its offset from the page's
  // first-entry point.
  int code, dx, dy;
};
// An entry's place (index + 1) is its tipe. It is also its index into arrUnlockPlant and
// arrBioCounter_Plant, and its cell in the crops strip.
constexpr DiaryEntryRow kDiaryPlantEntries[16] = {
    {111, 0, 0},     {131, 128, 0},   {121, 256, 0},   {141, 387, 0},   {151, 516, 0},   {161, 646, 0},
    {171, 0, 156},   {181, 128, 156}, {182, 256, 156}, {183, 387, 156}, {184, 516, 156}, {185, 646, 156},
    {186, 128, 313}, {187, 256, 313}, {188, 387, 313}, {189, 516, 313},
};
// The order sets each boar's cell in the 24-cell boar strip and its index into arrUnlockEnemy and
// arrBioCounter_Enemy.
constexpr DiaryEntryRow kDiaryEnemyEntries[] = {
    {BOAR_SWORD, 0, 0},              {BOAR_SCYTHE, 129, -1},          {BOAR_ARROW, 257, -1},
    {BOAR_SPEAR, 388, -1},           {BOAR_SKATEBOARD, 516, -1},      {BOAR_SHIELD, 645, -1},
    {BOAR_TRIDENT, 774, -1},         {BOAR_SPRING, 0, 157},           {BOAR_PARACHUTE, 129, 156},
    {BOAR_ROCKET, 257, 156},         {BOAR_TREASURE, 387, 156},       {BOAR_SPIKED_VEST, 516, 156},
    {BOAR_ROLLING, 646, 156},        {BOAR_COMMANDER, 774, 156},      {BOAR_ESCORT, 0, 313},
    {BOAR_BOOMERANG, 129, 313},      {BOAR_STILTS, 256, 313},         {BOAR_IRON_VEST, 387, 313},
    {BOAR_SURFBOARD, 516, 313},      {BOAR_INVISIBLE, 645, 313},      {BOAR_CAR, 775, 313},
    {BOAR_YETI, 249, 472},           {BOAR_SLEDGE_HAMMER, 376, 472},  {BOAR_HARNESS, 508, 472},
};
// An entry's place is its mark in the profile.
static_assert(std::size(kDiaryEnemyEntries) <= kProfileBoarMarks, "a diary boar without a profile mark");
// Places 1-16 the crops of the plants page, 17 paddy, 18 grass.
constexpr DiaryEntryRow kDiaryGardenEntries[18] = {
    {111, 0, 0},     {131, 128, 0},   {121, 256, 0},   {141, 387, 0},   {151, 516, 0},   {161, 646, 0},
    {171, 0, 156},   {181, 128, 156}, {182, 256, 156}, {183, 387, 156}, {184, 516, 156}, {185, 646, 156},
    {186, 0, 313},   {187, 128, 313}, {188, 256, 313}, {189, 387, 313}, {102, 516, 313}, {104, 646, 313},
};
// Chickens, sheep and cows sold, then their products of the first and the
// second kind.
constexpr DiaryEntryRow kDiaryRanchEntries[9] = {
    {1533, 0, 0},  {1511, 129, 0},  {1522, 256, 0},  {3533, -1, 155}, {3511, 128, 155},
    {3522, 257, 155}, {3533, -2, 312}, {3511, 127, 312}, {3522, 256, 312},
};

// --- pictures ---------------------------------------------------------------------------------

constexpr int DIARY_FILTERED = IMG_FILTERED;
// The background rows carry no cells, so loadBookRows loads them from their top left. The strips
// and buttons are centred.
constexpr AssetRow kDiaryPlantBg{"./images//diary/plant/diaryplant_bg_tengah1.jpg", "diaryplant_bg_tengah1", 0, 0, 0, DIARY_FILTERED};
// The side pictures sit only in the plant rows, so they load and unload with the plant page. Every
// page's initDiaryPage still reads their slots.
constexpr AssetRow kDiarySideLeft{"./images//diary/plant/diaryplant_bg_kiri1.jpg", "diaryplant_bg_kiri1", 0, 0, 0, DIARY_FILTERED};
constexpr AssetRow kDiarySideRight{"./images//diary/plant/diaryplant_bg_kanan1.jpg", "diaryplant_bg_kanan1", 0, 0, 0, DIARY_FILTERED};
// The crops strip is shared by the plants and garden pages, with one cell per crop (cell = tipe -
// 1). Only the plant rows load it.
constexpr AssetRow kDiaryCrops{"./images//diary/plant/diaryplant_setPlant.png", "diaryplant_setPlant", 114, 145, 16, DIARY_FILTERED};
constexpr AssetRow kDiaryPlantBack{"./images//diary/plant/diaryplant_btnGoRanch2.png", "diaryplant_btnGoRanch2", 139, 44, 2, DIARY_FILTERED};
constexpr AssetRow kDiaryPlantForward{"./images//bio/plant/bioplant_btnGoEnemies.png", "bioplant_btnGoEnemies", 139, 44, 2, DIARY_FILTERED};
constexpr AssetRow kDiaryClose{"./images//bio/plant/bioplant_btnClose.png", "bioplant_btnClose", 50, 51, 2, DIARY_FILTERED};
// The ten-cell digit strip feeds every entry's counter on all four pages. It is loaded only with
// the plant rows.
constexpr AssetRow kDiaryDigits{"./images//diary/plant/diaryplant_font1.png", "diaryplant_font1", 13, 12, 10, DIARY_FILTERED};
// These rows hold the parts the other pages share (sides, crops, close button, digits), so the
// plant page has to be loaded before the others are built.
constexpr AssetRow kDiaryPlantRows[] = {kDiaryPlantBg, kDiarySideLeft, kDiarySideRight, kDiaryCrops, kDiaryPlantBack, kDiaryPlantForward, kDiaryClose, kDiaryDigits};

constexpr AssetRow kDiaryEnemyBg{"./images//diary/enemy/diaryenemy_bg_tengah1.jpg", "diaryenemy_bg_tengah1", 0, 0, 0, DIARY_FILTERED};
// The boar strip has 24 cells, one per entry of kDiaryEnemyEntries.
constexpr AssetRow kDiaryBoars{"./images//diary/enemy/diaryenemy_setEnemy.png", "diaryenemy_setEnemy", 113, 145, 24, DIARY_FILTERED};
constexpr AssetRow kDiaryEnemyBack{"./images//bio/enemy/bioenemy_btnGoPlants2.png", "bioenemy_btnGoPlants2", 139, 44, 2, DIARY_FILTERED};
constexpr AssetRow kDiaryEnemyForward{"./images//diary/enemy/diaryranch_btnGoGarden.png", "diaryranch_btnGoGarden", 139, 44, 2, DIARY_FILTERED};
constexpr AssetRow kDiaryEnemyRows[] = {kDiaryEnemyBg, kDiaryBoars, kDiaryEnemyBack, kDiaryEnemyForward};

constexpr AssetRow kDiaryGardenBg{"./images//diary/garden/diarygarden_bg_tengah1.jpg", "diarygarden_bg_tengah1", 0, 0, 0, DIARY_FILTERED};
// Paddy and grass have two cells: garden place 17 uses cell 0 and place 18 uses cell 1.
constexpr AssetRow kDiaryPaddyGrass{"./images//diary/garden/diarygarden_setPlant2.png", "diarygarden_setPlant2", 114, 145, 2, DIARY_FILTERED};
constexpr AssetRow kDiaryGardenBack{"./images//bio/weapon/bioweapon_btnGoEnemies2.png", "bioweapon_btnGoEnemies2", 139, 44, 2, DIARY_FILTERED};
constexpr AssetRow kDiaryGardenForward{"./images//diary/garden/diarygarden_btnGoRanch.png", "diarygarden_btnGoRanch", 139, 44, 2, DIARY_FILTERED};
constexpr AssetRow kDiaryGardenRows[] = {kDiaryGardenBg, kDiaryPaddyGrass, kDiaryGardenBack, kDiaryGardenForward};

constexpr AssetRow kDiaryRanchBg{"./images//diary/ranch/diaryranch_bg_tengah1.jpg", "diaryranch_bg_tengah1", 0, 0, 0, DIARY_FILTERED};
constexpr AssetRow kDiaryAnimals{"./images//diary/ranch/diaryranch_setRanch.png", "diaryranch_setRanch", 114, 146, 9, DIARY_FILTERED};
constexpr AssetRow kDiaryRanchBack{"./images//diary/ranch/diaryranch_btnGoGarden2.png", "diaryranch_btnGoGarden2", 139, 44, 2, DIARY_FILTERED};
constexpr AssetRow kDiaryRanchForward{"./images//bio/weapon/bioweapon_btnGoPlants.png", "bioweapon_btnGoPlants", 139, 44, 2, DIARY_FILTERED};
constexpr AssetRow kDiaryRanchRows[] = {kDiaryRanchBg, kDiaryAnimals, kDiaryRanchBack, kDiaryRanchForward};

constexpr const char* kDiaryMusic = "./sounds//bgm/backsound_diarybook.ogg";

// Backgrounds from their top left (the side pictures only when wide), the
// rest from their middle.
template <size_t N>
void loadDiaryRows(const AssetRow (&rows)[N], int kind) {
  // The diary's own side slots tell loadBookRows which rows are side pictures.
  loadBookRows(rows, N, kind, kDiarySideLeft.slot, kDiarySideRight.slot);
}
template <size_t N>
void unloadDiaryPage(TDiaryBookPage& p, const AssetRow (&rows)[N]) {
  // Only in the main menu can a page's background be the current one that has to be given back.
  if (currLevelName == LEV_MAINMENU) giveBackBackground(p.image);
  // Each row of the page is released. For the plant page this includes the shared sides, crops,
  // close button and digits.
  for (const AssetRow& r : rows) releaseAssetRow(r);
  // A page with image 0 is skipped by its update, so an unloaded page draws nothing.
  p.image = p.imageWSKiri = p.imageWSKanan = 0;
}

void initDiaryPage(TDiaryBookPage& p, float px, float py, const AssetRow& bg) {
  // Each page makes its own background current. generateDiaryBook builds all four and then sets
  // the plant background back.
  placeBookPanel(p, px, py, bookSlot(bg), bookSlot(kDiarySideLeft), bookSlot(kDiarySideRight), true);
}

// Any page number other than enemy, garden or ranch maps to the plant page.
TDiaryBookPage& diaryPageOf(int page) {
  switch (page) {
    case DIARY_PAGE_ENEMY: return bgDiaryBook_Enemy;
    case DIARY_PAGE_GARDEN: return bgDiaryBook_Garden;
    case DIARY_PAGE_RANCH: return bgDiaryBook_Ranch;
    default: return bgDiaryBook_Plant;
  }
}

void showDiaryPage(int page) {
  // At most one page shows. A page number outside the loop's range hides all four.
  for (int p = DIARY_PAGE_PLANT; p <= DIARY_PAGE_RANCH; ++p) diaryPageOf(p).isMuncul = p == page ? 1 : 0;
}

// The developer profile sees every entry unlocked, whatever the profile marks say.
bool diaryForDeveloper() { return currProfileName == DEV_PROFILE_NAME; }

// Places at digit width - 2 from (x - 34, y - 14); the counter's value is
// what the profile loader kept.
template <class E>
std::shared_ptr<E> newDiaryEntry(int tipe, const TDiaryBookPage& page, float ox, float oy, const DiaryEntryRow& row,
                            int strip, int cell, bool unlocked, int count) {
  auto e = std::make_shared<E>();
  // Places are measured from the page centre. An entry sits at centre + (ox, oy) + (dx, dy); for
  // example, crop 131 sits at (cx - 323 + 128, cy - 102).
  const float cx = page.x + static_cast<float>(imgWidth(page.image)) / 2.0f;
  const float cy = page.y + static_cast<float>(imgHeight(page.image)) / 2.0f;
  e->tipe = tipe;
  e->x = cx + ox + static_cast<float>(row.dx);
  e->y = cy + oy + static_cast<float>(row.dy);
  e->image = strip;
  e->currFrame = cell;
  e->isUnlocked = diaryForDeveloper() || unlocked ? 1 : 0;
  const int digits = bookSlot(kDiaryDigits);
  // The counter has 7 places, starting 34 left of and 14 above the entry. Each step is the digit
  // picture's width less 2, so neighbouring digits overlap by 2.
  e->counterEnt.layout(7, e->x - 34.0f, e->y - 14.0f, static_cast<float>(imgWidth(digits) - 2), digits);
  // write comes after layout because layout hides every place.
  e->setCounterEnt(count);
  return e;
}

template <class Nav>
std::shared_ptr<Nav> newDiaryNav(int tipe, int page, const AssetRow& back, const AssetRow& forward) {
  // A tipe outside 1 to 3 gives null, and the Generate callers add only non-null buttons to their
  // lists.
  if (tipe < 1 || tipe > 3) return nullptr;
  const TDiaryBookPage& p = diaryPageOf(page);
  auto b = std::make_shared<Nav>();
  const int w = imgWidth(p.image), h = imgHeight(p.image);
  const int px = static_cast<int>(p.x), py = static_cast<int>(p.y);
  b->tipe = tipe;
  b->page = page;
  // Tipe 1 is close, 2 is back and 3 is forward.
  b->image = bookSlot(tipe == 1 ? kDiaryClose : tipe == 2 ? back : forward);
  // Close sits 52 in from the right edge and 42 down. Back is 140 in from the left, and forward is
  // 152 in from the right; both are 64 above the bottom.
  b->x = tipe == 1 ? px + w - 52 : tipe == 2 ? px + 140 : px + w - 152;
  b->y = tipe == 1 ? py + 42 : py + h - 64;
  return b;
}

template <class L>
void updateDiaryList(L& list) {
  // Each update draws, so list order is drawing order.
  for (auto o : list) o->update();
}

}  // namespace

// --- pages ------------------------------------------------------------------------------------

void TDiaryBookPage::update() { draw(); }
// The background is drawn from its top left, then the side pictures in the wide layout.
void TDiaryBookPage::draw() {
  gfxDrawImage(image, x, y, 0);
  drawBookSides(imageWSKiri, imageWSKanan);
}

// Loading brings in the plant rows and the diary music. Unloading tears down the whole diary's
// lists, the plant rows, the music and then the runtime's garbage; the other pages' rows are left
// to their own ImageKontrol.
void TBgDiaryBook_Plant::ImageKontrol(int kind, AssetAction command) {
  if (command == AssetAction::Load) {
    loadDiaryRows(kDiaryPlantRows, kind);
    loadBookMusic(kDiaryMusic);
    return;
  }
  // The lists go first, because their entries and buttons keep slot values of rows about to be
  // released.
  hapusDiaryBookPlant();
  hapusDiaryBookEnemy();
  hapusDiaryBookGarden();
  hapusDiaryBookRanch();
  unloadDiaryPage(bgDiaryBook_Plant, kDiaryPlantRows);
  releaseBookMusic();
  rtCollectGarbage();
}
void TBgDiaryBook_Plant::init(float px, float py) {
  // The rows load before placing, since bookSlot reads 0 for a slot that is not loaded yet.
  ImageKontrol(bookLayout(), AssetAction::Load);
  initDiaryPage(bgDiaryBook_Plant, px, py, kDiaryPlantBg);
  // A freshly built diary starts closed.
  bgDiaryBook_Plant.isDiaryBookAktif = 0;
}

// The enemy page draws its counters with the digit strip from the plant rows, so these rows alone
// are not enough.
void TBgDiaryBook_Enemy::ImageKontrol(int kind, AssetAction command) {
  if (command == AssetAction::Load) loadDiaryRows(kDiaryEnemyRows, kind);
  else unloadDiaryPage(bgDiaryBook_Enemy, kDiaryEnemyRows);
}
void TBgDiaryBook_Enemy::init(float px, float py) {
  ImageKontrol(bookLayout(), AssetAction::Load);
  initDiaryPage(bgDiaryBook_Enemy, px, py, kDiaryEnemyBg);
}

void TBgDiaryBook_Garden::ImageKontrol(int kind, AssetAction command) {
  if (command == AssetAction::Load) loadDiaryRows(kDiaryGardenRows, kind);
  else unloadDiaryPage(bgDiaryBook_Garden, kDiaryGardenRows);
}
void TBgDiaryBook_Garden::init(float px, float py) {
  ImageKontrol(bookLayout(), AssetAction::Load);
  initDiaryPage(bgDiaryBook_Garden, px, py, kDiaryGardenBg);
}

void TBgDiaryBook_Ranch::ImageKontrol(int kind, AssetAction command) {
  if (command == AssetAction::Load) loadDiaryRows(kDiaryRanchRows, kind);
  else unloadDiaryPage(bgDiaryBook_Ranch, kDiaryRanchRows);
}
void TBgDiaryBook_Ranch::init(float px, float py) {
  ImageKontrol(bookLayout(), AssetAction::Load);
  initDiaryPage(bgDiaryBook_Ranch, px, py, kDiaryRanchBg);
}

// --- entries ----------------------------------------------------------------------------------

void TDiaryBookEntry::update() { draw(); }
// A locked entry draws nothing, including its counter.
void TDiaryBookEntry::draw() {
  if (isUnlocked != 1) return;
  gfxDrawImage(image, x, y, currFrame);
  counterEnt.draw();
}
void TDiaryBookEntry::setCounterEnt(int n) { counterEnt.write(n); }

// The bag code is the crop code + 300. For example, 131 gives 431, and that code is checked
// against the crop's unlock mark.
int TEntDiaryBook_Plant::getTipeBag(int code) { return code + 300; }
int TEntDiaryBook_Garden::getTipeBag(int code) { return code + 300; }

std::shared_ptr<TEntDiaryBook_Plant> TEntDiaryBook_Plant::Generate(int tipe) {
  // A tipe outside 1 to 16 builds nothing and adds nothing.
  if (tipe < 1 || tipe > 16) return nullptr;
  const DiaryEntryRow& r = kDiaryPlantEntries[tipe - 1];
  // The entry is unlocked when the bag code checks against arrUnlockPlant for its place. The
  // counter shows the first value of arrBioCounter_Plant for that place.
  auto e = newDiaryEntry<TEntDiaryBook_Plant>(
      tipe, bgDiaryBook_Plant, -323.0f, -102.0f, r, bookSlot(kDiaryCrops), tipe - 1,
      isCheckValueValid(getTipeBag(r.code), arrUnlockPlant[tipe - 1]), arrBioCounter_Plant[tipe - 1][0]);
  e->tipePlant = r.code;
  entDiaryBook_Plant_List.addLast(e);
  return e;
}

std::shared_ptr<TEntDiaryBook_Enemy> TEntDiaryBook_Enemy::Generate(int tipe) {
  if (tipe < 1 || tipe > static_cast<int>(std::size(kDiaryEnemyEntries))) return nullptr;
  const DiaryEntryRow& r = kDiaryEnemyEntries[tipe - 1];
  // A boar is checked with its own code, with no bag offset.
  auto e = newDiaryEntry<TEntDiaryBook_Enemy>(tipe, bgDiaryBook_Enemy, -388.0f, -136.0f, r, bookSlot(kDiaryBoars), tipe - 1,
                                         isCheckValueValid(r.code, arrUnlockEnemy[tipe - 1]),
                                         arrBioCounter_Enemy[tipe - 1][0]);
  e->tipeEnemy = r.code;
  entDiaryBook_Enemy_List.addLast(e);
  return e;
}

std::shared_ptr<TEntDiaryBook_Garden> TEntDiaryBook_Garden::Generate(int tipe) {
  if (tipe < 1 || tipe > 18) return nullptr;
  const DiaryEntryRow& r = kDiaryGardenEntries[tipe - 1];
  // Paddy and grass have a strip of their own.
  const bool crop = tipe <= 16;
  auto e = newDiaryEntry<TEntDiaryBook_Garden>(
      tipe, bgDiaryBook_Garden, -323.0f, -102.0f, r, bookSlot(crop ? kDiaryCrops : kDiaryPaddyGrass),
      crop ? tipe - 1 : tipe - 17, isCheckValueValid(getTipeBag(r.code), arrUnlockPlant[tipe - 1]),
      arrBioCounter_Garden[tipe - 1][0]);
  e->tipePlant = r.code;
  entDiaryBook_Garden_List.addLast(e);
  return e;
}

std::shared_ptr<TEntDiaryBook_Ranch> TEntDiaryBook_Ranch::Generate(int tipe) {
  if (tipe < 1 || tipe > 9) return nullptr;
  const DiaryEntryRow& r = kDiaryRanchEntries[tipe - 1];
  // The ranch entries unlock all together with the ranch feature mark. Their first-entry point is
  // 128 left of and 101 above the centre.
  auto e = newDiaryEntry<TEntDiaryBook_Ranch>(tipe, bgDiaryBook_Ranch, -128.0f, -101.0f, r, bookSlot(kDiaryAnimals), tipe - 1,
                                         featureRanchUnlocked == MARK_FEATURE_RANCH,
                                         arrBioCounter_Ranch[tipe - 1][0]);
  e->tipeRanch = r.code;
  entDiaryBook_Ranch_List.addLast(e);
  return e;
}

// --- page buttons -----------------------------------------------------------------------------

void TDiaryBookNavigasi::update() { draw(); }
void TDiaryBookNavigasi::draw() {
  // The button is drawn lit a second time while its frame is the over frame.
  if (isDraw == 1) drawBookButton(image, x, y, currFrame, currFrame == overFrame);
}

void TDiaryBookNavigasi::cekMouseEvent(const TMouseTester& probe) {
  // A hidden button ignores clicks.
  if (isDraw != 1 || !buttonClicked(*this, probe, static_cast<float>(x), static_cast<float>(y))) return;
  if (tipe == 1) {
    // Close shuts the whole diary, whichever page is showing.
    setDiaryBookAktif(2);
    return;
  }
  // Round the ring: 3 forward, 2 back.
  const int next = tipe == 3 ? page % DIARY_PAGE_RANCH + 1 : (page + DIARY_PAGE_RANCH - 2) % DIARY_PAGE_RANCH + 1;
  showDiaryPage(next);
}

std::shared_ptr<TDiaryBookPlant_BtnNavigasi> TDiaryBookPlant_BtnNavigasi::Generate(int tipe) {
  auto b = newDiaryNav<TDiaryBookPlant_BtnNavigasi>(tipe, DIARY_PAGE_PLANT, kDiaryPlantBack, kDiaryPlantForward);
  if (b) diaryBookPlant_BtnNavigasi_List.addLast(b);
  return b;
}
std::shared_ptr<TDiaryBookEnemy_BtnNavigasi> TDiaryBookEnemy_BtnNavigasi::Generate(int tipe) {
  auto b = newDiaryNav<TDiaryBookEnemy_BtnNavigasi>(tipe, DIARY_PAGE_ENEMY, kDiaryEnemyBack, kDiaryEnemyForward);
  if (b) diaryBookEnemy_BtnNavigasi_List.addLast(b);
  return b;
}
std::shared_ptr<TDiaryBookGarden_BtnNavigasi> TDiaryBookGarden_BtnNavigasi::Generate(int tipe) {
  auto b = newDiaryNav<TDiaryBookGarden_BtnNavigasi>(tipe, DIARY_PAGE_GARDEN, kDiaryGardenBack, kDiaryGardenForward);
  if (b) diaryBookGarden_BtnNavigasi_List.addLast(b);
  return b;
}
std::shared_ptr<TDiaryBookRanch_BtnNavigasi> TDiaryBookRanch_BtnNavigasi::Generate(int tipe) {
  auto b = newDiaryNav<TDiaryBookRanch_BtnNavigasi>(tipe, DIARY_PAGE_RANCH, kDiaryRanchBack, kDiaryRanchForward);
  if (b) diaryBookRanch_BtnNavigasi_List.addLast(b);
  return b;
}

// --- the diary's life -------------------------------------------------------------------------

void hapusDiaryBookPlant() {
  // Only the lists are cleared; the page's pictures stay loaded.
  entDiaryBook_Plant_List.clear();
  diaryBookPlant_BtnNavigasi_List.clear();
}
void hapusDiaryBookEnemy() {
  entDiaryBook_Enemy_List.clear();
  diaryBookEnemy_BtnNavigasi_List.clear();
}
void hapusDiaryBookGarden() {
  entDiaryBook_Garden_List.clear();
  diaryBookGarden_BtnNavigasi_List.clear();
}
void hapusDiaryBookRanch() {
  entDiaryBook_Ranch_List.clear();
  diaryBookRanch_BtnNavigasi_List.clear();
}

void generateDiaryBookEnemy() {
  // Clearing first keeps a second call from adding a second set of entries and buttons.
  hapusDiaryBookEnemy();
  // The page is placed at the wide layout's offset, at the top.
  TBgDiaryBook_Enemy::init(static_cast<float>(wideOffsetX()), 0.0f);
  for (int t = 1; t <= static_cast<int>(std::size(kDiaryEnemyEntries)); ++t) TEntDiaryBook_Enemy::Generate(t);
  for (int t = 1; t <= 3; ++t) TDiaryBookEnemy_BtnNavigasi::Generate(t);
}
void generateDiaryBookGarden() {
  hapusDiaryBookGarden();
  TBgDiaryBook_Garden::init(static_cast<float>(wideOffsetX()), 0.0f);
  for (int t = 1; t <= 18; ++t) TEntDiaryBook_Garden::Generate(t);
  for (int t = 1; t <= 3; ++t) TDiaryBookGarden_BtnNavigasi::Generate(t);
}
void generateDiaryBookRanch() {
  hapusDiaryBookRanch();
  TBgDiaryBook_Ranch::init(static_cast<float>(wideOffsetX()), 0.0f);
  for (int t = 1; t <= 9; ++t) TEntDiaryBook_Ranch::Generate(t);
  for (int t = 1; t <= 3; ++t) TDiaryBookRanch_BtnNavigasi::Generate(t);
}

void generateDiaryBook() {
  hapusDiaryBookPlant();
  // The plant page is built first because its rows load the shared digit, crop and side pictures.
  // The other pages' init and entries read those.
  TBgDiaryBook_Plant::init(static_cast<float>(wideOffsetX()), 0.0f);
  for (int t = 1; t <= 16; ++t) TEntDiaryBook_Plant::Generate(t);
  for (int t = 1; t <= 3; ++t) TDiaryBookPlant_BtnNavigasi::Generate(t);
  generateDiaryBookEnemy();
  generateDiaryBookGarden();
  generateDiaryBookRanch();
  // The plants page is the one behind the menu.
  imageBGCurrent = bgDiaryBook_Plant.image;
}

void setDiaryBookAktif(int mode) {
  TBgDiaryBook_Plant& p = bgDiaryBook_Plant;
  if (mode == 1) {
    // Opening shows the plant page and plays whatever loadBookMusic put into bgmPanel.
    p.isMuncul = p.isDiaryBookAktif = 1;
    playBookMusic(bgmPanel);
  } else if (mode == 2) {
    p.isMuncul = p.isDiaryBookAktif = 0;
    // The pictures are unloaded only in the main menu; elsewhere they stay loaded after closing.
    if (currLevelName == LEV_MAINMENU) {
      // Kind 1 is passed, but Unload does not use kind.
      TBgDiaryBook_Plant::ImageKontrol(1, AssetAction::Unload);
      TBgDiaryBook_Enemy::ImageKontrol(1, AssetAction::Unload);
      TBgDiaryBook_Garden::ImageKontrol(1, AssetAction::Unload);
      TBgDiaryBook_Ranch::ImageKontrol(1, AssetAction::Unload);
    }
    // Closing goes back to the main menu music.
    playBookMusic(bgmMain);
  }
  // Both modes hide the other three pages. Any other mode does only this.
  bgDiaryBook_Enemy.isMuncul = bgDiaryBook_Garden.isMuncul = bgDiaryBook_Ranch.isMuncul = 0;
}

void updateDiaryBook() {
  TBgDiaryBook_Plant& p = bgDiaryBook_Plant;
  // The plant page draws only while shown and loaded.
  if (p.isMuncul == 1 && p.image != 0) {
    p.update();
    updateDiaryList(entDiaryBook_Plant_List);
    updateDiaryList(diaryBookPlant_BtnNavigasi_List);
  }
  // The other pages follow, each checking its own shown and loaded state.
  updateDiaryBookEnemy();
  updateDiaryBookGarden();
  updateDiaryBookRanch();
}
void updateDiaryBookEnemy() {
  if (bgDiaryBook_Enemy.isMuncul != 1 || bgDiaryBook_Enemy.image == 0) return;
  bgDiaryBook_Enemy.update();
  updateDiaryList(entDiaryBook_Enemy_List);
  updateDiaryList(diaryBookEnemy_BtnNavigasi_List);
}
void updateDiaryBookGarden() {
  if (bgDiaryBook_Garden.isMuncul != 1 || bgDiaryBook_Garden.image == 0) return;
  bgDiaryBook_Garden.update();
  updateDiaryList(entDiaryBook_Garden_List);
  updateDiaryList(diaryBookGarden_BtnNavigasi_List);
}
void updateDiaryBookRanch() {
  if (bgDiaryBook_Ranch.isMuncul != 1 || bgDiaryBook_Ranch.image == 0) return;
  bgDiaryBook_Ranch.update();
  updateDiaryList(entDiaryBook_Ranch_List);
  updateDiaryList(diaryBookRanch_BtnNavigasi_List);
}

void diaryBookInput(const TMouseTester& probe) {
  // One page only: a click that turns the page is not seen by the next.
  if (bgDiaryBook_Plant.isMuncul == 1) {
    for (auto b : diaryBookPlant_BtnNavigasi_List) b->cekMouseEvent(probe);
  } else if (bgDiaryBook_Enemy.isMuncul == 1) {
    for (auto b : diaryBookEnemy_BtnNavigasi_List) b->cekMouseEvent(probe);
  } else if (bgDiaryBook_Garden.isMuncul == 1) {
    for (auto b : diaryBookGarden_BtnNavigasi_List) b->cekMouseEvent(probe);
  } else if (bgDiaryBook_Ranch.isMuncul == 1) {
    for (auto b : diaryBookRanch_BtnNavigasi_List) b->cekMouseEvent(probe);
  }
}
