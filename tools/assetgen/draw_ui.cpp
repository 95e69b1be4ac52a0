// Interface pictures: buttons with their words, bags that recharge, number
// fonts, boards with a title, bars, icons, cursors, markers and balloons.
#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "assetgen/names.h"
#include "assetgen/subject.h"
#include "farm/ranch_kinds.h"
#include "kinds/boars.h"
#include "kinds/weapons.h"

namespace assetgen {
namespace {

// The battle's bottom bar hangs from (220, 20) at the place the game gives
// it (x 809 on the narrow screen); the clock's bar (x 821-1003, y 714-732)
// and its frame (200x30 round x 899, y 723) show through this window, the
// frame's own window in its pixels.
constexpr TextBox kBottomWindow{232, 8, 174, 18};
constexpr TextBox kTimerWindow{22, 6, 174, 18};
constexpr float kTimerFrameW = 200, kTimerFrameH = 30;

bool has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

enum class Look { Up, Over, Pressed, Disabled };

// Where a shop good's face lies in its cell. The game hangs the goods of a
// tab close together (a price under each, drawn before its button), so a face
// filling its cell would hide its neighbour or its price: these keep clear.
// The weapon slots end at one right edge, their prices under their left ends.
// The other goods of a row stand at different heights in the game, their
// prices on one line: each face is placed in its cell so that the faces of a
// row share their top and bottom (y 182-276 on the garden tab, 478-572 on the
// pens' tabs, 20 px above the prices), one width, each over its price (the
// grass, between two goods whose prices are unevenly apart, stands a little
// left of its price so the three cards keep even gaps). The
// five gold tools stand in two rows under their names and prices, their
// bottoms on one line (y 362 and 600).
struct FaceRect {
  const char* stem;
  int cellFrom, cellTo;
  int x, y, w, h;
};
constexpr FaceRect kFaceRects[] = {
    {"shopslot_btnBuy6s", 0, 2, 36, 0, 460, 129},   {"shopslot_btnBuy7s", 0, 2, 72, 0, 460, 128},
    {"shopslot_btnBuy8s", 0, 2, 101, 0, 460, 129},  {"shopslot_btnBuy9s", 0, 2, 134, 0, 460, 128},
    {"shopgarden_btnBuy2", 0, 2, 38, 0, 90, 94},    {"shopgarden_btnBuy2", 3, 5, 40, 13, 90, 94},
    {"shopgarden_btnBuy1", 0, 2, 6, 63, 200, 94},
    {"shopchicken_btnBuy2", 0, 2, 0, 12, 108, 94},  {"shopchicken_btnBuy2", 3, 5, 0, 11, 108, 94},
    {"shopsheep_btnBuy2", 0, 2, 13, 17, 108, 94},   {"shopsheep_btnBuy2", 3, 5, 17, 1, 108, 94},
    {"shopsheep_btnBuy2", 6, 8, 27, 5, 108, 94},
    {"shopcow_btnBuy2", 0, 2, 12, 56, 108, 94},     {"shopcow_btnBuy2", 3, 5, 65, 49, 108, 94},
    {"shopchicken_btnBuy1", 0, 2, 9, 28, 220, 150}, {"shopsheep_btnBuy1", 0, 2, 9, 28, 220, 150},
    {"shopcow_btnBuy1", 0, 2, 9, 28, 220, 150},
    {"shoptools_btnBuy_tools", 0, 1, 50, 53, 150, 117}, {"shoptools_btnBuy_tools", 2, 3, 50, 47, 150, 177},
    {"shoptools_btnBuy_tools", 4, 5, 50, 6, 150, 176},  {"shoptools_btnBuy_tools", 6, 7, 50, 41, 150, 178},
    {"shoptools_btnBuy_tools", 8, 9, 50, 0, 150, 178},
    // The main menu's column: the game stands the buttons 48-51 px apart,
    // closer than their cells are tall, and its pictures differ in width;
    // these faces are one width (the column's common part), 42 px high with
    // a gap between any two, the extra and special pair side by side between
    // the battle button and nightmare.
    {"btnBattle", 0, 1, 5, 8, 131, 45},       {"btnBattleMore", 0, 1, 5, 8, 131, 45},
    {"btnExtraGames", 0, 2, 4, 4, 72, 52},    {"btnSpecialGames", 0, 2, 0, 9, 79, 52},
    {"btnNightmare", 0, 2, 10, 5, 131, 42},   {"btnHarvest", 0, 2, 6, 5, 131, 42},
    {"btnDefense", 0, 2, 7, 5, 131, 42},      {"btnCatapultDef", 0, 2, 7, 6, 131, 42},
    {"btnBoarMania", 0, 2, 3, 6, 131, 42},    {"btnUnlimited", 0, 2, 3, 9, 131, 42},
    {"btnBonus", 0, 2, 0, 4, 131, 42},        {"btnOption", 0, 1, 1, 8, 131, 42},
    {"btnExit", 0, 1, 0, 1, 108, 42},
    // The options' Credits stands 50 px over Apply and Cancel and 62 px
    // under the full-screen box: a smaller face, clear of both.
    {"ButtonSet1", 38, 39, 14, 6, 111, 32},
    // The player's button above the column: clear of the screen's left edge,
    // round the slate the game writes the name on (its middle 12 px left of
    // the button's).
    {"btnChangePlayer", 0, 1, 12, 6, 187, 74},
    // The guide button hangs from its bottom middle 14 px below the screen.
    {"guide_btnGuide", 0, 1, 2, 0, 69, 58},
};
TextBox buttonFaceRect(const Subject& s, int W, int H, int cell) {
  for (const auto& r : kFaceRects)
    if (s.stem == r.stem && cell >= r.cellFrom && cell <= r.cellTo) return {r.x, r.y, std::min(r.w, W - r.x), std::min(r.h, H - r.y)};
  return {0, 0, W, H};
}

// `rim` is the outline's width (0: by the face's height).
void buttonFace(Canvas& cv, Rgba base, Look look, float inset = 1, TextBox at = {}, bool shine = true, float rim = 0) {
  if (at.w <= 0) at = {0, 0, cv.w(), cv.h()};
  const float W = static_cast<float>(at.w), H = static_cast<float>(at.h);
  cv.translate(static_cast<float>(at.x), static_cast<float>(at.y));
  Rgba face = base;
  if (look == Look::Over) face = lighter(base, 0.3f);
  if (look == Look::Pressed) face = darker(base, 0.12f);
  // Disabled: flat pale grey, no shine, a dashed-looking thin rim.
  if (look == Look::Disabled) face = rgb(206, 206, 202);
  const float r = std::min(H / 3, 14.0f), sink = look == Look::Pressed ? 2 : 0;
  const Rgba ink = look == Look::Disabled ? rgb(150, 150, 146) : darker(face, 0.6f);
  if (look != Look::Pressed && look != Look::Disabled)
    cv.box(W / 2, H / 2 + 1, W / 2 - inset, H / 2 - inset - 1, r, darker(face, 0.5f));
  cv.box(W / 2, H / 2 + sink / 2, W / 2 - inset, H / 2 - inset - (look == Look::Pressed ? 0 : 1), r, face,
         rim > 0 ? rim : std::max(1.5f, H / 22), look == Look::Over ? rgb(255, 236, 120) : ink);
  if (shine && look != Look::Pressed && look != Look::Disabled)
    cv.box(W / 2, H * 0.3f + sink, W / 2 - inset - 4, H * 0.14f, r * 0.6f, withAlpha(lighter(face, 0.35f), 0.7f));
  if (look == Look::Pressed) cv.box(W / 2, inset + 3, W / 2 - inset - 3, 2, 1, withAlpha(darker(face, 0.5f), 0.6f));
  cv.translate(-static_cast<float>(at.x), -static_cast<float>(at.y));
}

Rgba buttonColour(const Subject& s, int cell) {
  // The shared strip's Cancel, a safe way back, is a quiet grey blue beside
  // the OK; its Credits a sand colour apart from Apply and Cancel.
  if (s.stem == "ButtonSet1" && cell / 2 == 6) return rgb(200, 210, 226);
  if (s.stem == "ButtonSet1" && cell / 2 == 19) return rgb(236, 222, 180);
  // The profile list's new player is green, its delete red.
  if (s.stem == "menuProfil_Btn") return cell < 2 ? rgb(236, 140, 130) : rgb(150, 220, 140);
  // Button colours stay in friendly greens, blues, oranges and purples,
  // light enough that dark words read on them.
  static const float kHues[] = {120, 200, 30, 280, 170, 0, 50, 230};
  // The shop's close and back stand on one bar: back takes close's colour.
  uint32_t h = stemHash(s.stem == "shopgarden_btnBack" ? std::string("shopgarden_btnClose") : s.stem);
  return hsv(kHues[h % 8] + static_cast<float>(h / 8 % 20), 0.42f, 0.93f);
}

}  // namespace

namespace {
// Buttons that show what they give instead of words (their names are the
// tooltip's).
struct ButtonIcon {
  const char* stem;
  const char* icon;
};
constexpr ButtonIcon kButtonIcons[] = {
    {"btnWaterCan", "Watercan"}, {"btnTool_14", "Pot"},      {"btnTool_11", "Shears"}, {"btnTool_12", "Sell"},
    {"btnTool_13", "Milker"},    {"btnTool_1", "Fertilizer"}, {"btnTool_6", "Shovel"}, {"btnTool_8", "Bugspray"},
    {"Fodder_25", "Paddy"},      {"Fodder_26", "Grass"},      {"ranchTask_Btn", "Star"},
};

// The shop's goods and what their faces show: an animal (farmAnimal's
// kinds: 0 a hen, 1 a sheep, 2 a cow), else an icon.
struct GoodPicture {
  const char* stem;
  int cellFrom, cellTo;
  int animal;
  const char* icon;
};
constexpr GoodPicture kGoodPictures[] = {
    {"shopgarden_btnBuy2", 0, 2, -1, "Fertilizer"}, {"shopgarden_btnBuy2", 3, 5, -1, "Bugspray"},
    {"shopchicken_btnBuy2", 0, 2, 0, ""},           {"shopchicken_btnBuy2", 3, 5, -1, "Sheaf"},
    {"shopsheep_btnBuy2", 0, 2, 1, ""},             {"shopsheep_btnBuy2", 3, 5, -1, "Grass"},
    {"shopsheep_btnBuy2", 6, 8, -1, "Clippers"},      {"shopcow_btnBuy2", 0, 2, 2, ""},
    {"shopcow_btnBuy2", 3, 5, -1, "Milker"},
};

// The enlargements and the animal of their pen.
struct Enlargement {
  const char* stem;
  int animal;
};
constexpr Enlargement kEnlargements[] = {
    {"shopchicken_btnBuy1", 0}, {"shopsheep_btnBuy1", 1}, {"shopcow_btnBuy1", 2}};

// A pen's house with a new wing (dashed, a plus on it), between y top and
// bottom about x, and its animal before it.
void paintBiggerPen(Canvas& cv, float x, float top, float bottom, int animal) {
  const float h = bottom - top;
  const Rgba red = rgb(186, 72, 52), ink = rgb(90, 40, 30), roof = rgb(96, 70, 56), wing = rgb(214, 150, 120);
  const float base = bottom - 2, wallH = h * 0.45f, left = x - h * 1.05f, mid = x + h * 0.05f, right = x + h * 0.75f;
  // The old house, its gable roof and door.
  cv.box((left + mid) / 2, base - wallH / 2, (mid - left) / 2, wallH / 2, 1, red, 2, ink);
  cv.polygon({{left - 5, base - wallH}, {(left + mid) / 2, top}, {mid + 5, base - wallH}}, roof, 2, ink);
  cv.box((left + mid) / 2, base - wallH * 0.3f, h * 0.1f, wallH * 0.3f, 1, rgb(110, 60, 40), 1.5f, ink);
  // The new wing beside it.
  cv.box((mid + right) / 2, base - wallH * 0.4f, (right - mid) / 2, wallH * 0.4f, 1, wing, 2, ink);
  cv.polygon({{mid, base - wallH * 0.8f}, {right + 4, base - wallH * 0.8f}, {right + 4, base - wallH * 0.95f},
              {mid, base - wallH * 1.15f}}, roof, 2, ink);
  const float px = (mid + right) / 2, py = base - wallH * 0.4f, arm = h * 0.12f;
  cv.capsule(px - arm, py, px + arm, py, 2.5f, rgb(60, 150, 60));
  cv.capsule(px, py - arm, px, py + arm, 2.5f, rgb(60, 150, 60));
  // The pen's animal in front of the house's right end.
  const float k = h * 0.5f;
  paintFarmAnimal(cv, animal, right + k * 0.55f, base - k * 0.4f, k);
}

// The garden's enlargement: its plots, sprouting, and three more columns
// beside them, a plus on them, between y top and bottom about x.
void paintBiggerGarden(Canvas& cv, float x, float top, float bottom) {
  const Rgba soil = rgb(140, 96, 60), fresh = rgb(196, 150, 104), ink = rgb(80, 52, 30), leaf = rgb(70, 150, 60);
  const float h = bottom - top, side = h * 0.8f, gap = 4, y = (top + bottom) / 2;
  for (int i = 0; i < 6; ++i) {
    const float cx = x + (static_cast<float>(i) - 2.5f) * (side + gap);
    cv.box(cx, y, side / 2, side / 2, 3, i < 3 ? soil : fresh, 1.5f, ink);
    if (i < 3) {
      cv.capsule(cx, y + side * 0.25f, cx, y - side * 0.05f, 1.5f, leaf);
      cv.ellipse(cx - side * 0.14f, y - side * 0.1f, side * 0.14f, side * 0.07f, 0, leaf);
      cv.ellipse(cx + side * 0.14f, y - side * 0.14f, side * 0.14f, side * 0.07f, 0, leaf);
    }
  }
  const float px = x + 1.5f * (side + gap), arm = side * 0.3f;
  cv.capsule(px - arm, y, px + arm, y, 2.5f, rgb(60, 150, 60));
  cv.capsule(px, y - arm, px, y + arm, 2.5f, rgb(60, 150, 60));
}

// Which look a cell of a button strip has: up and over pairs, and the
// three-cell buttons' third cell (disabled in the main menu, else pressed).
Look buttonLook(const Subject& s, const Frame& f) {
  const int n = f.cells, c = f.cell;
  // The chooser's start: greyed until every slot holds a weapon.
  if (s.stem == "btnPanelPilihSenjata") return c == 0 ? Look::Disabled : Look::Up;
  if (has(s.stem, "NoLevel_BG")) return c == 1 ? Look::Disabled : Look::Up;
  if (has(s.stem, "btnBawahText")) return Look::Up;
  // The shop's goods, three cells each: not offered (or not affordable), on
  // sale, sold or full; the game lights a hovered one itself.
  if (s.folder.rfind("images/shop/", 0) == 0 && has(s.stem, "btnBuy") && !has(s.stem, "tools") && n % 3 == 0)
    return c % 3 == 0 ? Look::Disabled : c % 3 == 1 ? Look::Up : Look::Pressed;
  if (n == 2 || n > 3) return c % 2 ? Look::Over : Look::Up;
  if (n == 3)
    return c == 0 ? Look::Up : c == 1 ? Look::Over : s.folder.find("mainmenu") != std::string::npos ? Look::Disabled
                                                                                                      : Look::Pressed;
  return Look::Up;
}
}  // namespace

namespace {

// A card's name in lines of at most `perLine` letters, whole words where
// they fit; a word longer than a line is broken where it joins two words
// ("Water-melon") with a hyphen, so no name loses a word.
struct WordBreak {
  const char* word;
  size_t at;
};
constexpr WordBreak kWordBreaks[] = {{"Pineapple", 4}, {"Watermelon", 5}, {"Convolution", 5}, {"Parachute", 4},
                                     {"Commander", 3},  {"Boomerang", 4},  {"Surfboard", 4},   {"Invisible", 5}};

std::vector<std::string> cardLines(const std::string& name, size_t perLine) {
  std::vector<std::string> words;
  std::string w;
  for (char c : name + " ") {
    if (c != ' ') { w += c; continue; }
    if (w.empty()) continue;
    if (w.size() > perLine) {
      size_t at = perLine - 1;
      for (const auto& b : kWordBreaks)
        if (w == b.word) at = b.at;
      words.push_back(w.substr(0, at) + "-");
      words.push_back(w.substr(at));
    } else {
      words.push_back(w);
    }
    w.clear();
  }
  std::vector<std::string> lines;
  for (const auto& x : words) {
    const bool joins = !lines.empty() && lines.back().back() != '-' && lines.back().size() + 1 + x.size() <= perLine;
    if (joins) lines.back() += " " + x;
    else lines.push_back(x);
  }
  return lines;
}

// The cards' letters: the font's glyphs a column closer than their cell, so
// eight letters fit a weapon card's width; lines 13 rows apart (a
// descender never meets the capital under it).
constexpr int kCardAdvance = 7;
constexpr int kCardLinePitch = 13;
int cardTextWidth(const std::string& l) { return static_cast<int>(l.size()) * kCardAdvance - 1; }

// Lines centred on `cx`, the first glyph cell's top at `top`.
void cardText(Canvas& cv, const std::vector<std::string>& lines, float cx, int top, Rgba band) {
  int y = top;
  for (const auto& l : lines) {
    // The glyphs' ink starts a column into their cell.
    cv.text(l, static_cast<int>(std::lround(cx - cardTextWidth(l) / 2.0f)) - 1, y, 1, kLabelFill, band, kCardAdvance);
    y += kCardLinePitch;
  }
}

// Rows of a block of n lines from the first cell's top: ink from row 3 (a
// rim above it) to row 15 of the last.
int cardTextHeight(size_t n) { return n == 0 ? 0 : static_cast<int>(n - 1) * kCardLinePitch + 15; }

// A name's band keeps two rows and two columns of its colour round the
// letters (a band read as the name's own, not cut by the card's edge): it
// spans the card's width, and n lines need this many rows from the first
// glyph cell's top (one above it).
float cardBandRows(size_t n) { return static_cast<float>(cardTextHeight(n) + 4); }

// A band across the card from y0 to y1, its corners on the card's edge
// (rounded) or on the card's inside (square).
void cardBand(Canvas& cv, float y0, float y1, bool roundTop, Rgba c, int width = 0) {
  const int bw = width > 0 ? width : cv.w();
  const float W = static_cast<float>(bw), r = 3;
  cv.box(W / 2, (y0 + y1) / 2, W / 2, (y1 - y0) / 2, r, c);
  const int square = static_cast<int>(r) + 1;
  cv.fillRect(0, roundTop ? static_cast<int>(std::ceil(y1)) - square : static_cast<int>(y0), bw, square, c);
}

// The farm's counted buttons (the garden's fertilizer, bug spray and fodder
// stores, a pen's fodder): the game writes the count 12 px in and 10 px down
// from the button's corner, two digits 10 apart, on a window of its own; the
// button's goods stand below and right of it.
struct FarmButton {
  const char* stem;
  const char* icon;
  Rgba face, tint;
};
constexpr FarmButton kFarmButtons[] = {
    {"garden_btnTool_1", "Fertilizer", {246, 190, 170, 255}, {200, 200, 210, 255}},
    {"garden_btnTool_8", "Bugspray", {250, 226, 160, 255}, {200, 200, 210, 255}},
    {"garden_Barn_25", "Paddy", {244, 232, 196, 255}, {196, 146, 36, 255}},
    {"garden_Barn_26", "Grass", {170, 214, 130, 255}, {60, 140, 50, 255}},
    {"ranch_btnFodder_25", "Paddy", {244, 232, 196, 255}, {196, 146, 36, 255}},
    {"ranch_btnFodder_26", "Grass", {170, 214, 130, 255}, {60, 140, 50, 255}},
};
}  // namespace

bool drawFarmButton(Canvas& cv, const Subject& s, const Frame& f) {
  const float W = static_cast<float>(cv.w()), H = static_cast<float>(cv.h());
  if (s.stem == "ranchTask_Btn") {
    // The pen's task board: a note pinned on a board (its heading is a text
    // row), hung on the post the pen's background stands under it.
    cv.box(W / 2, H / 2, W / 2 - 1, H / 2 - 1, 6, rgb(122, 82, 44), 2, rgb(70, 44, 20));
    cv.box(W / 2, H / 2 + 8, W / 2 - 8, H / 2 - 16, 2, rgb(252, 248, 232), 1.5f, rgb(150, 130, 100));
    for (int i = 0; i < 3; ++i) cv.box(W / 2, H / 2 + 2 + 8 * i, W / 2 - 14, 1, 0, rgb(150, 150, 170));
    cv.circle(W / 2, H / 2 - 6, 3, rgb(220, 50, 50), 1, rgb(120, 20, 20));
    return true;
  }
  for (const auto& b : kFarmButtons) {
    if (s.stem != b.stem) continue;
    buttonFace(cv, b.face, f.cell == 1 ? Look::Over : Look::Up);
    cv.box(24.5f, 18.5f, 15.5f, 11.5f, 4, darker(b.face, 0.3f), 1.5f, darker(b.face, 0.55f));
    if (has(b.stem, "_25") || has(b.stem, "_26")) {
      // The fodder's stores carry their name along their foot (a text
      // row), the fodder beside the count.
      drawIcon(cv, b.icon, W * 0.79f, H * 0.3f, std::min(W, H) * 0.36f, b.tint);
      cv.box(W / 2, H - 12, W / 2 - 4, 10, 3, rgb(255, 252, 236));
      return true;
    }
    drawIcon(cv, b.icon, W * 0.64f, H * 0.66f, std::min(W, H) * 0.5f, b.tint);
    return true;
  }
  return false;
}

void drawButton(Canvas& cv, const Subject& s, const Frame& f) {
  const float W = static_cast<float>(cv.w()), H = static_cast<float>(cv.h());
  if (has(s.stem, "btnSmall")) {   // a book's entry button: its picture
    drawPlain(cv, s, f);
    return;
  }
  if (s.stem == "ext1_btnJackpotPush") {
    // The slot machine's lever: a knob on a rod from a hub on the
    // machine's side, up, then pulled down (the second cell).
    const bool down = f.cell == 1;
    const Rgba steel = rgb(170, 176, 190), ink = rgb(40, 40, 50);
    const float hubX = W * 0.32f, hubY = H - 12, knobY = down ? H - 20 : 9, knobX = W * 0.62f;
    cv.capsule(hubX, hubY, knobX, knobY, 3, steel, 1.5f, ink);
    cv.circle(knobX, knobY, 8.5f, rgb(220, 50, 40), 2, rgb(90, 20, 16));
    cv.circle(knobX - 2.5f, knobY - 2.5f, 2.5f, rgb(255, 190, 180));
    cv.circle(hubX, hubY, 6, rgb(110, 110, 124), 1.5f, ink);
    return;
  }
  if (s.stem == "ext1_btnJackpotWeapon") {
    // A reel of the slot machine: the weapon it stops on (the bags of the
    // Star Fruit, the Green Pepper and the Hawthorn), in a white window.
    // The reels hang from the screen's top edge (their middles 41 px
    // down): each window keeps 9 rows clear above it, so the machine's rim
    // shows over the reels.
    static const int kReelWeapons[] = {1, 3, 5};
    cv.box(W / 2, (9 + H - 2) / 2, W / 2 - 3, (H - 11) / 2, 6, rgb(252, 250, 240), 2, rgb(90, 70, 60));
    drawWeaponHead(cv, kReelWeapons[std::min(2, f.cell)], W / 2, (9 + H - 2) / 2, std::min(W, H) * 0.7f);
    return;
  }
  if (s.stem == "btnLumbungPeluru") {
    // A barn of catapult ammunition: a small red barn under its roof, its
    // kind's load in the open door (grass, stone, wood, snow), each usable
    // then greyed; the count stands on its lower right corner, so the door
    // keeps to the left.
    const int kind = std::min(3, f.cell / 2);
    const bool grey = f.cell % 2 == 1;
    if (grey) cv.setFade(0.5f);
    const Rgba red = grey ? rgb(150, 130, 126) : rgb(176, 58, 48), ink = rgb(60, 30, 24);
    cv.box(W / 2, 26, W / 2 - 3, 13, 2, red, 1.5f, ink);
    cv.polygon({{2, 15}, {12, 3}, {W - 12, 3}, {W - 2, 15}}, grey ? rgb(120, 110, 108) : rgb(110, 60, 44), 1.5f, ink);
    for (float bx : {8.0f, W - 8}) cv.capsule(bx, 18, bx, 36, 1, rgb(240, 228, 210));
    const float x = 24, y = 26, r = 8;
    cv.box(x, y, 13, 11, 2, rgb(250, 240, 214), 1.5f, rgb(240, 228, 210));
    switch (kind) {
      case 0: drawIcon(cv, "Grass", x, y, r * 2.4f, rgb(90, 170, 70)); break;
      case 1:
        cv.polygon({{x - r, y + r * 0.6f}, {x - r * 0.7f, y - r * 0.5f}, {x + r * 0.1f, y - r * 0.9f}, {x + r, y - r * 0.2f},
                    {x + r * 0.8f, y + r * 0.7f}}, rgb(150, 150, 156), 1.5f, ink);
        break;
      case 2:
        cv.capsule(x - r, y, x + r, y, r * 0.55f, rgb(150, 100, 56), 1.5f, ink);
        cv.circle(x + r, y, r * 0.45f, rgb(210, 170, 110), 1.2f, ink);
        break;
      default: cv.circle(x, y, r * 0.85f, rgb(246, 250, 255), 2, rgb(110, 150, 200)); break;
    }
    cv.setFade(1);
    return;
  }
  if (drawFarmButton(cv, s, f)) return;
  if (s.stem == "btnBoarMania" && s.folder == "images/interface") {
    // Boar mania's boar buttons, one cell a kind (the strip's order): the
    // boar on a card, the count of boars left on the card's foot.
    static const int kBoars[] = {311, 321, 313, 322, 332, 333, 341, 382, 372, 376, 362, 383,
                                 384, 387, 352, 379, 389, 391, 392, 393, 394, 395, 397};
    // The boar's name heads the card (kinds that look alike, such as the
    // sword and the arrow boars, read apart); the count's band, under the
    // picture, is the colour of the count's tags, so "x17" reads as one.
    const int code = kBoars[std::min<int>(f.cell, static_cast<int>(std::size(kBoars)) - 1)];
    cv.box(W / 2, H / 2, W / 2 - 1, H / 2 - 1, 8, rgb(214, 196, 160), 2, rgb(96, 70, 40));
    std::string name;
    if (const BoarKind* k = boarKindOf(code)) name = std::string(k->displayName);
    if (name.size() > 5 && name.compare(name.size() - 5, 5, " Boar") == 0) name.resize(name.size() - 5);
    const std::vector<std::string> lines = cardLines(name, static_cast<size_t>((cv.w() - 4 + 1) / kCardAdvance));
    const Rgba band = rgb(58, 66, 86);
    const float nameBottom = lines.empty() ? 3 : cardBandRows(lines.size());
    if (!lines.empty()) {
      cardBand(cv, 0, nameBottom, true, band);
      cardText(cv, lines, W / 2, 0, band);
    }
    // The count stands 12 below the card's middle on tags 12 tall: the band
    // starts 2 above them, the picture ends over it.
    const float bandTop = H / 2 + 10, bandBottom = H - 4, picTop = nameBottom + 2, picBottom = bandTop - 2;
    cv.box(W / 2, (picTop + picBottom) / 2, W / 2 - 5, (picBottom - picTop) / 2, 6, rgb(170, 214, 140), 1, rgb(96, 120, 70));
    cv.box(W / 2, (bandTop + bandBottom) / 2, W / 2 - 5, (bandBottom - bandTop) / 2, 5, rgb(72, 46, 26));
    cv.save();
    cv.setClip(5, static_cast<int>(picTop), static_cast<int>(W) - 5, static_cast<int>(picBottom));
    const float scale = std::min((W - 12) / 130, (picBottom - picTop - 2) / 100);
    paintBoarAt(cv, W / 2 + 2, picBottom - 2, scale, boarPaintKind(code), 0.25f, false);
    cv.restore();
    cv.setClip(0, 0, cv.w(), cv.h());
    return;
  }
  if (has(s.stem, "btnBuy_seed")) {
    // A seed packet: the fruit above its name. Per seed: not offered, on
    // sale, full.
    static const int kSeeds[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 25, 26};
    const int seed = kSeeds[std::min(17, f.cell / 3)], state = f.cell % 3;
    // A thin rim to the cell's edge; the fruit fills the packet's top half,
    // its name in small letters under it.
    buttonFace(cv, rgb(250, 236, 190), state == 1 ? Look::Up : Look::Disabled, 0.5f, {}, true, 1.5f);
    if (state != 1) cv.setFade(0.45f);
    // The fruit keeps inside the rim, over the name: stems, pods and leaves
    // reach past a fruit's size, so it is drawn smaller and clipped.
    cv.setClip(3, 4, static_cast<int>(W) - 3, 34);
    if (seed > 16) drawIcon(cv, seed == 25 ? "Paddy" : "Grass", W / 2, 19, 27, rgb(226, 196, 90));
    else drawFruit(cv, seed, W / 2, 19, 23, 1);
    cv.setClip(0, 0, cv.w(), cv.h());
    cv.setFade(1);
    return;
  }
  if (s.stem == "bonusWallpaper_btnSelect") {
    // A wallpaper's thumbnail, one a cell, all alike: its picture in a
    // wooden frame, its name on the frame's foot (the game lights a hovered
    // one itself).
    cv.box(W / 2, H / 2, W / 2 - 1, H / 2 - 1, 8, rgb(120, 80, 46), 2, rgb(70, 44, 22));
    paintWallpaperThumbnail(cv, f.cell + 1, 8, 8, static_cast<int>(W) - 16, 110);
    cv.box(W / 2, 8 + 55, W / 2 - 8, 55, 0, rgb(0, 0, 0, 0), 1.5f, rgb(80, 52, 28));
    return;
  }
  if (has(s.stem, "UnlockedWeapon")) {
    // Empty weapon tiles, one per place.
    buttonFace(cv, rgb(120, 110, 100), Look::Disabled, 2);
    cv.ring(W / 2, H / 2, std::min(W, H) * 0.22f, 3, rgb(150, 150, 150, 200));
    return;
  }
  const Look look = buttonLook(s, f);
  const TextBox face = buttonFaceRect(s, cv.w(), cv.h(), f.cell);
  // A good's picture stands where the shine would be.
  bool pictured = false;
  for (const auto& g : kGoodPictures) pictured = pictured || (s.stem == g.stem && f.cell >= g.cellFrom && f.cell <= g.cellTo);
  // The shop's goods: a thin rim, so their words have room; no shine band
  // behind their pictures.
  const bool shopGood = s.folder.rfind("images/shop/", 0) == 0 && has(s.stem, "btnBuy");
  // The menu's building labels are name tags, too low for a shine band
  // above their letters.
  const bool tag = has(s.stem, "btnBawahText");
  buttonFace(cv, buttonColour(s, f.cell), look, tag ? 0 : 1, face, !pictured && !shopGood && !tag,
             shopGood ? 3.0f : tag ? 1.25f : 0.0f);
  if (has(s.stem, "btnChangePlayer"))   // the player's name is written from 4 px above its middle
    cv.box(W / 2 - 12, H / 2 + 9, 78, 15, 6, rgb(60, 70, 90), 1.5f, rgb(30, 34, 44));
  for (const auto& b : kButtonIcons)   // the first match: "btnTool_14" before "btnTool_1"
    if (has(s.stem, b.stem)) {
      const bool gold = has(s.stem, "_Gold");
      drawIcon(cv, b.icon, W / 2, H / 2 + (look == Look::Pressed ? 2.0f : 0.0f), std::min(W, H) * 0.78f,
               gold ? rgb(246, 200, 50) : std::string(b.icon) == "Watercan" ? rgb(90, 150, 220) : rgb(200, 200, 210));
      break;
    }
  if (s.stem == "guide_btnGuide")   // its word along the face's foot
    drawIcon(cv, "Book", W / 2, face.y + (face.h - 22) / 2.0f + (look == Look::Pressed ? 1.0f : 0.0f),
             std::min(face.w - 10.0f, face.h - 26.0f), rgb(170, 60, 60));
  if (has(s.stem, "btnBuy_tools")) {
    // The five gold tools of the shop, each plain then bought: the tool in
    // gold over its words (the face's last 66 px).
    static const char* kTools[] = {"Watercan", "Sickle", "Hammer", "Axe", "Hoe"};
    const Rgba gold = rgb(246, 200, 50);
    const float top = face.y + 6.0f, bottom = face.y + face.h - 66.0f;
    drawIcon(cv, kTools[std::min(4, f.cell / 2)], W / 2, (top + bottom) / 2, std::min(64.0f, bottom - top - 4), gold,
             gold);
  }
  // The shop's goods show what they are in their face's top part, their
  // words below (the name is the pointer's tooltip).
  // The pens' goods write two lines from 46 px down their face, the
  // garden's three from 28: the picture takes what is over the words, 7 px
  // clear of the rim (an animal is about 0.72 of its size tall).
  for (const auto& g : kGoodPictures) {
    if (s.stem != g.stem || f.cell < g.cellFrom || f.cell > g.cellTo) continue;
    const bool pen = !has(s.stem, "shopgarden");
    const float top = face.y + 7, bottom = face.y + (pen ? 44.0f : 27.0f), room = bottom - top;
    const float gx = face.x + face.w / 2.0f, gy = (top + bottom) / 2;
    cv.setClip(static_cast<int>(face.x) + 4, static_cast<int>(top), static_cast<int>(face.x + face.w) - 4,
               static_cast<int>(bottom));
    if (look == Look::Disabled) cv.setFade(0.5f);
    if (g.animal >= 0) {
      const float k = room / 0.74f;
      paintFarmAnimal(cv, g.animal + 3, gx + k * 0.08f, gy - k * 0.07f, k);   // the young the pens raise
    } else {
      drawIcon(cv, g.icon, gx, gy, room * 0.9f, g.icon == std::string("Paddy") ? rgb(226, 196, 90) : rgb(200, 200, 210));
    }
    cv.setFade(1);
    cv.setClip(0, 0, cv.w(), cv.h());
  }
  // A pen's enlargement: its house grown by a wing, the pen's animal in
  // front, over the words.
  for (const auto& e : kEnlargements) {
    if (s.stem != e.stem) continue;
    if (look == Look::Disabled) cv.setFade(0.5f);
    paintBiggerPen(cv, face.x + face.w / 2.0f, face.y + 8, face.y + 68, e.animal);
    cv.setFade(1);
  }
  if (s.stem == "shopgarden_btnBuy1") {
    if (look == Look::Disabled) cv.setFade(0.5f);
    paintBiggerGarden(cv, face.x + face.w / 2.0f, face.y + 7, face.y + 37);
    cv.setFade(1);
  }
  // A level's tile on the tally: its number plate covers the left part, the
  // right end is where the level's star lands; an empty star marks that place.
  if (s.stem == "Statistik_PanelNoLevel_BG")
    cv.star(W - 16, H / 2, 11, 4.5f, 5, 0, rgb(255, 255, 255, 0), 1.5f, f.cell == 1 ? rgb(60, 110, 150) : rgb(120, 120, 126));
  // Arrows: a pointing triangle instead of words.
  if (has(s.stem, "Arrow")) {
    float m = std::min(W, H) * 0.3f;
    cv.polygon({{W / 2 + m, H / 2 - m}, {W / 2 + m, H / 2 + m}, {W / 2 - m, H / 2}}, kLabelFill, 1.5f, kLabelInk);
  }
}


// What hiring the battle's dwarf costs in the level's coins.
constexpr int kDwarfPrice = 200;

void drawBag(Canvas& cv, const Subject& s, const Frame& f) {
  const float W = static_cast<float>(cv.w()), H = static_cast<float>(cv.h());
  const float p = f.progress();
  const bool seed = s.item == "Seed";
  const Rgba band = rgb(58, 66, 86);
  Rgba paper = s.item == "Cover" ? rgb(130, 126, 120) : seed ? rgb(214, 172, 112) : rgb(200, 226, 190);
  // The face keeps a margin inside its cell: the slots stand side by side,
  // and the counts the HUD puts on a card's lower right corner hang a few
  // pixels past it, over the gap and never over the next card.
  const float mx = 1, top = 1;
  // A seed card keeps a gap to the card right of it and the one below
  // (they stand 64 and 43 px apart) and its count's tag in its lower right
  // corner.
  const float faceW = seed ? W - 3 : W, bottom = seed ? H - 4 : H - 2;
  cv.box(faceW / 2, (top + bottom) / 2, faceW / 2 - mx, (bottom - top) / 2, std::min(W, H) * 0.16f, paper, 2,
         darker(paper, 0.55f));
  if (s.item == "Cover") {
    cv.box(W / 2, H * 0.55f, W * 0.22f, H * 0.14f, 3, rgb(200, 170, 60), 1.5f, rgb(110, 80, 20));
    cv.arc(W / 2, H * 0.42f, W * 0.14f, 4, kPi, 2 * kPi, rgb(170, 170, 180));
    return;
  }
  const size_t perLine = static_cast<size_t>((faceW - 2 * mx - 2 + 1) / kCardAdvance);
  // The name's band and what stands on it come last, over the cover and
  // the rim: the letters keep their band round them in every cell.
  std::function<void()> later, fruitOnBand;
  float bandEnd = 0, bandStart = H;
  if (seed) {
    // A seed card: its crop's whole name from the left of a band at the
    // top, two lines' room on every card; its fruit at the band's right end
    // beside the first line, or on the second line's left under a one-line
    // name too long to leave room beside it. Its lower right corner is the
    // count's, which the battle and the garden write.
    std::string name = s.name;
    if (name.size() > 5 && name.compare(name.size() - 5, 5, " Seed") == 0) name.resize(name.size() - 5);
    const std::vector<std::string> lines = cardLines(name, perLine);
    const float bandTop = 0, bandBottom = cardBandRows(2);
    bandEnd = bandBottom;
    const int bandW = static_cast<int>(faceW);
    // The card is a seed packet: its name printed dark on the packet's
    // light label, the packet's kraft paper showing round it and under it
    // (a dark band there read as a tag laid over the bag).
    const Rgba label = rgb(252, 246, 228), ink = kPacketInk;
    later = [&cv, lines, label, ink, bandTop, bandBottom, mx, top, bandW] {
      cardBand(cv, bandTop, bandBottom, true, label, bandW);
      cv.box(bandW / 2.0f, bandBottom + 0.5f, bandW / 2.0f - 2, 0.5f, 0, rgb(176, 132, 80));
      int y = static_cast<int>(top) - 1;
      for (const auto& l : lines) {
        cv.text(l, static_cast<int>(mx) + 2, y, 1, ink, label, kCardAdvance);
        y += kCardLinePitch;
      }
    };
    // The packet's seeds, printed along its foot left of the count.
    for (int i = 0; i < 4; ++i)
      cv.ellipse(mx + 7 + 7.0f * static_cast<float>(i), (bandBottom + bottom) / 2 + 0.5f, 2, 1.4f, 0.5f,
                 rgb(120, 84, 44));
    const float firstRight = mx + 3 + static_cast<float>(cardTextWidth(lines[0]));
    float iconRight = faceW - mx - 3, side = std::min(iconRight - firstRight - 5, 16.0f), iconY = bandTop + 9;
    float clipLeft = firstRight + 3, clipTop = bandTop + 1;
    constexpr float kSmallestFruit = 12;
    if (lines.size() == 1 && side < kSmallestFruit) {
      side = 15;
      clipLeft = mx + 2;
      iconRight = clipLeft + 2 + side;
      iconY = static_cast<float>(kCardLinePitch) + 9;
      clipTop = static_cast<float>(cardTextHeight(1)) + 1;   // below the name's ink
    }
    fruitOnBand = [&cv, kind = s.kind, clipLeft, clipTop, iconRight, iconY, side, bandBottom] {
      cv.save();
      cv.setClip(static_cast<int>(clipLeft), static_cast<int>(clipTop), static_cast<int>(iconRight + 1),
                 static_cast<int>(bandBottom));
      drawFruit(cv, kind, iconRight - side / 2, iconY, side, 1);
      cv.restore();
      cv.setClip(0, 0, cv.w(), cv.h());
    };
  } else {
    // A weapon card (and the dwarf's): the picture above, the name on a
    // dark band at the foot, light letters. A weapon goes by its kind's
    // name, the one the weapon chooser gives it.
    std::string name = s.name;
    if (const WeaponKindInfo* w = s.item == "Weapon" ? weaponKindOfPicture(s.kind) : nullptr) name = std::string(w->name);
    std::vector<std::string> lines = cardLines(name, perLine);
    // The dwarf's card says his price on its second line: it is grey while
    // the level's coins fall short of it.
    const bool dwarf = s.item == "Dwarf";
    if (dwarf) lines.push_back("   " + std::to_string(kDwarfPrice));
    // Two lines' room for every card, so a row of cards lines up; the two
    // names of three lines take theirs from the picture.
    // The band is the card's foot, drawn over the ready rim.
    const size_t rows = std::max<size_t>(2, lines.size());
    const float bandBottom = H, bandTop = bandBottom - cardBandRows(rows) - 1;
    const int textTop = static_cast<int>(bandTop) + 1 + (static_cast<int>(rows - lines.size()) * kCardLinePitch) / 2;
    bandStart = bandTop;
    later = [&cv, lines, band, bandTop, bandBottom, textTop, dwarf, W] {
      cardBand(cv, bandTop, bandBottom, false, band);
      cardText(cv, lines, W / 2, textTop, band);
      if (dwarf) {
        // The coin stands in the price line's three leading spaces.
        const float lineLeft = std::round(W / 2 - cardTextWidth(lines.back()) / 2.0f);
        drawIcon(cv, "Coin", lineLeft + 1.5f * kCardAdvance, static_cast<float>(textTop + kCardLinePitch + 9), 11,
                 rgb(246, 200, 50));
      }
    };
    // The picture keeps inside the face above the band: what pokes out of
    // a plant's head (a fuse, a cap, a frond) is drawn smaller to fit.
    const float roomTop = top + 4, roomBottom = bandTop - 2;
    const float room = std::min(W - 2 * mx - 8, roomBottom - roomTop);
    const float cx = W / 2, cy = (roomTop + roomBottom) / 2;
    cv.save();
    cv.setClip(static_cast<int>(mx + 2), static_cast<int>(top + 2), static_cast<int>(W - mx - 2), static_cast<int>(bandTop - 1));
    if (s.item == "Weapon") drawWeaponHead(cv, s.kind, cx, cy + room * 0.05f, room * (s.kind == 23 ? 0.62f : 0.78f));
    else if (dwarf) {
      cv.circle(cx, cy + room * 0.12f, room * 0.3f, rgb(246, 206, 170), 1.5f, rgb(120, 80, 50));
      cv.polygon({{cx - room * 0.34f, cy - room * 0.04f}, {cx + room * 0.34f, cy - room * 0.04f}, {cx, cy - room * 0.46f}},
                 rgb(200, 50, 50));
    }
    cv.restore();
    cv.setClip(0, 0, cv.w(), cv.h());
  }
  // Recharging: a dark cover over the picture (never the name) shrinks
  // until the last cell shows the bag ready.
  const float coverTop = std::max(top + 1, bandEnd + 1), coverBottom = std::min(bottom - 1, bandStart - 1);
  if (f.cells > 1 && p < 1 && seed) {
    // A seed card's foot under its band fills from the left as it reloads.
    const float x0 = mx + 2, x1 = faceW - mx - 2, left = x0 + (x1 - x0) * p;
    cv.box((left + x1) / 2, (coverTop + coverBottom) / 2, (x1 - left) / 2, (coverBottom - coverTop) / 2 + 0.5f, 1,
           rgb(20, 20, 30, 170));
  } else if (f.cells > 1 && p < 1) {
    const float cover = (coverBottom - coverTop) * (1 - p);
    cv.box(faceW / 2, coverTop + cover / 2, faceW / 2 - mx - 1, cover / 2, 2, rgb(20, 20, 30, 140));
  } else if (f.cells > 1) {
    // Ready: a light rim on the face's outer edge, outside the letters (a
    // card's longest line reaches a column from its edge).
    cv.box(faceW / 2, (top + bottom) / 2, faceW / 2 - 0.75f, (bottom - top) / 2 + mx - 0.75f, std::min(W, H) * 0.16f,
           rgb(255, 255, 255, 0), 1.5f, rgb(255, 240, 120));
  }
  if (later) later();
  if (fruitOnBand) fruitOnBand();
}

namespace {
// Our digits, one design for all ten wherever a number is drawn in cells:
// strokes of one width through points of a unit box (0,0 the top left of
// the strokes' middles, 1,1 the bottom right), round where the 8x16 font is
// square, so a number never mixes two faces. Each fills its box: the game
// steps its places a fixed distance, and a glyph as wide as its place less
// a small gap reads as ordinary spacing.
using Path = std::vector<Pt>;
// Points of an ellipse from a0 to a1 degrees (0 right, 90 down), either way round.
void arcPoints(Path& p, float cx, float cy, float rx, float ry, float a0, float a1) {
  const int steps = std::max(4, static_cast<int>(std::fabs(a1 - a0) / 10));
  for (int i = 0; i <= steps; ++i) {
    const float a = (a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(steps)) * kPi / 180;
    p.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
  }
}
std::vector<Path> digitPaths(char d) {
  std::vector<Path> out;
  Path p;
  auto flip = [](std::vector<Path> v) {
    for (Path& q : v)
      for (Pt& pt : q) pt = {1 - pt.x, 1 - pt.y};
    return v;
  };
  switch (d) {
    case '0': arcPoints(p, 0.5f, 0.5f, 0.5f, 0.5f, -90, 270); out.push_back(p); break;
    case '1':
      out = {{{0.16f, 0.24f}, {0.56f, 0}, {0.56f, 1}}, {{0.06f, 1}, {0.98f, 1}}};
      break;
    case '2':
      arcPoints(p, 0.5f, 0.28f, 0.5f, 0.28f, -180, 25);
      p.push_back({0, 1});
      p.push_back({1, 1});
      out.push_back(p);
      break;
    case '3': {
      arcPoints(p, 0.5f, 0.25f, 0.47f, 0.25f, -155, 90);
      Path q;
      arcPoints(q, 0.5f, 0.74f, 0.5f, 0.26f, -90, 155);
      out = {p, q, {{0.3f, 0.49f}, {0.5f, 0.49f}}};
      break;
    }
    case '4': out = {{{0.74f, 1}, {0.74f, 0}, {0, 0.68f}, {1, 0.68f}}}; break;
    case '5':
      p = {{0.94f, 0}, {0.12f, 0}, {0.05f, 0.47f}};
      arcPoints(p, 0.5f, 0.68f, 0.5f, 0.32f, -145, 155);
      out.push_back(p);
      break;
    case '6': case '9': {
      arcPoints(p, 0.5f, 0.68f, 0.5f, 0.32f, 0, 360);
      Path q;
      arcPoints(q, 0.5f, 0.5f, 0.5f, 0.5f, -50, -180);
      q.push_back({0, 0.68f});
      out = {p, q};
      if (d == '9') out = flip(out);
      break;
    }
    case '7': out = {{{0, 0}, {1, 0}, {0.36f, 1}}}; break;
    case '8': {
      arcPoints(p, 0.5f, 0.24f, 0.42f, 0.24f, 0, 360);
      Path q;
      arcPoints(q, 0.5f, 0.73f, 0.5f, 0.27f, 0, 360);
      out = {p, q};
      break;
    }
    default: break;
  }
  return out;
}
// One digit in the box (x, y, w, h), with a one-pixel rim of `ink` round
// it unless `ink` is `fill`.
void digitGlyph(Canvas& cv, char d, float x, float y, float w, float h, Rgba fill, Rgba ink) {
  const bool rim = ink.r != fill.r || ink.g != fill.g || ink.b != fill.b;
  const float t = rim ? std::max(2.0f, std::min(w * 0.22f, h * 0.16f)) : std::max(1.5f, std::min(w * 0.18f, h * 0.13f));
  const float pad = t / 2 + (rim ? 1 : 0);
  std::vector<Path> paths = digitPaths(d);
  for (Path& path : paths)
    for (Pt& pt : path) pt = {x + pad + pt.x * (w - 2 * pad), y + pad + pt.y * (h - 2 * pad)};
  // Lit or not, as the font's glyphs: a crisp rim one pixel round the
  // letters, then their band.
  cv.inkStrokes(paths, t, fill, ink);
}
// A number's digits side by side, each in a box `gw` wide stepped `step`.
void digitRun(Canvas& cv, const std::string& digits, float x, float y, float gw, float gh, float step, Rgba fill,
              Rgba ink) {
  for (size_t i = 0; i < digits.size(); ++i)
    digitGlyph(cv, digits[i], x + step * static_cast<float>(i), y, gw, gh, fill, ink);
}
}  // namespace

void drawDigits(Canvas& cv, const Subject& s, const Frame& f) {
  // The battle's level number is written by its text rows, in the letters
  // of the mode and season names beside it.
  if (has(s.stem, "fontLevel")) return;
  const float W = static_cast<float>(cv.w()), H = static_cast<float>(cv.h());
  if (has(s.stem, "textNoLevel")) {
    // The guide's level number is written in the words' own font beside
    // "Level", from the cell's left: the season's cell 27 px left of the
    // level's, the book's dash between them. Only the letters' scrap of
    // page is painted, so the dash shows past the season's digit.
    cv.fillRect(0, 0, f.cell == 9 ? 26 : 14, static_cast<int>(H), rgb(246, 236, 210));
    return;
  }
  std::string text = s.item == "x" ? "x" : s.item == "1-10" ? std::to_string(f.cell + 1)
                   : f.cell < 10 ? std::to_string(f.cell) : s.item == "0-9s" ? "s"
                   : f.cell == 10 ? "/" : "-";
  Rgba fill = s.silver ? rgb(200, 200, 206) : has(s.stem, "Money") || has(s.stem, "Statistik") ? rgb(250, 212, 60)
            : has(s.stem, "Nomor") ? rgb(120, 220, 110) : rgb(250, 250, 240);
  const bool plate = has(s.stem, "Nomor");
  if (plate) cv.box(W / 2, H / 2, W / 2 - 1, H / 2 - 1, 6, s.silver ? rgb(110, 110, 116) : rgb(60, 120, 60), 1.5f, rgb(30, 40, 30));
  // The digits' own ink fills the cell (a 1-pixel rim round it), so a small
  // cell still shows digits at least 12 pixels high; a cell too small for
  // the rim draws them dark without one.
  const bool rim = H - 2 >= 12;
  // The guide's level number and the bio book's figures stand on pale paper:
  // dark ink, as the words beside them.
  if (!rim || has(s.stem, "textNoLevel") || has(s.stem, "bioplant_font")) fill = rgb(44, 32, 24);
  if (has(s.stem, "bioplant_font")) {
    // The bio book's figures, on the figures' panel's paper: the game steps
    // their places only 2 px wider than a cell, so a digit fills its cell's
    // width and a figure reads as one word; the seconds sign keeps to its
    // cell's right, a space after the digits.
    cv.fillRect(0, 0, cv.w(), cv.h(), kBookPaper);
    if (text == "s") {
      const float sh = 11, sw = 8;
      cv.inkText(text, W - sw - 1, H - sh - 3, sw, sh, fill, fill);
      return;
    }
    const float gw = W - 3, gh = H - 4, top = 2;
    digitGlyph(cv, text[0], (W - gw) / 2, top, gw, gh, fill, fill);
    return;
  }
  if (text == "-") {
    // A glyph's ink is stretched to its box: a dash would come out a block.
    cv.box(W / 2, H / 2, W * 0.32f, 2, 1, fill, rim ? 1 : 0, kLabelInk);
    return;
  }
  const Rgba ink = rim ? kLabelInk : fill;
  // The small counts (a seed card's harvests left, a bag's, a boar button's
  // or a power's items) stand on their button's corner, where the HUD's
  // figures put them: each digit on a dark tag, so they read as a tag of the
  // button and not as loose ink over the bar. The HUD steps these places
  // 10, 11 and 14 px apart (the "x" sign 10 px before the first): a tag as
  // wide as the widest step joins the tags of one count into one, and a
  // glyph 9 px wide ends where the next place's tag begins at the closest
  // step, so the figures of a count stand close at every step.
  const bool badge = s.stem == "Font1" || s.stem == "Font1_xSign";
  if (badge) {
    cv.box(7.625f, 8.5f, 7.375f, 8.5f, 3, rgb(72, 46, 26));
    if (text == "x") {
      // The times sign: two strokes of the digits' weight, lower and
      // smaller than a digit, so "x17" never reads as "X17".
      // It stands 10 px before the first digit's place: its glyph keeps to
      // its cell's left, a gap like the digits' own before that digit.
      cv.inkStrokes({{{4, 8.5f}, {7.5f, 12.5f}}, {{7.5f, 8.5f}, {4, 12.5f}}}, 1.8f, fill, kLabelInk);
    } else {
      digitGlyph(cv, text[0], 1, 1.5f, 9, 14.5f, fill, kLabelInk);
    }
    return;
  }
  // The garden's stock counts sit on their button's own window: a whole
  // cell of badge each, the digits inside it.
  const bool stock = s.stem == "Font1_Stock";
  if (stock) cv.box(W / 2, H / 2, W / 2 - 0.5f, H / 2 - 0.5f, 4, rgb(72, 46, 26), 1, rgb(34, 22, 12));
  // The seconds sign after a time: a small letter on the digits' foot, so
  // "5s" never reads as "55".
  if (text == "s") {
    const float sh = H * 0.5f, sw = sh * 0.8f;
    cv.inkText(text, (W - sw) / 2, H - sh - (rim ? 1 : 0), sw, sh, fill, ink);
    return;
  }
  float gh = plate ? H * 0.62f : stock ? H - 4 : rim ? H - 2 : H, top = (H - gh) / 2;
  // The bank's digits stand 30 px above the screen's bottom edge: they keep
  // to the top of their cells, clear of the edge.
  if (has(s.stem, "fontMoney")) {
    gh = H - 6;
    top = 2;
  }
  // How far apart the game steps this font's places: a glyph takes its
  // step less a gap of a sixth of its height, so the figures of a number
  // stand as close as a word's letters.
  float step = W;
  if (has(s.stem, "fontMoney")) step = 26;
  else if (has(s.stem, "fontScore")) step = W / 2 + 8;
  else if (stock) step = W - 5;
  else if (has(s.stem, "diaryplant")) step = W - 2;
  float gw = std::min({step - std::max(3.0f, std::round(gh / 8)), W - 2, gh * 0.92f});
  if (plate) gw = gh * 0.7f;
  const std::string digits = text == "10" || text.find_first_not_of("0123456789") == std::string::npos ? text : "";
  if (digits.empty()) {
    cv.inkText(text, (W - gw) / 2, top, gw, gh, fill, ink);
    return;
  }
  // "10" on the plates: two figures side by side in the cell.
  const float runStep = digits.size() > 1 ? gw * 0.92f : 0;
  if (digits.size() > 1) gw *= 0.8f;
  const float runW = gw + runStep * static_cast<float>(digits.size() - 1);
  digitRun(cv, digits, (W - runW) / 2, top, gw, gh, runStep, fill, ink);
}

namespace {

// The options panel's two sliders: a groove with a notch at each of the
// ten stops the knob snaps to (stop 0 at x 80, every 25 px).
struct SliderTrack {
  const char* stem;
  float y;
};
constexpr SliderTrack kSliderTracks[] = {{"menuOptionPanel", 155}, {"menuOptionPanel", 239}};
constexpr float kSliderX0 = 80, kSliderStep = 25;
constexpr int kSliderStops = 10;

}  // namespace

namespace {

// The reward panel, its middle on the field's middle. The game hangs the
// item's name strip (252x17) from 4 px left of the middle and 46 px below
// the top, the description from 10 px right of the middle and 102 px above
// the bottom, the OK button 240 px below the middle, and the item itself in
// the medallion of the top left corner (new_item.cpp); the demonstration's
// grid starts 220 px left of and 180 px above the middle.
constexpr float kRewardBand = 70, kRewardMedallionX = 56, kRewardMedallionY = 40, kRewardMedallionR = 28;
constexpr float kRewardGridDx = 220, kRewardGridDy = 180;
const Rgba kNameplate = rgb(250, 244, 226);

void rewardPanel(Canvas& cv, const Subject& s, const Asset& a) {
  const float W = static_cast<float>(cv.w()), H = static_cast<float>(cv.h());
  // Weapons on blue, tools and the dwarf on wood.
  const bool tool = s.stem == "panelNewItem_BG2" || s.stem == "panelNewItem_BG3";
  const Rgba frame = tool ? rgb(150, 100, 56) : rgb(60, 84, 130), page = tool ? rgb(240, 222, 180) : rgb(222, 232, 244);
  cv.box(W / 2, H / 2, W / 2 - 2, H / 2 - 2, 16, frame, 3, darker(frame, 0.6f));
  cv.box(W / 2, (kRewardBand + H - 14) / 2, W / 2 - 14, (H - 14 - kRewardBand) / 2, 10, page, 2, darker(page, 0.3f));
  // The medallions of the band's corners: the left one holds the item.
  for (float x : {kRewardMedallionX, W - kRewardMedallionX}) {
    cv.circle(x, kRewardMedallionY, kRewardMedallionR + 3, darker(frame, 0.35f));
    cv.circle(x, kRewardMedallionY, kRewardMedallionR, lighter(page, 0.4f), 2, darker(frame, 0.55f));
  }
  cv.star(W - kRewardMedallionX, kRewardMedallionY, 16, 7, 5, 0, rgb(250, 206, 50), 2, rgb(150, 110, 20));
  // The nameplate the name strip lies on, a little larger all round.
  const float nameX = W / 2 - 4, nameY = 46;
  cv.box(nameX, nameY + 0.5f, 134, 11.5f, 6, kNameplate, 2, darker(frame, 0.5f));
  // The demonstration's field on the page, three rows of five plots.
  const int mw = a.markerW > 0 ? a.markerW : 64, mh = a.markerH > 0 ? a.markerH : 70;
  demoField(cv, {18, kRewardBand + 10, W - 18, H / 2 + 130, W / 2 - kRewardGridDx, H / 2 - kRewardGridDy, 3, 5, mw, mh});
  for (float x : {16.0f, W - 16})
    cv.circle(x, H - 16, 5, lighter(frame, 0.4f));
}

}  // namespace

void drawPanel(Canvas& cv, const Subject& s, const Frame&, const Asset& a) {
  const float W = static_cast<float>(cv.w()), H = static_cast<float>(cv.h());
  if (has(s.stem, "panelMoney")) {
    // The coin count's yellow digits stand taller than a titled panel's page:
    // a thin rim round a dark window they read on. The shop writes the seven
    // digits from 66 px left of the panel's middle to 115 px right of it:
    // the window stands 24 px right in its frame, round them with room.
    // A coin left of the window says what they count.
    const float cx = W / 2 + 24, half = 110;
    cv.box(cx, H / 2, half - 1, H / 2 - 1, 8, rgb(60, 84, 130), 2, rgb(30, 40, 64));
    cv.box(cx, H / 2, half - 4, H / 2 - 4, 6, rgb(28, 34, 52));
    drawIcon(cv, "Coin", cx - half - 22, H / 2, 36, rgb(246, 200, 50));
    return;
  }
  if (s.stem == "shopmain_dialogBG") {
    // The buy question. The game hangs it from its middle, 41 px right of the
    // screen's: its board is the picture's left 500 x 186, so that it stands
    // in the middle of the screen, the rest clear. The good's name goes along
    // its top (x 100-400, y 12-48), a coin and the good's price tag on its
    // left (round x 95, the tag at y 147), the question and its buttons on
    // its right (from x 192): the game writes them there.
    const float bw = 500, bh = 186;
    const Rgba frame = rgb(150, 100, 56);
    cv.box(bw / 2, bh / 2, bw / 2 - 1, bh / 2 - 1, 16, frame, 3, darker(frame, 0.6f));
    cv.box(bw / 2, bh / 2, bw / 2 - 9, bh / 2 - 9, 10, kShopPaper, 2, darker(kShopPaper, 0.3f));
    cv.box(187, 111, 1, 58, 1, darker(kShopPaper, 0.25f));
    drawIcon(cv, "Coin", 95, 90, 58, rgb(246, 200, 50));
    cv.box(95, 147, 64, 17, 7, darker(kShopPaper, 0.08f), 1.5f, darker(kShopPaper, 0.3f));
    return;
  }
  const bool wood = stemHash(s.stem) % 2 == 0;
  Rgba frame = wood ? rgb(150, 100, 56) : rgb(60, 84, 130), inner = wood ? rgb(240, 222, 180) : rgb(210, 224, 240);
  if (s.stem.rfind("panelNewItem_BG", 0) == 0) return rewardPanel(cv, s, a);
  if (s.stem == "panelPilihSenjata_BG") {
    // The weapon chooser: a well for each of the 24 tiles (where the game
    // puts them: 6 columns 112 px apart from x 65, 4 rows 106 px apart from
    // y 92, each 108x102), the weapon above a dark plate for its name (two
    // lines' room, rows 6-50 of the well). A weapon taken to the bar leaves
    // its well empty: a sunken socket, shaded at its top, not a blank box.
    cv.box(W / 2, H / 2, W / 2 - 2, H / 2 - 2, 16, frame, 3, darker(frame, 0.6f));
    cv.box(W / 2, H / 2 + 8, W / 2 - 12, H / 2 - 22, 10, inner, 2, darker(inner, 0.3f));
    const Rgba well = mix(inner, rgb(150, 170, 196), 0.45f);
    for (int i = 0; i < 24; ++i) {
      const float cx = 65.0f + 112.0f * static_cast<float>(i % 6), cy = 92.0f + 106.0f * static_cast<float>(i / 6);
      cv.box(cx, cy, 53, 50, 8, well, 2, darker(well, 0.45f));
      cv.box(cx, cy - 45, 50, 3, 2, withAlpha(darker(well, 0.25f), 0.8f));
      cv.box(cx, cy + 28, 52, 22, 6, rgb(58, 66, 86), 1, rgb(30, 34, 44));
    }
    return;
  }
  // The player list is taller than its panel: the game lays its five lines
  // from 110 px below the picture's top, every 38 px, and the new-player and
  // delete panels hang from the screen's middle over the list's lower part,
  // so the picture's height puts all five lines above them. The panel keeps
  // clear of the title sign above it (its top 44 rows) and ends under the
  // select button (50 px above the picture's foot) with a narrow foot.
  const bool list = s.stem == "menuProfilPanel";
  const float top = list ? 44 : 0, bottom = list ? H - 12 : H;
  const float ph = bottom - top, pcy = (top + bottom) / 2;
  const float r = std::min(W, ph) * 0.06f + 4;
  cv.box(W / 2, pcy, W / 2 - 2, ph / 2 - 2, r, frame, 3, darker(frame, 0.6f));
  // The save notices hold two lines of words and no title: a thin even
  // frame round a page as tall as the words.
  const bool notice = s.stem == "panelSaveFailed" || s.stem == "panelSaveNotice";
  const float border = notice ? 3.0f : std::clamp(std::min(W, ph) * 0.05f, 6.0f, 18.0f);
  // The options' Apply and Cancel stand 50 px above the panel's foot, the
  // tally's level tiles reach down to 485 px: a narrow foot leaves room.
  const float foot = s.stem == "menuOptionPanel" || list ? 9 : s.stem == "Statistik_BG" ? 8 : border;
  const float pageTop = top + (notice ? border : 2 * border), pageBottom = bottom - foot;
  cv.box(W / 2, (pageTop + pageBottom) / 2, W / 2 - border, (pageBottom - pageTop) / 2, r * 0.6f, inner, 2,
         darker(inner, 0.3f));
  for (float x : {border, W - border})
    for (float y : {top + border, bottom - foot})
      cv.circle(x, y, std::min(border, foot * 0.6f) * 0.3f, lighter(frame, 0.4f));
  if (s.stem == "Statistik_BG") {
    // The tally's two tables (the harvest rows left, the counts right, the
    // game drawing their numbers from the panel's middle) stand apart by a
    // groove; the grade star lands at (160, 290), where an empty star waits.
    cv.box(322, 198, 1.5f, 132, 1, darker(inner, 0.3f));
    cv.box(324, 198, 0.8f, 132, 0, lighter(inner, 0.5f));
    cv.star(160, 290 + 60 * 0.03f, 27, 27 * 0.43f, 5, 0, rgb(90, 80, 70, 60), 2.5f, darker(inner, 0.35f));
  }
  if (s.stem == "panelGameOver_BG") {
    // Under the two buttons (their middles 40 px below the panel's, 44 tall):
    // the boar that got in, through the broken farm fence, on a strip of
    // the yard's grass.
    const float yardFoot = H - border - 12, yardTop = H / 2 + 40 + 22 + 8;
    cv.box(W / 2, (yardTop + yardFoot + 8) / 2, W / 2 - border - 6, (yardFoot + 8 - yardTop) / 2, 6, rgb(150, 196, 110), 1.5f, rgb(96, 140, 70));
    const Rgba wood = rgb(170, 120, 70), ink = rgb(110, 76, 40);
    const float gapL = W / 2 - 70, gapR = W / 2 + 44;
    for (float y : {yardFoot - 30, yardFoot - 16}) {
      cv.capsule(border + 30, y, gapL, y, 2.5f, wood, 1, ink);
      cv.capsule(gapR, y, W - border - 30, y, 2.5f, wood, 1, ink);
    }
    for (float x = border + 36; x < W - border - 24; x += 40)
      if (x < gapL - 6 || x > gapR + 6) cv.box(x, yardFoot - 22, 3.5f, 14, 1, wood, 1, ink);
    // The broken rails hang and lie about the gap.
    cv.capsule(gapL, yardFoot - 30, gapL + 22, yardFoot - 6, 2.5f, wood, 1, ink);
    cv.capsule(gapR, yardFoot - 16, gapR - 16, yardFoot - 2, 2.5f, wood, 1, ink);
    cv.capsule(gapL + 30, yardFoot - 1, gapL + 64, yardFoot + 2, 2.5f, wood, 1, ink);
    paintBoarAt(cv, W / 2 - 4, yardFoot, 0.5f, 10, 0.2f, false);
  }
  if (list) {
    // The game writes the names in yellow inside each line's mark (313 x 22,
    // 4 px left of the middle): a dark slate under all five lines.
    cv.box(W / 2 - 4, 186, 168, 92, 6, rgb(44, 52, 72), 2, rgb(24, 28, 40));
  }
  if (s.stem == "menuProfil_NewPlayer_Panel") {
    // The game draws the name's white field 64 px left of the middle and
    // 8 px above it, 130 x 24: a dark rim round it, so it reads as a field
    // to type in.
    cv.box(201, H / 2 + 4, 67, 14, 3, rgb(60, 46, 36), 0, rgb(60, 46, 36));
  }
  if (s.stem == "menuProfil_Delete_Panel") {
    // The game writes whom it deletes on a slate whose middle is 79 px down;
    // the OK that deletes (84 px left of the middle, 50 px below it) stands
    // on a red plate.
    cv.box(W / 2, 79, 130, 15, 6, rgb(44, 52, 72), 2, rgb(24, 28, 40));
    cv.box(W / 2 - 84, H / 2 + 50, 74, 26, 8, rgb(200, 50, 40), 1.5f, rgb(110, 20, 16));
  }
  for (const auto& t : kSliderTracks) {
    if (s.stem != t.stem) continue;
    const float x1 = kSliderX0 + kSliderStep * (kSliderStops - 1);
    cv.box((kSliderX0 + x1) / 2, t.y, (x1 - kSliderX0) / 2 + 10, 4, 4, darker(inner, 0.45f), 1, darker(inner, 0.7f));
    // The notches are cut into the groove: below it they would crowd the
    // full-screen box that hangs just under the effects slider.
    for (int i = 0; i < kSliderStops; ++i) cv.box(kSliderX0 + kSliderStep * i, t.y, 1, 2, 0, darker(inner, 0.8f));
  }
}

namespace {
// The pen row whose panels or background a picture is (nullptr: none).
const RanchPenRow* penOfPicture(const std::string& stem) {
  for (const auto& p : kRanchPens)
    if (stem.rfind(p.folder, 0) == 0 && stem.size() > std::string(p.folder).size() &&
        stem[std::string(p.folder).size()] == '_')
      return &p;
  return nullptr;
}

// Planks of the garden's and the pens' bars, across [y0, y1).
void farmPlanks(Canvas& cv, float y0, float y1, Rgba base) {
  const float W = static_cast<float>(cv.w());
  cv.box(W / 2, (y0 + y1) / 2, W / 2, (y1 - y0) / 2, 0, base);
  for (float y = y0 + 16; y < y1 - 4; y += 16) cv.box(W / 2, y, W / 2, 0.8f, 0, darker(base, 0.15f));
}

// A recess of a bar where a button stands, the button's size and more.
void farmSocket(Canvas& cv, float cx, float cy, float hw, float hh, Rgba base) {
  cv.box(cx, cy, hw, hh, 9, darker(base, 0.35f), 2, darker(base, 0.6f));
}

constexpr Rgba kFarmWood{170, 124, 74, 255};

// The pens' machines by tool code, for the outline of one not yet bought.
struct MachineOutline {
  int tool;
  const char* icon;
};
constexpr MachineOutline kMachineOutlines[] = {{684, "Shears"}, {686, "Milker"}};
}  // namespace

// The garden's and the pens' bars: planks across the screen, a recess under
// each button, a coin before the money, and (the pens' top bar) a plate on
// the right for its words.
bool drawFarmPanel(Canvas& cv, const Subject& s) {
  const float W = static_cast<float>(cv.w()), H = static_cast<float>(cv.h());
  const Rgba base = kFarmWood, edge = darker(kFarmWood, 0.45f);
  const Rgba coin = rgb(246, 200, 50);
  if (s.stem == "garden_panelAtas") {
    // Hangs from its middle 50 px below the screen's top: the rows above
    // the screen stay clear. From the screen's top, the watering can
    // (80 x 60) stands 65 px in from its left at 41 px, the three tools
    // (64 x 64) from 175 px every 72 at 43 px, the seed bags (64 x 42, four)
    // from 98 px right of its middle at 54 px, the page arrows 43 and 343
    // px right of its middle: a tray under the bags and arrows.
    const float top = H / 2 - 50, mid = W / 2;
    farmPlanks(cv, top, H, base);
    cv.box(W / 2, H - 3, W / 2, 3, 0, edge);
    farmSocket(cv, 65 + 40, top + 71, 45, 33, base);
    for (int i = 0; i < 3; ++i) farmSocket(cv, 175 + 72 * i + 32, top + 75, 35, 33, base);
    cv.box(mid + 207, top + 76, 170, 27, 8, darker(base, 0.35f), 2, darker(base, 0.6f));
    // The game draws a page arrow only while it can turn a page: the tray
    // keeps a dim one in its place (the arrows hang from their top left,
    // 3 px below the bar's middle), so the first page's gap reads as such.
    const Rgba dim = mix(darker(base, 0.35f), rgb(240, 226, 200), 0.25f);
    const float ay = top + 53;
    cv.polygon({{mid + 43 + 16, ay + 6}, {mid + 43 + 1, ay + 24}, {mid + 43 + 16, ay + 42}}, dim);
    cv.polygon({{mid + 343 + 14, ay + 6}, {mid + 343 + 29, ay + 24}, {mid + 343 + 14, ay + 42}}, dim);
    cv.clearRect(0, 0, cv.w(), static_cast<int>(top));
    return true;
  }
  if (s.stem == "garden_panelBawah") {
    // Hangs from its middle, its foot on the screen's: a low strip under the
    // sixth row of cells (from 64 rows down), and a raised right end past
    // the enlarged garden's last column, for the dwarf and the fodder above
    // the henhouse button. The money's first digit stands 38 px left of its
    // middle, 10 px below it (digits 30 high): a coin before it.
    const float low = 64, raised = W - 242;
    farmPlanks(cv, 0, H, base);
    cv.clearRect(0, 0, static_cast<int>(raised), static_cast<int>(low));
    cv.box(raised / 2, low + 2, raised / 2, 2, 0, edge);
    cv.box((raised + W) / 2, 2, (W - raised) / 2, 2, 0, edge);
    cv.box(raised + 2, low / 2, 2, low / 2, 0, edge);
    drawIcon(cv, "Coin", W / 2 - 38 - 18, H / 2 + 10 + 15, 26, coin);
    return true;
  }
  const RanchPenRow* pen = penOfPicture(s.stem);
  if (!pen) return false;
  if (has(s.stem, "_panelAtas")) {
    // Hangs from its middle 50 px below the screen's top. The tools stand
    // from the pen's first tool place (the machine, then selling, the
    // button width - 6 apart), their names under them; the plate to their
    // right carries what to do in this pen.
    const float top = H / 2 - 50;
    farmPlanks(cv, top, H, base);
    cv.box(W / 2, H - 3, W / 2, 3, 0, edge);
    // The tools stand the button width - 6 apart, so one recess holds them
    // all, a dark strip under each for its name (light ink). A machine not
    // yet bought leaves its place empty: its outline in the recess tells
    // what goes there.
    float first = 1e9f, last = 0;
    int place = 0;
    const float cy = top + 50 + static_cast<float>(pen->toolsDy);
    std::vector<std::pair<float, int>> places;
    for (int t : pen->tools) {
      if (t == 0 || t == pen->fodderTool) continue;
      const float cx = static_cast<float>(pen->toolsDx + 58 * place++);
      first = std::min(first, cx - 35), last = std::max(last, cx + 35);
      places.emplace_back(cx, t);
    }
    farmSocket(cv, (first + last) / 2, cy, (last - first) / 2, 35, base);
    for (size_t i = 0; i < places.size(); ++i) {
      // Each name's strip reaches to half way to the next place.
      const auto [cx, tool] = places[i];
      const float l = i == 0 ? first + 1 : (places[i - 1].first + cx) / 2 + 4;
      const float r = i + 1 == places.size() ? last - 1 : (cx + places[i + 1].first) / 2 - 1.5f;
      cv.box((l + r) / 2, top + 94, (r - l) / 2, 11, 4, rgb(70, 46, 24), 1, edge);
      for (const auto& m : kMachineOutlines)
        if (m.tool == tool) {
          // A button not yet bought: the tool buttons' face, greyed, the
          // machine on it in grey, a padlock at its corner.
          const TextBox face{static_cast<int>(cx) - 31, static_cast<int>(cy) - 31, 62, 62};
          buttonFace(cv, rgb(200, 196, 190), Look::Disabled, 1, face, false, 2);
          cv.setTint(rgb(150, 148, 144), 1);
          drawIcon(cv, m.icon, cx, cy, 40, rgb(0, 0, 0));
          cv.setTint({}, 0);
          const float lx = cx + 19, ly = cy + 17;
          cv.arc(lx, ly - 5, 5, 2, kPi, 2 * kPi, rgb(120, 120, 130));
          cv.box(lx, ly, 7, 5.5f, 1.5f, rgb(200, 170, 60), 1, rgb(110, 80, 20));
        }
    }
    cv.box((last + 10 + W - 8) / 2, (top + 4 + H - 6) / 2, (W - 8 - last - 10) / 2, (H - 6 - top - 4) / 2, 6,
           rgb(250, 242, 220), 2, edge);
    cv.clearRect(0, 0, cv.w(), static_cast<int>(top));
    return true;
  }
  // The bottom bar: its top rows clear (the lowest animals stand just over
  // it), the money's first digit 60 px left of its middle, 10 px below it.
  const float top = 22;
  farmPlanks(cv, top, H, base);
  cv.clearRect(0, 0, cv.w(), static_cast<int>(top));
  cv.box(W / 2, top + 2, W / 2, 2, 0, edge);
  drawIcon(cv, "Coin", W / 2 - 60 - 18, H / 2 + 10 + 15, 26, coin);
  return true;
}

void drawBar(Canvas& cv, const Subject& s, const Frame& f) {
  const float W = static_cast<float>(cv.w()), H = static_cast<float>(cv.h());
  if ((s.item == "Bottom" || s.item == "Top") && drawFarmPanel(cv, s)) return;
  const std::string& it = s.item;
  const float r = std::min(H / 2 - 1, 10.0f);
  if (it == "Bottom" || it == "Top") {
    // The HUD's wooden bars, tinted by season.
    static const Rgba kSeason[] = {rgb(120, 160, 70), rgb(190, 160, 60), rgb(180, 100, 50), rgb(120, 150, 190), rgb(120, 90, 150)};
    Rgba base = mix(rgb(150, 100, 56), kSeason[std::clamp(s.kind, 1, 5) - 1], 0.35f);
    cv.box(W / 2, H / 2, W / 2, H / 2, 0, base);
    cv.box(W / 2, it == "Top" ? H - 4 : 3, W / 2, 3, 0, darker(base, 0.4f));
    // The battle's top bar: a frame at both ends, where the wide screen's
    // side pictures meet it.
    if (it == "Top" && s.stem.rfind("panelAtas1_", 0) == 0)
      for (float x : {2.0f, W - 2})
        cv.box(x, H / 2, 2, H / 2, 0, darker(base, 0.4f));
    for (int i = 0; i < 6; ++i) cv.box(W / 2, H * (0.2f + i * 0.13f), W / 2, 0.8f, 0, darker(base, 0.15f));
    if (s.stem == "panelAtasSlot") {
      // One weapon slot of the top bar, drawn under each slot the level
      // has: the bar's own planks round a dark well the size of a weapon
      // card (61 x 82, its middle 43 px down), so a slot not yet filled
      // shows as one. Slots stand 63 px apart and overlap: no edge of their
      // own, the planks run on into the bar's right of the last one.
      if (f.cell == 0) {
        cv.box(W / 2, 43, 31.5f, 41.5f, 7, darker(base, 0.45f), 1.5f, darker(base, 0.7f));
        cv.box(W / 2, 45, 27, 36, 6, withAlpha(darker(base, 0.3f), 0.9f));
        return;
      }
      // The second cell, under a card: the planks with the card's place
      // left open (its rounded top, its square foot), so what the HUD draws
      // of the bar again in the same frame never lies over a card drawn
      // before it.
      // The opening keeps a pixel inside the card's edge, so no sliver of
      // the field shows beside a card drawn between pixels.
      const float x0 = W / 2 - 28.5f, x1 = W / 2 + 28.5f, y0 = 4, y1 = 82, r = 7.5f;
      for (int y = static_cast<int>(y0); y < static_cast<int>(y1); ++y)
        for (int x = static_cast<int>(x0); x < static_cast<int>(std::ceil(x1)); ++x) {
          const float px = x + 0.5f, py = y + 0.5f;
          const float cx = std::clamp(px, x0 + r, x1 - r), cy = std::max(py, y0 + r);
          if (py < y0 + r && (px - cx) * (px - cx) + (py - cy) * (py - cy) > r * r) continue;
          cv.clearRect(x, y, 1, 1);
        }
      return;
    }
    // The nails keep to the top edge of the bottom bar: its lower half
    // holds the money's digits.
    for (float x = 20; x < W; x += 120) cv.circle(x + (it == "Top" ? 0 : 30), it == "Top" ? 10 : 6, 3, lighter(base, 0.4f));
    // The level's coins are counted from x 330 on the top bar: a coin
    // before them says what they count.
    if (it == "Top" && W >= 340 && H >= 80) drawIcon(cv, "Coin", 312, 56, 30, rgb(246, 200, 50));
    if (s.stem == "garden_panelAtas") cv.clearRect(0, 0, cv.w(), 6);   // its middle 50 px down: the top rows stay in the screen
    if (s.stem == "garden_panelBawah") {
      // The garden's bottom panel hangs from its middle, its foot on the
      // screen's: a low strip under the sixth row of cells (from 64 rows
      // down), and a raised right end, right of the enlarged garden's last
      // column, for the dwarf and the fodder above the henhouse button.
      cv.clearRect(0, 0, cv.w() - 220, 64);
      cv.box((cv.w() - 220) / 2.0f, 65, (cv.w() - 220) / 2.0f, 2, 0, darker(base, 0.4f));
      cv.box(cv.w() - 110.0f, 2, 110, 2, 0, darker(base, 0.4f));
    }
    if (it == "Bottom" && s.stem.rfind("panelBawah", 0) == 0 && W >= kBottomWindow.x + kBottomWindow.w) {
      // The level clock's bar is drawn first and slides left as time runs:
      // this bar covers all it slides over and lets it show only through
      // the clock frame's window.
      // Round the window the clock frame's own ring: where no clock runs
      // (boar mania) the empty well keeps the frame the other modes show.
      const TextBox& h = kBottomWindow;
      const float frameX = static_cast<float>(h.x - kTimerWindow.x), frameY = static_cast<float>(h.y - kTimerWindow.y);
      cv.box(frameX + kTimerFrameW / 2, frameY + kTimerFrameH / 2, kTimerFrameW / 2 - 0.5f, kTimerFrameH / 2 - 0.5f, 10,
             rgb(90, 66, 40), 2, rgb(200, 170, 90));
      cv.box(h.x + h.w / 2.0f, h.y + h.h / 2.0f, h.w / 2.0f + 1, h.h / 2.0f + 1, 2, rgb(0, 0, 0, 0), 1.5f,
             rgb(40, 30, 20));
      cv.clearRect(h.x, h.y, h.w, h.h);
    }
    return;
  }
  if (it == "Plate") {
    cv.box(W / 2, H / 2, W / 2 - 0.5f, H / 2 - 0.5f, 4, hsv(f.cell * 20.0f, 0.35f, 0.7f), 1, rgb(40, 30, 20));
    for (int i = 0; i < 5; ++i) cv.box(W * (0.2f + i * 0.15f), H / 2, W * 0.05f, H * 0.18f, 1, rgb(250, 250, 235));
    return;
  }
  if (s.stem == "guide_slider_bg") {
    // The guide's groove; its arrows stand at its two ends.
    cv.fillRect(0, 0, cv.w(), cv.h(), rgb(120, 84, 52));   // the book's frame is its rim
    cv.box(W / 2, H / 2, 4, H / 2 - 30, 4, rgb(90, 60, 36));
    return;
  }
  if (s.stem == "guide_slider_bar") {
    // The guide's thumb. The game hangs the picture 1 px left of the
    // groove's middle and moves it between 75 px above and 83 px below
    // that middle: a short thumb 1 px right and 4 px up of the cell's
    // middle travels the groove with even room at both ends.
    const float cx = W / 2 + 1, cy = H / 2 - 4;
    const Rgba face = f.cell ? rgb(250, 220, 120) : rgb(230, 196, 90);
    cv.box(cx, cy, 10, 32, 8, face, 2, rgb(120, 84, 30));
    for (int i = -1; i <= 1; ++i) cv.box(cx, cy + i * 6, 5, 0.8f, 0, rgb(120, 84, 30));
    return;
  }
  if (s.stem == "guide_slider_arrow") {
    // Up; the game draws the down arrow mirrored.
    const Rgba face = f.cell ? rgb(250, 220, 120) : rgb(230, 196, 90);
    cv.box(W / 2, H / 2, W / 2 - 1, H / 2 - 1, 5, face, 1.5f, rgb(120, 84, 30));
    cv.polygon({{W / 2, 7}, {W / 2 + 7, H - 9}, {W / 2 - 7, H - 9}}, rgb(90, 60, 30));
    return;
  }
  if (it == "Knob") {
    // The options' knobs are a little shorter than their cell, so the effects
    // knob stays clear of the full-screen box below it.
    const float half = has(s.stem, "menuOptionSliderMover") ? H / 2 - 4 : H / 2 - 1;
    cv.box(W / 2, H / 2, W / 2 - 1, half, W / 3, rgb(230, 200, 90), 2, rgb(120, 90, 30));
    for (int i = -1; i <= 1; ++i) cv.box(W / 2, H / 2 + i * half * 0.3f, W * 0.25f, 0.8f, 0, rgb(120, 90, 30));
    return;
  }
  if (it == "Highlight") {
    // The chosen player's line, drawn at half alpha under a yellow name on
    // the list's dark slate: a blue bar keeps the name readable.
    cv.box(W / 2, H / 2, W / 2 - 1, H / 2 - 1, r, rgb(70, 120, 210, f.cell ? 255 : 200), 1.5f, rgb(150, 190, 250));
    return;
  }
  Rgba fill = rgb(90, 200, 80);
  if (has(s.stem, "timerFill")) fill = f.cell == 0 ? rgb(60, 50, 44) : f.cell == 1 ? rgb(250, 200, 50) : rgb(200, 204, 214);
  if (has(s.stem, "bossHP")) fill = it == "_bar" ? rgb(220, 40, 40) : it == "_light" ? rgb(255, 255, 255, 120) : rgb(50, 40, 40);
  if (has(s.stem, "timerFrame")) {
    // A ring round the clock's bar: the bar shows through its window.
    const TextBox& w = kTimerWindow;
    cv.box(W / 2, H / 2, W / 2 - 0.5f, H / 2 - 0.5f, r, rgb(90, 66, 40), 2, rgb(200, 170, 90));
    cv.clearRect(w.x, w.y, w.w, w.h);
    cv.box(w.x + w.w / 2.0f, w.y + w.h / 2.0f, w.w / 2.0f + 1, w.h / 2.0f + 1, 2, rgb(0, 0, 0, 0), 1.5f, rgb(40, 30, 20));
    cv.clearRect(w.x, w.y, w.w, w.h);
    return;
  }
  if (it == "Frame" || has(s.stem, "timerBG") || it == "_back") {
    cv.box(W / 2, H / 2, W / 2 - 0.5f, H / 2 - 0.5f, r, rgb(60, 46, 36, 220), std::max(1.5f, H / 8), rgb(200, 170, 90));
    return;
  }
  cv.box(W / 2, H / 2, W / 2 - 0.5f, H / 2 - 0.5f, r, fill, 1, darker(fill, 0.5f));
  if (fill.a == 255) cv.box(W / 2, H * 0.32f, W / 2 - 3, H * 0.12f, r * 0.5f, withAlpha(lighter(fill, 0.45f), 0.8f));
}

void paintTrophyCup(Canvas& cv, float W, float H, bool small, Rgba cup, Rgba ink, Rgba plinth, Rgba star) {
  const float m = std::min(W, H);
  cv.save();
  if (small) {
    // A shelf's cup keeps to the top of its cell, its plinth 14 px over the
    // middle, where the shelf runs: the room hangs its fourth row's middle
    // 36 px above the screen's bottom, and that row's name plates go under
    // the shelf, clear of the edge.
    cv.translate(W / 2, kShelfCupTop);
    cv.scale(kShelfCupScale);
    cv.translate(-W / 2, -H * 0.14f);
  }
  const float line = std::max(1.5f, m / 60);
  cv.ring(W * 0.27f, H * 0.3f, m * 0.11f, m * 0.045f, ink);
  cv.ring(W * 0.73f, H * 0.3f, m * 0.11f, m * 0.045f, ink);
  cv.polygon({{W * 0.24f, H * 0.14f}, {W * 0.76f, H * 0.14f}, {W * 0.64f, H * 0.5f}, {W * 0.36f, H * 0.5f}}, cup, line, ink);
  cv.ellipse(W / 2, H * 0.5f, W * 0.14f, H * 0.06f, 0, cup, line, ink);
  cv.box(W / 2, H * 0.62f, m * 0.05f, H * 0.08f, 0, cup, line, ink);
  cv.box(W / 2, H * 0.74f, W * 0.2f, H * 0.05f, 3, cup, line, ink);
  cv.box(W / 2, H * 0.84f, W * 0.3f, H * 0.06f, 3, plinth, line, ink);
  if (star.a) cv.star(W / 2, H * 0.3f, m * 0.11f, m * 0.05f, 5, 0, star, line, ink);
  cv.restore();
}

void drawIconPicture(Canvas& cv, const Subject& s, const Frame& f) {
  const float W = static_cast<float>(cv.w()), H = static_cast<float>(cv.h()), m = std::min(W, H);
  const std::string& it = s.item;
  if (it == "Star") {
    // timerStar: cell 0 gold, 1 silver; "Star" an empty place, "Star1"/"Star2" earned.
    bool silver = s.silver || (f.cells == 2 && f.cell == 1);
    Rgba c = silver ? rgb(206, 212, 224) : rgb(250, 206, 50);
    // The statistics panel's still star is the grade it lands with, gold or
    // silver; its small stars sit on a level tile and its check beside a
    // harvest row, so they keep to the middle of their cells.
    const bool tally = has(s.stem, "Statistik_");
    silver = silver || (tally && has(s.stem, "_Silver"));
    c = silver ? rgb(206, 212, 224) : rgb(250, 206, 50);
    bool empty = !tally && s.stem.size() >= 4 &&
                 (s.stem.substr(s.stem.size() - 4) == "Star" || s.stem.find("Star_Silver") != std::string::npos);
    // A level tile's star fits its tab (the 31 px right of the tile's number).
    const float R = tally && has(s.stem, "Star1") ? m * 0.22f : tally && has(s.stem, "Star2") ? m * 0.3f : m * 0.46f;
    if (empty) cv.star(W / 2, H / 2 + m * 0.03f, R, R * 0.43f, 5, 0, rgb(90, 80, 70, 160), m / 14, darker(c, 0.3f));
    // The rim keeps to the star's size: on a small one it would eat the gold.
    else cv.star(W / 2, H / 2 + m * 0.03f, R, R * 0.43f, 5, 0, c, std::max(1.0f, R * 0.136f), darker(c, 0.55f));
    if (s.stem.back() == '2') cv.circle(W / 2 - R * 0.2f, H / 2 - R * 0.25f, R * 0.17f, rgb(255, 255, 240));
  } else if (it == "Trophy") {
    // A cup on a plinth, one per trophy: the star on its bowl takes the
    // trophy's own colour; one not yet won is a dark shape.
    const bool shadow = has(s.stem, "siluet");
    const Rgba cup = shadow ? rgb(70, 72, 84) : rgb(246, 200, 50), ink = shadow ? rgb(40, 40, 50) : rgb(130, 92, 20);
    if (has(s.stem, "small")) {
      // The room stands each cup at its own place, a few pixels off the
      // shelves' even grid (columns 128 px, rows 157 px apart, as the room's
      // background lays them): the cup is drawn back onto the grid.
      static constexpr int kPlaces[16][2] = {{0, 0},   {130, 0},   {257, 0},   {383, 0},   {0, 150},   {129, 150},
                                             {253, 151}, {382, 151}, {0, 309}, {129, 309}, {258, 309}, {387, 309},
                                             {1, 470},   {128, 470}, {258, 470}, {390, 470}};
      static constexpr float kRows[4] = {0, 157, 313, 470};
      const int n = std::clamp(f.cell, 0, 15);
      cv.translate(128.0f * static_cast<float>(n % 4) - static_cast<float>(kPlaces[n][0]),
                   kRows[n / 4] - static_cast<float>(kPlaces[n][1]));
    }
    paintTrophyCup(cv, W, H, has(s.stem, "small"), cup, ink, shadow ? cup : rgb(110, 76, 46),
                   shadow ? Rgba{0, 0, 0, 0} : hsv(f.cell * 22.5f, 0.85f, 0.78f));
  } else if (it == "Coin" && s.stem == "moneyDollar") {
    // The bank's money in the bottom bar: a purse, not the level's coin the
    // top bar counts.
    drawIcon(cv, "Purse", W / 2, H / 2, m, rgb(196, 140, 74));
  } else if (it == "Coin") {
    drawIcon(cv, "Coin", W / 2, H / 2, m * 0.95f, rgb(246, 200, 50));
    if (s.variant == 2) cv.ring(W / 2, H / 2, m * 0.45f, 2, rgb(255, 250, 200, 200));
  } else if (it == "Tick") {
    // The seed card's tick hangs from a point low on the card, 16 right of
    // its middle: it stands in the frame's top right, on the band's right
    // end under the card's fruit, right of the name's longest second line
    // and above the count in the card's lower right corner.
    const float r = 7, cx = W / 2 + 6, cy = r + 0.5f;
    cv.circle(cx, cy, r, rgb(70, 170, 70), 1.5f, rgb(30, 80, 30));
    drawIcon(cv, "Tick", cx, cy, r * 1.7f, rgb(250, 250, 240));
  } else if (it == "Check") {
    // The options' box hangs 24 px below the effects slider's line: it keeps
    // to its cell's lower part, clear of that slider's knob, and its full
    // width, which is where it takes clicks.
    cv.box(W / 2, H / 2 + 5, W / 2 - 5, H / 2 - 6.5f, 4, rgb(246, 240, 226), 2, rgb(90, 70, 50));
    if (f.cell == 1) drawIcon(cv, "Tick", W / 2, H / 2 + 5, m * 0.6f, rgb(50, 150, 50));
  } else if (it == "New") {
    // A small round badge pinned on a button's top left corner: the game
    // hangs it so that the corner of every menu button's face falls within
    // a few pixels of (16, 9) of this cell. A word would reach over the
    // button's own letters; the badge keeps to the rim, a bright "!" on red.
    const float cx = 15.5f, cy = 9.5f, r = 9;
    cv.star(cx, cy, r + 2.5f, r, 12, 0, rgb(196, 30, 30), 1.5f, rgb(110, 16, 16));
    cv.capsule(cx, cy - 5, cx, cy + 1, 1.6f, rgb(252, 250, 240));
    cv.circle(cx, cy + 4.6f, 1.6f, rgb(252, 250, 240));
  }
}

void drawCursor(Canvas& cv, const Subject& s, const Frame&) {
  const float W = static_cast<float>(cv.w()), H = static_cast<float>(cv.h()), m = std::min(W, H);
  const float labelRoom = H >= 56 ? 16 : 0;
  const float cx = W / 2, cy = (H - labelRoom) / 2 + 1, size = std::min(W, H - labelRoom) * 0.9f;
  Rgba c = s.gold ? rgb(246, 200, 50) : rgb(200, 200, 210);
  if (s.item == "Seed") {
    // The packet hangs below and left of the pointer (the picture's middle),
    // so the bag's name it was taken from and the tooltip right of the
    // pointer stay clear.
    const float pack = std::min(W, H) * 0.47f;
    const float px = W / 2 - pack / 2 - 2, py = H / 2 + pack / 2 + 2;
    drawIcon(cv, "Seed", px, py, pack, fruitColour(s.kind));
    drawFruit(cv, s.kind, px + pack * 0.25f, py - pack * 0.2f, pack * 0.4f, 1);
  } else if (s.item == "Hay") {
    drawIcon(cv, s.kind == 26 ? "Grass" : "Hay", cx, cy, size, c);
  } else if (s.item == "Power") {
    static const char* kPowers[] = {"Net", "Bomb", "Flame"};
    drawIcon(cv, s.kind >= 1 && s.kind <= 3 ? kPowers[s.kind - 1] : "Star", cx, cy, size, c);
  } else if (s.item == "Hammer") {
    drawIcon(cv, "Hammer", cx, cy, size, c);
  } else if (s.item == "Watercan") {
    // The can hangs up and left of the pointer (its handle 10 px from the
    // right and 15 from the bottom); with the pointer on its button in the
    // top bar (y 36) it keeps below the screen's top edge.
    const float can = std::min(W, H - 14) * 0.9f;
    drawIcon(cv, "Watercan", cx, 14 + can / 2, can, s.gold ? c : rgb(90, 150, 220));
  } else {
    static const struct { int n; const char* icon; } kTools[] = {
        {1, "Fertilizer"}, {2, "Hoe"}, {3, "Sickle"}, {4, "Hammer"}, {5, "Axe"}, {6, "Shovel"}, {8, "Bugspray"},
        {11, "Shears"}, {12, "Sell"}, {13, "Milker"}, {14, "Pot"}};
    const char* icon = "Star";
    for (const auto& t : kTools)
      if (t.n == s.kind) icon = t.icon;
    drawIcon(cv, icon, cx, cy, size, c);
    if (s.gold) cv.star(cx + size * 0.35f, cy - size * 0.35f, m * 0.1f, m * 0.04f, 4, 0, rgb(255, 250, 210));
  }
}

void drawMarker(Canvas& cv, const Subject& s, const Frame& f) {
  const float W = static_cast<float>(cv.w()), H = static_cast<float>(cv.h()), m = std::min(W, H);
  if (s.item == "Place") {
    // The grid cell under the pointer: a lit frame with corner brackets.
    cv.box(W / 2, H / 2, W / 2 - 1, H / 2 - 1, 6, rgb(255, 255, 240, 70), 2, rgb(255, 255, 230, 200));
    const float l = m * 0.28f;
    for (float x : {3.0f, W - 3}) for (float y : {3.0f, H - 3}) {
      float dx = x < W / 2 ? 1 : -1, dy = y < H / 2 ? 1 : -1;
      cv.capsule(x, y, x + dx * l, y, 2, rgb(255, 236, 120));
      cv.capsule(x, y, x, y + dy * l, 2, rgb(255, 236, 120));
    }
  } else if (s.item == "TimerStar") {
    // The clock bar's star, where the level's time earns it: a bright
    // star filling its cell, gold (cell 0) or silver, with a light glint.
    const bool silver = s.silver || f.cell == 1;
    const Rgba c = silver ? rgb(226, 230, 240) : rgb(255, 214, 40);
    const float R = m / 2 - 0.5f;
    cv.star(W / 2, H / 2 + 0.5f, R, R * 0.48f, 5, 0, c, 1.5f, silver ? rgb(80, 86, 100) : rgb(120, 70, 0));
    cv.circle(W / 2 - R * 0.2f, H / 2 - R * 0.15f, R * 0.16f, rgb(255, 255, 235));
  } else if (s.item == "Tick") {
    // The planting target met: a green tick in its own place on the seed
    // card's foot, left of the count in the card's lower right corner and
    // below the name and the fruit (the game hangs it from the middle of
    // its bottom edge, 16 px right of the card's middle).
    const float r = 6, cx = 11, cy = 18;
    cv.circle(cx, cy, r, rgb(60, 170, 60), 1.5f, rgb(24, 80, 24));
    drawIcon(cv, "Tick", cx, cy, r * 1.6f, rgb(250, 250, 240));
  } else if (s.item == "Start") {
    // Where the player's boars set off: an arrow the way they go (left).
    cv.circle(W / 2, H / 2, m * 0.45f, rgb(90, 170, 80, 150), 2, rgb(40, 90, 30));
    cv.box(W * 0.6f, H / 2, W * 0.16f, H * 0.09f, 1, rgb(250, 250, 240), 1.5f, rgb(40, 90, 30));
    cv.polygon({{W * 0.22f, H / 2}, {W * 0.48f, H * 0.26f}, {W * 0.48f, H * 0.74f}}, rgb(250, 250, 240), 1.5f,
               rgb(40, 90, 30));
    cv.box(W * 0.5f, H / 2, W * 0.03f, H * 0.08f, 0, rgb(250, 250, 240));
  } else {
    Rgba c = rgb(240, 60, 50);
    float pulse = f.cells > 1 ? 0.04f * std::sin(2 * kPi * f.cycle()) : 0;
    cv.ring(W / 2, H / 2, m * (0.38f + pulse), std::max(2.0f, m / 20), c);
    cv.ring(W / 2, H / 2, m * 0.16f, std::max(1.5f, m / 30), c);
    for (int i = 0; i < 4; ++i) {
      float a = i * kPi / 2;
      cv.capsule(W / 2 + std::cos(a) * m * 0.22f, H / 2 + std::sin(a) * m * 0.22f, W / 2 + std::cos(a) * m * 0.48f,
                 H / 2 + std::sin(a) * m * 0.48f, std::max(1.0f, m / 40), c);
    }
  }
}

void drawBalloon(Canvas& cv, const Subject& s, const Frame& f) {
  const float W = static_cast<float>(cv.w()), H = static_cast<float>(cv.h());
  const float bob = 2.5f * std::sin(2 * kPi * f.cycle());
  const Rgba edge = s.alert ? rgb(220, 40, 40) : rgb(90, 90, 110);
  cv.save();
  cv.translate(0, bob);
  cv.polygon({{W * 0.4f, H * 0.7f}, {W * 0.6f, H * 0.7f}, {W * 0.5f, H * 0.96f}}, rgb(252, 252, 246), 2, edge);
  cv.box(W / 2, H * 0.42f, W / 2 - 2, H * 0.38f, W * 0.2f, rgb(252, 252, 246), 2, edge);
  cv.restore();
  std::string icon = s.item;
  const std::string lo = [&] { std::string x = icon; for (auto& ch : x) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch))); return x; }();
  icon = lo.rfind("water", 0) == 0 ? "Water" : lo == "fertilizer" ? "Fertilizer" : lo == "bugspray" ? "Bugspray"
       : lo == "grass" ? "Grass" : lo == "paddy" ? "Paddy" : lo == "cutter" ? "Cutter" : lo == "milker" ? "Milker" : "Star";
  float size = std::min(W, H) * 0.55f;
  if (lo == "water2") {
    drawIcon(cv, "Water", W * 0.38f, H * 0.42f + bob, size * 0.7f, rgb(80, 160, 240));
    drawIcon(cv, "Water", W * 0.62f, H * 0.42f + bob, size * 0.7f, rgb(80, 160, 240));
  } else {
    drawIcon(cv, icon, W / 2, H * 0.42f + bob, size, rgb(200, 200, 210));
  }
  if (s.alert) cv.circle(W * 0.85f, H * 0.12f + bob, std::min(W, H) * 0.1f, rgb(230, 40, 40));
}

// The clear part right of the welcome's "click to continue" tag.
constexpr float kContinueClear = 140;

void drawTitle(Canvas& cv, const Subject& s, const Frame& f) {
  const float W = static_cast<float>(cv.w()), H = static_cast<float>(cv.h());
  if (s.item == "Logo") {
    // A quill in a nest; the name is a text row below it.
    const float m = std::min(W, H);
    cv.ellipse(W / 2, H * 0.45f, m * 0.3f, m * 0.12f, 0, rgb(150, 110, 60), 3, rgb(90, 60, 30));
    for (int i = 0; i < 6; ++i) cv.arc(W / 2, H * 0.42f, m * (0.2f + 0.02f * i), 2, 0.2f, kPi - 0.2f, rgb(110, 80, 40));
    cv.ellipse(W * 0.55f, H * 0.25f, m * 0.06f, m * 0.22f, 0.6f, rgb(240, 240, 250), 2, rgb(120, 120, 150));
    cv.capsule(W * 0.48f, H * 0.38f, W * 0.62f, H * 0.1f, 1.5f, rgb(120, 120, 150));
    return;
  }
  if (s.stem == "welcomeText") {
    // A welcome line: a paper ribbon the width of the longest line, so the
    // four, one under the other, stand as one card over the dimmed field.
    cv.box(W / 2, H / 2, W / 2 - 1, H / 2 - 1, H / 3, rgb(250, 244, 226), 2, rgb(150, 118, 80));
    return;
  }
  if (s.stem == "welcomeText_clickcontinue") {
    // "Click to continue" on a tag in the picture's left part: the game
    // hangs the picture's middle 350 px right of the last line's, so the tag
    // ends under the lines' right end; the rest is clear.
    const float tw = W - kContinueClear;
    cv.box(tw / 2, H / 2, tw / 2 - 1, H / 2 - 1, H / 3, rgb(255, 226, 110), 2, rgb(150, 100, 30));
    return;
  }
  if (s.item == "Text") return;   // word pictures: only their words, with a rim or a plate
  // The game's title on a wooden sign; across the loading strip a glint
  // sweeps over it (the words stand on every cell, so any cell reads). The
  // menu hangs the title's middle 50 px left of the screen's: the sign
  // stands 50 px right in its frame, so it is centred on the screen and
  // clear of the player's button at the left. It keeps to the top 140 px
  // (the menu hangs it from y 5): the panels of the menu, whose tops stand
  // at y 159, stay clear of it.
  const float sx = W / 2 + 50, half = W / 2 - 54, cy = 76, halfH = 62;
  cv.box(sx, cy, half, halfH, 26, rgb(150, 100, 56), 4, rgb(80, 50, 24));
  for (int i = 0; i < 4; ++i) cv.box(sx, cy - 36 + 24 * i, half - 12, 0.8f, 0, rgb(128, 84, 46));
  if (s.item == "Reveal" && f.cells > 1) {
    const float gx = sx - half - 60 + (2 * half + 120) * f.progress(), y0 = cy - halfH + 4, y1 = cy + halfH - 4;
    cv.setClip(static_cast<int>(sx - half) + 4, static_cast<int>(y0), static_cast<int>(sx + half) - 4, static_cast<int>(y1));
    cv.polygon({{gx - 20, y0}, {gx + 10, y0}, {gx - 10, y1}, {gx - 40, y1}}, rgb(255, 236, 190, 90));
    cv.setClip(0, 0, static_cast<int>(W), static_cast<int>(H));
  }
}

namespace {

// The books' entries in their places: seed numbers, weapon numbers and boar
// codes, in the order of the books' pages.
constexpr int kPlantPlaces[] = {1, 3, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
constexpr int kWeaponPlaces[] = {1, 3, 5, 2, 4, 6, 7, 8, 9, 10, 11, 12, 13, 15, 14, 16, 17, 18, 19, 21, 20, 22, 23, 24};
constexpr int kBoarPlaces[] = {311, 321, 313, 332, 333, 322, 341, 382, 362, 372, 376, 379,
                               383, 384, 385, 387, 352, 389, 391, 392, 393, 394, 395, 397};

struct EntrySet {
  const char* stem;   // part of the picture's stem
  char kind;          // 'p' plant, 'w' weapon, 'b' boar, 'g' paddy and grass
  bool counter;       // a diary card: a band left clear for its counter
  bool small = false; // a bio page's entry button
};
constexpr EntrySet kEntrySets[] = {
    {"btnSmallPlant", 'p', false, true},  {"bigPlant", 'p', false},   {"diaryplant_setPlant", 'p', true},
    {"btnSmallWeapon", 'w', false, true}, {"bigWeapon", 'w', false}, {"btnSmallEnemy", 'b', false, true},
    {"bigEnemy", 'b', false},            {"diaryenemy_setEnemy", 'b', true}, {"diarygarden_setPlant2", 'g', true},
};

// The diary's boars: the game hangs the fourth row so low that a whole
// cell would run off the screen, so every boar card is its cell's top part.
constexpr float kDiaryBoarCardHeight = 112;
// A diary card's counter: the game writes it centred 14 px above the cell's
// middle, 12 px high; its band leaves the digits 4 px of room each way.
constexpr float kCounterAbove = 14, kCounterBand = 11;

const EntrySet* entrySetOf(const Subject& s) {
  for (const auto& e : kEntrySets)
    if (s.stem.find(e.stem) != std::string::npos) return &e;
  return nullptr;
}

// A book's boar with the gear it is named for: the battle's own painter
// draws it (stilts, boards and the car stand under the boar there, not in
// the bare figure), at its size in a cell of its own, and the figure is
// brought down to fit `maxW` x `maxH` with its feet on (cx, footY).
void paintGearedBoar(Canvas& cv, float cx, float footY, float maxW, float maxH, int kind) {
  Picture pic;
  pic.width = 136;
  pic.height = 178;
  pic.rgba.assign(static_cast<size_t>(pic.width) * pic.height * 4, 0);
  Canvas tc(pic);
  tc.beginCell(0, 0, pic.width, pic.height);
  Subject b;
  b.family = Family::Boar;
  b.kind = kind;
  b.state = "Walk";
  b.colour = boarColour(kind);
  drawBoar(tc, b, Frame{0, 8});
  int x0 = pic.width, y0 = pic.height, x1 = -1, y1 = -1;
  for (int y = 0; y < pic.height; ++y)
    for (int x = 0; x < pic.width; ++x)
      if (pic.rgba[(static_cast<size_t>(y) * pic.width + x) * 4 + 3] > 24) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
  if (x1 < x0) return;
  const float bw = static_cast<float>(x1 - x0 + 1), bh = static_cast<float>(y1 - y0 + 1);
  const float k = std::min({maxW / bw, maxH / bh, 1.0f});
  const float left = cx - bw * k / 2, top = footY - bh * k;
  // Each pixel of the card takes the mean of the cell's pixels under it.
  for (int py = static_cast<int>(std::floor(top)); py <= static_cast<int>(std::ceil(footY)); ++py)
    for (int px = static_cast<int>(std::floor(left)); px <= static_cast<int>(std::ceil(left + bw * k)); ++px) {
      const float sx0 = x0 + (px - left) / k, sy0 = y0 + (py - top) / k, sx1 = sx0 + 1 / k, sy1 = sy0 + 1 / k;
      float r = 0, g = 0, bl = 0, a = 0, n = 0;
      for (float sy = sy0; sy < sy1; sy += 1) {
        for (float sx = sx0; sx < sx1; sx += 1) {
          const int ix = static_cast<int>(sx), iy = static_cast<int>(sy);
          n += 1;
          if (ix < x0 || iy < y0 || ix > x1 || iy > y1) continue;
          const uint8_t* q = &pic.rgba[(static_cast<size_t>(iy) * pic.width + ix) * 4];
          const float qa = q[3] / 255.0f;
          r += q[0] * qa;
          g += q[1] * qa;
          bl += q[2] * qa;
          a += qa;
        }
      }
      if (a <= 0 || n <= 0) continue;
      cv.blendPixel(px, py, rgb(static_cast<int>(r / a), static_cast<int>(g / a), static_cast<int>(bl / a)), a / n);
    }
}

// A book's entry: the plant, weapon or boar on a card. Every diary card reads
// the same from the top: the picture, the counter's band, the name.
void drawEntry(Canvas& cv, const EntrySet& e, const Frame& f) {
  const float W = static_cast<float>(cv.w()), H = static_cast<float>(cv.h());
  const bool shortCard = e.kind == 'b' && e.counter;
  // A bio page's entry: the page buttons stand 50 px below the fourth row's
  // middle, so the card keeps to the top of its cell (108 of the plants'
  // 126 rows, 104 of the weapons' and boars' 113) and the buttons take
  // clicks apart from it.
  const bool small = e.small;
  const float cardH = shortCard ? kDiaryBoarCardHeight : small ? H - (H >= 120 ? 18 : 9) : H;
  // A diary card's rim is thin and its corners tight: a boar's long name
  // ("Sledge Hammer Boar", 104 px on its last line, near the card's foot)
  // keeps 2 px of card each side.
  const float edge = e.counter ? 0.0f : 1, rim = e.counter ? 1.0f : 2, corner = e.counter ? 6 : 10;
  cv.box(W / 2, cardH / 2, W / 2 - edge, cardH / 2 - edge, corner, rgb(250, 244, 226), rim, rgb(150, 118, 80));
  const float band = H / 2 - kCounterAbove;
  // A diary card's picture fills the room above the band.
  const float room = band - kCounterBand - 4;
  // Stalks, pods and leaves reach past a fruit's size: a diary's fruit is
  // drawn smaller than its room, and every diary picture is clipped to it.
  float cy = e.counter ? room / 2 + 3 : cardH * 0.5f, size = e.counter ? room * 0.8f : std::min(W, cardH) * 0.62f;
  if (e.counter) cv.setClip(3, 4, static_cast<int>(W) - 3, static_cast<int>(band - kCounterBand - 1));
  if (small && e.kind == 'b') size = W * 0.8f;
  // Long-barrelled weapons (the banana's cannon) keep inside the card.
  if (small && e.kind == 'w') size = W * 0.52f;
  if (small && e.kind == 'p') size = std::min(W, cardH) * 0.55f;   // the corn and the pineapple stand inside the card
  const int i = f.cell;
  if (e.kind == 'p' && i < 16) drawFruit(cv, kPlantPlaces[i], W / 2, cy, size, 1);
  if (e.kind == 'w' && i < 24) drawWeaponHead(cv, kWeaponPlaces[i], W / 2, cy, size);
  if (e.kind == 'b' && i < 24) {
    if (shortCard) {
      // A boar stands on the band; one under a parachute hangs from its
      // canopy, so it is drawn smaller to keep the canopy on the card.
      const int kind = boarPaintKind(kBoarPlaces[i]);
      const bool chute = kind / 10 == 9 && kind % 10 != 1 && kind % 10 != 3;
      const float k = chute ? 0.27f : 0.42f;
      paintGearedBoar(cv, W / 2, band - kCounterBand - 3, 132 * k, room - 2, kind);
    } else {
      // Under its canopy a parachuting boar is drawn smaller and lower, the
      // canopy inside the card.
      const int kind = boarPaintKind(kBoarPlaces[i]);
      const bool chute = small && kind / 10 == 9 && kind % 10 != 1 && kind % 10 != 3;
      const float k = chute ? size * 0.75f : size;
      const float foot = cy + k * 0.45f + (chute ? 6 : 0);
      paintGearedBoar(cv, W / 2, foot, 132 * k / 125.0f, std::min(foot - 4, 110 * k / 125.0f), kind);
    }
  }
  if (e.kind == 'g') drawIcon(cv, i == 0 ? "Paddy" : "Grass", W / 2, cy, size, rgb(226, 196, 90));
  cv.setClip(0, 0, cv.w(), cv.h());
  if (e.counter) cv.box(W / 2, band, W / 2 - 6, kCounterBand, 3, rgb(255, 255, 250), 1, rgb(200, 180, 150));
}

}  // namespace

namespace {

// The set and kind row of a pen animal's strip (nullptr: not one of them).
struct PenStrip {
  const RanchPictureSet* set = nullptr;
  const RanchKindRow* kind = nullptr;
  int step = 1;
  int look = 0;   // sheep: 0 with wool, 1 wool growing back, 2 shorn
};
PenStrip penStripOf(const Subject& s) {
  PenStrip out;
  if (s.folder.rfind("images/ranch/", 0) != 0) return out;
  const std::string tail = "/" + s.stem + ".png";
  auto matches = [&](const RanchStrip& r) {
    const std::string f = r.file ? r.file : "";
    return r.cells > 0 && f.size() >= tail.size() && f.compare(f.size() - tail.size(), tail.size(), tail) == 0;
  };
  auto look = [&](const RanchPictureSet* sets, int n, int kindIndex) {
    for (int i = 0; i < n && !out.set; ++i)
      for (const RanchStrip* r : {&sets[i].idle, &sets[i].eat, &sets[i].chew, &sets[i].spc, &sets[i].spcGold})
        if (matches(*r)) {
          out.set = &sets[i];
          out.kind = &kRanchKinds[kindIndex];
          out.step = std::min(i + 1, 3);
          out.look = kindIndex == 0 && i >= SET_GROWING ? i - SET_ADULT : 0;
          break;
        }
  };
  look(kSheepSets, SET_COUNT, 0);
  look(kCowSets, 3, 1);
  look(kHenSets, 3, 2);
  return out;
}

// A pen's animal stands on its cell's foot, its head at the left and its
// place (the set's footX) by its front; its back rises to just over the
// point of the balloon its kind raises beside it (the kind's dx and dy from
// its place), so a hungry animal's balloon points at the animal itself.
bool drawPenAnimal(Canvas& cv, const Subject& s, const Frame& f) {
  const PenStrip p = penStripOf(s);
  if (!p.set) return false;
  const float W = static_cast<float>(cv.w()), H = static_cast<float>(cv.h());
  const float ground = H - kRanchFootAboveBottom;
  const float tipAbove = static_cast<float>(p.kind->balloonDy[p.step - 1] + 60 - kRanchBalloonTip - kRanchFeetOverPlace);
  const float back = ground - tipAbove + 6;
  const float h = ground - back;
  const bool eat = has(s.stem, "_Eat"), chew = has(s.stem, "_Chew");
  const bool tool = has(s.stem, "Shave") || has(s.stem, "Milking"), gold = has(s.stem, "_2");
  const float t = f.cycle();
  const float bob = (chew ? 1.5f : 1.0f) * std::sin(2 * kPi * t);
  const Rgba ink = rgb(70, 58, 50);
  const bool sheep = p.kind->kind == 1511;
  cv.save();
  if (sheep) {
    // The sheepfold's places stand close, one behind the other: a sheep as
    // tall as its balloon's height would hide the sheep behind it. It is
    // drawn lower, its rump just behind its balloon, which floats over it
    // clear of the sheep behind.
    const float dy = static_cast<float>(p.kind->balloonDy[p.step - 1]);
    const float rump = static_cast<float>(p.set->footX + p.kind->balloonDx[p.step - 1][1]) + kPenSheepRumpPastBalloon;
    cv.translate(rump, ground);
    cv.scale((dy - kPenSheepUnderBalloon) / h);
    cv.translate(-(W - 4), -ground);
  }
  // A soft shadow on the ground under the body: animals standing close in
  // a row read as one behind the other, each on its own patch of ground.
  cv.ellipse(W * 0.52f, ground - 3, W * 0.36f, std::max(3.0f, h * 0.04f), 0, rgb(30, 40, 10, 70));
  if (p.kind->kind == 1533) {
    // A hen: a round body under a high back, the head at the front with
    // its comb, a tail of feathers behind.
    const Rgba feather = rgb(250, 244, 230), shade = rgb(226, 214, 190);
    const float rx = 0.38f * W, ry = 0.4f * h, cx = 0.58f * W, cy = back + ry;
    for (float lx : {cx - 0.1f * W, cx + 0.08f * W})
      cv.capsule(lx, cy + ry * 0.8f, lx, ground - 1, std::max(1.5f, 0.025f * W), rgb(232, 160, 40), 1, rgb(150, 96, 20));
    cv.polygon({{cx + rx * 0.55f, cy - ry * 0.2f}, {W - 2, back - 2}, {W - 3, cy + ry * 0.2f}}, shade, 2, ink);
    cv.ellipse(cx, cy, rx, ry, 0, feather, 2, ink);
    cv.ellipse(cx + rx * 0.15f, cy + ry * 0.15f, rx * 0.5f, ry * 0.4f, -0.3f, shade, 1.5f, ink);
    const float hr = 0.15f * W, hx = 0.27f * W, hy = (eat ? cy + ry * 0.3f : back + hr) + bob;
    cv.circle(hx, hy, hr, feather, 2, ink);
    cv.circle(hx, hy - hr * 0.95f, hr * 0.38f, rgb(220, 40, 40), 1, rgb(130, 20, 20));
    cv.circle(hx + hr * 0.45f, hy - hr * 0.85f, hr * 0.3f, rgb(220, 40, 40), 1, rgb(130, 20, 20));
    cv.polygon({{hx - hr * 0.8f, hy - hr * 0.1f}, {hx - hr * 1.55f, hy + hr * 0.15f}, {hx - hr * 0.8f, hy + hr * 0.4f}},
               rgb(240, 170, 40), 1, rgb(150, 96, 20));
    cv.circle(hx - hr * 0.3f, hy - hr * 0.15f, std::max(1.5f, hr * 0.14f), rgb(30, 24, 20));
    cv.circle(hx - hr * 0.35f, hy + hr * 0.55f, hr * 0.22f, rgb(220, 60, 60));
    cv.restore();
    return true;
  }
  // Body, legs and head of a sheep or a cow. A lamb's body is longer for
  // its cell: drawn under its balloon (far behind its place) it still
  // reaches its place, its nose just before it.
  const float bl = (sheep ? (p.step == 1 ? 0.08f : 0.2f) : 0.22f) * W, br = W - 4, bb = back + (sheep ? 0.62f : 0.56f) * h;
  const float legW = std::max(2.5f, 0.028f * W);
  const Rgba legC = sheep ? rgb(70, 64, 60) : rgb(236, 232, 224);
  for (float lx : {0.08f, 0.3f, 0.68f, 0.9f}) {
    const float x = bl + (br - bl) * lx;
    cv.capsule(x, bb - 6, x, ground - legW, legW, legC, 1.5f, ink);
    cv.box(x, ground - legW * 0.8f, legW * 1.1f, legW * 0.8f, 1, rgb(50, 44, 40));
  }
  if (sheep) {
    const Rgba wool = p.look == 2 ? rgb(238, 222, 204) : rgb(248, 246, 238), rim = rgb(176, 168, 152);
    const float r = p.look == 0 ? 0.17f * (bb - back) : p.look == 1 ? 0.11f * (bb - back) : 0;
    cv.box((bl + br) / 2, (back + bb) / 2 + r * 0.35f, (br - bl) / 2, (bb - back) / 2 - r * 0.35f, std::max(6.0f, 0.3f * (bb - back)),
           wool, 2, rim);
    if (r > 0)
      for (float x = bl + r; x <= br - r + 0.5f; x += r * 1.3f) cv.circle(x, back + r, r, wool, 1.5f, rim);
  } else {
    const Rgba hide = rgb(252, 250, 244);
    cv.capsule(br - 2, back + 0.1f * h, br + 1, bb + 0.15f * h, 1.5f, ink);
    cv.box((bl + br) / 2, (back + bb) / 2, (br - bl) / 2, (bb - back) / 2, 0.2f * (bb - back), hide, 2, rgb(120, 110, 100));
    cv.ellipse(bl + (br - bl) * 0.62f, back + (bb - back) * 0.45f, (br - bl) * 0.12f, (bb - back) * 0.28f, 0.3f, rgb(56, 52, 52));
    cv.ellipse(bl + (br - bl) * 0.3f, back + (bb - back) * 0.6f, (br - bl) * 0.08f, (bb - back) * 0.2f, -0.2f, rgb(56, 52, 52));
    cv.ellipse(bl + (br - bl) * 0.66f, bb + 2, (br - bl) * 0.07f, (bb - back) * 0.1f, 0, rgb(240, 170, 170), 1.5f, rgb(160, 90, 90));
  }
  // The head at the front, on its neck; eating brings it to the ground.
  const float hw = (sheep ? 0.11f : 0.12f) * W, hh = (sheep ? 0.14f : 0.16f) * h;
  const float hx = bl + hw * 0.15f, hy = (eat ? ground - hh - 4 : back + hh * 0.9f) + bob;
  cv.capsule(bl + hw, back + hh * 1.3f, hx, hy, hw * 0.55f, sheep ? rgb(70, 64, 60) : rgb(252, 250, 244), 2, ink);
  cv.ellipse(hx + hw * 0.6f, hy - hh * 0.7f, hw * 0.45f, hh * 0.22f, -0.5f, sheep ? rgb(60, 54, 50) : rgb(252, 250, 244), 1.5f, ink);
  if (!sheep) {
    cv.capsule(hx + hw * 0.1f, hy - hh * 0.9f, hx - hw * 0.2f, hy - hh * 1.4f, std::max(1.5f, hw * 0.12f), rgb(236, 220, 180), 1, ink);
    cv.capsule(hx + hw * 0.5f, hy - hh * 0.9f, hx + hw * 0.7f, hy - hh * 1.4f, std::max(1.5f, hw * 0.12f), rgb(236, 220, 180), 1, ink);
  }
  cv.ellipse(hx, hy, hw, hh, 0.15f, sheep ? rgb(70, 64, 60) : rgb(252, 250, 244), 2, ink);
  if (!sheep) cv.ellipse(hx - hw * 0.55f, hy + hh * 0.45f, hw * 0.5f, hh * 0.4f, 0, rgb(240, 180, 170), 1.5f, rgb(160, 100, 90));
  cv.circle(hx - hw * 0.25f, hy - hh * 0.2f, std::max(1.5f, hw * 0.1f), sheep ? rgb(250, 250, 240) : rgb(30, 24, 20));
  if (tool) {
    const float sz = std::min(0.3f * W, 0.45f * h);
    drawIcon(cv, sheep ? "Shears" : "Milker", bl + (br - bl) * 0.55f, back + (bb - back) * 0.45f + 3 * std::sin(6 * kPi * t), sz,
             gold ? rgb(246, 200, 50) : rgb(200, 200, 210));
  }
  cv.restore();
  return true;
}

// Things on the field that tell themselves apart by shape and colour: the
// obstacles (each of three cells a stage, smaller as it is struck), a tool
// at work, snow and rain, the treasure chest.
bool drawFieldThing(Canvas& cv, const Subject& s, const Frame& f) {
  const float W = static_cast<float>(cv.w()), H = static_cast<float>(cv.h()), m = std::min(W, H);
  const std::string& st = s.stem;
  if (st.rfind("obsTanam_", 0) == 0) {
    // The game hangs a lump from its frame's bottom middle, right of its
    // cell's middle and below the cell (grass 18 and 40 px, snow 20 and 38,
    // stone 18 and 32, wood 18 and 33): its foot stands that far up and left,
    // on the cell's soil, and it stays within its row.
    static constexpr float kFeet[4][2] = {{18, 40}, {20, 38}, {18, 32}, {18, 33}};
    const int kind = std::clamp(st.back() - '0', 1, 4);
    const float k = 1.0f - 0.25f * f.cell;   // stages wear it down
    // The cell's middle is at cx; the frame's left edge cuts the cell, so the
    // lump takes the band from that edge to the cell's right edge (32 px on).
    const float mid = W / 2 - kFeet[kind - 1][0], base = H - kFeet[kind - 1][1];
    const float right = std::min(W, mid + 32), cx = std::max(mid, right / 2);
    const float room = std::min(cx, right - cx) - 1, tall = std::min(base - 2, 64.0f);
    if (kind == 1) {   // grass: a tall green tuft
      const float u = std::min(1.0f, room / 33);
      for (int i = -3; i <= 3; ++i)
        cv.polygon({{cx + i * 8 * k * u - 5 * u, base}, {cx + i * 8 * k * u + 5 * u, base},
                    {cx + i * 9.5f * k * u, base - tall * k * (1 - std::abs(i) * 0.12f)}},
                   rgb(70 + 10 * (i & 1), 150, 60), 1.5f, rgb(40, 90, 30));
    } else if (kind == 2) {   // snow: a white mound
      cv.ellipse(cx, base - tall * 0.42f * k, room * 0.95f * k + 2, tall * 0.42f * k + 2, 0, rgb(244, 248, 255), 2, rgb(150, 176, 210));
      cv.circle(cx - room * 0.3f, base - tall * 0.6f * k, room * 0.18f * k + 1, rgb(255, 255, 255));
    } else if (kind == 3) {   // stone: a grey rock
      cv.polygon({{cx - room * 0.95f * k, base}, {cx - room * 0.7f * k, base - tall * 0.75f * k}, {cx + room * 0.2f * k, base - tall * 0.95f * k},
                  {cx + room * 0.9f * k, base - tall * 0.5f * k}, {cx + room * 0.98f * k, base}},
                 rgb(150, 150, 156), 2, rgb(80, 80, 90));
    } else {   // wood: a log lying across
      const float r = tall * 0.4f * k + 2;
      cv.capsule(cx - room * 0.9f * k + r, base - r, cx + room * 0.9f * k - r, base - r, r, rgb(150, 100, 56), 2, rgb(90, 58, 30));
      cv.circle(cx + room * 0.9f * k - r, base - r, r * 0.85f, rgb(214, 176, 120), 2, rgb(120, 80, 40));
    }
    return true;
  }
  if (st.rfind("animTool_", 0) == 0 || st.rfind("animWaterCan", 0) == 0) {
    // A tool at work: it swings over the cell.
    static const std::pair<const char*, const char*> kTools[] = {
        {"animTool_1", "Fertilizer"}, {"animTool_2", "Hoe"},  {"animTool_3", "Sickle"},   {"animTool_4", "Hammer"},
        {"animTool_5", "Axe"},        {"animTool_6", "Shovel"}, {"animTool_8", "Bugspray"}, {"animWaterCan", "Watercan"}};
    const char* icon = "Star";
    for (const auto& [lead, name] : kTools)
      if (st.rfind(lead, 0) == 0) icon = name;
    const bool gold = st.find("_Gold") != std::string::npos;
    cv.save();
    cv.translate(W / 2, H * 0.6f);
    cv.rotate(-0.9f * std::sin(kPi * f.progress()));
    drawIcon(cv, icon, 0, -m * 0.15f, m * 0.7f, gold ? rgb(246, 200, 50) : std::string(icon) == "Watercan" ? rgb(90, 150, 220) : rgb(200, 200, 210));
    cv.restore();
    return true;
  }
  if (drawPenAnimal(cv, s, f)) return true;
  // Other farm animals (the game-over sheep): each kind its own shape,
  // bigger at each of its three ages; eating puts the head down, milking and
  // shearing bring the machine.
  const bool sheep = st.rfind("animSheep", 0) == 0, cow = st.rfind("animCow", 0) == 0,
             hen = st.rfind("animHen", 0) == 0 || st.rfind("animChicken", 0) == 0;
  if (sheep || cow || hen) {
    const size_t at = st.find_first_of("0123456789");
    const int age = at == std::string::npos ? 3 : std::clamp(st[at] - '0', 1, 3);
    const bool thrown = st.find("_GO") != std::string::npos;
    const bool eat = st.find("_Eat") != std::string::npos, tool = st.find("Shave") != std::string::npos || st.find("Milking") != std::string::npos;
    float k = (0.55f + 0.15f * age) * m, cy = H * 0.58f;
    const float t = f.cycle();
    // The lost level's thrown sheep keeps to a sheep's size beside the thrown
    // hens (cells 211x160 and 67x42): about two and a half hens long, not
    // the width of two field cells.
    if (thrown && sheep) k = std::min(k, 0.525f * m);
    // Thrown sheep stand off their frame's middle, up and forward: the one
    // thrown mirrored lands in front of the field's fence rather than on its
    // first plots (in the wide layout it flies 168 px further), the other
    // lands wholly behind the game-over panel, not with its legs under it.
    float ox = 0;
    if (thrown && sheep) {
      ox = 0.3f * W;
      cy -= 30;
    }
    cv.save();
    cv.translate(W / 2 + ox, cy);
    if (thrown) cv.rotate(0.3f * std::sin(2 * kPi * t));   // flailing, and dazed once it has landed (the strip plays on)
    const float bob = 0.02f * k * std::sin(2 * kPi * t);
    const float headY = eat ? 0.12f * k : -0.12f * k + bob;
    if (hen) {
      cv.ellipse(0, 0.05f * k, 0.3f * k, 0.24f * k, 0, rgb(250, 246, 236), 2, rgb(150, 130, 110));
      cv.circle(-0.28f * k, headY - 0.1f * k, 0.13f * k, rgb(250, 246, 236), 2, rgb(150, 130, 110));
      cv.polygon({{-0.41f * k, headY - 0.12f * k}, {-0.5f * k, headY - 0.08f * k}, {-0.41f * k, headY - 0.04f * k}}, rgb(240, 170, 40));
      cv.circle(-0.28f * k, headY - 0.25f * k, 0.06f * k, rgb(220, 40, 40));
      cv.capsule(-0.05f * k, 0.26f * k, -0.05f * k, 0.4f * k, 0.02f * k + 1, rgb(240, 170, 40));
      cv.capsule(0.08f * k, 0.26f * k, 0.08f * k, 0.4f * k, 0.02f * k + 1, rgb(240, 170, 40));
    } else {
      const Rgba body = sheep ? rgb(246, 244, 236) : rgb(250, 250, 246), dark = sheep ? rgb(70, 64, 60) : rgb(60, 56, 56);
      for (float lx : {-0.25f, -0.1f, 0.12f, 0.27f}) cv.capsule(lx * k, 0.15f * k, lx * k, 0.42f * k, 0.05f * k + 1, dark);
      if (sheep)
        for (int i = 0; i < 7; ++i)
          cv.circle((-0.28f + 0.095f * i) * k, (i % 2 ? -0.02f : 0.06f) * k, 0.17f * k, body, 1.5f, rgb(190, 184, 170));
      else {
        cv.ellipse(0, 0.05f * k, 0.4f * k, 0.22f * k, 0, body, 2, rgb(120, 110, 100));
        cv.circle(0.12f * k, 0.0f, 0.1f * k, dark);
        cv.circle(-0.15f * k, 0.1f * k, 0.07f * k, dark);
      }
      cv.ellipse(-0.42f * k, headY, 0.13f * k, 0.1f * k, 0.3f, sheep ? dark : body, 2, rgb(60, 50, 45));
      if (cow) {
        cv.capsule(-0.42f * k, headY - 0.1f * k, -0.36f * k, headY - 0.2f * k, 0.02f * k + 1, rgb(230, 220, 190));
        cv.ellipse(-0.5f * k, headY + 0.04f * k, 0.06f * k, 0.05f * k, 0, rgb(240, 180, 170));
      }
    }
    if (tool) drawIcon(cv, sheep ? "Shears" : "Milker", 0.3f * k, -0.3f * k, 0.35f * k, rgb(200, 200, 210));
    cv.restore();
    return true;
  }
  // What the animals give (a gold one in the second cell) and their troughs.
  if (st.size() > 5 && (st.find("_wool") != std::string::npos || st.find("_milk") != std::string::npos ||
                        st.find("_eeg") != std::string::npos)) {
    const Rgba c = f.cell ? rgb(246, 200, 50) : st.find("_eeg") != std::string::npos ? rgb(246, 236, 214) : rgb(250, 250, 246);
    if (st.find("_wool") != std::string::npos)
      for (int i = 0; i < 5; ++i) cv.circle(W * (0.3f + 0.1f * i), H * (0.5f + (i % 2 ? -0.1f : 0.1f)), m * 0.22f, c, 1.5f, darker(c, 0.35f));
    else if (st.find("_milk") != std::string::npos) {
      cv.box(W / 2, H * 0.6f, W * 0.28f, H * 0.32f, 4, c, 2, darker(c, 0.4f));
      cv.box(W / 2, H * 0.2f, W * 0.12f, H * 0.1f, 2, c, 2, darker(c, 0.4f));
    } else {
      cv.ellipse(W / 2, H * 0.55f, W * 0.36f, H * 0.42f, 0, c, 2, darker(c, 0.4f));
    }
    return true;
  }
  if (st == "sheepfold_grass" || st == "cowhouse_grass" || st == "henhouse_paddy") {
    cv.box(W / 2, H * 0.65f, W / 2 - 2, H * 0.3f, 4, rgb(150, 100, 56), 2, rgb(90, 58, 30));
    for (int i = 0; i < 9; ++i)
      cv.polygon({{W * (0.1f + 0.1f * i) - 3, H * 0.5f}, {W * (0.1f + 0.1f * i) + 3, H * 0.5f}, {W * (0.1f + 0.1f * i), H * 0.1f}},
                 st == "henhouse_paddy" ? rgb(226, 196, 90) : rgb(90, 176, 60));
    return true;
  }
  if (st == "snow") { cv.star(W / 2, H / 2, m * 0.45f, m * 0.12f, 6, 0, rgb(250, 252, 255, 230)); return true; }
  if (st == "rain") { cv.capsule(W / 2, 3, W / 2, H - 3, W * 0.25f, rgb(150, 190, 240, 180)); return true; }
  if (st.find("treasureChest") != std::string::npos) {
    cv.box(W / 2, H * 0.62f, W * 0.42f, H * 0.28f, 4, rgb(150, 96, 44), 2, rgb(80, 50, 20));
    cv.box(W / 2, H * 0.36f, W * 0.42f, H * 0.14f, 8, rgb(170, 110, 50), 2, rgb(80, 50, 20));
    cv.box(W / 2, H * 0.5f, W * 0.08f, H * 0.1f, 2, rgb(240, 200, 60), 1.5f, rgb(120, 90, 20));
    return true;
  }
  return false;
}

}  // namespace

void drawPlain(Canvas& cv, const Subject& s, const Frame& f) {
  const float W = static_cast<float>(cv.w()), H = static_cast<float>(cv.h());
  if (s.stem.rfind("guide_noLevel_lv", 0) == 0) {
    // A level of the guide's list: up, then lit (the level the book shows).
    const bool lit = f.cell % 2 == 1;
    cv.box(W / 2, H / 2, W / 2 - 1, H / 2 - 1, 6, lit ? rgb(250, 214, 90) : rgb(250, 244, 226), lit ? 2.5f : 2,
           lit ? rgb(150, 96, 20) : rgb(150, 118, 80));
    return;
  }
  if (s.stem == "ext1_bgJackpot") {
    // The slot machine beside the top panel: its three reels stand from its
    // top (rows 0-81, x 11-192) and the lever right of them; its price is
    // on a plate under the reels. It ends at row 116, above the field's
    // first row of cells (y 120).
    // Its lever stands on its right side, beside the third reel.
    cv.box(W / 2, 60, W / 2 - 2, 56, 10, rgb(170, 60, 50), 3, rgb(90, 26, 20));
    cv.box(102, 45, 96, 39, 6, rgb(60, 40, 36), 2, rgb(40, 24, 20));
    cv.box(W - 30, 62, 18, 8, 3, rgb(90, 90, 100), 1.5f, rgb(40, 40, 50));
    return;
  }
  if (const EntrySet* e = entrySetOf(s)) {
    drawEntry(cv, *e, f);
    return;
  }
  if (drawFieldThing(cv, s, f)) return;
  if (has(s.stem, "DefendArea")) {
    // The rows the boars come along on 1-2: the game centres the picture at
    // (633, 418), so the lit band is rows 2 and 3 (y 308-472) from their
    // first cell (x 34) to the field's right edge (x 962), the rest clear;
    // the cell the weapon goes on (column 3 of row 2, x 250-314, y 308-378)
    // framed brighter within it.
    const float ox = 633 - W / 2, oy = 418 - H / 2;
    const float x0 = 34 - ox, y0 = 308 - oy, x1 = 962 - ox, y1 = 472 - oy;
    cv.box((x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2 + 6, (y1 - y0) / 2 + 6, 12, rgb(255, 250, 200, 70), 4,
           rgb(255, 226, 90, 230));
    const float cx0 = 250 - ox, cx1 = 314 - ox, cy0 = 308 - oy, cy1 = 378 - oy;
    cv.box((cx0 + cx1) / 2, (cy0 + cy1) / 2, (cx1 - cx0) / 2 + 4, (cy1 - cy0) / 2 + 4, 8, rgb(255, 250, 200, 60), 3,
           rgb(255, 196, 40));
    return;
  }
  if (has(s.stem, "PlantingArea")) {
    // The cells a tutorial step means, lit with a bright rim: the planting
    // columns 0-2 (x 34-242) of every row (y 120-660), round the centre the
    // game gives the picture (170, 418); the rest of it clear.
    const float ox = 170 - W / 2, oy = 418 - H / 2;
    const float x0 = 34 - ox, y0 = 120 - oy, x1 = 242 - ox, y1 = 660 - oy;
    cv.box((x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2 + 6, (y1 - y0) / 2 + 6, 12, rgb(255, 250, 200, 70), 4,
           rgb(255, 226, 90, 230));
    return;
  }
  if (has(s.stem, "PlantingMark")) {
    // The game hangs the mark from a point 25 px left of and 43 px above the
    // cell's top-left corner: the frame goes round the cell (64 x 70) from there.
    const float x0 = W / 2 + 25, y0 = H / 2 + 43, cw = 64, ch = 70;
    cv.box(x0 + cw / 2, y0 + ch / 2, cw / 2 + 3, ch / 2 + 3, 10, rgb(255, 250, 200, 60), 3, rgb(255, 210, 60));
    for (float x : {x0 - 2, x0 + cw + 2}) for (float y : {y0 - 2, y0 + ch + 2}) cv.circle(x, y, 4, rgb(255, 236, 120));
    return;
  }
  if (s.stem == "garden_seedArrowLeft" || s.stem == "garden_seedArrowRight") {
    // The garden's seed page arrows, beside the seed bags' row (the bags are
    // 42 px high from a row above the arrow's top): the right one hangs 11 px
    // over the fourth bag, so its point keeps to its cell's right part.
    const bool right = s.stem.back() == 't';
    const Rgba c = f.cell ? rgb(255, 226, 120) : rgb(240, 190, 70), ink = rgb(120, 80, 20);
    if (right) cv.polygon({{14, 6}, {29, 24}, {14, 42}}, c, 2, ink);
    else cv.polygon({{16, 6}, {1, 24}, {16, 42}}, c, 2, ink);
    return;
  }
  if (s.stem == "loading_screen_asset") {
    // The first loading's board. The game hangs it from its middle 17 px
    // right of the screen's, so the board keeps to the cell's left 366 px
    // and stands under the screen's middle like the later loadings' one.
    paintLoadingBoard(cv, 183, H / 2, H);
    return;
  }
  if (s.stem == "guide_noLevel_bg") {
    // The season's folded-out list, hung under its button (which covers
    // its top 16 rows); a heading fills the room above the first level.
    cv.box(W / 2, H / 2, W / 2 - 1, H / 2 - 1, 10, rgb(70, 108, 184), 3, rgb(36, 58, 110));
    return;
  }
  if (s.stem == "loading_screen_light") {
    // A lit mark: a lamp in the picture's left part, 17 px left of the
    // middle the game hangs it from, so it fills its board socket.
    cv.box(17, 20, 14, 14, 6, rgb(120, 214, 110), 1.5f, rgb(60, 130, 60));
    cv.box(14, 15, 7, 3, 2, rgb(200, 245, 190, 200));
    return;
  }
  if (s.stem == "panelNewItem_Name_Weapon" || s.stem == "panelNewItem_Name_Tool") {
    // The reward's name: the same paper as the panel's nameplate it lies on.
    cv.fillRect(0, 0, cv.w(), cv.h(), kNameplate);
    return;
  }
  if (s.stem == "shopmain_dialogText" || s.stem == "shopmain_dialogItemName") {
    // Words on the buy question's board, on its own paper; the question keeps
    // 8 px clear of the board's rim at its right end.
    const float w = s.stem == "shopmain_dialogText" ? W - 8 : W;
    cv.box(w / 2, H / 2, w / 2, H / 2, 3, kShopPaper);
    return;
  }
  if (s.stem == "shoptools_itemName") {
    // A gold tool's name over its price tag: a dark plate, as the shop's titles.
    cv.box(W / 2, H / 2, W / 2 - 1, H / 2, 5, rgb(92, 62, 38));
    return;
  }
  if (s.stem == "shopmain_itemPrice") {
    // A price tag as wide as its price, each cell's in the game's order (the
    // seeds' tags stand 70 px apart): no rim, which the digits would touch.
    static const int kPriceChars[16] = {7, 7, 6, 6, 6, 5, 5, 5, 3, 3, 3, 5, 5, 5, 6, 6};
    const float w = std::min(W - 2, static_cast<float>(kPriceChars[std::clamp(f.cell, 0, 15)]) * 9.6f + 18);
    cv.box(W / 2, H / 2, w / 2, H / 2, 4, kShopPaper);
    return;
  }
  if (s.stem == "bioplant_plantName" || s.stem == "bioweapon_weaponName" || s.stem == "bioenemy_enemyName") {
    // A book's name plate, the same on its three pages: paper set in the
    // easel's crossbar under the big picture, the wood its frame.
    cv.fillRect(0, 0, cv.w(), cv.h(), kBookPaper);
    return;
  }
  if (s.stem == "bioenemy_enemySpeed") {
    // A boar's speed in words, in its row of the figures' panel: the row's
    // own paper, no strip of its own.
    cv.fillRect(0, 0, cv.w(), cv.h(), kBookPaper);
    return;
  }
  if (s.stem == "trophy_description") {
    // The plaque on the trophy case's lower shelf, within the case's glass.
    cv.box(W / 2, H / 2, W / 2 - 8, H / 2 - 2, 5, rgb(250, 242, 214), 3, rgb(200, 160, 80));
    for (float x : {15.0f, W - 15})
      for (float y : {9.0f, H - 9}) cv.circle(x, y, 2, rgb(170, 130, 60));
    return;
  }
  if (s.words) {
    // A picture of words: a sheet of paper; a strip too low for a rim is a
    // plain label, but a reward's description, which stands on its own.
    if (H < 40 && s.folder.find("/text_trap") == std::string::npos) {
      cv.fillRect(0, 0, cv.w(), cv.h(), rgb(250, 244, 226));
      cv.fillRect(0, cv.h() - 1, cv.w(), 1, rgb(190, 160, 120));
      return;
    }
    cv.fillRect(0, 0, cv.w(), cv.h(), rgb(150, 118, 80));
    cv.fillRect(2, 2, cv.w() - 4, cv.h() - 4, rgb(250, 244, 226));
    return;
  }
  const float bob = f.cells > 1 ? std::min(W, H) * 0.06f * std::sin(2 * kPi * f.cycle()) : 0;
  const float m = std::min(W, H);
  cv.box(W / 2, H / 2 + bob, W / 2 - 2, H / 2 - 2 - std::fabs(bob), std::min(m / 4, 16.0f), s.colour,
         std::max(1.0f, m / 24), darker(s.colour, 0.55f));
}

namespace {

// A hint balloon: its paper and where its arrow points from.
constexpr float kHintArrow = 26;
constexpr float kCellBalloonW = 210, kCellBalloonH = 104, kCellArrow = 17;
// Above: the arrow ends this far over the handle. Corner: the arrow runs
// down this far under the balloon, then this far right to the handle.
constexpr float kAboveGap = 36, kCornerDrop = 52, kCornerRun = 60;
// Below: the arrow ends this far under the handle.
constexpr float kBelowGap = 22;
struct Balloon {
  float x0, y0, x1, y1;
};
Balloon balloonOf(float W, float H, Pointer p) {
  const float a = std::min(kHintArrow, std::min(W, H) / 4);
  Balloon b{2, 2, W - 2, H - 2};
  if (p == Pointer::Up) b.y0 = a;
  if (p == Pointer::Down) b.y1 = H - a;
  if (p == Pointer::Left) b.x0 = a;
  if (p == Pointer::Right) b.x1 = W - a;
  // The game hangs a cell's hint 15-20 px left of and 50 px above the cell's
  // corner: the balloon stands in the picture's lower right, beside the
  // cell, clear of the top bar and of what grows on the cell.
  if (p == Pointer::Cell) b = {W - kCellBalloonW - 2, H - kCellBalloonH - 2, W - 2, H - 2};
  if (p == Pointer::Above) b.y1 = H - kAboveGap - a;
  if (p == Pointer::Below) b.y0 = kBelowGap + a;
  if (p == Pointer::Corner) b = {2, 2, W / 2 - kCornerRun + 24, H - kCornerDrop};
  return b;
}

const Rgba kHintPaper = rgb(255, 248, 214), kHintInk = rgb(120, 70, 30);

}  // namespace

namespace {

// A Tail balloon's arrow: a shaft with a head at its point.
constexpr float kTailLine = 3, kShaftR = 6, kHeadLength = 22, kHeadHalf = 9;

// The triangle shrunk towards its incentre until its sides lie `by` inside.
std::vector<Pt> insetTriangle(Pt a, Pt b, Pt c, float by) {
  const float la = std::hypot(b.x - c.x, b.y - c.y), lb = std::hypot(a.x - c.x, a.y - c.y),
              lc = std::hypot(a.x - b.x, a.y - b.y), per = la + lb + lc;
  const float area = std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  if (per <= 0 || area <= 0) return {a, b, c};
  const Pt in{(la * a.x + lb * b.x + lc * c.x) / per, (la * a.y + lb * b.y + lc * c.y) / per};
  const float rin = 2 * area / per, k = std::max(0.0f, rin - by) / rin;
  auto toward = [&](Pt v) { return Pt{in.x + (v.x - in.x) * k, in.y + (v.y - in.y) * k}; };
  return {toward(a), toward(b), toward(c)};
}

// The balloon where the row puts it and an arrow from its inside to the tip:
// the arrow in ink, the balloon over its root, then the arrow's paper inside
// its rim, so the two are one shape under one outline.
void drawTailHint(Canvas& cv, const HintTail& t) {
  const float W = static_cast<float>(cv.w()), H = static_cast<float>(cv.h());
  auto in = [&](Pt p) { return Pt{std::clamp(p.x, 1.0f, W - 1), std::clamp(p.y, 1.0f, H - 1)}; };
  const float x0 = std::max(2.0f, t.x), y0 = std::max(2.0f, t.y);
  const float x1 = std::min(W - 2, t.x + t.w), y1 = std::min(H - 2, t.y + t.h);
  const Pt tip = in({t.tipX, t.tipY});
  const Pt from = t.fromX >= 0 ? in({t.fromX, t.fromY}) : Pt{(x0 + x1) / 2, (y0 + y1) / 2};
  std::vector<Pt> legs{from};
  if (t.viaX >= 0) legs.push_back(in({t.viaX, t.viaY}));
  const Pt last = legs.back();
  const float len = std::hypot(tip.x - last.x, tip.y - last.y);
  std::vector<Pt> head;
  if (len >= 1) {
    const float ux = (tip.x - last.x) / len, uy = (tip.y - last.y) / len, l = std::min(kHeadLength, len);
    const Pt base{tip.x - ux * l, tip.y - uy * l};
    legs.push_back(base);
    head = {tip, {base.x - uy * kHeadHalf, base.y + ux * kHeadHalf}, {base.x + uy * kHeadHalf, base.y - ux * kHeadHalf}};
  }
  for (size_t i = 0; i + 1 < legs.size(); ++i)
    cv.capsule(legs[i].x, legs[i].y, legs[i + 1].x, legs[i + 1].y, kShaftR, kHintInk);
  if (!head.empty()) cv.polygon(head, kHintInk);
  cv.box((x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2, (y1 - y0) / 2, std::min(16.0f, (y1 - y0) / 4), kHintPaper,
         kTailLine, kHintInk);
  for (size_t i = 0; i + 1 < legs.size(); ++i)
    cv.capsule(legs[i].x, legs[i].y, legs[i + 1].x, legs[i + 1].y, kShaftR - kTailLine, kHintPaper);
  if (!head.empty()) cv.polygon(insetTriangle(head[0], head[1], head[2], kTailLine), kHintPaper);
}

}  // namespace

void drawHint(Canvas& cv, const Subject&, const Frame&, Pointer p, const HintTail& tail) {
  if (p == Pointer::Tail) return drawTailHint(cv, tail);
  const float W = static_cast<float>(cv.w()), H = static_cast<float>(cv.h());
  const Balloon b = balloonOf(W, H, p);
  const float r = std::min(16.0f, (b.y1 - b.y0) / 4);
  // The arrow's tip is the picture's handle: the middle of the edge it points from.
  const float w = 16;
  if (p == Pointer::Up) cv.polygon({{W / 2 - w, b.y0 + 3}, {W / 2 + w, b.y0 + 3}, {W / 2, 1}}, kHintPaper, 3, kHintInk);
  if (p == Pointer::Down) cv.polygon({{W / 2 - w, b.y1 - 3}, {W / 2 + w, b.y1 - 3}, {W / 2, H - 1}}, kHintPaper, 3, kHintInk);
  if (p == Pointer::Left) cv.polygon({{b.x0 + 3, H / 2 - w}, {b.x0 + 3, H / 2 + w}, {1, H / 2}}, kHintPaper, 3, kHintInk);
  if (p == Pointer::Right) cv.polygon({{b.x1 - 3, H / 2 - w}, {b.x1 - 3, H / 2 + w}, {W - 1, H / 2}}, kHintPaper, 3, kHintInk);
  const float cy = (b.y0 + b.y1) / 2;
  if (p == Pointer::Cell) cv.polygon({{b.x0 + 3, cy - w}, {b.x0 + 3, cy + w}, {b.x0 - kCellArrow, cy}}, kHintPaper, 3, kHintInk);
  const float tipY = H - kAboveGap - 1;
  if (p == Pointer::Above) cv.polygon({{W / 2 - w, b.y1 - 3}, {W / 2 + w, b.y1 - 3}, {W / 2, tipY}}, kHintPaper, 3, kHintInk);
  if (p == Pointer::Below) cv.polygon({{W / 2 - w, b.y0 + 3}, {W / 2 + w, b.y0 + 3}, {W / 2, kBelowGap + 1}}, kHintPaper, 3, kHintInk);
  const float x0 = W / 2 - kCornerRun, x1 = x0 + 16;
  if (p == Pointer::Corner) {
    // Down in a strip, then a point to the right: two convex pieces, the
    // strip's rim left open where they join.
    cv.polygon({{x1 - 4, H - 20}, {W / 2 - 6, H - 10}, {x1 - 4, H - 1}}, kHintPaper, 3, kHintInk);
    cv.box((x0 + x1) / 2, (b.y1 - 3 + H - 2) / 2, (x1 - x0) / 2, (H - 2 - b.y1 + 3) / 2, 2, kHintPaper, 3, kHintInk);
    cv.box(x1 - 1, H - 10, 3, 6, 0, kHintPaper);
  }
  cv.box((b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2, (b.x1 - b.x0) / 2, (b.y1 - b.y0) / 2, r, kHintPaper, 3, kHintInk);
  // The arrow joins the balloon without a seam.
  if (p == Pointer::Up) cv.box(W / 2, b.y0 + 2, w - 4, 2.5f, 0, kHintPaper);
  if (p == Pointer::Down) cv.box(W / 2, b.y1 - 2, w - 4, 2.5f, 0, kHintPaper);
  if (p == Pointer::Left) cv.box(b.x0 + 2, H / 2, 2.5f, w - 4, 0, kHintPaper);
  if (p == Pointer::Right) cv.box(b.x1 - 2, H / 2, 2.5f, w - 4, 0, kHintPaper);
  if (p == Pointer::Cell) cv.box(b.x0 + 2, cy, 2.5f, w - 4, 0, kHintPaper);
  if (p == Pointer::Above) cv.box(W / 2, b.y1 - 2, w - 4, 2.5f, 0, kHintPaper);
  if (p == Pointer::Below) cv.box(W / 2, b.y0 + 2, w - 4, 2.5f, 0, kHintPaper);
  if (p == Pointer::Corner) cv.box((x0 + x1) / 2, b.y1 - 2, (x1 - x0) / 2 - 3, 2.5f, 0, kHintPaper);
}

namespace {

// A card's colours by its mode's folder.
Rgba cardColour(const Subject& s) {
  static const std::pair<const char*, Rgba> kModes[] = {
      {"nightmare", rgb(70, 60, 120)}, {"harvest", rgb(190, 130, 40)}, {"defense", rgb(60, 110, 150)},
      {"catapult", rgb(130, 90, 50)},  {"boar", rgb(150, 60, 60)},     {"extra", rgb(60, 130, 80)},
      {"special", rgb(140, 70, 140)}};
  for (const auto& [folder, c] : kModes)
    if (s.folder.find(folder) != std::string::npos) return c;
  return rgb(100, 100, 100);
}

}  // namespace

// What a game card shows of its game, in a round window of radius r about
// (x, y): the side games by their own pieces, a mode's seasons by the
// mode's piece and the season's crop.
void paintGamePicture(Canvas& cv, const std::string& folder, int n, float x, float y, float r) {
  const float foot = y + r * 0.62f;
  auto boar = [&](int kind, float size) { paintGearedBoar(cv, x, foot, size * r * 1.8f, size * r * 1.5f, kind); };
  auto has2 = [&](const char* w) { return folder.find(w) != std::string::npos; };
  if (has2("extra")) {
    switch (n) {
      case 1: {   // the jackpot machine: three reels
        cv.box(x, y, r * 0.85f, r * 0.62f, 5, rgb(170, 60, 50), 2, rgb(90, 26, 20));
        for (int i = -1; i <= 1; ++i) {
          cv.box(x + i * r * 0.5f, y, r * 0.22f, r * 0.36f, 2, rgb(250, 246, 236), 1, rgb(90, 26, 20));
          drawIcon(cv, i == 0 ? "Star" : "Coin", x + i * r * 0.5f, y, r * 0.36f, rgb(246, 200, 50));
        }
        return;
      }
      case 2: boar(70, 1); return;
      case 3:
        boar(10, 0.8f);
        drawIcon(cv, "Hammer", x + r * 0.4f, y - r * 0.35f, r * 0.8f, rgb(150, 100, 56));
        return;
      case 4: boar(100, 1); return;
      case 5: boar(120, 1); return;
      case 6: boar(60, 1); return;
      case 7: boar(190, 1); return;
      case 8: boar(200, 1); return;
      case 9:
        boar(50, 1);
        for (int i = 0; i < 3; ++i) cv.capsule(x + r * 0.45f, y - r * 0.3f + i * r * 0.25f, x + r * 0.85f, y - r * 0.3f + i * r * 0.25f, 1.2f, rgb(90, 80, 70));
        return;
      default:
        boar(110, 1);
        return;
    }
  }
  if (has2("special")) {
    static const int kWeapons[] = {1, 1, 0, 15, 5, 1, 22, 8, 0, 3};
    const int i = std::clamp(n, 1, 10) - 1;
    if (n == 3) {   // rain from a cloud
      for (float dx : {-0.4f, 0.0f, 0.4f}) cv.circle(x + dx * r, y - r * 0.25f, r * 0.32f, rgb(236, 240, 246), 1.5f, rgb(120, 130, 150));
      for (int k = 0; k < 4; ++k) cv.capsule(x - r * 0.45f + k * r * 0.3f, y + r * 0.15f, x - r * 0.52f + k * r * 0.3f, y + r * 0.45f, 1.5f, rgb(80, 140, 220));
      return;
    }
    if (n == 9) {
      boar(10, 0.8f);
      drawWeaponHead(cv, 1, x + r * 0.5f, y - r * 0.4f, r * 0.6f);
      return;
    }
    if (n == 2) drawFruit(cv, 1, x - r * 0.4f, y, r * 0.7f, 1);
    if (n == 5) drawIcon(cv, "Coin", x - r * 0.45f, y + r * 0.2f, r * 0.6f, rgb(246, 200, 50));
    drawWeaponHead(cv, kWeapons[i], n == 2 || n == 5 ? x + r * 0.3f : x, y, r * (n == 2 || n == 5 ? 1.0f : 1.3f));
    return;
  }
  // A mode's seasons: the season's first crop beside the mode's piece.
  const int season = std::clamp(n, 1, 5);
  static const int kSeasonCrops[] = {1, 4, 6, 8, 10};
  if (has2("harvest")) {
    drawFruit(cv, kSeasonCrops[season - 1], x - r * 0.35f, y + r * 0.05f, r * 0.9f, 1);
    drawIcon(cv, "Sheaf", x + r * 0.4f, y, r * 0.9f, rgb(226, 196, 90));
    return;
  }
  if (has2("defense")) {
    drawFruit(cv, kSeasonCrops[season - 1], x + r * 0.45f, y + r * 0.2f, r * 0.7f, 1);
    drawWeaponHead(cv, 1, x - r * 0.3f, y - r * 0.05f, r * 1.1f);
    return;
  }
  if (has2("catapult")) {   // a catapult's arm, its stone in the cup
    const Rgba wood = rgb(150, 100, 56), ink = rgb(90, 58, 30);
    cv.box(x, y + r * 0.45f, r * 0.7f, r * 0.12f, 2, wood, 1.5f, ink);
    cv.capsule(x - r * 0.3f, y + r * 0.4f, x + r * 0.55f, y - r * 0.45f, r * 0.08f, wood, 1.5f, ink);
    cv.circle(x + r * 0.58f, y - r * 0.5f, r * 0.2f, rgb(150, 150, 156), 1.5f, rgb(80, 80, 90));
    cv.circle(x - r * 0.45f, y + r * 0.55f, r * 0.16f, rgb(70, 70, 80));
    cv.circle(x + r * 0.45f, y + r * 0.55f, r * 0.16f, rgb(70, 70, 80));
    return;
  }
  if (has2("nightmare")) {   // a boar under the moon
    cv.circle(x + r * 0.45f, y - r * 0.5f, r * 0.3f, rgb(250, 236, 150));
    cv.circle(x + r * 0.6f, y - r * 0.6f, r * 0.25f, lighter(rgb(70, 60, 120), 0.7f));
    boar(season == 5 ? 230 : 10 + 10 * season, 0.95f);
    return;
  }
  // Boar mania: boars heading for the season's crop.
  drawFruit(cv, kSeasonCrops[season - 1], x - r * 0.55f, y + r * 0.2f, r * 0.6f, 1);
  paintGearedBoar(cv, x + r * 0.3f, foot, r * 1.2f, r * 1.1f, 10 * season);
}

// A level-selection card is painted on a band of its cell only: the boards
// stand their rows closer than a cell's height and hang the close button
// over the foot of the lower row (its middle 47 px above the board's
// bottom), so each row keeps to its own band: the upper row 24-40 px under
// the title strip, the lower one ending 28 px above the button. The board's
// columns stand about the close button's middle (x 508); card 2 of five
// stands 2 px left of the even step, and its art moves the 2 px back. By
// cell height and card number: the card body's rows and its shift.
struct CardBody {
  int cellH, fromCard, top, bottom, dx;
};
constexpr CardBody kCardBodies[] = {{412, 1, 93, 354, 3},  {412, 2, 93, 354, 5}, {412, 3, 93, 354, 3},
                                    {412, 4, 80, 341, 3},  {355, 1, 31, 302, -7}, {355, 6, 48, 319, -7}};
// Inside a card, from its top: the name's band, the number's seal, and the
// description below it to the paper's foot (the words' rows keep to these).
struct CardFace {
  int cellH, bandH, sealY, sealR;
};
constexpr CardFace kCardFaces[] = {{412, 44, 96, 26}, {355, 50, 106, 28}};
int cardNumber(const std::string& stem) {
  const size_t at = stem.find("_button");
  int n = 0;
  for (size_t i = at == std::string::npos ? stem.size() : at + 7; i < stem.size() && n < 100; ++i) {
    if (stem[i] < '0' || stem[i] > '9') break;
    n = n * 10 + (stem[i] - '0');
  }
  return std::max(1, n);
}
CardBody cardBody(const Subject& s, float H) {
  const int n = cardNumber(s.stem);
  CardBody best{0, 0, 0, static_cast<int>(H), 0};
  for (const auto& b : kCardBodies)
    if (static_cast<int>(H) == b.cellH && n >= b.fromCard) best = b;
  return best;
}

void drawCard(Canvas& cv, const Subject& s, const Frame&) {
  const float W = static_cast<float>(cv.w()), H = static_cast<float>(cv.h());
  const CardBody body = cardBody(s, H);
  CardFace face{0, 40, 90, 24};
  for (const auto& c : kCardFaces)
    if (c.cellH == body.cellH) face = c;
  const float T = static_cast<float>(body.top), B = static_cast<float>(body.bottom - body.top);
  const float cx = W / 2 + body.dx;
  const Rgba c = cardColour(s);
  cv.box(cx, T + B / 2, W / 2 - 6, B / 2 - 1, 14, c, 3, darker(c, 0.6f));
  const float paperTop = T + face.bandH + 14, paperBottom = T + B - 10;
  cv.box(cx, (paperTop + paperBottom) / 2, W / 2 - 14, (paperBottom - paperTop) / 2, 10, rgb(250, 244, 226), 2,
         darker(c, 0.4f));
  // The name's band across the top, one height for one- and two-line names.
  cv.box(cx, T + 8 + face.bandH / 2.0f, W / 2 - 14, face.bandH / 2.0f, 8, rgb(92, 62, 38), 2, rgb(46, 31, 19));
  // Under its name, in a round window, the game's own pieces.
  const float r = static_cast<float>(face.sealR) + 8, wy = T + static_cast<float>(face.sealY) + 2;
  cv.circle(cx, wy, r, lighter(c, 0.7f), 3, c);
  cv.setClip(static_cast<int>(cx - r + 2), static_cast<int>(wy - r + 2), static_cast<int>(cx + r - 2), static_cast<int>(wy + r - 2));
  paintGamePicture(cv, s.folder, cardNumber(s.stem), cx, wy, r - 3);
  cv.setClip(0, 0, cv.w(), cv.h());
}

void drawCardCurtain(Canvas& cv, const Subject& s, const Frame& f) {
  const float W = static_cast<float>(cv.w()), H = static_cast<float>(cv.h());
  const CardBody body = cardBody(s, H);
  const float T = static_cast<float>(body.top), B = static_cast<float>(body.bottom);
  // Frame 0 is closed, the last frame open: the curtain rises across the strip.
  const float closed = f.cells > 1 ? 1.0f - f.progress() : 0.0f;
  if (closed <= 0) return;
  const float bottom = 8 + (B - T - 10) * closed;
  const Rgba velvet = rgb(150, 30, 40);
  const float cx = W / 2 + body.dx;
  cv.box(cx, T + bottom / 2 + 2, W / 2 - 8, bottom / 2, 8, velvet, 2, rgb(80, 14, 20));
  for (float x = cx - W / 2 + 16; x < cx + W / 2 - 12; x += 22)
    cv.box(x, T + bottom / 2 + 2, 2, bottom / 2 - 4, 1, rgb(120, 22, 30));
  cv.box(cx, T + 12, W / 2 - 6, 10, 4, rgb(220, 170, 60), 2, rgb(120, 80, 20));
}

TextBox ownTextArea(const Subject& s, const Asset& a, Pointer p, int cell) {
  const int W = a.width, H = a.height;
  switch (s.family) {
    case Family::Hint: {
      const Balloon b = balloonOf(static_cast<float>(W), static_cast<float>(H), p);
      return {static_cast<int>(b.x0) + 10, static_cast<int>(b.y0) + 7, static_cast<int>(b.x1 - b.x0) - 20,
              static_cast<int>(b.y1 - b.y0) - 14};
    }
    case Family::Button: {
      // Clear of the rim (thicker on big buttons) and the shadow under it.
      const TextBox f = buttonFaceRect(s, W, H, cell);
      const int mx = std::clamp(f.w / 10, 6, 16), my = std::clamp(f.h / 10, 4, 14);
      return {f.x + mx, f.y + my, f.w - 2 * mx, f.h - 2 * my - 1};
    }
    case Family::Panel: {
      const int border = static_cast<int>(std::clamp(std::min(W, H) * 0.05f, 6.0f, 18.0f));
      return {border + 8, 2 * border + 6, W - 2 * border - 16, H - 3 * border - 12};
    }
    case Family::Card: {
      const CardBody b = cardBody(s, static_cast<float>(H));
      return {20 + b.dx, b.top + 30, W - 40, b.bottom - b.top - 50};
    }
    default: {
      const int mx = std::min(8, W / 10), my = std::min(4, H / 10);
      return {mx, my, W - 2 * mx, H - 2 * my};
    }
  }
}

}  // namespace assetgen
