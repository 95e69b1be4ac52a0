// The two digit cells of a small counter (a stock, a bag's load, a barn, a
// boar stock, a power's charges), drawn from a digit strip.
#pragma once

struct TwoDigits {
  int digit[2];   // the strip cells: tens, units
  int shown[2];   // 1 where the cell is drawn: the tens from 10 up, the units always
};

// A count is shown within 0-99: less reads 0, more reads 99.
constexpr TwoDigits twoDigits(int count) {
  const int held = count < 0 ? 0 : (count > 99 ? 99 : count);
  return {{held / 10, held % 10}, {held >= 10 ? 1 : 0, 1}};
}
