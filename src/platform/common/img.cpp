// Pictures: decoding PNG/JPEG/BMP/TGA to RGBA, animation strips, handle
// points and pixel-exact collision of transformed frames.
#include "platform/img.h"

#include <png.h>
#include <setjmp.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

// jpeglib.h needs size_t and FILE declared first.
// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include "platform/common/backend.h"
#include "platform/common/compositor.h"
#include "platform/common/image.h"
#include "platform/common/sys_common.h"
#include "platform/fs.h"
#include "platform/gfx.h"
#include "platform/rt.h"

namespace {

// Anything bigger is a broken or hostile file, not a game picture.
constexpr int kMaxSide = 16384;
constexpr long long kMaxPixels = 64LL * 1024 * 1024;
constexpr int kMaxFrames = 4096;
// No picture of the game comes near it; a bigger file is not read at all.
constexpr size_t kMostPictureFileBytes = size_t(64) << 20;
bool readPictureFile(const std::string& path, std::string& data) {
  return fsReadFile(path, data, kMostPictureFileBytes) == FS_READ_OK;
}

bool sizeOk(long long w, long long h) {
  return w > 0 && h > 0 && w <= kMaxSide && h <= kMaxSide && w * h <= kMaxPixels;
}

// --- PNG -------------------------------------------------------------------
struct PngSource {
  const unsigned char* data;
  size_t size;
  size_t pos;
};

void pngRead(png_structp png, png_bytep out, png_size_t n) {
  auto* src = static_cast<PngSource*>(png_get_io_ptr(png));
  if (n > src->size - src->pos) png_error(png, "truncated");
  std::memcpy(out, src->data + src->pos, n);
  src->pos += n;
}
void pngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void pngWarning(png_structp, png_const_charp) {}

// Which pixels of a checked file a hit test counts, a bit each (row y of
// the file at bits[y * perRow], bit x % 64 of word x / 64): alpha 128 and
// up, or in a file without alpha, every pixel but pure black (what masking
// leaves; unmasked, every pixel counts). Found while the file is checked,
// so a hit test on a picture still waiting for its pixels decodes nothing.
struct SolidSheet {
  int w = 0, h = 0;
  size_t perRow = 0;
  bool alpha = false;
  std::vector<uint64_t> bits;
  void start(int width, int height, bool hasAlpha) {
    w = width, h = height, alpha = hasAlpha;
    perRow = (static_cast<size_t>(w) + 63) / 64;
    bits.assign(perRow * static_cast<size_t>(h), 0);
  }
  void row(int y, const uint8_t* rgba) {
    uint64_t* out = bits.data() + static_cast<size_t>(y) * perRow;
    for (size_t word = 0; word < perRow; ++word) {
      const int x0 = static_cast<int>(word * 64), n = std::min(64, w - x0);
      const uint8_t* p = rgba + static_cast<size_t>(x0) * 4;
      uint64_t bitsHere = 0;
      if (alpha)
        for (int i = 0; i < n; ++i) bitsHere |= static_cast<uint64_t>(p[i * 4 + 3] >= 128) << i;
      else
        for (int i = 0; i < n; ++i) bitsHere |= static_cast<uint64_t>((p[i * 4] | p[i * 4 + 1] | p[i * 4 + 2]) != 0) << i;
      out[word] = bitsHere;
    }
  }
};

// Files checked whole without keeping pixels, by path: the same bytes give
// the same answer, so a file loaded again (scenes come and go) is not
// decoded again only to be checked. Their solid pixels are kept beside.
// A file's bytes as read, held once however many checks, kept pictures and
// waiting pictures stand for them.
using FileBytes = std::shared_ptr<const std::string>;
bool sameBytes(const FileBytes& a, const FileBytes& b) { return a && b && (a == b || *a == *b); }

struct Checked {
  FileBytes bytes;
  int w, h;
  bool alpha;
  std::shared_ptr<const SolidSheet> solid;   // null: not found while checking
};
std::map<std::string, Checked>& checkedFiles() {
  static std::map<std::string, Checked> c;
  return c;
}

bool decodePng(const std::string& file, int& w, int& h, std::vector<uint8_t>* rgba,
               bool& hasAlpha, SolidSheet* solid = nullptr) {
  PngSource src{reinterpret_cast<const unsigned char*>(file.data()), file.size(), 0};
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return false;
  }
  // Everything the error path touches lives before setjmp and is only
  // changed through memory, so the jump leaves it in a known state.
  std::vector<png_bytep> rows;
  std::vector<uint8_t> scratch;
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    if (rgba) rgba->clear();
    return false;
  }
  png_set_user_limits(png, kMaxSide, kMaxSide);
  png_set_read_fn(png, &src, pngRead);
  png_read_info(png, info);
  png_uint_32 pw = png_get_image_width(png, info);
  png_uint_32 ph = png_get_image_height(png, info);
  if (!sizeOk(pw, ph)) png_error(png, "size");
  int colorType = png_get_color_type(png, info);
  bool trns = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  hasAlpha = (colorType & PNG_COLOR_MASK_ALPHA) != 0 || trns;

  png_set_expand(png);   // palette, low-bit grey and tRNS to 8-bit channels
  png_set_strip_16(png);
  if (!(colorType & PNG_COLOR_MASK_COLOR)) png_set_gray_to_rgb(png);
  if (!(colorType & PNG_COLOR_MASK_ALPHA) && !trns) png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
  int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != static_cast<size_t>(pw) * 4) png_error(png, "layout");

  if (rgba) {
    rgba->resize(static_cast<size_t>(pw) * ph * 4);
    rows.resize(ph);
    for (png_uint_32 y = 0; y < ph; ++y) rows[y] = rgba->data() + static_cast<size_t>(y) * pw * 4;
    png_read_image(png, rows.data());
  } else {
    // Every row through one scratch row: the same reads and checks, no picture.
    // Rows of an interlaced file come in passes: no solid pixels from those.
    scratch.resize(static_cast<size_t>(pw) * 4);
    SolidSheet* const sheet = passes == 1 ? solid : nullptr;
    if (sheet) sheet->start(static_cast<int>(pw), static_cast<int>(ph), hasAlpha);
    for (int pass = 0; pass < passes; ++pass)
      for (png_uint_32 y = 0; y < ph; ++y) {
        png_read_row(png, scratch.data(), nullptr);
        if (sheet) sheet->row(static_cast<int>(y), scratch.data());
      }
  }
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  w = static_cast<int>(pw);
  h = static_cast<int>(ph);
  return true;
}

// --- JPEG ------------------------------------------------------------------
struct JpegError {
  jpeg_error_mgr mgr;
  jmp_buf jump;
  bool truncated;
};

void jpegErrorExit(j_common_ptr cinfo) {
  longjmp(reinterpret_cast<JpegError*>(cinfo->err)->jump, 1);
}
void jpegMessage(j_common_ptr cinfo, int level) {
  // A file cut short decodes as grey filler: treat it as broken instead.
  if (level < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF)
    reinterpret_cast<JpegError*>(cinfo->err)->truncated = true;
}
void jpegSilent(j_common_ptr) {}

// A progressive file may hold thousands of scans, each a pass over the
// whole picture: a real one has about ten. Past the bound it is refused, so
// a damaged file cannot hold the start for minutes.
constexpr int kMostJpegScans = 100;
void jpegProgress(j_common_ptr cinfo) {
  if (cinfo->is_decompressor &&
      reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > kMostJpegScans)
    longjmp(reinterpret_cast<JpegError*>(cinfo->err)->jump, 1);
}

bool decodeJpeg(const std::string& file, int& w, int& h, std::vector<uint8_t>* rgba) {
  jpeg_decompress_struct cinfo;
  JpegError err;
  cinfo.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = jpegErrorExit;
  err.mgr.emit_message = jpegMessage;
  err.mgr.output_message = jpegSilent;
  err.truncated = false;
  std::vector<uint8_t> line;
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&cinfo);
    if (rgba) rgba->clear();
    return false;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_progress_mgr progress{};
  progress.progress_monitor = jpegProgress;
  cinfo.progress = &progress;
  jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(file.data()),
               static_cast<unsigned long>(file.size()));
  jpeg_read_header(&cinfo, TRUE);
  if (!sizeOk(cinfo.image_width, cinfo.image_height)) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
  cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
  jpeg_start_decompress(&cinfo);
  if (!sizeOk(cinfo.output_width, cinfo.output_height) ||
      cinfo.output_components != (cmyk ? 4 : 3)) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  const size_t pw = cinfo.output_width, ph = cinfo.output_height;
  if (rgba) rgba->assign(pw * ph * 4, 0);
  line.resize(pw * cinfo.output_components);
  while (cinfo.output_scanline < cinfo.output_height && !err.truncated) {
    size_t y = cinfo.output_scanline;
    JSAMPROW row = line.data();
    if (jpeg_read_scanlines(&cinfo, &row, 1) != 1) break;
    if (!rgba) continue;
    uint8_t* out = rgba->data() + y * pw * 4;
    for (size_t x = 0; x < pw; ++x) {
      if (cmyk) {
        // Adobe writes CMYK inverted; that is the only kind in the wild.
        const uint8_t* p = &line[x * 4];
        out[x * 4 + 0] = static_cast<uint8_t>(p[0] * p[3] / 255);
        out[x * 4 + 1] = static_cast<uint8_t>(p[1] * p[3] / 255);
        out[x * 4 + 2] = static_cast<uint8_t>(p[2] * p[3] / 255);
      } else {
        out[x * 4 + 0] = line[x * 3 + 0];
        out[x * 4 + 1] = line[x * 3 + 1];
        out[x * 4 + 2] = line[x * 3 + 2];
      }
      out[x * 4 + 3] = 255;
    }
  }
  bool ok = cinfo.output_scanline == cinfo.output_height && !err.truncated;
  if (ok) jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  if (!ok) {
    if (rgba) rgba->clear();
    return false;
  }
  w = static_cast<int>(pw);
  h = static_cast<int>(ph);
  return true;
}

// --- BMP and TGA (uncompressed 24/32-bit) -------------------------------------
uint32_t le16(const std::string& d, size_t at) {
  return static_cast<uint8_t>(d[at]) | static_cast<uint8_t>(d[at + 1]) << 8;
}
uint32_t le32(const std::string& d, size_t at) {
  return le16(d, at) | le16(d, at + 2) << 16;
}

// A 32-bit BMP or TGA whose fourth bytes are all zero carries no alpha,
// only padding: show it opaque rather than invisible.
void settleAlpha(std::vector<uint8_t>& rgba, bool& hasAlpha) {
  if (!hasAlpha) return;
  for (size_t i = 3; i < rgba.size(); i += 4)
    if (rgba[i]) return;
  for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
  hasAlpha = false;
}

bool decodeBmp(const std::string& d, int& w, int& h, std::vector<uint8_t>& rgba, bool& hasAlpha) {
  if (d.size() < 54) return false;
  uint32_t offset = le32(d, 10);
  uint32_t headerSize = le32(d, 14);
  if (headerSize < 40 || headerSize > d.size() - 14) return false;
  int32_t bw = static_cast<int32_t>(le32(d, 18));
  int32_t bh = static_cast<int32_t>(le32(d, 22));
  uint32_t bpp = le16(d, 28);
  uint32_t compression = le32(d, 30);
  bool topDown = bh < 0;
  long long absH = topDown ? -static_cast<long long>(bh) : bh;
  if (!sizeOk(bw, absH) || (bpp != 24 && bpp != 32)) return false;
  // BI_RGB, or BI_BITFIELDS with the usual BGRA masks.
  if (compression == 3) {
    if (bpp != 32 || d.size() < 14 + 40 + 12) return false;
    if (le32(d, 54) != 0x00ff0000 || le32(d, 58) != 0x0000ff00 || le32(d, 62) != 0x000000ff)
      return false;
  } else if (compression != 0) {
    return false;
  }
  const size_t bytes = bpp / 8;
  const size_t stride = (static_cast<size_t>(bw) * bytes + 3) & ~size_t(3);
  if (offset > d.size() || stride * absH > d.size() - offset) return false;
  w = bw;
  h = static_cast<int>(absH);
  rgba.assign(static_cast<size_t>(w) * h * 4, 0);
  for (int y = 0; y < h; ++y) {
    size_t srcRow = offset + stride * static_cast<size_t>(topDown ? y : h - 1 - y);
    uint8_t* out = rgba.data() + static_cast<size_t>(y) * w * 4;
    for (int x = 0; x < w; ++x) {
      const auto* p = reinterpret_cast<const uint8_t*>(d.data() + srcRow + x * bytes);
      out[x * 4 + 0] = p[2];
      out[x * 4 + 1] = p[1];
      out[x * 4 + 2] = p[0];
      out[x * 4 + 3] = bytes == 4 ? p[3] : 255;
    }
  }
  hasAlpha = bytes == 4;
  settleAlpha(rgba, hasAlpha);
  return true;
}

bool decodeTga(const std::string& d, int& w, int& h, std::vector<uint8_t>& rgba, bool& hasAlpha) {
  if (d.size() < 18) return false;
  const auto* u = reinterpret_cast<const uint8_t*>(d.data());
  uint32_t idLength = u[0];
  uint32_t mapType = u[1];
  uint32_t type = u[2];
  uint32_t mapLength = le16(d, 5);
  uint32_t mapBits = u[7];
  uint32_t tw = le16(d, 12), th = le16(d, 14);
  uint32_t bpp = u[16];
  uint32_t desc = u[17];
  if (type != 2 || mapType > 1 || (bpp != 24 && bpp != 32) || !sizeOk(tw, th)) return false;
  size_t offset = 18 + idLength + (mapType ? mapLength * ((mapBits + 7) / 8) : 0);
  const size_t bytes = bpp / 8;
  if (offset > d.size() || static_cast<size_t>(tw) * th * bytes > d.size() - offset) return false;
  bool topDown = (desc & 0x20) != 0;
  bool rightToLeft = (desc & 0x10) != 0;
  w = static_cast<int>(tw);
  h = static_cast<int>(th);
  rgba.assign(static_cast<size_t>(w) * h * 4, 0);
  for (int y = 0; y < h; ++y) {
    size_t srcRow = offset + static_cast<size_t>(topDown ? y : h - 1 - y) * w * bytes;
    uint8_t* out = rgba.data() + static_cast<size_t>(y) * w * 4;
    for (int x = 0; x < w; ++x) {
      const uint8_t* p = u + srcRow + static_cast<size_t>(rightToLeft ? w - 1 - x : x) * bytes;
      out[x * 4 + 0] = p[2];
      out[x * 4 + 1] = p[1];
      out[x * 4 + 2] = p[0];
      out[x * 4 + 3] = bytes == 4 ? p[3] : 255;
    }
  }
  hasAlpha = bytes == 4;
  settleAlpha(rgba, hasAlpha);
  return true;
}

// Pictures without alpha use pure black as their see-through colour.
void maskBlackOf(std::vector<uint8_t>& rgba) {
  for (size_t i = 0; i < rgba.size(); i += 4)
    if (rgba[i] == 0 && rgba[i + 1] == 0 && rgba[i + 2] == 0) rgba[i + 3] = 0;
}

bool hasTgaName(const std::string& path) {
  if (path.size() < 4) return false;
  std::string ext = path.substr(path.size() - 4);
  for (char& ch : ext) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return ext == ".tga";
}

int normalFlags(int flags) { return flags == IMG_DEFAULT ? (IMG_MASKED | IMG_FILTERED) : flags; }

std::shared_ptr<PlatformImage> frameOf(int image, int frame) {
  auto img = platformImage(image);
  if (!img || frame < 0 || frame >= img->frames) return nullptr;
  return img;
}
// The same, not held (for the collision test, which releases nothing).
PlatformImage* frameIn(int image, int frame) {
  auto* img = static_cast<PlatformImage*>(rtHandlePointer(image, RT_IMAGE));
  if (!img || frame < 0 || frame >= img->frames) return nullptr;
  return img;
}

// --- collision ---------------------------------------------------------------
// One frame placed on screen: screen = pos + R(rot) * S * (p - handle).
struct Placed {
  const uint64_t* bits;   // the frame's solid pixels (PlatformImage::SolidBits)
  size_t perRow;
  int w, h;     // the cell
  int vw, vh;   // the part of it with pixels; the rest is clear
  // Inverse map: image point = o + X * dX + Y * dY for screen point (X, Y).
  float ox, oy, xdx, ydx, xdy, ydy;
  float minX, minY, maxX, maxY;   // screen bounding box
  // Forward map: screen = (x, y) + R(c, s) * S(sx, sy) * (p - handle).
  float x, y, c, s, sx, sy, hx, hy;
  // Per row of the cell (vh of them), the span of pixels that count; null
  // when not looked up.
  const PlatformImage::Span* spans;
};

// The screen box of the picture rectangle [x0, x1) x [y0, y1) so placed.
void forwardBox(const Placed& p, float x0, float y0, float x1, float y1, float& minX, float& minY,
                float& maxX, float& maxY) {
  minX = minY = INFINITY;
  maxX = maxY = -INFINITY;
  const float cx[4] = {x0, x1, x0, x1};
  const float cy[4] = {y0, y0, y1, y1};
  for (int i = 0; i < 4; ++i) {
    float lx = (cx[i] - p.hx) * p.sx, ly = (cy[i] - p.hy) * p.sy;
    float qx = p.x + p.c * lx - p.s * ly, qy = p.y + p.s * lx + p.c * ly;
    minX = std::min(minX, qx);
    maxX = std::max(maxX, qx);
    minY = std::min(minY, qy);
    maxY = std::max(maxY, qy);
  }
}

// The placement's box and inverse map, without the pixels (placeCell adds them).
bool placeBox(const PlatformImage& img, float x, float y, float rot, float sx, float sy, Placed& out) {
  if (sx == 0 || sy == 0 || !std::isfinite(sx) || !std::isfinite(sy) || !std::isfinite(rot) ||
      !std::isfinite(x) || !std::isfinite(y))
    return false;
  const float rad = rot * 3.14159265358979f / 180.0f;
  // Unturned (the usual case): the same 1 and 0 the functions give, without the calls.
  const bool upright = rot == 0 && !std::signbit(rot);
  const float c = upright ? 1.0f : std::cos(rad), s = upright ? 0.0f : std::sin(rad);
  out.bits = nullptr;
  out.spans = nullptr;
  out.perRow = 0;
  out.vw = out.vh = 0;
  out.w = img.width;
  out.h = img.height;
  out.x = x, out.y = y, out.c = c, out.s = s, out.sx = sx, out.sy = sy;
  out.hx = img.handleX, out.hy = img.handleY;
  forwardBox(out, 0, 0, static_cast<float>(img.width), static_cast<float>(img.height), out.minX, out.minY,
             out.maxX, out.maxY);
  // Inverse: p = handle + S^-1 * R^T * (q - pos).
  out.xdx = c / sx;
  out.ydx = -s / sy;
  out.xdy = s / sx;
  out.ydy = c / sy;
  out.ox = img.handleX - (x * out.xdx + y * out.xdy);
  out.oy = img.handleY - (x * out.ydx + y * out.ydy);
  return true;
}

void placeCell(PlatformImage& img, int frame, Placed& out) {
  const PlatformImage::SolidBits bits = img.solidBits(frame);
  out.bits = bits.words;
  out.perRow = bits.perRow;
  out.vw = bits.words ? bits.w : 0;
  out.vh = bits.words ? bits.h : 0;
}

bool bitAt(const uint64_t* row, int x) { return (row[static_cast<size_t>(x) >> 6] >> (x & 63)) & 1u; }

// Narrows the placement's box to where its frame has pixels that count;
// false when it has none. Every pixel the pixel test can find in both lies
// in both narrowed boxes: the margin covers the rounding of the two maps.
bool narrowToSolid(PlatformImage& img, int frame, Placed& p) {
  const PlatformImage::Solid& k = img.solidBox(frame);
  if (k.x0 >= k.x1 || k.y0 >= k.y1) return false;
  const std::vector<PlatformImage::Span>& rows = img.solidRows(frame);
  if (rows.size() == static_cast<size_t>(p.vh)) p.spans = rows.data();
  float minX, minY, maxX, maxY;
  forwardBox(p, static_cast<float>(k.x0), static_cast<float>(k.y0), static_cast<float>(k.x1),
             static_cast<float>(k.y1), minX, minY, maxX, maxY);
  const float margin = 1.0f + 1e-5f * (std::fabs(minX) + std::fabs(maxX) + std::fabs(minY) + std::fabs(maxY));
  if (!std::isfinite(margin)) return true;   // left to the pixel test
  p.minX = std::max(p.minX, minX - margin);
  p.minY = std::max(p.minY, minY - margin);
  p.maxX = std::min(p.maxX, maxX + margin);
  p.maxY = std::min(p.maxY, maxY + margin);
  return true;
}

bool boxesMeet(const Placed& a, const Placed& b) {
  return std::max(a.minX, b.minX) < std::min(a.maxX, b.maxX) &&
         std::max(a.minY, b.minY) < std::min(a.maxY, b.maxY);
}

// Narrows [lo, hi] to the X where o + X * d lies in [0, size).
void clampSpan(float o, float d, int size, float& lo, float& hi) {
  if (d == 0) {
    if (o < 0 || o >= size) hi = lo - 1;
    return;
  }
  float a = (0 - o) / d, b = (size - o) / d;
  if (a > b) std::swap(a, b);
  lo = std::max(lo, a);
  hi = std::min(hi, b);
}

bool solid(const Placed& p, float fx, float fy) {
  if (!(fx >= 0 && fy >= 0 && fx < p.w && fy < p.h)) return false;
  int ix = std::min(static_cast<int>(fx), p.w - 1), iy = std::min(static_cast<int>(fy), p.h - 1);
  if (ix >= p.vw || iy >= p.vh) return false;
  return bitAt(p.bits + static_cast<size_t>(iy) * p.perRow, ix);
}

// For a placement whose rows run level (not turned), a screen row stays on
// one picture row: solid() with that row found once. Null: the row is clear.
// The screen span [lo, hi] narrows to where that row has pixels that count.
const uint64_t* levelRow(const Placed& p, float fy, float ox, float& lo, float& hi) {
  if (!(fy >= 0 && fy < p.h)) return nullptr;
  const int iy = std::min(static_cast<int>(fy), p.h - 1);
  if (iy >= p.vh || !p.bits) return nullptr;
  if (p.spans) {
    const PlatformImage::Span& k = p.spans[iy];
    if (k.x0 >= k.x1) return nullptr;
    clampSpan(ox - static_cast<float>(k.x0), p.xdx, k.x1 - k.x0, lo, hi);
  }
  return p.bits + static_cast<size_t>(iy) * p.perRow;
}
bool solidIn(const Placed& p, const uint64_t* row, float fx) {
  if (!(fx >= 0 && fx < p.w)) return false;
  const int ix = std::min(static_cast<int>(fx), p.w - 1);
  return ix < p.vw && bitAt(row, ix);
}

bool collidePlaced(const Placed& a, const Placed& b) {
  float minX = std::max(a.minX, b.minX), maxX = std::min(a.maxX, b.maxX);
  float minY = std::max(a.minY, b.minY), maxY = std::min(a.maxY, b.maxY);
  if (minX >= maxX || minY >= maxY) return false;
  // Far off-screen placements are clipped so the pixel counters stay in range.
  constexpr float kFar = 1 << 20;
  minX = std::max(minX, -kFar);
  minY = std::max(minY, -kFar);
  maxX = std::min(maxX, kFar);
  maxY = std::min(maxY, kFar);
  if (minX >= maxX || minY >= maxY) return false;
  // Screen pixels whose centres fall inside the shared box.
  int y0 = static_cast<int>(std::ceil(minY - 0.5f)), y1 = static_cast<int>(std::floor(maxY - 0.5f));
  int x0 = static_cast<int>(std::ceil(minX - 0.5f)), x1 = static_cast<int>(std::floor(maxX - 0.5f));
  for (int Y = y0; Y <= y1; ++Y) {
    const float cy = Y + 0.5f;
    const float ax0 = a.ox + cy * a.xdy, ay0 = a.oy + cy * a.ydy;
    const float bx0 = b.ox + cy * b.xdy, by0 = b.oy + cy * b.ydy;
    // Only the part of the row inside both pictures' outlines.
    float lo = static_cast<float>(x0) + 0.5f, hi = static_cast<float>(x1) + 0.5f;
    clampSpan(ax0, a.xdx, a.w, lo, hi);
    clampSpan(ay0, a.ydx, a.h, lo, hi);
    clampSpan(bx0, b.xdx, b.w, lo, hi);
    clampSpan(by0, b.ydx, b.h, lo, hi);
    if (lo > hi) continue;
    // ay0 + cx * 0 is ay0 for every cx: the level case gives what solid() would.
    const bool aLevel = a.ydx == 0, bLevel = b.ydx == 0;
    const uint64_t* aRow = aLevel ? levelRow(a, ay0, ax0, lo, hi) : nullptr;
    const uint64_t* bRow = bLevel ? levelRow(b, by0, bx0, lo, hi) : nullptr;
    // Empty, or short of the next pixel by more than rounding: nothing here counts.
    if ((aLevel && !aRow) || (bLevel && !bRow) || lo > hi + 1) continue;
    // One pixel of slack each side; solid() settles the edges exactly.
    int xs = std::max(x0, static_cast<int>(std::floor(lo - 0.5f)) - 1);
    int xe = std::min(x1, static_cast<int>(std::ceil(hi - 0.5f)) + 1);
    for (int X = xs; X <= xe; ++X) {
      const float cx = X + 0.5f;
      const float afx = ax0 + cx * a.xdx, bfx = bx0 + cx * b.xdx;
      if ((aLevel ? solidIn(a, aRow, afx) : solid(a, afx, ay0 + cx * a.ydx)) &&
          (bLevel ? solidIn(b, bRow, bfx) : solid(b, bfx, by0 + cx * b.ydx)))
        return true;
    }
  }
  return false;
}

}  // namespace

namespace {
// Pictures kept decoded, by file and masking: the bytes they were made from
// (the same bytes give the same pixels) and the pixels once decoded.
struct KeptPicture {
  FileBytes bytes;
  int w = 0, h = 0;
  bool alpha = false;
  std::shared_ptr<const std::vector<uint8_t>> pixels;   // null while only checked
};
std::map<std::string, KeptPicture>& keptPictures() {
  static std::map<std::string, KeptPicture> k;
  return k;
}
bool g_keepPictures = false;
bool g_solidWhenChecking = false;

std::string keptKey(const std::string& path, bool masked) { return path + (masked ? "|m" : "|-"); }

// The kept picture of these bytes, whose bytes `data` then shares.
KeptPicture* keptFor(const std::string& path, bool masked, FileBytes& data) {
  auto it = keptPictures().find(keptKey(path, masked));
  if (it == keptPictures().end() || !sameBytes(it->second.bytes, data)) return nullptr;
  data = it->second.bytes;
  return &it->second;
}

void maskBlackOf(std::vector<uint8_t>& rgba);
bool checkPicture(FileBytes& data, const std::string& path, int& w, int& h, bool& alpha);

// What a load needs of a file: its size and alpha, and (unless the backend
// decodes when pixels are first read) its pixels, masked as asked.
bool readPicture(FileBytes& data, const std::string& path, bool masked, bool later, int& w,
                 int& h, bool& alpha, std::shared_ptr<const std::vector<uint8_t>>& pixels) {
  if (later) return checkPicture(data, path, w, h, alpha);
  std::vector<uint8_t> px;
  if (!decodePictureData(*data, path, w, h, &px, alpha)) return false;
  if (masked && !alpha) maskBlackOf(px);
  pixels = std::make_shared<const std::vector<uint8_t>>(std::move(px));
  return true;
}

KeptPicture& keep(const std::string& path, bool masked, const FileBytes& data, int w, int h,
                  bool alpha, std::shared_ptr<const std::vector<uint8_t>> pixels) {
  KeptPicture& k = keptPictures()[keptKey(path, masked)];
  k = KeptPicture{data, w, h, alpha, std::move(pixels)};
  return k;
}
}  // namespace

namespace {
// Where frame f of `img` lies in the sheet's pixels `px`.
PlatformImage::Cell cellIn(const PlatformImage& img, const std::vector<uint8_t>& px, int frame) {
  const int width = img.width, height = img.height, sheetW = img.sheetW, sheetH = img.sheetH;
  PlatformImage::Cell c;
  if (frame < 0 || frame >= img.frames || width <= 0 || height <= 0) return c;
  if (px.empty() || sheetW <= 0) return c;
  const long long perRow = std::max(1, sheetW / width);
  const long long at = static_cast<long long>(img.firstCell) + frame;
  const long long left = (at % perRow) * width, top = (at / perRow) * height;
  if (top >= sheetH || left >= sheetW) return c;
  c.stride = static_cast<size_t>(sheetW) * 4;
  c.px = px.data() + static_cast<size_t>(top) * c.stride + static_cast<size_t>(left) * 4;
  c.w = static_cast<int>(std::min<long long>(width, sheetW - left));
  c.h = static_cast<int>(std::min<long long>(height, sheetH - top));
  return c;
}
}  // namespace

PlatformImage::Cell PlatformImage::cell(int frame) {
  if (frame < 0 || frame >= frames || width <= 0 || height <= 0) return Cell{};
  decode();
  return cellIn(*this, pixels(), frame);
}

uint8_t* PlatformImage::framePixels(int frame) {
  if (frame < 0 || frame >= frames || sheetW != width || firstCell != 0 ||
      static_cast<long long>(sheetH) < static_cast<long long>(height) * frames)
    return nullptr;
  composeBeforePixelsChange();   // draws not yet composed read these pixels
  decode();
  if (decoded) {   // written to: this picture's own copy from now on
    sheet = *decoded;
    decoded.reset();
  }
  if (sheet.size() < static_cast<size_t>(width) * height * 4 * frames) return nullptr;
  solid_.clear();   // the caller may write to it
  return sheet.data() + static_cast<size_t>(frame) * width * height * 4;
}

namespace {
// What was found in each loaded file's pixels, by the pixels (held weakly:
// an entry outlives its pixels only until the next sweep) and the cells.
using SharedPixels = std::weak_ptr<const std::vector<uint8_t>>;
struct CellCut {
  int w, h, first, frames;
  bool operator<(const CellCut& o) const {
    return std::tie(w, h, first, frames) < std::tie(o.w, o.h, o.first, o.frames);
  }
};
template <class FrameSolid>
using SolidTable = std::map<SharedPixels, std::map<CellCut, std::vector<FrameSolid>>, std::owner_less<SharedPixels>>;
template <class FrameSolid>
SolidTable<FrameSolid>& solidTable() {
  static SolidTable<FrameSolid> t;
  return t;
}
template <class FrameSolid>
std::vector<FrameSolid>& sharedSolid(const std::shared_ptr<const std::vector<uint8_t>>& px, const CellCut& cut) {
  auto& table = solidTable<FrameSolid>();
  static size_t swept = 64;
  if (table.size() >= 2 * swept) {   // drop the pixels gone since
    for (auto it = table.begin(); it != table.end();) it = it->first.expired() ? table.erase(it) : std::next(it);
    swept = std::max<size_t>(64, table.size());
  }
  std::vector<FrameSolid>& v = table[SharedPixels(px)][cut];
  if (v.size() != static_cast<size_t>(cut.frames)) v.assign(static_cast<size_t>(cut.frames), FrameSolid{});
  return v;
}

// The same for files whose pictures wait for their pixels, by file and
// masking (keptKey) and the bytes they were found in.
template <class FrameSolid>
struct FileSolid {
  FileBytes bytes;
  std::map<CellCut, std::vector<FrameSolid>> cuts;
};
template <class FrameSolid>
std::vector<FrameSolid>& fileSolid(const std::string& key, const FileBytes& bytes, const CellCut& cut) {
  static std::map<std::string, FileSolid<FrameSolid>> table;
  FileSolid<FrameSolid>& f = table[key];
  if (!sameBytes(f.bytes, bytes)) f = FileSolid<FrameSolid>{bytes, {}};
  std::vector<FrameSolid>& v = f.cuts[cut];
  if (v.size() != static_cast<size_t>(cut.frames)) v.assign(static_cast<size_t>(cut.frames), FrameSolid{});
  return v;
}

// Pixels decoded only to be looked at once: one buffer, its pages reused.
std::vector<uint8_t>& scratchPixels() {
  static std::vector<uint8_t> px;
  return px;
}
}  // namespace

PlatformImage::FrameSolid& PlatformImage::frameCache(int frame, bool solidOnly) {
  if (solidOnly && encoded) {
    if (!fileSolid_)
      fileSolid_ = &fileSolid<FrameSolid>(keptKey(path, maskBlack), encoded, CellCut{width, height, firstCell, frames});
    return (*fileSolid_)[static_cast<size_t>(frame)];
  }
  decode();
  std::vector<FrameSolid>* found = &solid_;
  if (decoded) {
    if (sharedFor_ != decoded.get()) {
      sharedSolid_ = &sharedSolid<FrameSolid>(decoded, CellCut{width, height, firstCell, frames});
      sharedFor_ = decoded.get();
    }
    found = sharedSolid_;
  } else {
    const uint8_t* held = sheet.empty() ? nullptr : sheet.data();
    if (held != solidPixels_ || version != solidVersion_ || solid_.size() != static_cast<size_t>(frames)) {
      solid_.assign(static_cast<size_t>(frames), FrameSolid{});
      solidPixels_ = held;
      solidVersion_ = version;
    }
  }
  return (*found)[static_cast<size_t>(frame)];
}

namespace {
template <class FrameSolid>
void findSolid(const PlatformImage::Cell& c, FrameSolid& s) {
  using Solid = PlatformImage::Solid;
  using Span = PlatformImage::Span;
  s.found = true;
  Solid box{c.w, c.h, 0, 0};
  const int rows = c.px ? c.h : 0;
  s.rows.assign(static_cast<size_t>(rows), Span{});
  s.w = c.px ? c.w : 0;
  s.h = rows;
  s.perRow = (static_cast<size_t>(s.w) + 63) / 64;
  s.bits.assign(s.perRow * static_cast<size_t>(rows), 0);
  for (int y = 0; y < rows; ++y) {
    const uint8_t* row = c.px + static_cast<size_t>(y) * c.stride;
    uint64_t* bits = s.bits.data() + static_cast<size_t>(y) * s.perRow;
    int first = c.w, last = -1;
    for (int x = 0; x < c.w; ++x) {
      if (row[static_cast<size_t>(x) * 4 + 3] < 128) continue;
      bits[static_cast<size_t>(x) >> 6] |= uint64_t{1} << (x & 63);
      first = std::min(first, x);
      last = x;
    }
    if (last < 0) continue;
    s.rows[static_cast<size_t>(y)] = Span{first, last + 1};
    box.x0 = std::min(box.x0, first), box.x1 = std::max(box.x1, last + 1);
    box.y0 = std::min(box.y0, y), box.y1 = y + 1;
  }
  s.box = box.x0 < box.x1 ? box : Solid{};
}
}  // namespace

namespace {
// findSolid for the cell of frame `frame` of `img`, from the solid pixels
// found when its file was checked: the same bits, spans and box.
template <class FrameSolid>
void findSolidIn(const SolidSheet& sheet, const PlatformImage& img, int frame, FrameSolid& s) {
  using Solid = PlatformImage::Solid;
  using Span = PlatformImage::Span;
  s.found = true;
  s.rows.clear();
  s.bits.clear();
  s.w = s.h = 0;
  s.perRow = 0;
  s.box = Solid{};
  const int width = img.width, height = img.height;
  if (frame < 0 || frame >= img.frames || width <= 0 || height <= 0 || sheet.w <= 0) return;
  const long long perSheetRow = std::max(1, sheet.w / width);
  const long long at = static_cast<long long>(img.firstCell) + frame;
  const long long left = (at % perSheetRow) * width, top = (at / perSheetRow) * height;
  if (top >= sheet.h || left >= sheet.w) return;
  const int cw = static_cast<int>(std::min<long long>(width, sheet.w - left));
  const int rows = static_cast<int>(std::min<long long>(height, sheet.h - top));
  Solid box{cw, rows, 0, 0};
  s.rows.assign(static_cast<size_t>(rows), Span{});
  s.w = cw;
  s.h = rows;
  s.perRow = (static_cast<size_t>(cw) + 63) / 64;
  s.bits.assign(s.perRow * static_cast<size_t>(rows), 0);
  // Unmasked, a file without alpha is solid everywhere.
  const bool all = !sheet.alpha && !img.maskBlack;
  const size_t shift = static_cast<size_t>(left) & 63;
  const uint64_t lastMask = (cw & 63) ? (uint64_t{1} << (cw & 63)) - 1 : ~uint64_t{0};
  for (int y = 0; y < rows; ++y) {
    uint64_t* out = s.bits.data() + static_cast<size_t>(y) * s.perRow;
    const uint64_t* in = sheet.bits.data() + static_cast<size_t>(top + y) * sheet.perRow + (static_cast<size_t>(left) >> 6);
    const size_t inEnd = sheet.perRow - (static_cast<size_t>(left) >> 6);   // words of the row from `in`
    for (size_t i = 0; i < s.perRow; ++i) {
      uint64_t word;
      if (all) {
        word = ~uint64_t{0};
      } else {
        word = in[i] >> shift;
        if (shift != 0 && i + 1 < inEnd) word |= in[i + 1] << (64 - shift);
      }
      if (i + 1 == s.perRow) word &= lastMask;
      out[i] = word;
    }
    int first = -1, last = -1;
    for (size_t i = 0; i < s.perRow; ++i)
      if (out[i]) {
        first = static_cast<int>(i * 64) + __builtin_ctzll(out[i]);
        break;
      }
    if (first < 0) continue;
    for (size_t i = s.perRow; i-- > 0;)
      if (out[i]) {
        last = static_cast<int>(i * 64) + 63 - __builtin_clzll(out[i]);
        break;
      }
    s.rows[static_cast<size_t>(y)] = Span{first, last + 1};
    box.x0 = std::min(box.x0, first), box.x1 = std::max(box.x1, last + 1);
    box.y0 = std::min(box.y0, y), box.y1 = y + 1;
  }
  s.box = box.x0 < box.x1 ? box : Solid{};
}

// The solid pixels found when these bytes of the file were checked.
const SolidSheet* checkedSolid(const std::string& path, const FileBytes& bytes) {
  auto it = checkedFiles().find(path);
  return it != checkedFiles().end() && it->second.solid && sameBytes(it->second.bytes, bytes)
             ? it->second.solid.get()
             : nullptr;
}

// A stand-in's cell: every pixel counts.
template <class FrameSolid>
void wholeCellSolid(int w, int h, FrameSolid& s) {
  s.found = true;
  s.w = w;
  s.h = h;
  s.perRow = (static_cast<size_t>(w) + 63) / 64;
  s.bits.assign(s.perRow * static_cast<size_t>(h), ~uint64_t{0});
  if (w % 64 != 0)
    for (int y = 0; y < h; ++y) s.bits[static_cast<size_t>(y) * s.perRow + s.perRow - 1] = (uint64_t{1} << (w % 64)) - 1;
  s.rows.assign(static_cast<size_t>(h), PlatformImage::Span{0, w});
  s.box = PlatformImage::Solid{0, 0, w, h};
}
}  // namespace

PlatformImage::FrameSolid& PlatformImage::solidOf(int frame) {
  FrameSolid& s = frameCache(frame, true);
  if (s.found) return s;
  if (standIn) wholeCellSolid(width, height, s);
  else if (!encoded) findSolid(cell(frame), s);
  else if (const SolidSheet* sheet = checkedSolid(path, encoded); sheet && sheet->w == sheetW && sheet->h == sheetH)
    findSolidIn(*sheet, *this, frame, s);
  else solidFromFile();
  return s;
}

void PlatformImage::solidFromFile() {
  // Decoded as decode() would, into a buffer that is kept only for the next.
  std::vector<uint8_t>& px = scratchPixels();
  const size_t need = static_cast<size_t>(sheetW) * static_cast<size_t>(sheetH) * 4;
  if (px.capacity() < need) {   // grown once to the size, not copied over
    std::vector<uint8_t>().swap(px);
    px.reserve(need);
  }
  px.clear();
  int w = 0, h = 0;
  bool alpha = false;
  const bool ok = decodePictureData(*encoded, path, w, h, &px, alpha) && w == sheetW && h == sheetH;
  if (ok && maskBlack) maskBlackOf(px);
  static const std::vector<uint8_t> none;
  for (int f = 0; f < frames; ++f) findSolid(cellIn(*this, ok ? px : none, f), (*fileSolid_)[static_cast<size_t>(f)]);
  if (px.capacity() > (size_t{64} << 20)) std::vector<uint8_t>().swap(px);   // a rare giant is not held
}

PlatformImage::SolidBits PlatformImage::solidBits(int frame) {
  if (frame < 0 || frame >= frames) return SolidBits{};
  const FrameSolid& s = solidOf(frame);
  return SolidBits{s.bits.empty() ? nullptr : s.bits.data(), s.perRow, s.w, s.h};
}

const PlatformImage::Solid& PlatformImage::solidBox(int frame) {
  static const Solid none;
  return frame < 0 || frame >= frames ? none : solidOf(frame).box;
}

const std::vector<PlatformImage::Span>& PlatformImage::solidRows(int frame) {
  static const std::vector<Span> none;
  return frame < 0 || frame >= frames ? none : solidOf(frame).rows;
}

namespace {
// A clear gap this long ends a blended run; an opaque stretch this long is
// copied on its own. Shorter ones cost less blended than split off.
constexpr int kRunGap = 16;
constexpr int kRunOpaque = 16;

void findDrawRuns(const PlatformImage::Cell& c, PlatformImage::DrawRuns& out) {
  const int rows = c.px ? c.h : 0;
  out.rowStart.assign(static_cast<size_t>(rows) + 1, 0);
  out.runs.clear();
  for (int y = 0; y < rows; ++y) {
    const uint8_t* row = c.px + static_cast<size_t>(y) * c.stride;
    int open = -1, openEnd = 0;   // the blended run being grown: its start, its last pixel not clear + 1
    auto close = [&] {
      if (open >= 0) out.runs.push_back({static_cast<uint16_t>(open), static_cast<uint16_t>(openEnd), false});
      open = -1;
    };
    for (int x = 0; x < c.w;) {
      // One stretch of pixels of the same kind: clear, translucent or opaque.
      const uint8_t a = row[static_cast<size_t>(x) * 4 + 3];
      const int kind = a == 0 ? 0 : a == 255 ? 2 : 1;
      int end = x + 1;
      while (end < c.w) {
        const uint8_t b = row[static_cast<size_t>(end) * 4 + 3];
        if ((b == 0 ? 0 : b == 255 ? 2 : 1) != kind) break;
        ++end;
      }
      if (kind == 0) {
        if (end - x >= kRunGap) close();
      } else if (kind == 2 && end - x >= kRunOpaque) {
        close();
        out.runs.push_back({static_cast<uint16_t>(x), static_cast<uint16_t>(end), true});
      } else {
        if (open < 0) open = x;
        openEnd = end;
      }
      x = end;
    }
    close();
    out.rowStart[static_cast<size_t>(y) + 1] = static_cast<uint32_t>(out.runs.size());
  }
}
}  // namespace

const PlatformImage::DrawRuns& PlatformImage::drawRuns(int frame) {
  static const DrawRuns none;
  if (frame < 0 || frame >= frames) return none;
  FrameSolid& s = frameCache(frame, false);
  if (!s.runsFound) {
    findDrawRuns(cell(frame), s.runs);
    s.runsFound = true;
  }
  return s.runs;
}

void PlatformImage::decode() {
  if (!encoded) return;
  FileBytes data = std::move(encoded);
  encoded.reset();
  KeptPicture* kept = keptFor(path, (flags & IMG_MASKED) != 0, data);
  if (kept && kept->pixels) {
    decoded = kept->pixels;
    return;
  }
  int w = 0, h = 0;
  bool alpha = false;
  std::vector<uint8_t> px;
  // Checked whole at load, so this only fails if memory does.
  if (!decodePictureData(*data, path, w, h, &px, alpha) || w != sheetW || h != sheetH) return;
  if (maskBlack) maskBlackOf(px);
  decoded = std::make_shared<const std::vector<uint8_t>>(std::move(px));
  if (kept) kept->pixels = decoded;
}

std::shared_ptr<PlatformImage> platformImage(int handle) {
  return rtGet<PlatformImage>(handle, RT_IMAGE);
}

std::shared_ptr<PlatformImage> makePlatformImage(int width, int height, int frames, int flags) {
  if (!sizeOk(width, height) || frames < 1 || frames > kMaxFrames ||
      static_cast<long long>(width) * height * frames > kMaxPixels)
    return nullptr;
  auto img = std::make_shared<PlatformImage>();
  img->width = width;
  img->height = height;
  img->frames = frames;
  img->flags = normalFlags(flags);
  img->sheetW = width;
  img->sheetH = height * frames;
  img->sheet.assign(static_cast<size_t>(width) * height * frames * 4, 0);
  return img;
}

namespace {
// decodePictureData, and when only checking (null `rgba`), the solid
// pixels found on the way into `solid` (left empty for a JPEG or an
// interlaced PNG, whose hit tests decode the file).
bool decodePicture(const std::string& data, const std::string& path, int& w, int& h,
                   std::vector<uint8_t>* rgba, bool& hasAlpha, SolidSheet* solid) {
  if (data.size() < 4) return false;
  int dw = 0, dh = 0;
  bool alpha = false;
  bool ok;
  const auto* u = reinterpret_cast<const uint8_t*>(data.data());
  std::vector<uint8_t> whole;   // BMP and TGA are small and rare: checked by decoding
  if (png_sig_cmp(u, 0, 8) == 0) {
    ok = decodePng(data, dw, dh, rgba, alpha, rgba ? nullptr : solid);
  } else if (u[0] == 0xff && u[1] == 0xd8 && u[2] == 0xff) {
    ok = decodeJpeg(data, dw, dh, rgba);
  } else if (u[0] == 'B' && u[1] == 'M') {
    ok = decodeBmp(data, dw, dh, rgba ? *rgba : whole, alpha);
  } else if (hasTgaName(path)) {
    ok = decodeTga(data, dw, dh, rgba ? *rgba : whole, alpha);   // TGA has no signature
  } else {
    ok = false;
  }
  if (!ok) {
    if (rgba) rgba->clear();
    return false;
  }
  if (solid && !rgba && !whole.empty()) {
    solid->start(dw, dh, alpha);
    for (int y = 0; y < dh; ++y) solid->row(y, whole.data() + static_cast<size_t>(y) * dw * 4);
  }
  w = dw;
  h = dh;
  hasAlpha = alpha;
  return true;
}
}  // namespace

bool decodePictureData(const std::string& data, const std::string& path, int& w, int& h,
                       std::vector<uint8_t>* rgba, bool& hasAlpha) {
  return decodePicture(data, path, w, h, rgba, hasAlpha, nullptr);
}

bool decodePictureFile(const std::string& path, int& w, int& h, std::vector<uint8_t>& rgba,
                       bool& hasAlpha) {
  std::string data;
  if (!readPictureFile(path, data)) {
    rgba.clear();
    return false;
  }
  return decodePictureData(data, path, w, h, &rgba, hasAlpha);
}

namespace {

bool checkPicture(FileBytes& data, const std::string& path, int& w, int& h, bool& alpha) {
  auto it = checkedFiles().find(path);
  if (it != checkedFiles().end() && sameBytes(it->second.bytes, data)) {
    data = it->second.bytes;
    w = it->second.w;
    h = it->second.h;
    alpha = it->second.alpha;
    return true;
  }
  auto solid = g_solidWhenChecking ? std::make_shared<SolidSheet>() : nullptr;
  if (!decodePicture(*data, path, w, h, nullptr, alpha, solid.get())) return false;
  if (solid && (solid->w != w || solid->h != h)) solid.reset();
  checkedFiles()[path] = Checked{data, w, h, alpha, std::move(solid)};
  return true;
}

// A picture file as a sheet of cells; 0 when it cannot be read.
int loadSheet(const std::string& path, int cellW, int cellH, int firstCell, int cellCount, int flags,
              bool wholeFile) {
  int w = 0, h = 0;
  bool hasAlpha = false;
  const int normal = normalFlags(flags);
  const bool masked = (normal & IMG_MASKED) != 0;
  const bool later = backendDecodesPicturesWhenNeeded();
  std::shared_ptr<const std::vector<uint8_t>> pixels;
  std::string raw;
  const bool read = readPictureFile(path, raw);
  FileBytes data = read ? std::make_shared<const std::string>(std::move(raw)) : nullptr;
  KeptPicture* kept = read ? keptFor(path, masked, data) : nullptr;
  if (kept) {
    w = kept->w, h = kept->h, hasAlpha = kept->alpha;
    if (!later && !kept->pixels && !readPicture(data, path, masked, later, w, h, hasAlpha, kept->pixels))
      kept = nullptr;
    pixels = kept ? kept->pixels : nullptr;
  }
  if (!kept) {
    if (!read || !readPicture(data, path, masked, later, w, h, hasAlpha, pixels)) {
      errorOnce("Cannot load picture => " + path);
      return 0;
    }
    if (g_keepPictures) keep(path, masked, data, w, h, hasAlpha, pixels);
  }
  auto img = std::make_shared<PlatformImage>();
  img->flags = normal;
  img->maskBlack = masked && !hasAlpha;
  if (pixels) img->decoded = std::move(pixels);
  else img->encoded = std::move(data);
  img->sheetW = w;
  img->sheetH = h;
  img->width = wholeFile ? w : cellW;
  img->height = wholeFile ? h : cellH;
  img->frames = wholeFile ? 1 : cellCount;
  img->firstCell = wholeFile ? 0 : firstCell;
  img->path = path;
  return rtObjectToHandle(img, RT_IMAGE);
}
}  // namespace

int imgLoadAnimImage(const std::string& path, int cellW, int cellH, int firstCell, int cellCount,
                     int flags) {
  if (!sizeOk(cellW, cellH) || firstCell < 0 || cellCount < 1 || cellCount > kMaxFrames ||
      static_cast<long long>(cellW) * cellH * cellCount > kMaxPixels)
    return 0;
  return loadSheet(path, cellW, cellH, firstCell, cellCount, flags, false);
}

int imgLoadImage(const std::string& path, int flags) { return loadSheet(path, 0, 0, 0, 1, flags, true); }

bool imgPrepareImage(const std::string& path, int flags) {
  std::string raw;
  if (!readPictureFile(path, raw)) return false;
  FileBytes data = std::make_shared<const std::string>(std::move(raw));
  const bool masked = (normalFlags(flags) & IMG_MASKED) != 0;
  const bool later = backendDecodesPicturesWhenNeeded();
  if (KeptPicture* k = keptFor(path, masked, data); k && (later || k->pixels)) return true;
  int w = 0, h = 0;
  bool alpha = false;
  std::shared_ptr<const std::vector<uint8_t>> pixels;
  if (!readPicture(data, path, masked, later, w, h, alpha, pixels)) return false;
  keep(path, masked, data, w, h, alpha, std::move(pixels));
  return true;
}

void imgKeepDecoded(bool on) { g_keepPictures = on; }
void imgFindSolidWhenChecking(bool on) { g_solidWhenChecking = on; }
std::vector<std::string> imgCheckedFiles() {
  std::vector<std::string> paths;
  for (const auto& [path, checked] : checkedFiles()) paths.push_back(path);
  return paths;
}
void imgForgetKept() { keptPictures().clear(); }
int imgKeptCount() { return static_cast<int>(keptPictures().size()); }

int imgCreateImage(int width, int height, int frames, int flags) {
  auto img = makePlatformImage(width, height, frames, flags);
  return img ? rtObjectToHandle(img, RT_IMAGE) : 0;
}

int imgCreateStandIn(int width, int height, int frames) {
  if (!sizeOk(width, height) || frames < 1 || frames > kMaxFrames ||
      static_cast<long long>(width) * height * frames > kMaxPixels)
    return 0;
  auto img = std::make_shared<PlatformImage>();
  img->width = width;
  img->height = height;
  img->frames = frames;
  img->flags = normalFlags(IMG_DEFAULT);
  img->standIn = true;   // no sheet: every cell reads clear and draws nothing
  return rtObjectToHandle(img, RT_IMAGE);
}

bool imgIsStandIn(int image) {
  auto img = platformImage(image);
  return img && img->standIn;
}

void imgSetStandInWords(int image, int frame, const std::string& words) {
  auto img = platformImage(image);
  if (!img || !img->standIn || frame < -1 || frame >= img->frames) return;
  img->standInWords.resize(static_cast<size_t>(img->frames));
  if (frame >= 0) img->standInWords[static_cast<size_t>(frame)] = words;
  else
    for (auto& w : img->standInWords) w = words;
}

void drawStandInBox(const PlatformImage& img, int frame, float x, float y) {
  if (frame < 0 || frame >= img.frames) return;
  float keptX = 1, keptY = 1;
  gfxGetScale(keptX, keptY);
  const float rotation = gfxGetRotation();
  const float sx = std::fabs(keptX), sy = std::fabs(keptY);
  const float w = static_cast<float>(img.width) * sx, h = static_cast<float>(img.height) * sy;
  const float left = x - img.handleX * sx, top = y - img.handleY * sy;
  const float right = left + w - 1, bottom = top + h - 1;
  // Lines and letters at their own size, put back after.
  gfxSetScale(1, 1);
  gfxSetRotation(0);
  gfxDrawLine(left, top, right, top);
  gfxDrawLine(right, top, right, bottom);
  gfxDrawLine(right, bottom, left, bottom);
  gfxDrawLine(left, bottom, left, top);
  const std::string none;
  const std::string& words =
      static_cast<size_t>(frame) < img.standInWords.size() ? img.standInWords[static_cast<size_t>(frame)] : none;
  if (!words.empty()) {
    std::vector<std::string> lines(1);
    for (char c : words) {
      if (c == '\n') lines.emplace_back();
      else lines.back() += c;
    }
    const float lineH = static_cast<float>(gfxTextHeight("A"));
    float ty = top + (h - lineH * static_cast<float>(lines.size())) / 2;
    for (const auto& l : lines) {
      gfxDrawText(l, std::floor(left + (w - static_cast<float>(gfxTextWidth(l))) / 2), std::floor(ty));
      ty += lineH;
    }
  }
  gfxSetScale(keptX, keptY);
  gfxSetRotation(rotation);
}

bool imgFramesWhole(int image) {
  auto img = platformImage(image);
  if (!img || img->standIn) return img != nullptr;
  if (img->path.empty()) return true;   // made, not cut from a file
  const long long perRow = img->sheetW / std::max(1, img->width);
  const long long rows = img->sheetH / std::max(1, img->height);
  return static_cast<long long>(img->firstCell) + img->frames <= perRow * rows;
}

void imgWritePixels(int image, int frame, const uint8_t* rgba) {
  auto img = platformImage(image);
  if (!img || !rgba) return;
  uint8_t* px = img->framePixels(frame);
  if (!px) return;
  std::memcpy(px, rgba, static_cast<size_t>(img->width) * img->height * 4);
  ++img->version;
}

void imgSetHandle(int image, float x, float y) {
  if (auto img = platformImage(image)) {
    img->handleX = x;
    img->handleY = y;
  }
}
void imgMidHandle(int image) {
  if (auto img = platformImage(image))
    imgSetHandle(image, img->width / 2.0f, img->height / 2.0f);
}
namespace {
// The picture behind a handle, for a look at its fields: not held (no copy
// of the shared pointer), as nothing in between can release it. The
// getters are asked for every particle and boar in every frame.
const PlatformImage* imageAt(int image) {
  return static_cast<const PlatformImage*>(rtHandlePointer(image, RT_IMAGE));
}
}  // namespace
float imgHandleX(int image) {
  const PlatformImage* img = imageAt(image);
  return img ? img->handleX : 0.0f;
}
float imgHandleY(int image) {
  const PlatformImage* img = imageAt(image);
  return img ? img->handleY : 0.0f;
}
int imgWidth(int image) {
  const PlatformImage* img = imageAt(image);
  return img ? img->width : 0;
}
int imgHeight(int image) {
  const PlatformImage* img = imageAt(image);
  return img ? img->height : 0;
}
int imgFrames(int image) {
  const PlatformImage* img = imageAt(image);
  return img ? img->frames : 0;
}
bool imgValid(int image) { return imageAt(image) != nullptr; }

uint32_t imgPixel(int image, int frame, int x, int y) {
  auto img = frameOf(image, frame);
  if (!img || x < 0 || y < 0 || x >= img->width || y >= img->height) return 0;
  const PlatformImage::Cell c = img->cell(frame);
  if (!c.px || x >= c.w || y >= c.h) return 0;
  const uint8_t* p = c.px + static_cast<size_t>(y) * c.stride + static_cast<size_t>(x) * 4;
  return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
         static_cast<uint32_t>(p[2]) << 8 | p[3];
}

namespace {
std::vector<ImgHitRecord>* hitLog = nullptr;
}

void imgLogHits(std::vector<ImgHitRecord>* log) { hitLog = log; }

bool imgImagesCollide2(int image1, float x1, float y1, int frame1, float rot1, float sx1, float sy1,
                       int image2, float x2, float y2, int frame2, float rot2, float sx2, float sy2) {
  if (hitLog) hitLog->push_back({image1, frame1, x1, y1, rot1, sx1, sy1, image2, frame2, x2, y2, rot2, sx2, sy2});
  PlatformImage* a = frameIn(image1, frame1);
  PlatformImage* b = frameIn(image2, frame2);
  if (!a || !b) return false;
  Placed pa, pb;
  if (!placeBox(*a, x1, y1, rot1, sx1, sy1, pa)) return false;
  if (!placeBox(*b, x2, y2, rot2, sx2, sy2, pb)) return false;
  // Most pairs are far apart: their pixels are not looked up at all.
  if (!boxesMeet(pa, pb)) return false;
  placeCell(*a, frame1, pa);
  placeCell(*b, frame2, pb);
  // Most pairs whose boxes meet meet only over clear margins.
  if (!narrowToSolid(*a, frame1, pa) || !narrowToSolid(*b, frame2, pb) || !boxesMeet(pa, pb)) return false;
  return collidePlaced(pa, pb);
}

bool imgImagesCollide(int image1, float x1, float y1, int frame1, int image2, float x2, float y2,
                      int frame2) {
  float sx = 1, sy = 1;
  gfxGetScale(sx, sy);
  float rot = gfxGetRotation();
  return imgImagesCollide2(image1, x1, y1, frame1, rot, sx, sy, image2, x2, y2, frame2, rot, sx, sy);
}
