// Text and number conversions: the forms the save files depend on.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "platform/sys.h"
#include "platform/txt.h"

// Always nine significant digits, even when the value is exact: 1.0 gives "1.00000000" and 300
// gives "300.000000". 0.8f is not exact in binary, so its stored value shows as 0.800000012.
TEST(Txt, FromFloatKeepsNineSignificantDigits) {
  struct Case {
    float v;
    const char* text;
  } cases[] = {
      {0.8f, "0.800000012"}, {1.0f, "1.00000000"}, {0.0f, "0.00000000"},
      {300.0f, "300.000000"}, {-2.5f, "-2.50000000"}, {0.1f, "0.100000001"},
  };
  for (auto& c : cases) EXPECT_EQ(txtFromFloat(c.v), c.text) << c.v;
}

// The integer form stops at the first character that is not a digit, so "1.5e2" gives 1 while the
// float form reads 150. The integer from "99999999999" clamps to INT_MAX. Hex prefixes are not
// read, and a comma ends the number.
TEST(Txt, ToNumberTakesTheLeadingNumberOrZero) {
  struct Case {
    const char* text;
    int i;
    float f;
  } cases[] = {
      {"42", 42, 42.0f},        {"  7", 7, 7.0f},        {"-3abc", -3, -3.0f},
      {"", 0, 0.0f},            {"abc", 0, 0.0f},        {"0.800000012", 0, 0.8f},
      {"1.5e2", 1, 150.0f},     {"+9", 9, 9.0f},         {"99999999999", INT_MAX, 99999999999.0f},
      {"0x10", 0, 0.0f},
      {"\t12,5", 12, 12.0f},    {"-", 0, 0.0f},
  };
  for (auto& c : cases) {
    EXPECT_EQ(txtToInt(c.text), c.i) << c.text;
    EXPECT_FLOAT_EQ(txtToFloat(c.text), c.f) << c.text;
  }
}

// Overflowing text such as "1e999" saturates to an infinity. A negative zero, and an underflow
// like "1e-999", both come back as a positive 0.
TEST(Txt, ToFloatTellsValuesNoFloatCanHoldFromZero) {
  // A reader falls back on NaN and clamps an infinity; neither is a silent 0.
  for (const char* t : {"nan", "NaN", "-nan", " nan(1)"}) EXPECT_TRUE(std::isnan(txtToFloat(t))) << t;
  for (const char* t : {"inf", "Infinity", "1e999", "+3.5e39"}) EXPECT_EQ(txtToFloat(t), HUGE_VALF) << t;
  for (const char* t : {"-inf", "-1e999"}) EXPECT_EQ(txtToFloat(t), -HUGE_VALF) << t;
  for (const char* t : {"-0", "-0.0", "1e-999"}) {
    EXPECT_EQ(txtToFloat(t), 0.0f) << t;
    EXPECT_FALSE(std::signbit(txtToFloat(t))) << t;
  }
}

TEST(Txt, RoundTripOfFloatText) {
  // Nine significant digits are enough to recover any float exactly, so each value survives the
  // trip through text unchanged.
  for (float v : {0.8f, 1.0f, 0.3f, 123.456f, 1e-3f}) EXPECT_EQ(txtToFloat(txtFromFloat(v)), v);
}

// Positions start at 1. Positions before 1 still use up the length, so start 0 with length 2 gives
// only "a", and start -5 with length 10 covers all of "abc". A start past the end gives an empty
// result.
TEST(Txt, MidIsOneBasedAndClipped) {
  EXPECT_EQ(txtMid("Farrowfield", 1, 6), "Farrow");
  EXPECT_EQ(txtMid("Farrowfield", 7), "field");
  EXPECT_EQ(txtMid("abc", 0, 2), "a");
  EXPECT_EQ(txtMid("abc", 3, 10), "c");
  EXPECT_EQ(txtMid("abc", 4, 1), "");
  EXPECT_EQ(txtMid("abc", -5, 10), "abc");
  EXPECT_EQ(txtMid("abc", 2, 0), "");
}

TEST(Txt, ReplaceCaseAndFirstChar) {
  EXPECT_EQ(txtReplace(".\\Quillnest\\Farrowfield\\", "\\", "/"), "./Quillnest/Farrowfield/");
  // Inserted text is not searched again, so each of the three "a" becomes "aa", giving six. An
  // empty search string leaves the text unchanged.
  EXPECT_EQ(txtReplace("aaa", "a", "aa"), "aaaaaa");
  EXPECT_EQ(txtReplace("abc", "", "x"), "abc");
  EXPECT_EQ(txtLower("MiXeD"), "mixed");
  EXPECT_EQ(txtUpper("MiXeD"), "MIXED");
  EXPECT_EQ(txtFirstCharCode("A"), 65);
  EXPECT_EQ(txtFirstCharCode(""), 0);
  EXPECT_EQ(txtCompare("a", "b"), -1);
  EXPECT_EQ(txtCompare("b", "b"), 0);
}

TEST(Numbers, FloatToIntTruncatesTowardZero) {
  EXPECT_EQ(rtFloatToInt(2.9f), 2);
  EXPECT_EQ(rtFloatToInt(-2.9f), -2);
  EXPECT_EQ(rtFloatToInt(-0.5f), 0);
  // NaN converts to 0, and values beyond the int range clamp to INT_MAX or INT_MIN.
  EXPECT_EQ(rtFloatToInt(NAN), 0);
  EXPECT_EQ(rtFloatToInt(1e20f), INT_MAX);
  EXPECT_EQ(rtFloatToInt(-1e20f), INT_MIN);
}

TEST(Numbers, TrigonometryInDegrees) {
  EXPECT_NEAR(rtSinDeg(90.0f), 1.0f, 1e-6f);
  EXPECT_NEAR(rtCosDeg(180.0f), -1.0f, 1e-6f);
  EXPECT_NEAR(rtAtan2Deg(1.0f, 1.0f), 45.0f, 1e-4f);
  EXPECT_NEAR(rtAtan2Deg(-1.0f, 0.0f), -90.0f, 1e-4f);
  EXPECT_FLOAT_EQ(rtSqrt(16.0f), 4.0f);
}

TEST(Random, InclusiveAndSeedable) {
  sysSeedRandom(7);
  bool sawLo = false, sawHi = false;
  std::vector<int> first;
  // 400 draws from 1 to 4 are enough to expect both ends to appear, which shows the range includes
  // both bounds.
  for (int i = 0; i < 400; ++i) {
    int v = sysRandomInt(1, 4);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 4);
    sawLo |= v == 1;
    sawHi |= v == 4;
    if (i < 20) first.push_back(v);
  }
  EXPECT_TRUE(sawLo && sawHi);
  // Seeding with 7 again must repeat the first 20 values exactly.
  sysSeedRandom(7);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(sysRandomInt(1, 4), first[i]);
  // A range of a single value returns that value, and the float range excludes its upper end.
  EXPECT_EQ(sysRandomInt(5, 5), 5);
  for (int i = 0; i < 100; ++i) {
    float f = sysRandomFloat(0.0f, 1.0f);
    EXPECT_GE(f, 0.0f);
    EXPECT_LT(f, 1.0f);
  }
}
