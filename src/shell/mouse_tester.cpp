// The pointer probe and its pixel-exact hit test.
#include "shell/mouse_tester.h"

#include <cstdint>
#include <string>
#include <vector>

#include "platform/img.h"
#include "platform/sys.h"
#include "shell/startup_assets.h"

TMouseTester mouseTester;

namespace {
constexpr int kProbeSide = 8;   // the size of the probe picture the art gives
constexpr const char* kProbeFile = "./images/shuriken.png";

bool showsAnything(int image) {
  for (int y = 0; y < imgHeight(image); ++y)
    for (int x = 0; x < imgWidth(image); ++x)
      if ((imgPixel(image, 0, x, y) & 0xFF) != 0) return true;
  return false;
}

// Every click is found through the probe: without a picture that shows
// something nothing could be clicked, so the game makes its own, a solid
// square of the art's size.
int builtInProbe() {
  const int image = imgCreateImage(kProbeSide, kProbeSide, 1, IMG_DEFAULT);
  if (!image) return 0;
  std::vector<uint8_t> rgba(size_t(kProbeSide) * kProbeSide * 4, 255);
  imgWritePixels(image, 0, rgba.data());
  return image;
}
}  // namespace

void TMouseTester::init() {
  mouseTester = TMouseTester{};
  mouseTester.image = imageMouseProbe;
  // A stand-in for a probe picture that could not be loaded is solid
  // through its box already (named by the loader).
  if (mouseTester.image && !imgIsStandIn(mouseTester.image) && !showsAnything(mouseTester.image)) {
    // Loaded, but clear: named here, as a missing one is by the loader.
    sysErrorPrint(std::string("Picture shows nothing => ") + kProbeFile);
    mouseTester.image = 0;
  }
  if (!mouseTester.image) mouseTester.image = builtInProbe();
  if (mouseTester.image) imgMidHandle(mouseTester.image);
}

bool TMouseTester::hits(int other, float ox, float oy, int frame) const {
  if (!image || !other) return false;
  return imgImagesCollide(image, x, y, 0, other, ox, oy, frame);
}
