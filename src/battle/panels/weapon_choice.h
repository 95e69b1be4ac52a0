// The weapon-choice panel before the fight: 24 weapon tiles and five
// control buttons; each chosen weapon becomes a weapon bag of the HUD.
#pragma once
#include <memory>

#include "kinds/weapons.h"
#include "platform/lst.h"
#include "shell/asset_slots.h"

struct TMouseTester;

struct TBgPanelPilihSenjata {
  float x = 0, y = 0;     // centre of the panel picture
  int image = 0;
  int isMuncul = 0;       // shown
  int isAllowClick = 0;   // the tiles react
  int isSeeFarm = 0;      // the player is looking at the field
  int tipeBtn = 0;
  float xHandle = 0, yHandle = 0;

  // Places the panel (once, at first-run loading).
  static void Generate();
  // Hidden and not clickable; the tiles reassigned for the level.
  void reInit();
  // 1 opens; 0 closes, refused while fewer bags than slots stand.
  void kontrolPanel(int show);
  void draw() const;
};
extern TBgPanelPilihSenjata bgPanelPilihSenjata;

// A weapon tile (places 1-24) or a control button (places 25-29).
struct TBtnPanelPilihSenjata {
  float x = 0, y = 0;     // tile or button centre
  int image = 0;
  int currFrame = 0, maxFrame = 1;
  int upFrame = 0, overFrame = 0;
  int tipe = 0;           // weapon-bag code, 500 an empty tile, or 2525-2529
  int noUrut = 0;         // place 1-29
  int isDiklik = 0;
  int isDraw = 1;
  int isAvaible = 0;      // a weapon is assigned
  int isHover = 0;
  int delayKelip = -25;   // blink counter; below 0 no blinking
  float xHandle = 0, yHandle = 0;
  // The weapon picture's opaque box over all its frames, in cell pixels,
  // and the frame the tile holds (a blast shown as idle is held at its
  // first frame); found when the picture is set.
  float inkX0 = 0, inkY0 = 0, inkX1 = 0, inkY1 = 0;
  bool holdsFirstFrame = false;

  static std::shared_ptr<TBtnPanelPilihSenjata> Generate(int place, int tipe);
  // Assigns a weapon (500: empty) and loads its pictures.
  void reInitBtn(int code);
  void cekMouseEvent(const TMouseTester& probe);
  // Draws the button (a weapon tile also steps its idle animation).
  void update();
  void draw() const;
  // A picked weapon's tile: its picture faded under a tick.
  void drawTaken() const;
  // Is the button drawn, and so clickable, now?
  bool isShown() const;
  // Where its picture is drawn, and at what scale (a weapon shrinks to
  // its tile).
  void placement(float& px, float& py, float& scale) const;
};
extern TList<TBtnPanelPilihSenjata> btnPanelPilihSenjata_List;

// Codes of the control buttons.
constexpr int BTN_PILIH_START = 2525;
constexpr int BTN_PILIH_MAINMENU = 2526;
constexpr int BTN_PILIH_BIO = 2527;
constexpr int BTN_PILIH_SEE_FARM = 2528;
constexpr int BTN_PILIH_COME_BACK = 2529;

// The weapon tiles, in place order, and the story position each needs:
// available once the player has passed level (season, level); level 0:
// from that season on; season 0: always.
struct WeaponTileRow {
  int place;
  int bag;
  int season, level;
};
inline constexpr WeaponTileRow kWeaponTiles[] = {
    {1, BAG_STAR_FRUIT, 0, 0}, {2, BAG_GREEN_PEPPER, 0, 0}, {3, BAG_HAWTHORN, 0, 0}, {4, BAG_TOMATO, 0, 0},
    {5, BAG_LONG_BEANS, 0, 0}, {6, BAG_RATTAN_TRAP, 2, 0}, {7, BAG_RADISH, 2, 1}, {8, BAG_CARROT, 2, 3},
    {9, BAG_PREDATOR_FLOWER, 2, 4}, {10, BAG_TURNIP, 2, 6}, {11, BAG_CACTUS, 2, 8}, {12, BAG_DRAGON_FRUIT, 2, 9},
    {13, BAG_PINEAPPLE, 3, 1}, {14, BAG_PRICKLY_GRASS, 3, 3}, {15, BAG_ONION, 3, 4}, {16, BAG_PAPAYA, 3, 6},
    {17, BAG_GINSENG, 3, 7}, {18, BAG_CORN, 3, 9}, {19, BAG_SNOW_PUMPKIN, 4, 1}, {20, BAG_WATERMELON_FROZEN, 4, 3},
    {21, BAG_TREE_CONVOLUTION, 4, 4}, {22, BAG_COCONUT_BOWLING, 4, 5}, {23, BAG_TREE_FAN, 4, 6}, {24, BAG_BANANA_CANNON, 4, 8},
};
// The order the tiles are made in, which is the order they are drawn and
// offered the mouse.
inline constexpr int kWeaponTileMakeOrder[] = {1,  2,  3,  4,  5,  6,  7,  8,  11, 9,  10, 12,
                                               13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
// Is the tile's weapon open to the story position (season, level)?
constexpr bool weaponTilePassed(const WeaponTileRow& t, int season, int level) {
  return season > t.season || (season == t.season && level > t.level);
}

// Makes the panel, its tiles and buttons (first-run loading).
void generatePanelPilihSenjata();
// The panel's frame while it shows: the panel, its buttons, the guide
// button, and the books opened from it.
void updatePanelPilihSenjata();
// While the player looks at the field: the come-back button.
void updateBtnKembaliPilihSenjata();
// A bag given back from the panel shows its weapon's tile again.
void showWeaponTileAgain(int bagCode);
// Closes the panel when it shows, without the bag check (leaving the level).
void closePanelPilihSenjata();

// Shared pictures and sounds the first loading screen loads; each names
// the asset slot that holds its handle.
inline int& imagePanelPilihSenjata_BG = assetSlot("panelPilihSenjata_BG");
inline int& imageBtnUnlockedWeapon = assetSlot("btnUnlockedWeapon");
inline int& imageWeaponSelect_btnClose = assetSlot("weaponSelect_btnClose");
inline int& imageWeaponSelect_btnBio = assetSlot("weaponSelect_btnBio");
inline int& imageBtnPanelPilihSenjata = assetSlot("btnPanelPilihSenjata");
inline int& imageWeaponSelect_btnArrow = assetSlot("weaponSelect_btnArrow");
