// Weapon plants (a stem and leaves under a head that tells the family) and
// crops (a plant that grows across its cells, fruit in the kind's colour).
#include <algorithm>
#include <cmath>

#include "assetgen/subject.h"

namespace assetgen {
namespace {

enum class Head {
  Shooter, Dual, Missile, Multi, Cannon, Snow, Wall, Pole, Spiky, Bomb, Mine, Jaw, Flower, Aura, Ginseng, Fan,
  Grass, Vine, Ball,
};

// Maps a kind from 1 to 24 to its head family through the 24-entry table at index k - 1; any other
// kind, zero and negatives included, falls back to Shooter. For example, kind 5 gives Wall, kind
// 10 gives Mine and kind 24 gives Cannon.
Head headOf(int k) {
  static const Head kHeads[] = {
      Head::Shooter, Head::Shooter, Head::Bomb,   Head::Dual,  Head::Wall,  Head::Jaw,   Head::Pole,  Head::Missile,
      Head::Flower,  Head::Mine,    Head::Spiky,  Head::Shooter, Head::Shooter, Head::Aura, Head::Grass, Head::Bomb,
      Head::Ginseng, Head::Multi,   Head::Snow,   Head::Vine,  Head::Bomb,  Head::Ball,  Head::Fan,   Head::Cannon,
  };
  return k >= 1 && k <= 24 ? kHeads[k - 1] : Head::Shooter;
}

// For these six families paintStem draws no stem: it returns a fixed head position over the soil.
bool stemless(Head h) { return h == Head::Wall || h == Head::Pole || h == Head::Spiky || h == Head::Ball || h == Head::Grass || h == Head::Mine; }
// drawWeapon turns the Attack and Dead states of these two families into an explosion instead of a
// plant.
bool bombLike(Head h) { return h == Head::Bomb || h == Head::Mine; }

const Rgba kLeaf = rgb(70, 160, 60), kLeafInk = rgb(30, 80, 30), kSoil = rgb(130, 92, 56), kSoilInk = rgb(80, 54, 30);

// Animation inputs for paintHead: recoil pushes the head back 5 units per unit, open spreads the
// jaws from 0 to 1, flash scales the muzzle star, swell enlarges a bomb by up to 25%, aim turns
// barrels in radians, and spin is a phase in cycles. damage starts at 1 and removes hedge clumps
// or adds cracks as it rises.
struct HeadPose {
  float recoil = 0, open = 0, flash = 0, swell = 0, aim = 0, spin = 0;
  int damage = 1;
};

// The head, centred at (x, y), about 40 units across.
void paintHead(Canvas& cv, int k, float x, float y, const HeadPose& hp) {
  // The family sets the shape, while the colour comes from the exact kind, so kinds that share a
  // family can still differ in colour.
  const Head h = headOf(k);
  const Rgba c = weaponColour(k), ink = darker(c, 0.6f), dark = darker(c, 0.3f);
  cv.save();
  // A recoil of 1 shifts the whole head 5 units to the left, away from barrels that point along
  // +x.
  cv.translate(x - 5 * hp.recoil, y);
  // Each barrel gets its own save and rotate so that aim turns only the barrel. It starts 8 units
  // from the centre, its ring marks the muzzle, and the flash star sits r + 4 beyond it: with
  // length 16 and radius 6, the star is centred at x 34 with an outer radius of 13.2 * flash.
  auto barrel = [&](float by, float len, float r) {
    cv.save();
    cv.rotate(hp.aim);
    cv.capsule(8, by, 8 + len, by, r, dark, 1.5f, ink);
    cv.ring(8 + len, by, r * 0.8f, 2, ink);
    if (hp.flash > 0) cv.star(12 + len + r, by, r * 2.2f * hp.flash, r * hp.flash, 7, 0.3f, rgb(255, 236, 120, 230));
    cv.restore();
  };
  switch (h) {
    case Head::Shooter:
    case Head::Snow:
      barrel(0, 16, 6);
      // Kind 1 gets a star head that never swells; every other Shooter or Snow kind gets a circle
      // that grows by 4 units at full swell.
      if (k == 1) cv.star(0, 0, 19, 10, 5, 0.1f, c, 2, ink);
      else cv.circle(0, 0, 16 + hp.swell * 4, c, 2, ink);
      if (k == 13) for (int i = -1; i <= 1; ++i) cv.polygon({{i * 6.0f - 3, -13}, {i * 6.0f + 3, -13}, {i * 8.0f, -26}}, kLeaf, 1, kLeafInk);
      if (k == 19) cv.ellipse(-2, -12, 12, 4, 0, rgb(250, 252, 255));
      cv.circle(-6, -4, 3, rgb(30, 26, 24));
      cv.circle(-6.5f, -5, 1, rgb(255, 255, 255));
      break;
    case Head::Dual:
      barrel(-7, 14, 4.5f);
      barrel(7, 14, 4.5f);
      cv.ellipse(0, 0, 12, 18, 0, c, 2, ink);
      cv.circle(-4, -6, 2.5f, rgb(30, 26, 24));
      break;
    case Head::Missile:
      cv.save();
      cv.rotate(hp.aim - 0.5f);
      cv.polygon({{-12, -7}, {-12, 7}, {26, 0}}, c, 2, ink);
      for (int i = 0; i < 3; ++i) cv.capsule(-14, -2.0f + 2 * i, -22, -6.0f + 4 * i, 2, kLeaf);
      cv.restore();
      break;
    case Head::Multi:
      cv.save();
      cv.rotate(hp.aim);
      for (int i = -1; i <= 1; ++i) cv.capsule(6, i * 5.0f, 26, i * 5.0f, 2.5f, rgb(110, 110, 120), 1, rgb(50, 50, 60));
      if (hp.flash > 0) cv.star(30, 0, 10 * hp.flash, 4 * hp.flash, 7, 0, rgb(255, 236, 120, 230));
      cv.restore();
      cv.capsule(0, -16, 0, 16, 10, c, 2, ink);
      for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 2; ++i) cv.circle(-3.0f + 6 * i, -10.0f + 7 * j, 2.2f, darker(c, 0.15f));
      cv.polygon({{-10, 12}, {-2, 18}, {-14, -6}}, kLeaf);
      break;
    case Head::Cannon:
      barrel(-2, 22, 8);
      cv.arc(0, 4, 16, 10, kPi * 0.55f, kPi * 1.45f, c);
      cv.circle(-8, -6, 2.5f, rgb(30, 26, 24));
      break;
    case Head::Wall: {
      // The hawthorn: a thorny hedge bush that stands in the way, dark
      // leaves in clumps, white thorns round its edge and its red haws; it
      // loses clumps as it is eaten (damage 2 and 3).
      const Rgba leafDark = rgb(46, 118, 46), leafInk = rgb(22, 64, 24);
      const float hw = 22, hh = 24;
      // Twelve thorns at even angles, each with its base on the ellipse 2 units inside the 22 x 24
      // half-size and its tip 6 units outside it.
      for (int i = 0; i < 12; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / 12;
        cv.polygon({{std::cos(a - 0.12f) * (hw - 2), std::sin(a - 0.12f) * (hh - 2)},
                    {std::cos(a + 0.12f) * (hw - 2), std::sin(a + 0.12f) * (hh - 2)},
                    {std::cos(a) * (hw + 6), std::sin(a) * (hh + 6)}},
                   rgb(244, 240, 214), 1, rgb(120, 110, 80));
      }
      const Pt clumps[] = {{-11, 8}, {11, 8}, {0, 10}, {-12, -7}, {12, -7}, {0, -12}, {0, 0}};
      // Clumps are dropped from the end of the list: damage 1 shows all 7, damage 2 hides the
      // centre one, and damage 3 or more also hides the top and upper-right clumps, leaving 4.
      const int shown = hp.damage >= 3 ? 4 : hp.damage == 2 ? 6 : 7;
      for (int i = 0; i < shown; ++i)
        cv.circle(clumps[i].x, clumps[i].y, i == 6 ? 13 : 12, i % 2 ? kLeaf : leafDark, 2, leafInk);
      const Pt haws[] = {{-14, 2}, {15, -1}, {-5, -15}, {8, 13}, {4, -6}};
      for (const Pt& b : haws) {
        cv.circle(b.x, b.y, 3.4f, c, 1, ink);
        cv.circle(b.x - 1, b.y - 1.2f, 1, rgb(255, 220, 220));
      }
      cv.circle(-7, -2, 3, rgb(250, 250, 240), 1, rgb(30, 26, 24));
      cv.circle(7, -2, 3, rgb(250, 250, 240), 1, rgb(30, 26, 24));
      cv.circle(-6.5f, -1.5f, 1.5f, rgb(30, 26, 24));
      cv.circle(7.5f, -1.5f, 1.5f, rgb(30, 26, 24));
      break;
    }
    case Head::Pole:
    case Head::Spiky: {
      // Pole is a tall narrow box (13 x 30 half-size), and Spiky is a squat wide one (22 x 24).
      float hw = h == Head::Pole ? 13 : 22, hh = h == Head::Pole ? 30 : 24;
      cv.box(0, 0, hw, hh, 8, c, 2.5f, ink);
      cv.box(-hw * 0.3f, -hh * 0.3f, hw * 0.3f, hh * 0.4f, 4, lighter(c, 0.25f));
      if (h == Head::Spiky)
        for (int i = 0; i < 6; ++i) {
          // Six thorns run evenly from -hh + 6 to hh - 6 down each side; for Spiky that is y -18
          // to 18 in steps of 7.2.
          float yy = -hh + 6 + i * (2 * hh - 12) / 5;
          cv.polygon({{hw - 1, yy - 2}, {hw - 1, yy + 2}, {hw + 6, yy}}, rgb(240, 240, 210));
          cv.polygon({{-hw + 1, yy - 2}, {-hw + 1, yy + 2}, {-hw - 6, yy}}, rgb(240, 240, 210));
        }
      if (h == Head::Pole) for (int i = -1; i <= 1; ++i) cv.polygon({{i * 5.0f - 3, -hh + 2}, {i * 5.0f + 3, -hh + 2}, {i * 7.0f, -hh - 12}}, kLeaf);
      // Damage shows as cracks.
      for (int d = 1; d < hp.damage; ++d) {
        float cx = (d == 1 ? 6.0f : -7.0f);
        cv.capsule(cx, -hh * 0.6f, cx - 5, -hh * 0.1f, 1.2f, ink);
        cv.capsule(cx - 5, -hh * 0.1f, cx + 2, hh * 0.4f, 1.2f, ink);
      }
      cv.circle(-hw * 0.35f, -hh * 0.25f, 2.5f, rgb(30, 26, 24));
      cv.circle(hw * 0.25f, -hh * 0.25f, 2.5f, rgb(30, 26, 24));
      break;
    }
    case Head::Bomb:
    case Head::Mine: {
      // Mines use radius 13 and bombs 17, and full swell multiplies these by 1.25; a swelling bomb
      // reaches 21.25.
      float r = (h == Head::Mine ? 13 : 17) * (1 + 0.25f * hp.swell);
      // Kind 21 replaces its weapon colour with a fixed green and adds three short dark arcs near
      // its top.
      Rgba b = k == 21 ? rgb(90, 180, 110) : c;
      cv.circle(0, 0, r, b, 2, darker(b, 0.6f));
      if (k == 21) for (int i = -1; i <= 1; ++i) cv.arc(0, 0, r * 0.7f, 2.5f, -kPi * 0.5f + i * 0.5f - 0.2f, -kPi * 0.5f + i * 0.5f + 0.2f, darker(b, 0.4f));
      cv.circle(-r * 0.35f, -r * 0.35f, r * 0.22f, lighter(b, 0.5f));
      // A fuse arc rises over the upper right, and the spark at its tip turns with spin and grows
      // by 3 units at full flash.
      cv.arc(r * 0.4f, -r - 5, 6, 2, -kPi, -0.1f, rgb(170, 130, 80));
      cv.star(r * 0.4f + 6, -r - 6, 5 + 3 * hp.flash, 2, 6, hp.spin, rgb(255, 220, 80));
      // Past half swell a pale overlay whitens the bomb: its alpha is 120 * (swell - 0.5) * 2,
      // which reaches 120 at full swell.
      if (hp.swell > 0.5f) cv.circle(0, 0, r, rgb(255, 250, 220, static_cast<int>(120 * (hp.swell - 0.5f) * 2)));
      break;
    }
    case Head::Jaw:
    case Head::Flower: {
      // o runs from 0.15 (nearly shut) to 1 (wide open), and the upper and lower jaws tilt apart
      // by 0.55 * o radians each.
      const float o = 0.15f + 0.85f * hp.open;
      if (h == Head::Flower)
        for (int i = 0; i < 6; ++i) cv.ellipse(-10 * std::cos(i * 1.05f), -10 * std::sin(i * 1.05f), 9, 5, i * 1.05f, lighter(c, 0.3f));
      cv.save();
      cv.rotate(-0.55f * o);
      cv.arc(0, 0, 16, 9, -kPi, 0, c);
      for (int i = 0; i < 4; ++i) cv.polygon({{4.0f + i * 5, -1}, {8.0f + i * 5, -1}, {6.0f + i * 5, 5}}, rgb(250, 250, 236));
      cv.restore();
      cv.save();
      cv.rotate(0.55f * o);
      cv.arc(0, 0, 16, 9, 0, kPi, dark);
      for (int i = 0; i < 4; ++i) cv.polygon({{4.0f + i * 5, 1}, {8.0f + i * 5, 1}, {6.0f + i * 5, -5}}, rgb(250, 250, 236));
      cv.restore();
      cv.circle(-6, -12, 2.5f, rgb(30, 26, 24));
      break;
    }
    case Head::Aura:
    case Head::Ginseng:
      for (int i = 0; i < 3; ++i) {
        // Three rings a third of a cycle apart grow from radius 14 to 38 and fade to nothing as
        // they reach 38; at spin 0 their radii are 14, 22 and 30.
        float r = 14 + std::fmod(hp.spin + i / 3.0f, 1.0f) * 24;
        cv.ring(0, 0, r, 2, withAlpha(lighter(c, 0.4f), 0.8f * (1 - (r - 14) / 24)));
      }
      if (h == Head::Ginseng) {
        cv.ellipse(0, 2, 10, 16, 0, c, 2, ink);
        cv.capsule(-6, 14, -12, 22, 2.5f, c);
        cv.capsule(6, 14, 12, 22, 2.5f, c);
      } else {
        cv.circle(0, 2, 14, c, 2, ink);
        cv.polygon({{-4, -10}, {4, -10}, {0, -24}}, c, 1.5f, ink);
      }
      cv.circle(-4, 0, 2.2f, rgb(30, 26, 24));
      cv.circle(4, 0, 2.2f, rgb(30, 26, 24));
      break;
    case Head::Fan:
      for (int i = 0; i < 5; ++i) {
        // Five blades fan out 0.38 radians apart round straight up, each waving by up to 0.15
        // radians on its own phase.
        float a = -kPi * 0.5f + (i - 2) * 0.38f + 0.15f * std::sin(hp.spin * 2 * kPi + i);
        cv.ellipse(20 * std::cos(a), 20 * std::sin(a), 18, 5, a, c, 1.5f, ink);
      }
      cv.circle(0, 0, 6, darker(c, 0.3f));
      break;
    case Head::Grass:
      for (int i = -3; i <= 3; ++i)
        cv.polygon({{i * 6.0f - 3, 14}, {i * 6.0f + 3, 14}, {i * 7.0f + 2 * std::sin(hp.spin * 2 * kPi + i), -14 + std::abs(i) * 3.0f}},
                   i % 2 ? c : darker(c, 0.2f), 1, ink);
      for (int i = -2; i <= 2; ++i) cv.polygon({{i * 9.0f - 1, -4}, {i * 9.0f + 1, -4}, {i * 9.0f, -12}}, rgb(240, 240, 210));
      break;
    case Head::Vine:
      cv.circle(0, 0, 18, c, 2, ink);
      cv.circle(-8, -6, 10, lighter(c, 0.15f));
      cv.circle(8, -8, 9, lighter(c, 0.1f));
      cv.circle(-5, 2, 2.5f, rgb(250, 240, 120));
      cv.circle(5, 2, 2.5f, rgb(250, 240, 120));
      break;
    case Head::Ball:
      cv.save();
      cv.rotate(hp.spin * 2 * kPi);
      cv.circle(0, 0, 20, c, 2.5f, ink);
      for (int i = 0; i < 3; ++i) cv.circle(7 * std::cos(i * 2.09f), 7 * std::sin(i * 2.09f), 2.5f, darker(c, 0.5f));
      cv.capsule(-14, -8, 14, 8, 1, darker(c, 0.35f));
      cv.restore();
      break;
  }
  cv.restore();
}

// Soil, stem and two leaves; returns the head's centre.
Pt paintStem(Canvas& cv, Head h, float height, float sway, Rgba leaf) {
  // The soil ellipse is drawn for every family, before any stem, so the stem and head always lie
  // over it.
  cv.ellipse(0, -3, 26, 7, 0, kSoil, 1.5f, kSoilInk);
  // The hawthorn's bush sits on its soil, its lowest clump at the ground.
  if (stemless(h)) return {0, h == Head::Pole ? -36.0f : h == Head::Grass ? -16.0f : h == Head::Wall ? -16.0f : -26.0f};
  // The stem's top leans sideways by sway * height. The stem is drawn as two capsules meeting at
  // its midpoint, and both leaves shift with the top's lean.
  Pt top{sway * height, -height};
  cv.capsule(0, -4, top.x * 0.5f, top.y * 0.5f, 3.5f, leaf, 1, kLeafInk);
  cv.capsule(top.x * 0.5f, top.y * 0.5f, top.x, top.y, 3.2f, leaf, 1, kLeafInk);
  cv.ellipse(-12 + top.x * 0.3f, -18, 13, 5, 0.5f + sway, leaf, 1.2f, kLeafInk);
  cv.ellipse(13 + top.x * 0.4f, -27, 13, 5, -0.5f + sway, leaf, 1.2f, kLeafInk);
  return top;
}

}  // namespace

// Draws a head alone in its default pose. It is scaled so that a requested size of 46 draws at the
// head's own units.
void drawWeaponHead(Canvas& cv, int k, float x, float y, float size) {
  cv.save();
  cv.translate(x, y);
  cv.scale(size / 46.0f);
  paintHead(cv, k, 0, 0, {});
  cv.restore();
}

void drawWeapon(Canvas& cv, const Subject& s, const Frame& f) {
  const float W = static_cast<float>(cv.w()), H = static_cast<float>(cv.h());
  const Head h = headOf(s.kind);
  const std::string& st = s.state;
  const float t = f.cycle(), p = f.progress(), wave = std::sin(2 * kPi * t);
  if (st == "Shadow") {
    cv.ellipse(W / 2, H / 2, W * (0.4f + 0.05f * wave), H * 0.38f, 0, rgb(20, 20, 24, 110));
    return;
  }
  // A refW or refH of zero means the canvas size itself is the reference.
  const float refW = s.refW ? static_cast<float>(s.refW) : W, refH = s.refH ? static_cast<float>(s.refH) : H;
  // Room over a tall kind's head: a weapon in hand hangs from the pointer
  // 73 px below its frame's top, and with the pointer on its bag in the top
  // bar (y 43) the head keeps on the screen.
  const float headroom = refH >= 90 ? 23 : 0;
  // Fits a plant body of about 66 x 88 units into the reference size less the headroom and into
  // the canvas. For example, refH 100 and refW 80 give a headroom of 23 and min(75/88, 76/66),
  // about 0.852, which the cell cap below then lowers to 0.84.
  float sc = std::min((refH - headroom - 2) / 88, (refW - 4) / 66);
  sc = std::min({sc, (H - 2) / 88, (W - 2) / 66});
  // A plant is its cell's size whatever its frame (the bombs' and the tall
  // kinds' frames make room for what they do, not for a bigger plant); only
  // the radish pole rises above its row.
  constexpr float kCellScale = 0.84f;
  sc = std::min(sc, kCellScale);
  // A pole in a frame taller than 150 ignores the cell cap; for example, refH 200 and refW 64 give
  // min(177/130, 60/40), about 1.36.
  if (h == Head::Pole && refH > 150) sc = std::min((refH - headroom) / 130, (refW - 4) / 40);
  // Besides the bomb-like families, kinds 16 and 21 explode on Attack, and any kind explodes in
  // the Explode state.
  const bool explode = (bombLike(h) && (st == "Attack" || st == "Dead")) || st == "Explode" ||
                       (s.kind == 21 && st == "Attack") || (s.kind == 16 && st == "Attack");

  HeadPose hp;
  // A variant below 1 still counts as damage 1, the undamaged look.
  hp.damage = std::max(1, s.variant);
  float sway = 0.06f * wave, sink = 0, droop = 0, fade = 1, lift = 0;
  float stemH = h == Head::Pole ? 50.0f : 46.0f;
  if (h == Head::Pole && refH > 150) stemH = 90;
  hp.spin = t;
  if (st == "Attack" || st == "Attach") {
    // pulse falls from 1 at t 0 to 0 at t 0.25, driving both the recoil and the backward lean of
    // the stem. The flash fades from 1 to 0 over t 0 to 0.2.
    float pulse = std::max(0.0f, 1 - t * 4);
    hp.recoil = pulse;
    hp.flash = t < 0.2f ? 1 - t * 5 : 0;
    // The jaws are open at the start and end of the cycle and shut at its middle.
    hp.open = 0.5f + 0.5f * std::cos(2 * kPi * t);
    sway = -0.08f * pulse;
  } else if (st == "Dead") {
    droop = p * 1.1f;
    // A dead plant keeps its full opacity until p 0.4, then fades to 0.1 by p 1.
    fade = 1 - 0.9f * std::clamp((p - 0.4f) / 0.6f, 0.0f, 1.0f);
  } else if (st == "Hide") {
    // The buried turnip mine shows its crown and leaves over the soil.
    sink = s.kind == 10 ? 0.4f : 0.75f;
    hp.spin = t;
  } else if (st == "GoDown") {
    sink = p * 0.95f;
  } else if (st == "WeaponUp") {
    hp.aim = -0.9f * p;
  } else if (st == "WeaponDown") {
    hp.aim = -0.9f * (1 - p);
  } else if (st == "Walk") {
    hp.spin = -t;
  }
  // A dead Ball fades out fully, with no 0.4 hold and no floor at 0.1.
  if (h == Head::Ball && st == "Dead") fade = 1 - p;

  if (explode) {
    // A bomb swells and flashes, then bursts.
    float swellEnd = 0.3f;
    // Only animations with more than 3 frames get a swell phase, over the first 30% of progress,
    // with a flash that flickers from frame to frame. Shorter ones burst from the first frame.
    if (p < swellEnd && f.cells > 3) {
      hp.swell = p / swellEnd;
      hp.flash = noise01(3, static_cast<uint32_t>(f.cell)) ;
    } else {
      // Progress after the swell is remapped to the explosion's 0 to 1; for example, p 0.65 gives
      // q = 0.35 / 0.7 = 0.5. Nothing of the plant is drawn once it bursts.
      float q = f.cells > 3 ? (p - swellEnd) / (1 - swellEnd) : p;
      explosion(cv, W / 2, H - std::min(W, H) * 0.45f, std::min(W, H) * 0.48f, q,
                s.kind == 21 || s.kind == 19 ? rgb(170, 230, 255) : weaponColour(s.kind));
      return;
    }
  }

  const int ground = static_cast<int>(H - 2);
  // The clip stops 3 scaled units above the ground line, so the sunken part of the plant
  // disappears under the soil.
  if (sink > 0) cv.setClip(0, 0, cv.w(), ground - static_cast<int>(3 * sc));
  // A strip wider than the plant's own cell reaches to the right of it.
  const float standX = W > refW * 1.3f ? refW / 2 : W / 2;
  cv.save();
  cv.translate(standX, H - 2);
  cv.scale(sc);
  cv.setFade(fade);
  // At full progress the turnip mine is 40 units higher, in scaled units.
  if (st == "Attack" && s.kind == 10) lift = p * 40;   // the turnip mine jumps before it bursts
  cv.translate(0, sink * 80 - lift);
  if (droop > 0) cv.rotate(droop);
  // A dying plant's leaves turn from green toward brown as p rises.
  Pt top = paintStem(cv, h, stemH, sway, st == "Dead" ? mix(kLeaf, rgb(150, 120, 60), p) : kLeaf);
  // The head is centred 14 units above the point that paintStem returns.
  paintHead(cv, s.kind, top.x, top.y - 14, hp);
  cv.restore();
  // Fade and clip are reset to the whole canvas before the extras below, so those extras are
  // neither faded nor clipped.
  cv.setFade(1);
  cv.setClip(0, 0, cv.w(), cv.h());
  // The soil is drawn again over the sunken plant, so its cut edge is hidden by the ground.
  if (sink > 0) cv.ellipse(standX, H - 3, 26 * sc, 6 * sc, 0, kSoil, 1.5f, kSoilInk);

  // Reaching attacks: the vine's whip and the fan's gust cross the wide cells.
  if (h == Head::Vine && st == "Attack") {
    // reach rises from 0 to 1 at mid-cycle and falls back to 0, so the whip lashes out and returns
    // once per cycle.
    float reach = (0.5f - 0.5f * std::cos(2 * kPi * t));
    Pt a{standX + 10 * sc, H - 2 - 60 * sc};
    // An Up item aims the whip toward the top edge and a Down item toward the bottom edge, each
    // covering 60% of the way to the right edge; any other item reaches straight right to 6 px
    // from the edge.
    Pt b = s.item == "Up" ? Pt{a.x + (W - a.x) * 0.6f * reach, a.y - (a.y - 4) * reach}
         : s.item == "Down" ? Pt{a.x + (W - a.x) * 0.6f * reach, a.y + (H - 4 - a.y) * reach}
         : Pt{a.x + (W - 6 - a.x) * reach, a.y};
    cv.capsule(a.x, a.y, (a.x + b.x) / 2, (a.y + b.y) / 2 - 8 * sc, 4 * sc, rgb(60, 130, 50));
    cv.capsule((a.x + b.x) / 2, (a.y + b.y) / 2 - 8 * sc, b.x, b.y, 3.5f * sc, rgb(60, 130, 50));
    cv.circle(b.x, b.y, 6 * sc, rgb(90, 170, 60), 1.5f, kLeafInk);
  }
  if ((h == Head::Fan || h == Head::Cannon) && st == "Attack" && H > 2 * W) {
    // Tall cells: the gust or the shell goes up.
    float y = (H - 100 * sc) * (1 - p);
    if (h == Head::Fan)
      for (int i = 0; i < 3; ++i) cv.arc(W / 2, y + i * 20 * sc, 14 * sc, 3 * sc, kPi * 1.1f, kPi * 1.9f, rgb(230, 250, 255, 200));
    else
      cv.arc(W / 2 + 6 * sc, y, 12 * sc, 7 * sc, kPi * 0.2f, kPi * 0.8f, rgb(246, 210, 40));
  }
}

void drawFruit(Canvas& cv, int seed, float x, float y, float size, float ripe) {
  const Rgba green = rgb(100, 170, 60);
  // Colour runs from unripe green at ripe 0 to the seed's fruit colour at ripe 1.
  const Rgba c = mix(green, fruitColour(seed), ripe), ink = darker(c, 0.6f);
  cv.save();
  cv.translate(x, y);
  cv.scale(size / 20.0f);   // about 20 units across
  // Each listed seed has its own shape drawn in about 20 units; any other seed, 2 among them, gets
  // a round fruit with a small top.
  switch (seed) {
    case 1: cv.star(0, 0, 10, 5, 5, 0, c, 1.2f, ink); break;
    case 3: cv.ellipse(0, 2, 6, 10, 0.2f, c, 1.2f, ink); cv.capsule(0, -8, 2, -12, 1.5f, rgb(70, 130, 40)); break;
    case 4: for (int i = -1; i <= 1; ++i) cv.capsule(i * 5.0f, -10, i * 5.0f + 2, 10, 2.2f, c, 0.8f, ink); break;
    case 5: case 7: case 10: {
      // Seed 7 colours its round top toward purple and adds a pale band, while its body keeps the
      // fruit colour.
      Rgba top = seed == 7 ? mix(green, rgb(170, 80, 180), ripe) : c;
      cv.polygon({{-9, -2}, {9, -2}, {0, 12}}, c, 1, ink);
      cv.circle(0, -2, 9, top, 1.2f, ink);
      if (seed == 7) cv.ellipse(0, 3, 8, 4, 0, rgb(246, 240, 246));
      break;
    }
    case 6: cv.polygon({{-7, -9}, {7, -9}, {0, 12}}, c, 1.2f, ink); break;
    case 8: cv.ellipse(0, 0, 8, 10, 0, c, 1.2f, ink);
      for (int i = 0; i < 4; ++i) cv.polygon({{-8.0f + i * 5, -2.0f + i}, {-4.0f + i * 5, -1.0f + i}, {-9.0f + i * 6, -7.0f + i}}, green);
      break;
    case 9: cv.ellipse(0, 2, 8, 10, 0, c, 1.2f, ink);
      for (int i = -1; i <= 1; ++i) cv.polygon({{i * 3.0f - 2, -7}, {i * 3.0f + 2, -7}, {i * 5.0f, -16}}, rgb(70, 150, 50));
      cv.capsule(-5, -2, 5, 8, 0.6f, ink); cv.capsule(5, -2, -5, 8, 0.6f, ink);
      break;
    case 11: cv.ellipse(0, 0, 7, 11, 0, c, 1.2f, ink); break;
    case 12: cv.capsule(0, -9, 0, 9, 6, c, 1.2f, ink); cv.polygon({{-7, 10}, {0, -4}, {-2, 12}}, green); cv.polygon({{7, 10}, {0, -4}, {2, 12}}, green); break;
    case 13: cv.ellipse(0, 0, 12, 8, 0, c, 1.2f, ink); cv.ellipse(0, 0, 5, 8, 0, darker(c, 0.1f), 0.8f, ink); break;
    case 14: cv.ellipse(0, 0, 13, 9, 0, c, 1.2f, ink);
      for (int i = -1; i <= 1; ++i) cv.arc(0, 0, 9, 1.5f, -kPi * 0.5f + i * 0.6f - 0.25f, -kPi * 0.5f + i * 0.6f + 0.25f, darker(c, 0.4f));
      break;
    case 15: cv.circle(0, 0, 9, c, 1.2f, ink); for (int i = 0; i < 3; ++i) cv.circle(-3.0f + 3 * i, -3, 1.2f, ink); break;
    case 16: for (int i = -1; i <= 1; ++i) cv.arc(i * 4.0f, -10, 12, 3.5f, kPi * 0.25f, kPi * 0.75f, c); break;
    // Seeds 25 and 26 use the Paddy and Grass icons instead of a drawn shape.
    case 25: case 26: drawIcon(cv, seed == 25 ? "Paddy" : "Grass", 0, 0, 20, c); break;
    default: cv.circle(0, 0, 9, c, 1.2f, ink); cv.polygon({{-3, -8}, {3, -8}, {0, -12}}, rgb(70, 130, 40)); break;
  }
  cv.restore();
}

namespace {

// How far a crop's foot stands above the middle of its frame's bottom, from
// which the game hangs it on its cell: the pumpkin, which the game draws 10
// px lower than the others, stands that much higher in its frame.
struct CropFoot {
  // The seed whose foot differs from the default.
  int seed;
  // Pixels between the frame's bottom and the crop's foot.
  float dy;
};
// Only seed 13 stands higher, at 12 px; every other seed uses the default of 2 px.
constexpr CropFoot kCropFeet[] = {{13, 12}};
constexpr CropFoot kCropFoot{0, 2};
// A linear search over the table, falling back to the default foot when no entry matches.
CropFoot cropFootOf(int seed) {
  for (const auto& c : kCropFeet)
    if (c.seed == seed) return c;
  return kCropFoot;
}

}  // namespace

void drawCrop(Canvas& cv, const Subject& s, const Frame& f) {
  const float W = static_cast<float>(cv.w()), H = static_cast<float>(cv.h());
  const int seed = s.kind;
  const float t = f.cycle(), p = f.progress(), wave = std::sin(2 * kPi * t);
  const std::string& st = s.state;
  // g: how far the plant has grown; ripe: how far its fruit has.
  float g = 1, ripe = 1, fade = 1;
  // In Grow, height rises from 10% to full, while fruit colour waits until p 0.55 and is full at p
  // 1; for example, p 0.775 gives ripe 0.5.
  if (st == "Grow") { g = 0.1f + 0.9f * p; ripe = std::clamp((p - 0.55f) / 0.45f, 0.0f, 1.0f); }
  else if (st == "Regrow") { ripe = p; }
  const bool dead = st == "Dead";
  const Rgba leaf = dead ? rgb(150, 120, 60) : rgb(80, 166, 56), leafInk = darker(leaf, 0.55f);
  const bool root = seed == 5 || seed == 6 || seed == 7 || seed == 10;
  const bool ground = seed == 13 || seed == 14;
  const bool tree = seed == 11 || seed == 15 || seed == 16;
  // Only Field items use the per-seed foot. For example, with H 80, seed 13 on a Field stands at y
  // 68, and any other case at y 78.
  const float footX = W / 2, footY = H - (s.item == "Field" ? cropFootOf(seed) : kCropFoot).dy;
  // Fits about 80 units of height above the foot (less 14 px when H is 70 or more) and 64 units of
  // width; with H 80, W 64 and the foot at 78 this gives min(64/80, 1) = 0.8.
  const float sc = std::min((footY - (H >= 70 ? 14 : 0)) / 80, W / 64);
  // A dead crop leans by a fixed 0.5 instead of waving.
  const float sway = (dead ? 0.5f : 0.05f * wave);

  cv.save();
  cv.translate(footX, footY);
  cv.scale(sc);
  cv.setFade(fade);
  cv.ellipse(0, -3, 24, 6, 0, kSoil, 1.2f, kSoilInk);
  std::vector<Pt> fruit;   // where fruit hangs
  float fruitSize = 20;
  if (seed == 25 || seed == 26) {
    // Paddy and grass: a tuft that thickens and heads.
    int blades = 3 + static_cast<int>(6 * g);
    for (int i = 0; i < blades; ++i) {
      // Blades are centred on the foot, and each blade's height is varied by up to 30% from a
      // per-blade noise value.
      float x = (i - blades / 2.0f) * 5, top = -(18 + 50 * g) * (0.7f + 0.3f * noise01(seed, i));
      cv.polygon({{x - 2.5f, -3}, {x + 2.5f, -3}, {x + 6 * sway + x * 0.3f, top}}, leaf, 1, leafInk);
    }
    if (seed == 25 && ripe > 0) for (int i = -1; i <= 1; ++i) drawFruit(cv, 25, i * 9.0f + 3 * sway, -60 * g, 18 * ripe, ripe);
  } else if (root) {
    // The number of leaves grows from 2 to 6 with g, fanned round straight up at 0.35 radians
    // apart.
    int leaves = 2 + static_cast<int>(4 * g);
    for (int i = 0; i < leaves; ++i) {
      float a = -kPi * 0.5f + (i - (leaves - 1) / 2.0f) * 0.35f + sway;
      float l = 14 + 34 * g;
      cv.ellipse(std::cos(a) * l * 0.5f, -8 + std::sin(a) * l * 0.5f, l * 0.5f, 4, a, leaf, 1, leafInk);
    }
    if (g > 0.3f) fruit.push_back({0, -2});
    // The root swells even before it colours: at g 1 and ripe 0 its size is 10 + 14 * 0.6 = 18.4.
    fruitSize = 10 + 14 * std::max(ripe, (g - 0.3f) / 0.7f * 0.6f);
  } else if (ground) {
    for (int i = -1; i <= 1; i += 2) {
      cv.capsule(0, -4, i * 22 * g, -8 + 3 * sway, 2, leaf, 1, leafInk);
      cv.ellipse(i * 20 * g, -14, 9 * g + 3, 6 * g + 2, i * 0.4f, leaf, 1, leafInk);
    }
    cv.ellipse(0, -12 - 8 * g, 10 * g + 3, 7 * g + 2, 0, leaf, 1, leafInk);
    if (g > 0.5f) fruit.push_back({12, -10});
    // Ground fruit is at least 14 + 22 * 0.3 = 20.6 units, whatever its ripeness.
    fruitSize = 14 + 22 * std::max(ripe, 0.3f);
  } else {
    // Bushes and trees: a stem that rises, leaves along it, fruit near the top.
    float height = (tree ? 70.0f : 58.0f) * g;
    Pt top{sway * height * 0.6f, -height};
    cv.capsule(0, -3, top.x, top.y, tree ? 4.0f : 2.8f, tree ? rgb(140, 100, 60) : leaf, 1, leafInk);
    // Leaf pairs grow from 1 to 4. They are spaced at (i + 1) / (pairs + 0.5) along the stem, so
    // the highest pair stays below the top.
    int pairs = 1 + static_cast<int>(3 * g);
    for (int i = 0; i < pairs; ++i) {
      float k = (i + 1.0f) / (pairs + 0.5f);
      Pt at{top.x * k, top.y * k};
      float l = tree ? 16 : 11;
      cv.ellipse(at.x - l * 0.8f, at.y, l, 4, 0.45f + sway, leaf, 1, leafInk);
      cv.ellipse(at.x + l * 0.8f, at.y - 3, l, 4, -0.45f + sway, leaf, 1, leafInk);
    }
    if (tree) for (int i = 0; i < 5; ++i) cv.ellipse(top.x + (i - 2) * 8.0f, top.y - 2, 16, 5, (i - 2) * 0.6f, leaf, 1, leafInk);
    // Fruit hangs only once the plant is more than half grown; seeds 1, 2 and 8 carry a third one
    // at the top.
    if (g > 0.5f) {
      fruit.push_back({top.x - 9, top.y + 10});
      fruit.push_back({top.x + 9, top.y + 16});
      if (seed == 2 || seed == 1 || seed == 8) fruit.push_back({top.x, top.y - 4});
    }
    fruitSize = seed == 12 ? 24 : 19;
  }
  // Fruit appears late in the first growth and swells as it colours.
  float grownFruit = st == "Grow" ? std::clamp((p - 0.45f) / 0.55f, 0.0f, 1.0f) : st == "Regrow" ? 0.25f + 0.75f * p : 1;
  // A root's fruit never drops below 40% of its size, so some of the root always shows.
  if (root) grownFruit = std::max(grownFruit, 0.4f);
  for (size_t i = 0; i < fruit.size(); ++i) {
    float bob = st == "Ripe" ? 1.5f * std::sin(2 * kPi * t + static_cast<float>(i)) : 0;
    // Dead fruit hangs 6 units lower and stays mostly green, with ripe fixed at 0.3.
    if (dead) bob = 6;
    // Fruit is drawn at 35% of its size at the least and at full size when grownFruit is 1.
    drawFruit(cv, seed, fruit[i].x, fruit[i].y + bob, fruitSize * (0.35f + 0.65f * grownFruit), dead ? 0.3f : ripe);
  }
  // A pulsing ring round the first fruit marks a ripe crop.
  if (st == "Ripe" && !fruit.empty())
    cv.ring(fruit[0].x, fruit[0].y, fruitSize * (0.8f + 0.15f * wave), 2, rgb(255, 250, 200, 150));
  cv.restore();
  cv.setFade(1);
  // Four sparkles circle the plant in canvas pixels, drawn after the restore and centred at 55% of
  // the foot's height.
  if (st == "Sparkle") {
    for (int i = 0; i < 4; ++i) {
      float a = 2 * kPi * (t + i / 4.0f);
      float x = footX + std::cos(a) * W * 0.25f, y = footY * 0.55f + std::sin(a) * footY * 0.3f;
      float r = std::min(W, H) * (0.06f + 0.04f * std::sin(2 * kPi * t * 2 + i));
      cv.star(x, y, r, r * 0.35f, 4, 0, rgb(255, 250, 200));
    }
  }
}

}  // namespace assetgen
