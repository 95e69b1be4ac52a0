// The whole part of the distance between two screen points: what every
// object's `dist` answers (homing steps, arrival tests).
#pragma once

#include "platform/txt.h"

inline int wholeDistance(float x1, float y1, float x2, float y2) {
  const float dx = x2 - x1, dy = y2 - y1;
  return rtFloatToInt(rtSqrt(dx * dx + dy * dy));
}

// One step of a flight homing in on (tx, ty) at `speed`: its angle and step
// by atan2 and the whole distance left. True once the target is within a
// step: the flight has arrived and does not move.
inline bool homeIn(float& x, float& y, float tx, float ty, float speed, float& angle, float& vx, float& vy,
                   float& distance) {
  angle = rtAtan2Deg(y - ty, x - tx);
  vx = speed * rtCosDeg(angle);
  vy = speed * rtSinDeg(angle);
  distance = static_cast<float>(wholeDistance(x, y, tx, ty));
  if (distance <= speed) return true;
  x -= vx;
  y -= vy;
  return false;
}
