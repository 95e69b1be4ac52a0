// Backgrounds (season-coloured fields whose middle shows the battle grid
// where the game lays it, side parts that continue it, menu and loading
// scenes) and the figures that stand on them.
#include <algorithm>
#include <cmath>

#include "assetgen/subject.h"
#include "farm/ranch_kinds.h"

namespace assetgen {
namespace {

// The battle grid as the game lays it out from the marker picture.
constexpr int kGridRows = 6, kGridCols = 13, kGridTop = 120, kGridLeft = 34, kRowGap = 24, kColGap = 8;
// A full-screen middle and a wide layout's side part.
constexpr int kMiddleW = 1024, kMiddleH = 768, kSideW = 168;
// The trophy room's shelves: an even grid of four columns and four rows
// from the first place (the won cups' cells, draw_ui.cpp, keep to it too).
constexpr float kTrophyColumn = 128;
constexpr float kTrophyRows[4] = {0, 157, 313, 470};

struct Season {
  Rgba grass, grass2, soil, accent;
  bool snow = false;
};

Season seasonOf(int set, int variant) {
  switch (set) {
    case 1: return {rgb(104, 176, 70), rgb(94, 164, 62), rgb(150, 104, 62), rgb(240, 140, 180)};
    case 2: return {rgb(152, 186, 64), rgb(140, 174, 56), rgb(170, 120, 70), rgb(250, 214, 50)};
    case 3: return {rgb(184, 150, 72), rgb(170, 136, 64), rgb(140, 92, 52), rgb(220, 100, 40)};
    case 4: return {rgb(226, 234, 244), rgb(212, 222, 238), rgb(130, 110, 100), rgb(120, 170, 230), true};
    case 5: {
      float hue = 260.0f + 37.0f * static_cast<float>(variant);
      Rgba g = hsv(hue, 0.35f, 0.55f);
      return {g, darker(g, 0.1f), hsv(hue + 40, 0.35f, 0.4f), hsv(hue + 180, 0.6f, 0.9f)};
    }
    default: return {rgb(110, 176, 80), rgb(100, 166, 72), rgb(150, 104, 62), rgb(250, 250, 250)};
  }
}

// The shop tabs' shelves: the tops the game stands each row of goods on
// (their faces end there), the fronts, and the middle of the price tags the
// game hangs there (0: none). A tag is 15 px high, its digits 12 (14 with a
// comma): the shelf's front carries a paper rail of the tags' own paper, 25 px
// high, so the digits keep room above and below on any tag.
struct ShopShelf {
  const char* stem;
  float x0, x1, top, bottom, tagY;
};
constexpr ShopShelf kShopShelves[] = {
    {"shopgarden_bg_tengah", 450, 900, 276, 311, 295},    {"shopgarden_bg_tengah", 355, 651, 407, 430, 414},
    {"shopgarden_bg_tengah", 678, 974, 407, 430, 414},    {"shopgarden_bg_tengah", 355, 651, 522, 545, 529},
    {"shopgarden_bg_tengah", 678, 974, 522, 545, 529},    {"shopgarden_bg_tengah", 588, 752, 633, 656, 640},
    {"shoptools_bg_tengah", 455, 1000, 362, 371, 0},      {"shoptools_bg_tengah", 540, 880, 600, 614, 0},
    {"shopchicken_bg_tengah", 548, 798, 345, 390, 374},   {"shopchicken_bg_tengah", 545, 850, 572, 616, 600},
    {"shopsheep_bg_tengah", 548, 798, 345, 390, 374},     {"shopsheep_bg_tengah", 465, 880, 572, 616, 600},
    {"shopcow_bg_tengah", 548, 798, 345, 390, 374},       {"shopcow_bg_tengah", 462, 876, 572, 616, 600},
};
constexpr float kTagRailHalf = 12.5f;
// The gold tools' tags hang on the wall under their names: a paper card
// behind each, from under its name plate to below the tag (x, tag's middle,
// name's middle).
constexpr float kToolTagCards[][3] = {{522, 233, 211}, {748, 173, 155}, {620, 410, 389}, {908, 174, 154}, {790, 408, 387}};

int rowTop(int r, int markerH) { return kGridTop + r * (markerH + kRowGap); }
int colLeft(int c, int markerW) { return kGridLeft + c * (markerW + kColGap); }

// Grass with a mown stripe along each grid row, the same in every part, so
// the middle and the sides join.
// ox: where the middle's left edge lies in this picture (a side part's
// hedge goes on with the middle's); stripesFrom: where the mown rows begin
// (the farm's yard, left of its fence, is not mown in rows).
void field(Canvas& cv, const Season& sn, int markerH, uint32_t seed, int ox = 0, int stripesFrom = 0) {
  const int W = cv.w(), H = cv.h();
  cv.verticalGradient(0, 0, W, H, lighter(sn.grass, 0.08f), darker(sn.grass, 0.08f));
  const int sx = std::clamp(stripesFrom, 0, W);
  for (int r = 0; r < kGridRows; ++r)
    if (r % 2 == 0) cv.fillRect(sx, rowTop(r, markerH) - kRowGap / 2, W - sx, markerH + kRowGap, withAlpha(sn.grass2, 0.8f));
  // A hedge along the top, its bushes at the middle's steps: the same bush
  // at the same place of the whole scene, whichever part draws it.
  for (int mx = -20 - 34 * (std::max(0, ox) / 34 + 2); mx + ox < W + 40; mx += 34) {
    const int x = mx + ox;
    if (x < -60) continue;
    float h = 30 + 14 * noise01(seed, static_cast<uint32_t>(mx + 100));
    cv.circle(static_cast<float>(x), 60, h, sn.snow ? rgb(200, 214, 230) : darker(sn.grass, 0.35f));
  }
  // Tufts and flowers in the gaps between rows, never on a cell.
  for (int i = 0; i < W / 12; ++i) {
    float x = W * noise01(seed, static_cast<uint32_t>(i));
    int r = static_cast<int>(noise01(seed + 1, static_cast<uint32_t>(i)) * (kGridRows + 1));
    float y = static_cast<float>(rowTop(r, markerH)) - kRowGap / 2.0f + (noise01(seed + 2, static_cast<uint32_t>(i)) - 0.5f) * 12;
    if (i % 3 == 0) cv.circle(x, y, 2.5f, sn.accent);
    else cv.polygon({{x - 3, y + 3}, {x + 3, y + 3}, {x, y - 5}}, darker(sn.grass, 0.3f));
  }
}

void plot(Canvas& cv, float x, float y, float w, float h, const Season& sn) {
  cv.box(x + w / 2, y + h / 2, w / 2, h / 2, 7, sn.soil, 2, darker(sn.soil, 0.45f));
  for (int i = 1; i <= 3; ++i) {
    float fy = y + h * i / 4.0f;
    cv.capsule(x + 7, fy, x + w - 7, fy, 1.6f, darker(sn.soil, 0.25f));
    cv.capsule(x + 7, fy + 2, x + w - 7, fy + 2, 0.8f, lighter(sn.soil, 0.15f));
  }
  if (sn.snow) cv.box(x + w / 2, y + 3, w / 2 - 2, 3, 3, rgb(246, 250, 255));
}

// The hedge along the field's top ends round where the boars' lane goes
// through it: the grass again between its end and the lane, then the end
// bush. `side` -1 the hedge lies left of `edge`, +1 right of it.
void hedgeEnd(Canvas& cv, const Season& sn, float edge, int side) {
  constexpr float kEndR = 34, kHedgeY = 60, kHedgeFoot = 106, kGap = 4;
  const float H = static_cast<float>(cv.h());
  const Rgba top = lighter(sn.grass, 0.08f), bottom = darker(sn.grass, 0.08f);
  const float cx = edge + static_cast<float>(side) * (kEndR + kGap);
  // Past the end bush's middle, the grass where it is not.
  for (int y = 0; y < static_cast<int>(kHedgeFoot); ++y)
    for (int x = static_cast<int>(std::min(cx, edge)); x < static_cast<int>(std::max(cx, edge)); ++x) {
      const float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - kHedgeY;
      if (dx * dx + dy * dy > kEndR * kEndR) cv.fillRect(x, y, 1, 1, mix(top, bottom, static_cast<float>(y) / H));
    }
  cv.circle(cx, kHedgeY, kEndR, sn.snow ? rgb(200, 214, 230) : darker(sn.grass, 0.35f));
}

void lane(Canvas& cv, float x0, float x1, const Season& sn, uint32_t seed) {
  Rgba dirt = mix(sn.soil, rgb(200, 170, 120), 0.4f);
  cv.fillRect(static_cast<int>(x0), 0, static_cast<int>(x1 - x0), cv.h(), dirt);
  for (int i = 0; i < 40; ++i) {
    float x = x0 + (x1 - x0) * noise01(seed, i), y = cv.h() * noise01(seed + 7, i);
    cv.ellipse(x, y, 3, 2, 0, darker(dirt, 0.25f));
  }
}

void house(Canvas& cv, float x, float y, float w, Rgba wall, Rgba roof) {
  float h = w * 0.7f;
  cv.box(x, y + h * 0.2f, w / 2, h * 0.4f, 2, wall, 2, darker(wall, 0.5f));
  cv.polygon({{x - w * 0.6f, y - h * 0.2f}, {x + w * 0.6f, y - h * 0.2f}, {x, y - h * 0.75f}}, roof, 2, darker(roof, 0.5f));
  cv.box(x, y + h * 0.38f, w * 0.12f, h * 0.22f, 2, darker(wall, 0.45f));
  cv.box(x - w * 0.28f, y + h * 0.1f, w * 0.09f, h * 0.09f, 1, rgb(250, 236, 160));
  cv.box(x + w * 0.28f, y + h * 0.1f, w * 0.09f, h * 0.09f, 1, rgb(250, 236, 160));
}

void bush(Canvas& cv, float x, float y, float r, Rgba leaf) {
  cv.circle(x - r * 0.6f, y, r * 0.7f, leaf, 1.5f, darker(leaf, 0.4f));
  cv.circle(x + r * 0.6f, y, r * 0.7f, leaf, 1.5f, darker(leaf, 0.4f));
  cv.circle(x, y - r * 0.35f, r * 0.8f, lighter(leaf, 0.08f), 1.5f, darker(leaf, 0.4f));
}

// The yard's big tree: its trunk in the farm, its crown in the top layer.
constexpr float kFarmTreeX = 470;

// The farm left of the field, as wide as the field: the farmhouse the lost
// level's animals fly out of at its left edge, a barn, the yard's tree and
// a path through a gate in the fence that closes the yard off from the
// field, 12 px before its right edge; its right 168 px (the wide battle's
// strip) a shed and hay inside that fence. The game walks the boars that
// got in along row 2's line (their feet near y 378): the gate, the path and
// the shed's door are on it, so they walk in at the gate and on to the house.
constexpr float kFarmGateY = 366, kFarmGateHalf = 30;

void farm(Canvas& cv, const Season& sn, int markerH, uint32_t seed) {
  const float W = static_cast<float>(cv.w()), H = static_cast<float>(cv.h());
  const float strip = W - 168;   // where the wide battle's part begins
  const float fenceX = W - 12;   // the yard's side toward the field
  const Rgba dirt = mix(sn.soil, rgb(200, 170, 120), 0.4f);
  // The yard and the path to the field's gate.
  cv.ellipse(230, 500, 300, 70, 0, withAlpha(dirt, 0.9f));
  cv.capsule(300, 505, strip - 30, kFarmGateY, 26, withAlpha(dirt, 0.85f));
  cv.capsule(strip - 30, kFarmGateY, W + 30, kFarmGateY, 22, withAlpha(dirt, 0.85f));
  for (int i = 0; i < 30; ++i)
    cv.ellipse(60 + (strip - 120) * noise01(seed, i), 480 + 40 * noise01(seed + 7, i), 3, 2, 0, darker(dirt, 0.25f));
  // The farmhouse, and the barn beside it.
  house(cv, 165, 320, 260, rgb(200, 70, 60), rgb(120, 60, 50));
  cv.box(165, 434, 60, 6, 3, rgb(150, 110, 70), 1.5f, rgb(90, 60, 30));   // the porch step
  const Rgba barn = sn.snow ? rgb(170, 60, 50) : rgb(160, 50, 44);
  cv.box(700, 330, 110, 90, 4, barn, 2.5f, darker(barn, 0.5f));
  cv.polygon({{580, 245}, {820, 245}, {760, 185}, {640, 185}}, rgb(90, 60, 50), 2, rgb(50, 30, 24));
  cv.box(700, 372, 44, 48, 2, darker(barn, 0.35f), 2, rgb(240, 230, 210));
  cv.capsule(656, 324, 744, 420, 2.5f, rgb(240, 230, 210));
  cv.capsule(744, 324, 656, 420, 2.5f, rgb(240, 230, 210));
  cv.box(700, 280, 24, 16, 2, rgb(60, 40, 30), 2, rgb(240, 230, 210));
  if (sn.snow) {
    cv.box(700, 190, 64, 7, 4, rgb(246, 250, 255));
    cv.box(165, 140, 40, 6, 4, rgb(246, 250, 255));
  }
  // The yard's tree (its crown is the top layer) and a trough.
  cv.capsule(kFarmTreeX, 470, kFarmTreeX, 180, 13, rgb(120, 84, 50), 2, rgb(70, 48, 28));
  cv.capsule(kFarmTreeX, 300, kFarmTreeX + 40, 250, 5, rgb(120, 84, 50));
  cv.box(360, 560, 46, 12, 4, rgb(150, 110, 70), 2, rgb(90, 60, 30));
  cv.box(360, 555, 38, 4, 2, rgb(120, 170, 220));
  // Hay by the barn.
  for (int i = 0; i < 3; ++i) cv.ellipse(560.0f + 34 * i, 445.0f + (i % 2) * 10, 20, 13, 0, rgb(226, 196, 90), 2, rgb(150, 120, 40));
  // The fence: along the yard's foot, and up its side toward the field,
  // open where the path goes through.
  const Rgba wood = rgb(170, 120, 70), woodInk = rgb(110, 76, 40);
  for (float x = 40; x < fenceX - 20; x += 46) cv.box(x, 640, 3, 16, 1, wood, 1, woodInk);
  for (float y : {632.0f, 646.0f}) cv.capsule(20, y, fenceX, y, 2, wood);
  const float gateTop = kFarmGateY - kFarmGateHalf, gateFoot = kFarmGateY + kFarmGateHalf;
  for (int y = rowTop(0, markerH) - 12; y < H; y += 40)
    if (y + 14 < gateTop || y - 14 > gateFoot) cv.box(fenceX, static_cast<float>(y), 3, 14, 1, wood, 1, woodInk);
  cv.capsule(fenceX, 100, fenceX, gateTop, 2, wood);
  cv.capsule(fenceX, gateFoot, fenceX, H, 2, wood);
  for (float y : {gateTop, gateFoot}) cv.box(fenceX, y, 4, 10, 1.5f, darker(wood, 0.2f), 1, woodInk);
  // The strip the wide battle shows: a shed and hay.
  house(cv, strip + 168 * 0.45f, 336, 168 * 0.6f, rgb(200, 70, 60), rgb(120, 60, 50));
  const float hay[3][2] = {{40, 470}, {80, 545}, {120, 600}};
  for (const auto& h : hay) cv.ellipse(strip + h[0], h[1], 18, 12, 0, rgb(226, 196, 90), 2, rgb(150, 120, 40));
}

// The pens' looks by their picture names.
struct PenLook {
  const char* stem;
  Rgba ground, wall, roof;
};
const PenLook* penLookOf(const std::string& lowerStem) {
  static const PenLook kPens[] = {
      {"henhouse_bg_", rgb(214, 186, 110), rgb(236, 214, 170), rgb(190, 70, 56)},
      {"sheepfold_bg_", rgb(120, 180, 80), rgb(200, 170, 120), rgb(110, 90, 70)},
      {"cowhouse_bg_", rgb(150, 170, 80), rgb(170, 60, 50), rgb(90, 60, 50)},
  };
  for (const auto& p : kPens)
    if (lowerStem.find(p.stem) != std::string::npos) return &p;
  return nullptr;
}

// A hen (0), a sheep (1) or a cow (2) standing, facing left, its body's
// middle at (cx, cy), k its length.
void farmAnimal(Canvas& cv, int kind, float cx, float cy, float k) {
  if (kind >= 3) {
    // The young the shop sells (3 a chick, 4 a lamb, 5 a calf): smaller,
    // rounder, their heads big for their bodies.
    const int grown = kind - 3;
    const float j = k * 0.78f, fy = cy + 0.08f * k;
    if (grown == 0) {
      const Rgba down = rgb(252, 224, 90), ink = rgb(170, 130, 30);
      for (float lx : {-0.1f, 0.1f}) cv.capsule(cx + lx * j, fy + 0.12f * j, cx + lx * j, fy + 0.34f * j, 0.04f * j, rgb(240, 150, 40));
      cv.ellipse(cx + 0.04f * j, fy, 0.3f * j, 0.24f * j, 0, down, 2, ink);
      const float hx = cx - 0.22f * j, hy = fy - 0.2f * j;
      cv.circle(hx, hy, 0.17f * j, down, 2, ink);
      cv.polygon({{hx - 0.15f * j, hy}, {hx - 0.28f * j, hy + 0.04f * j}, {hx - 0.15f * j, hy + 0.08f * j}}, rgb(240, 150, 40));
      cv.circle(hx - 0.04f * j, hy - 0.03f * j, 0.03f * j, rgb(40, 30, 20));
      return;
    }
    const bool lamb = grown == 1;
    const Rgba coat = lamb ? rgb(250, 248, 240) : rgb(214, 160, 110), ink = rgb(120, 100, 80);
    for (float lx : {-0.2f, 0.2f}) cv.capsule(cx + lx * j, fy + 0.1f * j, cx + lx * j, fy + 0.42f * j, 0.05f * j, lamb ? rgb(70, 64, 60) : rgb(150, 104, 70));
    if (lamb)
      for (int i = 0; i < 4; ++i) cv.circle(cx + (-0.22f + 0.15f * i) * j, fy + (i % 2 ? -0.04f : 0.04f) * j, 0.17f * j, coat, 1.5f, ink);
    else
      cv.ellipse(cx, fy + 0.04f * j, 0.36f * j, 0.22f * j, 0, coat, 2, ink);
    if (!lamb) cv.circle(cx + 0.1f * j, fy, 0.08f * j, rgb(250, 244, 236));
    const float hx = cx - 0.36f * j, hy = fy - 0.16f * j;
    cv.circle(hx, hy, 0.17f * j, lamb ? rgb(70, 64, 60) : coat, 2, ink);
    cv.ellipse(hx + 0.06f * j, hy - 0.15f * j, 0.08f * j, 0.04f * j, -0.5f, lamb ? rgb(70, 64, 60) : coat, 1.5f, ink);
    cv.circle(hx - 0.05f * j, hy - 0.03f * j, 0.03f * j, lamb ? rgb(250, 250, 240) : rgb(40, 30, 20));
    if (!lamb) cv.ellipse(hx - 0.1f * j, hy + 0.07f * j, 0.07f * j, 0.05f * j, 0, rgb(240, 180, 170));
    return;
  }
  const Rgba body = kind == 0 ? rgb(250, 246, 236) : rgb(246, 244, 236), ink = rgb(120, 110, 100);
  for (float lx : {-0.22f, 0.22f}) cv.capsule(cx + lx * k, cy + 0.1f * k, cx + lx * k, cy + 0.4f * k, 0.05f * k, kind == 0 ? rgb(240, 170, 40) : rgb(70, 64, 60));
  if (kind == 1)
    for (int i = 0; i < 6; ++i) cv.circle(cx + (-0.3f + 0.12f * i) * k, cy + (i % 2 ? -0.04f : 0.05f) * k, 0.18f * k, body, 1.5f, ink);
  else
    cv.ellipse(cx, cy + 0.04f * k, (kind == 0 ? 0.32f : 0.42f) * k, 0.24f * k, 0, body, 2, ink);
  if (kind == 2) {
    cv.circle(cx + 0.12f * k, cy, 0.1f * k, rgb(60, 56, 56));
    cv.circle(cx - 0.15f * k, cy + 0.1f * k, 0.07f * k, rgb(60, 56, 56));
  }
  const float hx = cx - (kind == 0 ? 0.3f : 0.44f) * k, hy = cy - 0.12f * k;
  cv.circle(hx, hy, (kind == 0 ? 0.13f : 0.14f) * k, kind == 1 ? rgb(70, 64, 60) : body, 2, ink);
  if (kind == 0) {
    cv.polygon({{hx - 0.12f * k, hy}, {hx - 0.22f * k, hy + 0.04f * k}, {hx - 0.12f * k, hy + 0.07f * k}}, rgb(240, 170, 40));
    cv.circle(hx, hy - 0.14f * k, 0.06f * k, rgb(220, 40, 40));
  }
  if (kind == 2) cv.ellipse(hx - 0.08f * k, hy + 0.06f * k, 0.07f * k, 0.05f * k, 0, rgb(240, 180, 170));
}

void sky(Canvas& cv, int horizon, Rgba top, Rgba bottom) {
  cv.verticalGradient(0, 0, cv.w(), horizon, top, bottom);
}

// Rolling hills across the whole wide screen; ox: where the middle's left
// edge lies in this picture.
void hills(Canvas& cv, int horizon, Rgba c, uint32_t seed, float ox) {
  const float W = static_cast<float>(cv.w());
  for (int i = -2; i < 8; ++i) {
    float x = (i + noise01(seed, static_cast<uint32_t>(i + 2)) * 0.5f) * 220 + ox;
    cv.ellipse(x, horizon + 40.0f, 200, 110 + 50 * noise01(seed, static_cast<uint32_t>(i + 11)), 0, i % 2 ? c : darker(c, 0.1f));
  }
  cv.fillRect(0, horizon + 40, static_cast<int>(W), cv.h() - horizon - 40, c);
}

// The tutorial's ground over the part of the field a first level leaves
// unused: the field's own grass, cut from the season-1 middle where the game
// lays the picture (its centre at the middle's centre + dx and 45 px below
// it), so the soil cells from `firstCol` on are gone without a seam, but
// those of the rows from `laneFrom` to `laneTo`, which stay cells all along.
struct GroundRow {
  int variant, dx, firstCol;
  int laneFrom, laneTo;   // -1: no such rows
};
constexpr GroundRow kGrounds[] = {
    // 1-1 and 1-2: the planting columns, and rows 2 and 3 where weapons
    // stand and boars walk: the field's cells and no more.
    {2, 115, 3, 2, 3},
    {1, 112, 11, -1, -1},   // 1-3: only the two columns nothing stands on
};
constexpr int kGroundDy = 45;

float ramp(float v, float from, float to) { return std::clamp((v - from) / (to - from), 0.0f, 1.0f); }

void groundOverField(Canvas& cv, const Subject& s, const Asset& a) {
  const GroundRow* g = nullptr;
  for (const auto& r : kGrounds)
    if (r.variant == s.variant) g = &r;
  if (!g) return;
  const int mw = a.markerW > 0 ? a.markerW : 64, mh = a.markerH > 0 ? a.markerH : 70;
  Picture mid;
  mid.width = kMiddleW;
  mid.height = kMiddleH;
  mid.rgba.assign(static_cast<size_t>(kMiddleW) * kMiddleH * 4, 0);
  Canvas mc(mid);
  mc.beginCell(0, 0, kMiddleW, kMiddleH);
  field(mc, seasonOf(s.kind, 1), mh, 11 + static_cast<uint32_t>(s.kind));
  const int ox = kMiddleW / 2 + g->dx - cv.w() / 2, oy = kMiddleH / 2 + kGroundDy - cv.h() / 2;
  // Soft edges in the gaps: the cell before `firstCol` and the lane stay whole.
  const float x0 = static_cast<float>(colLeft(g->firstCol, mw) - kColGap), x1 = static_cast<float>(colLeft(g->firstCol, mw));
  const float x2 = static_cast<float>(colLeft(kGridCols - 1, mw) + mw), x3 = static_cast<float>(colLeft(kGridCols, mw) + 2);
  const float y0 = static_cast<float>(rowTop(0, mh) - 20), y1 = static_cast<float>(rowTop(0, mh) - 8);
  const float y2 = static_cast<float>(rowTop(kGridRows - 1, mh) + mh + 2), y3 = static_cast<float>(rowTop(kGridRows - 1, mh) + mh + 14);
  // The lanes' soil shows through, softly in the gaps round them.
  const bool lanes = g->laneFrom >= 0;
  const float l0 = lanes ? static_cast<float>(rowTop(g->laneFrom, mh) - kRowGap + 4) : 0;
  const float l1 = lanes ? static_cast<float>(rowTop(g->laneFrom, mh) - 4) : 0;
  const float l2 = lanes ? static_cast<float>(rowTop(g->laneTo, mh) + mh + 4) : 0;
  const float l3 = lanes ? static_cast<float>(rowTop(g->laneTo, mh) + mh + kRowGap - 4) : 0;
  for (int y = 0; y < cv.h(); ++y) {
    const int my = y + oy;
    if (my < 0 || my >= kMiddleH) continue;
    float cy = ramp(static_cast<float>(my), y0, y1) * (1 - ramp(static_cast<float>(my), y2, y3));
    if (lanes) cy *= 1 - ramp(static_cast<float>(my), l0, l1) * (1 - ramp(static_cast<float>(my), l2, l3));
    if (cy <= 0) continue;
    for (int x = 0; x < cv.w(); ++x) {
      const int mx = x + ox;
      if (mx < 0 || mx >= kMiddleW) continue;
      const float c = cy * ramp(static_cast<float>(mx), x0, x1) * (1 - ramp(static_cast<float>(mx), x2, x3));
      if (c > 0) cv.blendPixel(x, y, mc.pixel(mx, my), c);
    }
  }
}

// The bonus wallpapers: the farm through the seasons, the fifth by night,
// the last with the boars on their way.
void wallpaper(Canvas& cv, int variant, uint32_t seed) {
  const int W = cv.w(), H = cv.h();
  const int n = std::clamp(variant, 1, 6);
  const Season sn = seasonOf(n <= 4 ? n : 1, 1);
  const bool night = n == 5;
  const int horizon = H * 62 / 100;
  sky(cv, horizon + 40, night ? rgb(30, 40, 90) : rgb(110, 170, 230), night ? rgb(70, 80, 140) : rgb(214, 234, 250));
  if (night) {
    cv.circle(W * 0.8f, H * 0.2f, 34, rgb(250, 246, 220));
    for (int i = 0; i < 40; ++i) cv.circle(W * noise01(seed, i), horizon * noise01(seed + 1, i), 1.5f, rgb(250, 250, 230));
  } else {
    cv.circle(W * 0.82f, H * 0.2f, 40, rgb(255, 236, 150));
  }
  hills(cv, horizon, night ? rgb(50, 90, 60) : sn.grass, seed, 0);
  house(cv, W * 0.3f, horizon + 10.0f, 150, rgb(200, 70, 60), rgb(120, 60, 50));
  for (int i = 0; i < 5; ++i) {
    const float x = W * (0.52f + 0.09f * i), y = horizon + 40.0f + 12 * (i % 2);
    cv.box(x, y, 26, 8, 3, sn.soil, 1.5f, darker(sn.soil, 0.4f));
  }
  if (sn.snow) for (int i = 0; i < 60; ++i) cv.circle(W * noise01(seed + 3, i), H * noise01(seed + 4, i), 2, rgb(250, 252, 255));
  if (n == 6)
    for (int i = 0; i < 4; ++i) paintBoarAt(cv, W * (0.55f + 0.1f * i), H - 30.0f - 14 * (i % 2), 0.7f, 10 * (i + 1), i / 4.0f, false);
}

// A wallpaper's picture, as its preview shows it inside its frame.
constexpr int kWallpaperW = 740, kWallpaperH = 384;

// A wallpaper drawn whole, then shrunk into (x, y, w, h) of the canvas.
void wallpaperThumbnail(Canvas& cv, int variant, int x, int y, int w, int h) {
  Picture full;
  full.width = kWallpaperW;
  full.height = kWallpaperH;
  full.rgba.assign(static_cast<size_t>(full.width) * full.height * 4, 0);
  Canvas fc(full);
  fc.beginCell(0, 0, full.width, full.height);
  wallpaper(fc, variant, stemHash("wallpaper" + std::to_string(variant) + "_wide"));
  for (int ty = 0; ty < h; ++ty)
    for (int tx = 0; tx < w; ++tx) {
      const int x0 = tx * full.width / w, x1 = std::max(x0 + 1, (tx + 1) * full.width / w);
      const int y0 = ty * full.height / h, y1 = std::max(y0 + 1, (ty + 1) * full.height / h);
      int r = 0, g = 0, b = 0, n = 0;
      for (int sy = y0; sy < y1; ++sy)
        for (int sx = x0; sx < x1; ++sx) {
          const Rgba c = fc.pixel(sx, sy);
          r += c.r;
          g += c.g;
          b += c.b;
          ++n;
        }
      cv.blendPixel(x + tx, y + ty, rgb(r / n, g / n, b / n), 1);
    }
}

}  // namespace

void paintFarmAnimal(Canvas& cv, int kind, float cx, float cy, float k) { farmAnimal(cv, kind, cx, cy, k); }

void paintWallpaperThumbnail(Canvas& cv, int variant, int x, int y, int w, int h) {
  wallpaperThumbnail(cv, variant, x, y, w, h);
}

namespace {

// The pen row of a pen's picture by its folder's name.
const RanchPenRow* penRowOf(const std::string& lowerStem) {
  for (const auto& p : kRanchPens)
    if (lowerStem.rfind(p.folder, 0) == 0) return &p;
  return nullptr;
}

// Where the pen's grown animal of a slot stands in the middle picture (its
// biggest picture: nothing of an older animal goes past it), and its trough.
struct PenPlace {
  float x0, y0, x1, y1;   // the animal
  float tx, ty;           // the trough's middle
};
PenPlace penPlace(const RanchPenRow& pen, const RanchSlotRow& slot) {
  const RanchPictureSet& set = pen.animal == 1511 ? kSheepSets[SET_ADULT] : pen.animal == 1522 ? kCowSets[2] : kHenSets[2];
  const float x = kMiddleW / 2.0f + static_cast<float>(slot.dx), y = kMiddleH / 2.0f + static_cast<float>(slot.dy);
  const float w = static_cast<float>(set.idle.cellW), h = static_cast<float>(set.idle.cellH), fx = static_cast<float>(set.footX);
  const float x0 = slot.mirrored ? x - (w - fx) : x - fx;
  const float feet = y + static_cast<float>(kRanchFootAboveBottom - kRanchFeetOverPlace);
  return {x0, feet - h, x0 + w, feet, x + static_cast<float>(slot.troughDx),
          y + static_cast<float>(slot.troughDy)};
}

// The farm's bottom bar goes on across a side part, or under the bar's own
// last rows: its planks from `top` (the bar's edge on top), the lines of the
// bar's planks, which start at `planks`, every 16 px to 4 px before `foot`.
void farmBarStrip(Canvas& cv, float x0, float x1, float top, float planks, float foot) {
  const Rgba wood = rgb(170, 124, 74);
  const float H = static_cast<float>(cv.h());
  cv.box((x0 + x1) / 2, (top + H) / 2, (x1 - x0) / 2, (H - top) / 2, 0, wood);
  for (float y = planks + 16; y < std::min(H, foot - 4); y += 16)
    if (y > top + 4) cv.box((x0 + x1) / 2, y, (x1 - x0) / 2, 0.8f, 0, darker(wood, 0.15f));
  cv.box((x0 + x1) / 2, top + 2, (x1 - x0) / 2, 2, 0, darker(wood, 0.45f));
}

// The pens' empty troughs: the box the trough pictures fill with fodder
// (a trough picture hangs from its middle; its box is its lower part).
void emptyTrough(Canvas& cv, float cx, float cy, int w, int h) {
  const float bw = w / 2.0f - 2, bh = h * 0.3f, by = cy + h * 0.15f;
  cv.box(cx, by, bw, bh, 4, rgb(150, 100, 56), 2, rgb(90, 58, 30));
  cv.box(cx, by - bh * 0.35f, bw - 5, bh * 0.45f, 2, rgb(96, 62, 34));
}

// A pen: sky, grass, its house at the back with its name over the door,
// the task board's post, a fence, and the yard where the animals stand, an
// empty trough at each place. Before the pen is enlarged the places it does
// not yet open lie behind a low inner fence with a sign (its words a text
// row of the middle picture). The side parts go on with the yard, the
// fence and the bottom bar the pen's panel draws across the middle.
void paintPen(Canvas& cv, const PenLook& look, const std::string& lo, float ox, bool side, uint32_t seed) {
  const int W = cv.w(), H = cv.h();
  const RanchPenRow* row = penRowOf(lo);
  const bool enlarged = lo.find("tengah2") != std::string::npos || lo.find("kanan2") != std::string::npos;
  const float fenceY = 430;
  cv.verticalGradient(0, 0, W, static_cast<int>(fenceY), rgb(150, 200, 240), rgb(214, 236, 250));
  cv.verticalGradient(0, static_cast<int>(fenceY) - 90, W, 100, rgb(104, 176, 70), rgb(94, 164, 62));
  cv.verticalGradient(0, static_cast<int>(fenceY), W, H - static_cast<int>(fenceY), look.ground, darker(look.ground, 0.15f));
  for (int i = 0; i < W / 6; ++i) {
    const float x = 2 + (W - 10) * noise01(seed, static_cast<uint32_t>(i)), y = fenceY + 10 + (H - fenceY - 20) * noise01(seed + 1, static_cast<uint32_t>(i));
    cv.capsule(x, y, x + 5, y - 3, 1, darker(look.ground, 0.25f));
  }
  const float cx = ox + kMiddleW / 2.0f;
  if (!side) {
    cv.box(cx, 300, 200, 120, 6, look.wall, 3, darker(look.wall, 0.5f));
    cv.polygon({{cx - 230, 190}, {cx + 230, 190}, {cx + 150, 110}, {cx - 150, 110}}, look.roof, 3, darker(look.roof, 0.5f));
    cv.box(cx, 350, 60, 70, 4, darker(look.wall, 0.4f), 3, rgb(240, 230, 210));
    cv.capsule(cx - 56, 284, cx + 56, 416, 3, rgb(240, 230, 210));
    cv.capsule(cx + 56, 284, cx - 56, 416, 3, rgb(240, 230, 210));
    for (float wx : {cx - 140, cx + 140}) cv.box(wx, 270, 30, 24, 3, rgb(250, 236, 160), 3, darker(look.wall, 0.5f));
    // The name plate over the door (its words: the pen's name).
    cv.box(cx, 232, 84, 19, 4, rgb(250, 242, 220), 2, rgb(110, 80, 40));
  }
  // The task board hangs at (827, 178) of the middle: its post stands in
  // the grass behind the fence.
  const float post = ox + 827;
  cv.box(post, 330, 5, 118, 1, rgb(150, 104, 60), 1.5f, rgb(80, 52, 26));
  cv.box(post, 178, 40, 38, 5, rgb(120, 82, 44), 2, rgb(70, 46, 22));
  cv.polygon({{post - 48, 142}, {post + 48, 142}, {post, 122}}, darker(look.roof, 0.1f), 2, darker(look.roof, 0.5f));
  const Rgba wood = rgb(190, 150, 100), ink = rgb(110, 80, 40);
  // The yard's fence runs along the foot of the house, open at its door: a
  // gate stands open there, its leaf swung back against the fence.
  const float gate0 = side ? 1e9f : cx - 72, gate1 = side ? -1e9f : cx + 72;
  for (float y : {fenceY - 16, fenceY + 4}) {
    if (side) {
      cv.capsule(-10, y, W + 10, y, 3, wood, 1, ink);
    } else {
      cv.capsule(-10, y, gate0, y, 3, wood, 1, ink);
      cv.capsule(gate1, y, W + 10, y, 3, wood, 1, ink);
    }
  }
  const int first = ((static_cast<int>(ox) % 48) + 48) % 48;
  for (int x = first; x < W; x += 48)
    if (x < gate0 - 8 || x > gate1 + 8) cv.box(static_cast<float>(x), fenceY - 8, 4, 24, 2, wood, 1, ink);
  if (!side) {
    for (float gx : {gate0, gate1}) cv.box(gx, fenceY - 12, 6, 30, 2, darker(wood, 0.1f), 1.5f, ink);
    // The leaf, open toward the yard: seen edge on, a short slanted frame.
    cv.capsule(gate1 + 6, fenceY - 26, gate1 + 40, fenceY - 14, 2.5f, wood, 1, ink);
    cv.capsule(gate1 + 6, fenceY + 8, gate1 + 40, fenceY + 14, 2.5f, wood, 1, ink);
    cv.capsule(gate1 + 40, fenceY - 14, gate1 + 40, fenceY + 14, 2.5f, wood, 1, ink);
    cv.capsule(gate1 + 6, fenceY + 8, gate1 + 40, fenceY - 14, 2, wood, 1, ink);
  }
  if (row) {
    // The part of the yard not yet open: round its places.
    const bool closed = !enlarged;
    float c0 = 1e9f, c1 = -1e9f;
    for (int i = row->openSlots; i < row->slotCount && closed; ++i) {
      const PenPlace p = penPlace(*row, row->slots[i]);
      c0 = std::min({c0, p.x0, p.tx - 60}), c1 = std::max({c1, p.x1, p.tx + 60});
    }
    if (closed && c0 < c1) {
      if (c1 > kMiddleW * 0.75f) c1 = kMiddleW + kSideW;
      const float y0 = fenceY + 10, y1 = kMiddleH;
      // Not yet the pen's: rough ground overgrown with weeds, shut off
      // behind a fence of boards, so the open yard reads as the pen.
      cv.box(ox + (c0 + c1) / 2, (y0 + y1) / 2, (c1 - c0) / 2, (y1 - y0) / 2, 0,
             darker(mix(look.ground, rgb(110, 130, 70), 0.5f), 0.22f));
      for (int i = 0; i < 110; ++i) {
        const float x = ox + c0 + (c1 - c0) * noise01(seed + 9, static_cast<uint32_t>(i));
        const float y = y0 + 12 + (y1 - y0 - 90) * noise01(seed + 10, static_cast<uint32_t>(i));
        if (x < 8 || x > W - 8) continue;   // no blade cut at a seam
        const float k = 0.8f + 0.6f * noise01(seed + 11, static_cast<uint32_t>(i));
        cv.polygon({{x - 5 * k, y + 6}, {x - 1, y - 12 * k}, {x + 1, y + 6}}, rgb(70, 104, 44));
        cv.polygon({{x - 1, y + 6}, {x + 5 * k, y - 9 * k}, {x + 5 * k, y + 6}}, rgb(84, 120, 50));
      }
      // Its fence down each open side: posts, three rails and boards across.
      for (float fx : {c0, c1}) {
        if (fx <= 0 || fx >= kMiddleW + kSideW - 1) continue;
        for (float dx : {-5.0f, 5.0f}) cv.capsule(ox + fx + dx, y0 - 10, ox + fx + dx, y1, 2.5f, wood, 1, ink);
        for (float y = y0 + 8; y < y1; y += 40) {
          cv.box(ox + fx, y, 9, 4, 1.5f, darker(wood, 0.1f), 1, ink);
          cv.capsule(ox + fx - 5, y, ox + fx + 5, y + 36, 2, wood, 1, ink);
        }
      }
      if (!side) {
        const float sx = ox + std::min((c0 + c1) / 2, (c0 + kMiddleW) / 2.0f);
        cv.box(sx, 620, 4, 36, 1, rgb(150, 104, 60), 1, ink);
        cv.box(sx, 566, 104, 34, 5, rgb(250, 242, 220), 2.5f, rgb(110, 80, 40));
      }
    }
    if (!side)
      for (int i = 0; i < row->slotCount; ++i) {
        if (closed && i >= row->openSlots) continue;
        const PenPlace p = penPlace(*row, row->slots[i]);
        // The trough pictures' sizes: paddy 64 x 28, the cows' grass 100 x 40, the sheep's 80 x 36.
        const int tw = row->trough == 2511 ? 64 : row->animal == 1522 ? 100 : 80, th = row->trough == 2511 ? 28 : row->animal == 1522 ? 40 : 36;
        emptyTrough(cv, ox + p.tx, p.ty, tw, th);
      }
  }
  // The pen's bottom bar (90 high, hung 1 px over the screen's foot, its
  // planks from 22 px down) goes on across the sides, past its right end
  // and under its last row.
  farmBarStrip(cv, 0, static_cast<float>(W), 699, 699, 767);
}

}  // namespace

// The loading screens' board, its middle at (cx, cy): the words at its top,
// and six sockets where the game lights its marks. The game hangs the marks
// from their bottom middles 327 px below the screen's middle, from 96 px
// left of it and 44, 88, 135, 179 and 226 px on; each lamp stands 17 px
// left in its picture, so the row's middle is the screen's. `cy` is 663 on
// the screen.
void paintLoadingBoard(Canvas& cv, float cx, float cy, float h) {
  cv.box(cx, cy, 182, h / 2 - 1, 12, rgb(250, 244, 226), 2, rgb(150, 118, 80));
  for (float dx : {0.0f, 44.0f, 88.0f, 135.0f, 179.0f, 226.0f})
    cv.box(cx - 113 + dx, cy + 28, 17, 17, 7, rgb(220, 206, 176), 1.5f, rgb(170, 140, 100));
}

void demoField(Canvas& cv, const DemoFieldBox& b) {
  // Spring's grass with a mown stripe along the middle row, a low hedge on
  // the far side, the plots the scenes use, and a path along the near edge
  // the boars' feet keep above.
  const Season sn = seasonOf(1, 1);
  const int x0 = static_cast<int>(b.x0), y0 = static_cast<int>(b.y0), x1 = static_cast<int>(b.x1), y1 = static_cast<int>(b.y1);
  cv.setClip(x0, y0, x1, y1);
  cv.verticalGradient(x0, y0, x1 - x0, y1 - y0, lighter(sn.grass, 0.08f), darker(sn.grass, 0.06f));
  const float rowStep = static_cast<float>(b.markerH + kRowGap), colStep = static_cast<float>(b.markerW + kColGap);
  cv.fillRect(x0, static_cast<int>(b.gridY + rowStep - kRowGap / 2.0f), x1 - x0, b.markerH + kRowGap,
              withAlpha(sn.grass2, 0.8f));
  for (float x = b.x0 - 10; x < b.x1 + 20; x += 30)
    cv.circle(x, b.y0 - 4, 18 + 6 * noise01(7, static_cast<uint32_t>(x + 40)), darker(sn.grass, 0.35f));
  for (int r = 0; r < b.rows; ++r)
    for (int c = 0; c < b.cols; ++c)
      plot(cv, b.gridX + c * colStep, b.gridY + r * rowStep, static_cast<float>(b.markerW), static_cast<float>(b.markerH),
           sn);
  const float pathTop = b.gridY + b.rows * rowStep - kRowGap / 2.0f;
  cv.fillRect(x0, static_cast<int>(pathTop), x1 - x0, y1 - static_cast<int>(pathTop), rgb(196, 160, 110));
  cv.fillRect(x0, static_cast<int>(pathTop), x1 - x0, 2, rgb(150, 118, 80));
  cv.setClip(0, 0, cv.w(), cv.h());
}

void drawBackground(Canvas& cv, const Subject& s, const Frame& f, const Asset& a) {
  const int W = cv.w(), H = cv.h();
  const std::string& st = s.stem;
  const uint32_t seed = stemHash(st);
  const bool fieldSet = s.item != "Canopy" && (st.rfind("bg_tengah", 0) == 0 || st.rfind("bg_kiri", 0) == 0 || st.rfind("bg_kanan", 0) == 0);
  const int mw = a.markerW > 0 ? a.markerW : 64, mh = a.markerH > 0 ? a.markerH : 70;

  if (s.item == "Ground") {
    groundOverField(cv, s, a);
    return;
  }
  if (s.item == "Frost") {   // the freeze overlay: icy edges, a clear middle
    const float cx = W / 2.0f, cy = H / 2.0f;
    for (int i = 0; i < 10; ++i) {
      float k = i / 10.0f;
      cv.box(cx, cy, cx - k * 120, cy - k * 100, 40, rgb(210, 236, 255, 0), 12, rgb(210, 236, 255, static_cast<int>(60 * (1 - k))));
    }
    for (int i = 0; i < 60; ++i) {
      float edge = noise01(seed, i), along = noise01(seed + 3, i);
      float x = i % 2 ? along * W : (edge < 0.5f ? edge * 120 : W - (edge - 0.5f) * 240);
      float y = i % 2 ? (edge < 0.5f ? edge * 100 : H - (edge - 0.5f) * 200) : along * H;
      cv.star(x, y, 6 + 8 * noise01(seed + 5, i), 2, 6, 0, rgb(245, 252, 255, 200));
    }
    return;
  }

  if (fieldSet) {
    const Season sn = seasonOf(s.kind, s.variant);
    // The three parts are one scene: the farm ends where the middle starts,
    // the right part begins where it ends.
    const int ox = s.item == "Left" ? W : s.item == "Right" ? -kMiddleW : 0;
    field(cv, sn, mh, 11 + static_cast<uint32_t>(s.kind), ox, s.item == "Left" ? W - 12 : 0);
    if (s.item == "Middle") {
      const bool harvest = s.detail == "6x6";
      const int cols = harvest ? 6 : kGridCols;
      lane(cv, static_cast<float>(colLeft(kGridCols, mw) + 6), static_cast<float>(W), sn, seed);
      hedgeEnd(cv, sn, static_cast<float>(colLeft(kGridCols, mw) + 6), -1);
      for (int r = 0; r < kGridRows; ++r)
        for (int c = 0; c < cols; ++c)
          plot(cv, static_cast<float>(colLeft(c, mw)), static_cast<float>(rowTop(r, mh)), static_cast<float>(mw),
               static_cast<float>(mh), sn);
      if (harvest) {   // a fence closes the harvest field
        float x = colLeft(6, mw) + 2.0f;
        cv.capsule(x, rowTop(0, mh) - 14.0f, x, rowTop(5, mh) + mh + 14.0f, 3, rgb(170, 120, 70));
        for (int r = 0; r <= kGridRows; ++r) cv.box(x, rowTop(r, mh) - 12.0f, 4, 8, 1, rgb(150, 100, 56));
      }
    } else if (s.item == "Left") {
      farm(cv, sn, mh, seed);
    } else if (s.item == "Right") {
      // Past the lane the boars come along: bushes in the gaps between the
      // rows (the wide battle shows this much), then the open meadow where
      // the next boars wait in their rows before a fight (the camera pans
      // here: they stand 230-430 px in), and the wood they come out of.
      lane(cv, 0, 44, sn, seed);
      hedgeEnd(cv, sn, 44, 1);
      const Rgba leaf = sn.snow ? rgb(190, 210, 230) : darker(sn.grass, 0.3f);
      // None along the field's top edge: the top bar lies over it there.
      for (int r = 1; r <= kGridRows; ++r) {
        const float y = static_cast<float>(rowTop(r, mh) - kRowGap / 2);
        for (int i = 0; i < 3; ++i) bush(cv, 66.0f + 34 * i + 8 * (r % 2), y + 4, 12 + 3 * ((r + i) % 2), leaf);
      }
      const float wood = W - 58.0f;
      const Rgba trunk = rgb(110, 76, 48), crown = sn.snow ? rgb(170, 196, 210) : darker(sn.grass, 0.42f);
      for (int i = 0; i < 12; ++i) {
        const float ty = 110.0f + 58 * i + 14 * noise01(seed + 9, i), tx = wood + 14 + 22 * noise01(seed + 11, i);
        cv.capsule(tx, ty, tx, ty + 42, 5, trunk, 1.5f, darker(trunk, 0.4f));
      }
      for (int i = 0; i < 16; ++i) {
        const float ty = 96.0f + 46 * i, tx = wood + 10 + 34 * noise01(seed + 13, i);
        cv.circle(tx, ty, 24 + 8 * noise01(seed + 15, i), i % 2 ? crown : lighter(crown, 0.06f), 1.5f, darker(crown, 0.35f));
      }
    }
    return;
  }
  if (s.item == "Wallpaper") {
    // The preview, grown from its thumbnail: the same wooden frame, the
    // picture inside it and the name on the frame's foot.
    cv.fillRect(0, 0, W, H, rgb(70, 44, 22));
    cv.fillRect(2, 2, W - 4, H - 4, rgb(120, 80, 46));
    wallpaperThumbnail(cv, s.variant, 10, 10, kWallpaperW, kWallpaperH);
    cv.box(10 + kWallpaperW / 2.0f, 10 + kWallpaperH / 2.0f, kWallpaperW / 2.0f, kWallpaperH / 2.0f, 0,
           rgb(0, 0, 0, 0), 1.5f, rgb(80, 52, 28));
    return;
  }
  if (s.item == "Canopy") {
    // The top layer over the farm (drawn with its bottom at the farm's
    // height - 350): the crown of the yard's big tree, whose trunk the farm
    // shows, whole inside the picture and clear of the houses' roofs.
    const Season sn = seasonOf(s.kind, s.variant);
    const Rgba leaf = sn.snow ? rgb(214, 228, 242) : darker(sn.grass, 0.3f);
    const float cx = kFarmTreeX, cy = 130, r = 62;
    for (int i = 0; i < 11; ++i) {
      const float a = 2 * kPi * i / 11, k = 0.55f + 0.3f * noise01(seed, i);
      const float rr = r * (0.42f + 0.12f * noise01(seed + 2, i));
      cv.circle(cx + std::cos(a) * r * k * 1.25f, cy + std::sin(a) * r * k * 0.8f, rr, i % 2 ? leaf : lighter(leaf, 0.1f), 2,
                darker(leaf, 0.3f));
    }
    cv.circle(cx, cy, r * 0.7f, lighter(leaf, 0.05f));
    for (int i = 0; i < 9; ++i)
      if (!sn.snow) cv.circle(cx + (noise01(seed + 4, i) - 0.5f) * r * 1.8f, cy + (noise01(seed + 5, i) - 0.5f) * r, 4, sn.accent);
    return;
  }

  // Scenes outside the field.
  std::string lo = st;
  std::transform(lo.begin(), lo.end(), lo.begin(), [](unsigned char c) { return std::tolower(c); });
  const bool left = s.item == "Left", right = s.item == "Right";
  if (lo.find("putih") != std::string::npos || lo.find("publisher") != std::string::npos) {
    cv.fillRect(0, 0, W, H, rgb(250, 250, 248));
    return;
  }
  if (lo.find("black") != std::string::npos) {
    // The black cover: the first loading's night sky, and the veil the
    // welcome words, the mode cards and the game over lay over the field at
    // part alpha. So it holds nothing with a shape (no moon, house or
    // ground that would show through as a ghost over the plots): a dark
    // gradient and a few faint stars, the same from side to side so the wide
    // layout's copies meet without a seam.
    cv.verticalGradient(0, 0, W, H, rgb(14, 18, 40), rgb(4, 6, 14));
    for (int i = 0; i < 90; ++i) {
      const float x = W * noise01(seed, i), y = H * 0.7f * noise01(seed + 1, i);
      const float r = 0.6f + 0.9f * noise01(seed + 2, i);
      cv.circle(x, y, r, rgb(250, 246, 220, 50 + static_cast<int>(60 * noise01(seed + 3, i))));
    }
    return;
  }
  // The side parts continue the middle: its shapes drawn where the side
  // lies from the middle's left edge (left part: the middle starts 168 px in;
  // right part: 1024 px before it), from the middle's own seed.
  const float ox = left ? static_cast<float>(kSideW) : right ? -static_cast<float>(kMiddleW) : 0.0f;
  if (lo.find("menuutama") != std::string::npos || lo.find("mainmenu") != std::string::npos) {
    // The main menu: sky over the sea, an island far off, the village's
    // land along the bottom and a beach at the bottom right.
    const int horizon = H * 55 / 100;
    sky(cv, horizon, rgb(110, 170, 230), rgb(200, 226, 246));
    // A far island whose cottage's chimney is where the menu's smoke rises
    // from (its bottom middle at 432, 317 in the middle).
    cv.ellipse(ox + 430, 430, 180, 88, 0, rgb(120, 170, 120));
    cv.box(ox + 432, 320, 3, 6, 0, rgb(120, 80, 60), 1, rgb(70, 46, 34));
    cv.polygon({{ox + 400, 331}, {ox + 444, 331}, {ox + 422, 314}}, rgb(150, 80, 60), 1, rgb(90, 46, 34));
    cv.box(ox + 422, 338, 17, 8, 1, rgb(236, 220, 190), 1, rgb(120, 100, 80));
    cv.box(ox + 422, 341, 3, 5, 0, rgb(110, 80, 60));
    cv.verticalGradient(0, horizon, W, H - horizon, rgb(60, 130, 200), rgb(30, 80, 150));
    for (int i = 0; i < 30; ++i) {
      float x = W * noise01(seed, i), y = horizon + 10 + (H - horizon - 20) * noise01(seed + 1, i);
      cv.arc(x, y, 10, 2, kPi * 1.15f, kPi * 1.85f, rgb(200, 230, 250, 180));
    }
    // The scenery the menu lays on the water stays on it: the boat (its
    // hull's foot at 278, 492), the sparkles (-88 to 284 x 480-546 under the
    // column, 402-775 x 517-583 behind the buildings). The land takes the
    // buildings in both layouts (the wide menu hangs their rows 68 and 168 px
    // further left on this picture): x -3 to 606 from y 590. The boss's
    // troop walks along a beach at the bottom right (its feet about 750), in
    // front of the ship and on into the right part.
    cv.ellipse(ox + 1000, 870, 760, 128, 0, rgb(220, 200, 140));
    cv.ellipse(ox + 1000, 884, 740, 118, 0, rgb(232, 214, 160));
    cv.ellipse(ox + 330, 805, 510, 215, 0, rgb(220, 200, 140));
    cv.ellipse(ox + 330, 815, 488, 196, 0, rgb(104, 176, 70));
    cv.ellipse(ox + 330, 850, 420, 140, 0, rgb(94, 164, 62));
    return;
  }
  if (lo.find("loading") != std::string::npos) {
    const int horizon = H * 60 / 100;
    sky(cv, horizon + 60, rgb(250, 190, 120), rgb(250, 236, 190));
    cv.circle(ox + kMiddleW * 0.75f, H * 0.25f, 60, rgb(255, 236, 150));
    hills(cv, horizon, rgb(110, 170, 76), stemHash("loading_screen"), ox);
    house(cv, ox + kMiddleW * 0.25f, horizon + 20.0f, 140, rgb(200, 70, 60), rgb(120, 60, 50));
    if (!left && !right) paintLoadingBoard(cv, 512, 663, 150);
    return;
  }
  if (lo.find("garden_bg_") != std::string::npos && lo.rfind("garden_bg_", 0) == 0) {
    // The garden: grass round a fenced patch of plots where the scene lays
    // its grid (first column 55 px in, the usual step), columns 1-6 open, 1-9
    // once enlarged (the second middle); the side parts go on with the grass.
    const Season sn = seasonOf(1, 1);
    field(cv, sn, 70, 77, static_cast<int>(ox));
    if (!left && !right) {
      const int lastCol = lo.find("tengah2") != std::string::npos ? 9 : 6;
      auto col = [](int c) { return 55.0f + c * 72.0f; };
      const float x0 = col(1) - 14, x1 = col(lastCol) + 64 + 14, y0 = 104, y1 = static_cast<float>(rowTop(5, 70) + 70 + 14);
      cv.box((x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2, (y1 - y0) / 2, 10, withAlpha(darker(sn.soil, 0.1f), 0.35f));
      for (int r = 0; r < kGridRows; ++r)
        for (int c = 1; c <= lastCol; ++c) plot(cv, col(c), static_cast<float>(rowTop(r, 70)), 64, 70, sn);
      const Rgba wood = rgb(200, 170, 120), ink = rgb(120, 90, 50);
      for (float y : {y0, y1}) cv.capsule(x0, y, x1, y, 2.5f, wood, 1, ink);
      for (float x : {x0, x1}) cv.capsule(x, y0, x, y1, 2.5f, wood, 1, ink);
      for (float x = x0; x <= x1 + 1; x += 36)
        for (float y : {y0, y1}) cv.box(x, y - 4, 3, 8, 1.5f, wood, 1, ink);
      for (float y = y0; y <= y1 + 1; y += 36)
        for (float x : {x0, x1}) cv.box(x, y - 4, 3, 8, 1.5f, wood, 1, ink);
      if (lastCol < 9) {
        // Columns 7-9 open once the garden is enlarged: marked out with
        // string and stakes, grass over them, a sign (its words a text row).
        const float m0 = x1 + 4, m1 = col(9) + 64 + 14;
        cv.box((m0 + m1) / 2, (y0 + y1) / 2, (m1 - m0) / 2, (y1 - y0) / 2, 10, withAlpha(darker(sn.grass, 0.12f), 0.6f));
        for (int i = 0; i < 70; ++i) {
          const float x = m0 + 8 + (m1 - m0 - 16) * noise01(seed + 21, static_cast<uint32_t>(i));
          const float y = y0 + 12 + (y1 - y0 - 24) * noise01(seed + 22, static_cast<uint32_t>(i));
          cv.polygon({{x - 4, y + 6}, {x + 4, y + 6}, {x, y - 7}}, darker(sn.grass, 0.3f));
        }
        const Rgba string = rgb(200, 186, 150);
        for (float y : {y0, y1}) cv.capsule(x1 + 6, y, m1, y, 1, string);
        cv.capsule(m1, y0, m1, y1, 1, string);
        for (float y = y0; y <= y1 + 1; y += 72) cv.box(m1, y - 4, 2.5f, 7, 1, wood, 1, ink);
        for (float x = x1 + 36; x <= m1 + 1; x += 72)
          for (float y : {y0, y1}) cv.box(x, y - 4, 2.5f, 7, 1, wood, 1, ink);
        const float sx = (m0 + m1) / 2, sy = 380;
        cv.box(sx, sy + 58, 4, 30, 1, rgb(150, 104, 60), 1, ink);
        cv.box(sx, sy, 98, 34, 5, rgb(250, 242, 220), 2.5f, rgb(110, 80, 40));
      }
      // Past the last column that ever opens: the garden's shed and its
      // hay, on ground the dwarf walks over from his button.
      const float hx = 905;
      cv.box(hx, 196, 70, 58, 3, rgb(196, 150, 96), 2.5f, rgb(100, 66, 36));
      for (float x = hx - 52; x < hx + 70; x += 18) cv.box(x, 196, 0.8f, 56, 0, rgb(160, 116, 70));
      cv.polygon({{hx - 84, 142}, {hx + 84, 142}, {hx + 50, 112}, {hx - 50, 112}}, rgb(150, 70, 50), 2.5f, rgb(90, 40, 30));
      cv.box(hx, 224, 24, 30, 2, rgb(110, 74, 40), 2, rgb(70, 44, 22));
      cv.box(hx - 46, 180, 12, 12, 2, rgb(250, 236, 160), 2, rgb(100, 66, 36));
      for (const auto& b : {std::pair{860.0f, 500.0f}, std::pair{930.0f, 500.0f}, std::pair{895.0f, 466.0f}}) {
        cv.box(b.first, b.second, 32, 20, 6, rgb(232, 200, 110), 2, rgb(150, 110, 40));
        for (float y = b.second - 10; y <= b.second + 10; y += 10) cv.capsule(b.first - 28, y, b.first + 28, y, 0.8f, rgb(200, 160, 70));
      }
    }
    // The garden's bottom bar (1012 x 170, its middle 6 px left of the
    // screen's, hung 1 px over the screen's foot): its low strip from 64 px
    // down, the raised right end from 242 px before its right edge; it goes
    // on across the sides, past its right end and under its last row.
    const float barTop = 768 - 171, raised = static_cast<float>(ox) + kMiddleW / 2.0f - 6 + 506 - 242;
    farmBarStrip(cv, 0, std::max(0.0f, std::min(static_cast<float>(W), raised)), barTop + 64, barTop, barTop + 170);
    if (raised < W) farmBarStrip(cv, std::max(0.0f, raised), static_cast<float>(W), barTop, barTop, barTop + 170);
    return;
  }
  if (const PenLook* pen = penLookOf(lo)) {
    paintPen(cv, *pen, lo, ox, left || right, seed);
    return;
  }
  if (lo.find("guide_bg_tengah") != std::string::npos) {
    // The guide book: a cover round two pages. The right page is a window
    // the level's advice scrolls behind, the scroll bar's groove beside it;
    // both stay clear, since the book is drawn over them.
    cv.verticalGradient(0, 0, W, H, rgb(120, 70, 40), rgb(90, 50, 30));
    cv.box(W * 0.5f, H * 0.5f, W * 0.5f - 14, H * 0.5f - 14, 18, rgb(246, 236, 210), 3, rgb(80, 46, 26));
    cv.capsule(300, 26, 300, static_cast<float>(H - 26), 3, rgb(200, 180, 140));
    // One frame holds the page and, in its right margin, the groove that
    // scrolls it: the bar belongs to the page it moves.
    cv.box(641, 412.5f, 339, 319.5f, 6, rgb(150, 110, 70), 3, rgb(80, 46, 26));
    cv.box(923, 412.5f, 53, 313.5f, 3, rgb(236, 224, 196), 0);
    cv.box(871, 412.5f, 2, 313.5f, 0, rgb(150, 110, 70));
    cv.box(951, 412, 24, 154, 8, rgb(150, 110, 70), 3, rgb(80, 46, 26));
    // The season's and the level's digits stand at x 804 and 831 from y 67,
    // each from its cell's left: a dash between them.
    cv.box(823, 79, 4, 1.2f, 0.5f, rgb(44, 32, 24));
    cv.clearRect(308, 99, 560, 627);
    cv.clearRect(931, 262, 40, 300);
    return;
  }
  if (lo.find("guide_bg_k") != std::string::npos) {   // beside the guide book: its cover goes on
    cv.verticalGradient(0, 0, W, H, rgb(120, 70, 40), rgb(90, 50, 30));
    return;
  }
  // Any other scene: a soft room (its words, where it has any, come from the
  // text table), one colour for all the screens of a place ("images/shop/...")
  // so that its side parts, shared by its screens, continue each middle, and
  // their wall stripes keep the middle's step across the seams.
  const std::string place = s.folder.substr(0, s.folder.find('/', s.folder.find('/') + 1));
  Rgba base = hsv(static_cast<float>(stemHash(place) % 360) + 47.0f * f.cell, 0.25f, 0.75f);
  cv.verticalGradient(0, 0, W, H, lighter(base, 0.2f), darker(base, 0.2f));
  constexpr int kStripeStep = 96;
  const int first = ((static_cast<int>(ox) % kStripeStep) + kStripeStep) % kStripeStep;
  for (int x = first; x < W; x += kStripeStep) cv.fillRect(x, 0, 2, H, withAlpha(lighter(base, 0.3f), 0.6f));
  if (lo.find("panelcredit_bg_tengah") != std::string::npos)   // the sheet the credits are written on
    cv.box(512, 415, 462, 315, 12, rgb(250, 244, 226), 2, rgb(150, 118, 80));
  // The shop's goods stand on shelves, their price tags on the shelves'
  // fronts (where the game hangs them: the goods' rows end at these tops).
  for (const auto& sh : kShopShelves) {
    if (lo.find(sh.stem) == std::string::npos) continue;
    const Rgba wood = rgb(176, 124, 74), ink = rgb(96, 62, 32);
    cv.box((sh.x0 + sh.x1) / 2, sh.top, (sh.x1 - sh.x0) / 2 + 4, 4, 2, lighter(wood, 0.25f), 1.5f, ink);
    cv.box((sh.x0 + sh.x1) / 2, (sh.top + 4 + sh.bottom) / 2, (sh.x1 - sh.x0) / 2, (sh.bottom - sh.top - 4) / 2, 2, wood,
           1.5f, ink);
    cv.box((sh.x0 + sh.x1) / 2, sh.bottom + 3, (sh.x1 - sh.x0) / 2 - 4, 2, 1, withAlpha(darker(base, 0.5f), 0.5f));
    if (sh.tagY > 0)
      cv.box((sh.x0 + sh.x1) / 2, sh.tagY + 0.5f, (sh.x1 - sh.x0) / 2 - 3, kTagRailHalf, 3, kShopPaper, 1, ink);
  }
  if (lo.find("shoptools_bg_tengah") != std::string::npos)
    for (const auto& c : kToolTagCards) {
      const float top = c[2], bottom = c[1] + 0.5f + kTagRailHalf;
      cv.box(c[0], (top + bottom) / 2, 38, (bottom - top) / 2, 3, kShopPaper, 1, rgb(96, 62, 32));
    }
  if (lo.find("shopmain_bg_tengah") != std::string::npos) {
    // The chooser's six counters: a stall behind each board and its name tag,
    // where the game hangs them (boards and tags as drawn on them).
    // Stalls side by side share their top and foot, so the set reads as one.
    static const float kStalls[][4] = {{366, 108, 604, 284}, {680, 108, 953, 318}, {813, 378, 1004, 600},
                                       {361, 344, 505, 490}, {509, 344, 670, 490}, {433, 517, 593, 690}};
    const Rgba stall = withAlpha(lighter(base, 0.35f), 0.85f), ink = withAlpha(darker(base, 0.35f), 0.9f);
    for (const auto& k : kStalls)
      cv.box((k[0] + k[2]) / 2, (k[1] + k[3]) / 2, (k[2] - k[0]) / 2, (k[3] - k[1]) / 2, 12, stall, 2.5f, ink);
  }
  if (lo.find("shopslot_bg_tengah") != std::string::npos) {
    // The slots' prices stand left of their cards, 450 px in at these
    // heights: each on a tag tied to its card.
    for (float y : {200.0f, 340.0f, 477.0f, 620.0f}) {
      cv.capsule(496, y, 544, y, 2, rgb(150, 110, 70));
      cv.box(450, y, 48, 13, 5, rgb(250, 244, 226), 2, rgb(150, 110, 70));
      cv.circle(492, y, 3, rgb(150, 110, 70));
    }
  }
  if (lo.rfind("bio", 0) == 0 && lo.find("bg_tengah") != std::string::npos) {
    // A bio page's right side: the big picture on an easel, its name plate
    // on the easel's crossbar, and the figures on a panel of their own, a
    // row each (the game writes them 37 px apart from y 470), the digits at
    // the rows' right ends.
    // Where the game puts each page's big picture's foot and name plate.
    struct Easel {
      const char* stem;
      float pictureFoot, nameX0, nameX1, nameTop, nameFoot;
    };
    static const Easel kEasels[] = {{"bioplant", 216, 737, 902, 385, 403},
                                    {"bioweapon", 212, 757, 889, 337, 375},
                                    {"bioenemy", 211, 729, 916, 333, 379}};
    const Easel* e = &kEasels[0];
    for (const auto& k : kEasels)
      if (lo.rfind(k.stem, 0) == 0) e = &k;
    const Rgba wood = rgb(160, 112, 66), woodInk = rgb(96, 64, 34);
    const float legFoot = e->nameFoot + (e == &kEasels[0] ? 30 : 0);
    cv.capsule(790, 40, 748, legFoot, 5, wood, 1.5f, woodInk);
    cv.capsule(860, 40, 902, legFoot, 5, wood, 1.5f, woodInk);
    cv.box(825, e->pictureFoot + 5, 92, 5, 2, wood, 1.5f, woodInk);
    // The name plate: the name strip's own paper, a few pixels past it (3
    // under it, where the description's sheet begins), so two lines of name
    // keep clear of the wood.
    cv.box((e->nameX0 + e->nameX1) / 2, (e->nameTop + e->nameFoot - 3) / 2, (e->nameX1 - e->nameX0) / 2 + 6,
           (e->nameFoot - e->nameTop + 9) / 2, 3, kBookPaper, 2.5f, wood);
    constexpr float kRow = 37, kFirstRow = 470;
    const int rows = e == &kEasels[2] ? 3 : 4;
    // The panel starts just under the description's box (its foot at 452),
    // which leaves the first row a margin under the panel's top rim.
    const float top = 454, bottom = kFirstRow + kRow * (rows - 1) + kRow / 2 + 2;
    cv.box(834, (top + bottom) / 2, 160, (bottom - top) / 2, 6, kBookPaper, 2, kBookRim);
    for (int i = 1; i < rows; ++i) cv.fillRect(688, static_cast<int>(kFirstRow + kRow * i - kRow / 2), 284, 1, kBookRim);
    // A price's row has a coin after its label ("Sells for", "Costs": the
    // labels' letters are 10 px wide from x 690).
    if (rows == 4) drawIcon(cv, "Coin", 690 + (e == &kEasels[0] ? 9 : 5) * 10 + 14, kFirstRow + kRow * 3, 24, rgb(246, 200, 50));
  }
  if (lo.find("trophy_bg_tengah") != std::string::npos) {
    // The trophy room's sixteen places, from (138, 262), in four rows: a
    // cabinet of shelves, each place with its cup's dark shape and its
    // name's plaque under the shelf (only the won cups are drawn over them;
    // the others answer the pointer too). The game's places stray a few
    // pixels from an even grid; the shelves keep the grid (columns 128 px,
    // rows 157 px apart) and each won cup is drawn in its cell by as much
    // as its place strays, so that it lands on its dark shape.
    const Rgba wood = rgb(150, 104, 62), woodInk = rgb(90, 60, 32), back = rgb(112, 80, 52);
    const Rgba brass = rgb(200, 160, 80), plaque = rgb(250, 242, 214);
    cv.box(325, 464, 264, 294, 8, back, 4, woodInk);
    // A shelf cell is 149 x 151 about its place: its cup's plinth ends 14 px
    // over the place, where the shelf's board is.
    constexpr float kCellW = 149, kCellH = 151, kBoard = -14;
    for (int n = 0; n < 16; ++n) {
      const float x = 138 + kTrophyColumn * static_cast<float>(n % 4), y = 262 + kTrophyRows[n / 4];
      cv.save();
      cv.translate(x - kCellW / 2, y - kCellH / 2);
      paintTrophyCup(cv, kCellW, kCellH, true, rgb(88, 62, 40), rgb(74, 52, 34), rgb(88, 62, 40), Rgba{0, 0, 0, 0});
      cv.restore();
      // The name's letters keep 5 px of plaque each way.
      cv.box(x, y + kBoard + 15.5f, 60, 12, 3, plaque, 1.5f, brass);
    }
    for (float row : kTrophyRows) cv.box(325, 262 + row + kBoard + 2.5f, 262, 2.5f, 1, wood, 1.5f, woodInk);
    // The case of the trophy shown: the big cup at (702, 144) on its shelf,
    // its plaque at (821, 584) below it.
    const Rgba glass = lighter(base, 0.45f);
    cv.box(770, 338, 175, 314, 10, glass, 5, woodInk);
    cv.polygon({{640, 40}, {700, 40}, {620, 200}, {612, 160}}, withAlpha(rgb(255, 255, 255), 0.35f));
    cv.box(769, 254, 168, 4, 1.5f, wood, 1.5f, woodInk);
    cv.box(769, 644, 168, 4, 1.5f, wood, 1.5f, woodInk);
  }
}

namespace {

// A main-menu building, each of its own shape so that it reads as what it
// is from afar, locked or open: the shop a stall under a striped awning,
// the bio book a library behind pillars, the trophy room a domed hall, the
// diary a cottage with a chimney, the garden a fenced plot of crops, the
// henhouse a coop on legs with its ramp, the sheepfold and the cowhouse
// barns with bent roofs (the cows' with a hay door). Its round sign stands
// where the house's gable is, (x, y - 0.28 w).
void menuBuilding(Canvas& cv, int kind, float x, float y, float w, Rgba wall, Rgba roof, bool locked) {
  const float h = w * 0.7f;
  const Rgba wallInk = darker(wall, 0.5f), roofInk = darker(roof, 0.5f), door = darker(wall, 0.45f);
  const Rgba glass = locked ? rgb(200, 200, 196) : rgb(250, 236, 160);
  auto walls = [&](float hw) { cv.box(x, y + h * 0.2f, hw, h * 0.4f, 2, wall, 2, wallInk); };
  switch (kind) {
    case 1: {   // the shop: a stall, its awning striped, goods on its counter
      walls(w * 0.46f);
      cv.box(x, y - h * 0.3f, w * 0.5f, h * 0.1f, 2, roof, 2, roofInk);
      for (int i = 0; i < 6; ++i) {
        const float sx = x - w * 0.5f + w * (i + 0.5f) / 6;
        cv.polygon({{sx - w / 12, y - h * 0.2f}, {sx + w / 12, y - h * 0.2f}, {sx, y - h * 0.06f}},
                   i % 2 ? rgb(250, 246, 236) : roof, 1, roofInk);
      }
      cv.box(x, y + h * 0.34f, w * 0.4f, h * 0.06f, 1, darker(wall, 0.25f), 1, wallInk);
      break;
    }
    case 2: {   // the bio book: a library, a pediment on four pillars
      walls(w * 0.44f);
      cv.polygon({{x - w * 0.52f, y - h * 0.2f}, {x + w * 0.52f, y - h * 0.2f}, {x, y - h * 0.62f}}, roof, 2, roofInk);
      for (int i = 0; i < 4; ++i)
        cv.box(x - w * 0.33f + w * 0.22f * i, y + h * 0.2f, w * 0.045f, h * 0.36f, 1, rgb(250, 248, 240), 1, wallInk);
      cv.box(x, y + h * 0.58f, w * 0.48f, h * 0.04f, 1, darker(wall, 0.2f), 1, wallInk);
      break;
    }
    case 3: {   // the trophy room: a hall under a dome
      walls(w * 0.46f);
      cv.ellipse(x, y - h * 0.2f, w * 0.4f, h * 0.4f, 0, roof, 2, roofInk);
      cv.box(x, y - h * 0.18f, w * 0.5f, h * 0.05f, 1, darker(roof, 0.15f), 1.5f, roofInk);
      cv.box(x, y + h * 0.38f, w * 0.12f, h * 0.22f, 6, door);
      for (float dx : {-0.3f, 0.3f}) cv.box(x + w * dx, y + h * 0.14f, w * 0.07f, h * 0.12f, 4, glass);
      return;
    }
    case 5: {   // the garden: a plot of crops behind a low fence
      const Rgba soil = locked ? rgb(150, 146, 140) : rgb(150, 104, 62), leaf = locked ? rgb(140, 150, 136) : rgb(80, 160, 70);
      cv.box(x, y + h * 0.2f, w * 0.56f, h * 0.36f, 6, soil, 2, darker(soil, 0.5f));
      for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c) bush(cv, x - w * 0.36f + w * 0.24f * c, y + h * (0.08f + 0.26f * r), w * 0.06f, leaf);
      for (int i = 0; i <= 8; ++i) cv.box(x - w * 0.56f + w * 0.14f * i, y + h * 0.5f, 1.5f, h * 0.1f, 0.5f, wall, 1, wallInk);
      cv.box(x, y + h * 0.46f, w * 0.56f, 1.5f, 0.5f, wall, 1, wallInk);
      // A scarecrow stands guard at the back, the plot's sign on its post.
      cv.capsule(x, y - h * 0.1f, x, y - h * 0.7f, 2, rgb(120, 84, 44));
      return;
    }
    case 6: {   // the henhouse: a small coop on legs, its ramp down to the ground
      for (float dx : {-0.3f, 0.3f}) cv.capsule(x + w * dx, y + h * 0.2f, x + w * dx, y + h * 0.6f, 2, rgb(120, 84, 44));
      cv.box(x, y + h * 0.06f, w * 0.4f, h * 0.28f, 2, wall, 2, wallInk);
      cv.polygon({{x - w * 0.5f, y - h * 0.2f}, {x + w * 0.5f, y - h * 0.2f}, {x, y - h * 0.66f}}, roof, 2, roofInk);
      cv.capsule(x + w * 0.06f, y + h * 0.3f, x + w * 0.42f, y + h * 0.6f, 2.5f, rgb(180, 140, 90), 1, rgb(100, 70, 40));
      cv.box(x + w * 0.06f, y + h * 0.2f, w * 0.08f, h * 0.12f, 6, door);
      return;
    }
    case 7: case 8: {   // the barns: a bent roof; the cows' has a hay door and a cross-braced gate
      walls(w * 0.46f);
      cv.polygon({{x - w * 0.54f, y - h * 0.2f}, {x + w * 0.54f, y - h * 0.2f}, {x + w * 0.4f, y - h * 0.5f}, {x, y - h * 0.66f},
                  {x - w * 0.4f, y - h * 0.5f}},
                 roof, 2, roofInk);
      const float dw = w * 0.15f, dh = h * 0.22f, dy = y + h * 0.38f;
      cv.box(x, dy, dw, dh, 1, door, 1.5f, rgb(240, 230, 210));
      if (kind == 8) {
        cv.capsule(x - dw, dy - dh, x + dw, dy + dh, 1.2f, rgb(240, 230, 210));
        cv.capsule(x + dw, dy - dh, x - dw, dy + dh, 1.2f, rgb(240, 230, 210));
      }
      return;
    }
    default:   // the diary: a cottage with a chimney and a round window
      walls(w * 0.42f);
      cv.box(x + w * 0.26f, y - h * 0.52f, w * 0.06f, h * 0.14f, 1, darker(wall, 0.3f), 1.5f, wallInk);
      cv.polygon({{x - w * 0.5f, y - h * 0.2f}, {x + w * 0.5f, y - h * 0.2f}, {x, y - h * 0.8f}}, roof, 2, roofInk);
      break;
  }
  cv.box(x, y + h * 0.38f, w * 0.12f, h * 0.22f, 2, door);
  for (float dx : {-0.28f, 0.28f}) cv.box(x + w * dx, y + h * 0.1f, w * 0.09f, h * 0.09f, 1, glass);
}

// What a main-menu building holds, on a round sign in its gable: the shop a
// coin, the books a book, the trophy room a cup, the garden a fruit, the
// pens their animal.
void buildingSign(Canvas& cv, int box, float x, float y, float r) {
  cv.circle(x, y, r, rgb(250, 246, 230), 1.5f, rgb(110, 80, 50));
  const float k = r * 0.8f;
  switch (box) {
    case 1: drawIcon(cv, "Coin", x, y, k * 2, rgb(246, 200, 50)); break;
    case 2: {   // the bio book: green, open on its spine
      const Rgba cover = rgb(70, 150, 80);
      cv.box(x, y, k * 0.95f, k * 0.7f, 2, cover, 1.2f, darker(cover, 0.5f));
      cv.box(x - k * 0.45f, y - k * 0.05f, k * 0.4f, k * 0.55f, 1, rgb(250, 246, 236));
      cv.box(x + k * 0.45f, y - k * 0.05f, k * 0.4f, k * 0.55f, 1, rgb(250, 246, 236));
      cv.box(x, y, k * 0.05f, k * 0.6f, 0, darker(cover, 0.4f));
      break;
    }
    case 4: {   // the diary: a red notebook, rings down its side, a pencil across it
      const Rgba cover = rgb(190, 60, 60);
      cv.box(x - k * 0.1f, y, k * 0.55f, k * 0.72f, 2, cover, 1.2f, darker(cover, 0.5f));
      for (int i = 0; i < 4; ++i) cv.circle(x - k * 0.62f, y - k * 0.5f + k * 0.33f * i, k * 0.08f, rgb(210, 210, 220), 0.8f, rgb(90, 90, 100));
      cv.box(x - k * 0.1f, y - k * 0.3f, k * 0.35f, k * 0.1f, 1, rgb(250, 246, 236));
      cv.capsule(x - k * 0.2f, y + k * 0.6f, x + k * 0.7f, y - k * 0.4f, k * 0.1f, rgb(250, 200, 60), 0.8f, rgb(120, 80, 20));
      break;
    }
    case 3:
      cv.polygon({{x - k * 0.6f, y - k * 0.7f}, {x + k * 0.6f, y - k * 0.7f}, {x + k * 0.3f, y + k * 0.1f}, {x - k * 0.3f, y + k * 0.1f}},
                 rgb(246, 200, 50), 1, rgb(130, 92, 20));
      cv.box(x, y + k * 0.35f, k * 0.1f, k * 0.25f, 0, rgb(246, 200, 50));
      cv.box(x, y + k * 0.65f, k * 0.45f, k * 0.12f, 1, rgb(130, 92, 20));
      break;
    case 5: drawFruit(cv, 2, x, y, k * 1.6f, 1); break;
    default: farmAnimal(cv, box - 6, x + k * 0.1f, y - k * 0.1f, k * 1.9f); break;
  }
}

}  // namespace

void drawFigure(Canvas& cv, const Subject& s, const Frame& f) {
  const float W = static_cast<float>(cv.w()), H = static_cast<float>(cv.h()), m = std::min(W, H);
  const float t = f.cycle(), wave = std::sin(2 * kPi * t);
  const std::string& it = s.item;
  if (it == "Dwarf") {
    // The helper dwarf: pointed hat, beard, legs that step.
    const float sc = std::min(W / 40, (H - 4) / 72);
    const bool side = s.detail.find("Side") != std::string::npos, walk = s.state == "Walk";
    cv.save();
    cv.translate(W / 2, H - 2 - (walk ? std::fabs(wave) * 2 : 0));
    cv.scale(sc);
    if (side) cv.mirrorX();
    float legA = walk ? 6 * wave : 0;
    cv.capsule(-5, -20, -5 + legA, -2, 3.5f, rgb(80, 70, 120));
    cv.capsule(5, -20, 5 - legA, -2, 3.5f, rgb(70, 60, 110));
    cv.box(0, -30, 11, 13, 5, rgb(70, 140, 70), 1.5f, rgb(30, 70, 30));
    float arm = s.state == "Harvest" ? -1.2f * (0.5f + 0.5f * wave) : 0.3f * wave;
    cv.capsule(9, -38, 9 + 12 * std::sin(arm + 0.3f), -38 + 12 * std::cos(arm + 0.3f), 3, rgb(246, 206, 170));
    cv.circle(0, -48, 10, rgb(246, 206, 170), 1.5f, rgb(140, 100, 70));
    if (s.detail.find("Up") == std::string::npos || side) cv.polygon({{-8, -46}, {8, -46}, {0, -32}}, rgb(240, 240, 236));
    cv.polygon({{-12, -54}, {12, -54}, {2, -74}}, rgb(210, 50, 50), 1.5f, rgb(110, 20, 20));
    cv.restore();
    return;
  }
  if (it == "Building") {
    static const Rgba kRoofs[] = {rgb(220, 60, 60), rgb(70, 110, 200), rgb(230, 180, 40), rgb(140, 80, 170),
                                  rgb(60, 160, 80), rgb(200, 120, 50), rgb(120, 130, 150), rgb(150, 90, 60)};
    Rgba roof = kRoofs[std::clamp(s.kind, 1, 8) - 1];
    if (s.disabled) roof = rgb(130, 130, 130);
    const float bob = s.disabled ? 0 : 1.5f * wave;
    menuBuilding(cv, s.kind, W / 2, H * 0.55f + bob, m * 0.85f, s.disabled ? rgb(170, 170, 170) : rgb(240, 226, 190), roof,
                 s.disabled);
    // The menu hangs the trophy room's "new" tag on its roof's left: its
    // sign stands right of the middle, clear of it, and it flies no flag.
    // The front row (the garden and the pens) flies none either: its flags
    // would reach up over the names of the row behind.
    const bool tagged = s.kind == 3, front = s.kind >= 5;
    const float signX = tagged ? W / 2 + m * 0.14f : W / 2;
    if (!s.disabled) buildingSign(cv, s.kind, signX, H * 0.55f + bob - m * 0.85f * 0.7f * 0.4f, m * 0.22f);
    if (!s.disabled && !tagged && !front) {
      cv.capsule(W * 0.72f, H * 0.28f + bob, W * 0.72f, H * 0.08f + bob, 1.2f, rgb(90, 60, 30));
      cv.polygon({{W * 0.72f, H * 0.08f + bob}, {W * 0.86f, H * (0.12f + 0.02f * wave) + bob}, {W * 0.72f, H * 0.16f + bob}}, roof);
    } else if (s.disabled) {
      cv.box(W / 2, H * 0.62f, m * 0.1f, m * 0.08f, 2, rgb(200, 170, 60), 1, rgb(110, 80, 20));
      cv.arc(W / 2, H * 0.55f, m * 0.07f, 3, kPi, 2 * kPi, rgb(170, 170, 180));
    }
    return;
  }
  if (it == "ShopTarget") {
    // The shop's choices: what each counter sells, on a board; a two-cell
    // picture's first cell is the counter still locked (greyed, padlocked).
    // The chooser hangs each board's name tag where the game puts it: under
    // the slots' picture (from 45 px above its bottom), over the garden's
    // upper middle and the tools' top part; those boards keep clear of their
    // tag, which stands just above or below its board as on the others.
    // The chooser's background frames each board with its tag.
    const bool locked = f.cells > 1 && f.cell == 0;
    const std::string& what = s.detail;
    const float top = what == "garden" ? 104 : what == "tools" ? 70 : 0;
    const float bottom = what == "slots" ? 122 : H;
    cv.translate(0, top);
    const float H = bottom - top;
    const float m = std::min(W, H);
    const Rgba board = locked ? rgb(200, 196, 190) : rgb(244, 226, 182), ink = locked ? rgb(110, 106, 100) : rgb(130, 90, 50);
    cv.box(W / 2, H / 2, W / 2 - 2, H / 2 - 2, std::min(14.0f, m / 5), board, 3, ink);
    if (locked) cv.setFade(0.45f);
    if (what == "chicken" || what == "sheep" || what == "cow") {
      // The animal stands on the board, its feet above the board's rim.
      const int kind = what == "chicken" ? 0 : what == "sheep" ? 1 : 2;
      const float k = std::min(W * 0.5f, H * 0.9f);
      farmAnimal(cv, kind, W / 2 + k * 0.08f, H * 0.46f, k);
    } else if (what == "tools") {
      // The five gold tools the tab sells.
      static const char* kTools[] = {"Watercan", "Sickle", "Hammer", "Axe", "Hoe"};
      const Rgba gold = rgb(246, 200, 50);
      for (int i = 0; i < 5; ++i)
        drawIcon(cv, kTools[i], W * (0.14f + 0.18f * i), H * 0.5f, std::min(W * 0.17f, H * 0.62f), gold, gold);
    } else if (what == "garden") {
      for (int r = 0; r < 3; ++r) {
        const float y = H * (0.3f + 0.22f * r);
        cv.box(W / 2, y, W * 0.36f, H * 0.08f, 6, rgb(150, 104, 62), 2, rgb(90, 60, 30));
        for (int c = 0; c < 3; ++c) drawFruit(cv, 1 + (r * 3 + c) % 8, W * (0.3f + 0.2f * c), y - H * 0.04f, m * 0.2f, 1);
      }
    } else {   // the bag slots: a row of empty slots and one bag
      for (int i = 0; i < 4; ++i) {
        const float x = W * (0.17f + 0.22f * i);
        cv.box(x, H * 0.5f, W * 0.09f, H * 0.26f, 6, i == 0 ? rgb(200, 230, 170) : rgb(250, 244, 226), 2, ink);
        if (i == 0) drawWeaponHead(cv, 1, x, H * 0.5f, W * 0.14f);
        else {   // an empty slot's plus
          cv.box(x, H * 0.5f, 2, H * 0.08f, 1, ink);
          cv.box(x, H * 0.5f, W * 0.035f, 2, 1, ink);
        }
      }
    }
    cv.setFade(1);
    if (locked) {   // a padlock in the middle
      const float r = m * 0.16f;
      cv.arc(W / 2, H / 2 - r * 0.5f, r * 0.6f, r * 0.22f, kPi, 2 * kPi, rgb(120, 120, 130));
      cv.box(W / 2, H / 2 + r * 0.3f, r * 0.85f, r * 0.65f, 3, rgb(200, 170, 60), 2, rgb(110, 80, 20));
      cv.circle(W / 2, H / 2 + r * 0.25f, r * 0.15f, rgb(90, 60, 20));
    }
    cv.translate(0, -top);
    return;
  }
  if (it == "RanchCard") {
    // The diary's ranch cards, like its other cards (a band left clear for
    // the counter the game writes): a hen, a sheep and a cow, then what
    // each gives, then the gold ones.
    cv.box(W / 2, H / 2, W / 2 - 1, H / 2 - 1, 10, rgb(250, 244, 226), 2, rgb(150, 118, 80));
    const int kind = f.cell % 3, row = f.cell / 3;
    // Read from the top as the other diary cards: the picture over the
    // counter, the words under it.
    // The animal keeps a few pixels clear of the card's top and the count.
    const float cx = W / 2, cy = (H / 2 - 23) / 2 + 1, k = std::min(W * 0.4f, (H / 2 - 33) / 0.8f);
    const Rgba gold = rgb(246, 200, 50), goldInk = rgb(150, 110, 20);
    if (row == 0) {
      farmAnimal(cv, kind, cx, cy, k);
    } else {
      const bool g = row == 2;
      const Rgba c = g ? gold : kind == 0 ? rgb(246, 236, 214) : rgb(250, 250, 246), ink = g ? goldInk : rgb(150, 140, 120);
      if (kind == 0) cv.ellipse(cx, cy, 0.26f * k, 0.34f * k, 0, c, 2, ink);
      if (kind == 1) for (int i = 0; i < 5; ++i) cv.circle(cx + (-0.28f + 0.14f * i) * k, cy + (i % 2 ? -0.08f : 0.08f) * k, 0.2f * k, c, 1.5f, ink);
      if (kind == 2) {
        cv.box(cx, cy + 0.08f * k, 0.22f * k, 0.3f * k, 4, c, 2, ink);
        cv.box(cx, cy - 0.3f * k, 0.1f * k, 0.08f * k, 2, g ? gold : rgb(80, 130, 190), 2, ink);
      }
    }
    // The counter's band where the game writes it, 14 px above the middle.
    cv.box(W / 2, H / 2 - 14, W / 2 - 6, 9, 3, rgb(255, 255, 250), 1, rgb(200, 180, 150));
    return;
  }
  if (it == "Shopkeeper") {
    // The shopkeeper: a farm-shop woman in a straw hat and apron, waving
    // from beside the shelves.
    const float u = std::min(W / 240, H / 360);
    cv.save();
    cv.translate(W / 2, H);
    cv.scale(u);
    const Rgba skin = rgb(246, 206, 170), skinInk = rgb(150, 100, 70), dress = rgb(80, 130, 190), dressInk = rgb(40, 70, 110);
    const Rgba apron = rgb(250, 244, 226), apronInk = rgb(170, 150, 120), hair = rgb(150, 90, 50);
    cv.capsule(-24, -70, -28, -14, 11, rgb(90, 70, 60), 2, rgb(50, 36, 30));       // legs
    cv.capsule(24, -70, 28, -14, 11, rgb(90, 70, 60), 2, rgb(50, 36, 30));
    cv.ellipse(-32, -8, 22, 9, 0, rgb(110, 70, 40), 2, rgb(60, 36, 20));           // boots
    cv.ellipse(32, -8, 22, 9, 0, rgb(110, 70, 40), 2, rgb(60, 36, 20));
    cv.polygon({{-50, -80}, {50, -80}, {36, -240}, {-36, -240}}, dress, 3, dressInk);   // dress
    cv.box(0, -150, 36, 62, 10, apron, 2.5f, apronInk);                            // apron
    cv.box(0, -140, 18, 14, 4, rgb(240, 226, 190), 2, apronInk);                   // its pocket
    cv.capsule(-36, -228, -58, -150, 10, dress, 2.5f, dressInk);                   // the arm at her side
    cv.circle(-58, -146, 11, skin, 2, skinInk);
    const float wave = 0.25f * std::sin(2 * kPi * f.cycle());
    const Pt elbow{62, -212}, hand{84 + 30 * wave, -282};
    cv.capsule(34, -230, elbow.x, elbow.y, 10, dress, 2.5f, dressInk);             // the waving arm
    cv.capsule(elbow.x, elbow.y, hand.x, hand.y, 9, dress, 2.5f, dressInk);
    cv.circle(hand.x, hand.y - 6, 12, skin, 2, skinInk);
    cv.box(0, -250, 12, 12, 4, skin);                                              // neck
    cv.circle(0, -288, 38, skin, 2.5f, skinInk);                                   // head
    cv.ellipse(-30, -296, 14, 26, 0.3f, hair, 2, darker(hair, 0.4f));
    cv.ellipse(30, -296, 14, 26, -0.3f, hair, 2, darker(hair, 0.4f));
    cv.circle(-13, -292, 4.5f, rgb(40, 30, 24));                                   // eyes
    cv.circle(13, -292, 4.5f, rgb(40, 30, 24));
    cv.circle(-22, -276, 6, rgb(244, 160, 150, 160));                              // cheeks
    cv.circle(22, -276, 6, rgb(244, 160, 150, 160));
    cv.arc(0, -280, 14, 3, kPi * 0.2f, kPi * 0.8f, rgb(150, 60, 50));              // smile
    cv.ellipse(0, -318, 74, 14, 0, rgb(230, 196, 100), 2.5f, rgb(150, 120, 50));  // straw hat
    cv.box(0, -336, 38, 22, 12, rgb(230, 196, 100), 2.5f, rgb(150, 120, 50));
    cv.box(0, -322, 38, 5, 2, rgb(200, 70, 60));
    cv.restore();
    return;
  }
  if (it == "Catapult" || it == "Tube") {
    // A catapult on its own cell, in the frame's units (119 x 100, which the
    // game stands with its bottom on the row's foot and x 0 on its column's
    // left edge): a sledge on wheels 64 wide, an A-frame, the arm cocked
    // back with its cup on the ground at (45, 94), where the game lays the
    // first shot; the others wait above it, 20 units apart, in a wooden rack
    // (the tube, drawn over them: two rails and a foot, open between them so
    // the loads show). The frame's right part is left for the arm's swing.
    const float u = std::min(W / 119, H / 100);
    cv.save();
    cv.scale(u);
    const Rgba wood = rgb(196, 138, 70), ink = rgb(52, 32, 14);
    constexpr float kCupX = 45.5f;
    if (it == "Tube") {
      // Within the cell: the rack's top stays at the row's first line (30
      // units down the frame).
      for (float dx : {-14.0f, 14.0f}) cv.capsule(kCupX + dx, 32, kCupX + dx, 84, 2.2f, wood, 1.5f, ink);
      cv.capsule(kCupX - 14, 84, kCupX + 14, 84, 2.2f, wood, 1.5f, ink);
      cv.capsule(kCupX - 14, 32, kCupX + 14, 32, 1.6f, wood, 1.2f, ink);
      cv.restore();
      return;
    }
    // The throw: frames 1 to 7 swing the arm over, the rest bring it back.
    const float p = f.cells > 1 ? static_cast<float>(f.cell) / static_cast<float>(f.cells - 1) : 0.0f;
    const float swing = f.cell == 0 ? 0.0f : p < 7.0f / 21 ? p * 21 / 7 : 1 - (p - 7.0f / 21) / (14.0f / 21);
    const Pt pivot{30, 64};
    const float rest = std::atan2(94.0f - pivot.y, kCupX - pivot.x), thrown = -0.9f;
    const float a = rest + (thrown - rest + 2 * kPi) * swing;
    const float len = 34;
    const Pt cup{pivot.x + std::cos(a) * len, pivot.y + std::sin(a) * len};
    cv.box(32, 91, 30, 5, 2, wood, 2, ink);
    cv.capsule(14, 90, pivot.x, pivot.y, 4, wood, 1.8f, ink);
    cv.capsule(46, 90, pivot.x, pivot.y, 4, wood, 1.8f, ink);
    cv.capsule(pivot.x, pivot.y, cup.x, cup.y, 3.5f, darker(wood, 0.15f), 1.8f, ink);
    cv.circle(cup.x, cup.y, 7, rgb(120, 84, 50), 2, ink);
    cv.circle(pivot.x, pivot.y, 4, rgb(90, 90, 100), 1.2f, ink);
    cv.capsule(57, 88, 60, 70, 3, wood, 1.5f, ink);   // the stop bar the arm hits
    for (float wx : {11.0f, 53.0f}) {
      cv.circle(wx, 92, 7.5f, rgb(110, 76, 44), 2.5f, ink);
      cv.circle(wx, 92, 2.5f, ink);
    }
    cv.restore();
    return;
  }
  if (it == "Boat") {
    const float bob = 3 * wave;
    // The menu's ship hangs from its bottom middle 40 px below the screen and
    // bobs 5 px: it keeps to the top 150 rows of its frame.
    const float Hb = s.stem == "MainMenu_Ship" ? cv.h() * 0.74f : static_cast<float>(cv.h());
    cv.polygon({{W * 0.08f, Hb * 0.55f + bob}, {W * 0.92f, Hb * 0.55f + bob}, {W * 0.78f, Hb * 0.85f + bob}, {W * 0.2f, Hb * 0.85f + bob}},
               rgb(150, 100, 56), 2, rgb(80, 50, 24));
    cv.capsule(W / 2, Hb * 0.55f + bob, W / 2, Hb * 0.1f + bob, std::max(1.5f, m * 0.03f), rgb(110, 70, 40));
    cv.polygon({{W / 2, Hb * 0.12f + bob}, {W * 0.82f, Hb * 0.45f + bob}, {W / 2, Hb * 0.5f + bob}}, rgb(240, 236, 220), 1.5f, rgb(150, 140, 120));
    for (int i = 0; i < 4; ++i) cv.arc(W * (0.15f + 0.23f * i), Hb * 0.92f, W * 0.08f, 2, kPi * 1.1f, kPi * 1.9f, rgb(220, 240, 255));
    return;
  }
  if (it == "BigBoar" || it == "Troop") {
    const bool act = s.state == "Act";
    // The menu hangs the boss from his frame's bottom middle 42 px below the
    // screen and the troop 33 px below it and 65 px left of the right edge,
    // both bobbing 5 px: their feet stand above those rows, and the troop
    // keeps to the part of its frame left of the edge.
    if (it == "BigBoar") {
      paintBoarAt(cv, W / 2, H - 50, std::min(W / 140, (H - 70) / 100), 250, t, act);
    } else {
      const float right = W / 2 + 60;   // the screen's edge, 5 px spare
      const float u = std::min(0.72f, right / 3 / 130);
      for (int i = 0; i < 3; ++i)
        paintBoarAt(cv, right * (0.18f + 0.32f * i), H - 40 - (i % 2) * 12, u, 10 * (i + 1), t + i / 3.0f, act);
    }
    return;
  }
  if (it == "Scarecrow") {
    // It guards its row from the grass strip left of column 0: the handle
    // (the bottom middle) is 2 px right of that strip's middle, and the
    // strip is 34 px wide, so it stands slim, 19 px left of the handle,
    // and sways little.
    const float sc = std::min(W / 90, H / 100);
    cv.save();
    cv.translate(W / 2 - 19, H - 2);
    cv.scale(sc);
    cv.rotate(0.025f * wave);
    cv.capsule(0, 0, 0, -80, 2.5f, rgb(140, 100, 60));
    cv.capsule(-12, -62, 12, -58, 2.5f, rgb(140, 100, 60));
    cv.box(0, -50, 9, 17, 3, rgb(200, 70, 60), 1.5f, rgb(110, 30, 20));
    cv.circle(0, -79, 9, rgb(230, 200, 120), 1.5f, rgb(130, 100, 40));
    cv.ellipse(0, -88, 13, 4, 0, rgb(180, 140, 60));
    cv.box(0, -92, 7, 5, 3, rgb(180, 140, 60));
    cv.restore();
    return;
  }
  drawPlain(cv, s, f);
}

}  // namespace assetgen
