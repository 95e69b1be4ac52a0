// The pointer probe and its pixel-exact hit test.
#include "shell/mouse_tester.h"

#include "platform/img.h"
#include "shell/startup_assets.h"

TMouseTester mouseTester;

void TMouseTester::init() {
  mouseTester = TMouseTester{};
  mouseTester.image = imageMouseProbe;
  if (mouseTester.image) imgMidHandle(mouseTester.image);
}

bool TMouseTester::hits(int other, float ox, float oy, int frame) const {
  if (!image || !other) return false;
  return imgImagesCollide(image, x, y, 0, other, ox, oy, frame);
}
