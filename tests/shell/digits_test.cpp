// The two-digit counter every stock, bag, barn and power button draws.
#include <gtest/gtest.h>

#include "shell/digits.h"

namespace {

// Each row checks one count against its expected digits. Counts below zero draw as 00 and counts
// above 99 draw as 99. The tens digit shows only from 10 up, so a count of 7 draws as a lone 7.
TEST(TwoDigits, TensShownFromTenAndCountsHeldWithin0To99) {
  struct Case {
    int count;
    int tens, units, tensShown;
  } cases[] = {
      {0, 0, 0, 0},   {7, 0, 7, 0},    {9, 0, 9, 0},   {10, 1, 0, 1},  {42, 4, 2, 1},
      {99, 9, 9, 1},  {100, 9, 9, 1},  {250, 9, 9, 1}, {-1, 0, 0, 0},  {-30, 0, 0, 0},
  };
  for (const auto& c : cases) {
    const TwoDigits d = twoDigits(c.count);
    EXPECT_EQ(d.digit[0], c.tens) << c.count;
    EXPECT_EQ(d.digit[1], c.units) << c.count;
    EXPECT_EQ(d.shown[0], c.tensShown) << c.count;
    EXPECT_EQ(d.shown[1], 1) << c.count << ": the units always show";
  }
}

}  // namespace
