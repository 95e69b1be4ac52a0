// The stand-in art generator: what it writes, what it refuses, what it keeps.
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <png.h>
#include <theora/theoradec.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <vorbis/vorbisfile.h>

#include "assetgen/assetgen.h"
#include "assetgen/names.h"
#include "assetgen/subject.h"
#include "assetgen/video.h"
#include "platform/common/font.h"
#include "platform/img.h"
#include "platform/snd.h"
#include "platform/vid.h"
#include "platform/headless/headless.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

struct Rgba {
  int w = 0, h = 0;
  std::vector<uint8_t> px;
  const uint8_t* at(int x, int y) const { return px.data() + (static_cast<size_t>(y) * w + x) * 4; }
};

Rgba readPng(const fs::path& file) {
  Rgba img;
  png_image pi{};
  pi.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&pi, file.c_str())) return img;
  pi.format = PNG_FORMAT_RGBA;
  img.px.resize(PNG_IMAGE_SIZE(pi));
  if (!png_image_finish_read(&pi, nullptr, img.px.data(), 0, nullptr)) return {};
  img.w = static_cast<int>(pi.width);
  img.h = static_cast<int>(pi.height);
  return img;
}

Rgba readJpeg(const fs::path& file) {
  Rgba img;
  std::FILE* f = std::fopen(file.c_str(), "rb");
  if (!f) return img;
  jpeg_decompress_struct c;
  jpeg_error_mgr err;
  c.err = jpeg_std_error(&err);
  jpeg_create_decompress(&c);
  jpeg_stdio_src(&c, f);
  jpeg_read_header(&c, TRUE);
  c.out_color_space = JCS_RGB;
  jpeg_start_decompress(&c);
  img.w = static_cast<int>(c.output_width);
  img.h = static_cast<int>(c.output_height);
  img.px.resize(static_cast<size_t>(img.w) * img.h * 4);
  std::vector<uint8_t> row(static_cast<size_t>(img.w) * 3);
  while (c.output_scanline < c.output_height) {
    int y = static_cast<int>(c.output_scanline);
    JSAMPROW rp = row.data();
    jpeg_read_scanlines(&c, &rp, 1);
    for (int x = 0; x < img.w; ++x) {
      uint8_t* d = img.px.data() + (static_cast<size_t>(y) * img.w + x) * 4;
      d[0] = row[x * 3]; d[1] = row[x * 3 + 1]; d[2] = row[x * 3 + 2]; d[3] = 255;
    }
  }
  jpeg_finish_decompress(&c);
  jpeg_destroy_decompress(&c);
  std::fclose(f);
  return img;
}

struct VideoInfo {
  int width = 0, height = 0, frames = 0, fps = 0;
};

VideoInfo readTheora(const fs::path& file) {
  VideoInfo vi;
  std::ifstream in(file, std::ios::binary);
  ogg_sync_state oy;
  ogg_sync_init(&oy);
  ogg_stream_state os;
  bool stream = false;
  th_info ti;
  th_info_init(&ti);
  th_comment tc;
  th_comment_init(&tc);
  th_setup_info* setup = nullptr;
  th_dec_ctx* dec = nullptr;
  int headers = 0;
  char chunk[4096];
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    char* buf = ogg_sync_buffer(&oy, in.gcount());
    std::memcpy(buf, chunk, static_cast<size_t>(in.gcount()));
    ogg_sync_wrote(&oy, in.gcount());
    ogg_page og;
    while (ogg_sync_pageout(&oy, &og) == 1) {
      if (!stream) { ogg_stream_init(&os, ogg_page_serialno(&og)); stream = true; }
      ogg_stream_pagein(&os, &og);
      ogg_packet op;
      while (ogg_stream_packetout(&os, &op) == 1) {
        if (!dec) {
          int r = th_decode_headerin(&ti, &tc, &setup, &op);
          if (r > 0) { ++headers; continue; }
          if (r < 0 || headers < 3) goto done;
          dec = th_decode_alloc(&ti, setup);
        }
        ogg_int64_t gp;
        if (th_decode_packetin(dec, &op, &gp) >= 0) ++vi.frames;
      }
    }
  }
  vi.width = static_cast<int>(ti.pic_width);
  vi.height = static_cast<int>(ti.pic_height);
  vi.fps = ti.fps_denominator ? static_cast<int>(ti.fps_numerator / ti.fps_denominator) : 0;
done:
  if (dec) th_decode_free(dec);
  th_setup_free(setup);
  th_comment_clear(&tc);
  th_info_clear(&ti);
  if (stream) ogg_stream_clear(&os);
  ogg_sync_clear(&oy);
  return vi;
}

class AssetGen : public ::testing::Test {
 protected:
  void SetUp() override {
    game = root / "game";
    fs::create_directories(game);
  }

  assetgen::RunResult generate(const std::string& manifest, const fs::path& names = {}) {
    std::ofstream(root / "manifest") << manifest;
    return assetgen::run(root / "manifest", game, 2, names);
  }

  // Loads a generated strip through the game's loader.
  int load(const std::string& path, int cw, int ch, int cells) {
    return imgLoadAnimImage((game / path).string(), cw, ch, 0, cells);
  }

  ff::TempDir tmp;
  fs::path root = tmp.path(), game;
};

std::string joined(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& x : v) s += x + "\n";
  return s;
}

uint8_t alphaOf(uint32_t rgba) { return rgba & 0xff; }
uint8_t redOf(uint32_t rgba) { return rgba >> 24; }
uint8_t greenOf(uint32_t rgba) { return (rgba >> 16) & 0xff; }
uint8_t blueOf(uint32_t rgba) { return (rgba >> 8) & 0xff; }

uint32_t packed(assetgen::Rgba c) {
  return static_cast<uint32_t>(c.r) << 24 | static_cast<uint32_t>(c.g) << 16 | static_cast<uint32_t>(c.b) << 8 | c.a;
}

long long alphaSum(int img, int frame) {
  long long sum = 0;
  for (int y = 0; y < imgHeight(img); ++y)
    for (int x = 0; x < imgWidth(img); ++x) sum += alphaOf(imgPixel(img, frame, x, y));
  return sum;
}

std::vector<uint32_t> cellPixels(int img, int frame) {
  std::vector<uint32_t> px;
  for (int y = 0; y < imgHeight(img); ++y)
    for (int x = 0; x < imgWidth(img); ++x) px.push_back(imgPixel(img, frame, x, y));
  return px;
}

// Where `text` stands in the 8x16 font at `scale`, drawn in `colour`: every
// lit glyph pixel has that colour. Searches the whole cell. The glyphs
// stand `advance` columns apart (the font's cell, or closer on small cards).
bool holdsText(int img, int frame, const std::string& text, int scale, uint32_t colour, int advance = 8) {
  const int tw = (static_cast<int>(text.size()) - 1) * advance * scale + 8 * scale, th = 16 * scale;
  for (int oy = 0; oy + th <= imgHeight(img); ++oy)
    for (int ox = 0; ox + tw <= imgWidth(img); ++ox) {
      bool all = true;
      for (size_t i = 0; i < text.size() && all; ++i)
        for (int row = 0; row < 16 && all; ++row)
          for (int col = 0; col < 8 && all; ++col)
            if (kFont8x16[static_cast<unsigned char>(text[i])][row] & (0x80 >> col))
              all = imgPixel(img, frame, ox + (static_cast<int>(i) * advance + col) * scale, oy + row * scale) == colour;
      if (all) return true;
    }
  return false;
}

std::vector<int16_t> decodeVorbis(const fs::path& file) {
  std::vector<int16_t> out;
  OggVorbis_File vf;
  if (ov_fopen(file.c_str(), &vf) != 0) return out;
  char buf[8192];
  int section = 0;
  for (long n; (n = ov_read(&vf, buf, sizeof buf, 0, 2, 1, &section)) > 0;)
    for (long i = 0; i + 1 < n; i += 2) out.push_back(static_cast<int16_t>((buf[i] & 0xff) | (buf[i + 1] << 8)));
  ov_clear(&vf);
  return out;
}

// Every picture kind, read back through the game's own loader: cell layout,
// transparent corners, opaque middles, distinct cells.
TEST_F(AssetGen, PicturesAreStripsOfDistinctOpaqueCellsOnTransparency) {
  struct Case {
    const char* path;
    int cw, ch, cells, cols, rows;
  };
  const Case cases[] = {
      {"images/enemy/strip(a).png", 40, 30, 7, 7, 1},
      {"images/single.png", 8, 8, 1, 1, 1},
      {"images/wrap.png", 700, 20, 9, 5, 2},        // 5 x 700 = 3500: the sixth would pass 4096
      {"images/bits.bmp", 32, 24, 3, 3, 1},
      {"images/wide/bg.png", 1024, 768, 2, 2, 1},   // backgrounds: opaque through and through
  };
  std::string manifest = "# pictures\n## A section\n\n";
  for (const auto& c : cases)
    manifest += std::string(c.path) + " " + std::to_string(c.cw) + "x" + std::to_string(c.ch) + " " +
                std::to_string(c.cells) + "\n";
  auto r = generate(manifest);
  ASSERT_TRUE(r.ok) << joined(r.errors);
  EXPECT_EQ(r.written, static_cast<int>(std::size(cases)));

  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const std::string file = (game / c.path).string();
    if (!std::string(c.path).ends_with(".bmp")) {
      Rgba whole = readPng(file);
      EXPECT_EQ(whole.w, c.cw * c.cols);
      EXPECT_EQ(whole.h, c.ch * c.rows);
    }
    int img = imgLoadAnimImage(file, c.cw, c.ch, 0, c.cells);
    ASSERT_NE(img, 0);
    ASSERT_EQ(imgFrames(img), c.cells);
    bool background = c.cw >= assetgen::kBackgroundWidth;
    std::set<std::vector<uint32_t>> distinct;
    for (int f = 0; f < c.cells; ++f) {
      EXPECT_EQ(alphaOf(imgPixel(img, f, c.cw / 2, c.ch / 2)), 255) << "middle of cell " << f;
      for (auto [x, y] : {std::pair{0, 0}, {c.cw - 1, 0}, {0, c.ch - 1}, {c.cw - 1, c.ch - 1}})
        EXPECT_EQ(alphaOf(imgPixel(img, f, x, y)), background ? 255 : 0) << "corner of cell " << f;
      std::vector<uint32_t> px;
      bool opaque = true;
      for (int y = 0; y < c.ch; ++y)
        for (int x = 0; x < c.cw; ++x) {
          px.push_back(imgPixel(img, f, x, y));
          opaque = opaque && alphaOf(px.back()) == 255;
        }
      if (background) {
        EXPECT_TRUE(opaque) << "cell " << f;
      }
      distinct.insert(std::move(px));
    }
    EXPECT_EQ(distinct.size(), static_cast<size_t>(c.cells));
  }
}

// JPEG has no alpha and the loader's masking makes pure black transparent:
// loaded masked, every pixel must still be opaque.
TEST_F(AssetGen, JpegsStayOpaqueWhenMasked) {
  auto r = generate(
      "images/shape.jpg 64x48 5\nimages/full.jpeg 1024x768\nimages/utama/bg_tengah4.jpg 1024x768\n"
      "images/loading/BlackBG.jpg 1024x768\nimages/mainmenu/MenuUtamaBG_Kiri.jpg 168x768\n");
  ASSERT_TRUE(r.ok) << joined(r.errors);
  struct Case {
    const char* path;
    int cw, ch, cells;
  };
  for (const Case& c : {Case{"images/shape.jpg", 64, 48, 5}, Case{"images/full.jpeg", 1024, 768, 1},
                        Case{"images/utama/bg_tengah4.jpg", 1024, 768, 1}, Case{"images/loading/BlackBG.jpg", 1024, 768, 1},
                        Case{"images/mainmenu/MenuUtamaBG_Kiri.jpg", 168, 768, 1}}) {
    SCOPED_TRACE(c.path);
    int img = imgLoadAnimImage((game / c.path).string(), c.cw, c.ch, 0, c.cells, IMG_MASKED);
    ASSERT_NE(img, 0);
    int holes = 0;
    for (int f = 0; f < c.cells; ++f)
      for (int y = 0; y < c.ch; ++y)
        for (int x = 0; x < c.cw; ++x) holes += alphaOf(imgPixel(img, f, x, y)) != 255;
    EXPECT_EQ(holes, 0);
  }
  Rgba shape = readJpeg(game / "images/shape.jpg");
  ASSERT_EQ(shape.w, 64 * 5);
  ASSERT_EQ(shape.h, 48);
  for (int i = 0; i < 5; ++i) {
    const uint8_t* corner = shape.at(i * 64, 0);
    EXPECT_NEAR(corner[0], 16, 6) << "dark grey surround, cell " << i;
    const uint8_t* body = shape.at(i * 64 + 10, 24);
    EXPECT_GT(body[0] + body[1] + body[2], 200) << "bright body, cell " << i;
  }
}

TEST_F(AssetGen, SoundsLoadWithTheirLength) {
  auto r = generate(
      "sounds/beep.ogg\n"
      "sounds/bgm/nightmare/backsound_nightmarelevel1(intro).ogg 5000\n"
      "sounds/click.wav 250\n");
  ASSERT_TRUE(r.ok) << joined(r.errors);
  struct Case {
    const char* path;
    int ms;
  };
  for (const Case& c : {Case{"sounds/beep.ogg", 400},   // the default length
                        Case{"sounds/bgm/nightmare/backsound_nightmarelevel1(intro).ogg", 5000},
                        Case{"sounds/click.wav", 250}}) {
    SCOPED_TRACE(c.path);
    int snd = sndLoadSound((game / c.path).string());
    ASSERT_NE(snd, 0);
    EXPECT_NEAR(sndSoundLengthMs(snd), c.ms, 5);
  }
}

// The videos are the cut-scene maker's: this run writes none, lists none
// in its index, and takes the video rows of the text table as no fault.
TEST_F(AssetGen, LeavesTheVideosAndTheirWordsToTheSceneMaker) {
  std::ofstream(root / "text") << "cutscene/cs2_boss_opening.ogv:1-2 10,10,300,60 plate | The boss is coming!\n";
  std::ofstream(root / "manifest") << "cutscene/cs2_boss_opening.ogv 1360x768 12\nimages/a.png 8x8\n";
  auto r = assetgen::run(root / "manifest", game, 2, {}, root / "text");
  ASSERT_TRUE(r.ok) << joined(r.errors);
  EXPECT_EQ(r.written, 1);
  EXPECT_FALSE(fs::exists(game / "cutscene/cs2_boss_opening.ogv"));
  std::ifstream index(game / assetgen::kIndexName);
  std::stringstream lines;
  lines << index.rdbuf();
  EXPECT_EQ(lines.str().find("cs2_boss_opening"), std::string::npos) << lines.str();
}

// Frames in, a video out that the game's player shows at the rate its
// header gives, for as long as its frames last, in their colours.
TEST_F(AssetGen, TheoraWriterMakesWhatThePlayerPlays) {
  struct Case {
    int w, h, fps, frames;
  };
  for (const Case c : {Case{64, 48, 15, 30}, Case{100, 75, 24, 12}}) {
    SCOPED_TRACE(std::to_string(c.fps) + " fps");
    const fs::path file = game / ("v" + std::to_string(c.fps) + ".ogv");
    assetgen::TheoraWriter out;
    std::string err;
    ASSERT_TRUE(out.open(file, c.w, c.h, c.fps, 7, err)) << err;
    std::vector<uint8_t> px(static_cast<size_t>(c.w) * c.h * 4, 255);
    for (int n = 0; n < c.frames; ++n) {
      // Red for the first half, blue for the second.
      const bool red = n < c.frames / 2;
      for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = red ? 220 : 30;
        px[i + 1] = 40;
        px[i + 2] = red ? 30 : 220;
      }
      // A white block in a place of its own: no frame repeats the one before
      // (a repeated frame is no new picture to the player).
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
          const size_t at = (static_cast<size_t>((n / 8) * 8 + y) * c.w + (n % 8) * 8 + x) * 4;
          px[at] = px[at + 1] = px[at + 2] = 250;
        }
      ASSERT_TRUE(out.frame(px.data(), c.w * 4));
    }
    ASSERT_TRUE(out.finish(err)) << err;
    VideoInfo v = readTheora(file);
    EXPECT_EQ(v.width, c.w);
    EXPECT_EQ(v.height, c.h);
    EXPECT_EQ(v.fps, c.fps);
    EXPECT_EQ(v.frames, c.frames);

    hl::reset();
    int vid = vidOpenVideo(file.string());
    ASSERT_NE(vid, 0);
    EXPECT_EQ(vidWidth(vid), c.w);
    EXPECT_EQ(vidHeight(vid), c.h);
    const int image = imgCreateImage(c.w, c.h, 1, 0);
    vidStartVideo(vid);
    int shown = 0, ms = 0;
    bool sawRed = false, sawBlue = false;
    for (; ms < 10000 && !vidEnded(vid); ms += 10) {
      if (vidProcessFrame(vid)) {
        ++shown;
        vidCopyFrameToImage(vid, image);
        const uint32_t p = imgPixel(image, 0, c.w / 2, c.h / 2);   // RGBA
        const int r = (p >> 24) & 255, b = (p >> 8) & 255;
        sawRed = sawRed || (r > 180 && b < 80);
        sawBlue = sawBlue || (b > 180 && r < 80);
      }
      hl::advance(10);
    }
    EXPECT_NEAR(ms, 1000 * c.frames / c.fps, 100);
    EXPECT_GE(shown, c.frames - 1);
    EXPECT_TRUE(sawRed);
    EXPECT_TRUE(sawBlue);
    vidCloseVideo(vid);
  }
}

// A faulty line names itself and nothing at all is written, least of all outside the folder.
TEST_F(AssetGen, FaultyLinesAreRejectedAndNothingIsWritten) {
  const char* bad[] = {
      "/tmp/ff_assetgen_escape.png 8x8",
      "../escape.png 8x8",
      "images/../../escape.png 8x8",
      "images/..",
      "images\\..\\escape.png 8x8",
      "images/a.png",             // pictures need a size
      "images/a.png 0x8",
      "images/a.png 8x8 many",
      "images/a.png 5000x8",
      "images/a.png 3000x1000 20",   // 20000 px tall: more than the loader takes
      "images/a.tga 8x8",
      "sounds/a.ogg 400 12",
      "cutscene/a.ogv 64x48 0",
  };
  for (const char* line : bad) {
    SCOPED_TRACE(line);
    auto r = generate(std::string("images/fine.png 8x8\n# comment\n") + line + "\n");
    EXPECT_FALSE(r.ok);
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_NE(r.errors[0].find("manifest:3:"), std::string::npos) << r.errors[0];
    EXPECT_TRUE(fs::is_empty(game));
    EXPECT_FALSE(fs::exists(root / "escape.png"));
  }
  EXPECT_FALSE(fs::exists("/tmp/ff_assetgen_escape.png"));
}

TEST_F(AssetGen, OddButSafePathsAreNormalised) {
  auto r = generate("./images//odd/x(1)[2]&'y'.png 10x10 # trailing comment\n");
  ASSERT_TRUE(r.ok) << joined(r.errors);
  EXPECT_TRUE(fs::is_regular_file(game / "images/odd/x(1)[2]&'y'.png"));
}

// A line that did not change keeps its file; a changed or missing one is made
// anew; files the manifest does not list stay.
TEST_F(AssetGen, OnlyChangedOrMissingFilesAreRewritten) {
  const std::string base =
      "images/keep.png 20x20 2\n"
      "sounds/keep.ogg 300\n"
      "images/grow.png 20x20 2\n"
      "images/lost.png 16x16\n";
  auto r = generate(base);
  ASSERT_TRUE(r.ok) << joined(r.errors);
  EXPECT_EQ(r.written, 4);

  const std::string sentinel = "not rewritten";
  for (const char* p : {"images/keep.png", "sounds/keep.ogg"}) std::ofstream(game / p) << sentinel;
  fs::remove(game / "images/lost.png");
  std::ofstream(game / "images/mine.png") << "hand-made";

  std::string changed = base;
  changed.replace(changed.find("images/grow.png 20x20 2"), 23, "images/grow.png 20x20 5");
  // The same line written out in full (the default count given) is no change.
  changed.replace(changed.find("images/keep.png 20x20 2"), 23, "images/keep.png   20x20 2  ");
  r = generate(changed);
  ASSERT_TRUE(r.ok) << joined(r.errors);
  EXPECT_EQ(r.written, 2);
  EXPECT_EQ(r.kept, 2);
  for (const char* p : {"images/keep.png", "sounds/keep.ogg"}) {
    std::ifstream in(game / p);
    std::string s;
    std::getline(in, s);
    EXPECT_EQ(s, sentinel) << p;
  }
  EXPECT_EQ(readPng(game / "images/grow.png").w, 100);
  EXPECT_EQ(readPng(game / "images/lost.png").w, 16);
  EXPECT_TRUE(fs::exists(game / "images/mine.png"));

  r = generate(changed);
  EXPECT_EQ(r.written, 0);
  EXPECT_EQ(r.kept, 4);
  for (const auto& e : fs::recursive_directory_iterator(game))
    EXPECT_EQ(e.path().string().find(".assetgen-tmp"), std::string::npos) << e.path();
}

TEST_F(AssetGen, DuplicateLinesLastWinsAndConflictsWarn) {
  auto r = generate(
      "images/same.png 10x10\n"
      "images/same.png 10x10 1\n"
      "images/twice.png 10x10 3\n"
      "images/twice.png 12x12 2\n");
  ASSERT_TRUE(r.ok) << joined(r.errors);
  EXPECT_EQ(r.written, 2);
  ASSERT_EQ(r.warnings.size(), 1u);
  EXPECT_NE(r.warnings[0].find("manifest:4:"), std::string::npos) << r.warnings[0];
  Rgba img = readPng(game / "images/twice.png");
  EXPECT_EQ(img.w, 24);
  EXPECT_EQ(img.h, 12);
}

// The subjects, as a player would tell them apart.
TEST_F(AssetGen, BoarWalkCellsMoveAndItsDeathFallsAndFades) {
  auto r = generate(
      "images/enemy/musuh1/animMusuh_1_Walk_1.png 127x151 35\n"
      "images/enemy/musuh1/animMusuh_1_Dead_1.png 197x155 55\n");
  ASSERT_TRUE(r.ok) << joined(r.errors);
  int walk = load("images/enemy/musuh1/animMusuh_1_Walk_1.png", 127, 151, 35);
  int dead = load("images/enemy/musuh1/animMusuh_1_Dead_1.png", 197, 155, 55);
  ASSERT_NE(walk, 0);
  ASSERT_NE(dead, 0);
  std::set<std::vector<uint32_t>> cells;
  for (int f = 0; f < 35; ++f) cells.insert(cellPixels(walk, f));
  EXPECT_EQ(cells.size(), 35u) << "every walk cell is a step of its own";
  // A walking boar stays solid; a dead one keels over and is gone by the end.
  long long walk0 = alphaSum(walk, 0), dead0 = alphaSum(dead, 0);
  for (int f : {9, 17, 26}) EXPECT_NEAR(alphaSum(walk, f), walk0, walk0 * 0.15) << "walk cell " << f;
  EXPECT_GT(dead0, 0);
  EXPECT_LT(alphaSum(dead, 54), dead0 / 5);
  // Half-way down it lies on its back: its mass sits lower than when it stood.
  auto centreY = [](int img, int f) {
    double sum = 0, wsum = 0;
    for (int y = 0; y < imgHeight(img); ++y)
      for (int x = 0; x < imgWidth(img); ++x) {
        double a = alphaOf(imgPixel(img, f, x, y));
        if (y < 40) continue;   // the label
        sum += a * y;
        wsum += a;
      }
    return sum / std::max(1.0, wsum) / imgHeight(img);
  };
  EXPECT_GT(centreY(dead, 27), centreY(dead, 0) + 0.02);
}

TEST_F(AssetGen, ButtonsCarryTheirWordsAndLightUpWhenPointedAt) {
  std::ofstream(root / "text") << "images/mainmenu/btnExit.png * | Exit\n"
                                  "images/ButtonSet1.png:2-3 * | Options\n"
                                  "images/ButtonSet1.png:12-13 * | Cancel\n";
  std::ofstream(root / "manifest") << "images/mainmenu/btnExit.png 108x45 2\nimages/ButtonSet1.png 139x44 44\n";
  auto r = assetgen::run(root / "manifest", game, 2, {}, root / "text");
  ASSERT_TRUE(r.ok) << joined(r.errors);
  // Dark words on a light face, at a whole size of the font.
  const uint32_t ink = packed(assetgen::rgb(30, 24, 20));
  int exitBtn = load("images/mainmenu/btnExit.png", 108, 45, 2);
  ASSERT_NE(exitBtn, 0);
  for (int f = 0; f < 2; ++f) EXPECT_TRUE(holdsText(exitBtn, f, "Exit", 2, ink)) << "cell " << f;
  // The over cell is the lit one: brighter at the same place.
  auto brightness = [](uint32_t p) { return redOf(p) + greenOf(p) + blueOf(p); };
  EXPECT_GT(brightness(imgPixel(exitBtn, 1, 10, 30)), brightness(imgPixel(exitBtn, 0, 10, 30)));
  // The shared strip: each pair carries the words of its row, the others none.
  int set = load("images/ButtonSet1.png", 139, 44, 44);
  ASSERT_NE(set, 0);
  for (auto [cell, words] : {std::pair{2, "Options"}, {3, "Options"}, {13, "Cancel"}})
    EXPECT_TRUE(holdsText(set, cell, words, 1, ink) || holdsText(set, cell, words, 2, ink)) << words;
  EXPECT_FALSE(holdsText(set, 26, "Cancel", 2, ink));
  EXPECT_EQ(cellPixels(set, 26), cellPixels(set, 28)) << "cells without a row carry no words";
}

// The HUD's cards name their weapon, crop or boar in whole words: a word
// too long for the card's line breaks where its two parts join, with a
// hyphen; the dwarf's card says his price.
TEST_F(AssetGen, CardsCarryWholeNames) {
  std::ofstream(root / "manifest") << "images/senjata/senjata5/btnSenjata_5_Loading.png 61x82 30\n"
                                      "images/senjata/senjata9/btnSenjata_9_Loading.png 61x82 30\n"
                                      "images/senjata/senjata13/btnSenjata_13_Loading.png 61x82 30\n"
                                      "images/senjata/senjata20/btnSenjata_20_Loading.png 61x82 30\n"
                                      "images/senjata/senjata21/btnSenjata_21_Loading.png 61x82 30\n"
                                      "images/plant/plant2/btnBibit_2_Loading.png 64x42 30\n"
                                      "images/plant/plant3/btnBibit_3_Loading.png 64x42 30\n"
                                      "images/plant/plant9/btnBibit_9_Loading.png 64x42 30\n"
                                      "images/plant/plant14/btnBibit_14_Loading.png 64x42 30\n"
                                      "images/kurcaci/btnKurcaci.png 64x76 30\n"
                                      "images/interface/btnBoarMania.png 61x82 23\n";
  auto r = assetgen::run(root / "manifest", game, 2, fs::path(FF_SOURCE_DIR) / "src/battle/control/item_names.cpp");
  ASSERT_TRUE(r.ok) << joined(r.errors);
  struct Case {
    const char* path;
    int w, h, cells, cell;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"images/senjata/senjata5/btnSenjata_5_Loading.png", 61, 82, 30, 29, {"Hawthorn"}},
      {"images/senjata/senjata9/btnSenjata_9_Loading.png", 61, 82, 30, 29, {"Bunga", "Pemangsa"}},
      {"images/senjata/senjata13/btnSenjata_13_Loading.png", 61, 82, 30, 29, {"Pine-", "apple"}},
      {"images/senjata/senjata20/btnSenjata_20_Loading.png", 61, 82, 30, 29, {"Tree", "Convo-", "lution"}},
      {"images/senjata/senjata21/btnSenjata_21_Loading.png", 61, 82, 30, 29, {"Water-", "melon", "Frozen"}},
      {"images/plant/plant2/btnBibit_2_Loading.png", 64, 42, 30, 29, {"Tomato"}},
      {"images/plant/plant9/btnBibit_9_Loading.png", 64, 42, 30, 29, {"Pine-", "apple"}},
      {"images/plant/plant14/btnBibit_14_Loading.png", 64, 42, 30, 29, {"Water", "Melon"}},
      {"images/plant/plant3/btnBibit_3_Loading.png", 64, 42, 30, 29, {"Green", "Pepper"}},
      {"images/kurcaci/btnKurcaci.png", 64, 76, 30, 29, {"Dwarf", "200"}},
      {"images/interface/btnBoarMania.png", 61, 82, 23, 0, {"Sword"}},
      {"images/interface/btnBoarMania.png", 61, 82, 23, 5, {"Skate", "Board"}},
      {"images/interface/btnBoarMania.png", 61, 82, 23, 10, {"Para-", "chute"}},
      {"images/interface/btnBoarMania.png", 61, 82, 23, 21, {"Sledge", "Hammer"}},
  };
  for (const auto& c : cases) {
    const int img = load(c.path, c.w, c.h, c.cells);
    ASSERT_NE(img, 0) << c.path;
    // A seed packet prints its name dark on a light label; the other cards
    // write theirs light on a dark band.
    const bool packet = std::string(c.path).find("btnBibit") != std::string::npos;
    const uint32_t fill = packed(packet ? assetgen::kPacketInk : assetgen::kLabelFill);
    for (const auto& line : c.lines) EXPECT_TRUE(holdsText(img, c.cell, line, 1, fill, 7)) << c.path << ": " << line;
  }
}

TEST_F(AssetGen, CropsGrowAcrossTheirCellsAndFruitLate) {
  auto r = generate("images/plant/plant2/animPlant_2.png 75x77 30\n");
  ASSERT_TRUE(r.ok) << joined(r.errors);
  int crop = load("images/plant/plant2/animPlant_2.png", 75, 77, 30);
  ASSERT_NE(crop, 0);
  auto redPixels = [crop](int f) {
    int n = 0;
    for (auto p : cellPixels(crop, f)) n += alphaOf(p) > 200 && redOf(p) > 180 && greenOf(p) < 90 && blueOf(p) < 90;
    return n;
  };
  long long prev = 0;
  for (int f : {0, 8, 16, 24, 29}) {
    long long mass = alphaSum(crop, f);
    EXPECT_GT(mass, prev) << "cell " << f;
    prev = mass;
  }
  EXPECT_EQ(redPixels(0), 0) << "no tomato on a sprout";
  EXPECT_GT(redPixels(29), 20) << "ripe tomatoes at the end";
}

TEST_F(AssetGen, FieldMiddleShowsTheGridWhereTheGameLaysIt) {
  // A marker of another size moves the cells: the grid follows it.
  for (auto [mw, mh] : {std::pair{64, 70}, {50, 60}}) {
    SCOPED_TRACE(mw);
    auto r = generate("images/utama/placemarker.png " + std::to_string(mw) + "x" + std::to_string(mh) +
                      "\nimages/utama/bg_tengah1.jpg 1024x768\n");
    ASSERT_TRUE(r.ok) << joined(r.errors);
    int bg = imgLoadImage((game / "images/utama/bg_tengah1.jpg").string());
    ASSERT_NE(bg, 0);
    auto soil = [](uint32_t p) { return redOf(p) > greenOf(p) + 15 && greenOf(p) > blueOf(p); };
    auto grass = [](uint32_t p) { return greenOf(p) > redOf(p) + 15; };
    // Most of a line of pixels (a flower or a tuft may stand in a gap).
    auto mostly = [bg](auto is, int x0, int y0, int dx, int dy, int n) {
      int hits = 0;
      for (int i = 0; i < n; ++i) hits += is(imgPixel(bg, 0, x0 + i * dx, y0 + i * dy));
      return hits * 4 >= n * 3;
    };
    for (int row = 0; row < 6; ++row)
      for (int col = 0; col < 13; ++col) {
        int x = 34 + col * (mw + 8), y = 120 + row * (mh + 24);
        EXPECT_TRUE(mostly(soil, x + 4, y + mh / 2, 1, 0, mw - 8)) << row << "," << col;
        EXPECT_TRUE(mostly(soil, x + mw / 2, y + 4, 0, 1, mh - 8)) << row << "," << col;
        if (col < 12) {
          EXPECT_TRUE(mostly(grass, x + mw + 4, y + 4, 0, 1, mh - 8)) << "gap after " << row << "," << col;
        }
        EXPECT_TRUE(mostly(grass, x, y + mh + 12, 1, 0, mw)) << "gap under " << row << "," << col;
      }
    fs::remove(game / assetgen::kIndexName);
  }
}

// Pictures with more colours than a palette holds come back close to what
// was drawn; ones with fewer come back exact.
TEST_F(AssetGen, PalettePicturesDecodeToWhatWasDrawn) {
  struct Case {
    const char* line;
    double meanTolerance;
  };
  for (const Case& c : {Case{"images/interface/btnMenu.png 109x59 2", 0.0},
                        Case{"images/senjata/senjata21/bg_maskeffect_frozen.png 1024x768", 3.0},
                        Case{"images/enemy/musuh6/animMusuh_6_Walk_1.png 134x140 35", 3.0}}) {
    SCOPED_TRACE(c.line);
    auto parsed = assetgen::parseManifest(c.line);
    ASSERT_EQ(parsed.assets.size(), 1u);
    const auto& a = parsed.assets[0];
    ASSERT_TRUE(generate(std::string(c.line) + "\n").ok);
    assetgen::Picture drawn = assetgen::renderPicture(a);
    Rgba back = readPng(game / a.path);
    ASSERT_EQ(back.w, drawn.width);
    ASSERT_EQ(back.h, drawn.height);
    double err = 0;
    int worstAlpha = 0;
    for (size_t i = 0; i < drawn.rgba.size(); i += 4) {
      int da = drawn.rgba[i + 3], ba = back.px[i + 3];
      worstAlpha = std::max(worstAlpha, std::abs(da - ba));
      if (da == 0) continue;
      for (int ch = 0; ch < 3; ++ch) err += std::abs(drawn.rgba[i + ch] - back.px[i + ch]) * da / 255.0;
    }
    EXPECT_LE(err / (drawn.rgba.size() / 4), c.meanTolerance);
    EXPECT_LE(worstAlpha, c.meanTolerance == 0 ? 0 : 64);
  }
}

TEST_F(AssetGen, MusicLoopsWithoutAStepAtTheSeam) {
  const char* track = "sounds/bgm/battle/backSound_Level1_loop.ogg";
  auto r = generate(std::string(track) + " 3000\nsounds/bgm/nightmare/backsound_nightmarelevel2(loop).ogg 3000\n");
  ASSERT_TRUE(r.ok) << joined(r.errors);
  for (const char* path : {track, "sounds/bgm/nightmare/backsound_nightmarelevel2(loop).ogg"}) {
    SCOPED_TRACE(path);
    std::vector<int16_t> s = decodeVorbis(game / path);
    ASSERT_GT(s.size(), 60000u);
    // The ordinary step from one sample to the next, for scale.
    std::vector<int> steps;
    for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
    std::nth_element(steps.begin(), steps.begin() + static_cast<long>(steps.size() / 2), steps.end());
    const int typical = steps[steps.size() / 2];
    EXPECT_GT(typical, 10) << "the track is not silent";
    EXPECT_LE(std::abs(s.back() - s.front()), std::max(3 * typical, 120));
    int loud = 0;
    for (int16_t v : s) loud = std::max(loud, std::abs(static_cast<int>(v)));
    EXPECT_GT(loud, 8000);
  }
  auto parsed = assetgen::parseManifest(std::string(track) + " 3000");
  auto raw = assetgen::renderTone(parsed.assets[0]);
  EXPECT_LE(std::abs(raw.back() - raw.front()), 2);
}

// Pictures carry the game's own names for their items, taken from the
// item-name table; the generator finds the item each file belongs to.
TEST_F(AssetGen, PicturesAreNamedFromTheGamesItemTable) {
  std::ifstream in(std::string(FF_SOURCE_DIR) + "/src/battle/control/item_names.cpp");
  std::stringstream text;
  text << in.rdbuf();
  const assetgen::ItemNames names = assetgen::parseItemNames(text.str());
  struct Case {
    const char* path;
    const char* name;
  };
  const Case cases[] = {
      {"images/senjata/senjata2/animSenjata_2_Idle_1.png", "Tomato Launcher"},
      {"images/senjata/senjata24/btnSenjata_24_Loading.png", "Banana Cannon"},
      {"images/plant/plant1/animPlant_1b.png", "Star Fruit"},
      {"images/plant/plant1/btnBibit_1_Loading.png", "Star Fruit Seed"},
      {"images/enemy/musuh4/animMusuh_4Awal_Walk_1.png", "Spear Boar"},   // the plain form of 332
      {"images/enemy/musuh17/animMusuh_17b_Walk_1.png", "Stilts Boar"},
      {"images/enemy/musuh16/animMusuh_16b_Idle_1.png", "Boomerang Boar"},
      {"images/tool/curTool_2_Gold.png", "Golden Hoe"},
      {"images/tool/curTool_3.png", "Sickle"},
      {"images/garden/garden_curBibit_25.png", "Paddy Seed"},
      {"images/interface/curPower_2.png", "Bomb"},
      {"images/mainmenu/btnExit.png", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(assetgen::itemNameFor(c.path, names), c.name) << c.path;
}

// A changed name redraws only the pictures that carry it: the words that
// name an item, and the bags; never a sprite on the field.
TEST_F(AssetGen, AChangedItemNameRewritesOnlyItsPictures) {
  const fs::path names = root / "names.cpp";
  std::ofstream(names) << "{521, \"Tomato Launcher\"}, {511, \"Star Fruit Weapon\"}";
  std::ofstream(root / "text") << "images/panel/newitem/panelNewItem_Name_Weapon.png:1 2,0,248,17 | {name:521}\n";
  std::ofstream(root / "manifest") << "images/senjata/senjata2/animSenjata_2_Idle_1.png 80x90 15\n"
                                      "images/senjata/senjata2/btnSenjata_2_Loading.png 61x82 30\n"
                                      "images/panel/newitem/panelNewItem_Name_Weapon.png 252x17 24\n"
                                      "images/mainmenu/btnExit.png 108x45 2\n";
  auto gen = [&] { return assetgen::run(root / "manifest", game, 2, names, root / "text"); };
  auto r = gen();
  ASSERT_TRUE(r.ok) << joined(r.errors);
  EXPECT_EQ(r.written, 4);
  const Rgba sprite = readPng(game / "images/senjata/senjata2/animSenjata_2_Idle_1.png");
  r = gen();
  EXPECT_EQ(r.written, 0);
  EXPECT_EQ(r.kept, 4);
  std::ofstream(names) << "{521, \"Tomato Gun\"}, {511, \"Star Fruit Weapon\"}";
  r = gen();
  EXPECT_EQ(r.written, 2) << "the name bar and the bag";
  EXPECT_EQ(readPng(game / "images/senjata/senjata2/animSenjata_2_Idle_1.png").px, sprite.px);
  // A names file that cannot be read is an error, not a silent fallback.
  r = assetgen::run(root / "manifest", game, 2, root / "missing.cpp", root / "text");
  EXPECT_FALSE(r.ok);
}

// The list beside the art of where each picture's words stand: a line a run
// of cells, "<picture> <first> <last> x y w h".
std::map<std::string, std::vector<std::array<int, 6>>> wordsList(const fs::path& game) {
  std::map<std::string, std::vector<std::array<int, 6>>> out;
  std::ifstream in(game / ".text-boxes");
  std::string path;
  std::array<int, 6> v{};
  while (in >> path >> v[0] >> v[1] >> v[2] >> v[3] >> v[4] >> v[5]) out[path].push_back(v);
  return out;
}

// Every pixel of the colour lies in the box, and each of its edges holds one:
// the box is the letters' ink, no wider, no narrower.
::testing::AssertionResult inkFills(int img, int frame, const std::array<int, 6>& b, uint32_t colour) {
  int x0 = imgWidth(img), y0 = imgHeight(img), x1 = 0, y1 = 0;
  for (int y = 0; y < imgHeight(img); ++y)
    for (int x = 0; x < imgWidth(img); ++x)
      if (imgPixel(img, frame, x, y) == colour) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x + 1);
        y1 = std::max(y1, y + 1);
      }
  if (x0 == b[2] && y0 == b[3] && x1 - x0 == b[4] && y1 - y0 == b[5]) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "cell " << frame << ": ink " << x0 << "," << y0 << " " << x1 - x0 << "x"
                                       << y1 - y0 << ", listed " << b[2] << "," << b[3] << " " << b[4] << "x" << b[5];
}

// The screenshot tour's layout check reads where the words stand: a text
// row's, and those a painter writes itself (a bag's name, a font's digits);
// a picture the next run keeps keeps its lines.
TEST_F(AssetGen, WordsAreListedWhereTheirInkStands) {
  std::ofstream(root / "text") << "images/mainmenu/btnExit.png * | Exit\n";
  const std::string manifest =
      "images/mainmenu/btnExit.png 108x45 2\n"
      "images/interface/Font1.png 15x17 10\n"
      "images/senjata/senjata1/btnSenjata_1_Loading.png 61x82 30\n"
      "images/mainmenu/btnOption.png 108x45 2\n";
  std::ofstream(root / "manifest") << manifest;
  const fs::path names = root / "names.cpp";
  std::ofstream(names) << "{511, \"Star Fruit Weapon\"}";
  auto gen = [&] { return assetgen::run(root / "manifest", game, 2, names, root / "text"); };
  auto r = gen();
  ASSERT_TRUE(r.ok) << joined(r.errors);
  auto list = wordsList(game);
  EXPECT_EQ(list.count("images/mainmenu/btnOption.png"), 0u) << "a picture without words has no line";
  // The row's words on both cells of the button, dark on its light face.
  ASSERT_EQ(list["images/mainmenu/btnExit.png"].size(), 1u);
  const auto exitWords = list["images/mainmenu/btnExit.png"][0];
  EXPECT_EQ(exitWords[0], 0);
  EXPECT_EQ(exitWords[1], 1);
  const int exitBtn = load("images/mainmenu/btnExit.png", 108, 45, 2);
  for (int f = 0; f < 2; ++f) EXPECT_TRUE(inkFills(exitBtn, f, exitWords, packed(assetgen::rgb(30, 24, 20))));
  // The digits: every cell's words listed where its ink stands, and the ten
  // of one design (a number never mixes two faces): as tall as each other
  // on one line, about as wide, the zero open in its middle (no slash: it
  // would read as "Ø").
  const auto& digitRuns = list["images/interface/Font1.png"];
  const int font = load("images/interface/Font1.png", 15, 17, 10);
  const uint32_t digitInk = packed(assetgen::rgb(250, 250, 240));
  std::array<std::array<int, 6>, 10> boxOf{};
  std::array<bool, 10> listed{};
  for (const auto& run : digitRuns)
    for (int f = run[0]; f <= run[1] && f < 10; ++f) {
      boxOf[static_cast<size_t>(f)] = run;
      listed[static_cast<size_t>(f)] = true;
    }
  int widest = 0;
  for (int f = 0; f < 10; ++f) {
    ASSERT_TRUE(listed[static_cast<size_t>(f)]) << "digit " << f;
    const auto& b = boxOf[static_cast<size_t>(f)];
    EXPECT_TRUE(inkFills(font, f, b, digitInk));
    EXPECT_NEAR(b[3], boxOf[8][3], 1) << "digit " << f << " starts at the 8's top";
    EXPECT_NEAR(b[3] + b[5], boxOf[8][3] + boxOf[8][5], 1) << "digit " << f << " stands on the 8's line";
    widest = std::max(widest, b[4]);
  }
  for (int f = 0; f < 10; ++f) EXPECT_GE(boxOf[static_cast<size_t>(f)][4] * 4, widest * 3) << "digit " << f;
  const auto& zero = boxOf[0];
  for (int y = zero[3] + 3; y < zero[3] + zero[5] - 3; ++y)
    EXPECT_NE(imgPixel(font, 0, zero[2] + zero[4] / 2, y), digitInk) << "the zero's middle, row " << y;
  // The bag's name on two lines of its band, in every cell.
  const auto& bag = list["images/senjata/senjata1/btnSenjata_1_Loading.png"];
  ASSERT_EQ(bag.size(), 2u);
  EXPECT_LT(bag[0][3] + bag[0][5], bag[1][3]) << "one line under the other";
  for (const auto& line : bag) {
    EXPECT_EQ(line[0], 0);
    EXPECT_EQ(line[1], 29);
    EXPECT_GE(line[2], 0);
    EXPECT_LE(line[2] + line[4], 61);
    EXPECT_LE(line[3] + line[5], 82);
  }
  // Kept whole by a run that draws nothing, and by one that draws one picture again.
  r = gen();
  ASSERT_EQ(r.written, 0);
  EXPECT_EQ(wordsList(game), list);
  std::string changed = manifest;
  changed.replace(changed.find("btnOption.png 108x45 2"), 22, "btnOption.png 108x45 4");
  std::ofstream(root / "manifest") << changed;
  r = gen();
  ASSERT_EQ(r.written, 1);
  EXPECT_EQ(wordsList(game), list);
}

TEST_F(AssetGen, ContactSheetShowsEveryPictureOfAFolder) {
  auto r = generate("images/enemy/musuh1/animMusuh_1_Walk_1.png 127x151 35\nimages/enemy/shot.png 24x24\n");
  ASSERT_TRUE(r.ok) << joined(r.errors);
  std::string err;
  const fs::path out = root / "sheet.png";
  ASSERT_TRUE(assetgen::writeContactSheet(game / "images/enemy", out, err)) << err;
  Rgba sheet = readPng(out);
  ASSERT_GT(sheet.w, 0);
  // Both names are written on it, and all 35 walk cells fit in one row.
  int img = imgLoadImage(out.string());
  const uint32_t fill = packed(assetgen::kLabelFill);
  EXPECT_TRUE(holdsText(img, 0, "shot.png", 1, fill));
  EXPECT_TRUE(holdsText(img, 0, "animMusuh_1_Walk_1.png", 1, fill));
  EXPECT_LT(sheet.h, 400);
  EXPECT_FALSE(assetgen::writeContactSheet(root / "nothing-here", root / "none.png", err));
}

}  // namespace

// Boar mania's buttons picture each its own boar: the arrow boar's is not
// the sword boar's (the two differ in hide, not only in name).
TEST_F(AssetGen, BoarManiaButtonsPictureTheirOwnBoars) {
  auto r = generate("images/interface/btnBoarMania.png 61x82 23\n");
  ASSERT_TRUE(r.ok) << joined(r.errors);
  const int img = load("images/interface/btnBoarMania.png", 61, 82, 23);
  ASSERT_NE(img, 0);
  // The picture's window: under the name band, over the count's band.
  auto window = [&](int cell) {
    std::vector<uint32_t> px;
    for (int y = 20; y < 82 / 2 + 8; ++y)
      for (int x = 6; x < 55; ++x) px.push_back(imgPixel(img, cell, x, y));
    return px;
  };
  const int sword = 0, scythe = 1, arrow = 2;
  EXPECT_NE(window(arrow), window(sword));
  EXPECT_NE(window(scythe), window(sword));
}
