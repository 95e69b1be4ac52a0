// What a picture shows, read from its folder and file stem, and the painters
// of each family. A cell of a strip is drawn at its place in the motion.
#pragma once
#include <string>

#include "assetgen/assetgen.h"
#include "assetgen/raster.h"

namespace assetgen {

enum class Family {
  Boar,        // a boar kind's strip
  BoarGear,    // a boar's hat, shield, chest, vest, wheel, thrown shot, skull, ship part
  Weapon,      // a weapon plant's strip
  Crop,        // a crop's growth strip
  Shot,        // a projectile
  Effect,      // hits, explosions, sparkles, smoke
  Bag,         // seed and weapon bags (recharging buttons)
  Button,
  Digits,      // number fonts: one digit a cell
  Panel,       // boards and dialogs with a title
  Bar,         // HUD bars and gauges
  Icon,        // stars, coins, ticks, badges, tool pictures
  Cursor,      // the carried item at the pointer
  Marker,      // grid marker, start mark, cross-hair
  Balloon,     // the field's hint balloons (water, fertilizer, ...)
  Hint,        // the tutorial's hint pictures: words in a balloon pointing at something
  Card,        // the level-selection cards, opened by a curtain across the strip
  Background,  // full-screen and side parts
  Figure,      // other characters and objects (dwarf, ship, buildings)
  Title,       // logos, titles and text pictures
  Plain,       // anything else: a labelled plaque
};

struct Subject {
  Family family = Family::Plain;
  std::string folder, stem;
  std::string state;     // "Walk", "Idle", "Attack", "Dead", "Frozen", ... (strips)
  std::string item;      // gear, icon or effect word: "Topi", "Star", "Burst", ...
  std::string detail;    // the state in words ("Go Down")
  std::string name;      // the game's name for the item, else words from the stem
  int kind = 0;          // per family: boar code, weapon 1-24, seed number, season, tool code
  int variant = 1;       // the number after the state
  bool gold = false, silver = false, disabled = false, alert = false;
  bool words = false;    // the text table gives it words
  Rgba colour;           // the kind's colour
  int refW = 0, refH = 0;   // the cell the kind is sized by (0: this picture's own)
};

Subject classify(const Asset& a);

// Where a cell stands in its strip's motion.
struct Frame {
  int cell = 0, cells = 1;
  // 0 up to (not including) 1 round a loop: the last cell leads back to the first.
  float cycle() const { return cells > 1 ? static_cast<float>(cell) / cells : 0.0f; }
  // 0 to 1 through a one-way motion: the last cell is its end.
  float progress() const { return cells > 1 ? static_cast<float>(cell) / (cells - 1) : 1.0f; }
};

// The painters; each draws one cell of its family into the canvas' cell.
void drawBoar(Canvas& cv, const Subject& s, const Frame& f);
void drawBoarGear(Canvas& cv, const Subject& s, const Frame& f);
void drawWeapon(Canvas& cv, const Subject& s, const Frame& f);
void drawCrop(Canvas& cv, const Subject& s, const Frame& f);
void drawShot(Canvas& cv, const Subject& s, const Frame& f);
void drawEffect(Canvas& cv, const Subject& s, const Frame& f);
void drawBag(Canvas& cv, const Subject& s, const Frame& f);
void drawButton(Canvas& cv, const Subject& s, const Frame& f);
void drawDigits(Canvas& cv, const Subject& s, const Frame& f);
void drawPanel(Canvas& cv, const Subject& s, const Frame& f, const Asset& a);
// A small battle field painted on a panel: where its box lies, where its grid
// of rows x cols cells starts (the cells the grid marker's size apart as on
// the field) .
struct DemoFieldBox {
  float x0, y0, x1, y1;
  float gridX, gridY;
  int rows, cols, markerW, markerH;
};
void demoField(Canvas& cv, const DemoFieldBox& b);
void drawBar(Canvas& cv, const Subject& s, const Frame& f);
void drawIconPicture(Canvas& cv, const Subject& s, const Frame& f);
void drawCursor(Canvas& cv, const Subject& s, const Frame& f);
void drawMarker(Canvas& cv, const Subject& s, const Frame& f);
void drawBalloon(Canvas& cv, const Subject& s, const Frame& f);
void drawHint(Canvas& cv, const Subject& s, const Frame& f, Pointer p, const HintTail& tail = {});
void drawCard(Canvas& cv, const Subject& s, const Frame& f);
// Drawn over a cell's words: the closing curtain of a card.
void drawCardCurtain(Canvas& cv, const Subject& s, const Frame& f);
void drawBackground(Canvas& cv, const Subject& s, const Frame& f, const Asset& a);
void drawFigure(Canvas& cv, const Subject& s, const Frame& f);
void drawTitle(Canvas& cv, const Subject& s, const Frame& f);
void drawPlain(Canvas& cv, const Subject& s, const Frame& f);

// Small pictures shared by bags, cursors, balloons and buttons, drawn
// centred at (x, y) within `size`; `metal` (when opaque) is the tools' blades
// and heads instead of steel.
void drawIcon(Canvas& cv, const std::string& icon, float x, float y, float size, Rgba colour, Rgba metal = Rgba{0, 0, 0, 0});
// A weapon plant's head and a crop's fruit, for bags and cursors.
// The bio books' paper (their name plates and the figures' panel) and its rim.
constexpr Rgba kBookPaper{250, 244, 226, 255}, kBookRim{150, 118, 80, 255};
// The trophy room's cup in a W x H cell; `small`: as a shelf's cell draws it
// (from kShelfCupTop, kShelfCupScale of the whole); no star when clear.
void paintTrophyCup(Canvas& cv, float W, float H, bool small, Rgba cup, Rgba ink, Rgba plinth, Rgba star);
constexpr float kShelfCupTop = 4.5f, kShelfCupScale = 0.5f;
void drawWeaponHead(Canvas& cv, int weapon, float x, float y, float size);
void drawFruit(Canvas& cv, int seed, float x, float y, float size, float ripeness);
// A boar of `kind` standing with its feet at (x, y), `scale` pixels a body
// unit (about 130 units long), walking (cycle 0-1) or striking.
void paintBoarAt(Canvas& cv, float x, float y, float scale, int kind, float cycle, bool striking);
// A hen (0), a sheep (1) or a cow (2) standing, facing left, its body's
// middle at (cx, cy), k its length.
void paintFarmAnimal(Canvas& cv, int kind, float cx, float cy, float k);
// The loading screens' board with its six mark sockets, its middle at (cx, cy).
void paintLoadingBoard(Canvas& cv, float cx, float cy, float h);
// Bonus wallpaper `variant` (1-6) shrunk into (x, y, w, h) of the cell.
void paintWallpaperThumbnail(Canvas& cv, int variant, int x, int y, int w, int h);
// A burst at (x, y) growing to radius r as t goes 0 to 1: flash, fire, smoke.
void explosion(Canvas& cv, float x, float y, float r, float t, Rgba tint);
Rgba weaponColour(int weapon);
Rgba fruitColour(int seed);
Rgba boarColour(int code);

// Label colours: near-white on a dark border; the palette keeps them exact.
constexpr Rgba kLabelFill{250, 250, 235, 255};
// A seed packet's name, printed dark on its light label.
constexpr Rgba kPacketInk{70, 46, 26, 255};
constexpr Rgba kLabelInk{30, 24, 20, 255};
// The shop's paper: its price tags and the buy question's board.
constexpr Rgba kShopPaper{250, 242, 220, 255};

// A box of a cell, in its pixels.
struct TextBox {
  int x = 0, y = 0, w = 0, h = 0;
};
// Where a painter leaves room for words (a text row's "*" box): a button's
// face, a panel's page, a balloon's inside; in cell `cell` of a strip whose
// cells differ.
TextBox ownTextArea(const Subject& s, const Asset& a, Pointer p, int cell = 0);

// Deterministic "random" numbers from a seed and an index, 0 to 1.
float noise01(uint32_t seed, uint32_t i);
uint32_t stemHash(const std::string& s);

}  // namespace assetgen
