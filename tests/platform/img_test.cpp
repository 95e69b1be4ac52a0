// Picture loading, strips, masking, handles and pixel-exact collision.
#include <gtest/gtest.h>
#include <png.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

// clang-format off
#include <jpeglib.h>
// clang-format on

#include "platform/common/image.h"
#include "platform/headless/headless.h"
#include "platform/gfx.h"
#include "platform/img.h"
#include "platform/rt.h"

namespace {

uint32_t rgbaOf(int r, int g, int b, int a) {
  return static_cast<uint32_t>(r) << 24 | static_cast<uint32_t>(g) << 16 |
         static_cast<uint32_t>(b) << 8 | static_cast<uint32_t>(a);
}

// Every file case runs twice: decoded at load as the game does, and checked
// at load but decoded when first read as the headless backend does; the two
// must never differ.
class ImgFiles : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/ff_img_test_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    hl::decodePicturesWhenNeeded(GetParam());
  }
  void TearDown() override {
    hl::decodePicturesWhenNeeded(true);
    imgFindSolidWhenChecking(false);
    imgKeepDecoded(false);
    imgForgetKept();
    std::filesystem::remove_all(dir_);
  }
  std::string path(const std::string& name) const { return dir_ + "/" + name; }

  // Raw rows in the PNG's own layout (colour type and bit depth as given).
  std::string writePng(const std::string& name, int w, int h, int colorType, int depth,
                       const std::vector<uint8_t>& raw, const std::vector<png_color>& palette = {},
                       const std::vector<uint8_t>& trns = {}) {
    std::string p = path(name);
    FILE* f = std::fopen(p.c_str(), "wb");
    EXPECT_NE(f, nullptr);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, f);
    png_set_IHDR(png, info, w, h, depth, colorType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (!palette.empty()) png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    if (!trns.empty())
      png_set_tRNS(png, info, trns.data(), static_cast<int>(trns.size()), nullptr);
    png_write_info(png, info);
    size_t stride = raw.size() / h;
    for (int y = 0; y < h; ++y) png_write_row(png, raw.data() + y * stride);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return p;
  }
  std::string writeRgbaPng(const std::string& name, int w, int h, const std::vector<uint8_t>& rgba) {
    return writePng(name, w, h, PNG_COLOR_TYPE_RGBA, 8, rgba);
  }

  // Full quality, no chroma subsampling: flat 8x8 blocks come back exact.
  std::string writeJpeg(const std::string& name, int w, int h, const std::vector<uint8_t>& rgb) {
    std::string p = path(name);
    FILE* f = std::fopen(p.c_str(), "wb");
    EXPECT_NE(f, nullptr);
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    jpeg_stdio_dest(&c, f);
    c.image_width = w;
    c.image_height = h;
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 100, TRUE);
    for (int i = 0; i < c.num_components; ++i)
      c.comp_info[i].h_samp_factor = c.comp_info[i].v_samp_factor = 1;
    jpeg_start_compress(&c, TRUE);
    while (c.next_scanline < c.image_height) {
      JSAMPROW row = const_cast<uint8_t*>(rgb.data() + c.next_scanline * w * 3);
      jpeg_write_scanlines(&c, &row, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    std::fclose(f);
    return p;
  }

  std::string writeBytes(const std::string& name, const std::string& bytes) {
    std::string p = path(name);
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }
  static std::string readBytes(const std::string& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }

  // 16x8 RGB: left 8x8 block pure black, right block near-black grey 4.
  std::vector<uint8_t> blackAndNearBlack() const {
    std::vector<uint8_t> rgb(16 * 8 * 3, 0);
    for (int y = 0; y < 8; ++y)
      for (int x = 8; x < 16; ++x)
        for (int c = 0; c < 3; ++c) rgb[(y * 16 + x) * 3 + c] = 4;
    return rgb;
  }

  std::string dir_;
};
INSTANTIATE_TEST_SUITE_P(Decode, ImgFiles, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "WhenRead" : "AtLoad"; });

// --- strips -------------------------------------------------------------------

TEST_P(ImgFiles, StripCutsCellsAcrossRowsAndBlanksCellsPastTheEnd) {
  // 3 x 2 cells of 4x3, red = 10 * (cell + 1), green = x within the cell.
  const int cw = 4, ch = 3, w = 12, h = 6;
  std::vector<uint8_t> rgba(w * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int cell = (y / ch) * 3 + x / cw;
      uint8_t* p = &rgba[(y * w + x) * 4];
      p[0] = static_cast<uint8_t>(10 * (cell + 1));
      p[1] = static_cast<uint8_t>(x % cw);
      p[2] = static_cast<uint8_t>(y % ch);
      p[3] = 255;
    }
  std::string file = writeRgbaPng("strip.png", w, h, rgba);

  int whole = imgLoadImage(file);
  ASSERT_NE(whole, 0);
  EXPECT_EQ(imgWidth(whole), 12);
  EXPECT_EQ(imgHeight(whole), 6);
  EXPECT_EQ(imgFrames(whole), 1);

  // Cells 1..6: the last one lies past the picture.
  int strip = imgLoadAnimImage(file, cw, ch, 1, 6);
  ASSERT_NE(strip, 0);
  EXPECT_EQ(imgWidth(strip), 4);
  EXPECT_EQ(imgHeight(strip), 3);
  EXPECT_EQ(imgFrames(strip), 6);
  for (int f = 0; f < 5; ++f) {
    SCOPED_TRACE(f);
    EXPECT_EQ(imgPixel(strip, f, 0, 0), rgbaOf(10 * (f + 2), 0, 0, 255));
    EXPECT_EQ(imgPixel(strip, f, 3, 2), rgbaOf(10 * (f + 2), 3, 2, 255));
  }
  for (int y = 0; y < ch; ++y)
    for (int x = 0; x < cw; ++x) EXPECT_EQ(imgPixel(strip, 5, x, y), 0u);
  EXPECT_EQ(imgPixel(strip, 6, 0, 0), 0u);    // no such frame
  EXPECT_EQ(imgPixel(strip, 0, 4, 0), 0u);    // outside the cell
  EXPECT_EQ(imgPixel(strip, 0, -1, 0), 0u);

  // The file holds cells 0..5: a strip asking for cell 6 is not whole.
  EXPECT_TRUE(imgFramesWhole(whole));
  EXPECT_FALSE(imgFramesWhole(strip));
  EXPECT_TRUE(imgFramesWhole(imgLoadAnimImage(file, cw, ch, 0, 6)));
  EXPECT_FALSE(imgFramesWhole(imgLoadAnimImage(file, 13, 3, 0, 1))) << "a cell wider than the file";

  // A cell that hangs over the right edge keeps its inside part.
  int wide = imgLoadAnimImage(file, 8, 3, 0, 2);
  ASSERT_NE(wide, 0);
  EXPECT_EQ(imgPixel(wide, 0, 7, 0), rgbaOf(20, 3, 0, 255));
  EXPECT_EQ(imgPixel(wide, 1, 0, 0), rgbaOf(40, 0, 0, 255));   // second row, cell 3
}

// Each cell of a loaded strip is tested by its own pixels (where in the
// sheet they lie), the cell past the file's end by none.
TEST_P(ImgFiles, StripCellsCollideByTheirOwnPixels) {
  const int cw = 4, ch = 3, w = 12, h = 6;
  std::vector<uint8_t> rgba(w * h * 4, 0);
  const int solidAt[5][2] = {{0, 0}, {3, 2}, {1, 1}, {2, 0}, {0, 2}};   // cell -> its one solid pixel
  for (int c = 0; c < 5; ++c) {
    const int x = (c % 3) * cw + solidAt[c][0], y = (c / 3) * ch + solidAt[c][1];
    rgba[(y * w + x) * 4 + 3] = 255;
  }
  const int strip = imgLoadAnimImage(writeRgbaPng("cells.png", w, h, rgba), cw, ch, 1, 6);
  ASSERT_NE(strip, 0);
  const int dot = imgCreateImage(1, 1);
  const uint8_t solid[4] = {255, 255, 255, 255};
  imgWritePixels(dot, 0, solid);
  for (int f = 0; f < 6; ++f)
    for (int c = 1; c < 5; ++c) {
      SCOPED_TRACE(testing::Message() << "frame " << f << ", pixel of cell " << c);
      const bool hit = imgImagesCollide2(strip, 0, 0, f, 0, 1, 1, dot, static_cast<float>(solidAt[c][0]),
                                         static_cast<float>(solidAt[c][1]), 0, 0, 1, 1);
      EXPECT_EQ(hit, f + 1 == c);
    }
  // Kept decoded, the file's pixels are shared by loads that cut them other
  // ways and by a load after the last is released: each tested by its cells.
  imgKeepDecoded(true);
  const std::string file = path("cells.png");
  int loads[] = {imgLoadAnimImage(file, cw, ch, 1, 6), imgLoadImage(file), imgLoadAnimImage(file, 8, 3, 0, 2), 0};
  rtReleaseHandle(loads[0]);
  loads[3] = imgLoadAnimImage(file, cw, ch, 0, 3);
  for (int k : {1, 2, 3}) {
    const int img = loads[k];
    ASSERT_NE(img, 0);
    for (int f = 0; f < imgFrames(img); ++f)
      for (int y = 0; y < imgHeight(img); ++y)
        for (int x = 0; x < imgWidth(img); ++x) {
          SCOPED_TRACE(testing::Message() << "load " << k << ", frame " << f << " at " << x << "," << y);
          const bool solidHere = (imgPixel(img, f, x, y) & 0xff) >= 128;
          EXPECT_EQ(imgImagesCollide2(img, 0, 0, f, 0, 1, 1, dot, static_cast<float>(x), static_cast<float>(y), 0,
                                      0, 1, 1),
                    solidHere);
        }
  }
}

// With the solid pixels found at the check, a strip still waiting for its
// pixels is hit where its decoded pixels count (alpha 128 up, masked black
// clear), whatever the cells' width against the 64-pixel words: cut three
// ways, with a short last row of cells and cells past the end.
TEST_P(ImgFiles, SolidPixelsFoundAtTheCheckAreTheDecodedOnes) {
  imgFindSolidWhenChecking(true);
  const int w = 150, h = 40;
  std::mt19937 rng(62);
  std::vector<uint8_t> rgba(w * h * 4), rgb(w * h * 3);
  const uint8_t alphas[] = {0, 0, 100, 127, 128, 200, 255, 255};
  for (int i = 0; i < w * h; ++i) {
    const bool black = rng() % 3 == 0;
    for (int c = 0; c < 3; ++c) {
      rgba[i * 4 + c] = black ? 0 : static_cast<uint8_t>(rng() % 256);
      rgb[i * 3 + c] = black ? 0 : static_cast<uint8_t>(1 + rng() % 255);
    }
    rgba[i * 4 + 3] = alphas[rng() % 8];
  }
  const std::string withAlpha = writeRgbaPng("alpha.png", w, h, rgba);
  const std::string noAlpha = writePng("rgb.png", w, h, PNG_COLOR_TYPE_RGB, 8, rgb);
  const int dot = imgCreateImage(1, 1);
  const uint8_t solid[4] = {255, 255, 255, 255};
  imgWritePixels(dot, 0, solid);
  struct Cut { int cw, ch, first, count; } cuts[] = {{70, 13, 1, 6}, {64, 20, 0, 5}, {37, 7, 3, 24}};
  struct File { const std::string& path; int flags; bool alpha; } files[] = {
      {withAlpha, IMG_DEFAULT, true}, {noAlpha, IMG_MASKED, false}, {noAlpha, IMG_FILTERED, false}};
  for (const File& file : files)
    for (const Cut& cut : cuts) {
      SCOPED_TRACE(testing::Message() << file.path << " flags " << file.flags << ", cells " << cut.cw << "x"
                                      << cut.ch << " from " << cut.first);
      const int img = imgLoadAnimImage(file.path, cut.cw, cut.ch, cut.first, cut.count, file.flags);
      ASSERT_NE(img, 0);
      const int perRow = w / cut.cw;
      for (int f = 0; f < cut.count; ++f) {
        const int cell = cut.first + f, left = (cell % perRow) * cut.cw, top = (cell / perRow) * cut.ch;
        int wrong = 0;
        for (int y = 0; y < cut.ch; ++y)
          for (int x = 0; x < cut.cw; ++x) {
            const int sx = left + x, sy = top + y;
            bool counts = false;
            if (sx < w && sy < h) {
              const int i = sy * w + sx;
              counts = file.alpha                ? rgba[i * 4 + 3] >= 128
                       : file.flags & IMG_MASKED ? (rgb[i * 3] | rgb[i * 3 + 1] | rgb[i * 3 + 2]) != 0
                                                 : true;
            }
            wrong += imgImagesCollide2(img, 0, 0, f, 0, 1, 1, dot, static_cast<float>(x), static_cast<float>(y),
                                       0, 0, 1, 1) != counts;
          }
        EXPECT_EQ(wrong, 0) << "frame " << f;
      }
      rtReleaseHandle(img);
    }
}

TEST_P(ImgFiles, StripRejectsNonsenseCells) {
  std::string file = writeRgbaPng("one.png", 2, 2, std::vector<uint8_t>(16, 255));
  struct Case { int cw, ch, first, count; } cases[] = {
      {0, 2, 0, 1}, {2, -1, 0, 1}, {2, 2, -1, 1}, {2, 2, 0, 0}, {2, 2, 0, -5}, {2, 2, 0, 1 << 30}};
  const int live = rtLiveHandles(RT_IMAGE);
  for (auto& c : cases) EXPECT_EQ(imgLoadAnimImage(file, c.cw, c.ch, c.first, c.count), 0);
  EXPECT_EQ(rtLiveHandles(RT_IMAGE), live);
}

// --- decoding and masking ---------------------------------------------------------

TEST_P(ImgFiles, PngColourKindsAllDecodeToRgba) {
  // Every kind holds the same two pixels: pure black, then (200, 100, 50).
  struct Kind {
    const char* name;
    int colorType, depth;
    std::vector<uint8_t> raw;
    std::vector<png_color> palette;
    uint32_t second;
  } kinds[] = {
      {"rgb8.png", PNG_COLOR_TYPE_RGB, 8, {0, 0, 0, 200, 100, 50}, {}, rgbaOf(200, 100, 50, 255)},
      {"rgb16.png", PNG_COLOR_TYPE_RGB, 16, {0, 0, 0, 0, 0, 0, 200, 0, 100, 0, 50, 0}, {},
       rgbaOf(200, 100, 50, 255)},
      {"grey8.png", PNG_COLOR_TYPE_GRAY, 8, {0, 150}, {}, rgbaOf(150, 150, 150, 255)},
      {"grey1.png", PNG_COLOR_TYPE_GRAY, 1, {0x40}, {}, rgbaOf(255, 255, 255, 255)},
      {"pal.png", PNG_COLOR_TYPE_PALETTE, 8, {0, 1}, {{0, 0, 0}, {200, 100, 50}},
       rgbaOf(200, 100, 50, 255)},
  };
  for (auto& k : kinds) {
    SCOPED_TRACE(k.name);
    std::string file = writePng(k.name, 2, 1, k.colorType, k.depth, k.raw, k.palette);
    int w = 0, h = 0;
    bool alpha = true;
    std::vector<uint8_t> rgba;
    ASSERT_TRUE(decodePictureFile(file, w, h, rgba, alpha));
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 1);
    EXPECT_FALSE(alpha);
    int img = imgLoadImage(file);   // no alpha channel: black masked
    EXPECT_EQ(imgPixel(img, 0, 0, 0), rgbaOf(0, 0, 0, 0));
    EXPECT_EQ(imgPixel(img, 0, 1, 0), k.second);
  }
}

TEST_P(ImgFiles, AlphaChannelAndTrnsAreKeptAndNeverMasked) {
  // RGBA: opaque black stays opaque, partial alpha survives.
  std::string rgbaFile = writeRgbaPng("a.png", 2, 1, {0, 0, 0, 255, 10, 20, 30, 77});
  int a = imgLoadImage(rgbaFile);
  EXPECT_EQ(imgPixel(a, 0, 0, 0), rgbaOf(0, 0, 0, 255));
  EXPECT_EQ(imgPixel(a, 0, 1, 0), rgbaOf(10, 20, 30, 77));

  // Grey + alpha.
  std::string ga = writePng("ga.png", 1, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 8, {90, 40});
  EXPECT_EQ(imgPixel(imgLoadImage(ga), 0, 0, 0), rgbaOf(90, 90, 90, 40));

  // Palette with tRNS: entry 1 half transparent, black entry 0 opaque.
  std::string pal = writePng("t.png", 2, 1, PNG_COLOR_TYPE_PALETTE, 8, {0, 1},
                             {{0, 0, 0}, {9, 8, 7}}, {255, 128});
  int w = 0, h = 0;
  bool alpha = false;
  std::vector<uint8_t> rgba;
  ASSERT_TRUE(decodePictureFile(pal, w, h, rgba, alpha));
  EXPECT_TRUE(alpha);
  int t = imgLoadImage(pal);
  EXPECT_EQ(imgPixel(t, 0, 0, 0), rgbaOf(0, 0, 0, 255));
  EXPECT_EQ(imgPixel(t, 0, 1, 0), rgbaOf(9, 8, 7, 128));
}

TEST_P(ImgFiles, MaskingFollowsTheFlagsForPngAndJpeg) {
  std::vector<uint8_t> rgb = blackAndNearBlack();
  std::string png = writePng("m.png", 16, 8, PNG_COLOR_TYPE_RGB, 8, rgb);
  std::string jpg = writeJpeg("m.jpg", 16, 8, rgb);
  struct Case { int flags; int blackAlpha; } cases[] = {
      {IMG_DEFAULT, 0}, {IMG_MASKED, 0}, {IMG_MASKED | IMG_FILTERED, 0}, {IMG_FILTERED, 255}, {0, 255}};
  for (const std::string& file : {png, jpg}) {
    for (auto& c : cases) {
      SCOPED_TRACE(file + " flags " + std::to_string(c.flags));
      int img = imgLoadImage(file, c.flags);
      ASSERT_NE(img, 0);
      EXPECT_EQ(imgWidth(img), 16);
      EXPECT_EQ(imgHeight(img), 8);
      EXPECT_EQ(imgPixel(img, 0, 3, 3), rgbaOf(0, 0, 0, c.blackAlpha));
      EXPECT_EQ(imgPixel(img, 0, 12, 3), rgbaOf(4, 4, 4, 255));   // near-black is not black
      // Strips mask the same way.
      int strip = imgLoadAnimImage(file, 8, 8, 0, 2, c.flags);
      EXPECT_EQ(imgPixel(strip, 0, 3, 3) & 0xff, static_cast<uint32_t>(c.blackAlpha));
      EXPECT_EQ(imgPixel(strip, 1, 3, 3) & 0xff, 255u);
    }
  }
}

TEST_P(ImgFiles, BmpAndTgaRowsLandTheRightWayUp) {
  // 2x2: top row red, green; bottom row blue, white. Stored bottom-up unless flagged.
  const uint8_t top[2][3] = {{255, 0, 0}, {0, 255, 0}}, bottom[2][3] = {{0, 0, 255}, {255, 255, 255}};
  auto le = [](std::string& s, uint32_t v, int n) {
    for (int i = 0; i < n; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
  };
  auto bgrRow = [](std::string& s, const uint8_t (*row)[3], int bytes, int pad) {
    for (int x = 0; x < 2; ++x) {
      s += static_cast<char>(row[x][2]);
      s += static_cast<char>(row[x][1]);
      s += static_cast<char>(row[x][0]);
      if (bytes == 4) s += static_cast<char>(200);
    }
    s.append(pad, '\0');
  };
  auto bmp = [&](int bpp, bool topDown) {
    int bytes = bpp / 8, stride = (2 * bytes + 3) & ~3;
    std::string s = "BM";
    le(s, 54 + stride * 2, 4); le(s, 0, 4); le(s, 54, 4);
    le(s, 40, 4); le(s, 2, 4); le(s, topDown ? static_cast<uint32_t>(-2) : 2, 4);
    le(s, 1, 2); le(s, bpp, 2); le(s, 0, 4); le(s, stride * 2, 4);
    le(s, 2835, 4); le(s, 2835, 4); le(s, 0, 4); le(s, 0, 4);
    bgrRow(s, topDown ? top : bottom, bytes, stride - 2 * bytes);
    bgrRow(s, topDown ? bottom : top, bytes, stride - 2 * bytes);
    return s;
  };
  auto tga = [&](int bpp, bool topDown) {
    std::string s;
    s += '\0'; s += '\0'; s += '\2';
    s.append(9, '\0');
    le(s, 2, 2); le(s, 2, 2);
    s += static_cast<char>(bpp);
    s += static_cast<char>((topDown ? 0x20 : 0) | (bpp == 32 ? 8 : 0));
    bgrRow(s, topDown ? top : bottom, bpp / 8, 0);
    bgrRow(s, topDown ? bottom : top, bpp / 8, 0);
    return s;
  };
  struct Case { const char* name; std::string bytes; int alpha; } cases[] = {
      {"b24.bmp", bmp(24, false), 255}, {"b32.bmp", bmp(32, true), 200},
      {"t24.tga", tga(24, false), 255}, {"t32.TGA", tga(32, true), 200}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    int img = imgLoadImage(writeBytes(c.name, c.bytes));
    ASSERT_NE(img, 0);
    EXPECT_EQ(imgWidth(img), 2);
    EXPECT_EQ(imgHeight(img), 2);
    EXPECT_EQ(imgPixel(img, 0, 0, 0), rgbaOf(255, 0, 0, c.alpha));
    EXPECT_EQ(imgPixel(img, 0, 1, 0), rgbaOf(0, 255, 0, c.alpha));
    EXPECT_EQ(imgPixel(img, 0, 0, 1), rgbaOf(0, 0, 255, c.alpha));
    EXPECT_EQ(imgPixel(img, 0, 1, 1), rgbaOf(255, 255, 255, c.alpha));
  }
}

TEST_P(ImgFiles, BrokenOrMissingFilesGiveNoImage) {
  std::vector<uint8_t> rgba(32 * 32 * 4, 200);
  std::string png = readBytes(writeRgbaPng("good.png", 32, 32, rgba));
  std::vector<uint8_t> rgb(32 * 32 * 3);
  for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<uint8_t>(i * 7);
  std::string jpg = readBytes(writeJpeg("good.jpg", 32, 32, rgb));
  std::string pngBadCrc = png;
  pngBadCrc[45] = static_cast<char>(pngBadCrc[45] ^ 0x55);   // inside the image data
  std::string bmpShort = "BM";
  bmpShort.append(60, '\0');
  std::string hugePng = png;
  hugePng[16] = 0x7f;   // width far past any real picture

  struct Case { const char* name; std::string bytes; } cases[] = {
      {"half.png", png.substr(0, png.size() / 2)},
      {"head.png", png.substr(0, 8)},
      {"crc.png", pngBadCrc},
      {"huge.png", hugePng},
      {"half.jpg", jpg.substr(0, jpg.size() / 2)},
      {"head.jpg", jpg.substr(0, 3)},
      {"short.bmp", bmpShort},
      {"empty.png", ""},
      {"text.png", "not a picture at all"},
      {"short.tga", std::string("\0\0\2", 3)},
  };
  const int live = rtLiveHandles(RT_IMAGE);
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string file = writeBytes(c.name, c.bytes);
    EXPECT_EQ(imgLoadImage(file), 0);
    EXPECT_EQ(imgLoadAnimImage(file, 4, 4, 0, 2), 0);
  }
  EXPECT_EQ(imgLoadImage(path("missing.png")), 0);
  EXPECT_EQ(imgLoadImage(dir_), 0);   // a folder
  EXPECT_EQ(rtLiveHandles(RT_IMAGE), live);
  // The good ones still load after all that.
  EXPECT_NE(imgLoadImage(path("good.png")), 0);
  EXPECT_NE(imgLoadImage(path("good.jpg")), 0);
}

// A grey progressive JPEG of `acBands` single-coefficient AC scans after its
// DC scan, each sent in two halves (first pass and refinement): a real
// progressive file has about ten scans.
std::string progressiveJpeg(int w, int h, int acBands) {
  unsigned char* mem = nullptr;
  unsigned long size = 0;
  jpeg_compress_struct c;
  jpeg_error_mgr err;
  c.err = jpeg_std_error(&err);
  jpeg_create_compress(&c);
  jpeg_mem_dest(&c, &mem, &size);
  c.image_width = w;
  c.image_height = h;
  c.input_components = 1;
  c.in_color_space = JCS_GRAYSCALE;
  jpeg_set_defaults(&c);
  std::vector<jpeg_scan_info> scans;
  scans.push_back({1, {0}, 0, 0, 0, 0});
  for (int k = 1; k <= acBands; ++k) scans.push_back({1, {0}, k, k, 0, 1});
  for (int k = 1; k <= acBands; ++k) scans.push_back({1, {0}, k, k, 1, 0});
  if (acBands < 63) scans.push_back({1, {0}, acBands + 1, 63, 0, 0});   // the rest at once
  c.scan_info = scans.data();
  c.num_scans = static_cast<int>(scans.size());
  jpeg_start_compress(&c, TRUE);
  std::vector<uint8_t> row(static_cast<size_t>(w));
  while (c.next_scanline < c.image_height) {
    for (int x = 0; x < w; ++x) row[static_cast<size_t>(x)] = static_cast<uint8_t>((x * 5 + c.next_scanline * 3) & 255);
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&c, &r, 1);
  }
  jpeg_finish_compress(&c);
  jpeg_destroy_compress(&c);
  std::string out(reinterpret_cast<char*>(mem), size);
  std::free(mem);
  return out;
}

TEST_P(ImgFiles, AJpegOfTooManyScansIsRefusedWithItsName) {
  hl::reset();
  // 127 scans: refused, and named once however often it is asked for.
  const std::string many = writeBytes("many.jpg", progressiveJpeg(64, 64, 63));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(imgLoadImage(many), 0);
  int said = 0;
  for (const auto& e : hl::errors()) said += e == "Cannot load picture => " + many ? 1 : 0;
  EXPECT_EQ(said, 1);
  // An ordinary progressive file of 21 scans loads.
  EXPECT_NE(imgLoadImage(writeBytes("few.jpg", progressiveJpeg(64, 64, 10))), 0);
}

TEST_P(ImgFiles, APictureFileFarBiggerThanAnyPictureIsNotReadAndIsNamed) {
  hl::reset();
  // A real PNG's start, then 3 GB of nothing (sparse: costs no disk).
  std::vector<uint8_t> rgba(8 * 8 * 4, 200);
  const std::string big = writeRgbaPng("big.png", 8, 8, rgba);
  ASSERT_EQ(::truncate(big.c_str(), 3LL << 30), 0);
  EXPECT_EQ(imgLoadImage(big), 0);
  EXPECT_FALSE(imgPrepareImage(big));
  int said = 0;
  for (const auto& e : hl::errors()) said += e == "Cannot load picture => " + big ? 1 : 0;
  EXPECT_EQ(said, 1);
}

// --- handles, blank images, released images ------------------------------------------

// --- pictures kept decoded -----------------------------------------------------

TEST_P(ImgFiles, KeptPicturesLoadAsTheFileWouldAndFollowItsChanges) {
  const std::string file = writePng("k.png", 16, 8, PNG_COLOR_TYPE_RGB, 8, blackAndNearBlack());
  ASSERT_TRUE(imgPrepareImage(file, IMG_DEFAULT));
  EXPECT_TRUE(imgPrepareImage(file, IMG_DEFAULT));   // once is enough
  EXPECT_EQ(imgKeptCount(), 1);
  // Masking is part of what is kept: each flag set loads as without keeping.
  struct Case { int flags; int blackAlpha; } cases[] = {{IMG_DEFAULT, 0}, {IMG_FILTERED, 255}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.flags);
    for (int round = 0; round < 2; ++round) {
      int strip = imgLoadAnimImage(file, 8, 8, 0, 2, c.flags);
      ASSERT_NE(strip, 0);
      EXPECT_EQ(imgFrames(strip), 2);
      EXPECT_EQ(imgPixel(strip, 0, 3, 3), rgbaOf(0, 0, 0, c.blackAlpha));
      EXPECT_EQ(imgPixel(strip, 1, 3, 3), rgbaOf(4, 4, 4, 255));
      rtReleaseHandle(strip);
    }
  }
  EXPECT_EQ(imgKeptCount(), 1);   // loads only take, unless keeping is on

  // Writing into a loaded picture changes that picture alone.
  int a = imgLoadImage(file);
  int b = imgLoadImage(file);
  std::vector<uint8_t> red(16 * 8 * 4, 0);
  for (size_t i = 0; i < red.size(); i += 4) red[i] = red[i + 3] = 255;
  imgWritePixels(a, 0, red.data());
  EXPECT_EQ(imgPixel(a, 0, 3, 3), rgbaOf(255, 0, 0, 255));
  EXPECT_EQ(imgPixel(b, 0, 3, 3), rgbaOf(0, 0, 0, 0));
  int c = imgLoadImage(file);
  EXPECT_EQ(imgPixel(c, 0, 12, 3), rgbaOf(4, 4, 4, 255));

  // A file changed since it was kept loads as it now is.
  std::vector<uint8_t> white(8 * 8 * 4, 255);
  writeRgbaPng("k.png", 8, 8, white);
  int d = imgLoadImage(file);
  EXPECT_EQ(imgWidth(d), 8);
  EXPECT_EQ(imgPixel(d, 0, 3, 3), rgbaOf(255, 255, 255, 255));
  EXPECT_EQ(imgPixel(b, 0, 12, 3), rgbaOf(4, 4, 4, 255));   // loaded before: unchanged

  // Broken or missing files are not kept and still give no image.
  EXPECT_FALSE(imgPrepareImage(writeBytes("bad.png", readBytes(file).substr(0, 40))));
  EXPECT_FALSE(imgPrepareImage(path("none.png")));
  EXPECT_EQ(imgLoadImage(path("bad.png")), 0);
  imgForgetKept();
  EXPECT_EQ(imgKeptCount(), 0);
  EXPECT_EQ(imgPixel(c, 0, 12, 3), rgbaOf(4, 4, 4, 255));   // loaded pictures keep their pixels
}

TEST_P(ImgFiles, WhileKeepingALoadedFileStaysDecodedAfterItsRelease) {
  std::vector<uint8_t> rgba(4 * 4 * 4);
  for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<uint8_t>(i * 7);
  const std::string file = writeRgbaPng("r.png", 4, 4, rgba);
  imgKeepDecoded(true);
  int first = imgLoadAnimImage(file, 2, 2, 0, 4);
  imgKeepDecoded(false);
  EXPECT_EQ(imgKeptCount(), 1);
  const uint32_t want = imgPixel(first, 3, 1, 1);
  EXPECT_EQ(want, rgbaOf(rgba[60], rgba[61], rgba[62], rgba[63]));
  rtReleaseHandle(first);
  rtCollectGarbage();
  int again = imgLoadAnimImage(file, 2, 2, 0, 4);
  EXPECT_EQ(imgPixel(again, 3, 1, 1), want);
  EXPECT_TRUE(imgImagesCollide2(again, 0, 0, 3, 0, 1, 1, again, 0, 0, 3, 0, 1, 1));
}

TEST_P(ImgFiles, HandlePointsAndGettersFollowTheImage) {
  std::string file = writeRgbaPng("h.png", 15, 10, std::vector<uint8_t>(15 * 10 * 4, 255));
  int img = imgLoadAnimImage(file, 5, 10, 0, 3);
  ASSERT_TRUE(imgValid(img));
  EXPECT_EQ(imgHandleX(img), 0.0f);
  EXPECT_EQ(imgHandleY(img), 0.0f);
  imgMidHandle(img);   // of a cell, not of the picture
  EXPECT_EQ(imgHandleX(img), 2.5f);
  EXPECT_EQ(imgHandleY(img), 5.0f);
  imgSetHandle(img, -3.0f, 7.5f);
  EXPECT_EQ(imgHandleX(img), -3.0f);
  EXPECT_EQ(imgHandleY(img), 7.5f);
  EXPECT_EQ(platformImage(img)->path, file);

  rtReleaseHandle(img);
  EXPECT_FALSE(imgValid(img));
  EXPECT_EQ(imgWidth(img), 0);
  EXPECT_EQ(imgHeight(img), 0);
  EXPECT_EQ(imgFrames(img), 0);
  EXPECT_EQ(imgHandleX(img), 0.0f);
  EXPECT_EQ(imgPixel(img, 0, 0, 0), 0u);
  imgSetHandle(img, 1, 1);   // harmless on a dead handle
  imgMidHandle(0);
  EXPECT_FALSE(imgValid(0));
}

TEST(Img, CreatedImageStartsClearAndTakesWrittenFrames) {
  int img = imgCreateImage(3, 2, 2);
  ASSERT_NE(img, 0);
  EXPECT_EQ(imgFrames(img), 2);
  for (int f = 0; f < 2; ++f)
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 3; ++x) EXPECT_EQ(imgPixel(img, f, x, y), 0u);
  std::vector<uint8_t> px(3 * 2 * 4);
  for (size_t i = 0; i < px.size(); ++i) px[i] = static_cast<uint8_t>(i);
  uint32_t before = platformImage(img)->version;
  imgWritePixels(img, 1, px.data());
  EXPECT_GT(platformImage(img)->version, before);
  EXPECT_EQ(imgPixel(img, 1, 2, 1), rgbaOf(20, 21, 22, 23));
  EXPECT_EQ(imgPixel(img, 0, 2, 1), 0u);
  imgWritePixels(img, 2, px.data());   // no such frame: ignored
  imgWritePixels(img, 0, nullptr);
  EXPECT_EQ(imgPixel(img, 0, 0, 0), 0u);
  EXPECT_EQ(imgCreateImage(0, 5), 0);
  EXPECT_EQ(imgCreateImage(5, 5, 0), 0);
  EXPECT_EQ(imgCreateImage(100000, 100000), 0);
}

// A picture that could not be loaded stands in as its box: every pixel of
// its cells takes a hit, and drawn it shows that box's outline and its
// words where it takes them.
TEST(Img, AStandInTakesHitsOnItsWholeBoxAndShowsItsOutlineAndWords) {
  hl::reset();
  const int box = imgCreateStandIn(20, 10, 3);
  ASSERT_NE(box, 0);
  EXPECT_TRUE(imgIsStandIn(box));
  EXPECT_FALSE(imgIsStandIn(imgCreateImage(20, 10)));
  EXPECT_EQ(imgWidth(box), 20);
  EXPECT_EQ(imgHeight(box), 10);
  EXPECT_EQ(imgFrames(box), 3);
  EXPECT_TRUE(imgFramesWhole(box));
  EXPECT_EQ(imgPixel(box, 1, 5, 5), 0u) << "no pixels to read";
  imgMidHandle(box);
  const int dot = imgCreateImage(1, 1);
  const uint8_t solid[4] = {255, 255, 255, 255};
  imgWritePixels(dot, 0, solid);
  // Drawn at (100, 50) about its middle: x 90..109, y 45..54.
  const struct {
    float x, y, rot;
    bool hit;
  } cases[] = {
      {90, 45, 0, true},    {109, 54, 0, true},  {100, 50, 0, true}, {89, 50, 0, false},
      {110, 50, 0, false},  {100, 44, 0, false}, {100, 55, 0, false},
      {100, 58, 90, true},  {108, 50, 90, false},   // turned upright: x 95..104, y 40..59
  };
  for (int f = 0; f < 3; ++f)
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << "frame " << f << " at " << c.x << "," << c.y << " turned " << c.rot);
      EXPECT_EQ(imgImagesCollide2(box, 100, 50, f, c.rot, 1, 1, dot, c.x, c.y, 0, 0, 1, 1), c.hit);
    }
  EXPECT_FALSE(imgImagesCollide2(box, 100, 50, 3, 0, 1, 1, dot, 100, 50, 0, 0, 1, 1)) << "no such frame";

  // Drawn about its middle at (32, 32): no picture, but the outline of
  // x 22..41, y 27..36 and, for the frame that has them, its words in the
  // middle; the scale of the drawing state sizes the box, nothing else.
  hl::recordDraws(true);
  hl::composePixels(true);
  gfxOpenGraphics(64, 64, 0, 0);
  imgSetStandInWords(box, 1, "Go");
  const struct {
    int frame;
    float scale;
    float x0, y0, x1, y1;
    const char* words;
  } draws[] = {{0, 1, 22, 27, 41, 36, ""}, {1, 1, 22, 27, 41, 36, "Go"}, {2, 2, 12, 22, 51, 41, ""}};
  for (const auto& d : draws) {
    SCOPED_TRACE(testing::Message() << "frame " << d.frame << " at scale " << d.scale);
    gfxClearScreen();
    gfxSetScale(d.scale, d.scale);
    gfxDrawImage(box, 32, 32, d.frame);
    float sx = 0, sy = 0;
    gfxGetScale(sx, sy);
    EXPECT_EQ(sx, d.scale) << "the state put back";
    gfxSetScale(1, 1);
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    int lines = 0;
    std::string words;
    for (const auto& r : hl::current()) {
      EXPECT_NE(r.kind, hl::Draw::Image);
      if (r.kind == hl::Draw::Text) {
        words += r.text;
        EXPECT_GE(r.x, d.x0);
        EXPECT_LE(r.x + r.w, d.x1 + 1);
      }
      if (r.kind != hl::Draw::Line) continue;
      ++lines;
      x0 = std::min({x0, r.x, r.x2}), x1 = std::max({x1, r.x, r.x2});
      y0 = std::min({y0, r.y, r.y2}), y1 = std::max({y1, r.y, r.y2});
    }
    EXPECT_EQ(lines, 4);
    EXPECT_EQ(x0, d.x0);
    EXPECT_EQ(y0, d.y0);
    EXPECT_EQ(x1, d.x1);
    EXPECT_EQ(y1, d.y1);
    EXPECT_EQ(words, d.words);
    gfxFlip(0);
    // Its corner pixel shows, the middle of an empty box does not.
    EXPECT_NE(hl::shownPixel(static_cast<int>(d.x0), static_cast<int>(d.y0)), hl::shownPixel(0, 0));
    if (!*d.words) {
      EXPECT_EQ(hl::shownPixel(32, 31), hl::shownPixel(0, 0));
    }
  }
  hl::composePixels(false);

  EXPECT_EQ(imgCreateStandIn(0, 10), 0);
  EXPECT_EQ(imgCreateStandIn(10, 10, 0), 0);
  EXPECT_EQ(imgCreateStandIn(100000, 100000), 0);
}

// --- collision ------------------------------------------------------------------

// Test shapes made in memory: solid rectangles and discs.
int solidRect(int w, int h, uint8_t alpha = 255) {
  int img = imgCreateImage(w, h);
  std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4, 255);
  for (size_t i = 3; i < px.size(); i += 4) px[i] = alpha;
  imgWritePixels(img, 0, px.data());
  return img;
}
int disc(int d) {
  int img = imgCreateImage(d, d);
  std::vector<uint8_t> px(static_cast<size_t>(d) * d * 4, 0);
  float r = d / 2.0f;
  for (int y = 0; y < d; ++y)
    for (int x = 0; x < d; ++x) {
      float dx = x + 0.5f - r, dy = y + 0.5f - r;
      if (dx * dx + dy * dy <= r * r) px[(y * d + x) * 4 + 3] = 255;
    }
  imgWritePixels(img, 0, px.data());
  return img;
}

struct Placement {
  float x, y, rot, sx, sy;
};

TEST(ImgCollide, CasesTable) {
  const int square = solidRect(10, 10);
  const int midSquare = solidRect(10, 10);
  imgMidHandle(midSquare);
  const int round = disc(20);
  const int bar = solidRect(20, 2);        // handle at its left middle
  imgSetHandle(bar, 0, 1);
  const int faint = solidRect(10, 10, 127);
  const int justSolid = solidRect(10, 10, 128);
  struct Case {
    const char* what;
    int a;
    Placement pa;
    int b;
    Placement pb;
    bool hit;
  } cases[] = {
      {"one shared pixel column", square, {0, 0, 0, 1, 1}, square, {9, 0, 0, 1, 1}, true},
      {"edge to edge", square, {0, 0, 0, 1, 1}, square, {10, 0, 0, 1, 1}, false},
      {"corner to corner", square, {0, 0, 0, 1, 1}, square, {10, 10, 0, 1, 1}, false},
      {"apart", square, {0, 0, 0, 1, 1}, square, {40, 3, 0, 1, 1}, false},
      {"fractional overlap past a centre", square, {0, 0, 0, 1, 1}, square, {9.4f, 0, 0, 1, 1}, true},
      {"fractional overlap short of a centre", square, {0, 0, 0, 1, 1}, square, {9.6f, 0, 0, 1, 1}, false},
      {"discs overlap", round, {0, 0, 0, 1, 1}, round, {15, 0, 0, 1, 1}, true},
      {"discs meet only in transparent corners", round, {0, 0, 0, 1, 1}, round, {16, 16, 0, 1, 1}, false},
      {"alpha 127 does not count", faint, {0, 0, 0, 1, 1}, square, {5, 5, 0, 1, 1}, false},
      {"alpha 128 counts", justSolid, {0, 0, 0, 1, 1}, square, {5, 5, 0, 1, 1}, true},
      // The bar points right; 90 degrees turns it clockwise on screen, so down.
      {"bar level misses the square below", bar, {0, 0, 0, 1, 1}, square, {-2, 15, 0, 1, 1}, false},
      {"bar turned 90 reaches the square below", bar, {0, 0, 90, 1, 1}, square, {-2, 15, 0, 1, 1}, true},
      {"bar turned -90 points away from it", bar, {0, 0, -90, 1, 1}, square, {-2, 15, 0, 1, 1}, false},
      {"bar level touches the square ahead", bar, {0, 0, 0, 1, 1}, square, {15, -2, 0, 1, 1}, true},
      {"bar turned 90 leaves the square ahead", bar, {0, 0, 90, 1, 1}, square, {15, -2, 0, 1, 1}, false},
      {"square level, no contact", midSquare, {0, 0, 0, 1, 1}, midSquare, {11, 0, 0, 1, 1}, false},
      {"square turned 45 pokes a corner in", midSquare, {0, 0, 0, 1, 1}, midSquare, {11, 0, 45, 1, 1}, true},
      {"square turned 45 still too far", midSquare, {0, 0, 0, 1, 1}, midSquare, {13, 0, 45, 1, 1}, false},
      {"bar mirrored in x reaches left", bar, {0, 0, 0, -1, 1}, square, {-15, -2, 0, 1, 1}, true},
      {"bar plain misses the left square", bar, {0, 0, 0, 1, 1}, square, {-15, -2, 0, 1, 1}, false},
      {"bar mirrored in x leaves the right square", bar, {0, 0, 0, -1, 1}, square, {15, -2, 0, 1, 1}, false},
      {"bar mirrored in x then turned 90 points up", bar, {0, 0, 90, -1, 1}, square, {-2, -15, 0, 1, 1}, true},
      {"bar mirrored in y then turned 90 still points down", bar, {0, 0, 90, 1, -1}, square, {-2, -15, 0, 1, 1}, false},
      {"square mirrored in y flips upward", square, {0, 0, 0, 1, -1}, square, {0, -15, 0, 1, 1}, true},
      {"square at scale 1 falls short", square, {0, 0, 0, 1, 1}, square, {25, 0, 0, 1, 1}, false},
      {"square scaled 3 reaches", square, {0, 0, 0, 3, 1}, square, {25, 0, 0, 1, 1}, true},
      {"both scaled down apart", square, {0, 0, 0, 0.5f, 0.5f}, square, {6, 0, 0, 0.5f, 0.5f}, false},
      {"zero scale has no pixels", square, {0, 0, 0, 0, 1}, square, {0, 0, 0, 1, 1}, false},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(imgImagesCollide2(c.a, c.pa.x, c.pa.y, 0, c.pa.rot, c.pa.sx, c.pa.sy, c.b, c.pb.x,
                                c.pb.y, 0, c.pb.rot, c.pb.sx, c.pb.sy),
              c.hit);
    // The test is symmetric.
    EXPECT_EQ(imgImagesCollide2(c.b, c.pb.x, c.pb.y, 0, c.pb.rot, c.pb.sx, c.pb.sy, c.a, c.pa.x,
                                c.pa.y, 0, c.pa.rot, c.pa.sx, c.pa.sy),
              c.hit);
  }
}

TEST(ImgCollide, InvalidImagesOrFramesNeverHit) {
  const int a = solidRect(10, 10), b = solidRect(10, 10);
  EXPECT_TRUE(imgImagesCollide2(a, 0, 0, 0, 0, 1, 1, b, 0, 0, 0, 0, 1, 1));
  EXPECT_FALSE(imgImagesCollide2(a, 0, 0, 1, 0, 1, 1, b, 0, 0, 0, 0, 1, 1));
  EXPECT_FALSE(imgImagesCollide2(a, 0, 0, 0, 0, 1, 1, b, 0, 0, -1, 0, 1, 1));
  EXPECT_FALSE(imgImagesCollide2(0, 0, 0, 0, 0, 1, 1, b, 0, 0, 0, 0, 1, 1));
  EXPECT_FALSE(imgImagesCollide(a, 0, 0, 0, 987654, 0, 0, 0));
  EXPECT_FALSE(imgImagesCollide2(a, NAN, 0, 0, 0, 1, 1, b, 0, 0, 0, 0, 1, 1));
  EXPECT_FALSE(imgImagesCollide2(a, 3e30f, 0, 0, 0, 1, 1, b, 3e30f, 0, 0, 0, 1, 1e30f));
  rtReleaseHandle(b);
  EXPECT_FALSE(imgImagesCollide2(a, 0, 0, 0, 0, 1, 1, b, 0, 0, 0, 0, 1, 1));
}

TEST(ImgCollide, UsesTheCurrentRotationAndScale) {
  const int bar = solidRect(20, 2);
  imgSetHandle(bar, 0, 1);
  const int dot = solidRect(2, 2);
  imgMidHandle(dot);   // turns and mirrors in place
  // Dot 16 px below the bar's handle: reached only when turned clockwise.
  EXPECT_FALSE(imgImagesCollide(bar, 0, 0, 0, dot, 0, 16, 0));
  gfxSetRotation(90);
  EXPECT_TRUE(imgImagesCollide(bar, 0, 0, 0, dot, 0, 16, 0));
  gfxSetRotation(0);
  gfxSetScale(-1, 1);   // the bar mirrors to the left
  EXPECT_TRUE(imgImagesCollide(bar, 0, 0, 0, dot, -10, 0, 0));
  gfxSetScale(1, 1);
  EXPECT_FALSE(imgImagesCollide(bar, 0, 0, 0, dot, -10, 0, 0));
}

// Whether the placed picture covers screen point (X, Y) with a pixel that counts.
bool covers(const PlatformImage& pic, int img, int frame, const Placement& p, double X, double Y) {
  double r = p.rot * M_PI / 180.0, c = std::cos(r), sn = std::sin(r);
  double dx = X - p.x, dy = Y - p.y;
  double ix = pic.handleX + (c * dx + sn * dy) / p.sx;
  double iy = pic.handleY + (-sn * dx + c * dy) / p.sy;
  if (ix < 0 || iy < 0 || ix >= pic.width || iy >= pic.height) return false;
  return (imgPixel(img, frame, static_cast<int>(ix), static_cast<int>(iy)) & 0xff) >= 128;
}
// The plain walk over every screen pixel near the origin.
bool plainCollide(int a, int fa, const Placement& pa, int b, int fb, const Placement& pb) {
  const auto picA = platformImage(a), picB = platformImage(b);
  for (int Y = -120; Y < 120; ++Y)
    for (int X = -120; X < 120; ++X)
      if (covers(*picA, a, fa, pa, X + 0.5, Y + 0.5) && covers(*picB, b, fb, pb, X + 0.5, Y + 0.5)) return true;
  return false;
}

// The quick test must agree with a plain walk over every screen pixel.
TEST(ImgCollide, AgreesWithAPlainPixelWalk) {
  const int shapes[] = {disc(24), solidRect(30, 3), disc(9)};
  imgSetHandle(shapes[1], 4, 1.5f);
  imgMidHandle(shapes[2]);
  int hits = 0, misses = 0;
  // One pair against the plain walk; counts each answer.
  auto agree = [&](int i, const Placement& pa, const Placement& pb) {
    const int a = shapes[i % 3], b = shapes[(i / 3) % 3];
    const bool expect = plainCollide(a, 0, pa, b, 0, pb);
    bool got = imgImagesCollide2(a, pa.x, pa.y, 0, pa.rot, pa.sx, pa.sy, b, pb.x, pb.y, 0, pb.rot, pb.sx, pb.sy);
    EXPECT_EQ(got, expect) << "case " << i;
    (expect ? hits : misses)++;
  };
  std::mt19937 rng(1234);
  std::uniform_real_distribution<float> pos(-30.3f, 30.3f), rot(-180, 180), scale(0.4f, 2.2f);
  std::bernoulli_distribution flip(0.3);
  for (int i = 0; i < 400; ++i) {
    Placement pa{pos(rng), pos(rng), rot(rng), scale(rng) * (flip(rng) ? -1 : 1), scale(rng)};
    Placement pb{pos(rng), pos(rng), rot(rng), scale(rng), scale(rng) * (flip(rng) ? -1 : 1)};
    agree(i, pa, pb);
  }
  // The random cases must exercise both answers.
  EXPECT_GT(hits, 50);
  EXPECT_GT(misses, 50);

  // Unturned pictures (as the battle tests them) take a shorter way: the same answers.
  std::uniform_real_distribution<float> near(-12.3f, 12.3f);
  hits = misses = 0;
  for (int i = 0; i < 400; ++i) {
    const bool unit = i % 2 == 0;
    Placement pa{near(rng), near(rng), 0, unit ? 1.0f : scale(rng), unit ? 1.0f : scale(rng) * (flip(rng) ? -1 : 1)};
    Placement pb{near(rng), near(rng), i % 5 == 0 ? rot(rng) : 0, unit ? 1.0f : scale(rng) * (flip(rng) ? -1 : 1),
                 1.0f};
    agree(i, pa, pb);
  }
  EXPECT_GT(hits, 50);
  EXPECT_GT(misses, 50);
}

// Pictures whose pixels that count fill only part of each cell: the test
// looks only where they are, with the same answers as the plain walk.
// Frame 0: a block off centre and one lone pixel far from it; frame 1: a
// thin stroke on the other side; frame 2: faint only (never hits).
int marginFrames() {
  const int w = 40, h = 24;
  const int img = imgCreateImage(w, h, 3);
  for (int f = 0; f < 3; ++f) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4, 0);
    auto set = [&](int x, int y, uint8_t a) { px[(static_cast<size_t>(y) * w + x) * 4 + 3] = a; };
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        if (f == 0 && x >= 9 && x < 21 && y >= 5 && y < 17) set(x, y, 255);
        if (f == 1 && x >= 26 && x < 28 && y >= 2 && y < 22) set(x, y, 200);
        if (f == 2 || (f == 0 && x < 5)) set(x, y, 127);
      }
    if (f == 0) set(36, 21, 128);
    imgWritePixels(img, f, px.data());
  }
  return img;
}

TEST(ImgCollide, ClearMarginsAgreeWithAPlainPixelWalk) {
  const int margins = marginFrames();
  imgSetHandle(margins, 20, 12);
  const int dot = solidRect(1, 1), bar = solidRect(16, 2);
  imgMidHandle(bar);
  struct Other {
    int img, frame;
  } others[] = {{dot, 0}, {bar, 0}, {margins, 0}, {margins, 1}};
  std::mt19937 rng(29);
  std::uniform_real_distribution<float> pos(-24.3f, 24.3f), rot(-180, 180), scale(0.5f, 2.0f);
  std::bernoulli_distribution flip(0.3), turned(0.5), unit(0.3);
  int hits[3] = {}, misses[3] = {};
  for (int i = 0; i < 900; ++i) {
    const int frame = i % 3;
    const Other& o = others[(i / 3) % 4];
    auto place = [&] {
      Placement p{pos(rng), pos(rng), turned(rng) ? rot(rng) : 0.0f, scale(rng), scale(rng)};
      if (unit(rng)) p.sx = p.sy = 1;
      if (flip(rng)) p.sx = -p.sx;
      if (flip(rng)) p.sy = -p.sy;
      return p;
    };
    const Placement pa = place(), pb = place();
    const bool expect = plainCollide(margins, frame, pa, o.img, o.frame, pb);
    EXPECT_EQ(imgImagesCollide2(margins, pa.x, pa.y, frame, pa.rot, pa.sx, pa.sy, o.img, pb.x, pb.y, o.frame,
                                pb.rot, pb.sx, pb.sy),
              expect)
        << "case " << i;
    EXPECT_EQ(imgImagesCollide2(o.img, pb.x, pb.y, o.frame, pb.rot, pb.sx, pb.sy, margins, pa.x, pa.y, frame,
                                pa.rot, pa.sx, pa.sy),
              expect)
        << "case " << i << ", the other way";
    (expect ? hits : misses)[frame]++;
  }
  EXPECT_GT(hits[0], 30);
  EXPECT_GT(hits[1], 30);
  EXPECT_GT(misses[0], 30);
  EXPECT_GT(misses[1], 30);
  EXPECT_EQ(hits[2], 0);   // faint pixels never count

  // The lone pixel and the block's very edges: the box is as wide as the pixels.
  const Placement plain{0, 0, 0, 1, 1};
  struct Edge {
    const char* what;
    float x, y;   // the dot's place, in the cell (handle 20, 12 at the origin)
    bool hit;
  } edges[] = {
      {"lone pixel", 36, 21, true},      {"beside the lone pixel", 35, 21, false},
      {"below the lone pixel", 36, 22, false}, {"block's first column", 9, 10, true},
      {"before the block", 8, 10, false}, {"block's last row", 15, 16, true},
      {"under the block", 15, 17, false}, {"faint column", 2, 10, false},
  };
  for (const auto& e : edges) {
    SCOPED_TRACE(e.what);
    EXPECT_EQ(imgImagesCollide2(margins, 0, 0, 0, 0, 1, 1, dot, e.x - 20, e.y - 12, 0, 0, 1, 1), e.hit);
    EXPECT_EQ(plainCollide(margins, 0, plain, dot, 0, Placement{e.x - 20, e.y - 12, 0, 1, 1}), e.hit);
  }
}

TEST(ImgCollide, APictureWrittenAgainIsTestedByItsNewPixels) {
  const int pic = marginFrames();
  const int dot = solidRect(1, 1);
  // Frame 0 is clear at (30, 3) and frame 2 has nothing that counts.
  EXPECT_FALSE(imgImagesCollide2(pic, 0, 0, 0, 0, 1, 1, dot, 30, 3, 0, 0, 1, 1));
  EXPECT_FALSE(imgImagesCollide2(pic, 0, 0, 2, 0, 1, 1, dot, 30, 3, 0, 0, 1, 1));
  std::vector<uint8_t> px(40 * 24 * 4, 0);
  px[(3 * 40 + 30) * 4 + 3] = 255;
  imgWritePixels(pic, 0, px.data());
  imgWritePixels(pic, 2, px.data());
  EXPECT_TRUE(imgImagesCollide2(pic, 0, 0, 0, 0, 1, 1, dot, 30, 3, 0, 0, 1, 1));
  EXPECT_TRUE(imgImagesCollide2(pic, 0, 0, 2, 0, 1, 1, dot, 30, 3, 0, 0, 1, 1));
  EXPECT_FALSE(imgImagesCollide2(pic, 0, 0, 0, 0, 1, 1, dot, 15, 10, 0, 0, 1, 1)) << "the old block is gone";
  // Written through the frame's pixels directly.
  platformImage(pic)->framePixels(1)[(23 * 40 + 0) * 4 + 3] = 255;
  EXPECT_TRUE(imgImagesCollide2(pic, 0, 0, 1, 0, 1, 1, dot, 0, 23, 0, 0, 1, 1));
}

}  // namespace
