// The whole part of the distance between two screen points: what every
// object's `dist` answers (homing steps, arrival tests).
#pragma once

#include "platform/txt.h"

inline int wholeDistance(float x1, float y1, float x2, float y2) {
  const float dx = x2 - x1, dy = y2 - y1;
  return rtFloatToInt(rtSqrt(dx * dx + dy * dy));
}
