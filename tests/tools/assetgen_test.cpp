// The stand-in art generator: what it writes, what it refuses, what it keeps.
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <png.h>
#include <theora/theoradec.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>

#include "assetgen/assetgen.h"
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

  assetgen::RunResult generate(const std::string& manifest) {
    std::ofstream(root / "manifest") << manifest;
    return assetgen::run(root / "manifest", game, 2);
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
  auto r = generate("images/shape.jpg 64x48 5\nimages/full.jpeg 1024x768\n");
  ASSERT_TRUE(r.ok) << joined(r.errors);
  struct Case {
    const char* path;
    int cw, ch, cells;
  };
  for (const Case& c : {Case{"images/shape.jpg", 64, 48, 5}, Case{"images/full.jpeg", 1024, 768, 1}}) {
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

TEST_F(AssetGen, VideosAreTheoraOfTheGivenSizeAndLength) {
  auto r = generate("cutscene/cs1_opening.ogv 100x75\ncutscene/short.ogv 64x48 1.5\n");
  ASSERT_TRUE(r.ok) << joined(r.errors);
  VideoInfo v = readTheora(game / "cutscene/cs1_opening.ogv");
  EXPECT_EQ(v.width, 100);
  EXPECT_EQ(v.height, 75);
  EXPECT_EQ(v.fps, assetgen::kVideoFps);
  EXPECT_EQ(v.frames, 3 * assetgen::kVideoFps);   // 3 s by default
  EXPECT_EQ(readTheora(game / "cutscene/short.ogv").frames, 15);

  // The game's player opens it and reaches its end after about 3 s.
  hl::reset();
  int vid = vidOpenVideo((game / "cutscene/cs1_opening.ogv").string());
  ASSERT_NE(vid, 0);
  EXPECT_EQ(vidWidth(vid), 100);
  EXPECT_EQ(vidHeight(vid), 75);
  vidStartVideo(vid);
  int shown = 0, ms = 0;
  for (; ms < 10000 && !vidEnded(vid); ms += 50) {
    shown += vidProcessFrame(vid);
    hl::advance(50);
  }
  EXPECT_NEAR(ms, 3000, 200);
  EXPECT_GE(shown, 25);
  vidCloseVideo(vid);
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

}  // namespace
