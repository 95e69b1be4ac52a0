// Interface pictures: buttons with their words, bags that recharge, number
// fonts, boards with a title, bars, icons, cursors, markers and balloons.
#include <algorithm>
#include <cmath>

#include "assetgen/names.h"
#include "assetgen/subject.h"

namespace assetgen {
namespace {

bool has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// Buttons of a shared strip: the words of each up/over pair the game uses.
struct PairLabel {
  int pair;
  const char* words;
};
constexpr PairLabel kButtonSet1[] = {{1, "Options"}, {5, "Apply"}, {6, "Cancel"}, {8, "OK"},
                                     {13, "Restart"}, {15, "Main Menu"}, {19, "Credits"}};
constexpr const char* kProfileButtons[] = {"Delete", "New Player"};
constexpr const char* kBoxLabels[] = {"Shop", "Bio Book", "Trophy Room", "Diary", "Garden", "Henhouse", "Sheepfold", "Cowhouse"};

enum class Look { Up, Over, Pressed, Disabled };

void buttonFace(Canvas& cv, Rgba base, Look look, float inset = 1) {
  const float W = static_cast<float>(cv.w()), H = static_cast<float>(cv.h());
  Rgba face = base;
  if (look == Look::Over) face = lighter(base, 0.3f);
  if (look == Look::Pressed) face = darker(base, 0.25f);
  if (look == Look::Disabled) {
    int grey = (base.r + base.g + base.b) / 3;
    face = rgb(grey, grey, grey);
    face = mix(face, rgb(150, 150, 150), 0.5f);
  }
  const float r = std::min(H / 3, 14.0f), sink = look == Look::Pressed ? 2 : 0;
  const Rgba ink = darker(face, 0.6f);
  if (look != Look::Pressed) cv.box(W / 2, H / 2 + 1, W / 2 - inset, H / 2 - inset - 1, r, darker(face, 0.5f));
  cv.box(W / 2, H / 2 + sink / 2, W / 2 - inset, H / 2 - inset - (look == Look::Pressed ? 0 : 1), r, face,
         std::max(1.5f, H / 22), look == Look::Over ? rgb(255, 236, 120) : ink);
  if (look != Look::Pressed && look != Look::Disabled)
    cv.box(W / 2, H * 0.3f + sink, W / 2 - inset - 4, H * 0.14f, r * 0.6f, withAlpha(lighter(face, 0.35f), 0.7f));
  if (look == Look::Pressed) cv.box(W / 2, inset + 3, W / 2 - inset - 3, 2, 1, withAlpha(darker(face, 0.5f), 0.6f));
}

Rgba buttonColour(const Subject& s) {
  // Button colours stay in friendly greens, blues, oranges and purples.
  static const float kHues[] = {120, 200, 30, 280, 170, 0, 50, 230};
  uint32_t h = stemHash(s.stem);
  return hsv(kHues[h % 8] + static_cast<float>(h / 8 % 20), 0.55f, 0.78f);
}

}  // namespace

void drawButton(Canvas& cv, const Subject& s, const Frame& f) {
  const float W = static_cast<float>(cv.w()), H = static_cast<float>(cv.h());
  std::string words = s.name;
  Look look = Look::Up;
  const int n = f.cells, c = f.cell;
  if (has(s.stem, "ButtonSet")) {
    words = "Button " + std::to_string(c / 2 + 1);
    for (const auto& pl : kButtonSet1)
      if (pl.pair == c / 2) words = pl.words;
    look = c % 2 ? Look::Over : Look::Up;
  } else if (has(s.stem, "menuProfil_Btn")) {
    words = kProfileButtons[std::min(1, c / 2)];
    look = c % 2 ? Look::Over : Look::Up;
  } else if (has(s.stem, "btnBawahText")) {
    words = kBoxLabels[std::min(7, c)];
  } else if (has(s.stem, "NoLevel_BG")) {
    words = "";
    look = c == 1 ? Look::Disabled : Look::Up;
  } else if (has(s.stem, "PanelBawah_Boar")) {
    words = "";
    look = c % 2 ? Look::Over : Look::Up;
  } else if (has(s.stem, "UnlockedWeapon")) {
    // Empty weapon tiles, one per place.
    buttonFace(cv, rgb(120, 110, 100), Look::Disabled, 2);
    cv.ring(W / 2, H / 2, std::min(W, H) * 0.22f, 3, rgb(200, 200, 200, 160));
    return;
  } else if (n == 2) {
    look = c ? Look::Over : Look::Up;
  } else if (n == 3) {
    look = c == 0 ? Look::Up : c == 1 ? Look::Over : s.folder.find("mainmenu") != std::string::npos ? Look::Disabled : Look::Pressed;
  } else if (n > 3) {
    look = c % 2 ? Look::Over : Look::Up;
  }
  // Arrows: a pointing triangle instead of words.
  const bool arrow = has(s.stem, "Arrow");
  buttonFace(cv, buttonColour(s), look);
  const float sink = look == Look::Pressed ? 2 : 0;
  if (arrow) {
    float m = std::min(W, H) * 0.3f;
    cv.polygon({{W / 2 + m, H / 2 - m}, {W / 2 + m, H / 2 + m}, {W / 2 - m, H / 2}}, kLabelFill, 1.5f, kLabelInk);
    return;
  }
  if (!words.empty() && W >= 24 && H >= 24) drawCentredText(cv, words, W / 2, H / 2 + sink, static_cast<int>(W) - 10, static_cast<int>(H) - 4);
}

void drawBag(Canvas& cv, const Subject& s, const Frame& f) {
  const float W = static_cast<float>(cv.w()), H = static_cast<float>(cv.h());
  const float p = f.progress();
  const bool seed = s.item == "Seed";
  Rgba paper = s.item == "Cover" ? rgb(130, 126, 120) : seed ? rgb(236, 214, 160) : rgb(200, 226, 190);
  cv.box(W / 2, H / 2, W / 2 - 1, H / 2 - 1, std::min(W, H) * 0.18f, paper, 2, darker(paper, 0.55f));
  const int textLines = H >= 60 ? 2 : 1;
  const float textH = 17.0f * textLines;
  const float iconY = (H - textH) / 2 + 1, iconSize = std::min(W * 0.8f, H - textH - 4);
  if (s.item == "Cover") {
    cv.box(W / 2, H * 0.55f, W * 0.22f, H * 0.14f, 3, rgb(200, 170, 60), 1.5f, rgb(110, 80, 20));
    cv.arc(W / 2, H * 0.42f, W * 0.14f, 4, kPi, 2 * kPi, rgb(170, 170, 180));
    return;
  }
  if (s.item == "Weapon") drawWeaponHead(cv, s.kind, W / 2, iconY, iconSize * 0.9f);
  else if (s.item == "Dwarf") {
    cv.circle(W / 2, iconY + iconSize * 0.1f, iconSize * 0.3f, rgb(246, 206, 170), 1.5f, rgb(120, 80, 50));
    cv.polygon({{W / 2 - iconSize * 0.35f, iconY - iconSize * 0.05f}, {W / 2 + iconSize * 0.35f, iconY - iconSize * 0.05f},
                {W / 2, iconY - iconSize * 0.5f}}, rgb(200, 50, 50));
  } else {
    drawFruit(cv, s.kind, W / 2, iconY, iconSize * 0.8f, 1);
  }
  std::vector<std::string> lines = fitLabel(s.name, (cv.w() - 4) / 8, textLines);
  int y = cv.h() - 17 * static_cast<int>(lines.size()) - 1;
  for (const auto& l : lines) {
    cv.text(l, (cv.w() - Canvas::textWidth(l, 1)) / 2, y, 1, kLabelFill, kLabelInk);
    y += 17;
  }
  // Recharging: a dark cover shrinks until the last cell shows the bag ready.
  if (f.cells > 1 && p < 1) {
    float cover = (H - 4) * (1 - p);
    cv.box(W / 2, 2 + cover / 2, W / 2 - 2, cover / 2, 2, rgb(20, 20, 30, 140));
  } else if (f.cells > 1) {
    cv.box(W / 2, H / 2, W / 2 - 1, H / 2 - 1, std::min(W, H) * 0.18f, rgb(255, 255, 255, 0), 2, rgb(255, 240, 120));
  }
}

void drawDigits(Canvas& cv, const Subject& s, const Frame& f) {
  const float W = static_cast<float>(cv.w()), H = static_cast<float>(cv.h());
  std::string text = s.item == "x" ? "x" : s.item == "1-10" ? std::to_string(f.cell + 1)
                   : f.cell < 10 ? std::to_string(f.cell) : f.cell == 10 ? "/" : "-";
  Rgba fill = s.silver ? rgb(200, 200, 206) : has(s.stem, "Money") || has(s.stem, "Statistik") ? rgb(250, 212, 60)
            : has(s.stem, "Nomor") ? rgb(120, 220, 110) : rgb(250, 250, 240);
  if (has(s.stem, "Nomor")) cv.box(W / 2, H / 2, W / 2 - 1, H / 2 - 1, 6, s.silver ? rgb(110, 110, 116) : rgb(60, 120, 60), 1.5f, rgb(30, 40, 30));
  float gh = H - 2, gw = gh / 2;
  if (gw * text.size() > W - 2) { gw = (W - 2) / text.size(); gh = std::min(gh, gw * 2.2f); }
  if (has(s.stem, "Nomor")) { gh *= 0.8f; gw *= 0.8f; }
  cv.bigText(text, (W - gw * text.size()) / 2, (H - gh) / 2, gw, gh, fill, kLabelInk);
}

void drawPanel(Canvas& cv, const Subject& s, const Frame&) {
  const float W = static_cast<float>(cv.w()), H = static_cast<float>(cv.h());
  const bool wood = stemHash(s.stem) % 2 == 0;
  Rgba frame = wood ? rgb(150, 100, 56) : rgb(60, 84, 130), inner = wood ? rgb(240, 222, 180) : rgb(210, 224, 240);
  const float r = std::min(W, H) * 0.06f + 4;
  cv.box(W / 2, H / 2, W / 2 - 2, H / 2 - 2, r, frame, 3, darker(frame, 0.6f));
  const float border = std::clamp(std::min(W, H) * 0.05f, 6.0f, 18.0f);
  cv.box(W / 2, H / 2 + border * 0.5f, W / 2 - border, H / 2 - border * 1.5f, r * 0.6f, inner, 2, darker(inner, 0.3f));
  for (float x : {border, W - border})
    for (float y : {border, H - border}) cv.circle(x, y, border * 0.3f, lighter(frame, 0.4f));
  // Title plaque across the top edge.
  std::vector<std::string> w = stemWords(s.stem);
  std::vector<std::string> kept;
  for (const auto& x : w)
    if (x != "Panel" && x != "BG" && x != "Menu" && x != "menu") kept.push_back(x);
  std::string title = s.name;
  if (!kept.empty() && s.name == joinWords(w)) title = joinWords(kept);
  const int scale = W >= 300 ? 2 : 1;
  auto lines = fitLabel(title, static_cast<int>(W * 0.8f) / (8 * scale), 1);
  if (lines.empty() || H < 30) return;
  const float tw = Canvas::textWidth(lines[0], scale) + 16.0f * scale, th = 16.0f * scale + 8;
  cv.box(W / 2, th / 2 + 2, tw / 2, th / 2, 6, darker(frame, 0.2f), 2, darker(frame, 0.6f));
  cv.text(lines[0], static_cast<int>(W / 2 - Canvas::textWidth(lines[0], scale) / 2.0f), 6, scale, kLabelFill, kLabelInk);
}

void drawBar(Canvas& cv, const Subject& s, const Frame& f) {
  const float W = static_cast<float>(cv.w()), H = static_cast<float>(cv.h());
  const std::string& it = s.item;
  const float r = std::min(H / 2 - 1, 10.0f);
  if (it == "Bottom" || it == "Top") {
    // The HUD's wooden bars, tinted by season.
    static const Rgba kSeason[] = {rgb(120, 160, 70), rgb(190, 160, 60), rgb(180, 100, 50), rgb(120, 150, 190), rgb(120, 90, 150)};
    Rgba base = mix(rgb(150, 100, 56), kSeason[std::clamp(s.kind, 1, 5) - 1], 0.35f);
    cv.box(W / 2, H / 2, W / 2, H / 2, 0, base);
    cv.box(W / 2, it == "Top" ? H - 4 : 3, W / 2, 3, 0, darker(base, 0.4f));
    for (int i = 0; i < 6; ++i) cv.box(W / 2, H * (0.2f + i * 0.13f), W / 2, 0.8f, 0, darker(base, 0.15f));
    for (float x = 20; x < W; x += 120) cv.circle(x, it == "Top" ? 10 : H - 10, 3, lighter(base, 0.4f));
    return;
  }
  if (it == "Plate") {
    cv.box(W / 2, H / 2, W / 2 - 0.5f, H / 2 - 0.5f, 4, hsv(f.cell * 20.0f, 0.35f, 0.7f), 1, rgb(40, 30, 20));
    for (int i = 0; i < 5; ++i) cv.box(W * (0.2f + i * 0.15f), H / 2, W * 0.05f, H * 0.18f, 1, rgb(250, 250, 235));
    return;
  }
  if (it == "Knob") {
    cv.box(W / 2, H / 2, W / 2 - 1, H / 2 - 1, W / 3, rgb(230, 200, 90), 2, rgb(120, 90, 30));
    for (int i = -1; i <= 1; ++i) cv.box(W / 2, H / 2 + i * H * 0.15f, W * 0.25f, 0.8f, 0, rgb(120, 90, 30));
    return;
  }
  if (it == "Highlight") {
    cv.box(W / 2, H / 2, W / 2 - 1, H / 2 - 1, r, rgb(255, 240, 150, f.cell ? 170 : 100), 1.5f, rgb(250, 210, 80, 220));
    return;
  }
  Rgba fill = rgb(90, 200, 80);
  if (has(s.stem, "timerFill")) fill = f.cell == 0 ? rgb(60, 50, 44) : f.cell == 1 ? rgb(250, 200, 50) : rgb(200, 204, 214);
  if (has(s.stem, "bossHP")) fill = it == "_bar" ? rgb(220, 40, 40) : it == "_light" ? rgb(255, 255, 255, 120) : rgb(50, 40, 40);
  if (it == "Frame" || has(s.stem, "timerBG") || it == "_back") {
    cv.box(W / 2, H / 2, W / 2 - 0.5f, H / 2 - 0.5f, r, rgb(60, 46, 36, 220), std::max(1.5f, H / 8), rgb(200, 170, 90));
    return;
  }
  cv.box(W / 2, H / 2, W / 2 - 0.5f, H / 2 - 0.5f, r, fill, 1, darker(fill, 0.5f));
  if (fill.a == 255) cv.box(W / 2, H * 0.32f, W / 2 - 3, H * 0.12f, r * 0.5f, withAlpha(lighter(fill, 0.45f), 0.8f));
}

void drawIconPicture(Canvas& cv, const Subject& s, const Frame& f) {
  const float W = static_cast<float>(cv.w()), H = static_cast<float>(cv.h()), m = std::min(W, H);
  const std::string& it = s.item;
  if (it == "Star") {
    // timerStar: cell 0 gold, 1 silver; "Star" an empty place, "Star1"/"Star2" earned.
    bool silver = s.silver || (f.cells == 2 && f.cell == 1);
    Rgba c = silver ? rgb(206, 212, 224) : rgb(250, 206, 50);
    bool empty = s.stem.size() >= 4 && (s.stem.substr(s.stem.size() - 4) == "Star" || s.stem.find("Star_Silver") != std::string::npos);
    if (empty) cv.star(W / 2, H / 2 + m * 0.03f, m * 0.46f, m * 0.2f, 5, 0, rgb(90, 80, 70, 160), m / 14, darker(c, 0.3f));
    else cv.star(W / 2, H / 2 + m * 0.03f, m * 0.46f, m * 0.2f, 5, 0, c, std::max(1.0f, m / 16), darker(c, 0.55f));
    if (s.stem.back() == '2') cv.circle(W * 0.4f, H * 0.38f, m * 0.08f, rgb(255, 255, 240));
  } else if (it == "Coin") {
    drawIcon(cv, "Coin", W / 2, H / 2, m * 0.95f, rgb(246, 200, 50));
    if (s.variant == 2) cv.ring(W / 2, H / 2, m * 0.45f, 2, rgb(255, 250, 200, 200));
  } else if (it == "Tick") {
    cv.circle(W / 2, H / 2, m * 0.46f, rgb(70, 170, 70), 1.5f, rgb(30, 80, 30));
    drawIcon(cv, "Tick", W / 2, H / 2, m * 0.8f, rgb(250, 250, 240));
  } else if (it == "Check") {
    cv.box(W / 2, H / 2, W / 2 - 2, H / 2 - 2, 4, rgb(246, 240, 226), 2, rgb(90, 70, 50));
    if (f.cell == 1) drawIcon(cv, "Tick", W / 2, H / 2, m * 0.8f, rgb(50, 150, 50));
  } else if (it == "New") {
    cv.star(W / 2, H / 2, m * 0.5f, m * 0.4f, 12, 0, rgb(230, 50, 50), 1.5f, rgb(120, 20, 20));
    if (m >= 30) cv.text("NEW", static_cast<int>(W / 2 - 12), static_cast<int>(H / 2 - 8), 1, kLabelFill, kLabelInk);
  }
}

void drawCursor(Canvas& cv, const Subject& s, const Frame&) {
  const float W = static_cast<float>(cv.w()), H = static_cast<float>(cv.h()), m = std::min(W, H);
  const float labelRoom = H >= 56 ? 16 : 0;
  const float cx = W / 2, cy = (H - labelRoom) / 2 + 1, size = std::min(W, H - labelRoom) * 0.9f;
  Rgba c = s.gold ? rgb(246, 200, 50) : rgb(200, 200, 210);
  if (s.item == "Seed") {
    drawIcon(cv, "Seed", cx, cy, size, fruitColour(s.kind));
    drawFruit(cv, s.kind, cx + size * 0.25f, cy - size * 0.2f, size * 0.4f, 1);
  } else if (s.item == "Hay") {
    drawIcon(cv, s.kind == 26 ? "Grass" : "Hay", cx, cy, size, c);
  } else if (s.item == "Power") {
    static const char* kPowers[] = {"Net", "Bomb", "Flame"};
    drawIcon(cv, s.kind >= 1 && s.kind <= 3 ? kPowers[s.kind - 1] : "Star", cx, cy, size, c);
  } else if (s.item == "Hammer") {
    drawIcon(cv, "Hammer", cx, cy, size, c);
  } else if (s.item == "Watercan") {
    drawIcon(cv, "Watercan", cx, cy, size, s.gold ? c : rgb(90, 150, 220));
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
  } else if (s.item == "Start") {
    cv.circle(W / 2, H / 2, m * 0.45f, rgb(230, 60, 50, 120), 2, rgb(150, 20, 20));
    cv.capsule(W * 0.3f, H * 0.3f, W * 0.7f, H * 0.7f, m * 0.06f, rgb(250, 250, 240));
    cv.capsule(W * 0.7f, H * 0.3f, W * 0.3f, H * 0.7f, m * 0.06f, rgb(250, 250, 240));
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

void drawTitle(Canvas& cv, const Subject& s, const Frame& f) {
  const float W = static_cast<float>(cv.w()), H = static_cast<float>(cv.h());
  std::string text = s.name;
  if (f.cells > 1 && s.item == "Text") text += " " + std::to_string(f.cell + 1);
  if (s.item == "Logo") {
    // A quill in a nest, with the name below.
    const float m = std::min(W, H);
    cv.ellipse(W / 2, H * 0.45f, m * 0.3f, m * 0.12f, 0, rgb(150, 110, 60), 3, rgb(90, 60, 30));
    for (int i = 0; i < 6; ++i) cv.arc(W / 2, H * 0.42f, m * (0.2f + 0.02f * i), 2, 0.2f, kPi - 0.2f, rgb(110, 80, 40));
    cv.ellipse(W * 0.55f, H * 0.25f, m * 0.06f, m * 0.22f, 0.6f, rgb(240, 240, 250), 2, rgb(120, 120, 150));
    cv.capsule(W * 0.48f, H * 0.38f, W * 0.62f, H * 0.1f, 1.5f, rgb(120, 120, 150));
  }
  if (H < 24) {   // tiny text strips: a plain plaque
    cv.box(W / 2, H / 2, W / 2 - 1, H / 2 - 1, H / 3, rgb(250, 230, 140), 1, rgb(120, 90, 30));
    return;
  }
  float glyphH = std::min(H * (s.item == "Logo" ? 0.22f : 0.7f), (W - 16) / static_cast<float>(text.size()) * 2);
  float glyphW = glyphH / 2;
  float x = (W - glyphW * text.size()) / 2, y = s.item == "Logo" ? H * 0.72f : (H - glyphH) / 2;
  if (s.item == "Text" || s.item == "Logo") {
    cv.bigText(text, x, y, glyphW, glyphH, s.item == "Logo" ? rgb(60, 90, 150) : kLabelFill, kLabelInk);
    return;
  }
  // The game's title on a wooden sign; the reveal strip drops it in letter by letter.
  cv.box(W / 2, H / 2, W / 2 - 4, H * 0.42f, H * 0.15f, rgb(150, 100, 56), 4, rgb(80, 50, 24));
  size_t shown = text.size();
  float drop = 0;
  if (s.item == "Reveal") {
    float p = f.progress() * text.size();
    shown = std::min(text.size(), static_cast<size_t>(p) + 1);
    drop = (1 - (p - std::floor(p))) * H * 0.3f;
    if (f.cell == f.cells - 1) drop = 0;
  }
  for (size_t i = 0; i < shown; ++i) {
    Rgba c = hsv(90.0f + 25.0f * static_cast<float>(i), 0.6f, 0.95f);
    float dy = i + 1 == shown ? -drop : 0;
    cv.bigText(std::string(1, text[i]), x + glyphW * i, y + dy, glyphW, glyphH, c, kLabelInk);
  }
}

void drawPlain(Canvas& cv, const Subject& s, const Frame& f) {
  const float W = static_cast<float>(cv.w()), H = static_cast<float>(cv.h());
  const float bob = f.cells > 1 ? std::min(W, H) * 0.06f * std::sin(2 * kPi * f.cycle()) : 0;
  const float m = std::min(W, H);
  cv.box(W / 2, H / 2 + bob, W / 2 - 2, H / 2 - 2 - std::fabs(bob), std::min(m / 4, 16.0f), s.colour,
         std::max(1.0f, m / 24), darker(s.colour, 0.55f));
}

}  // namespace assetgen
