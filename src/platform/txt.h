// Text and number helpers with the game's exact conversions.
#pragma once
#include <string>

std::string txtConcat(const std::string& a, const std::string& b);
int txtCompare(const std::string& a, const std::string& b);   // <0, 0, >0
std::string txtFromInt(long long v);
// Nine significant digits, trailing zeros kept: 0.8f -> "0.800000012",
// 1.0f -> "1.00000000", 300.0f -> "300.000000".
std::string txtFromFloat(float v);
// The leading number of the text after blanks, or 0 (junk, empty).
int txtToInt(const std::string& s);
// The leading decimal number of the text after blanks; 0 for none (junk,
// empty, hex). "nan" gives NaN, and "inf" or a number past the float range
// ("1e999") an infinity of its sign, so a reader can fall back or clamp;
// "-0" gives 0.
float txtToFloat(const std::string& s);
// 1-based; count < 0 takes the rest. Out-of-range parts are clipped.
std::string txtMid(const std::string& s, int start, int count = -1);
std::string txtReplace(const std::string& s, const std::string& from, const std::string& to);
std::string txtLower(const std::string& s);
std::string txtUpper(const std::string& s);
int txtFirstCharCode(const std::string& s);   // 0 for the empty text
std::string txtTrim(const std::string& s);

// Numbers.
int rtFloatToInt(float v);   // truncation toward zero, clamped to int
float rtSqrt(float v);
float rtSinDeg(float degrees);
float rtCosDeg(float degrees);
float rtAtan2Deg(float y, float x);
