// The words on the pictures: reading the text table, filling in what the
// level data and the item names give, fitting each text into its box and
// drawing it so it reads (size, contrast, nothing see-through behind it).
#include "assetgen/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "assetgen/subject.h"
#include "kinds/boars.h"
#include "platform/common/font.h"
#include "shell/asset_loaders_tables.h"

namespace assetgen {
namespace {

// Strips spaces, tabs and carriage returns from both ends; an all-blank string gives "".
std::string trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r"), e = s.find_last_not_of(" \t\r");
  return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

// "Stilts  Boar" -> "Stilts Boar": names as the item table spells them, tidied.
std::string tidy(const std::string& s) {
  // Drops leading spaces and collapses runs to one; trim then removes a single trailing space.
  std::string out;
  for (char c : s)
    if (!(c == ' ' && (out.empty() || out.back() == ' '))) out += c;
  return trim(out);
}

// Only a whole string that is a number passes: "12x" and "" fail, while from_chars accepts a
// leading '-'.
bool parseInt(const std::string& s, int& out) {
  if (s.empty()) return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

// Exactly six hex digits, read as 0xRRGGBB.
bool parseHex(const std::string& s, uint32_t& out) {
  if (s.size() != 6) return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + 6, out, 16);
  return ec == std::errc() && p == s.data() + 6;
}

// The font holds Latin-1: UTF-8 in, one byte a letter out; false on a
// letter the font does not have.
bool toLatin1(const std::string& in, std::string& out) {
  // Only ASCII from 0x20 and two-byte sequences for code points 0xA0 to 0xFF are accepted: "é" (C3
  // A9) becomes the single byte 0xE9. Control characters, 0x80 to 0x9F, longer sequences and a
  // lead byte at the end all fail.
  out.clear();
  for (size_t i = 0; i < in.size(); ++i) {
    auto c = static_cast<unsigned char>(in[i]);
    if (c < 0x80) {
      if (c < 0x20) return false;
      out += static_cast<char>(c);
    } else if ((c & 0xE0) == 0xC0 && i + 1 < in.size()) {
      unsigned v = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(in[++i]) & 0x3Fu);
      if (v < 0xA0 || v > 0xFF) return false;
      out += static_cast<char>(v);
    } else {
      return false;
    }
  }
  return true;
}

// '*' matches any run of characters but '/'.
bool globMatch(const char* p, const char* s) {
  if (*p == 0) return *s == 0;
  if (*p == '*') {
    for (const char* t = s;; ++t) {
      if (globMatch(p + 1, t)) return true;
      if (*t == 0 || *t == '/') return false;
    }
  }
  return *p == *s && globMatch(p + 1, s + 1);
}

// --- glyph metrics ----------------------------------------------------------------

int glyphTop(unsigned char c) {
  // Each glyph is 16 rows of 8-bit masks with 0x80 as the leftmost column; a blank glyph such as a
  // space has no top row and gives 16.
  for (int r = 0; r < 16; ++r)
    if (kFont8x16[c][r]) return r;
  return 16;
}
int glyphBottom(unsigned char c) {
  // -1 for a blank glyph, so top > bottom marks "no ink".
  for (int r = 15; r >= 0; --r)
    if (kFont8x16[c][r]) return r;
  return -1;
}
int glyphLeft(unsigned char c) {
  uint8_t any = 0;
  // ORing all rows gives every column the glyph touches.
  for (int r = 0; r < 16; ++r) any |= kFont8x16[c][r];
  for (int col = 0; col < 8; ++col)
    if (any & (0x80 >> col)) return col;
  return 8;
}
int glyphRight(unsigned char c) {
  uint8_t any = 0;
  for (int r = 0; r < 16; ++r) any |= kFont8x16[c][r];
  for (int col = 7; col >= 0; --col)
    if (any & (0x80 >> col)) return col;
  return -1;
}

// The defaults (right < left, bottom < top) mean a line with no ink at all.
struct LineInk {
  int left = 0, right = -1;   // font columns from the line's start, inclusive
  int top = 16, bottom = -1;  // font rows
};
// Glyphs are 8 columns apart, so ink columns are i * 8 plus the glyph's own column. Blank glyphs
// are skipped, so leading and trailing spaces take no width: " A" starts at 8 + glyphLeft('A').
LineInk inkOf(const std::string& s) {
  LineInk k;
  bool first = true;
  for (size_t i = 0; i < s.size(); ++i) {
    auto c = static_cast<unsigned char>(s[i]);
    if (glyphRight(c) < 0) continue;
    if (first) k.left = static_cast<int>(i) * 8 + glyphLeft(c);
    first = false;
    k.right = static_cast<int>(i) * 8 + glyphRight(c);
    k.top = std::min(k.top, glyphTop(c));
    k.bottom = std::max(k.bottom, glyphBottom(c));
  }
  return k;
}

// Letters are tried at these sizes, largest first.
constexpr float kScales[] = {6, 5, 4, 3.5f, 3, 2.5f, 2.25f, 2, 1.75f, 1.5f, 1.4f, 1.3f, 1.2f};

// A list line's continuation: indented like the list, no icon.
constexpr int kIndentOnly = -1;

// Line spacing: a line of letters, a list line with its icon, a blank line.
float pitchOf(const TextPara& l, float s) {
  // A list line is taller to hold its icon, and a blank paragraph takes half a text line.
  if (l.iconKind > 0) return 26 * s;
  if (l.text.empty()) return 8 * s;
  return 16 * s;   // the font's rows leave their own gap between lines
}
float iconSide(float s) { return 22 * s; }
float iconIndent(float s) { return 28 * s; }

// Where the ink of laid-out lines lies, from the first line's origin.
struct Extent {
  // Starts inverted so the first ink found sets both ends.
  float top = 1e9f, bottom = -1e9f;
  std::vector<float> lineY;   // each line's origin
};
// Line origins go down by each line's pitch. Ink comes from glyph rows times the scale, and an
// icon is centred 8.5 * s below its line's origin: at s = 2 a 44-pixel icon spans -5 to 39. With
// no ink at all, both ends become 0.
Extent extentOf(const std::vector<TextPara>& lines, float s) {
  Extent e;
  float y = 0;
  for (const auto& l : lines) {
    e.lineY.push_back(y);
    LineInk k = inkOf(l.text);
    if (k.bottom >= 0) {
      e.top = std::min(e.top, y + k.top * s);
      e.bottom = std::max(e.bottom, y + (k.bottom + 1) * s);
    }
    if (l.iconKind > 0) {
      float mid = y + 8.5f * s;
      e.top = std::min(e.top, mid - iconSide(s) / 2);
      e.bottom = std::max(e.bottom, mid + iconSide(s) / 2);
    }
    y += pitchOf(l, s);
  }
  if (e.bottom < e.top) e.top = e.bottom = 0;
  return e;
}

float lineWidth(const TextPara& l, float s) {
  LineInk k = inkOf(l.text);
  // Width runs from the first to the last ink column. The indent is added for any nonzero
  // iconKind, so continuation lines (kIndentOnly) line up with the list text.
  float w = k.right >= k.left ? (k.right - k.left + 1) * s : 0;
  return w + (l.iconKind ? iconIndent(s) : 0);
}

// Greedy whole-word wrap; false when a word is wider than the line. A list
// line keeps its icon on its first line; the lines after it are indented.
bool wrap(const TextPara& p, float maxW, float s, std::vector<TextPara>& out) {
  // A blank paragraph stays as a blank line, which keeps its spacing.
  if (p.text.empty()) {
    out.push_back(p);
    return true;
  }
  std::vector<std::string> words;
  {
    // Splitting on whitespace collapses any run of spaces between words.
    std::istringstream in(p.text);
    std::string w;
    while (in >> w) words.push_back(w);
  }
  TextPara cur = p;
  cur.text.clear();
  for (const auto& w : words) {
    TextPara trial = cur;
    trial.text = cur.text.empty() ? w : cur.text + " " + w;
    if (lineWidth(trial, s) <= maxW) {
      cur = trial;
      continue;
    }
    // A word that does not fit even alone on a fresh line makes the whole wrap fail.
    if (cur.text.empty()) return false;
    out.push_back(cur);
    // Continuation lines of a list line are indented but draw no icon, because kIndentOnly is
    // negative and icons need iconKind > 0.
    cur.iconKind = p.iconKind ? kIndentOnly : 0;
    cur.text = w;
    if (lineWidth(cur, s) > maxW) return false;
  }
  out.push_back(cur);
  return true;
}

// --- the level data ---------------------------------------------------------------

std::vector<std::string> fileLines(const std::filesystem::path& file) {
  // A missing file gives an empty list; every line is trimmed.
  std::vector<std::string> out;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) out.push_back(trim(line));
  return out;
}

// Comma-separated fields, each trimmed; getline gives no trailing empty field for a line that ends
// in a comma.
std::vector<std::string> fields(const std::string& line) {
  std::vector<std::string> out;
  std::string f;
  std::istringstream in(line);
  while (std::getline(in, f, ',')) out.push_back(trim(f));
  return out;
}

// The item table's name comes first, then the boar kind's own display name, then plain "Boar".
std::string boarDisplayName(int code, const ItemNames& names) {
  auto it = names.plain.find(code);
  if (it != names.plain.end()) return tidy(it->second);
  if (const BoarKind* k = boarKindOf(code); k && !k->displayName.empty()) return tidy(std::string(k->displayName));
  return "Boar";
}

std::string obstacleName(const std::string& settingName) {
  static const std::pair<const char*, const char*> kNames[] = {
      {"Rumput", "Grass"}, {"Salju", "Snow"}, {"Batu", "Stone"}, {"Kayu", "Wood"}};
  for (auto [setting, shown] : kNames)
    if (settingName == setting) return shown;
  // Setting names outside the table are shown as they are.
  return settingName;
}

// The seed's picture index from its display name, 0 when none.
int seedPlace(const std::string& name, const ItemNames& names) {
  // The first seed whose tidied name equals the given name, with or without " Seed" after it,
  // wins.
  for (const auto& r : asset_tables::kSeeds) {
    auto it = names.plain.find(r.code);
    if (it == names.plain.end()) continue;
    std::string n = tidy(it->second);
    if (n == name || n == name + " Seed") return r.n;
  }
  return 0;
}

std::string joinList(const std::vector<std::string>& items) {
  std::string s;
  // An empty list gives "".
  for (size_t i = 0; i < items.size(); ++i) s += (i ? ", " : "") + items[i];
  return s;
}

// --- placeholders -----------------------------------------------------------------

// The season and level of a guide page ("guide_3_4" -> 3, 4).
bool guidePlace(const std::string& path, int& season, int& level) {
  // The stem is taken after the last '/' and without its extension, and must be "guide_" then two
  // numbers around an underscore: "guide_3_4.png" gives 3 and 4, "guide_3_x" fails.
  auto slash = path.rfind('/');
  std::string stem = path.substr(slash == std::string::npos ? 0 : slash + 1);
  stem = stem.substr(0, stem.rfind('.'));
  if (stem.rfind("guide_", 0) != 0) return false;
  std::string rest = stem.substr(6);
  auto us = rest.find('_');
  return us != std::string::npos && parseInt(rest.substr(0, us), season) && parseInt(rest.substr(us + 1), level);
}

// Fills one row's words for one picture and cell. error keeps the reason for the first failure;
// attachTexts builds a fresh one for each cell, so it starts empty.
struct Filler {
  const Asset& asset;
  int cell;
  const ItemNames& names;
  const LevelData& levels;
  std::string error;

  // Level facts exist only for guide pages that readStoryLevels found data for.
  const LevelFacts* facts() {
    int s = 0, l = 0;
    if (!guidePlace(asset.path, s, l)) {
      error = "level placeholders belong on guide pages";
      return nullptr;
    }
    auto it = levels.find({s, l});
    if (it == levels.end()) {
      error = "no level data for " + std::to_string(s) + "-" + std::to_string(l);
      return nullptr;
    }
    return &it->second;
  }

  // One placeholder's words; a list placeholder fills `list` instead.
  bool value(const std::string& key, std::string& out, std::vector<TextPara>* list) {
    // A key may carry "+N": "cell+1" adds 1. A bad offset returns false with error left empty, so
    // the caller reports an unknown placeholder.
    auto plus = key.find('+');
    std::string base = key.substr(0, plus);
    int offset = 0;
    if (plus != std::string::npos && !parseInt(key.substr(plus + 1), offset)) return false;
    // Cells count from 1 in the words: cell 0 with no offset prints "1".
    if (base == "cell") { out = std::to_string(cell + 1 + offset); return true; }
    if (base == "n") {   // the number that ends the picture's name ("..._button3.png": 3)
      // The number is the run of digits just before the extension; a name with no trailing digits
      // is an error.
      const std::string stem = asset.path.substr(0, asset.path.rfind('.'));
      size_t b = stem.size();
      while (b > 0 && std::isdigit(static_cast<unsigned char>(stem[b - 1]))) --b;
      if (b == stem.size()) {
        error = "{n} on a picture whose name ends in no number";
        return false;
      }
      out = std::to_string(std::stoi(stem.substr(b)) + offset);
      return true;
    }
    // Two cells a pair: cells 0 and 1 give 1, cells 2 and 3 give 2.
    if (base == "pair") { out = std::to_string(cell / 2 + 1 + offset); return true; }
    if (base.rfind("name:", 0) == 0) {
      int code = 0;
      if (!parseInt(base.substr(5), code)) return false;
      auto it = names.plain.find(code);
      if (it == names.plain.end()) {
        error = "no item name for code " + base.substr(5);
        return false;
      }
      out = tidy(it->second);
      return true;
    }
    // The level keys need level facts; any other key not handled above is unknown.
    static const std::set<std::string> kLevel = {"season", "level", "minutes", "obstacles", "new", "boars", "seeds"};
    if (!kLevel.count(base)) return false;
    const LevelFacts* f = facts();
    if (!f) return false;
    if (base == "season") out = std::to_string(f->season);
    else if (base == "level") out = std::to_string(f->level);
    else if (base == "minutes") out = std::to_string(f->minutes);
    else if (base == "obstacles") {
      std::vector<std::string> items;
      // Each obstacle kind with its count, as in "3 Grass, 2 Stone".
      for (const auto& [name, n] : f->obstacles) items.push_back(std::to_string(n) + " " + name);
      out = joinList(items);
    } else if (base == "new") {
      std::vector<std::string> items;
      for (int code : f->newBoars) items.push_back(boarDisplayName(code, names));
      out = joinList(items);
    } else if (!list) {
      error = "{" + base + "} stands on a line of its own";
      return false;
    } else if (base == "boars") {
      // One list line for each boar kind, such as "Stilts Boar x 4", with the boar icon and its
      // code.
      for (const auto& [code, n] : f->boars)
        list->push_back({boarDisplayName(code, names) + " x " + std::to_string(n), kIconBoar, code});
    } else {
      // A seed's icon is its picture index from seedPlace, 0 when the name is not found.
      for (const auto& [name, n] : f->seeds)
        list->push_back({name + " x " + std::to_string(n), kIconSeed, seedPlace(name, names)});
    }
    return true;
  }

  // A line whose placeholders leave nothing ("New here: {new}" on a level
  // with no new boar) is left out.
  bool fill(const std::string& words, std::vector<TextPara>& out) {
    std::vector<std::string> lines;
    size_t pos = 0;
    while (true) {
      // Lines are split at the two-character "\n" marker, which parseTextTable uses to join
      // continued lines.
      size_t nl = words.find("\\n", pos);
      lines.push_back(words.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos));
      if (nl == std::string::npos) break;
      pos = nl + 2;
    }
    for (const auto& raw : lines) {
      std::string text;
      bool emptied = false;
      size_t i = 0;
      const std::string l = trim(raw);
      while (i < l.size()) {
        if (l[i] != '{') { text += l[i++]; continue; }
        size_t close = l.find('}', i);
        if (close == std::string::npos) { error = "unclosed '{'"; return false; }
        const std::string key = l.substr(i + 1, close - i - 1);
        std::string v;
        // The placeholder fills the whole line only when it spans the whole trimmed line.
        const bool wholeLine = i == 0 && close + 1 == l.size();
        std::vector<TextPara> list;
        if (!value(key, v, wholeLine ? &list : nullptr)) {
          // The more specific reason set by value() is kept over the generic one.
          if (error.empty()) error = "unknown placeholder {" + key + "}";
          return false;
        }
        // The list lines replace the line itself; emptied makes sure the placeholder's own line is
        // not added as well.
        if (wholeLine && (key == "boars" || key == "seeds")) {
          out.insert(out.end(), list.begin(), list.end());
          emptied = true;   // the list took the line's place
          text.clear();
          i = close + 1;
          continue;
        }
        // One empty placeholder drops the whole line, whatever other words it holds.
        if (v.empty()) emptied = true;
        text += v;
        i = close + 1;
      }
      if (emptied) continue;
      TextPara p;
      // Conversion happens after filling, so names from the tables are checked against the font
      // too.
      if (!toLatin1(text, p.text)) { error = "a letter the font does not have in \"" + text + "\""; return false; }
      out.push_back(p);
    }
    return true;
  }
};

bool hasCellPlaceholder(const std::string& w) {
  // Rows that use these are filled once for each cell.
  return w.find("{cell") != std::string::npos || w.find("{pair") != std::string::npos;
}

}  // namespace

// --- the table ----------------------------------------------------------------------

TextTable parseTextTable(const std::string& text, const std::string& name) {
  // Each row reads "<picture>[:from[-to]] <box> [options] | words". Blank lines and '#' lines are
  // skipped, and a line starting with '|' continues the last row kept. Every bad line adds a
  // "name:line:" error and is left out, while the rest are still read.
  TextTable t;
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    const std::string l = trim(line);
    if (l.empty() || l[0] == '#') continue;
    const std::string where = name + ":" + std::to_string(lineNo) + ": ";
    if (l[0] == '|') {
      if (t.rows.empty()) { t.errors.push_back(where + "a continued line with no row above"); continue; }
      // The "\n" marker written here is where fill() later splits lines.
      t.rows.back().words += "\\n" + trim(l.substr(1));
      continue;
    }
    // Only the first '|' splits the line, so the words may contain '|' themselves.
    auto bar = l.find('|');
    if (bar == std::string::npos) { t.errors.push_back(where + "no '|' before the words"); continue; }
    std::vector<std::string> tok;
    {
      std::istringstream ls(l.substr(0, bar));
      std::string x;
      while (ls >> x) tok.push_back(x);
    }
    if (tok.size() < 2) { t.errors.push_back(where + "want <picture>[:cells] <box> [options] | words"); continue; }
    TextRow r;
    r.line = lineNo;
    r.words = trim(l.substr(bar + 1));
    bool ok = true;
    auto fail = [&](const std::string& why) {
      t.errors.push_back(where + why);
      ok = false;
    };
    // The picture and its cells.
    std::string pic = tok[0];
    // The last ':' splits off the cells: "ui/a.png:2-5" gives cells 2 to 5, and ":3" gives just 3.
    if (auto colon = pic.rfind(':'); colon != std::string::npos) {
      std::string cells = pic.substr(colon + 1);
      pic = pic.substr(0, colon);
      auto dash = cells.find('-');
      // The start must be zero or more, and the end no smaller than the start.
      if (!parseInt(cells.substr(0, dash), r.cellFrom) || r.cellFrom < 0) fail("bad cell \"" + cells + "\"");
      r.cellTo = r.cellFrom;
      if (dash != std::string::npos && (!parseInt(cells.substr(dash + 1), r.cellTo) || r.cellTo < r.cellFrom))
        fail("bad cells \"" + cells + "\"");
    }
    std::string why;
    // The picture pattern goes through normalisePath, and its reason becomes the row's error.
    if (!normalisePath(pic, r.picture, why)) fail(why);
    // The box.
    if (tok[1] != "*") {
      r.ownBox = false;
      std::vector<std::string> n;
      std::istringstream bs(tok[1]);
      std::string v;
      while (std::getline(bs, v, ',')) n.push_back(v);
      if (n.size() != 4 || !parseInt(n[0], r.x) || !parseInt(n[1], r.y) || !parseInt(n[2], r.w) ||
          !parseInt(n[3], r.h) || r.w < 1 || r.h < 1)
        fail("bad box \"" + tok[1] + "\" (want x,y,w,h or *)");
    }
    for (size_t i = 2; i < tok.size(); ++i) {
      const std::string& o = tok[i];
      auto eq = o.find('=');
      const std::string key = o.substr(0, eq), val = eq == std::string::npos ? "" : o.substr(eq + 1);
      if (o == "left") r.left = true;
      else if (o == "right") r.right = true;
      else if (o == "top") r.top = true;
      else if (o == "outline") r.outline = true;
      else if (key == "plate") {
        r.plate = true;
        if (!val.empty() && !parseHex(val, r.plateColour)) fail("bad colour in " + o);
      } else if (key == "ink" && parseHex(val, r.ink)) {
      } else if (key == "size") {
        double v = 0;
        auto [p, ec] = std::from_chars(val.data(), val.data() + val.size(), v);
        // A size must parse completely and lie between kMinTextScale and 8.
        if (ec != std::errc() || p != val.data() + val.size() || v < kMinTextScale - 1e-6 || v > 8) fail("bad " + o);
        r.maxScale = static_cast<float>(v);
      } else if (key == "point") {
        r.point = val == "up" ? Pointer::Up : val == "down" ? Pointer::Down : val == "left" ? Pointer::Left
                : val == "right" ? Pointer::Right : val == "cell" ? Pointer::Cell
                : val == "above" ? Pointer::Above : val == "corner" ? Pointer::Corner
                : val == "below" ? Pointer::Below : val == "tail" ? Pointer::Tail : Pointer::None;
        // Any name not listed maps to None and is rejected.
        if (r.point == Pointer::None) fail("bad " + o);
      } else if (key == "balloon" || key == "tip" || key == "from" || key == "via") {
        // Numbers in the cell's pixels: a box for the balloon, points for the rest.
        std::vector<int> n;
        std::istringstream vs(val);
        std::string v;
        int k = 0;
        while (std::getline(vs, v, ',')) n.push_back(parseInt(v, k) ? k : -1);
        const size_t want = key == "balloon" ? 4 : 2;
        bool good = n.size() == want;
        for (int x : n) good = good && x >= 0;
        if (key == "balloon") good = good && n[2] > 0 && n[3] > 0;
        if (!good) {
          fail("bad " + o);
        } else if (key == "balloon") {
          r.tail.x = static_cast<float>(n[0]);
          r.tail.y = static_cast<float>(n[1]);
          r.tail.w = static_cast<float>(n[2]);
          r.tail.h = static_cast<float>(n[3]);
        } else {
          // The references pick the pair of fields to set, so one path handles tip, from and via.
          float& px = key == "tip" ? r.tail.tipX : key == "from" ? r.tail.fromX : r.tail.viaX;
          float& py = key == "tip" ? r.tail.tipY : key == "from" ? r.tail.fromY : r.tail.viaY;
          px = static_cast<float>(n[0]);
          py = static_cast<float>(n[1]);
        }
      } else {
        fail("unknown option \"" + o + "\"");
      }
    }
    // A Tail pointer needs both a balloon size and a tip; a tip x below zero counts as no tip
    // given.
    if (ok && r.point == Pointer::Tail && (r.tail.w <= 0 || r.tail.tipX < 0))
      fail("point=tail wants balloon=x,y,w,h and tip=x,y");
    if (ok) t.rows.push_back(r);
  }
  return t;
}

// Reads seasons 1 to 5, levels 1 to 10, from three files for each level. A level whose first file
// has fewer than ten lines is skipped. newBoars lists the kinds not seen in any earlier level, in
// season-then-level order.
LevelData readStoryLevels(const std::filesystem::path& folder) {
  LevelData out;
  std::set<int> met;
  for (int s = 1; s <= 5; ++s)
    for (int l = 1; l <= 10; ++l) {
      const std::string place = std::to_string(s) + "." + std::to_string(l);
      auto target = fileLines(folder / "target_tanam_waktu_game" / "battle" / (place + ".txt"));
      if (target.size() < 10) continue;
      LevelFacts f;
      f.season = s;
      f.level = l;
      // Slots in the file's order 1, 3, 2, 4; shown in slot order.
      static const int kSlotLine[4] = {0, 4, 2, 6};
      for (int line : kSlotLine) {
        std::string name = target[line];
        if (name.size() >= 2 && name.front() == '[' && name.back() == ']') name = name.substr(1, name.size() - 2);
        int n = 0;
        // Slots with an empty name, or a count that is missing or not positive, are left out.
        if (!name.empty() && parseInt(target[line + 1], n) && n > 0) f.seeds.push_back({name, n});
      }
      parseInt(target[9], f.minutes);
      // Boars by kind, in the order they first come.
      auto waves = fileLines(folder / "musuh_wave" / "battle" / (place + "a.txt"));
      // The first line is skipped; the third field is the boar's setting name, and names with no
      // code (0) are ignored.
      for (size_t i = 1; i < waves.size(); ++i) {
        auto fs = fields(waves[i]);
        if (fs.size() < 4) continue;
        int code = boarCodeOfSettingName(fs[2]);
        if (!code) continue;
        auto it = std::find_if(f.boars.begin(), f.boars.end(), [code](const auto& b) { return b.first == code; });
        if (it == f.boars.end()) f.boars.push_back({code, 1});
        else ++it->second;
      }
      // met carries over across levels, so only a kind's first level lists it as new.
      for (const auto& [code, n] : f.boars)
        if (met.insert(code).second) f.newBoars.push_back(code);
      auto obstacles = fileLines(folder / "rintangan_per_level" / "battle" / (place + ".txt"));
      // As with boars: the first line is skipped, and obstacles are counted by shown name in the
      // order they first appear.
      for (size_t i = 1; i < obstacles.size(); ++i) {
        auto fs = fields(obstacles[i]);
        if (fs.size() < 3) continue;
        std::string name = obstacleName(fs[2]);
        auto it = std::find_if(f.obstacles.begin(), f.obstacles.end(), [&](const auto& o) { return o.first == name; });
        if (it == f.obstacles.end()) f.obstacles.push_back({name, 1});
        else ++it->second;
      }
      out[{s, l}] = f;
    }
  return out;
}

// Each row is matched by glob against every picture. A row that matches nothing is an error, a
// cell range past a picture's cell count is an error for that picture, and a failed fill stops
// that picture's remaining cells.
void attachTexts(std::vector<Asset>& assets, const TextTable& table, const ItemNames& names, const LevelData& levels,
                 std::vector<std::string>& errors) {
  for (const auto& row : table.rows) {
    const std::string where = "text:" + std::to_string(row.line) + ": ";
    bool matched = false;
    for (auto& a : assets) {
      if (!a.isPicture() || !globMatch(row.picture.c_str(), a.path.c_str())) continue;
      matched = true;
      if (row.cellFrom >= a.cells || row.cellTo >= a.cells) {
        errors.push_back(where + a.path + " has " + std::to_string(a.cells) + " cells");
        continue;
      }
      // Words that count cells are filled in cell by cell.
      const int last = row.cellTo < 0 ? a.cells - 1 : row.cellTo;
      const bool perCell = hasCellPlaceholder(row.words);
      // With cell placeholders the loop runs once for each cell, so "{cell}" on cells 0-3 gives
      // four rows reading 1 to 4; otherwise it runs once, covering the whole range with one row.
      for (int c = row.cellFrom; c <= last; c = perCell ? c + 1 : last + 1) {
        TextRow r = row;
        if (perCell) r.cellFrom = r.cellTo = c;
        Filler f{a, c, names, levels, {}};
        if (!f.fill(row.words, r.paras)) {
          errors.push_back(where + a.path + ": " + f.error);
          break;
        }
        a.texts.push_back(std::move(r));
      }
    }
    if (!matched) errors.push_back(where + "no picture of the manifest is " + row.picture);
  }
}

// --- layout -------------------------------------------------------------------------

// A Tail balloon's words keep this far inside its edge.
constexpr int kTailPadX = 14, kTailPadY = 10;

// Tries kScales from the largest down, skipping any above maxScale, and takes the first scale at
// which every paragraph wraps to the box width and the ink height fits. why holds the last scale's
// reason, or "no words" if no scale was tried. The width needs no check of its own, because wrap
// already kept every line within it.
bool layoutText(const std::vector<TextPara>& paras, int boxW, int boxH, float maxScale, TextLayout& out,
                std::string& why) {
  why = "no words";
  for (float s : kScales) {
    if (s > maxScale + 1e-4f) continue;
    std::vector<TextPara> lines;
    bool ok = true;
    for (const auto& p : paras) ok = ok && wrap(p, static_cast<float>(boxW), s, lines);
    if (!ok) {
      why = "a word is wider than the box";
      continue;
    }
    Extent e = extentOf(lines, s);
    // The height is that of the ink, from the first inked row to the last, not the sum of line
    // pitches.
    int h = static_cast<int>(std::lround(e.bottom - e.top));
    float w = 0;
    for (const auto& l : lines) w = std::max(w, lineWidth(l, s));
    if (h > boxH) {
      why = "too many lines for the box";
      continue;
    }
    out.scale = s;
    out.lines = lines;
    out.width = static_cast<int>(std::ceil(w));
    out.height = h;
    return true;
  }
  return false;
}

// The words' box is one of three: inside a Tail balloon, the painter's own area for the row's
// first cell, or the row's explicit box. A plate shrinks it further: a 200x60 box loses min(10,
// 25) = 10 and min(6, 10) = 6 on each side, leaving 180x48.
TextBox rowBox(const TextRow& r, const Asset& a) {
  TextBox b;
  if (r.ownBox && r.point == Pointer::Tail) {
    // Inside the balloon, clear of its rim and rounded corners.
    const HintTail& t = r.tail;
    b = {static_cast<int>(t.x) + kTailPadX, static_cast<int>(t.y) + kTailPadY, static_cast<int>(t.w) - 2 * kTailPadX,
         static_cast<int>(t.h) - 2 * kTailPadY};
  } else if (r.ownBox) {
    const Subject s = classify(a);
    b = ownTextArea(s, a, r.point, r.cellFrom);
  } else {
    b = {r.x, r.y, r.w, r.h};
  }
  if (r.plate) {   // the plate's margin round the words
    const int mx = std::min(10, b.w / 8), my = std::min(6, b.h / 6);
    b = {b.x + mx, b.y + my, b.w - 2 * mx, b.h - 2 * my};
  }
  return b;
}

// Checks every attached row without drawing. A Tail balloon and its arrow points, and any explicit
// box, must lie within the picture's size; the words must then fit their box. Each row gives at
// most one message.
std::vector<std::string> checkTextFits(const std::vector<Asset>& assets) {
  std::vector<std::string> out;
  for (const auto& a : assets)
    for (const auto& r : a.texts) {
      const std::string where = "text:" + std::to_string(r.line) + ": " + a.path + ": ";
      TextBox b = rowBox(r, a);
      if (r.point == Pointer::Tail) {
        const HintTail& t = r.tail;
        const float W = static_cast<float>(a.width), H = static_cast<float>(a.height);
        const bool inside = t.x + t.w <= W && t.y + t.h <= H && t.tipX < W && t.tipY < H && t.fromX < W &&
                            t.fromY < H && t.viaX < W && t.viaY < H;
        if (!inside) {
          out.push_back(where + "the balloon or its arrow lies outside the " + std::to_string(a.width) + "x" +
                        std::to_string(a.height) + " cell");
          continue;
        }
      }
      if (!r.ownBox && (r.x < 0 || r.y < 0 || r.x + r.w > a.width || r.y + r.h > a.height)) {
        out.push_back(where + "the box lies outside the " + std::to_string(a.width) + "x" + std::to_string(a.height) +
                      " cell");
        continue;
      }
      TextLayout lay;
      std::string why;
      if (b.w < 1 || b.h < 1 || !layoutText(r.paras, b.w, b.h, r.maxScale, lay, why))
        out.push_back(where + "does not fit its " + std::to_string(b.w) + "x" + std::to_string(b.h) + " box (" + why + ")");
    }
  return out;
}

// --- drawing ------------------------------------------------------------------------

namespace {

float linear(uint8_t c) {
  float v = c / 255.0f;
  // sRGB to linear light.
  return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
}
// Weighted sum of the linear channels; contrastRatio then gives (lighter + 0.05) / (darker +
// 0.05), from 1 for equal colours to 21 for black on white.
float luminance(Rgba c) { return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b); }

// From 0xRRGGBB.
Rgba fromHex(uint32_t v) { return rgb((v >> 16) & 255, (v >> 8) & 255, v & 255); }

const Rgba kDarkInk = rgb(30, 24, 20), kLightInk = rgb(252, 250, 240);

// A boar is scaled so side covers 120 of its units, with its feet 0.42 * side below the centre; a
// seed is drawn only when it has a picture index above 0.
void drawIconAt(Canvas& cv, int kind, int icon, float cx, float cy, float side) {
  if (kind == kIconBoar) {
    // A boar is about 130 units long and 100 tall, drawn from its feet.
    float scale = side / 120.0f;
    paintBoarAt(cv, cx, cy + side * 0.42f, scale, boarPaintKind(icon), 0.25f, false);
  } else if (kind == kIconSeed && icon > 0) {
    drawFruit(cv, icon, cx, cy, side * 0.9f, 1);
  }
}

}  // namespace

float contrastRatio(Rgba x, Rgba y) {
  float a = luminance(x), b = luminance(y);
  if (a < b) std::swap(a, b);
  return (a + 0.05f) / (b + 0.05f);
}

// Lays out the row and builds a coverage mask of its letters, then paints the plate and outline or
// picks the ink. It checks contrast and see-through pixels, draws the icons and then the letters,
// and records where the words lie. If the layout fails nothing is drawn; contrast and see-through
// problems are reported but the words are still drawn.
void drawTextRow(Canvas& cv, const Asset& a, const TextRow& r, std::vector<std::string>& problems) {
  const std::string where = "text:" + std::to_string(r.line) + ": " + a.path + ": ";
  const TextBox b = rowBox(r, a);
  TextLayout lay;
  std::string why;
  if (!layoutText(r.paras, b.w, b.h, r.maxScale, lay, why)) {
    problems.push_back(where + "does not fit its box (" + why + ")");
    return;
  }
  const float s = lay.scale;
  const Extent e = extentOf(lay.lines, s);
  // Whole pixels, so letters at a whole size land on whole pixels.
  const float blockTop = std::round((r.top ? b.y : b.y + (b.h - lay.height) / 2.0f) - e.top);
  const int W = cv.w(), H = cv.h();

  // Coverage of every letter pixel, from the font's pixels scaled by area,
  // within the box the letters touch.
  std::vector<float> mask(static_cast<size_t>(W) * H, 0.0f);
  int X0 = W, Y0 = H, X1 = 0, Y1 = 0;
  float inkX0 = 1e9f, inkX1 = -1e9f;
  struct IconPlace { int kind, icon; float x, y; };
  std::vector<IconPlace> icons;
  for (size_t li = 0; li < lay.lines.size(); ++li) {
    const TextPara& l = lay.lines[li];
    const LineInk k = inkOf(l.text);
    const float lw = lineWidth(l, s);
    // Alignment uses lineWidth, which includes a list line's icon indent.
    float x = r.left    ? static_cast<float>(b.x)
              : r.right ? std::round(static_cast<float>(b.x + b.w) - lw)
                        : std::round(b.x + (b.w - lw) / 2.0f);
    const float y = std::round(blockTop + e.lineY[li]);
    // The icon is centred in its square at 8.5 * s below the line's origin, the same place
    // extentOf allowed for it.
    if (l.iconKind > 0) icons.push_back({l.iconKind, l.icon, x + iconSide(s) / 2, y + 8.5f * s});
    if (l.iconKind) x += iconIndent(s);
    // Shifting by the first glyph's blank columns puts the ink itself, not the glyph cell, at x.
    x = std::round(x - k.left * s);
    if (k.right >= k.left) {
      inkX0 = std::min(inkX0, x + k.left * s);
      inkX1 = std::max(inkX1, x + (k.right + 1) * s);
    }
    for (size_t ci = 0; ci < l.text.size(); ++ci) {
      auto ch = static_cast<unsigned char>(l.text[ci]);
      for (int row = 0; row < 16; ++row) {
        const uint8_t bits = kFont8x16[ch][row];
        if (!bits) continue;
        for (int col = 0; col < 8; ++col) {
          if (!(bits & (0x80 >> col))) continue;
          // Each font pixel is an s-by-s square, and every canvas pixel it overlaps gains the
          // overlap's area: at s = 1.5 from x = 10.0, pixel 10 gains 1 and pixel 11 gains 0.5
          // (times the vertical share).
          const float px0 = x + (ci * 8 + col) * s, py0 = y + row * s, px1 = px0 + s, py1 = py0 + s;
          const int ya = std::max(0, static_cast<int>(std::floor(py0))), yb = std::min(H, static_cast<int>(std::ceil(py1)));
          const int xa = std::max(0, static_cast<int>(std::floor(px0))), xb = std::min(W, static_cast<int>(std::ceil(px1)));
          for (int py = ya; py < yb; ++py) {
            const float oy = std::min<float>(py + 1, py1) - std::max<float>(py, py0);
            for (int px = xa; px < xb; ++px) {
              const float ox = std::min<float>(px + 1, px1) - std::max<float>(px, px0);
              mask[static_cast<size_t>(py) * W + px] += ox * oy;
            }
          }
          // X0..X1 and Y0..Y1 bound every pixel touched, with exclusive ends.
          X0 = std::min(X0, xa); Y0 = std::min(Y0, ya); X1 = std::max(X1, xb); Y1 = std::max(Y1, yb);
        }
      }
    }
  }
  // Thin strokes scaled by a fraction would go grey: firm them up, then keep
  // sixteen steps so the picture stays within a palette.
  for (int y = Y0; y < Y1; ++y)
    for (int x = X0; x < X1; ++x) {
      float& m = mask[static_cast<size_t>(y) * W + x];
      // Worked number: a coverage of 0.3 becomes 0.45, and round(7.2) = 7 gives 7/16 = 0.4375.
      m = m <= 0 ? 0 : std::round(std::min(1.0f, m * 1.5f) * 16) / 16;
    }
  // A pixel counts as lit at half coverage or more; the contrast checks and the noted bounds use
  // only lit pixels.
  auto lit = [&](int x, int y) { return mask[static_cast<size_t>(y) * W + x] >= 0.5f; };

  if (r.plate) {
    const Rgba plate = r.plateColour ? fromHex(r.plateColour) : rgb(92, 62, 38);
    // The plate is the ink block plus padding, clipped to the row's outer box and kept one pixel
    // inside the picture.
    const float top = blockTop + e.top, bottom = top + lay.height;
    const float padX = std::min(10, b.w / 8) + 4 * s, padY = std::min(6, b.h / 6) + 2 * s;
    // Round the words, within the row's own box.
    const TextBox outer = r.ownBox ? ownTextArea(classify(a), a, r.point, r.cellFrom) : TextBox{r.x, r.y, r.w, r.h};
    const float x0 = std::max<float>(inkX0 - padX, std::max(1, outer.x));
    const float x1 = std::min<float>(inkX1 + padX, std::min(W - 1, outer.x + outer.w));
    const float y0 = std::max<float>(top - padY, std::max(1, outer.y));
    const float y1 = std::min<float>(bottom + padY, std::min(H - 1, outer.y + outer.h));
    // The corner radius is capped at 10 or a third of the plate's height, and the rim is the plate
    // colour darkened.
    cv.box((x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2, (y1 - y0) / 2, std::min(10.0f, (y1 - y0) / 3), plate, 2,
           darker(plate, 0.5f));
  }
  // Without a given ink, light ink stands unless the branch below without an outline picks dark
  // instead.
  Rgba ink = r.ink ? fromHex(r.ink) : kLightInk;
  if (r.outline) {
    // A rim round the letters, so they read over anything.
    const int ro = std::max(1, static_cast<int>(std::lround(s * 0.9f)));
    // The rim opposes the ink: dark for light ink, light for dark ink.
    const Rgba rim = luminance(ink) > 0.3f ? rgb(28, 22, 18) : rgb(250, 248, 238);
    const int gx0 = std::max(0, X0 - ro), gy0 = std::max(0, Y0 - ro), gx1 = std::min(W, X1 + ro), gy1 = std::min(H, Y1 + ro);
    for (int y = gy0; y < gy1; ++y)
      for (int x = gx0; x < gx1; ++x) {
        float m = 0;
        for (int dy = -ro; dy <= ro && m < 1; ++dy)
          for (int dx = -ro; dx <= ro && m < 1; ++dx) {
            // A rounded disc of radius ro: with ro = 2 the limit is 6, so offset (2,1) is in and
            // (2,2) is out.
            if (dx * dx + dy * dy > ro * ro + ro) continue;
            int X = x + dx, Y = y + dy;
            if (X >= 0 && Y >= 0 && X < W && Y < H) m = std::max(m, mask[static_cast<size_t>(Y) * W + X]);
          }
        if (m > 0) cv.blendPixel(x, y, rim, std::min(1.0f, m * 4));   // a solid rim, soft only at its edge
      }
    cv.keepExact(rim);
  } else if (!r.ink) {
    // The better of dark and light ink against what is behind the letters.
    float dark = 1e9f, light = 1e9f;
    // For each of the two inks this finds the worst contrast over all lit pixels, and the ink
    // whose worst is higher wins.
    for (int y = Y0; y < Y1; ++y)
      for (int x = X0; x < X1; ++x)
        if (lit(x, y)) {
          Rgba behind = cv.pixel(x, y);
          dark = std::min(dark, contrastRatio(kDarkInk, behind));
          light = std::min(light, contrastRatio(kLightInk, behind));
        }
    ink = light > dark ? kLightInk : kDarkInk;
  }
  // Every lit pixel must stand on the picture itself, far enough from it in
  // brightness.
  float worst = 1e9f;
  bool seeThrough = false;
  for (int y = Y0; y < Y1; ++y)
    for (int x = X0; x < X1; ++x)
      if (lit(x, y)) {
        Rgba behind = cv.pixel(x, y);
        // Alpha under 250 counts as see-through. Contrast is measured against the picture as it is
        // now, with any plate or rim already drawn and the letters not yet drawn.
        if (behind.a < 250) seeThrough = true;
        else worst = std::min(worst, contrastRatio(ink, behind));
      }
  if (seeThrough) {
    problems.push_back(where + "words over a see-through part of the picture (give them a plate or an outline)");
  } else if (worst < kMinContrast) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "contrast %.2f:1 against what is behind the words (at least %.1f)", worst, kMinContrast);
    problems.push_back(where + buf);
  }
  // Icons go down before the letters, so letters sit on top where they overlap.
  for (const auto& ic : icons) drawIconAt(cv, ic.kind, ic.icon, ic.x, ic.y, iconSide(s));
  for (int y = Y0; y < Y1; ++y)
    for (int x = X0; x < X1; ++x)
      if (float m = mask[static_cast<size_t>(y) * W + x]; m > 0) cv.blendPixel(x, y, ink, m);
  cv.keepExact(ink);
  // Where the letters stand, their rim with them, for the list beside the art.
  int lx0 = W, ly0 = H, lx1 = 0, ly1 = 0;
  // The bounds use lit pixels only, then grow by the outline's width and are clipped to the
  // picture, with exclusive right and bottom ends.
  for (int y = Y0; y < Y1; ++y)
    for (int x = X0; x < X1; ++x)
      if (lit(x, y)) {
        lx0 = std::min(lx0, x);
        ly0 = std::min(ly0, y);
        lx1 = std::max(lx1, x + 1);
        ly1 = std::max(ly1, y + 1);
      }
  const int rim = r.outline ? std::max(1, static_cast<int>(std::lround(s * 0.9f))) : 0;
  cv.noteWords(std::max(0, lx0 - rim), std::max(0, ly0 - rim), std::min(W, lx1 + rim), std::min(H, ly1 + rim));
}

}  // namespace assetgen
