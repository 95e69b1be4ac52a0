// Shots and effects: small bright shapes, bursts that grow and fade.
#include <algorithm>
#include <cmath>

#include "assetgen/subject.h"

namespace assetgen {

void explosion(Canvas& cv, float x, float y, float r, float t, Rgba tint) {
  t = std::clamp(t, 0.0f, 1.0f);
  const float fade = 1 - t;
  if (t < 0.15f) cv.circle(x, y, r * (0.25f + t * 3), rgb(255, 255, 240, 230));
  // Smoke late, fire early, debris throughout.
  if (t > 0.35f)
    for (int i = 0; i < 7; ++i) {
      float a = i * 0.9f + 0.3f, d = r * (0.45f + 0.4f * t);
      cv.circle(x + std::cos(a) * d, y + std::sin(a) * d * 0.8f - t * r * 0.2f, r * 0.28f * (0.5f + t),
                rgb(150, 146, 140, static_cast<int>(200 * fade)));
    }
  cv.star(x, y, r * (0.45f + 0.55f * t), r * (0.25f + 0.35f * t), 9, t * 0.8f,
          withAlpha(mix(tint, rgb(250, 140, 40), 0.5f), 0.95f * fade));
  cv.circle(x, y, r * (0.3f + 0.35f * t), rgb(250, 150, 40, static_cast<int>(240 * fade)));
  cv.circle(x, y, r * 0.28f * (1 - t * 0.8f), rgb(255, 236, 120, static_cast<int>(250 * fade)));
  for (int i = 0; i < 8; ++i) {
    float a = i * 0.785f + 0.2f, d = r * (0.2f + 0.8f * t);
    cv.circle(x + std::cos(a) * d, y + std::sin(a) * d, std::max(1.0f, r * 0.06f), withAlpha(darker(tint, 0.3f), fade));
  }
}

void drawShot(Canvas& cv, const Subject& s, const Frame& f) {
  const float W = static_cast<float>(cv.w()), H = static_cast<float>(cv.h());
  const float t = f.cycle(), m = std::min(W, H);
  const Rgba c = s.colour, ink = darker(c, 0.55f);
  const int k = s.kind;
  if (s.item == "Rock") {
    if (W < 12) {   // the tiny star
      cv.star(W / 2, H / 2, m * 0.5f, m * 0.2f, 4, 0, rgb(220, 226, 236), 0.6f, rgb(90, 96, 110));
      return;
    }
    cv.save();
    cv.translate(W / 2, H / 2);
    cv.rotate(t * 2 * kPi);
    cv.polygon({{-m * 0.4f, -m * 0.1f}, {-m * 0.15f, -m * 0.4f}, {m * 0.3f, -m * 0.32f}, {m * 0.42f, m * 0.1f},
                {m * 0.1f, m * 0.4f}, {-m * 0.32f, m * 0.3f}}, rgb(150, 140, 130), 2, rgb(80, 74, 70));
    cv.circle(-m * 0.1f, -m * 0.1f, m * 0.08f, rgb(110, 104, 98));
    cv.restore();
    return;
  }
  if (W > 1.8f * H) {   // long shots: a missile with a flickering flame
    float fl = 0.6f + 0.4f * noise01(k, static_cast<uint32_t>(f.cell));
    cv.polygon({{W * 0.3f, H * 0.2f}, {W * 0.3f, H * 0.8f}, {W * 0.98f, H * 0.5f}}, c, 1, ink);
    cv.box(W * 0.24f, H * 0.5f, W * 0.08f, H * 0.32f, 1, darker(c, 0.3f));
    cv.polygon({{W * 0.18f, H * 0.25f}, {W * 0.18f, H * 0.75f}, {W * 0.18f - W * 0.18f * fl, H * 0.5f}}, rgb(255, 200, 60));
    return;
  }
  if (k == 12) {   // a fireball with a tail
    cv.ellipse(W * 0.45f, H / 2, W * 0.42f, H * 0.3f, 0, rgb(250, 140, 40, 200));
    cv.circle(W * 0.62f, H / 2, m * 0.38f, c, 1.5f, ink);
    cv.circle(W * 0.66f, H * 0.42f, m * 0.15f, rgb(255, 230, 150));
    return;
  }
  cv.save();
  cv.translate(W / 2, H / 2);
  cv.rotate(t * 2 * kPi);
  // The Long Beans' seed flies highest over the row: it fills its cell, so
  // that its lower edge still meets the heads of the smaller boars.
  const bool bean = k == 4;
  const float r = m * (bean ? 0.44f : 0.36f);
  const float streak = bean ? m / 2 - r * 0.5f : r * 1.3f;   // kept inside the cell
  cv.capsule(-streak, 0, 0, 0, r * 0.5f, withAlpha(lighter(c, 0.5f), 0.5f));   // streak behind
  if (k == 1) cv.star(0, 0, r * 1.2f, r * 0.55f, 5, 0, c, 1, ink);
  else if (k == 13) cv.star(0, 0, r * 1.2f, r * 0.75f, 8, 0, c, 1, ink);
  else cv.circle(0, 0, r, c, std::max(1.0f, m / 16), ink);
  cv.circle(-r * 0.35f, -r * 0.35f, r * 0.3f, lighter(c, 0.6f));
  cv.restore();
}

void drawEffect(Canvas& cv, const Subject& s, const Frame& f) {
  const float W = static_cast<float>(cv.w()), H = static_cast<float>(cv.h());
  const float t = f.cycle(), p = f.progress(), m = std::min(W, H);
  const std::string& it = s.item;
  const uint32_t seed = stemHash(s.stem);
  if (it == "Hit") {
    // A splat in the shot's colour: droplets thrown out, then gone.
    Rgba c = s.colour;
    cv.circle(W / 2, H / 2, m * 0.3f * (1 - p * 0.7f), withAlpha(c, 1 - p));
    for (int i = 0; i < 6; ++i) {
      float a = i * 1.047f + noise01(seed, i), d = m * (0.15f + 0.32f * p);
      cv.circle(W / 2 + std::cos(a) * d, H / 2 + std::sin(a) * d, m * 0.09f * (1 - p * 0.5f), withAlpha(lighter(c, 0.2f), 1 - p));
    }
    cv.star(W / 2, H / 2, m * 0.45f * (0.5f + p * 0.5f), m * 0.12f, 6, p, rgb(255, 255, 230, static_cast<int>(220 * (1 - p))));
  } else if (it == "Burst") {
    explosion(cv, W / 2, H / 2, m * 0.48f, p, s.colour);
  } else if (it == "Net") {
    // The trap net drops and closes.
    float y = H * (0.1f + 0.45f * std::min(1.0f, p * 1.6f));
    float spread = W * (0.42f - 0.12f * std::max(0.0f, p - 0.6f) / 0.4f);
    Rgba rope = rgb(170, 130, 70);
    for (int i = 0; i <= 6; ++i) {
      float x = W / 2 - spread + i * spread / 3;
      cv.capsule(x, y - H * 0.3f, W / 2 + (x - W / 2) * 0.6f, y + H * 0.35f, 1.2f, rope);
    }
    for (int j = 0; j < 4; ++j) {
      float yy = y - H * 0.3f + j * H * 0.2f, half = spread * (1 - j * 0.1f);
      cv.capsule(W / 2 - half, yy, W / 2 + half, yy, 1.2f, rope);
    }
  } else if (it == "Fire") {
    float flick = noise01(seed, static_cast<uint32_t>(f.cell));
    cv.circle(W * 0.55f, H * 0.6f, m * 0.34f, rgb(240, 100, 30));
    cv.polygon({{W * 0.3f, H * 0.55f}, {W * (0.5f + 0.1f * flick), H * 0.05f}, {W * 0.85f, H * 0.5f}}, rgb(240, 100, 30));
    cv.circle(W * 0.55f, H * 0.64f, m * 0.2f, rgb(255, 210, 80));
    cv.circle(W * 0.6f, H * 0.66f, m * 0.1f, rgb(255, 250, 200));
  } else if (it == "Rock") {
    cv.circle(W / 2, H / 2, m * 0.42f, rgb(140, 120, 110), 2, rgb(70, 60, 54));
    cv.circle(W * 0.4f, H * 0.4f, m * 0.1f, rgb(110, 96, 88));
    cv.circle(W * 0.6f, H * 0.62f, m * 0.07f, rgb(110, 96, 88));
  } else if (it == "Shadow") {
    cv.ellipse(W / 2, H / 2, W * (0.2f + 0.28f * p), H * 0.42f, 0, rgb(20, 20, 24, 100 + static_cast<int>(40 * p)));
  } else if (it == "Drop") {
    // A dropped power bounces gently and glows.
    float bounce = std::fabs(std::sin(2 * kPi * t)) * H * 0.12f;
    static const char* kPowers[] = {"Net", "Bomb", "Flame"};
    cv.circle(W / 2, H * 0.55f - bounce, m * (0.4f + 0.04f * std::sin(4 * kPi * t)), rgb(255, 250, 200, 90));
    drawIcon(cv, s.kind >= 1 && s.kind <= 3 ? kPowers[s.kind - 1] : "Star", W / 2, H * 0.55f - bounce, m * 0.6f, rgb(246, 200, 50));
    cv.ellipse(W / 2, H - 5, W * 0.25f, 3, 0, rgb(20, 20, 24, 90));
  } else if (it == "Coins") {
    for (int i = 0; i < 7; ++i) {
      float a = -kPi * (0.15f + 0.7f * noise01(seed, i)), sp = 0.5f + 0.5f * noise01(seed, i + 20);
      float x = W / 2 + std::cos(a) * W * 0.45f * p * sp, y = H * 0.8f + std::sin(a) * H * 1.2f * p * sp + H * 0.9f * p * p;
      drawIcon(cv, "Coin", x, std::min(y, H * 0.85f), m * 0.25f, rgb(246, 200, 50));
    }
  } else if (it == "Spin") {
    // The small star lands on the clock bar, under the level's name: it
    // stays the bar's height (30 px), with faint rays round it.
    Rgba c = s.silver ? rgb(206, 212, 224) : rgb(250, 206, 50);
    for (int i = 0; i < 8; ++i) {
      float a = t * kPi * 0.5f + i * kPi / 4;
      cv.polygon({{W / 2, H / 2}, {W / 2 + std::cos(a - 0.1f) * m * 0.3f, H / 2 + std::sin(a - 0.1f) * m * 0.3f},
                  {W / 2 + std::cos(a + 0.1f) * m * 0.3f, H / 2 + std::sin(a + 0.1f) * m * 0.3f}}, withAlpha(lighter(c, 0.5f), 0.4f));
    }
    // The statistics' one spins on a level tile's star tab, a little smaller.
    const float R = s.stem.find("Statistik_") != std::string::npos ? m * 0.11f : m * 0.13f;
    cv.star(W / 2, H / 2, R, R * 0.46f, 5, t * 2 * kPi / 5, c, std::max(1.5f, m / 60), darker(c, 0.5f));
  } else if (it == "Glow" && s.stem == "newItem_Cahaya") {
    // The reward resting on the field: a warm halo just round an item of a
    // cell's size, short turning rays, and a plate under it asking for the
    // click (its words are a row of assets/text): the field stays clear.
    const float cx = W / 2, cy = H / 2;
    for (int i = 0; i < 10; ++i) {
      float a = t * kPi / 5 + i * kPi / 5;
      cv.polygon({{cx, cy}, {cx + std::cos(a - 0.12f) * m * 0.27f, cy + std::sin(a - 0.12f) * m * 0.27f},
                  {cx + std::cos(a + 0.12f) * m * 0.27f, cy + std::sin(a + 0.12f) * m * 0.27f}},
                 rgb(255, 226, 120, 60));
    }
    // Solid enough to click (a collision counts alpha from 128 up), pulsing a little.
    const float pulse = 1 + 0.05f * std::sin(2 * kPi * t);
    cv.circle(cx, cy, 58 * pulse, rgb(255, 236, 160, 140));
    cv.circle(cx, cy, 44 * pulse, rgb(255, 246, 200, 60));
  } else if (it == "Glow") {
    // A reward's glow: soft light and slowly turning rays round the middle.
    for (int i = 0; i < 12; ++i) {
      float a = t * kPi / 6 + i * kPi / 6;
      cv.polygon({{W / 2, H / 2}, {W / 2 + std::cos(a - 0.09f) * m * 0.49f, H / 2 + std::sin(a - 0.09f) * m * 0.49f},
                  {W / 2 + std::cos(a + 0.09f) * m * 0.49f, H / 2 + std::sin(a + 0.09f) * m * 0.49f}},
                 rgb(255, 246, 170, 70));
    }
    // A halo solid enough to click (a collision counts alpha from 128 up).
    cv.circle(W / 2, H / 2, m * 0.34f, rgb(255, 248, 200, 150));
    for (int i = 4; i >= 1; --i) cv.circle(W / 2, H / 2, m * 0.07f * i, rgb(255, 252, 225, 40));
  } else if (it == "Rays") {
    for (int i = 0; i < 7; ++i) {
      float a = kPi + (i + 0.5f) * kPi / 7;
      float l = H * (0.75f + 0.2f * std::sin(2 * kPi * t + i));
      cv.polygon({{W / 2, H}, {W / 2 + std::cos(a - 0.07f) * l * 1.6f, H + std::sin(a - 0.07f) * l},
                  {W / 2 + std::cos(a + 0.07f) * l * 1.6f, H + std::sin(a + 0.07f) * l}}, rgb(255, 250, 200, 140));
    }
  } else if (it == "Spark") {
    // The main menu's left sparkle hangs from its bottom middle 98 px from
    // the screen's left edge, its left three quarters under the button
    // column (to x 190): its few glints keep to the cell's right quarter, on
    // the open water.
    const bool water = s.stem == "animWaterSpark";
    const bool onBag = s.stem.find("GetFruit") != std::string::npos;
    if (onBag) {
      // The card itself lights up: its edge glows and a few glints rise
      // from its foot. The name on its upper part and the count on its
      // lower right corner stay clear (the card, 64 x 42, stands on the
      // cell's middle).
      const float glow = std::sin(kPi * p);
      cv.box(W / 2, H / 2, 32, 21, 6, rgb(255, 255, 255, 0), 2, rgb(255, 240, 140, static_cast<int>(230 * glow)));
      for (int i = 0; i < 4; ++i) {
        const float ph = std::fmod(t + noise01(seed, i), 1.0f);
        const float x = W / 2 - 27 + 34 * noise01(seed, i + 40), y = H / 2 + 17 - 2 * ph;
        const float r = 4 * std::sin(kPi * ph);
        cv.star(x, y, r, r * 0.3f, 4, 0, rgb(255, 252, 220, 230));
      }
      return;
    }
    const int n = water ? 4 : W > 3 * H ? 9 : 5;
    const float x0 = water ? 0.79f : 0.08f, xspan = water ? 0.17f : 0.84f;
    const float y0 = 0.2f, yspan = 0.6f, rise = 0.15f;
    for (int i = 0; i < n; ++i) {
      float ph = std::fmod(t + noise01(seed, i), 1.0f);
      float x = W * (x0 + xspan * noise01(seed, i + 40)), y = H * (y0 + yspan * noise01(seed, i + 80)) - ph * H * rise;
      float r = m * 0.16f * std::sin(kPi * ph);
      cv.star(x, y, r, r * 0.3f, 4, 0, rgb(255, 252, 220, 230));
    }
  } else if (it == "Smoke") {
    for (int i = 0; i < 4; ++i) {
      float ph = std::fmod(t + i / 4.0f, 1.0f);
      cv.circle(W * (0.5f + 0.12f * std::sin(i * 2.0f + ph * 3)), H * (0.85f - 0.65f * ph), m * (0.12f + 0.22f * ph),
                rgb(210, 210, 214, static_cast<int>(200 * (1 - ph))));
    }
  } else {
    explosion(cv, W / 2, H / 2, m * 0.45f, p, s.colour);
  }
}

}  // namespace assetgen
