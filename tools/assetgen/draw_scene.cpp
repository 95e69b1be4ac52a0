// Backgrounds (season-coloured fields whose middle shows the battle grid
// where the game lays it, side parts that continue it, menu and loading
// scenes) and the figures that stand on them.
#include <algorithm>
#include <cmath>

#include "assetgen/subject.h"

namespace assetgen {
namespace {

// The battle grid as the game lays it out from the marker picture.
constexpr int kGridRows = 6, kGridCols = 13, kGridTop = 120, kGridLeft = 34, kRowGap = 24, kColGap = 8;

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

int rowTop(int r, int markerH) { return kGridTop + r * (markerH + kRowGap); }
int colLeft(int c, int markerW) { return kGridLeft + c * (markerW + kColGap); }

// Grass with a mown stripe along each grid row, the same in every part, so
// the middle and the sides join.
void field(Canvas& cv, const Season& sn, int markerH, uint32_t seed) {
  const int W = cv.w(), H = cv.h();
  cv.verticalGradient(0, 0, W, H, lighter(sn.grass, 0.08f), darker(sn.grass, 0.08f));
  for (int r = 0; r < kGridRows; ++r)
    if (r % 2 == 0) cv.fillRect(0, rowTop(r, markerH) - kRowGap / 2, W, markerH + kRowGap, withAlpha(sn.grass2, 0.8f));
  // A hedge along the top.
  for (int x = -20; x < W + 40; x += 34) {
    float h = 30 + 14 * noise01(seed, static_cast<uint32_t>(x + 100));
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

void tree(Canvas& cv, float x, float y, float size, Rgba leaf) {
  cv.capsule(x, y, x, y - size * 0.8f, size * 0.12f, rgb(120, 84, 50));
  cv.circle(x, y - size, size * 0.5f, leaf, 2, darker(leaf, 0.4f));
  cv.circle(x - size * 0.3f, y - size * 0.8f, size * 0.35f, leaf);
  cv.circle(x + size * 0.3f, y - size * 0.85f, size * 0.35f, lighter(leaf, 0.1f));
}

void sky(Canvas& cv, int horizon, Rgba top, Rgba bottom) {
  cv.verticalGradient(0, 0, cv.w(), horizon, top, bottom);
}

void hills(Canvas& cv, int horizon, Rgba c, uint32_t seed, float phase) {
  const float W = static_cast<float>(cv.w());
  for (int i = -1; i < 8; ++i) {
    float x = (i + noise01(seed, i) * 0.5f) * 220 - phase;
    cv.ellipse(x, horizon + 40.0f, 200, 110 + 50 * noise01(seed, i + 9), 0, i % 2 ? c : darker(c, 0.1f));
  }
  cv.fillRect(0, horizon + 40, static_cast<int>(W), cv.h() - horizon - 40, c);
}

}  // namespace

void drawBackground(Canvas& cv, const Subject& s, const Frame& f, const Asset& a) {
  const int W = cv.w(), H = cv.h();
  const std::string& st = s.stem;
  const uint32_t seed = stemHash(st);
  const bool fieldSet = s.item != "Canopy" && (st.rfind("bg_tengah", 0) == 0 || st.rfind("bg_kiri", 0) == 0 || st.rfind("bg_kanan", 0) == 0);
  const int mw = a.markerW > 0 ? a.markerW : 64, mh = a.markerH > 0 ? a.markerH : 70;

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
    field(cv, sn, mh, 11 + static_cast<uint32_t>(s.kind));
    if (s.item == "Middle") {
      const bool harvest = s.detail == "6x6";
      const int cols = harvest ? 6 : kGridCols;
      lane(cv, static_cast<float>(colLeft(kGridCols, mw) + 6), static_cast<float>(W), sn, seed);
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
      house(cv, W * 0.45f, 200, W * 0.6f, rgb(200, 70, 60), rgb(120, 60, 50));
      for (int y = rowTop(0, mh) - 12; y < H; y += 40) cv.box(W - 12.0f, static_cast<float>(y), 3, 14, 1, rgb(170, 120, 70));
      cv.capsule(W - 12.0f, 100, W - 12.0f, static_cast<float>(H), 2, rgb(170, 120, 70));
      for (int i = 0; i < 3; ++i) cv.ellipse(40.0f + 30 * i, 420.0f + 90 * i, 18, 12, 0, rgb(226, 196, 90), 2, rgb(150, 120, 40));
    } else if (s.item == "Right") {
      lane(cv, 0, 44, sn, seed);
      for (int i = 0; i < 4; ++i) tree(cv, 110.0f + 20 * (i % 2), 240.0f + 150 * i, 50, sn.snow ? rgb(190, 210, 230) : darker(sn.grass, 0.3f));
    }
    return;
  }
  if (s.item == "Canopy") {   // the top layer over the left part: leaves, clear below
    const Season sn = seasonOf(s.kind, s.variant);
    Rgba leaf = sn.snow ? rgb(214, 228, 242) : darker(sn.grass, 0.3f);
    cv.capsule(W * 0.8f, H * 0.3f, W * 0.85f, H * 0.05f, 8, rgb(120, 84, 50));
    for (int i = 0; i < 14; ++i) {
      float x = W * noise01(seed, i), y = H * 0.45f * noise01(seed + 1, i);
      cv.circle(x, y, 26 + 20 * noise01(seed + 2, i), i % 2 ? leaf : lighter(leaf, 0.1f), 2, darker(leaf, 0.3f));
    }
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
    cv.fillRect(0, 0, W, H, rgb(16, 16, 16));
    return;
  }
  if (lo.find("menuutama") != std::string::npos || lo.find("mainmenu") != std::string::npos) {
    // The main menu: sky over the sea, an island farm to the left.
    const int horizon = H * 55 / 100;
    sky(cv, horizon, rgb(110, 170, 230), rgb(200, 226, 246));
    cv.verticalGradient(0, horizon, W, H - horizon, rgb(60, 130, 200), rgb(30, 80, 150));
    for (int i = 0; i < 30; ++i) {
      float x = W * noise01(seed, i), y = horizon + 10 + (H - horizon - 20) * noise01(seed + 1, i);
      cv.arc(x, y, 10, 2, kPi * 1.15f, kPi * 1.85f, rgb(200, 230, 250, 180));
    }
    if (!right) {
      cv.ellipse(left ? W * 0.5f : W * 0.08f, static_cast<float>(horizon) + 20, left ? W * 0.7f : 260, 90, 0, rgb(220, 200, 140));
      cv.ellipse(left ? W * 0.5f : W * 0.06f, static_cast<float>(horizon), left ? W * 0.6f : 230, 70, 0, rgb(104, 176, 70));
    }
    return;
  }
  if (lo.find("loading") != std::string::npos) {
    const int horizon = H * 60 / 100;
    sky(cv, horizon + 60, rgb(250, 190, 120), rgb(250, 236, 190));
    if (!left && !right) cv.circle(W * 0.75f, H * 0.25f, 60, rgb(255, 236, 150));
    hills(cv, horizon, rgb(110, 170, 76), seed, left ? 180.0f : right ? -900.0f : 0.0f);
    if (!left && !right) {
      house(cv, W * 0.25f, horizon + 20.0f, 140, rgb(200, 70, 60), rgb(120, 60, 50));
    }
    return;
  }
  if (lo.find("guide_bg_tengah") != std::string::npos) {
    // The guide book: a cover round two pages. The right page is a window
    // the level's advice scrolls behind, the scroll bar's groove beside it;
    // both stay clear, since the book is drawn over them.
    cv.verticalGradient(0, 0, W, H, rgb(120, 70, 40), rgb(90, 50, 30));
    cv.box(W * 0.5f, H * 0.5f, W * 0.5f - 14, H * 0.5f - 14, 18, rgb(246, 236, 210), 3, rgb(80, 46, 26));
    cv.capsule(300, 26, 300, static_cast<float>(H - 26), 3, rgb(200, 180, 140));
    cv.box(588, 412.5f, 288, 322, 8, rgb(150, 110, 70), 3, rgb(80, 46, 26));
    cv.box(951, 412, 26, 216, 8, rgb(150, 110, 70), 3, rgb(80, 46, 26));
    // The season's and the level's digits stand at x 804 and 831 from y 67:
    // a dash between them.
    cv.box(834, 79, 4, 1.5f, 0.5f, rgb(60, 40, 24));
    cv.clearRect(308, 99, 560, 627);
    cv.clearRect(931, 202, 40, 420);
    return;
  }
  // Any other scene: a soft room (its words, where it has any, come from the text table).
  Rgba base = hsv(static_cast<float>(seed % 360) + 47.0f * f.cell, 0.25f, 0.75f);
  cv.verticalGradient(0, 0, W, H, lighter(base, 0.2f), darker(base, 0.2f));
  for (int x = 0; x < W; x += 96) cv.fillRect(x, 0, 2, H, withAlpha(lighter(base, 0.3f), 0.6f));
  if (lo.find("trophy_bg_tengah") != std::string::npos) {
    // The trophy room's sixteen places, where the game stands each trophy
    // (only the won ones are drawn; the others answer the pointer too), from
    // (138, 262), in four rows.
    static const float kPlaces[16][2] = {{0, 0},   {130, 0},   {257, 0},   {383, 0},   {0, 150},   {129, 150},
                                         {253, 151}, {382, 151}, {0, 309}, {129, 309}, {258, 309}, {387, 309},
                                         {1, 470},   {128, 470}, {258, 470}, {390, 470}};
    for (const auto& p : kPlaces) {
      const float x = 138 + p[0], y = 262 + p[1];
      cv.box(x, y - 8, 62, 64, 14, withAlpha(darker(base, 0.35f), 0.35f), 2, withAlpha(darker(base, 0.5f), 0.5f));
      cv.box(x, y + 34, 52, 6, 3, withAlpha(darker(base, 0.5f), 0.6f));
    }
  }
}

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
    house(cv, W / 2, H * 0.55f + bob, m * 0.85f, s.disabled ? rgb(170, 170, 170) : rgb(240, 226, 190), roof);
    if (!s.disabled) {
      cv.capsule(W * 0.72f, H * 0.28f + bob, W * 0.72f, H * 0.08f + bob, 1.2f, rgb(90, 60, 30));
      cv.polygon({{W * 0.72f, H * 0.08f + bob}, {W * 0.86f, H * (0.12f + 0.02f * wave) + bob}, {W * 0.72f, H * 0.16f + bob}}, roof);
    } else {
      cv.box(W / 2, H * 0.62f, m * 0.1f, m * 0.08f, 2, rgb(200, 170, 60), 1, rgb(110, 80, 20));
      cv.arc(W / 2, H * 0.55f, m * 0.07f, 3, kPi, 2 * kPi, rgb(170, 170, 180));
    }
    return;
  }
  if (it == "Boat") {
    const float bob = 3 * wave;
    cv.polygon({{W * 0.08f, H * 0.55f + bob}, {W * 0.92f, H * 0.55f + bob}, {W * 0.78f, H * 0.85f + bob}, {W * 0.2f, H * 0.85f + bob}},
               rgb(150, 100, 56), 2, rgb(80, 50, 24));
    cv.capsule(W / 2, H * 0.55f + bob, W / 2, H * 0.1f + bob, std::max(1.5f, m * 0.03f), rgb(110, 70, 40));
    cv.polygon({{W / 2, H * 0.12f + bob}, {W * 0.82f, H * 0.45f + bob}, {W / 2, H * 0.5f + bob}}, rgb(240, 236, 220), 1.5f, rgb(150, 140, 120));
    for (int i = 0; i < 4; ++i) cv.arc(W * (0.15f + 0.23f * i), H * 0.92f, W * 0.08f, 2, kPi * 1.1f, kPi * 1.9f, rgb(220, 240, 255));
    return;
  }
  if (it == "BigBoar" || it == "Troop") {
    const bool act = s.state == "Act";
    if (it == "BigBoar") {
      paintBoarAt(cv, W / 2, H - 4, std::min(W / 140, (H - 20) / 100), 250, t, act);
    } else {
      for (int i = 0; i < 3; ++i)
        paintBoarAt(cv, W * (0.25f + 0.25f * i), H - 6 - (i % 2) * 12, std::min(W / 420, H / 110), 10 * (i + 1), t + i / 3.0f, act);
    }
    return;
  }
  if (it == "Scarecrow") {
    const float sc = std::min(W / 90, H / 100);
    cv.save();
    cv.translate(W / 2, H - 2);
    cv.scale(sc);
    cv.rotate(0.08f * wave);
    cv.capsule(0, 0, 0, -80, 3, rgb(140, 100, 60));
    cv.capsule(-34, -60, 34, -60, 3, rgb(140, 100, 60));
    cv.box(0, -52, 16, 18, 4, rgb(200, 70, 60), 1.5f, rgb(110, 30, 20));
    cv.circle(0, -82, 12, rgb(230, 200, 120), 1.5f, rgb(130, 100, 40));
    cv.ellipse(0, -93, 20, 5, 0, rgb(180, 140, 60));
    cv.box(0, -98, 10, 6, 3, rgb(180, 140, 60));
    cv.restore();
    return;
  }
  drawPlain(cv, s, f);
}

}  // namespace assetgen
