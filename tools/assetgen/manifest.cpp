// Reading assets/manifest: line format, bounds and the path safety check.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>

#include "assetgen/assetgen.h"

namespace assetgen {
namespace {

// Limits checked by parseManifest on each line: a cell's width and height and the cell count go up
// to 4096 each, a sound up to twenty minutes, a video's sides up to 2048 px and its length up to
// 600 seconds.
constexpr int kMaxCell = 4096;
constexpr int kMaxCells = 4096;
constexpr long long kMaxPixels = 1LL << 26;     // 64 Mpx (256 MB of RGBA) per picture
constexpr int kMaxPictureHeight = 16384;         // what the game's loader takes
constexpr int kMaxSoundMs = 20 * 60 * 1000;
constexpr int kMaxVideoSide = 2048;
constexpr double kMaxVideoSeconds = 600;

struct Extension {
  const char* ext;
  Kind kind;
};
// Matching ignores case, so "A.PNG" is a Png, and both ".jpg" and ".jpeg" give Jpeg.
constexpr Extension kExtensions[] = {
    {".png", Kind::Png}, {".jpg", Kind::Jpeg}, {".jpeg", Kind::Jpeg}, {".bmp", Kind::Bmp},
    {".ogg", Kind::Ogg}, {".wav", Kind::Wav},  {".ogv", Kind::Ogv},
};

// Compares the end of a lowercased copy with each suffix. The name must be longer than the suffix,
// so a bare ".png" is refused. On no match, kind is left as it was and false is returned.
bool kindOf(const std::string& path, Kind& kind) {
  std::string lower = path;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const auto& e : kExtensions) {
    std::string ext = e.ext;
    if (lower.size() > ext.size() && lower.compare(lower.size() - ext.size(), ext.size(), ext) == 0) {
      kind = e.kind;
      return true;
    }
  }
  return false;
}

// Only digits get through the first check, so a sign, a space or "+5" is refused before from_chars
// runs. Reading into long long makes a very long digit run fail as out of range instead of
// wrapping. The value must then lie in [lo, hi]: "4097" with hi 4096 fails.
bool parseInt(const std::string& s, int lo, int hi, int& out) {
  if (s.empty() || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  long long v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size() || v < lo || v > hi) return false;
  out = static_cast<int>(v);
  return true;
}

// Splits at the first 'x', so "64x32" gives w 64 and h 32. "64X32" and "64x" fail, and so does
// "64x32x2", because "32x2" is not all digits.
bool parseSize(const std::string& s, int maxSide, int& w, int& h) {
  auto x = s.find('x');
  return x != std::string::npos && parseInt(s.substr(0, x), 1, maxSide, w) &&
         parseInt(s.substr(x + 1), 1, maxSide, h);
}

// Seconds as "3" or "2.5".
bool parseSeconds(const std::string& s, int& ms) {
  // Only digits and dots get through, so "1e3" and "-2" are refused. from_chars must use up the
  // whole string, so "2.5.1" fails.
  if (s.empty() || !std::all_of(s.begin(), s.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.'; }))
    return false;
  double v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size() || !(v > 0) || v > kMaxVideoSeconds) return false;
  // Rounds to milliseconds with a floor of 1: 2.5 gives 2500, and 0.0004 gives 1 instead of 0.
  // Zero itself was already refused by !(v > 0).
  ms = std::max(1, static_cast<int>(std::lround(v * 1000)));
  return true;
}

}  // namespace

// Builds the line that run compares with the index entry. It holds the path, then size and cells
// for a picture, size and length for a video, or length alone for a sound, then any item name,
// marker grid and words hash. A change in any of these makes the file be drawn again.
std::string Asset::key() const {
  std::ostringstream k;
  k << path;
  if (isPicture()) k << ' ' << width << 'x' << height << ' ' << cells;
  else if (kind == Kind::Ogv) k << ' ' << width << 'x' << height << ' ' << ms << "ms";
  else k << ' ' << ms;
  if (!displayName.empty()) k << " | " << displayName;
  if (markerW > 0) k << " | grid " << markerW << 'x' << markerH;
  if (!texts.empty()) {
    // The words as drawn, so a changed row rewrites only its pictures.
    std::ostringstream w;
    for (const auto& t : texts) {
      w << t.cellFrom << ' ' << t.cellTo << ' ' << t.ownBox << ' ' << t.x << ' ' << t.y << ' ' << t.w << ' ' << t.h
        << ' ' << t.maxScale << ' ' << t.left << t.right << t.top << t.plate << t.outline << ' ' << t.ink << ' ' << t.plateColour
        << ' ' << static_cast<int>(t.point);
      if (t.point == Pointer::Tail)
        w << ' ' << t.tail.x << ',' << t.tail.y << ',' << t.tail.w << ',' << t.tail.h << ' ' << t.tail.tipX << ','
          << t.tail.tipY << ' ' << t.tail.fromX << ',' << t.tail.fromY << ' ' << t.tail.viaX << ',' << t.tail.viaY;
      // Each paragraph starts on a new line and each text block ends with a form feed, so the
      // hashed string keeps the borders between blocks.
      for (const auto& p : t.paras) w << '\n' << p.iconKind << ' ' << p.icon << ' ' << p.text;
      w << '\f';
    }
    char hex[16];
    // pathHash folds the words to 32 bits, and these are printed as eight hex digits; hex has room
    // for them plus the terminator.
    std::snprintf(hex, sizeof hex, "%08x", pathHash(w.str()));
    k << " | words " << hex;
  }
  return k.str();
}

// Refuses empty, absolute, backslash and control-character paths. It then drops empty and "."
// segments, so "a//./b.png" becomes "a/b.png". A ".." segment is refused outright, never resolved.
// A trailing slash, or a path made only of "." and "/", names no file.
bool normalisePath(const std::string& raw, std::string& out, std::string& why) {
  if (raw.empty()) { why = "empty path"; return false; }
  if (raw[0] == '/') { why = "absolute path"; return false; }
  for (unsigned char c : raw) {
    if (c < 0x20 || c == 0x7f) { why = "control character in path"; return false; }
    // A backslash is no separator here; "..\x" would only look safe.
    if (c == '\\') { why = "backslash in path (use '/')"; return false; }
  }
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(raw);
  while (std::getline(in, part, '/')) {
    if (part.empty() || part == ".") continue;
    if (part == "..") { why = "'..' in path"; return false; }
    parts.push_back(part);
  }
  if (parts.empty() || raw.back() == '/') { why = "path names no file"; return false; }
  out.clear();
  for (size_t i = 0; i < parts.size(); ++i) out += (i ? "/" : "") + parts[i];
  return true;
}

// Each non-blank line gives either one Asset or one error. A later line for a path already seen
// replaces the earlier Asset in its slot, so the first line's position is kept with the last
// line's values and line number.
ParseResult parseManifest(const std::string& text, const std::string& name) {
  ParseResult r;
  std::map<std::string, size_t> seen;   // path -> index in r.assets
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    std::vector<std::string> tok;
    {
      std::istringstream ls(line);
      std::string t;
      while (ls >> t) {
        if (t[0] == '#') break;   // comment, also at the end of a line
        tok.push_back(t);
      }
    }
    if (tok.empty()) continue;
    // Every error and warning from this line starts with "name:line: ".
    std::string where = name + ":" + std::to_string(lineNo) + ": ";
    auto fail = [&](const std::string& msg) { r.errors.push_back(where + msg + " in \"" + line + "\""); };

    Asset a;
    a.line = lineNo;
    std::string why;
    if (!normalisePath(tok[0], a.path, why)) { fail(why); continue; }
    if (!kindOf(a.path, a.kind)) { fail("unknown file type (want .png .jpg .jpeg .bmp .ogg .wav .ogv)"); continue; }

    bool ok = true;
    if (a.isPicture()) {
      ok = tok.size() >= 2 && tok.size() <= 3 && parseSize(tok[1], kMaxCell, a.width, a.height) &&
           (tok.size() < 3 || parseInt(tok[2], 1, kMaxCells, a.cells));
      if (!ok) { fail("want <path> <W>x<H> [cells], sizes 1-4096, cells 1-4096"); continue; }
      // The sheet is a grid of cells: stripColumns gives the column count, and rows round up, so
      // 10 cells in 4 columns make 3 rows. The whole sheet, not one cell, is held to the pixel and
      // height limits.
      long long cols = stripColumns(a.width, a.cells);
      long long rows = (a.cells + cols - 1) / cols;
      if (cols * a.width * rows * a.height > kMaxPixels || rows * a.height > kMaxPictureHeight) {
        fail("picture too large (at most 16384 px tall and 64 Mpx)");
        continue;
      }
    } else if (a.kind == Kind::Ogv) {
      // A video with no length given lasts three seconds.
      a.ms = 3000;
      ok = tok.size() >= 2 && tok.size() <= 3 && parseSize(tok[1], kMaxVideoSide, a.width, a.height) &&
           (tok.size() < 3 || parseSeconds(tok[2], a.ms));
      if (!ok) { fail("want <path> <W>x<H> [seconds], sizes 1-2048, up to 600 s"); continue; }
    } else {
      // A sound line may leave out its length; a.ms is then not set here.
      ok = tok.size() <= 2 && (tok.size() < 2 || parseInt(tok[1], 1, kMaxSoundMs, a.ms));
      if (!ok) { fail("want <path> [milliseconds], 1-1200000"); continue; }
    }

    auto it = seen.find(a.path);
    if (it == seen.end()) {
      seen.emplace(a.path, r.assets.size());
      r.assets.push_back(a);
      continue;
    }
    Asset& prev = r.assets[it->second];
    // run adds item names, grids and texts only after parsing, so this comparison sees just path,
    // size and cells or length. The warning is only a notice: the later line replaces the earlier
    // one either way.
    if (prev.key() != a.key())
      r.warnings.push_back(where + a.path + " listed again with a different size (line " +
                           std::to_string(prev.line) + "); the last line wins");
    prev = a;
  }
  return r;
}

}  // namespace assetgen
