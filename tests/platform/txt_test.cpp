#include <gtest/gtest.h>
#include "platform/txt.h"
TEST(Txt, FromFloatKeepsNineDigits) {
  EXPECT_EQ(txtFromFloat(0.8f), "0.800000012");
  EXPECT_EQ(txtFromFloat(1.0f), "1.00000000");
}
