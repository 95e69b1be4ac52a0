// PLACEHOLDER: replaced by the real picture module.
#include "platform/img.h"
#include "platform/common/image.h"
#include "platform/rt.h"
std::shared_ptr<PlatformImage> platformImage(int h) { return rtGet<PlatformImage>(h, RT_IMAGE); }
bool decodePictureFile(const std::string&, int&, int&, std::vector<uint8_t>&, bool&) { return false; }
int imgLoadImage(const std::string&, int) { return 0; }
int imgLoadAnimImage(const std::string&, int, int, int, int, int) { return 0; }
int imgCreateImage(int, int, int, int) { return 0; }
void imgWritePixels(int, int, const uint8_t*) {}
void imgSetHandle(int, float, float) {}
void imgMidHandle(int) {}
float imgHandleX(int) { return 0; }
float imgHandleY(int) { return 0; }
int imgWidth(int) { return 0; }
int imgHeight(int) { return 0; }
int imgFrames(int) { return 0; }
bool imgValid(int) { return false; }
uint32_t imgPixel(int, int, int, int) { return 0; }
bool imgImagesCollide(int, float, float, int, int, float, float, int) { return false; }
bool imgImagesCollide2(int, float, float, int, float, float, float, int, float, float, int, float, float, float) { return false; }
