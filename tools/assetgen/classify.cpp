// Reading a picture's subject from its folder and stem. The names are
// systematic ("enemy/musuh4/animMusuh_4_Walk_1"), so a few patterns cover
// the set; whatever matches none becomes a labelled plaque.
#include <algorithm>
#include <cctype>

#include "assetgen/names.h"
#include "assetgen/subject.h"

namespace assetgen {
namespace {

// Case-sensitive substring test. Callers pass `lo` instead of `st` when a name may be written in
// either case.
bool has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }
// rfind starting at position 0 can only match at index 0, so this is a prefix test that never
// scans the rest of the string.
bool starts(const std::string& s, const char* lead) { return s.rfind(lead, 0) == 0; }
// The size check comes first, so a tail longer than `s` gives false instead of a wrapped
// subtraction.
bool ends(const std::string& s, const char* tail) {
  std::string t = tail;
  return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}
// The cast to unsigned char keeps std::tolower defined for bytes above 127.
std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// Reads the digits that start at `from` ("12ab" -> 12). The guard runs before each digit, so the
// result tops out at six digits (999999) and cannot overflow. No digit at `from` gives 0, the same
// as a written "0".
int leadingNumber(const std::string& s, size_t from = 0) {
  int n = 0;
  bool any = false;
  for (size_t i = from; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])) && n < 100000; ++i) {
    n = n * 10 + (s[i] - '0');
    any = true;
  }
  return any ? n : 0;
}

// Reads the number right after the first occurrence of `lead`, e.g. "x/senjata7" with lead
// "x/senjata" gives 7. A missing lead, or no digits after it, gives 0, which callers treat as "not
// found".
int numberAfter(const std::string& s, const char* lead) {
  auto at = s.find(lead);
  return at == std::string::npos ? 0 : leadingNumber(s, at + std::string(lead).size());
}

// The last number of a stem ("Attack_2" -> 2), 1 when none.
int trailingNumber(const std::string& s) {
  // Steps back past any non-digit tail, then past the digits before it: "Walk_12x" ends the digits
  // at the '2' and starts them at the '1', giving 12.
  size_t e = s.size();
  while (e > 0 && !std::isdigit(static_cast<unsigned char>(s[e - 1]))) --e;
  size_t b = e;
  while (b > 0 && std::isdigit(static_cast<unsigned char>(s[b - 1]))) --b;
  return b < e ? leadingNumber(s, b) : 1;
}

// "Walk_1_Roll" -> state "Walk", variant 1, item "Roll"; "Attack_Front_2" ->
// "Attack", 2, "Front"; "Dead_Skull" -> "Dead", 1, "Skull".
void splitState(const std::string& rest, Subject& s) {
  // Splits on '_'. The `<=` bound keeps an empty trailing piece ("Walk_" gives "Walk" and ""). An
  // empty `rest` gives one empty piece, so the state is "".
  std::vector<std::string> parts;
  size_t pos = 0;
  while (pos <= rest.size()) {
    size_t us = rest.find('_', pos);
    parts.push_back(rest.substr(pos, us == std::string::npos ? std::string::npos : us - pos));
    if (us == std::string::npos) break;
    pos = us + 1;
  }
  // The first piece is always the state. Among the later pieces, a later number replaces the
  // variant and a later word replaces the item, so the last of each wins.
  s.state = parts.empty() ? "" : parts[0];
  s.variant = 1;
  for (size_t i = 1; i < parts.size(); ++i) {
    if (!parts[i].empty() && std::isdigit(static_cast<unsigned char>(parts[i][0]))) s.variant = leadingNumber(parts[i]);
    else if (!parts[i].empty()) s.item = parts[i];
  }
  // Readable state: "GoDown" -> "Go Down", with the variant when there are several.
  s.detail = joinWords(stemWords(s.state));
  if (!s.item.empty()) s.detail += " " + joinWords(stemWords(s.item));
  if (s.variant > 1) s.detail += " " + std::to_string(s.variant);
}

// The kind packs the leading number and a suffix code: "11b_Idle_1" gives 11*10+2 = 112 and
// "4_Walk_1" gives 40. A prefix that does not start with a digit ("Dead_Skull") leaves kind 0 and
// splits the whole rest.
void boar(const std::string& rest, Subject& s, const Asset& a) {
  // rest: "4_Walk_1", "11b_Idle_1", "Dead_Skull", "Frozen_1", "25_Ship_Body_1"
  size_t us = rest.find('_');
  // With no '_' at all, the prefix is the whole rest and the tail is empty.
  std::string prefix = rest.substr(0, us);
  std::string tail = us == std::string::npos ? "" : rest.substr(us + 1);
  s.family = Family::Boar;
  if (!prefix.empty() && std::isdigit(static_cast<unsigned char>(prefix[0]))) {
    s.kind = leadingNumber(prefix) * 10 + (ends(prefix, "a") ? 1 : ends(prefix, "b") ? 2 : ends(prefix, "Awal") ? 3 : 0);
    splitState(tail, s);
  } else {
    s.kind = 0;   // shared by every kind
    splitState(rest, s);
  }
  // A state equal to a gear name turns the subject into loose gear. Its detail becomes the gear's
  // name alone, dropping the item and variant that splitState appended.
  static const char* kGear[] = {"Topi", "TopiLepas", "Tameng", "TamengLepas", "Peti", "Rompi", "Setir",
                                "Weapon", "EffKena", "Shadow", "Ship"};
  for (const char* g : kGear)
    if (s.state == g) {
      s.family = Family::BoarGear;
      s.item = s.state;
      s.detail = joinWords(stemWords(g));
    }
  // A skull is gear too, but it keeps its kind. Only the shared (kind 0) frozen picture becomes
  // ice.
  if (s.state == "Dead" && s.item == "Skull") { s.family = Family::BoarGear; s.item = "Skull"; }
  if (s.state == "Frozen" && s.kind == 0) { s.family = Family::BoarGear; s.item = "Ice"; }
  // When the tail has no '_', find returns npos and adding 1 wraps it to 0, so the whole tail is
  // used. std::min keeps substr in range. For "25_Ship_Body_1" the text after "Ship_" is "Body_1".
  if (s.state == "Ship") {
    s.item = "Ship";
    s.detail = "Ship " + joinWords(stemWords(tail.substr(std::min(tail.size(), tail.find('_') + 1))));
  }
  // A throwable is told apart by its shape. A 40x16 cell meets 2*16+8 = 40 and is an arrow; a
  // 39x16 cell is a snowball.
  if (s.family == Family::BoarGear && s.item == "Weapon")
    s.item = a.width >= 2 * a.height + 8 ? "Arrow" : "Snowball";
  // Runs for every boar path, gear included, so colour and reference cell always follow the packed
  // kind and the stem.
  s.colour = boarColour(s.kind);
  boarReferenceCell(s.stem, s.refW, s.refH);
}

}  // namespace

// Rules are tried top to bottom and the first match returns, so each narrower test must stay above
// the broader one that would also match it.
Subject classify(const Asset& a) {
  Subject s;
  // A path without '/' has an empty folder and the whole path as its file. A file without '.'
  // keeps its whole name as the stem, because substr with npos takes everything.
  auto slash = a.path.rfind('/');
  s.folder = slash == std::string::npos ? "" : a.path.substr(0, slash);
  std::string file = a.path.substr(slash == std::string::npos ? 0 : slash + 1);
  s.stem = file.substr(0, file.rfind('.'));
  const std::string& st = s.stem;
  const std::string lo = lower(st);
  const std::vector<std::string> words = stemWords(st);
  // The game's own name, when known, wins over one built from the stem's words.
  s.name = a.displayName.empty() ? joinWords(words) : a.displayName;
  s.variant = trailingNumber(st);
  s.gold = has(st, "Gold");
  s.silver = has(st, "Silver") || has(st, "_BW");
  s.alert = ends(st, "_red");
  // Default colour: a hue from 0 to 359 taken from the stem's hash, at fixed saturation and value.
  // Family rules below may replace it.
  s.colour = hsv(static_cast<float>(stemHash(st) % 360), 0.5f, 0.85f);

  // Boars and what they wear, throw and leave behind.
  if (starts(st, "animMusuh_")) {
    // 10 is the length of "animMusuh_", so `boar` receives only what follows it.
    boar(st.substr(10), s, a);
    // Ship pieces use the detail built in `boar`, and arrows or snowballs use the item itself. The
    // skull is excluded and takes the boar branch below, where its kind 0 names it plain "Boar".
    if (s.family == Family::BoarGear && s.item != "Skull") {
      // A loose piece is called what it is; the wearer's name would mislead.
      s.name = s.item == "Ship" ? s.detail : s.item == "Arrow" || s.item == "Snowball" ? s.item : s.detail;
      s.detail.clear();
    } else if (a.displayName.empty()) {
      // Dividing by 10 drops the suffix code, so kind 112 is named "Boar 11".
      int n = s.kind / 10;
      s.name = n ? "Boar " + std::to_string(n) : "Boar";
    }
    return s;
  }
  if (starts(st, "itemDropGold")) { s.family = Family::Effect; s.item = "Coins"; s.name = "Gold"; return s; }
  // Everything after the six letters of "bossHP", lower-cased, becomes the bar's item.
  if (starts(st, "bossHP")) { s.family = Family::Bar; s.item = lo.substr(6); s.name = "Boss"; return s; }

  // Weapon plants: bag, strips, shot, hit, frost overlay.
  if (int k = numberAfter(s.folder, "senjata/senjata")) {
    s.kind = k;
    s.colour = weaponColour(k);
    if (starts(st, "btnSenjata")) { s.family = Family::Bag; s.item = "Weapon"; return s; }
    if (starts(st, "weaponSenjata")) { s.family = Family::Shot; s.item = "Weapon"; return s; }
    if (starts(st, "effKena")) { s.family = Family::Effect; s.item = "Hit"; return s; }
    if (has(st, "maskeffect_frozen")) { s.family = Family::Background; s.item = "Frost"; return s; }
    // The strip prefix must carry the folder's own number, so a stem naming another weapon falls
    // through to the later rules.
    std::string lead = "animSenjata_" + std::to_string(k) + "_";
    if (starts(st, lead.c_str())) {
      splitState(st.substr(lead.size()), s);
      if (s.state == "CrossHair") { s.family = Family::Marker; s.item = "CrossHair"; return s; }
      s.family = Family::Weapon;
      weaponReferenceCell(k, s.refW, s.refH);
      return s;
    }
  }
  // Reached only when the weapon-folder block did not return.
  if (starts(st, "btnSenjata_Cover")) { s.family = Family::Bag; s.item = "Cover"; s.name = "Locked"; return s; }

  // Seeds and crops.
  int seed = numberAfter(s.folder, "plant/plant");
  // Outside a plant folder, only the stems of seeds 25 and 26 qualify. Any "25" in the stem picks
  // 25.
  if (!seed && (starts(st, "animPlant_25") || starts(st, "animPlant_26") || has(st, "Bibit_25") || has(st, "Bibit_26") ||
                has(st, "Barn_25") || has(st, "Barn_26")))
    seed = has(st, "25") ? 25 : 26;
  if (seed) {
    s.kind = seed;
    s.colour = fruitColour(seed);
    if (has(st, "btnBibit")) { s.family = Family::Bag; s.item = "Seed"; return s; }
    if (has(st, "curBibit")) { s.family = Family::Cursor; s.item = "Seed"; return s; }
    if (has(st, "curBarn")) { s.family = Family::Cursor; s.item = "Hay"; return s; }
    if (starts(st, "garden_Barn_")) { s.family = Family::Button; return s; }
    if (starts(st, "animPlant_") || starts(st, "animCrop_")) {
      s.family = Family::Crop;
      // Everything after the first '_' (which both prefixes contain) minus its leading digits is
      // the stage: "animPlant_12c_2" gives "c_2", which means Sparkle. Crops are always Grow.
      std::string tail = st.substr(st.find('_') + 1);
      size_t d = 0;
      while (d < tail.size() && std::isdigit(static_cast<unsigned char>(tail[d]))) ++d;
      std::string stage = tail.substr(d);   // "", "b", "c", "c_2", "d", "_Dead"
      s.state = starts(st, "animCrop_") ? "Grow" : stage.empty() ? "Grow" : stage == "b" ? "Regrow"
              : starts(stage, "c") ? "Sparkle" : stage == "d" ? "Ripe" : has(stage, "Dead") ? "Dead" : "Grow";
      s.detail = s.state;
      if (starts(st, "animPlant_")) s.item = "Field";   // stood on a field cell by the game
      return s;
    }
  }

  // Full-screen pictures and their side parts.
  const bool side = a.height >= 600 && a.width <= 600 &&
                    (has(lo, "kiri") || has(lo, "kanan") || has(lo, "left") || has(lo, "right"));
  const bool full = a.width >= kBackgroundWidth && a.height >= 600;
  if (full || side || has(st, "layerAtas")) {
    s.family = Family::Background;
    s.item = has(st, "layerAtas") ? "Canopy" : has(lo, "kiri") || has(lo, "left") ? "Left"
           : has(lo, "kanan") || has(lo, "right") ? "Right" : "Middle";
    // Takes the first non-zero of the four numbers. "bg_kiri_layerAtas" is tried before "bg_kiri"
    // because, on such a stem, "bg_kiri" is followed by '_' and gives 0.
    s.kind = numberAfter(st, "bg_tengah") ? numberAfter(st, "bg_tengah") : numberAfter(st, "bg_kiri_layerAtas") ?
             numberAfter(st, "bg_kiri_layerAtas") : numberAfter(st, "bg_kiri") ? numberAfter(st, "bg_kiri")
             : numberAfter(st, "bg_kanan");
    // Season 5's sets: "5_6" -> variant 6.
    s.variant = s.kind == 5 ? trailingNumber(st) : 1;
    s.detail = has(st, "_6x6") ? "6x6" : "";
    return s;
  }

  // The tutorial's ground over the field's unused part (season 1's grass).
  if (starts(s.folder, "images/tutor") && starts(st, "tutorBGTengah")) {
    s.family = Family::Background;
    s.item = "Ground";
    s.kind = 1;
    return s;
  }
  // The tutorial's hints and the level-selection cards.
  if (starts(s.folder, "images/tutor") && starts(st, "tutorText")) { s.family = Family::Hint; return s; }
  if (starts(s.folder, "images/selectionpanel/") && has(st, "_button")) { s.family = Family::Card; return s; }

  // Interface.
  // The bio book's figures: ten digits and the seconds sign.
  if (st == "bioplant_font1") { s.family = Family::Digits; s.item = "0-9s"; return s; }
  // The diary's counters.
  if (st == "diaryplant_font1") { s.family = Family::Digits; s.item = "0-9"; return s; }
  // "Nomor" and "1_10" stems count 1 to 10, an "xSign" stem is the multiplier sign, and every
  // other font stem is 0-9.
  if (starts(lo, "font") || has(st, "_Font_") || has(st, "PanelNoLevel_Nomor") || starts(st, "Font1")) {
    s.family = Family::Digits;
    s.item = has(st, "xSign") ? "x" : has(st, "1_10") ? "1-10" : has(st, "Nomor") ? "1-10" : "0-9";
    return s;
  }
  // The farm's animals and what they give: drawn by kind (tools/assetgen/draw_ui.cpp).
  if (starts(st, "animSheep") || starts(st, "animCow") || starts(st, "animHen") || starts(st, "animChicken") ||
      ends(st, "_wool") || ends(st, "_milk") || ends(st, "_eeg") || st == "sheepfold_grass" || st == "cowhouse_grass" ||
      st == "henhouse_paddy") {
    // These are caught here, above the broader effect, title and figure rules that their "anim"
    // stems would otherwise reach.
    s.family = Family::Plain;
    return s;
  }
  // This stem also contains "panel" in lower case, so it must come before the panel rule.
  if (has(st, "selectionpanel_star")) { s.family = Family::Icon; s.item = "Star"; return s; }
  // Placed before the title rule, which any lower-cased "text" would match.
  if (has(st, "textNoLevel")) { s.family = Family::Digits; s.item = "1-10"; return s; }
  // Words straight on the HUD's wooden bar, with a rim of their own.
  if (has(st, "NamaLevel")) { s.family = Family::Title; s.item = "Text"; return s; }
  // Pictures of words: descriptions, names, prices, labels.
  if (has(st, "dialogText") || st == "shopmain_dialogItemName" || ends(s.folder, "/text") || ends(s.folder, "/text_trap") || has(st, "Name_Weapon") ||
      has(st, "Name_Tool") || has(st, "itemPrice") || has(st, "itemName") ||
      starts(st, "logoNewItem") || has(st, "trophy_description") || has(st, "plantName") || has(st, "weaponName") ||
      has(st, "enemyName") || has(st, "enemySpeed") || has(st, "otherText") || starts(st, "ranchTask_List") ||
      has(st, "dialogHarga") || has(st, "selectionpanel_title") || has(st, "bonusWallpaper_title") ||
      has(st, "ext1_bgJackpot")) {
    // Listed before the button and panel rules, so word pictures such as "dialogText" never become
    // panels.
    s.family = Family::Plain;
    return s;
  }
  // The name is the words from the first lower-case "btn" onward. Stems with only "Btn" or
  // "ButtonSet" keep their default name. Leading "Panel" or "Menu" words are dropped while more
  // than one word remains.
  if (starts(lo, "btn") || has(st, "_btn") || has(st, "_Btn") || starts(st, "ButtonSet") || has(st, "dialogBtn")) {
    s.family = Family::Button;
    // A button's words are what follows "btn" ("weaponSelect_btnClose" -> "Close").
    auto at = st.find("btn");
    if (a.displayName.empty() && at != std::string::npos) {
      std::vector<std::string> w = stemWords(st.substr(at));
      while (w.size() > 1 && (w[0] == "Panel" || w[0] == "Menu")) w.erase(w.begin());
      s.name = joinWords(w);
    }
    // This test runs after the name was built, so it overrides that name and the family.
    if (has(st, "Kurcaci")) { s.family = Family::Bag; s.item = "Dwarf"; s.name = "Dwarf"; }
    return s;
  }
  // Only the upper and lower panels are bars, with "namalevel" ones as plates. A lower panel's
  // number becomes its kind. Two stems are then turned into buttons, keeping the item already set.
  if (has(lo, "panel") || ends(st, "_BG") || ends(st, "BG") || has(lo, "dialog")) {
    s.family = has(lo, "panelbawah") || has(lo, "panelatas") ? Family::Bar : Family::Panel;
    if (s.family == Family::Bar) s.item = has(lo, "namalevel") ? "Plate" : has(lo, "atas") ? "Top" : "Bottom";
    if (has(lo, "panelbawah") && !has(lo, "namalevel")) s.kind = numberAfter(st, "panelBawah");
    if (has(st, "PanelNoLevel_BG") || has(st, "PanelBawah_Boar")) { s.family = Family::Button; }
    return s;
  }
  // The item is chosen in the order written. A stem with both "fill" and "star" is a fill.
  if (has(lo, "timer") || has(lo, "slider") || has(lo, "selectionmark")) {
    s.family = Family::Bar;
    s.item = has(lo, "fill") ? "Fill" : has(lo, "star") ? "Star" : has(lo, "slider") ? "Knob"
           : has(lo, "selectionmark") ? "Highlight" : "Frame";
    // The clock's star is a mark on the bar, gold or silver, never an
    // empty place.
    if (s.item == "Star") {
      s.family = Family::Marker;
      s.item = "TimerStar";
    }
    return s;
  }
  // The kind comes from "Tool_", else "Power_", else 0.
  if (starts(st, "cur") || has(st, "_cur") || has(lo, "cursor")) {
    s.family = Family::Cursor;
    s.item = has(lo, "watercan") ? "Watercan" : has(lo, "hammer") ? "Hammer" : has(lo, "power") ? "Power" : "Tool";
    s.kind = numberAfter(st, "Tool_") ? numberAfter(st, "Tool_") : numberAfter(st, "Power_");
    return s;
  }
  // Stems matched by "powermark" or "crosshair" alone become targets.
  if (has(lo, "placemarker") || has(lo, "startmark") || has(lo, "powermark") || has(lo, "crosshair")) {
    s.family = Family::Marker;
    s.item = has(lo, "placemarker") ? "Place" : has(lo, "startmark") ? "Start" : "Target";
    return s;
  }
  // Skips the ten letters of "ballontext" and the character after them. The "_red" suffix is
  // stripped because the alert flag already records it.
  if (starts(st, "ballontext")) {
    s.family = Family::Balloon;
    s.item = st.substr(11);
    if (ends(s.item, "_red")) s.item.resize(s.item.size() - 4);
    s.name = joinWords(stemWords(s.item));
    return s;
  }
  // Stems with "spin" skip the star test and reach the effect rule.
  if (starts(st, "trophy_big") || starts(st, "trophy_small")) { s.family = Family::Icon; s.item = "Trophy"; return s; }
  if (has(lo, "star") && !has(lo, "spin")) { s.family = Family::Icon; s.item = "Star"; return s; }
  if (has(lo, "dollar")) { s.family = Family::Icon; s.item = "Coin"; return s; }
  // The planting target's tick: a mark of its own place on the seed card.
  if (st == "targetTanam_Done") { s.family = Family::Marker; s.item = "Tick"; return s; }
  if (has(lo, "done") || has(lo, "checkbox")) {
    s.family = Family::Icon;
    s.item = has(lo, "checkbox") ? "Check" : "Tick";
    return s;
  }
  if (has(lo, "notif")) { s.family = Family::Icon; s.item = "New"; return s; }

  // Effects.
  if (starts(st, "eff") || has(lo, "spark") || has(lo, "cahaya") || has(lo, "sinartrap") || has(lo, "smoke") || has(lo, "lighteff") || has(lo, "spin") ||
      has(lo, "explode") || starts(st, "animPower_") || starts(st, "itemDrop") || has(lo, "fire")) {
    // The item is the first match in the order written, so "getfruit" becomes Spark only when no
    // earlier word matched. The silver flag set at the top recolours the effect.
    s.family = Family::Effect;
    s.item = has(lo, "spin") ? "Spin" : has(lo, "smoke") ? "Smoke" : has(lo, "spark") ? "Spark"
           : has(lo, "cahaya") || has(lo, "sinartrap") ? "Glow" : has(lo, "lighteff") ? "Rays" : has(lo, "fire") ? "Fire" : has(lo, "rock") ? "Rock"
           : has(lo, "shadow") ? "Shadow" : starts(st, "itemDrop") ? "Drop" : has(lo, "getfruit") ? "Spark"
           : starts(st, "animPower_1") ? "Net" : "Burst";
    s.kind = numberAfter(st, "Power_");
    if (s.silver) s.colour = rgb(200, 205, 215);
    return s;
  }
  // Both names draw the same rock shot.
  if (has(lo, "peluru") || has(lo, "shuriken")) { s.family = Family::Shot; s.item = "Rock"; return s; }

  // Titles, logos and text pictures.
  if (has(lo, "title") || has(lo, "logo") || has(lo, "text") || has(lo, "nilai")) {
    // "gametitle" stems get a fixed name, and a loading one is the reveal. "quillnest" replaces
    // the name of any title.
    s.family = Family::Title;
    s.item = has(lo, "gametitle") ? (has(lo, "loading") ? "Reveal" : "Sign") : has(lo, "logo") ? "Logo" : "Text";
    if (has(lo, "gametitle")) s.name = "Farrowfield";
    if (has(lo, "quillnest")) s.name = "Quillnest";
    return s;
  }

  // Exact shop and diary names are checked before the broad "anim" figure rule.
  if (has(s.folder, "bonus/wallpaper") && starts(st, "wallpaper")) { s.family = Family::Background; s.item = "Wallpaper"; return s; }
  for (const char* what : {"slots", "garden", "tools", "chicken", "sheep", "cow"})
    if (st == std::string("shopmain_") + what) {
      s.family = Family::Figure;
      s.item = "ShopTarget";
      s.detail = what;
      return s;
    }
  if (st == "diaryranch_setRanch") { s.family = Family::Figure; s.item = "RanchCard"; return s; }
  if (st == "shopmain_jeanAnim") { s.family = Family::Figure; s.item = "Shopkeeper"; return s; }
  // The catapult and its chute (its shots are the shot family's).
  if (starts(st, "animCatapult_")) {
    // The catapult is separated here because its stem starts with "anim" and would otherwise fall
    // into the general figure rule below.
    s.family = Family::Figure;
    s.item = has(st, "Tube") ? "Tube" : "Catapult";
    return s;
  }
  // Characters and objects with a strip of their own.
  if (starts(st, "anim") || has(s.folder, "kurcaci") || has(lo, "ship") || has(lo, "boat")) {
    // The item is the first match in the order written. "kurcaci" wins over "box", and so on down
    // to Thing.
    s.family = Family::Figure;
    s.item = has(lo, "kurcaci") ? "Dwarf" : has(lo, "box") ? "Building" : has(lo, "ship") || has(lo, "boat") ? "Boat"
           : has(lo, "boss") ? "BigBoar" : has(lo, "troop") ? "Troop" : has(lo, "defender") ? "Scarecrow" : "Thing";
    // Buildings 1 to 8 get fixed names; other numbers keep the stem's name. A "_1" ending marks
    // the building disabled.
    if (s.item == "Building") {
      s.kind = numberAfter(st, "animBox");
      s.disabled = ends(st, "_1");
      static const char* kBuildings[] = {"Shop", "Bio Book", "Trophy Room", "Diary", "Garden", "Henhouse", "Sheepfold",
                                         "Cowhouse"};
      if (s.kind >= 1 && s.kind <= 8) s.name = kBuildings[s.kind - 1];
    }
    // splitState would replace the item with a word from the stem, so the figure is saved and
    // restored. A bare "1" state is cleared.
    for (const char* lead : {"animKurcaci_", "animDefender_", "animBoss_", "animTroop_"})
      if (starts(st, lead)) {
        const std::string figure = s.item;
        splitState(st.substr(std::string(lead).size()), s);   // the direction stays in the detail
        s.item = figure;
        if (s.state == "1") s.state.clear();
      }
    // These names are applied even when the game supplied one.
    if (s.item == "Dwarf") s.name = "Dwarf";
    if (s.item == "BigBoar") s.name = "Boss";
    if (s.item == "Troop") s.name = "Boar Troop";
    return s;
  }

  // Whatever no rule claimed is drawn as a plain labelled picture.
  s.family = Family::Plain;
  return s;
}

}  // namespace assetgen
