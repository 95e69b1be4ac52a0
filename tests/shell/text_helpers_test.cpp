// Field splitting and the h:m:s helpers of the save readers and the garden.
#include <gtest/gtest.h>

#include "shell/text_helpers.h"

// Fields are counted from 1; a number of 0, a negative number or one past the last field gives an
// empty string, and empty fields between, before or after separators come back empty.
TEST(SplitField, Fields) {
  struct Case {
    const char* text;
    int n;
    const char* sep;
    const char* field;
  } cases[] = {
      {"12,0.5,abc", 2, ",", "0.5"}, {"12,0.5,abc", 1, ",", "12"}, {"12,0.5,abc", 3, ",", "abc"},
      {"12,0.5,abc", 4, ",", ""},    {"", 1, ",", ""},             {"a,,b", 2, ",", ""},
      {"a,,b", 3, ",", "b"},         {"a,b,", 2, ",", "b"},        {"a,b,", 3, ",", ""},
      {"a,b", 0, ",", ""},           {"a,b", -1, ",", ""},         {" a , b", 2, ",", " b"},
      {"14 Dec 2026", 2, " ", "Dec"}, {",x", 1, ",", ""},           {",x", 2, ",", "x"},
      {"abc", 1, ",", "abc"},
  };
  // The separator is passed as a string, so the same helper splits on a comma or on a space.
  for (auto& c : cases) EXPECT_EQ(splitField(c.text, c.n, c.sep), c.field) << c.text << " #" << c.n;
}

TEST(Durations, ToSecondsAndBack) {
  // A single number is read as hours; an empty string or non-numeric text gives 0.
  EXPECT_EQ(timeToSeconds("0:3:0"), 180);
  EXPECT_EQ(timeToSeconds("1:2:5"), 3725);
  EXPECT_EQ(timeToSeconds("5"), 5 * 3600);
  EXPECT_EQ(timeToSeconds(""), 0);
  EXPECT_EQ(timeToSeconds("3:0:0"), 10800);
  EXPECT_EQ(timeToSeconds("0:30:0"), 1800);
  EXPECT_EQ(timeToSeconds("x:y:z"), 0);
  // No zero padding, and hours do not wrap at 24.
  EXPECT_EQ(secondsToTime(180), "0:3:0");
  EXPECT_EQ(secondsToTime(3725), "1:2:5");
  EXPECT_EQ(secondsToTime(0), "0:0:0");
  EXPECT_EQ(secondsToTime(25 * 3600), "25:0:0");
  // Each of these second counts must come back unchanged after formatting and parsing.
  for (int s : {0, 59, 60, 3599, 3600, 86399, 90061}) EXPECT_EQ(timeToSeconds(secondsToTime(s)), s);
}

TEST(Dates, DayMonthYear) {
  EXPECT_EQ(dateDay("14 Dec 2026"), "14");
  EXPECT_EQ(dateMonth("14 Dec 2026"), "Dec");
  EXPECT_EQ(dateYear("14 Dec 2026"), "2026");
  // A date with no third space-separated part gives an empty year.
  EXPECT_EQ(dateYear("14 Dec"), "");
}
