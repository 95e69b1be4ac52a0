// Boars: a side view facing left, the way they walk onto the field, with
// each kind's gear, and the loose pieces (hats, shields, chests, shots).
#include <algorithm>
#include <cmath>

#include "assetgen/subject.h"

namespace assetgen {
namespace {

enum class Gear {
  None, Sword, Scythe, Bow, Spear, Trident, Skateboard, Shield, Spring, Parachute, Rocket, Chest,
  SpikedVest, Flag, Bomb, Boomerang, Stilts, IronVest, Surfboard, Car, Hammer, Armour, Crown, Sling,
};

struct KindLook {
  Gear gear = Gear::None;
  bool hat = false, fur = false, ghost = false;
};

// What each kind carries; a kind's plain "a" form has lost its armour.
KindLook lookOf(int kind) {
  const int n = kind / 10, form = kind % 10;
  const bool plain = form == 1 || form == 3;
  KindLook k;
  switch (n) {
    case 1: k.gear = Gear::Sword; break;
    case 2: k.gear = Gear::Scythe; break;
    case 3: k.gear = Gear::Bow; break;
    case 4: k.gear = Gear::Spear; k.hat = !plain; break;
    case 5: k.gear = plain ? Gear::None : Gear::Skateboard; break;
    case 6: k.gear = plain ? Gear::None : Gear::Shield; break;
    case 7: k.gear = Gear::Trident; break;
    case 8: k.gear = plain ? Gear::None : Gear::Spring; break;
    case 9: k.gear = plain ? Gear::None : Gear::Parachute; break;
    case 10: k.gear = plain ? Gear::None : Gear::Rocket; break;
    case 11: k.gear = plain ? Gear::None : Gear::Chest; break;
    case 12: k.gear = plain ? Gear::None : Gear::SpikedVest; break;
    case 14: k.gear = Gear::Flag; break;
    case 15: k.gear = Gear::Bomb; break;
    case 16: k.gear = Gear::Boomerang; break;
    case 17: k.gear = plain ? Gear::None : Gear::Stilts; break;
    case 18: k.gear = plain ? Gear::None : Gear::IronVest; break;
    case 19: k.gear = plain ? Gear::None : Gear::Surfboard; break;
    case 20: k.ghost = true; break;
    case 21: k.gear = Gear::Car; break;
    case 22: k.fur = true; break;
    case 23: k.gear = Gear::Hammer; break;
    case 24: k.gear = Gear::Armour; break;
    case 25: k.gear = Gear::Crown; break;
    case 26: case 27: k.gear = Gear::Sling; break;
    default: break;
  }
  return k;
}

// How far gear lifts the boar off the ground, in body units.
float liftOf(Gear g, float cellUnitsTall) {
  switch (g) {
    case Gear::Stilts: return std::max(30.0f, cellUnitsTall - 100);
    case Gear::Spring: return 22;
    case Gear::Skateboard: case Gear::Surfboard: return 9;
    case Gear::Car: return 14;
    default: return 0;
  }
}

const Rgba kSteel = rgb(200, 208, 220), kSteelInk = rgb(90, 96, 110), kWood = rgb(150, 100, 56),
           kWoodInk = rgb(90, 58, 30), kHoof = rgb(70, 52, 44);

struct Pose {
  float legA = 0, legB = 0;   // swing of the two diagonal leg pairs, radians
  float lunge = 0;            // head forward, 0-1
  float mouth = 0;            // 0 shut, 1 open
  float swing = 0;            // held gear, radians
  float wing = -1;            // boss wings (< 0: none)
  float headUp = 0;           // head held up on a longer neck, body units
  float reach = 14;           // how far the head lunges forward, body units
  bool dead = false, tucked = false;
};

// The straight shots fly at a walking boar's head, the Long Beans' highest,
// 84 px over its picture's foot: a boar whose cell leaves it small holds its
// head up, or rolls a bigger ball, to reach at least this high, ear tips
// from the picture's foot.
constexpr float kLeastStanding = 80;
constexpr float kEarTop = 82;   // the ear tips over the feet, body units
// px between the feet and the cell's bottom. The game stands a boar 103 px
// below its row's top (the row line), 9 px into the next row; the feet stand
// 19 px above that, on the boar's own row just under its cells, where its
// row's weapons and crops stand.
constexpr float kFeetRaise = 19;

void heldGear(Canvas& cv, Gear g, float swing) {
  // Held in the near front hoof, pointing forward and up.
  cv.save();
  cv.translate(-22, -40);
  cv.rotate(swing);
  switch (g) {
    case Gear::Sword:
      cv.capsule(0, 0, -4, -6, 2.5f, kWood);
      cv.box(-5, -8, 6, 1.6f, 1, rgb(220, 180, 60), 0, {}, -0.6f);
      cv.polygon({{-6, -9}, {-3, -11}, {-22, -38}, {-26, -38}}, kSteel, 1, kSteelInk);
      break;
    case Gear::Scythe:
      cv.capsule(8, 10, -14, -30, 2.2f, kWood);
      cv.arc(-2, -28, 14, 4, kPi * 0.95f, kPi * 1.6f, kSteel);
      break;
    case Gear::Bow:
      cv.arc(-8, -14, 20, 2.8f, kPi * 0.55f, kPi * 1.45f, kWood);
      cv.capsule(-4, 5, -4, -33, 0.7f, rgb(240, 240, 230));
      break;
    case Gear::Spear:
      cv.capsule(14, 6, -20, -26, 2, kWood);
      cv.polygon({{-18, -24}, {-22, -22}, {-30, -34}}, kSteel, 1, kSteelInk);
      break;
    case Gear::Trident:
      cv.capsule(10, -16, -16, 14, 2, kWood);
      for (int i = -1; i <= 1; ++i) cv.capsule(-16 + i * 4.0f, 14 - i * 2.0f, -22 + i * 4.0f, 22 - i * 2.0f, 1.5f, kSteel);
      break;
    case Gear::Hammer:
      cv.capsule(6, 6, -10, -24, 2.5f, kWood);
      cv.box(-12, -28, 10, 7, 2, rgb(120, 124, 136), 1.5f, kSteelInk, -0.5f);
      break;
    case Gear::Boomerang:
      cv.capsule(0, 0, -10, -12, 3, rgb(200, 150, 80), 1, kWoodInk);
      cv.capsule(-10, -12, 2, -20, 3, rgb(200, 150, 80), 1, kWoodInk);
      break;
    case Gear::Shield:
      cv.ellipse(-8, -4, 13, 20, 0, rgb(170, 120, 60), 2.5f, kWoodInk);
      cv.circle(-8, -4, 4, kSteel, 1, kSteelInk);
      break;
    case Gear::Crown:   // the boss's staff
      cv.capsule(6, 30, -6, -40, 2.5f, rgb(120, 70, 40));
      cv.circle(-7, -43, 5, rgb(150, 60, 200), 1.5f, rgb(70, 20, 90));
      break;
    case Gear::Sling:
      cv.arc(-4, -8, 7, 2, kPi * 0.2f, kPi * 1.3f, kWood);
      cv.circle(-10, -14, 4, rgb(220, 60, 40));
      break;
    default: break;
  }
  cv.restore();
}

void backGear(Canvas& cv, Gear g, const Frame& f) {
  switch (g) {
    case Gear::Parachute: {
      float sway = 0.08f * std::sin(2 * kPi * f.cycle());
      cv.save();
      cv.translate(6, -70);
      cv.rotate(sway);
      for (float x : {-38.0f, -14.0f, 14.0f, 38.0f}) cv.capsule(x, -30, x * 0.3f, 10, 0.8f, rgb(240, 240, 230));
      cv.arc(0, -24, 38, 18, kPi * 1.02f, kPi * 1.98f, rgb(236, 90, 70));
      cv.arc(0, -24, 38, 6, kPi * 1.3f, kPi * 1.7f, rgb(250, 220, 90));
      cv.restore();
      break;
    }
    case Gear::Rocket:
      cv.box(20, -70, 8, 18, 4, rgb(200, 60, 50), 1.5f, rgb(110, 30, 24), 0.2f);
      cv.polygon({{26, -54}, {34, -54}, {30 + 6 * noise01(7, static_cast<uint32_t>(f.cell)), -40}}, rgb(250, 180, 50));
      break;
    case Gear::Chest:
      cv.box(12, -74, 18, 11, 3, rgb(170, 110, 50), 2, kWoodInk);
      cv.box(12, -80, 18, 3, 1, rgb(220, 180, 60));
      cv.circle(12, -72, 2.5f, rgb(240, 210, 80));
      break;
    case Gear::Flag:
      cv.capsule(30, -60, 30, -104, 1.5f, kWood);
      cv.polygon({{30, -104}, {58, -96 + 3 * std::sin(2 * kPi * f.cycle())}, {30, -88}}, rgb(220, 40, 50), 1, rgb(120, 20, 20));
      break;
    case Gear::Bomb:
      cv.circle(20, -76, 11, rgb(60, 62, 76), 1.5f, rgb(24, 24, 30));
      cv.arc(26, -88, 5, 1.6f, -kPi, -0.2f, rgb(170, 130, 80));
      cv.star(31, -91, 4, 1.6f, 5, f.cycle() * 3, rgb(255, 220, 80));
      break;
    default: break;
  }
}

void underGear(Canvas& cv, Gear g, float lift, const Frame& f) {
  switch (g) {
    case Gear::Skateboard:
      cv.box(2, -5, 40, 3, 3, rgb(220, 120, 40), 1, rgb(110, 50, 20));
      cv.circle(-26, -1, 3.5f, rgb(60, 60, 70));
      cv.circle(30, -1, 3.5f, rgb(60, 60, 70));
      break;
    case Gear::Surfboard:
      cv.ellipse(2, -5, 46, 4, 0, rgb(60, 170, 220), 1.5f, rgb(20, 80, 120));
      break;
    case Gear::Spring:
      for (int i = 0; i < 5; ++i) {
        float y = -lift * (i + 0.5f) / 5.0f;
        cv.ellipse(0, y, 12, 3, 0, rgb(190, 196, 206, 0), 0, {});
        cv.arc(0, y, 10, 2.2f, 0, kPi, kSteel);
      }
      cv.box(0, -lift, 16, 2.5f, 1, kSteelInk);
      (void)f;
      break;
    case Gear::Stilts:
      for (float x : {-18.0f, 22.0f}) {
        cv.capsule(x, -lift - 6, x, 0, 3, kWood, 1, kWoodInk);
        cv.box(x - 4, -lift + 6, 6, 2, 1, kWood);
      }
      break;
    case Gear::Car:   // drawn in front: the boar sits in it
      cv.box(4, -24, 58, 18, 9, rgb(220, 50, 50), 2.5f, rgb(110, 20, 20));
      cv.box(-44, -30, 8, 6, 3, rgb(255, 240, 160));
      for (float x : {-34.0f, 38.0f}) {
        cv.circle(x, -8, 9, rgb(50, 50, 60));
        cv.circle(x, -8, 3.5f, kSteel);
        float a = -f.cycle() * 2 * kPi;
        cv.capsule(x, -8, x + 7 * std::cos(a), -8 + 7 * std::sin(a), 1, kSteel);
      }
      break;
    default: break;
  }
}

// The boar itself in body units: feet on y = 0, snout toward -x.
void paintBoar(Canvas& cv, Rgba body, const KindLook& look, const Pose& p, const Frame& f) {
  const Rgba ink = darker(body, 0.6f), far = darker(body, 0.25f), skin = mix(body, rgb(246, 170, 176), 0.45f);
  const Gear g = look.gear;
  const bool vest = g == Gear::SpikedVest || g == Gear::IronVest || g == Gear::Armour;
  backGear(cv, g, f);

  auto leg = [&](float hx, float angle, Rgba c) {
    float len = p.tucked ? 20.0f : 30.0f;
    float fx = hx - std::sin(angle) * len, fy = -32 + std::cos(angle) * len;
    cv.capsule(hx, -34, fx, fy, 5.5f, c, 1.2f, ink);
    cv.capsule(fx - 0.5f, fy - 1.5f, fx - 1.5f, fy, 4.5f, kHoof);
  };
  // Far legs first, one from each diagonal pair.
  leg(-14, p.legB, far);
  leg(30, p.legA, far);

  // Tail, body, belly, bristles.
  cv.arc(50, -56, 5, 2.4f, -kPi * 0.2f, kPi * 1.3f, ink);
  cv.ellipse(6, -47, 41, 23, 0, body, 2, ink);
  cv.ellipse(4, -37, 28, 9, 0, lighter(body, 0.25f));
  cv.ellipse(-2, -58, 22, 6, 0.05f, lighter(body, 0.12f));
  if (look.fur)
    for (int i = 0; i < 9; ++i) cv.circle(-26 + i * 8.0f, -66 + 3 * std::sin(i * 1.7f), 5, lighter(body, 0.3f));
  // A short dark mane along the neck and back.
  for (int i = 0; i < 4; ++i) {
    float x = -20 + i * 8.0f;
    cv.polygon({{x - 3.5f, -67.5f + i * 0.5f}, {x + 3.5f, -68 + i * 0.6f}, {x + 2, -74 + i * 0.8f}}, ink);
  }
  if (vest) {
    Rgba v = g == Gear::SpikedVest ? rgb(110, 80, 60) : g == Gear::IronVest ? rgb(150, 156, 170) : rgb(176, 180, 196);
    cv.box(6, -48, 26, 20, 8, v, 2, darker(v, 0.55f));
    for (int i = 0; i < 4; ++i) {
      float x = -12 + i * 12.0f;
      if (g == Gear::SpikedVest) cv.polygon({{x - 4, -66}, {x + 4, -66}, {x, -78}}, kSteel, 1, kSteelInk);
      else cv.circle(x, -56, 2, lighter(v, 0.4f));
    }
  }
  leg(-24, p.legA, body);
  leg(20, p.legB, body);

  if (p.headUp > 0) cv.capsule(-22, -50, -34, -52 - p.headUp, 13, body, 2, ink);   // the neck
  // Head: lunges forward and tosses up, tusks first, when it strikes or
  // eats. It never dips: a boar biting is as tall as one walking, or the
  // shots that fly at a walking boar's head would pass over a biting one.
  cv.save();
  cv.translate(-p.reach * p.lunge, 1 * p.lunge - p.headUp);
  cv.rotate(0.1f * p.lunge);
  cv.polygon({{-30, -64}, {-24, -78}, {-18, -62}}, far, 1, ink);
  cv.circle(-36, -52, 18, body, 2, ink);
  if (p.mouth > 0) cv.ellipse(-48, -37, 9, 2 + 5 * p.mouth, 0.1f, rgb(120, 30, 40), 1, ink);
  cv.box(-55, -48, 9, 8, 5, skin, 1.5f, ink);
  cv.circle(-60, -51, 1.7f, ink);
  cv.circle(-60, -45, 1.7f, ink);
  // Tusks curve up past the snout from the lower jaw.
  Rgba tusk = rgb(250, 248, 236);
  cv.polygon({{-49, -39 + 3 * p.mouth}, {-44, -38 + 3 * p.mouth}, {-58, -54}}, tusk, 0.8f, rgb(150, 140, 120));
  cv.polygon({{-33, -66}, {-27, -82}, {-21, -63}}, body, 1.5f, ink);
  cv.polygon({{-30, -67}, {-27, -77}, {-24, -65}}, skin);
  if (p.dead) {
    cv.capsule(-45, -60, -39, -54, 1.2f, ink);
    cv.capsule(-45, -54, -39, -60, 1.2f, ink);
  } else {
    cv.circle(-42, -57, 3.2f, rgb(30, 24, 24));
    cv.circle(-43, -58.2f, 1.1f, rgb(255, 255, 255));
    cv.capsule(-47, -63, -38, -62 + 2 * p.lunge, 1.2f, ink);   // brow: cross when striking
  }
  if (look.hat || g == Gear::Armour) {
    Rgba h = look.hat ? rgb(160, 166, 180) : rgb(176, 180, 196);
    cv.ellipse(-35, -68, 16, 9, -0.15f, h, 2, darker(h, 0.55f));
    cv.box(-36, -61, 18, 2.5f, 1, darker(h, 0.2f), 0, {}, -0.15f);
    cv.polygon({{-36, -76}, {-32, -76}, {-34, -84}}, kSteel);
  }
  if (g == Gear::Crown) {
    Rgba gold = rgb(246, 200, 50);
    cv.polygon({{-48, -68}, {-24, -68}, {-22, -84}, {-29, -76}, {-36, -88}, {-43, -76}, {-50, -84}}, gold, 1.5f,
               rgb(150, 100, 20));
  }
  cv.restore();
  if (p.wing >= 0) {
    Rgba w = rgb(90, 60, 120);
    float a = -0.3f - 0.9f * p.wing;
    cv.save();
    cv.translate(14, -62);
    cv.rotate(a);
    cv.scale(1.5f);
    cv.polygon({{0, 0}, {30, -34}, {74, -30}, {64, -10}, {48, -14}, {40, 4}, {22, 0}, {10, 12}}, w, 1.5f, darker(w, 0.5f));
    for (float x : {30.0f, 52.0f}) cv.capsule(8, 2, x, -30, 1.2f, darker(w, 0.5f));
    cv.restore();
  }
  heldGear(cv, g, p.swing);
}

// Rising smoke or dirt puffs about (x, y), t 0-1.
void puffs(Canvas& cv, float x, float y, float size, float t, Rgba c, uint32_t seed) {
  for (int i = 0; i < 6; ++i) {
    float a = noise01(seed, i) * 2 * kPi, d = size * (0.3f + t * (0.6f + noise01(seed, i + 9)));
    float r = size * (0.18f + 0.25f * t) * (0.6f + noise01(seed, i + 20));
    cv.circle(x + std::cos(a) * d, y + std::sin(a) * d * 0.6f - t * size * 0.5f, r, withAlpha(c, (1 - t) * 0.9f));
  }
}

}  // namespace

void drawBoar(Canvas& cv, const Subject& s, const Frame& f) {
  const KindLook look = lookOf(s.kind);
  const float W = static_cast<float>(cv.w()), H = static_cast<float>(cv.h());
  const std::string& st = s.state;
  const float t = f.cycle(), p = f.progress(), wave = std::sin(2 * kPi * t);
  const bool boss = s.kind / 10 == 25;

  // Size by the kind's reference cell so a boar stays one size in all strips.
  const float refW = s.refW ? static_cast<float>(s.refW) : W, refH = s.refH ? static_cast<float>(s.refH) : H;
  // One size whatever the feet's raise: the room kept under them is fixed.
  const float headroom = refH >= 100 ? 18 : 0, under = 28;
  const float ground = H - kFeetRaise;   // where the feet stand in this cell
  float lift = liftOf(look.gear, (refH - headroom - under) / std::max(0.4f, std::min((refW - 6) / 125, refH / 150)));
  float sc = std::min((refH - headroom - under) / (92 + lift), (refW - 6) / 128);
  sc = std::min({sc, (H - under) / (92 + lift), (W - 4) / 128});
  // A boar of a big cell is still about one row tall: the rows stand 94 px
  // apart, and a boar much taller hides the row above it and what walks there.
  if (!boss) sc = std::min(sc, 1.05f);
  if (boss) sc *= 1.05f;

  if (st == "WalkDown") {   // the drill boar underground: a mound on the move
    // The mound rises from the ground line, never below it.
    float x = W * (0.5f + 0.1f * wave);
    const float gy = ground - 1, mound = std::min(H * 0.45f, gy - 2);
    cv.setClip(0, 0, cv.w(), static_cast<int>(ground));
    cv.ellipse(x, gy, W * 0.3f, mound, 0, rgb(130, 96, 60), 2, rgb(80, 56, 30));
    cv.setClip(0, 0, cv.w(), cv.h());
    for (int i = 0; i < 4; ++i)
      cv.circle(x - W * 0.25f + i * W * 0.17f, gy - 2 - mound * 0.66f * std::fabs(std::sin(2 * kPi * t + i)), 2.5f,
                rgb(110, 80, 50));
    cv.polygon({{x - W * 0.34f, gy}, {x - W * 0.44f, gy - 5}, {x - W * 0.3f, gy - 10}}, kSteel, 1, kSteelInk);
    return;
  }

  Pose pose;
  float dx = 0, dy = 0, angle = 0, fade = 1;
  bool smoke = false, frozen = false, dirt = false;
  float clipGround = -1;   // sinking into the ground: cut below this cell y
  if (st == "Walk" || st == "Move" || st == "FlyMove") {
    pose.legA = 0.5f * wave;
    pose.legB = -0.5f * wave;
    dy = -2.5f * std::fabs(std::sin(2 * kPi * t));
    pose.swing = 0.1f * wave;
  } else if (st == "Attack" || st == "Eat") {
    float strike = 0.5f - 0.5f * std::cos(2 * kPi * t);
    pose.lunge = strike;
    pose.mouth = strike;
    pose.swing = -1.1f * strike + 0.3f;
    pose.legA = 0.12f * strike;
    pose.legB = -0.12f * strike;
  } else if (st == "Dead") {
    // Keels over onto its back, legs up, by half-way; then fades.
    float fall = std::min(1.0f, p * 2);
    angle = fall * kPi;
    dy = fall * 22;
    fade = 1 - std::clamp((p - 0.5f) * 2, 0.0f, 1.0f) * 0.95f;
    pose.dead = true;
    pose.legA = 0.25f * fall;
    pose.legB = -0.25f * fall;
  } else if (st == "Frozen") {
    frozen = true;
  } else if (st == "Jump" || st == "FlyUp") {
    dy = -std::sin(kPi * p) * (H * 0.5f) / sc;
    if (st == "FlyUp") dy = -p * (H * 0.45f) / sc;
    pose.tucked = st == "Jump";
    pose.legA = 0.6f;
    pose.legB = -0.6f;
  } else if (st == "Fall" || st == "FlyDown") {
    dy = -(1 - p) * (1 - p) * (H * 0.5f) / sc;
    pose.legA = -0.5f;
    pose.legB = 0.5f;
  } else if (st == "GoDown") {
    clipGround = ground - 1;
    dy = p * 95;
    dirt = true;
  } else if (st == "GoUp") {
    clipGround = ground - 1;
    dy = (1 - p) * 95;
    dirt = true;
  } else if (st == "ExplodeUnder") {
    dirt = true;
    dy = -std::sin(kPi * p) * 40;
    angle = -p * 0.8f;
  } else if (st == "BeSmoke") {
    smoke = true;
    fade = 1 - p;
  } else if (st == "Command") {
    pose.swing = -0.9f * (0.5f - 0.5f * std::cos(2 * kPi * t));
    dy = -2 * wave;
  } else if (st == "FlyCarryLamb") {
    dy = -H * 0.2f / sc + 4 * wave;
  } else {   // Idle and anything else: breathing
    dy = -2.2f * wave;
    pose.legA = 0.04f * wave;
  }
  if (st.rfind("Fly", 0) == 0) pose.wing = 0.5f + 0.5f * std::sin(4 * kPi * t);
  if (look.ghost) fade *= 0.5f;

  if (clipGround >= 0) cv.setClip(0, 0, cv.w(), static_cast<int>(clipGround));
  cv.save();
  // What a head held up or a bigger ball must add for the least standing height.
  const float wantUnits = (kLeastStanding - kFeetRaise) / sc - lift;
  pose.headUp = boss ? 0 : std::clamp(wantUnits - kEarTop, 0.0f, 30.0f);
  // In a narrow cell the lunge reaches only as far as the cell's edge.
  pose.reach = std::clamp((W / 2 + 4 * sc - 1) / sc - 64, 0.0f, 14.0f);
  cv.translate(W / 2 + 4 * sc, ground);
  cv.scale(sc);
  cv.translate(dx, dy);
  if (angle != 0) {   // about the middle of the body
    cv.translate(6, -47);
    cv.rotate(angle);
    cv.translate(-6, 47);
  }
  cv.setFade(fade);
  if (frozen) cv.setTint(rgb(170, 220, 250), 0.55f);
  Rgba body = look.fur ? rgb(232, 238, 246) : s.colour;
  if (look.gear != Gear::Car) underGear(cv, look.gear, lift, f);
  cv.translate(0, -lift);
  if (st == "Roll" || s.item == "Roll") {
    // Resting on the ground 2 units under its middle, spikes out to 1.2 r.
    const float r = std::clamp((wantUnits - 2) / 2, 38.0f, 56.0f), cy = -2 - r, k = r / 38;
    cv.circle(0, cy, r, body, 2.5f, darker(body, 0.6f));
    for (int i = 0; i < 5; ++i) {
      float a = i * 1.256f;
      cv.polygon({{r * std::cos(a), cy + r * std::sin(a)}, {46 * k * std::cos(a + 0.15f), cy + 46 * k * std::sin(a + 0.15f)},
                  {r * std::cos(a + 0.3f), cy + r * std::sin(a + 0.3f)}}, darker(body, 0.5f));
    }
    cv.circle(-22 * k, cy - 8 * k, 3 * k, rgb(30, 24, 24));
  } else {
    paintBoar(cv, body, look, pose, f);
  }
  if (look.gear == Gear::Car) {
    cv.translate(0, lift);
    underGear(cv, look.gear, lift, f);
    cv.translate(0, -lift);
  }
  if (st == "FlyCarryLamb") {
    cv.ellipse(-4, 18, 16, 10, 0, rgb(246, 246, 240), 1.5f, rgb(150, 150, 140));
    cv.circle(-20, 14, 6, rgb(90, 80, 80));
  }
  if (s.item == "Drop") {   // the treasure boar sheds its chest
    cv.save();
    cv.translate(30 + 30 * p, -74 + 70 * p * p);
    cv.rotate(p * 1.5f);
    cv.box(0, 0, 16, 10, 3, rgb(170, 110, 50), 2, kWoodInk);
    cv.restore();
  }
  cv.restore();
  cv.setClip(0, 0, cv.w(), cv.h());
  cv.setFade(1);
  cv.setTint({}, 0);
  if (frozen) {
    cv.box(W / 2, ground - 46 * sc, 70 * sc, 50 * sc, 10 * sc, rgb(200, 236, 255, 70), 2 * sc, rgb(230, 250, 255, 160));
    for (int i = 0; i < 5; ++i)
      cv.star(W * (0.2f + 0.15f * i), ground - 7 - 70 * sc * noise01(stemHash(s.stem), i), 4 * sc, 1.5f * sc, 6, 0,
              rgb(245, 252, 255, 230));
  }
  if (dirt) puffs(cv, W / 2, ground - 3, 40 * sc, std::fmod(p * 3, 1.0f), rgb(140, 100, 64), stemHash(s.stem) + f.cell);
  if (smoke) puffs(cv, W / 2, ground - 47 * sc, 70 * sc, p, rgb(210, 210, 215), 77);
}

void paintBoarAt(Canvas& cv, float x, float y, float scale, int kind, float cycle, bool striking) {
  Pose pose;
  float wave = std::sin(2 * kPi * cycle);
  if (striking) {
    pose.lunge = pose.mouth = 0.5f - 0.5f * std::cos(2 * kPi * cycle);
    pose.swing = -1.1f * pose.lunge + 0.3f;
  } else {
    pose.legA = 0.5f * wave;
    pose.legB = -0.5f * wave;
  }
  cv.save();
  cv.translate(x, y);
  cv.scale(scale);
  paintBoar(cv, boarColour(kind), lookOf(kind), pose, Frame{});
  cv.restore();
}

void drawBoarGear(Canvas& cv, const Subject& s, const Frame& f) {
  const float W = static_cast<float>(cv.w()), H = static_cast<float>(cv.h());
  const float p = f.progress(), t = f.cycle();
  const float u = std::min(W, H) / 40.0f;
  const std::string& it = s.item;
  cv.save();
  // A piece coming off flies up and away, turning, across its strip.
  bool loose = it == "TopiLepas" || it == "TamengLepas";
  if (loose) {
    cv.translate(W * (0.3f + 0.5f * p), H * 0.7f - H * 0.5f * std::sin(kPi * p));
    cv.rotate(p * 2.5f);
    cv.setFade(1 - 0.7f * p * p);
  } else {
    cv.translate(W / 2, H / 2);
  }
  cv.scale(loose ? H / 40.0f * 0.8f : u);
  if (it == "Topi" || it == "TopiLepas") {
    Rgba h = rgb(160, 166, 180);
    cv.ellipse(0, 2, 17, 11, 0, h, 2, darker(h, 0.55f));
    cv.box(0, 11, 19, 3, 1.5f, darker(h, 0.2f));
    cv.polygon({{-2, -9}, {2, -9}, {0, -18}}, kSteel);
  } else if (it == "Tameng" || it == "TamengLepas") {
    cv.ellipse(0, 0, 14, 19, 0, rgb(170, 120, 60), 3, kWoodInk);
    cv.circle(0, 0, 5, kSteel, 1.5f, kSteelInk);
  } else if (it == "Peti") {
    cv.box(0, 2, 18, 13, 3, rgb(170, 110, 50), 2.5f, kWoodInk);
    cv.box(0, -8, 18, 3, 1, rgb(220, 180, 60));
    cv.circle(0, 3, 3, rgb(240, 210, 80));
  } else if (it == "Rompi") {
    Rgba v = s.kind / 10 == 12 ? rgb(110, 80, 60) : rgb(150, 156, 170);
    cv.polygon({{-16, -14}, {-6, -16}, {0, -8}, {6, -16}, {16, -14}, {18, 16}, {-18, 16}}, v, 2.5f, darker(v, 0.55f));
    for (int i = 0; i < 3; ++i) cv.polygon({{-10 + i * 10.0f - 3, 0}, {-10 + i * 10.0f + 3, 0}, {-10 + i * 10.0f, -7}}, kSteel);
  } else if (it == "Setir") {
    cv.ring(0, 0, 15, 4, rgb(60, 60, 70));
    for (int i = 0; i < 3; ++i) {
      float a = i * 2.094f + 0.5f;
      cv.capsule(0, 0, 15 * std::cos(a), 15 * std::sin(a), 1.8f, rgb(60, 60, 70));
    }
    cv.circle(0, 0, 4, rgb(200, 50, 50));
  } else if (it == "Arrow") {
    cv.restore();
    cv.save();
    cv.translate(W / 2, H / 2);
    float k = H / 12.0f;
    cv.capsule(-W * 0.4f, 0, W * 0.4f, 0, 1.2f * k, kWood);
    cv.polygon({{-W * 0.5f + 1, 0}, {-W * 0.36f, -3.5f * k}, {-W * 0.36f, 3.5f * k}}, kSteel, 0.8f, kSteelInk);
    cv.polygon({{W * 0.3f, 0}, {W * 0.48f, -4 * k}, {W * 0.44f, 0}}, rgb(230, 60, 50));
    cv.polygon({{W * 0.3f, 0}, {W * 0.48f, 4 * k}, {W * 0.44f, 0}}, rgb(230, 60, 50));
  } else if (it == "Snowball") {
    cv.circle(0, 0, 16, rgb(240, 248, 255), 2, rgb(150, 180, 210));
    cv.circle(-5, -5, 5, rgb(255, 255, 255));
  } else if (it == "EffKena") {
    cv.restore();
    cv.save();
    cv.translate(W / 2, H / 2);
    for (int i = 0; i < 7; ++i) {
      float a = i * 0.9f, d = std::min(W, H) * (0.15f + 0.3f * p);
      cv.circle(d * std::cos(a), d * std::sin(a), std::min(W, H) * 0.12f * (1 - 0.6f * p), rgb(236, 246, 255, 220));
    }
  } else if (it == "Shadow") {
    // The parachute's shadow hangs from its foot on the row line: it lies
    // where the boar's feet will stand, that far above the picture's foot.
    cv.restore();
    cv.save();
    const float half = std::min(8.0f, H * 0.4f), cy = std::clamp(H - kFeetRaise + 2, half, H - half);
    cv.ellipse(W / 2, cy, W * 0.46f, half, 0, rgb(20, 20, 24, 110));
  } else if (it == "Skull") {
    cv.restore();
    cv.save();
    // The ghost of a fallen boar rises and fades.
    cv.translate(W / 2, H * 0.75f - H * 0.45f * p);
    cv.scale(std::min(W, H) / 60.0f);
    cv.setFade(1 - p * 0.9f);
    cv.circle(0, -4, 14, rgb(246, 246, 240), 1.5f, rgb(120, 120, 120));
    cv.box(0, 10, 8, 5, 2, rgb(246, 246, 240), 1.5f, rgb(120, 120, 120));
    cv.circle(-5, -4, 4, rgb(40, 36, 40));
    cv.circle(5, -4, 4, rgb(40, 36, 40));
    cv.polygon({{0, 2}, {-2, 6}, {2, 6}}, rgb(40, 36, 40));
    cv.arc(16, -16, 6, 1.5f, 0, kPi, withAlpha(rgb(246, 246, 240), 0.6f));
  } else if (it == "Ice") {
    // The shared frozen picture stands on its boar's foot (6 px above its
    // own): the block ends where the boar's feet stand.
    cv.restore();
    cv.save();
    const float foot = std::max(H * 0.5f, H - 6 - kFeetRaise + 3), top = H * 0.04f;
    cv.box(W / 2, (top + foot) / 2, W * 0.44f, (foot - top) / 2, std::min(W, H) * 0.1f, rgb(190, 232, 255, 110), 3,
           rgb(230, 250, 255, 200));
    cv.capsule(W * 0.22f, H * 0.2f, W * 0.4f, H * 0.14f, 3, rgb(255, 255, 255, 170));
    cv.capsule(W * 0.2f, H * 0.3f, W * 0.26f, H * 0.27f, 2, rgb(255, 255, 255, 150));
  } else if (it == "Ship") {
    cv.restore();
    cv.save();
    const std::string part = s.name;   // "Ship Sails 1", "Ship Dragon Head 1", ...
    Rgba wood = rgb(140, 90, 50), woodInk = rgb(70, 40, 20);
    if (part.find("Shadow") != std::string::npos) {
      cv.ellipse(W / 2, H / 2, W * 0.46f, H * 0.38f, 0, rgb(20, 20, 30, 110));
    } else if (part.find("Sails") != std::string::npos) {
      cv.capsule(W / 2, H * 0.05f, W / 2, H * 0.98f, W * 0.02f, wood);
      cv.polygon({{W * 0.5f, H * 0.1f}, {W * 0.92f, H * 0.5f + 8 * std::sin(2 * kPi * t)}, {W * 0.5f, H * 0.8f}},
                 rgb(236, 230, 210), 3, rgb(150, 140, 110));
      cv.polygon({{W * 0.48f, H * 0.15f}, {W * 0.1f, H * 0.55f}, {W * 0.48f, H * 0.75f}}, rgb(200, 60, 60), 3, rgb(110, 30, 30));
    } else if (part.find("Dragon") != std::string::npos) {
      cv.ellipse(W * 0.5f, H * 0.55f, W * 0.3f, H * 0.2f, -0.4f, rgb(60, 150, 80), 3, rgb(20, 70, 30));
      cv.circle(W * 0.3f, H * 0.4f, W * 0.18f, rgb(60, 150, 80), 3, rgb(20, 70, 30));
      cv.circle(W * 0.25f, H * 0.35f, W * 0.04f, rgb(250, 220, 60));
      cv.polygon({{W * 0.3f, H * 0.22f}, {W * 0.4f, H * 0.05f}, {W * 0.42f, H * 0.25f}}, rgb(240, 230, 200));
    } else {   // the hull
      cv.polygon({{W * 0.04f, H * 0.45f}, {W * 0.96f, H * 0.45f}, {W * 0.84f, H * 0.9f}, {W * 0.16f, H * 0.9f}}, wood, 4, woodInk);
      cv.box(W / 2, H * 0.47f, W * 0.47f, H * 0.03f, 3, rgb(180, 130, 70));
      for (int i = 0; i < 6; ++i) cv.circle(W * (0.22f + 0.11f * i), H * 0.62f, H * 0.035f, rgb(60, 40, 30), 2, rgb(200, 170, 80));
      if (s.variant == 2) cv.polygon({{W * 0.3f, H * 0.7f}, {W * 0.4f, H * 0.9f}, {W * 0.25f, H * 0.9f}}, rgb(40, 30, 24));
    }
  }
  cv.restore();
  cv.setFade(1);
}

}  // namespace assetgen
