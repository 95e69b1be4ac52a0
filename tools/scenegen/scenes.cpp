// The cut scenes, beat by beat on their fixed timelines: the field of the
// battle (its three parts side by side, 2608 px wide) seen through a
// 1360 px view that pans, with the game's boars, crops, weapons, the dwarf
// who tends the farm, the boss and its ship laid over it as sprites.
#include "scenegen/scenes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "assetgen/subject.h"

namespace scenegen {

using assetgen::Canvas;
using assetgen::kPi;
using assetgen::rgb;

// Picks the frame of a strip for the shot's time t: whole cells elapsed since `from` at `fps`,
// floored, with times before `from` counted as zero. A looping strip wraps and a `once` strip
// holds its last cell. Example: fps 12, from 0, t 1.25 gives n 15, so a 10-cell strip shows cell 5
// looping or cell 9 once. An empty sprite returns 0 before the modulo by its cell count.
int Shot::cellOf(const std::string& path, float fps, float from, bool once) {
  const Sprite& s = sprite(path);
  if (s.empty()) return 0;
  // The max keeps n at 0 until `from`, so a strip started later holds its first cell until then.
  const int n = static_cast<int>(std::floor(std::max(0.0f, t - from) * fps));
  return once ? std::min(n, s.cells - 1) : n % s.cells;
}

// Draws in field coordinates: x and y go through sx and sy, and the scale is multiplied by the
// shot's zoom on a copy, so the caller's Place is left as it was.
void Shot::at(const std::string& path, int cell, float x, float y, const Place& p) {
  Place q = p;
  q.scale *= zoom;
  put(frame, sprite(path), cell, sx(x), sy(y), q);
}

// Draws in view coordinates: the position and scale go to put unchanged, with no zoom.
void Shot::screen(const std::string& path, int cell, float x, float y, const Place& p) {
  put(frame, sprite(path), cell, x, y, p);
}

namespace {

// The view is 1360 by 768 and the joined field is 2608 wide, so at zoom 1 the camera's rightmost
// position is kCamMax, 1248. colX and rowFoot below give a grid cell's centre x and a row's foot y
// in field pixels: colX(0) is 1090 and each column adds 72, so colX(4) is 1378; rowFoot(2) is 120
// + 188 + 70 = 378.
constexpr float kViewW = 1360, kViewH = 768;
constexpr float kFieldW = 2608, kCamMax = kFieldW - kViewW;

// The field's grid as the battle's middle part lays it out (the middle
// starts 1024 px in, after the farm).
float colX(int c) { return 1024 + 34 + 72.0f * c + 32; }
float rowFoot(int r) { return 120 + 94.0f * r + 70; }

// Shared easing helpers. smooth eases from 0 at time a to 1 at time b with the curve 3k² − 2k³,
// and is clamped outside that span, so smooth(0, 5, 2.5) is 0.5. lerp is not clamped.
float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float smooth(float a, float b, float t) {
  const float k = clamp01((t - a) / (b - a));
  return k * k * (3 - 2 * k);
}
float lerp(float a, float b, float k) { return a + (b - a) * k; }

std::string num(int n) { return std::to_string(n); }

// --- the pictures by what they show ------------------------------------------

// A boar's strip of a state: its kind's own name, else its first form's
// ("7a"), else its second's.
std::string boarStrip(Shot& s, int kind, const char* state) {
  // Kinds 26 and 27 keep their strips under the third extra game's folder and every other kind
  // under the enemy folder. The forms are tried in the order "", "a", "b", and the first path that
  // s.lib.row reports is returned. For kind 7 Walk this checks animMusuh_7_Walk_1.png, then 7a,
  // then 7b.
  const std::string k = std::to_string(kind);
  const std::string folder = (kind == 26 || kind == 27) ? "images/extra/extra3/musuh" + k : "images/enemy/musuh" + k;
  for (const char* form : {"", "a", "b"}) {
    const std::string p = folder + "/animMusuh_" + k + form + "_" + state + "_1.png";
    if (s.lib.row(p)) return p;
  }
  return folder + "/animMusuh_" + k + "_" + state + "_1.png";   // named as missing
}
std::string boarWalk(Shot& s, int kind) { return boarStrip(s, kind, "Walk"); }
std::string boarIdle(Shot& s, int kind) {
  // Kind 10's idle is always its "10b" strip, without a library lookup.
  if (kind == 10) return "images/enemy/musuh10/animMusuh_10b_Idle_1.png";
  return boarStrip(s, kind, "Idle");
}
std::string boarDead(Shot& s, int kind) { return boarStrip(s, kind, "Dead"); }
// Each plant number has three strips: the "b" strip is the sway loop, the plain one is the growth
// played once, and the "c" strip is the ripe loop.
std::string plantSway(int n) { return "images/plant/plant" + num(n) + "/animPlant_" + num(n) + "b.png"; }
std::string plantGrow(int n) { return "images/plant/plant" + num(n) + "/animPlant_" + num(n) + ".png"; }
std::string plantRipe(int n) { return "images/plant/plant" + num(n) + "/animPlant_" + num(n) + "c.png"; }
std::string weaponIdle(int n) { return "images/senjata/senjata" + num(n) + "/animSenjata_" + num(n) + "_Idle_1.png"; }
std::string weaponAttack(int n) { return "images/senjata/senjata" + num(n) + "/animSenjata_" + num(n) + "_Attack_1.png"; }
std::string weaponShot(int n) { return "images/senjata/senjata" + num(n) + "/weaponSenjata_" + num(n) + ".png"; }
std::string weaponHit(int n) { return "images/senjata/senjata" + num(n) + "/effKena_Senjata_" + num(n) + ".png"; }

// The dwarf, tools and boss strips are fixed paths, each looked up through s.sprite when drawn.
const std::string kDwarfWalk = "images/kurcaci/animKurcaci_Walk_Side.png";
const std::string kDwarfIdle = "images/kurcaci/animKurcaci_Idle_1.png";
const std::string kDwarfWork = "images/kurcaci/animKurcaci_Harvest_1.png";
const std::string kWaterCan = "images/tool/animWaterCan.png";
const std::string kSeed = "images/plant/plant1/curBibit_1.png";
const std::string kBossIdle = "images/enemy/musuh25/animMusuh_25_Idle_1.png";
const std::string kBossCommand = "images/enemy/musuh25/animMusuh_25_Command_1.png";
const std::string kShipBody = "images/enemy/musuh25/animMusuh_25_Ship_Body_1.png";
const std::string kShipBroken = "images/enemy/musuh25/animMusuh_25_Ship_Body_2.png";
const std::string kShipShadow = "images/enemy/musuh25/animMusuh_25_Ship_Shadow_1.png";
const std::string kShipSails = "images/enemy/musuh25/animMusuh_25_Ship_Sails_1.png";
const std::string kShipHead = "images/enemy/musuh25/animMusuh_25_Ship_DragonHead_1.png";
// The last season's field, before the storm.
const std::string kStormField = "5_6";
const std::string kTitle = "images/mainmenu/GameTitle.png";
const std::string kTrophy = "images/trophyroom/trophy_big.png";
const std::string kStar = "images/statistik/Statistik_Star.png";

// The battle's field, its farm on the left and the hedge on the right.
const Picture& field(Shot& s, const std::string& set) {
  // The joined field for a set is built once and kept in s.backgrounds under the set's name; later
  // calls return the stored picture.
  auto it = s.backgrounds.find(set);
  if (it != s.backgrounds.end()) return it->second;
  const Sprite& left = s.sprite("images/utama/bg_kiri" + set + ".jpg");
  const Sprite& mid = s.sprite("images/utama/bg_tengah" + set + ".jpg");
  const Sprite& right = s.sprite("images/utama/bg_kanan" + set + ".jpg");
  // The three field strips are joined left to right, so the middle part starts where the farm
  // strip ends.
  Picture whole = besides({&left.pic, &mid.pic, &right.pic});
  // The farm's tree crowns lie over it (the battle draws them on top).
  put(whole, s.sprite("images/utama/bg_kiri_layerAtas" + set + ".png"), 0, 0, 0, Place{.ax = 0, .ay = 0});
  // The picture is moved into the cache, and the caller gets a reference to the stored copy rather
  // than the local one.
  return s.backgrounds.emplace(set, std::move(whole)).first->second;
}

// The field seen through the view; a zoomed field is scaled once a scene.
void ground(Shot& s, const std::string& set) {
  // Both camera values are clamped here, before drawing, so callers can aim past the edges. At
  // zoom z the view shows 1360/z by 768/z field pixels.
  const float z = s.zoom;
  // Example: at zoom 1.7 camY can reach 768 − 451.8, about 316.2; at zoom 1 it is forced to 0.
  s.camY = std::clamp(s.camY, 0.0f, 768 - 768 / z);
  // At zoom 1.35 the limit is 2608 − 1007.4, about 1600.6, so the opening's pan toward kFieldW
  // stops there.
  s.cam = std::clamp(s.cam, 0.0f, kFieldW - kViewW / z);
  // When the zoom is within 0.001 of 1, the unscaled field is windowed directly at the rounded
  // camera x, with no cached copy.
  if (std::fabs(z - 1) < 0.001f) return copyWindow(s.frame, field(s, set), static_cast<int>(std::lround(s.cam)));
  // Each zoom gets its own cache entry, keyed by the set plus the zoom as text, so a scene that
  // holds one zoom scales the field only once.
  const std::string key = set + "@" + std::to_string(z);
  auto it = s.backgrounds.find(key);
  if (it == s.backgrounds.end()) {
    const Picture& whole = field(s, set);
    Picture big;
    big.width = static_cast<int>(std::ceil(whole.width * z));
    big.height = static_cast<int>(std::ceil(whole.height * z));
    // The scaled picture starts fully opaque white before the field is drawn over it.
    big.rgba.assign(static_cast<size_t>(big.width) * big.height * 4, 255);
    // The field is wrapped as a one-cell sprite so that put can scale it like any other picture.
    Sprite src;
    src.cellW = whole.width;
    src.cellH = whole.height;
    src.cells = 1;
    src.pic = whole;
    put(big, src, 0, 0, 0, Place{.scale = z, .ax = 0, .ay = 0, .keep = false});
    it = s.backgrounds.emplace(key, std::move(big)).first;
  }
  // The scaled picture is in zoomed pixels, so the camera offsets are multiplied by z before the
  // window is cut.
  copyWindow(s.frame, it->second, static_cast<int>(std::lround(s.cam * z)), static_cast<int>(std::lround(s.camY * z)));
}

// A canvas whose single cell is the whole frame, for shapes drawn straight onto the shot.
Canvas canvas(Shot& s) {
  Canvas cv(s.frame);
  cv.beginCell(0, 0, s.frame.width, s.frame.height);
  return cv;
}

// Crops standing in the field's first columns, each swaying in its own time.
struct Planted {
  int row, col, plant;
};
// Twenty crops as row, column and plant number, all in columns 0 to 4.
constexpr Planted kCrops[] = {{0, 0, 1}, {1, 0, 2}, {2, 0, 3}, {3, 0, 4}, {4, 0, 5}, {5, 0, 7}, {0, 1, 2}, {1, 1, 3},
                              {2, 1, 1}, {4, 1, 4}, {5, 1, 2}, {0, 2, 5}, {1, 2, 7}, {3, 2, 1}, {5, 2, 3}, {2, 3, 4},
                              {4, 3, 2}, {0, 4, 1}, {3, 4, 7}, {5, 4, 5}};
// upToCol skips crops beyond that column; the default of 12 draws all of them.
void crops(Shot& s, int upToCol = 12, float sway = 10) {
  for (const auto& c : kCrops) {
    if (c.col > upToCol) continue;
    const std::string p = plantSway(c.plant);
    // The max with 1 keeps the modulo defined when a plant strip is empty.
    const int n = std::max(1, s.sprite(p).cells);
    // The row*7 + col*3 offset starts neighbouring crops on different cells. Example: at t 1 with
    // sway 10, row 1 column 0 uses cell 17 mod the cell count.
    const int cell = (static_cast<int>(s.t * sway) + c.row * 7 + c.col * 3) % n;
    s.at(p, cell, colX(c.col), rowFoot(c.row) + 4);
  }
}

// A bird's wings beating as it flies across the sky above the hedge.
void birds(Shot& s, float from, float to, int count) {
  // Outside [from, to] no birds are drawn.
  if (s.t < from || s.t > to) return;
  Canvas cv = canvas(s);
  for (int i = 0; i < count; ++i) {
    const float k = (s.t - from) / (to - from);
    // Birds cross in view coordinates from x −60 to 1420 as k goes from 0 to 1, each following
    // bird 90 px further right and 18 px lower, bobbing 10 px.
    const float x = -60 + (kViewW + 120) * k + 90 * i, y = 70 + 18 * i + 10 * std::sin(s.t * 2 + i);
    // The wingtips swing ±7 px about 2.2 times a second, out of step by bird.
    const float flap = std::sin(s.t * 14 + i * 1.7f) * 7;
    cv.capsule(x - 12, y - flap, x, y, 2.2f, rgb(50, 44, 40));
    cv.capsule(x, y, x + 12, y - flap, 2.2f, rgb(50, 44, 40));
  }
}

// Four glow rings are drawn largest first, from 2.4r down to 1.35r, then twelve rays turning at
// 0.4 rad/s, then the disc; the glow scales the alpha of the rings and rays.
void sun(Shot& s, float x, float y, float r, float glow) {
  Canvas cv = canvas(s);
  for (int i = 4; i >= 1; --i) cv.circle(x, y, r * (1 + 0.35f * i), rgb(255, 236, 150, static_cast<int>(40 * glow)));
  for (int i = 0; i < 12; ++i) {
    const float a = s.t * 0.4f + i * kPi / 6;
    cv.capsule(x + std::cos(a) * r * 1.3f, y + std::sin(a) * r * 1.3f, x + std::cos(a) * r * 1.8f,
               y + std::sin(a) * r * 1.8f, 3, rgb(255, 226, 120, static_cast<int>(160 * glow)));
  }
  cv.circle(x, y, r, rgb(255, 224, 110), 2, rgb(240, 180, 60));
}

// Grey puffs drifting up from (x, y): a new one every 1/rate s, each living `life` s.
void smoke(Shot& s, float x, float y, float from, float to, float rate, float life, float size) {
  // Puffs are counted by index so each keeps its birth time. Example: from 0 to 6 at rate 6 gives
  // 37 puffs, one every 1/6 s.
  Canvas cv = canvas(s);
  for (int i = 0; i < static_cast<int>((to - from) * rate) + 1; ++i) {
    const float born = from + i / rate;
    const float age = s.t - born;
    // Puffs not yet born, past their life, or born after `to` are skipped, so the smoke stops
    // being fed at `to` and the last puffs die out.
    if (age < 0 || age > life || born > to) continue;
    const float k = age / life;
    // The jitter comes from noise on the puff's index, so a puff keeps the same sideways offset
    // from frame to frame.
    const float jitter = assetgen::noise01(7, static_cast<uint32_t>(i)) - 0.5f;
    // Over its life a puff rises 120 px, drifts 30 px right, grows from 0.5 to 1.5 times size and
    // fades from alpha 170 to 0. x and y are view coordinates, so field positions must go through
    // sx and sy first.
    cv.circle(x + jitter * 40 + k * 30, y - k * 120, size * (0.5f + k), rgb(90, 90, 96, static_cast<int>(170 * (1 - k))));
  }
}

// Dust kicked up behind a runner.
void dust(Shot& s, float x, float y) {
  Canvas cv = canvas(s);
  for (int i = 0; i < 3; ++i) {
    // Three puffs a third of a cycle apart, each cycle a third of a second, drifting 40 px right
    // and 12 px up from the field point while they grow and fade.
    const float k = std::fmod(s.t * 3 + i / 3.0f, 1.0f);
    cv.circle(s.sx(x + k * 40), s.sy(y - 8 - k * 12), (8 + k * 10) * s.zoom, rgb(190, 160, 110, static_cast<int>(140 * (1 - k))));
  }
}

// Eyes that blink in the dark of the hedge.
void eyes(Shot& s, float x, float y, float seed, float alpha) {
  // The blink phase repeats every 1/0.9 s, and the eyes are hidden in its last tenth. A zero alpha
  // also hides them.
  const float blink = std::fmod(s.t * 0.9f + seed, 1.0f);
  if (blink > 0.9f || alpha <= 0) return;
  Canvas cv = canvas(s);
  const int a = static_cast<int>(255 * alpha);
  // The pupils slide ±2 px on their own sine, so the pair seems to look about.
  const float look = std::sin(s.t * 2 + seed * 5) * 2;
  for (float dx : {-13.0f, 13.0f}) {
    cv.ellipse(s.sx(x + dx), s.sy(y), 9 * s.zoom, 6 * s.zoom, 0, rgb(250, 220, 60, a));
    cv.circle(s.sx(x + dx + look), s.sy(y), 3.2f * s.zoom, rgb(30, 20, 10, a));
  }
}

// A storm cloud of puffs, its middle at (x, y) on the screen.
void cloud(Shot& s, float x, float y, float w, float dark, uint32_t seed) {
  // Nine puffs are spread over u from −1 to 1 and shrink toward the ends by (1 − 0.35u²). Their
  // sizes come from noise on the seed and index, so each cloud keeps its shape between frames.
  Canvas cv = canvas(s);
  const int a = static_cast<int>(200 * dark);
  for (int i = 0; i < 9; ++i) {
    const float u = (i - 4) / 4.0f;
    const float r = w * (0.16f + 0.08f * assetgen::noise01(seed, static_cast<uint32_t>(i))) * (1 - 0.35f * u * u);
    const float wob = 4 * std::sin(s.t * 1.5f + i);
    cv.circle(x + u * w * 0.45f, y - r * 0.3f + wob, r, rgb(70, 72, 88, a));
  }
  // A flat, darker ellipse closes the cloud's base.
  cv.ellipse(x, y + w * 0.08f, w * 0.52f, w * 0.1f, 0, rgb(56, 58, 72, a));
}

// Rain slanting down over the whole view, `amount` of its streaks.
void rain(Shot& s, float from, float amount) {
  // Nothing is drawn before `from` or when the amount is 0 or less.
  if (s.t < from || amount <= 0) return;
  Canvas cv = canvas(s);
  const int n = static_cast<int>(140 * amount);
  for (int i = 0; i < n; ++i) {
    // Each streak's x and phase come from noise on its index, so the rain pattern repeats each
    // cycle rather than flickering.
    const float x0 = kViewW * assetgen::noise01(31, static_cast<uint32_t>(i));
    const float k = std::fmod(s.t * 1.6f + assetgen::noise01(37, static_cast<uint32_t>(i)), 1.0f);
    // Each streak falls from −40 to 808 and drifts 120 px left per cycle, about 1.6 cycles a
    // second.
    const float x = x0 - 120 * k, y = -40 + (kViewH + 80) * k;
    cv.capsule(x, y, x - 10, y + 34, 1.4f, rgb(200, 210, 235, 150));
  }
}

// A lightning bolt from a cloud down to (x, y).
void bolt(Shot& s, float x, float top, float y, uint32_t seed) {
  Canvas cv = canvas(s);
  // The bolt starts 40 px right of x at the cloud's height and is cut into seven segments. The 40
  // px lean shrinks to 0 at the last step, so it ends within ±30 px of x. The seed fixes the
  // zigzag.
  float px = x + 40, py = top;
  for (int i = 1; i <= 7; ++i) {
    const float ny = top + (y - top) * i / 7.0f;
    const float nx = x + 40 * (1 - i / 7.0f) + (assetgen::noise01(seed, static_cast<uint32_t>(i)) - 0.5f) * 60;
    // A wide, faint stroke under a narrow, bright one gives the glow.
    cv.capsule(px, py, nx, ny, 9, rgb(255, 250, 190, 120));
    cv.capsule(px, py, nx, ny, 3.5f, rgb(255, 255, 235));
    px = nx;
    py = ny;
  }
}

void flash(Shot& s, float at, float length) {
  // The white wash starts at strength 0.55 and falls linearly to 0 over `length` seconds.
  if (s.t >= at && s.t < at + length) wash(s.frame, rgb(255, 255, 255), 0.55f * (1 - (s.t - at) / length));
}

// The boss's ship (its hull at cx, cy): shadow on the ground, sails, the
// boss on its deck, the hull and its dragon head at the bow.
void ship(Shot& s, float cx, float cy, float scale, float angle, bool broken, bool commanding, float shadowY) {
  // Each part sits at an offset from the hull centre that part() turns by `angle` and multiplies
  // by `scale`. The shadow is not turned and is drawn only when shadowY is above 0. The draw order
  // is shadow, sails, boss, hull, then dragon head, so each is drawn over the ones before it.
  const float k = scale;
  if (shadowY > 0)
    s.screen(kShipShadow, 0, cx, shadowY, Place{.scale = k, .alpha = 0.55f, .ay = 0.5f});
  const float ca = std::cos(angle), sa = std::sin(angle);
  auto part = [&](float dx, float dy) { return std::pair<float, float>{cx + (dx * ca - dy * sa) * k, cy + (dx * sa + dy * ca) * k}; };
  auto [sx, sy] = part(40, -40);
  s.screen(kShipSails, 0, sx, sy, Place{.scale = k * 0.8f, .angle = angle});
  auto [bx, by] = part(-40, -20);
  if (commanding) s.screen(kBossCommand, s.cellOf(kBossCommand, 12), bx, by, Place{.scale = k * 0.75f, .angle = angle});
  else s.screen(kBossIdle, s.cellOf(kBossIdle, 12), bx, by, Place{.scale = k * 0.75f, .angle = angle});
  // A broken ship swaps in the second hull picture.
  s.screen(broken ? kShipBroken : kShipBody, 0, cx, cy, Place{.scale = k, .angle = angle, .ay = 0.5f});
  auto [hx, hy] = part(-250, -30);
  s.screen(kShipHead, 0, hx, hy, Place{.scale = k * 0.8f, .angle = angle, .ay = 0.6f});
}

// How far right of its cell's middle a picture's inked part sits (its
// clear margins are not always even), in the cell's own pixels.
float inkOffset(const Sprite& sp) {
  // Finds the leftmost and rightmost columns of cell 0 with alpha above 40 and returns how far
  // their middle sits from the cell's middle. Example: cellW 100 with ink in columns 10 to 69
  // gives 40 − 50 = −10. With no inked pixel, hi stays below lo and the result is 0.
  if (sp.empty()) return 0;
  int lo = sp.cellW, hi = -1;
  for (int y = 0; y < sp.cellH; ++y)
    for (int x = 0; x < sp.cellW; ++x)
      if (sp.at(0, x, y)[3] > 40) {
        lo = std::min(lo, x);
        hi = std::max(hi, x);
      }
  return hi < lo ? 0 : (lo + hi + 1) / 2.0f - sp.cellW / 2.0f;
}

// --- cs1: the opening ----------------------------------------------------------

struct Gatherer {
  // A boar's kind, its row, the field x where it stops, and the time it arrives there.
  int kind, row;
  float stopX, arrive;
};
constexpr Gatherer kGathering[] = {{1, 1, 2300, 12.2f}, {2, 3, 2360, 12.6f}, {4, 2, 2420, 12.9f}, {6, 4, 2330, 13.2f},
                                   {14, 0, 2440, 13.4f}, {3, 5, 2400, 13.6f}, {1, 3, 2480, 13.8f}};

// The opening runs on these beats: 0 to 5 s a dawn pan over the farm, 5 to 10 s close on the
// dwarf, 10 to 15 s close on the hedge, then a pull back while the boars charge. The zoom and camY
// are set only inside the close-up beats.
void opening(Shot& s) {
  const float t = s.t;
  // The view: the farm at dawn, the field, the hedge, then after the charge.
  if (t < 5) s.cam = lerp(0, 380, smooth(0, 5, t));
  else if (t < 10) {
    // Close on the dwarf at work.
    s.zoom = 1.7f;
    // At zoom 1.7 the view is 800 field pixels wide; ground clamps camY 150 to its limit of about
    // 316 for that zoom.
    s.cam = lerp(880, 990, smooth(5, 10, t));
    s.camY = 150;
  } else if (t < 15) {
    // Close on the hedge where the boars gather.
    s.zoom = 1.35f;
    // At zoom 1.35 ground clamps the camera to about 1600.6, so the pan toward 2608 ends at the
    // hedge's edge early in its 1.6 s.
    s.cam = lerp(1450, kFieldW, smooth(10, 11.6f, t));
    s.camY = 90;
  } else s.cam = lerp(kCamMax, 700, smooth(15, 18, t));
  ground(s, "1");
  crops(s);

  // The farm's hens and sheep in the yard.
  {
    // The animals bob on sines, with sizes multiplied by the zoom, since the canvas draws in view
    // pixels.
    Canvas cv = canvas(s);
    for (int i = 0; i < 3; ++i)
      assetgen::paintFarmAnimal(cv, 0, s.sx(430 + 55 * i), s.sy(500 + 12 * i + 4 * std::sin(t * 6 + i)), 46 * s.zoom);
    assetgen::paintFarmAnimal(cv, 1, s.sx(620 + 8 * std::sin(t * 0.8f)), s.sy(560), 80 * s.zoom);
  }

  // 5-10: the dwarf walks to a plot, sows, waters; the crop sprouts and ripens.
  const float plotX = colX(4), plotY = rowFoot(2);
  // The dwarf appears from 4.5 s, just before the close-up, and is gone at 15.
  if (t >= 4.5f && t < 15) {
    // The dwarf walks from 1030 to 50 px left of the plot, which is 1328, between 5 and 6.8 s,
    // then stays there.
    const float walkX = lerp(1030, plotX - 50, smooth(5, 6.8f, t));
    const float dwarfY = plotY + 6;
    // The strip changes from walking to working at 6.8 s to idle at 8.8 s; the working strip
    // counts its cells from 6.8 so it starts at cell 0.
    if (t < 6.8f) s.at(kDwarfWalk, s.cellOf(kDwarfWalk, 12), walkX, dwarfY, Place{.scale = 1.3f});
    else if (t < 8.8f) s.at(kDwarfWork, s.cellOf(kDwarfWork, 10, 6.8f), walkX, dwarfY, Place{.scale = 1.3f});
    else s.at(kDwarfIdle, s.cellOf(kDwarfIdle, 10), walkX, dwarfY, Place{.scale = 1.3f});
    // The seed falls 50 px and shrinks from scale 1.2 to 0.6 over 0.7 s.
    if (t >= 6.8f && t < 7.5f) {
      const float k = (t - 6.8f) / 0.7f;
      s.at(kSeed, 0, plotX, plotY - 60 + 50 * k, Place{.scale = 1.2f - 0.6f * k, .ay = 0.5f});
    }
    // The watering can plays once from 7.5 s and holds its last cell until 8.9.
    if (t >= 7.5f && t < 8.9f) s.at(kWaterCan, s.cellOf(kWaterCan, 11, 7.5f, true), plotX + 30, plotY - 10, Place{});
    // The crop's growth plays once from 8.0 s, then at 9.4 the ripe strip loops from its own first
    // cell.
    if (t >= 8.0f && t < 9.4f) s.at(plantGrow(1), s.cellOf(plantGrow(1), 21, 8.0f, true), plotX, plotY + 4);
    else if (t >= 9.4f) s.at(plantRipe(1), s.cellOf(plantRipe(1), 10, 9.4f), plotX, plotY + 4);
  }

  // 10-15: eyes in the hedge, the boars come out and sniff; 15-20 they charge.
  if (t >= 10) {
    // Two groups of six eyes, one per row. The far group fades in over 10.2 to 11 s and out over
    // 13 to 14; the nearer group fades in later, over 10.6 to 11.4.
    for (int i = 0; i < 6; ++i) {
      const float seen = smooth(10.2f, 11.0f, t) * (1 - smooth(13, 14, t));
      eyes(s, 2555 + 20 * (i % 2), 160 + 94 * i, i * 0.37f, seen);
      eyes(s, 2160 + 30 * (i % 3), 150 + 94 * i, i * 0.61f + 0.3f, seen * smooth(10.6f, 11.4f, t));
    }
    // Before 15 s each boar walks in from x 2720 in the 1.6 s before its arrival and idles after
    // it. Example: the first arrives at 12.2, so it sets off at 10.6.
    for (const auto& g : kGathering) {
      const float fy = rowFoot(g.row) + 6;
      if (t < 15) {
        const float x = lerp(2720, g.stopX, smooth(g.arrive - 1.6f, g.arrive, t));
        if (t < g.arrive) s.at(boarWalk(s, g.kind), s.cellOf(boarWalk(s, g.kind), 24), x, fy);
        else s.at(boarIdle(s, g.kind), s.cellOf(boarIdle(s, g.kind), 12, g.arrive), x, fy);
      } else {
        // The charge speeds up: 280 px/s plus 30t². Example: the first boar is at 2300 − 280 − 30
        // = 1990 one second in.
        const float x = g.stopX - 280 * (t - 15) - 30 * (t - 15) * (t - 15);
        // The top rows' boars swerve down as they charge: the title comes up there.
        const float y = g.row < 2 ? lerp(fy, rowFoot(g.row + 3) + 30, smooth(15, 15.9f, t)) : fy;
        s.at(boarWalk(s, g.kind), s.cellOf(boarWalk(s, g.kind), 36), x, y);
        dust(s, x + 50, y);
      }
    }
  }

  // The light: dawn's warmth, the day, the dusk as the boars come.
  if (t < 5) {
    const float day = smooth(0, 5, t);
    light(s.frame, 1.0f, 0.86f + 0.14f * day, 0.74f + 0.26f * day);
    wash(s.frame, rgb(255, 200, 150), 0.22f * (1 - day));
    // The sun moves left by 0.3 of the camera for parallax and climbs 60 px.
    sun(s, 260 - s.cam * 0.3f, 110 - 60 * smooth(0, 5, t), 34, 1);
  } else if (t >= 10) {
    // Dusk deepens over 10 to 13 s, then half of it lifts over 15 to 16 s, so the charge stays
    // lit.
    const float d = smooth(10, 13, t) * (1 - 0.5f * smooth(15, 16, t));
    light(s.frame, 1 - 0.35f * d, 1 - 0.38f * d, 1 - 0.2f * d);
  }
  birds(s, 0.5f, 8.5f, 3);
  // The title fades in over 15.4 to 16.4 s while it slides 20 px down.
  if (t >= 15.4f) {
    const float a = smooth(15.4f, 16.4f, t);
    // The ink offset is in the title's own pixels, so it is multiplied by the 1.5 draw scale to
    // centre the inked part in the view.
    const float centre = kViewW / 2 - 1.5f * inkOffset(s.sprite(kTitle));
    s.screen(kTitle, 0, centre, 80 + 20 * a, Place{.scale = 1.5f, .alpha = a, .ay = 0});
  }
}

// --- cs2: the boss's arrival ------------------------------------------------------

void bossArrival(Shot& s) {
  // A slow drift from 820 to 860 over the scene's 12 s.
  const float t = s.t;
  s.cam = 820 + 40 * t / 12;
  ground(s, kStormField);
  crops(s);
  // The sky darkens; clouds roll in; lightning.
  const float dark = smooth(0, 3, t);
  // Darkness builds over the first 3 s and dims the frame by up to 0.42, 0.44 and 0.3 per channel.
  light(s.frame, 1 - 0.42f * dark, 1 - 0.44f * dark, 1 - 0.3f * dark);
  for (int i = 0; i < 5; ++i) {
    // Five clouds wrap from 1560 to −300 every 9 s, staggered by 0.23 of a cycle, and darken with
    // the sky.
    const float x = kViewW + 200 - (kViewW + 500) * std::fmod(t / 9 + i * 0.23f, 1.0f);
    cloud(s, x, 70 + 35 * (i % 2), 300, 0.3f + 0.6f * dark, static_cast<uint32_t>(i));
  }
  rain(s, 0.6f, smooth(0.5f, 2.5f, t));
  birds(s, 0, 4, 6);
  // Three strikes. Each bolt shows for 0.3 s and its flash lasts 0.35. Example: at 2.2 s the bolt
  // lands at 250 + 800 × 0.814, about 901, with seed 22.
  for (float at : {2.2f, 9.3f, 11.0f}) {
    if (t >= at && t < at + 0.3f) bolt(s, 250 + 800 * std::fmod(at * 0.37f, 1.0f), 80, 520, static_cast<uint32_t>(at * 10));
    flash(s, at, 0.35f);
  }
  // 3-8: the ship comes over the field from the right; 8-12 it hovers.
  if (t >= 3) {
    // The ship glides in from 1780 to 720 over 3 to 8 s while it bobs ±8 px, and the boss switches
    // to commanding from 8.2 s.
    const float come = smooth(3, 8, t);
    const float cx = lerp(kViewW + 420, 720, come);
    const float bob = 8 * std::sin(t * 2.2f);
    ship(s, cx, 360 + bob, 0.85f, 0.03f * std::sin(t * 1.3f), false, t >= 8.2f, 600);
  }
}

// --- cs3: the story's end -----------------------------------------------------------

constexpr Gatherer kFleeing[] = {{1, 1, 1300, 6.0f}, {2, 3, 1180, 6.2f}, {4, 2, 1400, 6.4f}, {6, 4, 1250, 6.1f},
                                 {14, 0, 1150, 6.5f}, {3, 5, 1350, 6.3f}, {5, 2, 1100, 6.7f}, {12, 4, 1050, 6.9f}};

// Two parts split at 12 s: the storm field with the ship's defeat and the boars' flight, then the
// farm in the sun. The first part returns early, so nothing after it runs before 12 s.
void bossFinal(Shot& s) {
  const float t = s.t;
  if (t < 12) {
    // The camera holds at 820, then pans to 1248 over 6.3 to 10.5 s to follow the fleeing boars.
    s.cam = t < 6 ? 820 : lerp(820, kCamMax, smooth(6.3f, 10.5f, t));
    ground(s, kStormField);
    // The four clouds drift up 200 px over 6 to 11 s and fade out over 5 to 10 s.
    for (int i = 0; i < 4; ++i)
      cloud(s, 200 + 330 * i + 60 * std::sin(t * 0.3f + i), 70 + 30 * (i % 2) - 200 * smooth(6, 11, t), 300,
            0.8f * (1 - smooth(5, 10, t)), static_cast<uint32_t>(i + 10));
    crops(s);
    // The storm light eases off over 5 to 11 s.
    const float dark = 1 - smooth(5, 11, t);
    light(s.frame, 1 - 0.35f * dark, 1 - 0.37f * dark, 1 - 0.2f * dark);
    // 0-6: the ship smokes, bursts at 2, then limps off over the hedge.
    if (t < 6) {
      // `away` runs from 0 to 1 over 2.6 to 5.8 s. The ship shakes ±6 px only before 2.6, then
      // moves 900 px right on a curve, slow at first.
      const float away = smooth(2.6f, 5.8f, t);
      const float cx = 720 + 900 * away * away + 6 * std::sin(t * 20) * (t < 2.6f ? 1 : 0);
      // Low enough that its sail stays in the view until it flies off.
      const float cy = 360 - 200 * away + 30 * std::sin(away * kPi);
      // The ship shrinks to 0.85 × 0.55, about 0.47, as it flies off.
      const float scale = 0.85f * (1 - 0.45f * away);
      // The field's weapons bring it down: their shots rise to the hull until it bursts.
      struct Gun {
        // Each gun is a weapon number, its grid row and column, and where on the hull it aims, as
        // an x offset that scales with the ship.
        int weapon, row, col;
        float aimX;
      };
      constexpr Gun kGuns[] = {{1, 5, 1, -150}, {2, 4, 2, -60}, {2, 5, 6, 30}, {1, 4, 11, 150}};
      for (const auto& g : kGuns) {
        // The guns fire until 2.1 s, just past the burst, and then idle.
        const bool firing = t < 2.1f;
        if (firing) s.at(weaponAttack(g.weapon), s.cellOf(weaponAttack(g.weapon), 20), colX(g.col), rowFoot(g.row));
        else s.at(weaponIdle(g.weapon), s.cellOf(weaponIdle(g.weapon), 12), colX(g.col), rowFoot(g.row));
      }
      // Smoke pours from above the hull's right side at 6 puffs a second for the whole first part.
      smoke(s, cx + 60, cy - 40, 0, 6, 6, 1.4f, 26);
      // The hull breaks at 2 s, tilts up to 0.28 rad as it leaves, and its shadow goes at 4.
      ship(s, cx, cy, scale, 0.28f * away, t >= 2, false, t < 4 ? 600 : 0);
      for (const auto& g : kGuns) {
        // Shots start 50 px above each gun's foot, converted to view coordinates, because the ship
        // is placed in view coordinates.
        const float fx = s.sx(colX(g.col)), fy = s.sy(rowFoot(g.row) - 50);
        const float tx = cx + g.aimX * scale, ty = cy + 30 * scale;
        for (int i = 0; i < 8; ++i) {
          // Each gun has eight shots 0.28 s apart, offset 0.07 s per column mod 3. Starting at
          // −0.3 s puts the first ones in flight at t 0. Each shot flies 0.45 s, shots timed after
          // 1.8 s are dropped, and the hit shows for 0.315 s after landing. Example: column 6,
          // shot 3 fires at 0.54 and lands at 0.99.
          const float shotAt = -0.3f + 0.28f * i + 0.07f * static_cast<float>(g.col % 3);
          const float k = (t - shotAt) / 0.45f;
          if (shotAt > 1.8f || k < 0) continue;
          if (k < 1) s.screen(weaponShot(g.weapon), 0, lerp(fx, tx, k), lerp(fy, ty, k), Place{.ay = 0.5f});
          else if (k < 1.7f)
            s.screen(weaponHit(g.weapon), s.cellOf(weaponHit(g.weapon), 24, shotAt + 0.45f, true), tx, ty, Place{.ay = 0.5f});
        }
      }
      // Two bursts, the second starting 0.3 s later; each gets its progress from 0 to 1.
      if (t >= 2 && t < 3.2f) {
        Canvas cv = canvas(s);
        assetgen::explosion(cv, cx - 60, cy - 10, 170, (t - 2) / 1.2f, rgb(255, 170, 60));
        assetgen::explosion(cv, cx + 120, cy + 20, 110, clamp01((t - 2.3f) / 0.9f), rgb(255, 200, 90));
      }
      flash(s, 2.0f, 0.3f);
    }
    // 6-12: the boars run for the hedge and over it.
    if (t >= 5.8f) {
      // From 5.8 s each boar turns and runs right from its stop x, starting at its own time with
      // 20t² of speed-up.
      for (const auto& b : kFleeing) {
        const float run = std::max(0.0f, t - b.arrive);
        const float x = b.stopX + 330 * run + 20 * run * run;
        float y = rowFoot(b.row) + 6;
        // Past x 2470 the boar leaps on a sine arc up to 160 px high over the next 220 px, over
        // the hedge, and lands back on its row.
        if (x > 2470) y -= 160 * std::sin(clamp01((x - 2470) / 220) * kPi);
        // Mirrored so the boar faces right; dust only while it is still on the ground.
        s.at(boarWalk(s, b.kind), s.cellOf(boarWalk(s, b.kind), 40), x, y, Place{.mirror = true});
        if (x < 2470) dust(s, x - 90, rowFoot(b.row) + 6);
      }
    }
    return;
  }
  // 12-24: the farm saved in the sun; "The End".
  s.zoom = 1.3f;
  s.cam = lerp(60, 240, smooth(12, 24, t));
  s.camY = 110;
  ground(s, "1");
  for (const auto& c : kCrops) {
    // Each crop's start is staggered by 0.08 s × (row + 2 × col), so the field ripens in a wave. A
    // crop grows once for 1.4 s, then loops its ripe strip from its own start.
    const float start = 12.3f + 0.08f * (c.row + c.col * 2);
    if (t < start + 1.4f) s.at(plantGrow(c.plant), s.cellOf(plantGrow(c.plant), 21, start, true), colX(c.col), rowFoot(c.row) + 4);
    else s.at(plantRipe(c.plant), s.cellOf(plantRipe(c.plant), 10, start), colX(c.col), rowFoot(c.row) + 4);
  }
  {
    Canvas cv = canvas(s);
    for (int i = 0; i < 3; ++i)
      assetgen::paintFarmAnimal(cv, 0, s.sx(430 + 55 * i), s.sy(500 + 12 * i - std::fabs(8 * std::sin(t * 5 + i))), 46 * s.zoom);
    assetgen::paintFarmAnimal(cv, 1, s.sx(640), s.sy(560 - std::fabs(6 * std::sin(t * 3))), 80 * s.zoom);
    assetgen::paintFarmAnimal(cv, 2, s.sx(820), s.sy(590), 110 * s.zoom);
  }
  // The dwarf jumps for joy by the gate.
  const float hop = std::fabs(std::sin(t * 4.5f)) * 40;
  // The dwarf hops up to 40 px at field point (960, 470).
  s.at(kDwarfIdle, s.cellOf(kDwarfIdle, 10), 960, 470 - hop, Place{.scale = 1.8f});
  // The sun is out: this close the view holds no sky, so it shows as warm light.
  const float glow = smooth(12, 14, t);
  // Factors above 1 on red and green warm the frame as the sun's light.
  light(s.frame, 1 + 0.08f * glow, 1 + 0.05f * glow, 1 - 0.04f * glow);
  birds(s, 13, 21, 4);
  // The end card: the farm sinks into the dusk behind it.
  if (t > 18.8f) {
    // The end card darkens by up to 0.5 quickly, then 0.2 more over 22 to 24 s, with blue dimmed
    // less, to give dusk.
    const float d = 0.5f * smooth(18.8f, 19.6f, t) + 0.2f * smooth(22, 24, t);
    light(s.frame, 1 - d, 1 - d, 1 - 0.8f * d);
  }
}

// --- the extra games ------------------------------------------------------------------

// The field the extra games are shown on: the middle and the boars' side.
void extraGround(Shot& s, bool closer) {
  // The close view is zoom 1.25 with camY 70 and a ±30 px sway; the far view sways ±40 at zoom 1.
  if (closer) {
    s.zoom = 1.25f;
    s.camY = 70;
    s.cam = 1010 + 30 * std::sin(s.t * 0.5f);
  } else {
    s.cam = 900 + 40 * std::sin(s.t * 0.5f);
  }
  ground(s, "1");
}

// A weapon plant on a cell, shooting down its row from `from` every `every` s.
void shooter(Shot& s, int weapon, int row, int col, float from, float every, float targetX, float until = 1e9f) {
  // The weapon shows its attack strip only in [from, until) and idles otherwise. No shots are
  // drawn outside that window.
  const float x = colX(col), y = rowFoot(row);
  const bool firing = s.t >= from && s.t < until;
  if (firing) s.at(weaponAttack(weapon), s.cellOf(weaponAttack(weapon), 20, from), x, y);
  else s.at(weaponIdle(weapon), s.cellOf(weaponIdle(weapon), 12), x, y);
  if (!firing) return;
  // Every shot fired so far is redrawn each frame from its firing time, so the loop runs until it
  // reaches a shot not yet fired or one after `until`.
  for (int i = 0;; ++i) {
    const float shotAt = from + i * every;
    if (shotAt > s.t || shotAt > until) break;
    // A shot leaves 30 px right of the weapon at 700 px/s and flies as a projectile until it
    // passes targetX. It then becomes a hit effect at targetX, whose cells count from the moment
    // it arrived. The effect is drawn until (targetX − x)/700 + 0.35 s after firing. Example: a
    // target 730 px away is reached 1 s after firing and shows the hit until about 1.39 s.
    const float sx = x + 30 + 700 * (s.t - shotAt);
    if (sx < targetX) s.at(weaponShot(weapon), 0, sx, y - 50, Place{.ay = 0.5f});
    else if (s.t - shotAt < (targetX - x) / 700 + 0.35f)
      s.at(weaponHit(weapon), s.cellOf(weaponHit(weapon), 24, shotAt + (targetX - x - 30) / 700, true), targetX, y - 50,
           Place{.ay = 0.5f});
  }
}

// A boar walking left along a row from the right edge; where it stands.
float walker(Shot& s, int kind, int row, float from, float speed, float fps = 24, const Place& p = {}) {
  // Starts at 2150 and moves left at `speed` from `from`, and returns x so that a shooter can aim
  // at the boar.
  const float x = 2150 - speed * std::max(0.0f, s.t - from);
  s.at(boarWalk(s, kind), s.cellOf(boarWalk(s, kind), fps), x, rowFoot(row) + 6, p);
  return x;
}

// An extra game's number and its two drawing functions, indexed by number − 1 in kExtras.
struct Extra {
  int game;
  void (*pieces)(Shot& s);   // 0-3: its pieces, big, over the dimmed field
  void (*play)(Shot& s);     // 3-9: how it is played, on the field
};

// The machine, three reels and the push button, all in view coordinates. Reel i spins until
// spinUntil + 0.3i, so the reels stop one after another on cells 0, 1 and 2; while spinning, each
// cycles its cell mod 3 at 18 a second and jitters ±6 px.
void jackpotMachine(Shot& s, float x, float y, float scale, float spinUntil) {
  const std::string machine = "images/extra/extra1/ext1_bgJackpot.png";
  const std::string slot = "images/extra/extra1/ext1_btnJackpotWeapon.png";
  const std::string push = "images/extra/extra1/ext1_btnJackpotPush.png";
  s.screen(machine, 0, x, y, Place{.scale = scale, .ay = 0.5f});
  for (int i = 0; i < 3; ++i) {
    const bool spinning = s.t < spinUntil + 0.3f * i;
    const int cell = spinning ? static_cast<int>(s.t * 18 + i * 2) % 3 : i;
    const float roll = spinning ? 6 * std::sin(s.t * 40 + i) : 0;
    s.screen(slot, cell, x + (i - 1) * 66 * scale, y - 12 * scale + roll, Place{.scale = scale * 0.7f, .ay = 0.5f});
  }
  // The button is shown pressed for the first 0.3 s of every 3 s.
  const bool down = std::fmod(s.t, 3) < 0.3f;
  s.screen(push, down ? 1 : 0, x + 150 * scale, y - 10 * scale, Place{.scale = scale, .ay = 0.5f});
}

// View coordinates. The caller's Place is kept, for alpha for instance, and only its scale is
// replaced, by 1.2 times the one given.
void bigBoar(Shot& s, int kind, float x, float y, float scale, bool walking, const Place& extra = {}) {
  Place p = extra;
  p.scale = scale * 1.2f;
  const std::string strip = walking ? boarWalk(s, kind) : boarIdle(s, kind);
  s.screen(strip, s.cellOf(strip, 16), x, y, p);
}

void dim(Shot& s, float k) { light(s.frame, 1 - 0.35f * k, 1 - 0.35f * k, 1 - 0.3f * k); }

// 1: the jackpot gives the weapons.
void jackpotPieces(Shot& s) {
  // The machine spins until 2.2 s beside a still boar.
  jackpotMachine(s, 560, 470, 1.8f, 2.2f);
  bigBoar(s, 1, 1040, 620, 1.3f, false);
}
void jackpotPlay(Shot& s) {
  // Inside the play beat the reels stop at 4.2, 4.5 and 4.8 s.
  jackpotMachine(s, 1190, 640, 1.0f, 4.2f);
  // The won weapon flies from the machine to row 2, column 3 and grows from 1.4 to 1 in scale.
  // Shown from 4.6 s, it starts about a quarter of the way; at k 1 it is no longer drawn here, and
  // the shooter draws it from 5 s.
  if (s.t >= 4.6f) {
    const float k = smooth(4.4f, 5.0f, s.t);
    if (k < 1) s.screen(weaponIdle(1), 0, lerp(1190, s.sx(colX(3)), k), lerp(640, s.sy(rowFoot(2)), k), Place{.scale = 1 + 0.4f * (1 - k)});
  }
  // The walker call is an argument, so the boar is drawn before the weapon and its shots, 40 px in
  // front of where it stands. Before 5 s the boar is drawn alone.
  if (s.t >= 5.0f) shooter(s, 1, 2, 3, 5.2f, 0.5f, walker(s, 1, 2, 3.2f, 110) - 40, 7.6f);
  else walker(s, 1, 2, 3.2f, 110);
}

// 2: boars that dig under the weapons.
void tridentPieces(Shot& s) {
  bigBoar(s, 7, 500, 560, 2.0f, false);
  s.screen(weaponIdle(1), s.cellOf(weaponIdle(1), 12), 860, 560, Place{.scale = 2.0f});
}
void tridentPlay(Shot& s) {
  // Beats counted from 3 s: walk in for 1.6 s, dig down for 1 s, tunnel under the weapon for 1.8
  // s, come up for 1 s, then walk on to the left.
  const float wx = colX(6), y = rowFoot(2) + 6;
  s.at(weaponIdle(1), s.cellOf(weaponIdle(1), 12), wx, rowFoot(2));
  const float u = s.t - 3;
  const std::string down = "images/enemy/musuh7/animMusuh_7_GoDown_1.png";
  const std::string under = "images/enemy/musuh7/animMusuh_7_WalkDown_1.png";
  const std::string up = "images/enemy/musuh7/animMusuh_7a_GoUp_1.png";
  if (u < 1.6f) s.at(boarWalk(s, 7), s.cellOf(boarWalk(s, 7), 24), lerp(2150, wx + 110, u / 1.6f), y);
  else if (u < 2.6f) s.at(down, s.cellOf(down, 20, 4.6f, true), wx + 110, y);
  else if (u < 4.4f) {
    const float x = lerp(wx + 90, wx - 120, (u - 2.6f) / 1.8f);
    s.at(under, s.cellOf(under, 20), x, y - 10);
    dust(s, x + 30, y);
    dust(s, x - 20, y + 4);
  }
  else if (u < 5.4f) s.at(up, s.cellOf(up, 20, 7.4f, true), wx - 120, y);
  else s.at(boarWalk(s, 7), s.cellOf(boarWalk(s, 7), 24), wx - 120 - 60 * (u - 5.4f), y);
}

// 3: the hammer.
// The farm's hammer (the one that breaks stones) swings at the boars.
const std::string kHammer = "images/tool/animTool_4.png";
void hammerPieces(Shot& s) {
  // Kinds 26 and 27, which boarStrip finds in the third extra game's folder.
  bigBoar(s, 26, 430, 600, 1.6f, false);
  bigBoar(s, 27, 930, 600, 1.5f, false);
  s.screen(kHammer, s.cellOf(kHammer, 10), 690, 380, Place{.scale = 1.8f, .ay = 0.5f});
}
void hammerPlay(Shot& s) {
  struct Blow {
    int kind, row;
    float hitAt;
  };
  // Each boar walks left from 2080 at 110 px/s and stops 0.2 s before its blow. Example: the
  // first, with its blow at 5.0, stops at 2080 − 198 = 1882.
  for (const Blow& b : {Blow{26, 2, 5.0f}, Blow{27, 4, 7.0f}}) {
    const float x = 2080 - 110 * std::min(s.t - 3, b.hitAt - 3.2f);
    const float y = rowFoot(b.row) + 6;
    if (s.t < b.hitAt) {
      s.at(boarWalk(s, b.kind), s.cellOf(boarWalk(s, b.kind), 20), x, y);
      // The hammer appears only in the last second before the blow and plays once from hitAt − 1.
      const float swing = b.hitAt - s.t;
      if (swing < 1.0f) s.at(kHammer, s.cellOf(kHammer, 12, b.hitAt - 1.0f, true), x + 30, y - 120, Place{.scale = 1.2f, .ay = 0.5f});
    } else {
      // After the blow the dead strip plays once, and for 0.5 s eight stars spread out from the
      // boar at 60 px/s.
      s.at(boarDead(s, b.kind), s.cellOf(boarDead(s, b.kind), 14, b.hitAt, true), x, y);
      if (s.t < b.hitAt + 0.5f) {
        Canvas cv = canvas(s);
        for (int i = 0; i < 8; ++i)
          cv.star(s.sx(x + std::cos(i * kPi / 4) * 60 * (s.t - b.hitAt + 0.3f)), s.sy(y - 80 + std::sin(i * kPi / 4) * 50), 9 * s.zoom, 4 * s.zoom, 5,
                  s.t, rgb(255, 230, 90));
      }
    }
  }
}

// 4: rocket boars fly over the weapons.
const std::string kRocketFly = "images/enemy/musuh10/animMusuh_10b_Idle_1.png";
// The walking boar beside its flying strip bobbing ±20 px.
void rocketPieces(Shot& s) {
  bigBoar(s, 10, 480, 620, 1.8f, true);
  s.screen(kRocketFly, s.cellOf(kRocketFly, 16), 900, 560 + 20 * std::sin(s.t * 3), Place{.scale = 1.6f});
}
void rocketPlay(Shot& s) {
  const float wx = colX(6);
  // The weapon fires at x 2400, far behind the boar, so its shots pass under the rocket.
  shooter(s, 1, 2, 6, 3.0f, 0.7f, 2400);
  const float u = s.t - 3;
  const float x = 2150 - 200 * u;
  // Lift rises over 0.4 to 1.4 s into the beat and falls over 4.6 to 5.6; below 0.01 the boar uses
  // its walking strip on the ground.
  const float lift = smooth(0.4f, 1.4f, u) * (1 - smooth(4.6f, 5.6f, u));
  if (lift <= 0.01f) s.at(boarWalk(s, 10), s.cellOf(boarWalk(s, 10), 24), x, rowFoot(2) + 6);
  else s.at(kRocketFly, s.cellOf(kRocketFly, 16), x, rowFoot(2) + 6 - 110 * lift);
  // The exhaust is placed through sx and sy because smoke draws in view coordinates, and every
  // puff is placed from the boar's current position.
  if (lift > 0.01f) smoke(s, s.sx(x + 60), s.sy(rowFoot(2) - 60 - 110 * lift), 3.4f, 8.6f, 8, 0.6f, 10);
  (void)wx;
}

// 5: rolling boars.
const std::string kRoll = "images/enemy/musuh13/animMusuh_13_Walk_1_Roll.png";
const std::string kRollStrike = "images/enemy/musuh13/animMusuh_13_Attack_1.png";
void rollingPieces(Shot& s) {
  // The rolled-up boar spins at −6 rad/s in view coordinates.
  s.screen(kRoll, 0, 480, 620, Place{.scale = 1.8f, .angle = -s.t * 6, .ay = 0.5f});
  bigBoar(s, 13, 900, 640, 1.6f, false);
}
// The roller rolls left from 2250 at 520 px/s and turns by its distance / 50 rad, until colX(7),
// which is 1594.
void rollingPlay(Shot& s) {
  const float u = s.t - 3;
  s.at(weaponIdle(2), s.cellOf(weaponIdle(2), 12), colX(3), rowFoot(2));
  const float stop = colX(7);
  const float x = std::max(stop, 2250 - 520 * u);
  const float y = rowFoot(2) - 50;
  if (x > stop) {
    s.at(kRoll, 0, x, y, Place{.angle = -(2250 - x) / 50, .ay = 0.5f});
    dust(s, x + 40, rowFoot(2) + 4);
  } else {
    // The strike strip counts from the time of arrival, 3 + 656/520, about 4.26 s, so it starts at
    // cell 0.
    s.at(kRollStrike, s.cellOf(kRollStrike, 14, 3 + (2250 - stop) / 520), x, rowFoot(2) + 30);
  }
  // A second boar walks along row 4 from 4.4 s.
  walker(s, 13, 4, 4.4f, 160, 24);
}

// 6: shields that take many hits.
const std::string kShield = "images/enemy/musuh6/animMusuh_6_Tameng_1.png";
void shieldPieces(Shot& s) {
  bigBoar(s, 6, 560, 620, 2.0f, false);
  s.screen(kShield, 0, 900, 560, Place{.scale = 3.0f, .angle = 0.1f * std::sin(s.t * 3), .ay = 0.5f});
}
void shieldPlay(Shot& s) {
  // The shielded boar walks slowly, at 70 px/s with 16 fps, and the weapon fires every 0.35 s at
  // 45 px in front of it.
  const float x = walker(s, 6, 2, 3.0f, 70, 16);
  shooter(s, 1, 2, 3, 3.3f, 0.35f, x - 45);
  // From 6.5 s the shield flies off over 1.2 s: 40 px left, dropping on k² by 70 px, and turning
  // to −2.5 rad.
  if (s.t > 6.5f) {
    const float k = clamp01((s.t - 6.5f) / 1.2f);
    s.at(kShield, 0, x - 60 - 40 * k, rowFoot(2) - 70 + 70 * k * k, Place{.scale = 1.3f, .angle = -2.5f * k, .ay = 0.5f});
  }
}

// 7: surfboard boars ride in quickly.
const std::string kSurf = "images/enemy/musuh19/animMusuh_19b_Walk_1.png";
void surfPieces(Shot& s) {
  s.screen(kSurf, s.cellOf(kSurf, 24), 700, 600 + 10 * std::sin(s.t * 5), Place{.scale = 2.2f});
}
void surfPlay(Shot& s) {
  // Three surfers on rows 1 to 3 start 0.9 s apart from 2300 at 420 px/s, bobbing ±5 px.
  for (int i = 0; i < 3; ++i) {
    const float from = 3 + i * 0.9f;
    const float x = 2300 - 420 * std::max(0.0f, s.t - from);
    const int row = 1 + i;
    s.at(kSurf, s.cellOf(kSurf, 24), x, rowFoot(row) + 6 + 5 * std::sin(s.t * 6 + i));
    dust(s, x + 70, rowFoot(row) + 6);
  }
}

// 8: invisible boars show themselves now and then: only their dust and
// the shots that find them tell where they are in between.
void invisiblePieces(Shot& s) {
  // The alpha swings between 0.2 and 1, and the boar drifts left 90 px/s in view coordinates with
  // its dust trailing behind.
  const float a = 0.2f + 0.8f * (0.5f + 0.5f * std::sin(s.t * 2.5f));
  const float x = 820 - 90 * s.t;
  bigBoar(s, 20, x, 640, 1.8f, true, Place{.alpha = a});
  Canvas cv = canvas(s);
  for (int i = 0; i < 4; ++i) {
    const float k = std::fmod(s.t * 2.5f + i / 4.0f, 1.0f);
    cv.circle(x + 120 + k * 90, 630 - k * 30, 16 + k * 22, rgb(200, 170, 120, static_cast<int>(170 * (1 - k))));
  }
}
void invisiblePlay(Shot& s) {
  // Seen in two spells: 1.6 to 3.0 s into the beat, and from 4.6 s on. At its faintest the boar is
  // at alpha 0.12.
  const float u = s.t - 3;
  const float seen = std::max(smooth(1.6f, 2.0f, u) * (1 - smooth(2.6f, 3.0f, u)), smooth(4.6f, 5.0f, u));
  // This matches the walker's position, from 3.0 at 120 px/s, so the shooter can aim before the
  // boar is drawn; the shots are drawn under it.
  const float x = 2150 - 120 * std::max(0.0f, s.t - 3.0f);
  shooter(s, 1, 2, 3, 3.2f, 0.5f, x - 40);
  walker(s, 20, 2, 3.0f, 120, 20, Place{.alpha = 0.12f + 0.88f * seen});
  dust(s, x + 60, rowFoot(2) + 6);
  dust(s, x + 20, rowFoot(2) + 2);
}

// 9: swift boars.
void swiftPieces(Shot& s) {
  // Speed lines streak right of the running boar, each line a sixth of a cycle out of step.
  bigBoar(s, 1, 700, 640, 1.8f, true);
  Canvas cv = canvas(s);
  for (int i = 0; i < 6; ++i) {
    const float k = std::fmod(s.t * 3 + i * 0.17f, 1.0f);
    cv.capsule(900 + 200 * k, 450 + 30 * i, 980 + 200 * k, 450 + 30 * i, 3, rgb(250, 250, 240, static_cast<int>(200 * (1 - k))));
  }
}
// Three fast boars on rows 1, 2 and 4 start 0.5 s apart at 380 px/s, with 48 fps walk cycles and
// three speed lines trailing each.
void swiftPlay(Shot& s) {
  const int rows[] = {1, 2, 4};
  for (int i = 0; i < 3; ++i) {
    const float x = walker(s, 1, rows[i], 3 + 0.5f * i, 380, 48);
    Canvas cv = canvas(s);
    for (int k = 0; k < 3; ++k)
      cv.capsule(s.sx(x + 70 + 30 * k), s.sy(rowFoot(rows[i]) - 60 + 18 * k), s.sx(x + 130 + 30 * k), s.sy(rowFoot(rows[i]) - 60 + 18 * k), 2.5f,
                 rgb(250, 250, 240, 180));
  }
}

// 10: the chests and the chest tool.
const std::string kChest = "images/extra/extra10/ext10_treasureChest.png";
// The chest tool strikes as the axe does (the game lends it the axe's strip).
const std::string kChestTool = "images/tool/curTool_5.png";
const std::string kChestBlow = "images/tool/animTool_5.png";
// A rocking chest beside the striking tool.
void chestPieces(Shot& s) {
  s.screen(kChest, 0, 560, 600, Place{.scale = 3.0f, .angle = 0.05f * std::sin(s.t * 4)});
  s.screen(kChestBlow, s.cellOf(kChestBlow, 10), 880, 560, Place{.scale = 1.6f});
}
void chestPlay(Shot& s) {
  struct Chest {
    int row, col;
    float openAt;
  };
  // The chests open at 4.4 and 6.2 s. The third's opening time is never reached, so it stays
  // closed.
  const Chest chests[] = {{1, 4, 4.4f}, {3, 7, 6.2f}, {4, 2, 1e9f}};
  for (const Chest& c : chests) {
    const float x = colX(c.col), y = rowFoot(c.row);
    if (s.t < c.openAt) s.at(kChest, 0, x, y);
    else {
      const float k = s.t - c.openAt;
      // A 0.8 s burst as the chest opens. The row-1 chest gives a weapon and the others let out a
      // boar walking left at 40 px/s; either grows to full scale in 0.5 s.
      if (k < 0.8f) {
        Canvas cv = canvas(s);
        assetgen::explosion(cv, s.sx(x), s.sy(y - 35), 70 * s.zoom, k / 0.8f, rgb(255, 220, 90));
      }
      if (c.row == 1) s.at(weaponIdle(1), s.cellOf(weaponIdle(1), 12), x, y, Place{.scale = clamp01(k * 2)});
      else s.at(boarWalk(s, 11), s.cellOf(boarWalk(s, 11), 20), x - 40 * k, y + 6, Place{.scale = clamp01(k * 2)});
    }
  }
  // The tool goes to the chest, strikes, goes on to the next.
  const float u = s.t - 3;
  // The tool goes from column 8, row 4 to the first chest over 0 to 1.2 s into the beat, then from
  // 1.8 to 3.0 s on to the second chest.
  const float tx = u < 1.4f ? lerp(colX(8), colX(4), smooth(0, 1.2f, u)) : lerp(colX(4), colX(7), smooth(1.8f, 3.0f, u));
  const float ty = u < 1.4f ? lerp(rowFoot(4), rowFoot(1), smooth(0, 1.2f, u)) : lerp(rowFoot(1), rowFoot(3), smooth(1.8f, 3.0f, u));
  // Each strike window ends at its chest's opening time, so the chest bursts as the blow ends.
  const bool striking = (s.t >= 3.6f && s.t < 4.4f) || (s.t >= 5.4f && s.t < 6.2f);
  if (striking) s.at(kChestBlow, s.cellOf(kChestBlow, 15, s.t < 4.4f ? 3.6f : 5.4f, true), tx + 20, ty + 10);
  else s.at(kChestTool, 0, tx + 30, ty - 60, Place{.scale = 1.3f, .ay = 0.5f});
}

// Ordered by game number; extraOpening indexes this with game − 1.
constexpr Extra kExtras[] = {
    {1, jackpotPieces, jackpotPlay},     {2, tridentPieces, tridentPlay}, {3, hammerPieces, hammerPlay},
    {4, rocketPieces, rocketPlay},       {5, rollingPieces, rollingPlay}, {6, shieldPieces, shieldPlay},
    {7, surfPieces, surfPlay},           {8, invisiblePieces, invisiblePlay}, {9, swiftPieces, swiftPlay},
    {10, chestPieces, chestPlay},
};

// The first 3 s show the pieces over the field at zoom 1. The dimming fades in over 0 to 0.5 s and
// out over 2.6 to 3. From 3 s the closer view shows the play.
void extraOpening(Shot& s, int game) {
  const Extra& e = kExtras[game - 1];
  extraGround(s, s.t >= 3);
  if (s.t < 3) {
    crops(s);
    dim(s, smooth(0, 0.5f, s.t) * (1 - smooth(2.6f, 3.0f, s.t)));
    e.pieces(s);
  } else {
    crops(s);
    e.play(s);
    // From 8 s the field dims to half, and twelve stars circle an ellipse 300 by 120 around (680,
    // 365).
    if (s.t >= 8) {
      dim(s, 0.5f * smooth(8, 8.3f, s.t));
      // The hold: stars turn round the question.
      Canvas cv = canvas(s);
      for (int k = 0; k < 12; ++k) {
        const float a = s.t * 2.2f + k * kPi / 6;
        cv.star(kViewW / 2 + std::cos(a) * 300, 365 + std::sin(a) * 120, 16, 7, 5, s.t * 3 + k, rgb(255, 226, 90), 2,
                rgb(150, 100, 30));
      }
    }
  }
}

// The finals: the game's boars beaten and running off, its trophy and stars.
void extraFinal(Shot& s, std::initializer_list<int> kinds, int trophy) {
  // Boar i stands in row (2i + 1) mod 6, so rows 1, 3 and 5. It is dizzy until 1.0 + 0.2i s, then
  // runs right with 30t² of speed-up.
  extraGround(s, false);
  crops(s);
  int i = 0;
  for (int kind : kinds) {
    const int row = (i * 2 + 1) % 6;
    // Beaten: dizzy a moment, then off to the right as fast as they can.
    const float run = std::max(0.0f, s.t - 1.0f - 0.2f * i);
    const float x = 1480 + 90 * i + 320 * run + 30 * run * run;
    const float y = rowFoot(row) + 6;
    if (run <= 0) s.at(boarIdle(s, kind), s.cellOf(boarIdle(s, kind), 12), x, y);
    else {
      s.at(boarWalk(s, kind), s.cellOf(boarWalk(s, kind), 40), x, y, Place{.mirror = true});
      dust(s, x - 90, y);
    }
    // Three stars circle above each boar's head until 2.2 s.
    if (s.t < 2.2f) {
      Canvas cv = canvas(s);
      for (int k = 0; k < 3; ++k) {
        const float a = s.t * 5 + k * 2 * kPi / 3;
        cv.star(s.sx(x + std::cos(a) * 34), s.sy(y - 150 + std::sin(a) * 10), 9, 4, 5, s.t * 4, rgb(255, 230, 80), 1.5f,
                rgb(140, 90, 20));
      }
    }
    ++i;
  }
  // The field dims by up to 0.45 over 0.5 to 1.5 s.
  dim(s, 0.45f * smooth(0.5f, 1.5f, s.t));
  // The trophy, of cell `trophy`, rises 200 px into place and fades in over 0.8 to 2.2 s behind
  // sixteen turning rays.
  const float rise = smooth(0.8f, 2.2f, s.t);
  if (rise > 0) {
    Canvas cv = canvas(s);
    const float cx = kViewW / 2, cy = 330;
    for (int k = 0; k < 16; ++k) {
      const float a = s.t * 0.5f + k * kPi / 8;
      cv.capsule(cx + std::cos(a) * 140, cy + std::sin(a) * 140, cx + std::cos(a) * 260, cy + std::sin(a) * 260, 10,
                 rgb(255, 240, 160, static_cast<int>(90 * rise)));
    }
    s.screen(kTrophy, trophy, cx, 470 + 200 * (1 - rise), Place{.scale = 1.1f, .alpha = rise});
    // The three stars pop in at 2.0, 2.35 and 2.7 s, each over 0.4 s, then pulse slightly.
    for (int k = 0; k < 3; ++k) {
      const float pop = smooth(2.0f + 0.35f * k, 2.4f + 0.35f * k, s.t);
      if (pop > 0)
        s.screen(kStar, 0, cx + (k - 1) * 120, 535, Place{.scale = 1.9f * pop + 0.1f * std::sin(s.t * 6 + k), .ay = 0.5f});
    }
    // Ten sparkles fall 380 px on staggered cycles and fade as they fall.
    for (int k = 0; k < 10; ++k) {
      const float ph = std::fmod(s.t * 0.7f + k * 0.1f, 1.0f);
      cv.star(cx - 300 + 60 * k + 20 * std::sin(k * 3.1f), 200 + 380 * ph, 7, 3, 5, s.t * 2 + k, rgb(255, 230, 100, static_cast<int>(220 * (1 - ph))));
    }
  }
}

}  // namespace

// The table is built on the first call and kept for the program's life. Only extra games 1, 3 and
// 6 get a final, with trophy cells 0, 1 and 2.
const std::vector<SceneDef>& sceneTable() {
  static const std::vector<SceneDef> table = {
      {"cs1_opening.ogv", 20, opening},
      {"cs2_boss_opening.ogv", 12, bossArrival},
      {"cs3_boss_final.ogv", 24, bossFinal},
      {"cs4_ext1_opening.ogv", 9, [](Shot& s) { extraOpening(s, 1); }},
      {"cs5_ext1_final.ogv", 8, [](Shot& s) { extraFinal(s, {1, 2, 3}, 0); }},
      {"cs6_ext2_opening.ogv", 9, [](Shot& s) { extraOpening(s, 2); }},
      {"cs7_ext3_opening.ogv", 9, [](Shot& s) { extraOpening(s, 3); }},
      {"cs8_ext3_final.ogv", 8, [](Shot& s) { extraFinal(s, {26, 27, 26}, 1); }},
      {"cs9_ext4_opening.ogv", 9, [](Shot& s) { extraOpening(s, 4); }},
      {"cs10_ext5_opening.ogv", 9, [](Shot& s) { extraOpening(s, 5); }},
      {"cs11_ext6_opening.ogv", 9, [](Shot& s) { extraOpening(s, 6); }},
      {"cs12_ext6_final.ogv", 8, [](Shot& s) { extraFinal(s, {6, 6, 12}, 2); }},
      {"cs13_ext7_opening.ogv", 9, [](Shot& s) { extraOpening(s, 7); }},
      {"cs14_ext8_opening.ogv", 9, [](Shot& s) { extraOpening(s, 8); }},
      {"cs15_ext9_opening.ogv", 9, [](Shot& s) { extraOpening(s, 9); }},
      {"cs16_ext10_opening.ogv", 9, [](Shot& s) { extraOpening(s, 10); }},
  };
  return table;
}

// A linear search by exact file name. It returns null when no scene matches; otherwise a pointer
// into the static table, which stays valid.
const SceneDef* findScene(const std::string& file) {
  for (const auto& d : sceneTable())
    if (file == d.file) return &d;
  return nullptr;
}

}  // namespace scenegen
