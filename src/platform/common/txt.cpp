// Text and number conversions with the exact forms the save files use.
#include "platform/txt.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

std::string txtConcat(const std::string& a, const std::string& b) { return a + b; }

// Squeezes std::string::compare's result to -1, 0 or 1.
int txtCompare(const std::string& a, const std::string& b) {
  int c = a.compare(b);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

std::string txtFromInt(long long v) { return std::to_string(v); }

// Nine significant digits read back to the same float; '#' keeps the point and trailing zeros, so
// 1.0f is written "1.00000000".
std::string txtFromFloat(float v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%#.9g", static_cast<double>(v));
  return buf;
}

// Only space, tab, CR and LF are skipped, fewer than isspace takes.
static size_t skipBlanks(const std::string& s) {
  size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\r' || s[i] == '\n')) ++i;
  return i;
}

// Reads leading digits after an optional sign and stops at the first other character; text with no
// digits gives 0.
int txtToInt(const std::string& s) {
  size_t i = skipBlanks(s);
  bool neg = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
  long long v = 0;
  bool any = false;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
    any = true;
    // Once v reaches 1e11, later digits are dropped, so v cannot overflow and any longer number
    // clamps, e.g. "99999999999999" gives INT_MAX.
    if (v < 100000000000LL) v = v * 10 + (s[i] - '0');
    ++i;
  }
  if (!any) return 0;
  if (neg) v = -v;
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

float txtToFloat(const std::string& s) {
  size_t i = skipBlanks(s);
  size_t j = i;
  bool neg = false;
  if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
    neg = s[j] == '-';
    ++j;
  }
  // Three characters, lowercased, so "NaN", "-Inf" and "infinity" all match.
  const std::string word = txtLower(s.substr(j, 3));
  // A value the file cannot mean is told apart from 0, so the reader's own
  // fallback or clamp decides: NaN stays NaN, an infinity or a number past
  // the float range is an infinity of its sign.
  if (word == "nan") return std::numeric_limits<float>::quiet_NaN();
  if (word == "inf") return neg ? -HUGE_VALF : HUGE_VALF;
  // Otherwise only plain decimal forms: no hex.
  if (j >= s.size() || !(std::isdigit(static_cast<unsigned char>(s[j])) || s[j] == '.')) return 0.0f;
  // "0x" would make strtof read hex, so it is refused here.
  if (j + 1 < s.size() && s[j] == '0' && (s[j + 1] == 'x' || s[j + 1] == 'X')) return 0.0f;
  char* end = nullptr;
  // Parsed from i so that strtof sees the sign itself.
  float f = std::strtof(s.c_str() + i, &end);
  if (end == s.c_str() + i) return 0.0f;
  if (f == 0.0f) return 0.0f;   // "-0" and values too small for a float read 0
  return f;
}

// start counts from 1 and a negative count means the rest. A start below 1 uses up part of count:
// ("hello", 0, 3) gives "he", and ("hello", 2, -1) gives "ello".
std::string txtMid(const std::string& s, int start, int count) {
  long long from = static_cast<long long>(start) - 1;
  long long len = count < 0 ? static_cast<long long>(s.size()) : count;
  if (from < 0) { len += from; from = 0; }
  if (len <= 0 || from >= static_cast<long long>(s.size())) return "";
  return s.substr(static_cast<size_t>(from), static_cast<size_t>(len));
}

// Matches are replaced left to right without overlapping, and the inserted text is not searched
// again; an empty `from` returns s unchanged.
std::string txtReplace(const std::string& s, const std::string& from, const std::string& to) {
  if (from.empty()) return s;
  std::string out;
  size_t pos = 0;
  for (;;) {
    size_t hit = s.find(from, pos);
    if (hit == std::string::npos) break;
    out.append(s, pos, hit - pos);
    out += to;
    pos = hit + from.size();
  }
  out.append(s, pos, std::string::npos);
  return out;
}

// Byte by byte with the C locale functions, so multi-byte characters are left alone in the default
// locale.
std::string txtLower(const std::string& s) {
  std::string r = s;
  for (auto& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return r;
}

std::string txtUpper(const std::string& s) {
  std::string r = s;
  for (auto& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return r;
}

// The byte value 0..255; an empty string gives 0.
int txtFirstCharCode(const std::string& s) {
  return s.empty() ? 0 : static_cast<unsigned char>(s[0]);
}

// Uses isspace, unlike skipBlanks, so vertical tab and form feed are trimmed too.
std::string txtTrim(const std::string& s) {
  size_t a = 0, b = s.size();
  while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
  return s.substr(a, b - a);
}

// Truncates toward zero. 2147483647.0f rounds to 2^31, so the >= test catches every float too
// large for an int.
int rtFloatToInt(float v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0f) return INT_MAX;
  if (v <= -2147483648.0f) return INT_MIN;
  return static_cast<int>(v);
}

static constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
float rtSqrt(float v) { return std::sqrt(v); }
float rtSinDeg(float d) { return std::sin(d * kDegToRad); }
float rtCosDeg(float d) { return std::cos(d * kDegToRad); }
// Returns degrees in [-180, 180].
float rtAtan2Deg(float y, float x) { return std::atan2(y, x) / kDegToRad; }
