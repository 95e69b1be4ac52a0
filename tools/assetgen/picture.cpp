// Stand-in pictures: labelled shapes on a transparent surround, or opaque
// gradient backgrounds, and their PNG, JPEG and BMP encoders.
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>

#include "assetgen/assetgen.h"

namespace assetgen {
namespace {

struct Rgb {
  uint8_t r, g, b;
};

// Hue in degrees; every channel stays well above black (JPEG masking turns
// pure black transparent).
Rgb hsv(float h, float s, float v) {
  h = std::fmod(h, 360.0f);
  if (h < 0) h += 360.0f;
  float c = v * s, x = c * (1 - std::fabs(std::fmod(h / 60.0f, 2.0f) - 1)), m = v - c;
  float r = 0, g = 0, b = 0;
  switch (static_cast<int>(h / 60.0f)) {
    case 0: r = c; g = x; break;
    case 1: r = x; g = c; break;
    case 2: g = c; b = x; break;
    case 3: g = x; b = c; break;
    case 4: r = x; b = c; break;
    default: r = c; b = x; break;
  }
  auto ch = [m](float f) { return static_cast<uint8_t>(std::clamp((f + m) * 255.0f + 0.5f, 24.0f, 255.0f)); };
  return {ch(r), ch(g), ch(b)};
}

uint32_t pack(Rgb c, uint8_t a = 255) {
  uint8_t px[4] = {c.r, c.g, c.b, a};
  uint32_t v;
  std::memcpy(&v, px, 4);
  return v;
}

// 3x5 digits, one row a byte, bit 2 = left column.
constexpr uint8_t kDigits[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};

class Canvas {
 public:
  Canvas(Picture& p) : w_(p.width), px_(reinterpret_cast<uint32_t*>(p.rgba.data())) {}
  void fill(int x0, int x1, int y, uint32_t c) {
    if (x1 > x0) std::fill(px_ + static_cast<size_t>(y) * w_ + x0, px_ + static_cast<size_t>(y) * w_ + x1, c);
  }
  void rect(int x, int y, int w, int h, uint32_t c) {
    for (int j = 0; j < h; ++j) fill(x, x + w, y + j, c);
  }
  // A rounded rectangle at (x, y), size w x h, corner radius r.
  void roundRect(int x, int y, int w, int h, int r, uint32_t c) {
    for (int j = 0; j < h; ++j) {
      float cy = 0;
      if (j < r) cy = r - j - 0.5f;
      else if (j >= h - r) cy = j + 0.5f - (h - r);
      int in = 0;
      if (cy > 0) in = static_cast<int>(std::ceil(r - 0.5f - std::sqrt(std::max(0.0f, r * r - cy * cy))));
      fill(x + in, x + w - in, y + j, c);
    }
  }
  // The number centred in the box; nothing when it does not fit.
  void number(int n, int bx, int by, int bw, int bh, int cap, uint32_t c) {
    std::string s = std::to_string(n);
    int textW = static_cast<int>(s.size()) * 4 - 1;
    int scale = std::min({(bw - 2) / textW, (bh - 2) / 5, std::max(1, cap)});
    if (scale < 1) return;
    int x = bx + (bw - textW * scale) / 2, y = by + (bh - 5 * scale) / 2;
    for (char ch : s) {
      const uint8_t* g = kDigits[ch - '0'];
      for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col)
          if (g[row] & (4 >> col)) rect(x + col * scale, y + row * scale, scale, scale, c);
      x += 4 * scale;
    }
  }

 private:
  int w_;
  uint32_t* px_;
};

float baseHue(const Asset& a) { return static_cast<float>(pathHash(a.path) % 360); }

// Cells step round the colour wheel so neighbouring frames differ visibly.
float cellHue(const Asset& a, int cell) { return baseHue(a) + 47.0f * cell; }

void drawShape(Canvas& cv, const Asset& a, int cell, int ox, int oy) {
  int cw = a.width, ch = a.height;
  int ix = cw >= 5 ? 2 : cw >= 3 ? 1 : 0;
  int iy = ch >= 5 ? 2 : ch >= 3 ? 1 : 0;
  int bw = cw - 2 * ix, bh = ch - 2 * iy;
  int r = std::min(bw, bh) / 4;
  float hue = cellHue(a, cell);
  Rgb body = hsv(hue, 0.55f, 0.9f);
  if (std::min(bw, bh) >= 8) {
    cv.roundRect(ox + ix, oy + iy, bw, bh, r, pack(hsv(hue, 0.7f, 0.45f)));
    cv.roundRect(ox + ix + 1, oy + iy + 1, bw - 2, bh - 2, std::max(0, r - 1), pack(body));
  } else {
    cv.roundRect(ox + ix, oy + iy, bw, bh, r, pack(body));
  }
  cv.number(cell, ox + ix, oy + iy, bw, bh, std::min(cw, ch) / 12, pack({40, 40, 48}));
}

void drawBackground(Canvas& cv, const Asset& a, int cell, int ox, int oy) {
  float hue = cellHue(a, cell);
  Rgb top = hsv(hue, 0.5f, 0.9f), bottom = hsv(hue + 30.0f, 0.6f, 0.35f);
  for (int j = 0; j < a.height; ++j) {
    float t = a.height > 1 ? static_cast<float>(j) / (a.height - 1) : 0;
    auto mix = [t](uint8_t p, uint8_t q) { return static_cast<uint8_t>(p + (q - p) * t + 0.5f); };
    Rgb c{mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b)};
    cv.fill(ox, ox + a.width, oy + j, pack(c));
    // Faint stripes every 128 px, so panning and stretching show.
    Rgb s{static_cast<uint8_t>(std::min(255, c.r + 24)), static_cast<uint8_t>(std::min(255, c.g + 24)),
          static_cast<uint8_t>(std::min(255, c.b + 24))};
    for (int x = 0; x < a.width; x += 128) cv.fill(ox + x, ox + std::min(a.width, x + 2), oy + j, pack(s));
  }
  if (a.cells > 1) cv.number(cell, ox, oy, a.width, a.height, std::min(a.width, a.height) / 16, pack({40, 40, 48}));
}

}  // namespace

// As few rows as the width allows, then the rows filled evenly: a long strip
// leaves no near-empty last row for the game to decode.
int stripColumns(int cellW, int cells) {
  cells = std::max(1, cells);
  int widest = std::clamp(kMaxPictureWidth / std::max(1, cellW), 1, cells);
  int rows = (cells + widest - 1) / widest;
  return (cells + rows - 1) / rows;
}

Picture renderPicture(const Asset& a) {
  Picture p;
  int cols = stripColumns(a.width, a.cells);
  int rows = (a.cells + cols - 1) / cols;
  p.width = cols * a.width;
  p.height = rows * a.height;
  p.rgba.resize(static_cast<size_t>(p.width) * p.height * 4);
  Canvas cv(p);
  // JPEG has no alpha: a dark grey surround that masking leaves alone.
  uint32_t surround = a.kind == Kind::Jpeg ? pack({16, 16, 16}) : pack({0, 0, 0}, 0);
  cv.rect(0, 0, p.width, p.height, surround);
  for (int i = 0; i < a.cells; ++i) {
    int ox = (i % cols) * a.width, oy = (i / cols) * a.height;
    if (a.width >= kBackgroundWidth) drawBackground(cv, a, i, ox, oy);
    else drawShape(cv, a, i, ox, oy);
  }
  return p;
}

namespace {
struct File {
  std::FILE* f;
  explicit File(const std::filesystem::path& p) : f(std::fopen(p.c_str(), "wb")) {}
  ~File() { if (f) std::fclose(f); }
  bool close() {
    bool ok = f && std::fflush(f) == 0 && !std::ferror(f);
    if (f) ok = std::fclose(f) == 0 && ok;
    f = nullptr;
    return ok;
  }
};

void pngError(png_structp png, png_const_charp) { std::longjmp(*static_cast<std::jmp_buf*>(png_get_error_ptr(png)), 1); }
void pngWarning(png_structp, png_const_charp) {}

// No C++ objects with destructors live across the setjmp.
bool pngEncode(std::FILE* f, const Indexed* p) {
  std::jmp_buf jb;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &jb, pngError, pngWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(jb)) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return false;
  }
  png_init_io(png, f);
  // One byte a pixel, no filter (what palettes want), and the fastest deflate
  // that still finds the repeats between the cells of a strip.
  png_set_filter(png, 0, PNG_FILTER_NONE);
  png_set_compression_level(png, 1);
  png_set_IHDR(png, info, p->width, p->height, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color plte[256];
  png_byte trns[256];
  int translucent = 0;
  const int entries = static_cast<int>(p->palette.size());
  for (int i = 0; i < entries; ++i) {
    plte[i] = {p->palette[i][0], p->palette[i][1], p->palette[i][2]};
    trns[i] = p->palette[i][3];
    if (trns[i] < 255) translucent = i + 1;
  }
  png_set_PLTE(png, info, plte, entries);
  if (translucent) png_set_tRNS(png, info, trns, translucent, nullptr);
  png_write_info(png, info);
  for (int y = 0; y < p->height; ++y)
    png_write_row(png, p->index.data() + static_cast<size_t>(y) * p->width);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

struct JpegErr {
  jpeg_error_mgr mgr;
  std::jmp_buf jb;
};
void jpegError(j_common_ptr c) { std::longjmp(reinterpret_cast<JpegErr*>(c->err)->jb, 1); }

bool jpegEncode(std::FILE* f, const Picture* p, uint8_t* row) {
  jpeg_compress_struct cinfo;
  JpegErr err;
  cinfo.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = jpegError;
  if (setjmp(err.jb)) {
    jpeg_destroy_compress(&cinfo);
    return false;
  }
  jpeg_create_compress(&cinfo);
  jpeg_stdio_dest(&cinfo, f);
  cinfo.image_width = p->width;
  cinfo.image_height = p->height;
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, 98, TRUE);
  // High quality and full-resolution colour: little ringing at the shape
  // edges, so the dark surround never rings down to pure black.
  for (int i = 0; i < cinfo.num_components; ++i)
    cinfo.comp_info[i].h_samp_factor = cinfo.comp_info[i].v_samp_factor = 1;
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    const uint8_t* src = p->rgba.data() + static_cast<size_t>(cinfo.next_scanline) * p->width * 4;
    for (int x = 0; x < p->width; ++x) std::memcpy(row + x * 3, src + x * 4, 3);
    JSAMPROW rp = row;
    jpeg_write_scanlines(&cinfo, &rp, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  return true;
}

void put16(std::vector<uint8_t>& b, uint32_t v) { b.push_back(v & 255); b.push_back((v >> 8) & 255); }
void put32(std::vector<uint8_t>& b, uint32_t v) { put16(b, v & 0xffff); put16(b, v >> 16); }
}  // namespace

bool writePng(const std::filesystem::path& file, const Picture& p, std::string& err) {
  Indexed ix;
  palettise(p, ix);
  File f(file);
  if (!f.f || !pngEncode(f.f, &ix) || !f.close()) { err = "cannot write PNG"; return false; }
  return true;
}

bool writeJpeg(const std::filesystem::path& file, const Picture& p, std::string& err) {
  File f(file);
  std::vector<uint8_t> row(static_cast<size_t>(p.width) * 3);
  if (!f.f || !jpegEncode(f.f, &p, row.data()) || !f.close()) { err = "cannot write JPEG"; return false; }
  return true;
}

// 32-bit BGRA with a V4 header, so readers see the alpha mask.
bool writeBmp(const std::filesystem::path& file, const Picture& p, std::string& err) {
  const uint32_t headers = 14 + 108, data = static_cast<uint32_t>(p.rgba.size());
  std::vector<uint8_t> b;
  b.reserve(headers + data);
  b.push_back('B'); b.push_back('M');
  put32(b, headers + data); put32(b, 0); put32(b, headers);
  put32(b, 108); put32(b, p.width); put32(b, p.height);    // bottom-up rows
  put16(b, 1); put16(b, 32); put32(b, 3 /*BI_BITFIELDS*/); put32(b, data);
  put32(b, 2835); put32(b, 2835); put32(b, 0); put32(b, 0);
  put32(b, 0x00ff0000); put32(b, 0x0000ff00); put32(b, 0x000000ff); put32(b, 0xff000000);
  put32(b, 0x73524742 /*sRGB*/);
  b.resize(b.size() + 36 + 12, 0);   // endpoints and gamma, unused with sRGB
  for (int y = p.height - 1; y >= 0; --y) {
    const uint8_t* s = p.rgba.data() + static_cast<size_t>(y) * p.width * 4;
    for (int x = 0; x < p.width; ++x, s += 4) {
      b.push_back(s[2]); b.push_back(s[1]); b.push_back(s[0]); b.push_back(s[3]);
    }
  }
  File f(file);
  if (!f.f || std::fwrite(b.data(), 1, b.size(), f.f) != b.size() || !f.close()) {
    err = "cannot write BMP";
    return false;
  }
  return true;
}

}  // namespace assetgen
