// The bio books: plants, weapons and boars.
#include "shop/bio_book.h"

#include <cmath>
#include <cstddef>
#include <iterator>
#include <string>

#include "battle/boars/enemy_anim.h"
#include "battle/control/battle_frame.h"
#include "battle/plants/bag_plant.h"
#include "battle/plants/plant_anim.h"
#include "battle/plants/trap_anim.h"
#include "battle/plants/weapon_stats.h"
#include "kinds/boars.h"
#include "kinds/weapons.h"
#include "persist/check_value.h"
#include "persist/profile.h"
#include "persist/profile_list.h"
#include "persist/profile_name.h"
#include "platform/gfx.h"
#include "platform/img.h"
#include "platform/inp.h"
#include "platform/rt.h"
#include "platform/snd.h"
#include "shell/asset_table.h"
#include "shell/button_click.h"
#include "shell/common_sounds.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/mouse_tester.h"
#include "shell/screen_mode.h"
#include "shell/sound_control.h"
#include "shell/startup_assets.h"

// The three pages are single globals. Each page has one list of entry buttons and one list of page
// buttons, which the Generate calls fill and the hapus functions empty.
TBgBioBook_Plant bgBioBook_Plant;
TBgBioBook_Weapon bgBioBook_Weapon;
TBgBioBook_Enemy bgBioBook_Enemy;
TList<TBtnBioBook_Plant> btnBioBook_Plant_List;
TList<TBtnBioBook_Weapon> btnBioBook_Weapon_List;
TList<TBtnBioBook_Enemy> btnBioBook_Enemy_List;
TList<TBioBookPlant_BtnNavigasi> bioBookPlant_BtnNavigasi_List;
TList<TBioBookWeapon_BtnNavigasi> bioBookWeapon_BtnNavigasi_List;
TList<TBioBookEnemy_BtnNavigasi> bioBookEnemy_BtnNavigasi_List;

namespace {

// --- the entries ---------------------------------------------------------------------------

struct BioPlantEntry {
  // code is the plant code and dx, dy offset the entry from the first-entry point in pixels. The
  // entry's index plus one becomes its tipe, and tipe - 1 is its frame in the small and big
  // strips.
  int code, dx, dy;
};
// From the first-entry point (centre x - 391, centre y - 154).
constexpr BioPlantEntry kBioPlantEntries[16] = {
    {111, 0, 0},     {131, 144, 0},   {121, 287, 0},   {141, 428, 0},   {151, 1, 133},   {161, 144, 133},
    {171, 287, 133}, {181, 427, 133}, {182, 1, 269},   {183, 144, 269}, {184, 287, 269}, {185, 427, 269},
    {186, 0, 404},   {187, 144, 404}, {188, 286, 404}, {189, 427, 404},
};

// code is what TTrapAnim and the bag lookup take. text is the stem of the description picture in
// kWeaponTextFolder.
struct BioWeaponEntry {
  int code;
  const char* text;
  int dx, dy;
};
// From the first-entry point (centre x - 422, centre y - 160).
// In the order of the profile's weapon marks.
constexpr BioWeaponEntry kBioWeaponEntries[] = {
    {WEAPON_STAR_FRUIT, "trap1_starfruit", 0, 0},
    {WEAPON_GREEN_PEPPER, "trap3_greenpepper", 97, 0},
    {WEAPON_HAWTHORN, "trap5_hawthorn", 194, 0},
    {WEAPON_TOMATO, "trap2_tomato", 293, 0},
    {WEAPON_LONG_BEANS, "trap4_longbeans", 389, 0},
    {WEAPON_RATTAN_TRAP, "trap6_rattan", 489, 0},
    {WEAPON_RADISH, "trap7_radish", 0, 134},
    {WEAPON_CARROT, "trap8_carrot", 97, 134},
    {WEAPON_PREDATOR_FLOWER, "trap9_flowerpredator", 196, 134},
    {WEAPON_TURNIP, "trap10_turnip", 294, 134},
    {WEAPON_CACTUS, "trap11_cactus", 390, 134},
    {WEAPON_DRAGON_FRUIT, "trap12_dragonfruit", 490, 134},
    {WEAPON_PINEAPPLE, "trap13_pineapple", -1, 270},
    {WEAPON_PRICKLY_GRASS, "trap15_pricklygrass", 97, 270},
    {WEAPON_ONION, "trap14_onion", 195, 270},
    {WEAPON_PAPAYA, "trap16_papaya", 294, 269},
    {WEAPON_GINSENG, "trap17_ginseng", 389, 270},
    {WEAPON_CORN, "trap18_corn", 491, 270},
    {WEAPON_SNOW_PUMPKIN, "trap19_pumpkin", 0, 406},
    {WEAPON_WATERMELON_FROZEN, "trap21_watermelon", 97, 406},
    {WEAPON_TREE_CONVOLUTION, "trap20_convolutiontree", 195, 406},
    {WEAPON_COCONUT_BOWLING, "trap22_coconut", 293, 406},
    {WEAPON_TREE_FAN, "trap23_ravenala", 390, 406},
    {WEAPON_BANANA_CANNON, "trap24_banana", 490, 406},
};

// speed is the cell of the speed strip shown for this boar. The table uses 0 to 8, the range
// setSpeed accepts.
struct BioEnemyEntry {
  int code, speed;
  const char* text;
  int dx, dy;
};
// From the first-entry point (centre x - 422, centre y - 160).
constexpr BioEnemyEntry kBioEnemyEntries[] = {
    {BOAR_SWORD, 0, "enemy1_sword", 0, 0},
    {BOAR_SCYTHE, 0, "enemy2_sycthe", 98, 0},
    {BOAR_ARROW, 1, "enemy3_arrow", 196, 0},
    {BOAR_SPEAR, 0, "enemy4_spear", 294, 0},
    {BOAR_SKATEBOARD, 2, "enemy5_skateboard", 390, 0},
    {BOAR_SHIELD, 0, "enemy6_shield", 490, 0},
    {BOAR_TRIDENT, 2, "enemy7_trident", 0, 133},
    {BOAR_SPRING, 2, "enemy8_spring", 98, 133},
    {BOAR_PARACHUTE, 3, "enemy9_parachute", 196, 133},
    {BOAR_ROCKET, 2, "enemy10_rocket", 294, 133},
    {BOAR_TREASURE, 4, "enemy11_treasure", 390, 133},
    {BOAR_SPIKED_VEST, 0, "enemy12_spikedvest", 490, 133},
    {BOAR_ROLLING, 2, "enemy13_rolling", 0, 272},
    {BOAR_COMMANDER, 0, "enemy14_commander", 98, 272},
    {BOAR_ESCORT, 5, "enemy15_soldier", 196, 272},
    {BOAR_BOOMERANG, 5, "enemy16_boomerang", 294, 272},
    {BOAR_STILTS, 3, "enemy17_stilth", 390, 272},
    {BOAR_IRON_VEST, 0, "enemy18_ironvest", 490, 272},
    {BOAR_SURFBOARD, 2, "enemy19_surfboard", 0, 408},
    {BOAR_INVISIBLE, 6, "enemy20_invisible", 98, 408},
    {BOAR_CAR, 7, "enemy21_car", 196, 408},
    {BOAR_YETI, 8, "enemy22_yeti", 295, 408},
    {BOAR_SLEDGE_HAMMER, 7, "enemy23_sledgehammer", 391, 408},
    {BOAR_HARNESS, 7, "enemy24_harness", 491, 408},
};
// An entry's place is its mark in the profile.
static_assert(std::size(kBioWeaponEntries) <= kProfileWeaponMarks, "a bio weapon without a profile mark");
// Generate reads arrUnlockWeapon and arrUnlockEnemy at tipe - 1, so neither table may outgrow the
// profile's marks.
static_assert(std::size(kBioEnemyEntries) <= kProfileBoarMarks, "a bio boar without a profile mark");

// --- pictures -----------------------------------------------------------------------------------

constexpr int BIO_FILTERED = IMG_FILTERED;
// Frame counts follow the tables: 16 plant frames, 24 weapon and boar frames, 11 digit cells (0-9
// and the seconds sign at cell 10) and 9 speed cells.
constexpr AssetRow kBioPlantBg{"./images//bio/plant/bioplant_bg_tengah1.jpg", "bioplant_bg_tengah1", 0, 0, 0, BIO_FILTERED};
constexpr AssetRow kBioSideLeft{"./images//bio/plant/bioplant_bg_kiri1.jpg", "bioplant_bg_kiri1", 0, 0, 0, BIO_FILTERED};
constexpr AssetRow kBioSideRight{"./images//bio/plant/bioplant_bg_kanan1.jpg", "bioplant_bg_kanan1", 0, 0, 0, BIO_FILTERED};
constexpr AssetRow kBioPlantSmall{"./images//bio/plant/bioplant_btnSmallPlant.png", "bioplant_btnSmallPlant", 131, 126, 16, BIO_FILTERED};
constexpr AssetRow kBioPlantBig{"./images//bio/plant/bioplant_bigPlant.png", "bioplant_bigPlant", 150, 159, 16, BIO_FILTERED};
constexpr AssetRow kBioPlantName{"./images//bio/plant/bioplant_plantName.png", "bioplant_plantName", 165, 18, 16, BIO_FILTERED};
constexpr AssetRow kBioPlantGoWeapons{"./images//bio/plant/bioplant_btnGoWeapons.png", "bioplant_btnGoWeapons", 139, 44, 2, BIO_FILTERED};
constexpr AssetRow kBioPlantGoEnemies{"./images//bio/plant/bioplant_btnGoEnemies.png", "bioplant_btnGoEnemies", 139, 44, 2, BIO_FILTERED};
constexpr AssetRow kBioClose{"./images//bio/plant/bioplant_btnClose.png", "bioplant_btnClose", 50, 51, 2, BIO_FILTERED};
constexpr AssetRow kBioDigits{"./images//bio/plant/bioplant_font1.png", "bioplant_font1", 16, 19, 11, BIO_FILTERED};
// Besides its own pictures, the plant rows hold the side panels, the close button and the digit
// strip, which the weapon and enemy pages also draw from. This is why generateBioBook inits the
// plant page before the other two.
constexpr AssetRow kBioPlantRows[] = {kBioPlantBg,        kBioSideLeft,       kBioSideRight, kBioPlantSmall, kBioPlantBig,
                                   kBioPlantName,      kBioPlantGoWeapons, kBioPlantGoEnemies, kBioClose, kBioDigits};

constexpr AssetRow kBioWeaponBg{"./images//bio/weapon/bioweapon_bg_tengah1.jpg", "bioweapon_bg_tengah1", 0, 0, 0, BIO_FILTERED};
constexpr AssetRow kBioWeaponSmall{"./images//bio/weapon/bioweapon_btnSmallWeapon.png", "bioweapon_btnSmallWeapon", 89, 113, 24, BIO_FILTERED};
constexpr AssetRow kBioWeaponBig{"./images//bio/weapon/bioweapon_bigWeapon.png", "bioweapon_bigWeapon", 176, 179, 24, BIO_FILTERED};
constexpr AssetRow kBioWeaponName{"./images//bio/weapon/bioweapon_weaponName.png", "bioweapon_weaponName", 131, 37, 24, BIO_FILTERED};
constexpr AssetRow kBioWeaponGoPlants{"./images//bio/weapon/bioweapon_btnGoPlants.png", "bioweapon_btnGoPlants", 139, 44, 2, BIO_FILTERED};
constexpr AssetRow kBioWeaponGoEnemies{"./images//bio/weapon/bioweapon_btnGoEnemies2.png", "bioweapon_btnGoEnemies2", 139, 44, 2, BIO_FILTERED};
constexpr AssetRow kBioWords{"./images//bio/weapon/bioweapon_otherText.png", "bioweapon_otherText", 86, 19, 3, BIO_FILTERED};
// The weapon and enemy rows carry no close button or digit strip of their own. They take both
// through bookSlot from the plant rows.
constexpr AssetRow kBioWeaponRows[] = {kBioWeaponBg, kBioWeaponSmall, kBioWeaponBig, kBioWeaponName, kBioWeaponGoPlants, kBioWeaponGoEnemies, kBioWords};

constexpr AssetRow kBioEnemyBg{"./images//bio/enemy/bioenemy_bg_tengah1.jpg", "bioenemy_bg_tengah1", 0, 0, 0, BIO_FILTERED};
constexpr AssetRow kBioEnemySmall{"./images//bio/enemy/bioenemy_btnSmallEnemy.png", "bioenemy_btnSmallEnemy", 90, 113, 24, BIO_FILTERED};
constexpr AssetRow kBioEnemyBig{"./images//bio/enemy/bioenemy_bigEnemy.png", "bioenemy_bigEnemy", 184, 180, 24, BIO_FILTERED};
constexpr AssetRow kBioEnemyName{"./images//bio/enemy/bioenemy_enemyName.png", "bioenemy_enemyName", 187, 46, 24, BIO_FILTERED};
constexpr AssetRow kBioEnemySpeed{"./images//bio/enemy/bioenemy_enemySpeed.png", "bioenemy_enemySpeed", 153, 13, 9, BIO_FILTERED};
constexpr AssetRow kBioEnemyGoPlants{"./images//bio/enemy/bioenemy_btnGoPlants2.png", "bioenemy_btnGoPlants2", 139, 44, 2, BIO_FILTERED};
// Its slot name differs from kBioPlantGoWeapons's, so both pictures can be loaded at the same
// time.
constexpr AssetRow kBioEnemyGoWeapons{"./images//bio/enemy/bioplant_btnGoWeapons2.png", "bioplant_btnGoWeapons2", 139, 44, 2, BIO_FILTERED};
constexpr AssetRow kBioEnemyRows[] = {kBioEnemyBg, kBioEnemySmall, kBioEnemyBig, kBioEnemyName, kBioEnemySpeed, kBioEnemyGoPlants, kBioEnemyGoWeapons};

// This track is loaded only by the plant page's Load, and released only by its Unload.
constexpr const char* kBioMusic = "./sounds//bgm/backsound_biographybook.ogg";
constexpr const char* kWeaponTextFolder = "./images//bio/weapon/text/";
constexpr const char* kEnemyTextFolder = "./images//bio/enemy/text/";

// Word-picture cells and the seconds sign of the digit strip.
constexpr int BIO_SECONDS_SIGN = 10;
// Cells of the kBioWords strip, which the weapon page puts into its health and attack fields in
// place of digits.
constexpr int BIO_WORD_STRONG = 0, BIO_WORD_GINSENG = 1, BIO_WORD_WATERMELON = 2;

// Every page passes the same two side-panel slots along with its own rows.
void loadBioRows(const AssetRow* rows, size_t n, int kind) { loadBookRows(rows, n, kind, kBioSideLeft.slot, kBioSideRight.slot); }
void releaseBioRows(const AssetRow* rows, size_t n) {
  for (size_t i = 0; i < n; ++i) releaseAssetRow(rows[i]);
}

// imageKet is the page's description picture, where zero means none. It is zeroed after release,
// so a second call does nothing.
void releaseBioText(TBioBookPage& p) {
  if (p.imageKet != 0) rtReleaseHandle(p.imageKet);
  p.imageKet = 0;
}
// The text picture of a name from one of the two fixed folders.
void loadBioText(TBioBookPage& p, const char* folder, const char* name) {
  // The previous picture is released first, so switching entries never leaves the old handle
  // loaded.
  releaseBioText(p);
  // The path is the folder plus the table's stem plus ".png", for example kWeaponTextFolder +
  // "trap1_starfruit" + ".png".
  p.imageKet = loadPicture(std::string(folder) + name + ".png", 0, 0, 0, BIO_FILTERED);
  // Only a handle that actually loaded is passed on.
  if (p.imageKet) imgMidHandle(p.imageKet);
}

struct BioCentre {
  float x, y;
};
// The centre of the page's background picture. Entries, the big picture, the name and the fields
// are placed from it, so each init calls initBioPage before measuring it.
BioCentre bioCentreOf(const TBioBookPage& p) {
  return {p.x + static_cast<float>(imgWidth(p.image)) / 2.0f, p.y + static_cast<float>(imgHeight(p.image)) / 2.0f};
}

// The common part of a page's init.
void initBioPage(TBioBookPage& p, float px, float py, const AssetRow& bg) {
  // In battle the field keeps the background.
  placeBookPanel(p, px, py, bookSlot(bg), bookSlot(kBioSideLeft), bookSlot(kBioSideRight), currLevelName == LEV_MAINMENU);
  // Each init starts with no entry shown and no big picture drawn.
  p.currFrameBig = p.isDrawBig = p.isUnlock = 0;
}

void unloadBioPage(TBioBookPage& p, const AssetRow* rows, size_t n) {
  // This mirrors the main-menu case passed to placeBookPanel in initBioPage: only on the main menu
  // is the page's picture given back.
  if (currLevelName == LEV_MAINMENU) giveBackBackground(p.image);
  releaseBioRows(rows, n);
  releaseBioText(p);
  // Every handle is zeroed. updateBioBook then skips the page, because it tests image != 0, and no
  // stale handle is drawn.
  p.image = p.imageWSKiri = p.imageWSKanan = p.imageBig = p.imageBig2 = p.imageName = 0;
  p.isDrawBig = 0;
}

// The step between digit cells is the digit picture's width plus a two-pixel gap.
int bioDigitWidth() { return imgWidth(bookSlot(kBioDigits)) + 2; }

// A value read from a file, cut to whole seconds; nothing odd shows.
int bioWholeSeconds(float v) {
  // NaN, infinities, zero and negative values give 0. Values at or above 9999999 stop at 9999999,
  // and anything else loses its fraction, so 12.9 gives 12.
  if (!std::isfinite(v) || v <= 0) return 0;
  return v >= 9999999.0f ? 9999999 : static_cast<int>(v);
}

// Time fields: a one- or two-digit value ends in the seconds sign in the
// third place; three digits fill the field.
void writeBioTime(DigitField& f, int n) {
  // Examples: 7 shows cell 2 as "7" and cell 3 as the sign, with cell 1 hidden. 45 shows "4", "5"
  // and the sign. 120 fills all three cells with no sign. Negative values show as 0 with the sign.
  if (n < 0) n = 0;
  if (n >= 100) {
    f.write(n);
    return;
  }
  f.hide();
  // This is the strip layout gave the field's first cell. It is used for every shown cell,
  // including the sign.
  const int picture = f.image[0];
  if (n >= 10) f.show(1, n / 10, picture);
  f.show(2, n % 10, picture);
  f.show(3, BIO_SECONDS_SIGN, picture);
}

// The developer profile sees every entry unlocked.
bool bioForDeveloper() { return currProfileName == DEV_PROFILE_NAME; }

template <class Entry>
void setBioChosen(TList<Entry>& list, int tipe) {
  // Exactly the entry of this tipe is marked as hovered and clicked, and every other entry is
  // cleared. Because bioEntryMouse ignores a clicked entry, the chosen one takes no clicks until
  // another entry is chosen.
  for (auto e : list) {
    const int on = e->tipe == tipe ? 1 : 0;
    e->isHover = on;
    e->isDiklik = on;
  }
}

template <class Entry>
void bioEntryMouse(Entry& e, const TMouseTester& probe) {
  // Locked entries and the currently chosen entry ignore the mouse.
  if (e.isUnlocked != 1 || e.isDiklik == 1) return;
  if (!probe.hits(e.image, static_cast<float>(e.x), static_cast<float>(e.y), e.currFrame)) {
    e.isHover = 0;
    return;
  }
  e.isHover = 1;
  if (inpMouseDown(MOUSE_LEFT)) {
    e.isDiklik = 1;
    e.isHover = 0;
  }
  // loadContent ends in setBioChosen, which resets the hover and click flags of every entry on the
  // page.
  if (inpMouseHit(MOUSE_LEFT) && e.isDiklik == 1) {
    sndPlaySound(soundButton1, sfxChannelCommon);
    e.loadContent();
  }
}

void drawBioEntry(const TBioBookEntry& e) {
  // Locked entries are not drawn at all. The hover flag selects the highlighted look.
  if (e.isUnlocked == 1) drawBookButton(e.image, e.x, e.y, e.currFrame, e.isHover == 1);
}

template <class Entry>
std::shared_ptr<Entry> newBioEntry(int tipe, const TBioBookPage& page, float ox, float oy, int dx, int dy,
                                const AssetRow& strip) {
  // x is the page centre plus the table's origin offset, cut to int, plus the entry's own offset.
  // With a centre of (512, 384), plant tipe 2 gets x = 512 - 391 + 144 = 265 and y = 384 - 154 + 0
  // = 230.
  auto e = std::make_shared<Entry>();
  const BioCentre c = bioCentreOf(page);
  e->tipe = tipe;
  e->x = static_cast<int>(c.x + ox) + dx;
  e->y = static_cast<int>(c.y + oy) + dy;
  e->image = bookSlot(strip);
  // The small strip has one frame per entry, in table order.
  e->upFrame = e->currFrame = tipe - 1;
  return e;
}

// Page buttons: close at the top right, the two page buttons at the bottom.
template <class Nav>
std::shared_ptr<Nav> newBioNav(int tipe, const TBioBookPage& page, const AssetRow& back, const AssetRow& forward) {
  // Only tipes 1 (close), 2 (back) and 3 (forward) exist. Any other tipe gives null, which the
  // Generate functions do not add to their lists.
  if (tipe < 1 || tipe > 3) return nullptr;
  auto b = std::make_shared<Nav>();
  const int w = imgWidth(page.image), h = imgHeight(page.image);
  const int px = static_cast<int>(page.x), py = static_cast<int>(page.y);
  b->tipe = tipe;
  if (tipe == 1) {
    b->image = bookSlot(kBioClose);
    // Positions are measured from the page's top-left corner. Close sits 52 px in from the right
    // edge and 42 px down. Back sits 140 px in from the left, forward 152 px in from the right,
    // and both 64 px above the bottom.
    b->x = px + w - 52;
    b->y = py + 42;
  } else if (tipe == 2) {
    b->image = bookSlot(back);
    b->x = px + 140;
    b->y = py + h - 64;
  } else {
    b->image = bookSlot(forward);
    b->x = px + w - 152;
    b->y = py + h - 64;
  }
  return b;
}

// A page button's click: close, or the page of its place in the table.
template <class Nav>
void bioNavMouse(Nav& b, const TMouseTester& probe, int back, int forward) {
  // Hidden buttons and buttons not clicked this frame do nothing.
  if (b.isDraw != 1 || !buttonClicked(b, probe, static_cast<float>(b.x), static_cast<float>(b.y))) return;
  if (b.tipe == 1) {
    // Closing goes through mode 2, which hides all three pages and may release the book's
    // pictures.
    setBioBookAktif(2);
    return;
  }
  // tipe 2 turns to the back page and tipe 3 to the forward page. Each page passes its two other
  // pages here.
  showBioBookPage(b.tipe == 2 ? back : forward);
}

// Any value other than the weapon or enemy page falls to the plant page.
TBioBookPage& bioPageOf(int page) {
  if (page == BIO_PAGE_WEAPON) return bgBioBook_Weapon;
  if (page == BIO_PAGE_ENEMY) return bgBioBook_Enemy;
  return bgBioBook_Plant;
}

}  // namespace

// --- the pages ----------------------------------------------------------------------------------

void TBioBookPage::drawPage() const {
  // The background and side panels are always drawn. The big picture and the name appear only
  // after an entry has loaded (isDrawBig), and both use that entry's frame.
  gfxDrawImage(image, x, y, 0);
  drawBookSides(imageWSKiri, imageWSKanan);
  if (isDrawBig != 1) return;
  gfxDrawImage(imageBig, xBig, yBig, currFrameBig);
  gfxDrawImage(imageName, xName, yName, currFrameBig);
}

// Load brings the plant rows and the book's music. Any other command tears down the whole book:
// all three pages' button lists, then this page's pictures and the music, then a garbage
// collection.
void TBgBioBook_Plant::ImageKontrol(int kind, AssetAction command) {
  TBgBioBook_Plant& p = bgBioBook_Plant;
  if (command == AssetAction::Load) {
    loadBioRows(kBioPlantRows, std::size(kBioPlantRows), kind);
    loadBookMusic(kBioMusic);
    return;
  }
  hapusBioBookPlant();
  hapusBioBookWeapon();
  hapusBioBookEnemy();
  unloadBioPage(p, kBioPlantRows, std::size(kBioPlantRows));
  releaseBookMusic();
  rtCollectGarbage();
}

void TBgBioBook_Plant::init(float px, float py) {
  TBgBioBook_Plant& p = bgBioBook_Plant;
  // Loading comes before initBioPage, so the background slot holds its picture when the page is
  // placed and its centre measured.
  ImageKontrol(bookLayout(), AssetAction::Load);
  initBioPage(p, px, py, kBioPlantBg);
  // The book stays inactive until setBioBookAktif(1).
  p.isBioBookAktif = 0;
  const BioCentre c = bioCentreOf(p);
  p.xBig = c.x + 313.0f;
  p.yBig = c.y - 247.0f;
  p.imageBig = p.imageBig2 = bookSlot(kBioPlantBig);
  p.xName = c.x + 308.0f;
  p.yName = c.y + 10.0f;
  p.imageName = bookSlot(kBioPlantName);
  // The four fields are three cells wide and stack 37 px apart below the name, each stepped by the
  // digit width. The price field starts 2 px further left.
  const float dx = p.xName + 106.0f, dy = p.yName + 76.0f, step = static_cast<float>(bioDigitWidth());
  const int digits = bookSlot(kBioDigits);
  p.fieldLoadTime.layout(3, dx, dy, step, digits);
  p.fieldHarvestTime.layout(3, dx, dy + 37.0f, step, digits);
  p.fieldReHarvestTime.layout(3, dx, dy + 74.0f, step, digits);
  p.fieldSellingPrice.layout(3, dx - 2.0f, dy + 111.0f, step, digits);
  // Until an entry loads, the three times show 0 followed by the seconds sign.
  p.setLoadTime(0);
  p.setHarvestTime(0);
  p.setReHarvestTime(0);
  p.setSellingPrice(0);
}

// Update only draws. Clicks arrive separately, through bioBookInput.
void TBgBioBook_Plant::update() { draw(); }
void TBgBioBook_Plant::draw() {
  drawPage();
  if (isDrawBig != 1) return;
  // The value fields appear only together with the big picture.
  for (const DigitField* f : {&fieldLoadTime, &fieldHarvestTime, &fieldReHarvestTime, &fieldSellingPrice}) f->draw();
}
void TBgBioBook_Plant::setLoadTime(int n) { writeBioTime(fieldLoadTime, n); }
void TBgBioBook_Plant::setHarvestTime(int n) { writeBioTime(fieldHarvestTime, n); }
void TBgBioBook_Plant::setReHarvestTime(int n) { writeBioTime(fieldReHarvestTime, n); }
// The price has no seconds sign, so it is written as a plain number.
void TBgBioBook_Plant::setSellingPrice(int n) { fieldSellingPrice.write(n); }
void TBgBioBook_Plant::setBtnPlant(int tipe) { setBioChosen(btnBioBook_Plant_List, tipe); }

void TBgBioBook_Weapon::ImageKontrol(int kind, AssetAction command) {
  TBgBioBook_Weapon& p = bgBioBook_Weapon;
  if (command == AssetAction::Load) {
    loadBioRows(kBioWeaponRows, std::size(kBioWeaponRows), kind);
    // The text picture is loaded only when none is held, so a reload keeps the last chosen text.
    // Otherwise the first weapon's text is loaded.
    if (p.imageKet == 0) loadBioText(p, kWeaponTextFolder, kBioWeaponEntries[0].text);
    return;
  }
  // Only this page's pictures are released here. The button lists are emptied by the plant page's
  // Unload or by hapusBioBookWeapon.
  unloadBioPage(p, kBioWeaponRows, std::size(kBioWeaponRows));
}

void TBgBioBook_Weapon::init(float px, float py) {
  TBgBioBook_Weapon& p = bgBioBook_Weapon;
  ImageKontrol(bookLayout(), AssetAction::Load);
  initBioPage(p, px, py, kBioWeaponBg);
  const BioCentre c = bioCentreOf(p);
  p.xBig = c.x + 313.0f;
  p.yBig = c.y - 262.0f;
  p.imageBig = p.imageBig2 = bookSlot(kBioWeaponBig);
  p.xName = c.x + 311.0f;
  p.yName = c.y - 28.0f;
  p.imageName = bookSlot(kBioWeaponName);
  p.xKet = c.x + 314.0f;
  p.yKet = c.y + 32.0f;
  // Load time and health form the left column. Attack starts at health's second cell and the price
  // at attack's first cell, so both line up under health's last three cells.
  const float dx = p.xName + 100.0f, dy = p.yName + 114.0f, step = static_cast<float>(bioDigitWidth());
  const int digits = bookSlot(kBioDigits);
  p.fieldLoadTime.layout(3, dx, dy, step, digits);
  p.fieldHealth.layout(4, dx - 2.0f, dy + 37.0f, step, digits);
  p.fieldAttack.layout(3, p.fieldHealth.x[1], dy + 74.0f, step, digits);
  p.fieldBuyingPrice.layout(3, p.fieldAttack.x[0], dy + 111.0f, step, digits);
  p.setLoadTime(0);
  p.setHealth(0, 211);
  p.setAttack(0, 211);
  p.setBuyingPrice(0);
}

void TBgBioBook_Weapon::update() { draw(); }
void TBgBioBook_Weapon::draw() {
  drawPage();
  if (isDrawBig != 1) return;
  for (const DigitField* f : {&fieldLoadTime, &fieldHealth, &fieldAttack, &fieldBuyingPrice}) f->draw();
  gfxDrawImage(imageKet, xKet, yKet, 0);
}
void TBgBioBook_Weapon::setLoadTime(int n) { writeBioTime(fieldLoadTime, n); }

void TBgBioBook_Weapon::setHealth(int n, int weaponCode) {
  const int digits = bookSlot(kBioDigits), words = bookSlot(kBioWords);
  // The cells are reset to the digit strip on every call, because the word cases swap a cell's
  // picture.
  for (int& i : fieldHealth.image) i = digits;
  // At 1000 or more only the STRONG word shows, in cell 4. Below that the number is written, and
  // ginseng also gets its own word in cell 2.
  if (n >= 1000) {
    fieldHealth.hide();
    fieldHealth.show(4, BIO_WORD_STRONG, words);
    return;
  }
  fieldHealth.write(n);
  if (weaponCode == WEAPON_GINSENG) fieldHealth.show(2, BIO_WORD_GINSENG, words);
}

void TBgBioBook_Weapon::setAttack(int n, int weaponCode) {
  const int digits = bookSlot(kBioDigits), words = bookSlot(kBioWords);
  for (int& i : fieldAttack.image) i = digits;
  // A zero attack is shown as a word: the frozen watermelon gets its own word in cell 1, and any
  // other weapon gets STRONG in cell 3.
  if (n == 0) {
    fieldAttack.hide();
    if (weaponCode == WEAPON_WATERMELON_FROZEN) fieldAttack.show(1, BIO_WORD_WATERMELON, words);
    else fieldAttack.show(3, BIO_WORD_STRONG, words);
    return;
  }
  // The cells were reset to the digit strip above, so a word from an earlier entry does not stay.
  fieldAttack.write(n);
}

void TBgBioBook_Weapon::setBuyingPrice(int n) { fieldBuyingPrice.write(n); }
void TBgBioBook_Weapon::setBtnWeapon(int tipe) { setBioChosen(btnBioBook_Weapon_List, tipe); }

void TBgBioBook_Enemy::ImageKontrol(int kind, AssetAction command) {
  TBgBioBook_Enemy& p = bgBioBook_Enemy;
  if (command == AssetAction::Load) {
    loadBioRows(kBioEnemyRows, std::size(kBioEnemyRows), kind);
    // The text picture is kept as on the weapon page. Otherwise the first boar's text is loaded.
    if (p.imageKet == 0) loadBioText(p, kEnemyTextFolder, kBioEnemyEntries[0].text);
    return;
  }
  // Only this page's pictures are released. Its lists are emptied by the plant page's Unload or by
  // hapusBioBookEnemy.
  unloadBioPage(p, kBioEnemyRows, std::size(kBioEnemyRows));
}

void TBgBioBook_Enemy::init(float px, float py) {
  TBgBioBook_Enemy& p = bgBioBook_Enemy;
  ImageKontrol(bookLayout(), AssetAction::Load);
  initBioPage(p, px, py, kBioEnemyBg);
  const BioCentre c = bioCentreOf(p);
  p.xBig = c.x + 316.0f;
  p.yBig = c.y - 263.0f;
  p.imageBig = p.imageBig2 = bookSlot(kBioEnemyBig);
  p.xName = c.x + 311.0f;
  p.yName = c.y - 28.0f;
  p.imageName = bookSlot(kBioEnemyName);
  p.xKet = c.x + 314.0f;
  p.yKet = c.y + 32.0f;
  const float dx = p.xName + 90.0f, dy = p.yName + 114.0f, step = static_cast<float>(bioDigitWidth());
  const int digits = bookSlot(kBioDigits);
  // Health is three cells wide. Attack is four cells, 2 px left and 37 px lower. Speed is a single
  // cell from the speed strip, 18 px left of the digits.
  p.fieldHealth.layout(3, dx, dy, step, digits);
  p.fieldAttack.layout(4, dx - 2.0f, dy + 37.0f, step, digits);
  p.fieldSpeed.layout(1, dx - 18.0f, dy + 73.0f, step, bookSlot(kBioEnemySpeed));
  p.setHealth(0);
  p.setAttack(0);
  p.setSpeed(0);
}

void TBgBioBook_Enemy::update() { draw(); }
void TBgBioBook_Enemy::draw() {
  drawPage();
  if (isDrawBig != 1) return;
  for (const DigitField* f : {&fieldHealth, &fieldAttack, &fieldSpeed}) f->draw();
  gfxDrawImage(imageKet, xKet, yKet, 0);
}
void TBgBioBook_Enemy::setHealth(int n) { fieldHealth.write(n); }
void TBgBioBook_Enemy::setAttack(int n) { fieldAttack.write(n); }
void TBgBioBook_Enemy::setSpeed(int speedClass) {
  fieldSpeed.hide();
  // A speed class outside 0 to 8 leaves the field empty.
  if (speedClass >= 0 && speedClass <= 8) fieldSpeed.show(1, speedClass, bookSlot(kBioEnemySpeed));
}
void TBgBioBook_Enemy::setBtnEnemy(int tipe) { setBioChosen(btnBioBook_Enemy_List, tipe); }

// --- entries -----------------------------------------------------------------------------------

int TBtnBioBook_Plant::getTipeBag(int code) { return TPlantAnim::getTipeBag(code); }
int TBtnBioBook_Weapon::getTipeBag(int code) { return TTrapAnim::getTipeBag(code); }

std::shared_ptr<TBtnBioBook_Plant> TBtnBioBook_Plant::Generate(int tipe) {
  // Only tipes 1 to 16 exist. An entry is unlocked on the developer profile, or when the profile's
  // mark at tipe - 1 checks valid against the plant's bag code.
  if (tipe < 1 || tipe > 16) return nullptr;
  const BioPlantEntry& t = kBioPlantEntries[tipe - 1];
  auto e = newBioEntry<TBtnBioBook_Plant>(tipe, bgBioBook_Plant, -391.0f, -154.0f, t.dx, t.dy, kBioPlantSmall);
  e->tipePlant = t.code;
  e->isUnlocked =
      bioForDeveloper() || isCheckValueValid(getTipeBag(t.code), arrUnlockPlant[tipe - 1]) ? 1 : 0;
  btnBioBook_Plant_List.addLast(e);
  return e;
}

void TBtnBioBook_Plant::loadContent() {
  TBgBioBook_Plant& p = bgBioBook_Plant;
  p.isDrawBig = 1;
  p.currFrameBig = tipe - 1;
  p.isUnlock = isUnlocked;
  // The loading time comes from the bag's file, while the two growing times and the price come
  // from the crop's file. The times pass through bioWholeSeconds before display.
  const TBagPlant bag = TBagPlant::loadFileSetting(TBagPlant::getName(getTipeBag(tipePlant)));
  const TPlantAnim::Setting crop = TPlantAnim::loadFileSetting(TPlantAnim::getName(tipePlant));
  p.setLoadTime(bioWholeSeconds(bag.loadingTime));
  p.setHarvestTime(bioWholeSeconds(crop.growTime));
  p.setReHarvestTime(bioWholeSeconds(crop.reHarvestTime));
  p.setSellingPrice(crop.hargaJual);
  p.setBtnPlant(tipe);
}

void TBtnBioBook_Plant::cekMouseEvent(const TMouseTester& probe) { bioEntryMouse(*this, probe); }
void TBtnBioBook_Plant::update() { draw(); }
void TBtnBioBook_Plant::draw() { drawBioEntry(*this); }

std::shared_ptr<TBtnBioBook_Weapon> TBtnBioBook_Weapon::Generate(int tipe) {
  // tipe is bounded by the weapon table, and its mark is read at tipe - 1.
  if (tipe < 1 || tipe > static_cast<int>(std::size(kBioWeaponEntries))) return nullptr;
  const BioWeaponEntry& t = kBioWeaponEntries[tipe - 1];
  auto e = newBioEntry<TBtnBioBook_Weapon>(tipe, bgBioBook_Weapon, -422.0f, -160.0f, t.dx, t.dy, kBioWeaponSmall);
  e->tipeWeapon = t.code;
  e->isUnlocked =
      bioForDeveloper() || isCheckValueValid(getTipeBag(t.code), arrUnlockWeapon[tipe - 1]) ? 1 : 0;
  btnBioBook_Weapon_List.addLast(e);
  return e;
}

void TBtnBioBook_Weapon::loadContent() {
  TBgBioBook_Weapon& p = bgBioBook_Weapon;
  p.isDrawBig = 1;
  p.currFrameBig = tipe - 1;
  p.isUnlock = isUnlocked;
  // The bag and the plant read the same file.
  const WeaponStats s = readWeaponStats(TTrapAnim::getName(tipeWeapon));
  p.setLoadTime(bioWholeSeconds(s.loadingTime));
  p.setHealth(s.maxhp, tipeWeapon);
  p.setAttack(s.att, tipeWeapon);
  p.setBuyingPrice(s.hargaBeli);
  p.setBtnWeapon(tipe);
  // This replaces the description picture with the one for this weapon.
  loadBioText(p, kWeaponTextFolder, kBioWeaponEntries[tipe - 1].text);
}

void TBtnBioBook_Weapon::cekMouseEvent(const TMouseTester& probe) { bioEntryMouse(*this, probe); }
void TBtnBioBook_Weapon::update() { draw(); }
void TBtnBioBook_Weapon::draw() { drawBioEntry(*this); }

std::shared_ptr<TBtnBioBook_Enemy> TBtnBioBook_Enemy::Generate(int tipe) {
  if (tipe < 1 || tipe > static_cast<int>(std::size(kBioEnemyEntries))) return nullptr;
  const BioEnemyEntry& t = kBioEnemyEntries[tipe - 1];
  auto e = newBioEntry<TBtnBioBook_Enemy>(tipe, bgBioBook_Enemy, -422.0f, -160.0f, t.dx, t.dy, kBioEnemySmall);
  e->tipeEnemy = t.code;
  e->currFrameSpeed = t.speed;
  // Unlike plants and weapons, a boar's mark is checked against the boar code itself.
  e->isUnlocked = bioForDeveloper() || isCheckValueValid(t.code, arrUnlockEnemy[tipe - 1]) ? 1 : 0;
  btnBioBook_Enemy_List.addLast(e);
  return e;
}

void TBtnBioBook_Enemy::loadContent() {
  TBgBioBook_Enemy& p = bgBioBook_Enemy;
  p.isDrawBig = 1;
  p.currFrameBig = tipe - 1;
  p.isUnlock = isUnlocked;
  // A record only: no channels, no pictures, no list.
  const auto s = TEnemyAnim::loadFileSetting(TEnemyAnim::getName(tipeEnemy));
  p.setHealth(s->maxhp);
  p.setAttack(s->att);
  // The speed cell comes from the table, not from the boar's file.
  p.setSpeed(currFrameSpeed);
  p.setBtnEnemy(tipe);
  // This replaces the description picture with the one for this boar.
  loadBioText(p, kEnemyTextFolder, kBioEnemyEntries[tipe - 1].text);
}

void TBtnBioBook_Enemy::cekMouseEvent(const TMouseTester& probe) { bioEntryMouse(*this, probe); }
void TBtnBioBook_Enemy::update() { draw(); }
void TBtnBioBook_Enemy::draw() { drawBioEntry(*this); }

// --- page buttons --------------------------------------------------------------------------------

void TBioBookNavigasi::update() { draw(); }
void TBioBookNavigasi::draw() {
  // The button is highlighted only when its current frame is its over frame.
  if (isDraw == 1) drawBookButton(image, x, y, currFrame, currFrame == overFrame);
}

std::shared_ptr<TBioBookPlant_BtnNavigasi> TBioBookPlant_BtnNavigasi::Generate(int tipe) {
  auto b = newBioNav<TBioBookPlant_BtnNavigasi>(tipe, bgBioBook_Plant, kBioPlantGoWeapons, kBioPlantGoEnemies);
  // A null from an out-of-range tipe is not listed.
  if (b) bioBookPlant_BtnNavigasi_List.addLast(b);
  return b;
}
void TBioBookPlant_BtnNavigasi::cekMouseEvent(const TMouseTester& probe) {
  bioNavMouse(*this, probe, BIO_PAGE_WEAPON, BIO_PAGE_ENEMY);
}

std::shared_ptr<TBioBookWeapon_BtnNavigasi> TBioBookWeapon_BtnNavigasi::Generate(int tipe) {
  // Back goes to the boars and forward goes to the plants, matching the page order passed to
  // bioNavMouse below.
  auto b = newBioNav<TBioBookWeapon_BtnNavigasi>(tipe, bgBioBook_Weapon, kBioWeaponGoEnemies, kBioWeaponGoPlants);
  if (b) bioBookWeapon_BtnNavigasi_List.addLast(b);
  return b;
}
void TBioBookWeapon_BtnNavigasi::cekMouseEvent(const TMouseTester& probe) {
  bioNavMouse(*this, probe, BIO_PAGE_ENEMY, BIO_PAGE_PLANT);
}

std::shared_ptr<TBioBookEnemy_BtnNavigasi> TBioBookEnemy_BtnNavigasi::Generate(int tipe) {
  // Back goes to the plants and forward goes to the weapons.
  auto b = newBioNav<TBioBookEnemy_BtnNavigasi>(tipe, bgBioBook_Enemy, kBioEnemyGoPlants, kBioEnemyGoWeapons);
  if (b) bioBookEnemy_BtnNavigasi_List.addLast(b);
  return b;
}
void TBioBookEnemy_BtnNavigasi::cekMouseEvent(const TMouseTester& probe) {
  bioNavMouse(*this, probe, BIO_PAGE_PLANT, BIO_PAGE_WEAPON);
}

// --- the book's life -----------------------------------------------------------------------------

void hapusBioBookPlant() {
  // Emptying the lists drops the buttons they held, so nothing stale is drawn or clicked.
  btnBioBook_Plant_List.clear();
  bioBookPlant_BtnNavigasi_List.clear();
}
void hapusBioBookWeapon() {
  btnBioBook_Weapon_List.clear();
  bioBookWeapon_BtnNavigasi_List.clear();
}
void hapusBioBookEnemy() {
  btnBioBook_Enemy_List.clear();
  bioBookEnemy_BtnNavigasi_List.clear();
}

// The order is: empty the lists, load and place the page, create the entries and the three page
// buttons, then load the first entry so the page never opens blank.
void generateBioBookWeapon() {
  hapusBioBookWeapon();
  // wideOffsetX gives the page's left edge, and the page sits at the top of the screen.
  TBgBioBook_Weapon::init(static_cast<float>(wideOffsetX()), 0.0f);
  for (int t = 1; t <= static_cast<int>(std::size(kBioWeaponEntries)); ++t) TBtnBioBook_Weapon::Generate(t);
  for (int t = 1; t <= 3; ++t) TBioBookWeapon_BtnNavigasi::Generate(t);
  if (auto first = btnBioBook_Weapon_List.first()) first->loadContent();
}

void generateBioBookEnemy() {
  // Same order as the weapon page.
  hapusBioBookEnemy();
  TBgBioBook_Enemy::init(static_cast<float>(wideOffsetX()), 0.0f);
  for (int t = 1; t <= static_cast<int>(std::size(kBioEnemyEntries)); ++t) TBtnBioBook_Enemy::Generate(t);
  for (int t = 1; t <= 3; ++t) TBioBookEnemy_BtnNavigasi::Generate(t);
  if (auto first = btnBioBook_Enemy_List.first()) first->loadContent();
}

void generateBioBook() {
  // The plant page is built first, because its rows carry the close button, digits and side panels
  // the other two pages use.
  hapusBioBookPlant();
  TBgBioBook_Plant::init(static_cast<float>(wideOffsetX()), 0.0f);
  for (int t = 1; t <= 16; ++t) TBtnBioBook_Plant::Generate(t);
  for (int t = 1; t <= 3; ++t) TBioBookPlant_BtnNavigasi::Generate(t);
  generateBioBookWeapon();
  generateBioBookEnemy();
  // The plant page's background is the one behind the menu.
  if (currLevelName == LEV_MAINMENU) imageBGCurrent = bgBioBook_Plant.image;
  // The weapon and enemy pages loaded their first entries in their own generators.
  if (auto first = btnBioBook_Plant_List.first()) first->loadContent();
}

void showBioBookPage(int page) {
  // Exactly one page shows. A value naming none of the three pages hides them all.
  for (int p : {BIO_PAGE_PLANT, BIO_PAGE_WEAPON, BIO_PAGE_ENEMY}) bioPageOf(p).isMuncul = p == page ? 1 : 0;
}

// Mode 1 opens the book on the plant page with the panel music. Mode 2 closes it: on the main menu
// or LEV_UTAMA it releases every page's pictures (the plant Unload also empties every list), then
// plays that level's music. Any mode hides the weapon and enemy pages.
void setBioBookAktif(int mode) {
  TBgBioBook_Plant& p = bgBioBook_Plant;
  if (mode == 1) {
    p.isMuncul = p.isBioBookAktif = 1;
    playBookMusic(bgmPanel);
  } else if (mode == 2) {
    p.isMuncul = p.isBioBookAktif = 0;
    if (currLevelName == LEV_MAINMENU || currLevelName == LEV_UTAMA) {
      TBgBioBook_Plant::ImageKontrol(1, AssetAction::Unload);
      TBgBioBook_Weapon::ImageKontrol(1, AssetAction::Unload);
      TBgBioBook_Enemy::ImageKontrol(1, AssetAction::Unload);
    }
    playBookMusic(currLevelName == LEV_UTAMA ? bgmWaiting : bgmMain);
  }
  bgBioBook_Weapon.isMuncul = bgBioBook_Enemy.isMuncul = 0;
}

// Builds and opens the whole book, turns to the boar page, and loads the entry whose boar code is
// kind. If none matches, the first boar entry stays loaded from generateBioBookEnemy.
void openBioBookOnBoar(int kind) {
  generateBioBook();
  setBioBookAktif(1);
  showBioBookPage(BIO_PAGE_ENEMY);
  for (auto e : btnBioBook_Enemy_List)
    if (e->tipeEnemy == kind) {
      // loadContent does not check isUnlocked, so even a locked boar's stats are shown here.
      e->loadContent();
      break;
    }
}

void updateBioBook() {
  TBgBioBook_Plant& p = bgBioBook_Plant;
  // A page draws only when it is shown and its background is loaded. The weapon and enemy pages
  // make the same test themselves.
  if (p.isMuncul == 1 && p.image != 0) {
    p.update();
    for (auto e : btnBioBook_Plant_List) e->update();
    for (auto b : bioBookPlant_BtnNavigasi_List) b->update();
  }
  updateBioBookWeapon();
  updateBioBookEnemy();
}

void updateBioBookWeapon() {
  TBgBioBook_Weapon& p = bgBioBook_Weapon;
  if (p.isMuncul != 1 || p.image == 0) return;
  p.update();
  for (auto e : btnBioBook_Weapon_List) e->update();
  for (auto b : bioBookWeapon_BtnNavigasi_List) b->update();
}

void updateBioBookEnemy() {
  TBgBioBook_Enemy& p = bgBioBook_Enemy;
  if (p.isMuncul != 1 || p.image == 0) return;
  p.update();
  for (auto e : btnBioBook_Enemy_List) e->update();
  for (auto b : bioBookEnemy_BtnNavigasi_List) b->update();
}

void bioBookInput(const TMouseTester& probe) {
  // A click may close the book or turn the page: walk what showed first.
  if (bgBioBook_Plant.isMuncul == 1) {
    for (auto e : btnBioBook_Plant_List) e->cekMouseEvent(probe);
    for (auto b : bioBookPlant_BtnNavigasi_List) b->cekMouseEvent(probe);
  } else if (bgBioBook_Weapon.isMuncul == 1) {
    for (auto e : btnBioBook_Weapon_List) e->cekMouseEvent(probe);
    for (auto b : bioBookWeapon_BtnNavigasi_List) b->cekMouseEvent(probe);
  } else if (bgBioBook_Enemy.isMuncul == 1) {
    for (auto e : btnBioBook_Enemy_List) e->cekMouseEvent(probe);
    for (auto b : bioBookEnemy_BtnNavigasi_List) b->cekMouseEvent(probe);
  }
}
