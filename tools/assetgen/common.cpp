// What the painters share: kind colours, labels and the small icons that
// bags, cursors, balloons and buttons carry.
#include <algorithm>
#include <cmath>

#include "assetgen/names.h"
#include "assetgen/subject.h"

namespace assetgen {

// Delegates to pathHash, so a stem's seed depends only on its text and matches wherever the same
// stem is hashed.
uint32_t stemHash(const std::string& s) { return pathHash(s); }

// Gives a repeatable pseudo-random value in [0, 1) for each (seed, i) pair, with no state kept
// between calls.
float noise01(uint32_t seed, uint32_t i) {
  // The index is multiplied before mixing, so neighbouring indices under one seed land far apart
  // before the shift-multiply rounds below.
  uint32_t h = seed ^ (i * 0x9E3779B9u);
  h ^= h >> 16; h *= 0x7feb352du; h ^= h >> 15; h *= 0x846ca68bu; h ^= h >> 16;
  // Only the low 24 bits are kept and divided by 2^24, so the largest result is 16777215 /
  // 16777216, just under 1, and 1.0 never appears.
  return (h & 0xffffff) / 16777216.0f;
}

// Kinds step round the colour wheel by the golden angle: neighbours in the
// list never look alike, and a kind keeps its colour in every strip.
Rgba boarColour(int kind) {
  // Kind 0 has no number to step the hue from, so it gets one fixed colour.
  if (kind == 0) return rgb(150, 130, 120);
  // A kind's plain and armoured forms are one boar: the same hue, the plain
  // one a shade lighter.
  int number = kind / 10, form = kind % 10;
  // For example, kind 42 gives number 4 and hue 4 × 137.508 = 550.032, which wraps to 190.032
  // degrees.
  float hue = std::fmod(number * 137.508f, 360.0f);
  // Forms 1 and 3 count as plain. Kind 41 gets the same hue as kind 42 with value 0.71 instead of
  // 0.66.
  float plain = form == 1 || form == 3 ? 0.05f : 0.0f;
  // Muted, so they read as hides; browns and greys by turns.
  Rgba tint = hsv(hue, 0.32f + 0.05f * (number % 3), 0.66f + 0.04f * (number % 4) + plain);
  // Every kind, whatever its hue, is pulled a quarter of the way toward the same brown.
  return mix(tint, rgb(150, 110, 84), 0.25f);
}

Rgba weaponColour(int k) {
  // The table is indexed by k - 1, so its order is the weapon numbering from 1 to 24.
  static const Rgba kColours[] = {
      rgb(214, 222, 60),  rgb(222, 52, 40),   rgb(60, 150, 50),   rgb(150, 205, 90),  rgb(150, 46, 62),
      rgb(150, 106, 58),  rgb(238, 196, 214), rgb(244, 128, 30),  rgb(160, 62, 176),  rgb(196, 150, 226),
      rgb(50, 130, 84),   rgb(226, 48, 140),  rgb(226, 158, 40),  rgb(178, 116, 206), rgb(110, 182, 40),
      rgb(246, 150, 80),  rgb(220, 190, 130), rgb(250, 236, 140), rgb(176, 220, 246), rgb(34, 100, 56),
      rgb(90, 190, 110),  rgb(128, 88, 50),   rgb(40, 168, 150),  rgb(246, 206, 30),
  };
  // Zero, negative and out-of-range numbers all get the fallback green and never read outside the
  // table.
  return k >= 1 && k <= 24 ? kColours[k - 1] : rgb(120, 180, 90);
}

Rgba fruitColour(int seed) {
  // There are sixteen entries, for seeds 1 to 16. Seeds 17 to 24 have no entry and fall through to
  // the fallback.
  static const Rgba kColours[] = {
      rgb(222, 226, 60),  rgb(226, 50, 40),   rgb(56, 150, 48),   rgb(130, 200, 80),  rgb(240, 236, 236),
      rgb(246, 126, 28),  rgb(190, 110, 210), rgb(228, 46, 140),  rgb(232, 170, 40),  rgb(186, 120, 170),
      rgb(246, 148, 70),  rgb(250, 226, 90),  rgb(240, 136, 30),  rgb(60, 150, 70),   rgb(140, 96, 56),
      rgb(250, 214, 40),
  };
  // Seeds 25 and 26 are checked before the table bounds, so they keep their own colours even
  // though they lie outside the table.
  if (seed == 25) return rgb(226, 196, 90);   // paddy
  if (seed == 26) return rgb(96, 176, 60);    // grass
  return seed >= 1 && seed <= 16 ? kColours[seed - 1] : rgb(200, 80, 60);
}

// Draws a named icon centred on (x, y). Names are matched exactly and case-sensitively, and any
// unknown name gets the plain disc at the end.
void drawIcon(Canvas& cv, const std::string& icon, float x, float y, float size, Rgba c, Rgba metal) {
  // For example, size 20 gives u = 0.5, so the ±20 drawing square becomes 20 px across.
  const float u = size / 40.0f;   // icons are drawn on a 40-unit square
  // A metal with zero alpha means "no metal given", and the default steel grey is used in its
  // place.
  const Rgba ink = darker(c, 0.55f), wood = rgb(150, 100, 56), steel = metal.a > 0 ? metal : rgb(150, 160, 178);
  // The translate and scale stay inside this save, and every branch ends at the one restore below,
  // so the caller's transform comes back unchanged.
  cv.save();
  cv.translate(x, y);
  cv.scale(u);
  // Water and Watercan share one outer test and are then split, so both names stay out of the long
  // chain that follows.
  if (icon == "Water" || icon == "Watercan") {
    if (icon == "Water") {
      cv.polygon({{0, -17}, {-10, 2}, {10, 2}}, rgb(80, 160, 240));
      cv.circle(0, 5, 11, rgb(80, 160, 240), 2, rgb(30, 80, 160));
      cv.circle(-4, 3, 3, rgb(200, 230, 255));
    } else {
      cv.box(-2, 4, 13, 11, 4, c, 2, ink);
      cv.capsule(10, 2, 19, -9, 3, c, 1.5f, ink);
      cv.arc(-4, -6, 9, 3, kPi, 2 * kPi, ink);
    }
  } else if (icon == "Fertilizer") {
    cv.box(0, 3, 13, 15, 5, rgb(206, 180, 120), 2, rgb(120, 90, 50));
    cv.box(0, -13, 8, 3, 2, rgb(170, 140, 90));
    cv.circle(0, 4, 6, rgb(90, 170, 60));
  } else if (icon == "Bugspray") {
    cv.box(0, 5, 9, 14, 3, rgb(220, 70, 60), 2, rgb(120, 30, 30));
    cv.box(0, -11, 5, 3, 1, steel);
    cv.capsule(4, -12, 12, -14, 2, steel);
    // Three droplets trail diagonally from the nozzle, from (15, -17) to (21, -11).
    for (int i = 0; i < 3; ++i) cv.circle(15 + 3 * i, -17 + 3 * i, 1.5f, rgb(230, 240, 250));
  } else if (icon == "Grass" || icon == "Hay") {
    Rgba g = icon == "Hay" ? rgb(226, 196, 90) : rgb(90, 176, 60);
    // Five blades stand on bases 6 units apart. Each tip is at y = -14 + 4|i|, so the middle blade
    // reaches -14 and the outer ones reach -6.
    for (int i = -2; i <= 2; ++i) cv.polygon({{i * 6.0f - 3, 16}, {i * 6.0f + 3, 16}, {i * 8.0f, -14 + std::abs(i) * 4.0f}}, g, 1, darker(g, 0.4f));
    if (icon == "Hay") cv.box(0, 6, 16, 3, 1, rgb(180, 60, 40));
  } else if (icon == "Paddy") {
    cv.capsule(0, 16, 0, -8, 1.5f, rgb(120, 160, 60));
    for (int i = 0; i < 5; ++i) {
      // The grains are paired on each side of the stem, five rows 5 units apart from y = -10 to
      // 10, and each pair is tilted in opposite directions.
      cv.ellipse(-4, -10 + i * 5.0f, 3, 2, 0.6f, rgb(226, 196, 90));
      cv.ellipse(4, -10 + i * 5.0f, 3, 2, -0.6f, rgb(226, 196, 90));
    }
  } else if (icon == "Cutter" || icon == "Sickle") {
    cv.capsule(-8, 16, -2, 2, 3, wood);
    // The same arc is drawn twice: first thick and dark, then thinner and light, so the blade
    // shows an edge.
    cv.arc(4, -4, 11, 5.5f, -kPi * 0.95f, 0.2f, darker(steel, 0.5f));
    cv.arc(4, -4, 11, 3, -kPi * 0.95f, 0.2f, lighter(steel, 0.2f));
  } else if (icon == "Hoe") {
    cv.capsule(-10, 16, 8, -12, 2.5f, wood);
    cv.polygon({{4, -16}, {16, -12}, {14, -4}, {6, -9}}, steel, 1, darker(steel, 0.5f));
  } else if (icon == "Hammer") {
    cv.capsule(0, 17, 0, -6, 3, wood);
    cv.box(0, -11, 13, 6, 2, steel, 2, darker(steel, 0.5f));
  } else if (icon == "Axe") {
    cv.capsule(-4, 17, 2, -14, 2.5f, wood);
    cv.polygon({{0, -16}, {14, -20}, {16, -4}, {2, -6}}, steel, 1, darker(steel, 0.5f));
  } else if (icon == "Shovel") {
    cv.capsule(0, -17, 0, 4, 2.5f, wood);
    cv.box(0, -16, 6, 2, 1, wood);
    cv.polygon({{-9, 4}, {9, 4}, {7, 14}, {0, 19}, {-7, 14}}, steel, 1.5f, darker(steel, 0.5f));
  } else if (icon == "Shears") {
    cv.box(-2, 2, 12, 9, 3, rgb(80, 130, 200), 2, rgb(30, 60, 110));
    // Four teeth run down the right side at 4-unit steps.
    for (int i = 0; i < 4; ++i) cv.polygon({{10, -6.0f + i * 4}, {19, -5.0f + i * 4}, {10, -3.0f + i * 4}}, steel);
  } else if (icon == "Clippers") {   // the shop's shearing machine: a pair of shears
    const Rgba grip = rgb(200, 70, 50), gripInk = rgb(110, 30, 20);
    cv.polygon({{-1, -3}, {16, -18}, {19, -15}, {3, 1}}, steel, 1.5f, darker(steel, 0.5f));
    cv.polygon({{-1, 3}, {18, -4}, {19, 0}, {2, 5}}, steel, 1.5f, darker(steel, 0.5f));
    cv.capsule(-9, 9, 1, 1, 2.5f, grip, 1, gripInk);
    cv.capsule(-3, 14, 2, 3, 2.5f, grip, 1, gripInk);
    cv.ring(-11, 11, 5, 2.5f, grip);
    cv.ring(-4, 16, 5, 2.5f, grip);
    cv.circle(1, 1, 2, darker(steel, 0.5f));
  } else if (icon == "Sheaf") {   // paddy as the shop sells it: a bound sheaf
    const Rgba stalk = rgb(150, 130, 50), ear = rgb(232, 190, 70), earInk = rgb(140, 100, 20);
    for (int i = -2; i <= 2; ++i) {
      const float tx = i * 5.0f, ty = -10 + std::abs(i) * 2.0f;
      cv.capsule(i * 1.5f, 17, tx, ty, 1.2f, stalk);
      // Each stalk carries three ears that alternate left and right of its tip, each 4 units above
      // the last.
      for (int k = 0; k < 3; ++k) cv.ellipse(tx + (k % 2 ? 2.5f : -2.5f), ty - 2 - k * 4.0f, 2.5f, 3.5f, 0, ear, 1, earInk);
    }
    cv.box(0, 7, 7, 2, 1, rgb(180, 60, 40), 1, rgb(100, 30, 20));
  } else if (icon == "Sell" || icon == "Coin") {
    cv.circle(0, 0, 15, rgb(246, 200, 50), 3, rgb(170, 120, 20));
    cv.box(0, 0, 2, 9, 1, rgb(170, 120, 20));
    cv.arc(0, -3, 5, 2.5f, kPi * 0.5f, kPi * 1.9f, rgb(170, 120, 20));
  } else if (icon == "Purse") {
    // A tied sack of coins, a coin on its belly.
    cv.ellipse(0, 7, 15, 12.5f, 0, c, 2, ink);
    cv.polygon({{-7, -6}, {7, -6}, {11, -14}, {4, -11}, {0, -16}, {-4, -11}, {-11, -14}}, c, 2, ink);
    cv.box(0, -6, 8, 2.5f, 1, rgb(190, 50, 40), 1, rgb(110, 24, 20));
    cv.circle(0, 8, 7.5f, rgb(246, 200, 50), 1.5f, rgb(170, 120, 20));
    cv.box(0, 8, 1.2f, 4.5f, 0.5f, rgb(170, 120, 20));
  } else if (icon == "Book") {
    // An open book: two pages on a cover, lines of writing on each.
    cv.polygon({{-18, -10}, {0, -6}, {18, -10}, {18, 14}, {0, 18}, {-18, 14}}, c, 2, ink);
    cv.polygon({{-16, -13}, {-1, -9}, {-1, 14}, {-16, 10}}, rgb(252, 248, 232), 1.5f, rgb(120, 100, 80));
    cv.polygon({{16, -13}, {1, -9}, {1, 14}, {16, 10}}, rgb(252, 248, 232), 1.5f, rgb(120, 100, 80));
    for (int i = 0; i < 4; ++i) {
      // The lines of writing sit at y = -7, -2, 3 and 8 and slope in mirror on the two pages.
      const float y = -7.0f + 5.0f * static_cast<float>(i);
      cv.capsule(-13, y, -4, y + 2.4f, 0.7f, rgb(140, 130, 120));
      cv.capsule(4, y + 2.4f, 13, y, 0.7f, rgb(140, 130, 120));
    }
  } else if (icon == "Milker") {
    cv.polygon({{-11, -8}, {11, -8}, {8, 15}, {-8, 15}}, steel, 2, darker(steel, 0.5f));
    cv.ellipse(0, -8, 11, 3, 0, rgb(250, 250, 250));
    cv.arc(0, -8, 12, 2, kPi, 2 * kPi, darker(steel, 0.4f));
  } else if (icon == "Pot") {
    cv.polygon({{-13, -4}, {13, -4}, {9, 16}, {-9, 16}}, rgb(200, 110, 60), 2, rgb(120, 60, 30));
    cv.box(0, -6, 15, 3, 1, rgb(210, 120, 70));
    cv.capsule(0, -8, 0, -16, 1.5f, rgb(90, 170, 60));
    cv.ellipse(-4, -15, 4, 2, 0.5f, rgb(90, 170, 60));
  } else if (icon == "Net") {
    cv.circle(0, 0, 16, rgb(190, 170, 120, 90), 2, rgb(150, 120, 70));
    for (int i = -2; i <= 2; ++i) {
      // Five cords run each way at 6-unit steps. They end at ±15, just inside the rim of radius
      // 16.
      cv.capsule(i * 6.0f, -15, i * 6.0f, 15, 0.8f, rgb(150, 120, 70));
      cv.capsule(-15, i * 6.0f, 15, i * 6.0f, 0.8f, rgb(150, 120, 70));
    }
  } else if (icon == "Bomb") {
    cv.circle(-2, 4, 13, rgb(60, 64, 80), 2, rgb(24, 24, 30));
    cv.circle(-6, 0, 3, rgb(140, 150, 170));
    cv.arc(6, -10, 6, 2, -kPi * 0.9f, -0.1f, rgb(170, 130, 80));
    // A five-point spark sits where the fuse arc ends.
    cv.star(12, -12, 5, 2, 5, 0, rgb(255, 220, 80));
  } else if (icon == "Flame") {
    cv.polygon({{0, -18}, {12, 2}, {8, 14}, {-8, 14}, {-12, 2}}, rgb(240, 110, 30));
    cv.circle(0, 6, 11, rgb(240, 110, 30));
    cv.circle(0, 8, 6, rgb(255, 220, 90));
  } else if (icon == "Star") {
    cv.star(0, 1, 17, 7.5f, 5, 0, c, 2, ink);
  } else if (icon == "Tick") {
    cv.capsule(-10, 0, -3, 8, 3.5f, c);
    cv.capsule(-3, 8, 12, -10, 3.5f, c);
  } else if (icon == "Seed") {
    cv.box(0, 3, 12, 15, 3, rgb(230, 210, 160), 2, rgb(140, 110, 60));
    cv.circle(0, 3, 7, c);
  } else {
    // This is the fallback for any name not listed above: a disc in the given colour.
    cv.circle(0, 0, 14, c, 2, ink);
  }
  cv.restore();
}

}  // namespace assetgen
