// Theora video playback: opening, pacing by the clock, colours and ending.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <theora/theoraenc.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/common/image.h"
#include "platform/headless/headless.h"
#include "support/temp_dir.h"
#include "platform/img.h"
#include "platform/rt.h"
#include "platform/vid.h"

namespace {
namespace fs = std::filesystem;

struct Rgb {
  int r, g, b;
};
struct Ycc {
  unsigned char y, cb, cr;
};
// Studio-range BT.601 values of four plain colours and what they show as.
constexpr Ycc kYcc[4] = {{81, 90, 240}, {41, 240, 110}, {145, 54, 34}, {235, 128, 128}};
constexpr Rgb kRgb[4] = {{255, 0, 0}, {0, 0, 255}, {0, 255, 0}, {255, 255, 255}};
// Outside the picture area: a colour none of the frames use.
constexpr Ycc kBorder = {106, 202, 222};

// Quadrant q (0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right) of
// frame f shows colour (q + f) % 4.
int colourAt(int quadrant, int frame) { return (quadrant + frame) % 4; }

// By default a 40×32 picture sits at offset (4, 2) inside a larger coded frame, so the reader must
// crop the picture out of that frame.
struct VideoSpec {
  int width = 40, height = 32;
  int picX = 4, picY = 2;
  int frames = 5;
  int fps = 10;
  th_pixel_fmt format = TH_PF_420;
  bool vorbisFirst = false;   // a Vorbis stream begins before the picture's
};

void emit(std::string& out, const ogg_page& og) {
  out.append(reinterpret_cast<const char*>(og.header), size_t(og.header_len));
  out.append(reinterpret_cast<const char*>(og.body), size_t(og.body_len));
}

std::string encodeVideo(const VideoSpec& v) {
  th_info ti;
  th_info_init(&ti);
  // Theora frame sizes are multiples of 16, so the picture plus its offset is rounded up: (4 + 40
  // + 15) & ~15 gives 48.
  ti.frame_width = uint32_t((v.picX + v.width + 15) & ~15);
  ti.frame_height = uint32_t((v.picY + v.height + 15) & ~15);
  ti.pic_width = uint32_t(v.width);
  ti.pic_height = uint32_t(v.height);
  ti.pic_x = uint32_t(v.picX);
  ti.pic_y = uint32_t(v.picY);
  ti.fps_numerator = uint32_t(v.fps);
  ti.fps_denominator = 1;
  ti.aspect_numerator = ti.aspect_denominator = 1;
  ti.colorspace = TH_CS_UNSPECIFIED;
  ti.pixel_fmt = v.format;
  // Quality 63 is the top of Theora's range, which keeps the plain colour blocks close to their
  // values.
  ti.quality = 63;
  ti.keyframe_granule_shift = 6;
  th_enc_ctx* enc = th_encode_alloc(&ti);
  EXPECT_NE(enc, nullptr);
  std::string out;
  if (!enc) return out;
  ogg_stream_state ts;
  ogg_stream_init(&ts, 1234);
  ogg_page og;

  // Optional sound stream: only its headers, which is all the reader sees.
  vorbis_info vi;
  vorbis_comment vc;
  vorbis_dsp_state vd;
  ogg_stream_state vs;
  ogg_packet vh[3];
  // The Vorbis ident header goes onto the first page of the file, so the Theora stream is not the
  // first one the reader meets.
  if (v.vorbisFirst) {
    vorbis_info_init(&vi);
    vorbis_encode_init_vbr(&vi, 1, 22050, 0.1f);
    vorbis_comment_init(&vc);
    vorbis_analysis_init(&vd, &vi);
    ogg_stream_init(&vs, 99);
    vorbis_analysis_headerout(&vd, &vc, &vh[0], &vh[1], &vh[2]);
    ogg_stream_packetin(&vs, &vh[0]);
    while (ogg_stream_flush(&vs, &og)) emit(out, og);
  }

  th_comment tc;
  th_comment_init(&tc);
  ogg_packet op;
  bool first = true;
  while (th_encode_flushheader(enc, &tc, &op) > 0) {
    ogg_stream_packetin(&ts, &op);
    // In a multiplexed Ogg file the first page of every stream comes before any later pages. So
    // Theora's first header is flushed alone, then the remaining Vorbis headers are written, and
    // only then the rest of the Theora headers.
    if (first) {
      while (ogg_stream_flush(&ts, &og)) emit(out, og);   // the first page alone
      if (v.vorbisFirst) {
        ogg_stream_packetin(&vs, &vh[1]);
        ogg_stream_packetin(&vs, &vh[2]);
        while (ogg_stream_flush(&vs, &og)) emit(out, og);
      }
      first = false;
    }
  }
  while (ogg_stream_flush(&ts, &og)) emit(out, og);

  // 4:2:0 halves the chroma planes in both directions, 4:2:2 only horizontally, and 4:4:4 not at
  // all.
  const int xdec = v.format == TH_PF_444 ? 0 : 1;
  const int ydec = v.format == TH_PF_420 ? 1 : 0;
  const int fw = int(ti.frame_width), fh = int(ti.frame_height);
  std::vector<unsigned char> planes[3];
  th_ycbcr_buffer buf;
  for (int p = 0; p < 3; ++p) {
    buf[p].width = p ? fw >> xdec : fw;
    buf[p].height = p ? fh >> ydec : fh;
    buf[p].stride = buf[p].width;
    planes[p].resize(size_t(buf[p].width) * buf[p].height);
    buf[p].data = planes[p].data();
  }
  for (int f = 0; f < v.frames; ++f) {
    for (int p = 0; p < 3; ++p) {
      const int sx = p ? xdec : 0, sy = p ? ydec : 0;
      for (int y = 0; y < buf[p].height; ++y)
        for (int x = 0; x < buf[p].width; ++x) {
          // Shifting a chroma sample's position back to luma coordinates and subtracting the
          // picture offset places it in the picture; anything that falls outside gets the border
          // colour.
          const int px = (x << sx) - v.picX, py = (y << sy) - v.picY;
          Ycc c = kBorder;
          if (px >= 0 && py >= 0 && px < v.width && py < v.height) {
            // The quadrant number is 0 or 1 for the column half, plus 2 for the lower half.
            int q = (px >= v.width / 2 ? 1 : 0) + (py >= v.height / 2 ? 2 : 0);
            c = kYcc[colourAt(q, f)];
          }
          planes[p][size_t(y) * buf[p].width + x] = p == 0 ? c.y : p == 1 ? c.cb : c.cr;
        }
    }
    EXPECT_EQ(th_encode_ycbcr_in(enc, buf), 0);
    // The second argument marks the final frame, so the encoder ends the stream after it.
    while (th_encode_packetout(enc, f == v.frames - 1, &op) > 0) {
      ogg_stream_packetin(&ts, &op);
      while (ogg_stream_pageout(&ts, &og)) emit(out, og);
    }
  }
  while (ogg_stream_flush(&ts, &og)) emit(out, og);
  ogg_stream_clear(&ts);
  th_comment_clear(&tc);
  th_encode_free(enc);
  th_info_clear(&ti);
  if (v.vorbisFirst) {
    ogg_stream_clear(&vs);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
  }
  return out;
}

class Vid : public ::testing::Test {
 protected:
  ff::TempDir tmp;
  fs::path dir = tmp.path();
  void SetUp() override { hl::reset(); }
  std::string file(const std::string& name, const std::string& bytes) { return tmp.file(name, bytes); }
  int open(const VideoSpec& v) { return vidOpenVideo(file("v.ogv", encodeVideo(v))); }
};

// The pixel of the frame image at (x, y), read back from its RGBA buffer.
Rgb pixel(int image, int x, int y) {
  // The packed pixel holds red in its top byte, then green and blue; the low byte is alpha.
  uint32_t p = imgPixel(image, 0, x, y);
  return {uint8_t(p >> 24), uint8_t(p >> 16), uint8_t(p >> 8)};
}

void expectColour(int image, int x, int y, Rgb want) {
  Rgb got = pixel(image, x, y);
  // Each component may differ by up to 24 to allow for lossy coding and the conversion from YCbCr.
  EXPECT_NEAR(got.r, want.r, 24) << "at " << x << "," << y;
  EXPECT_NEAR(got.g, want.g, 24) << "at " << x << "," << y;
  EXPECT_NEAR(got.b, want.b, 24) << "at " << x << "," << y;
}

TEST_F(Vid, OpensWithItsPictureSizeAndCloses) {
  const int before = rtLiveHandles(RT_VIDEO);
  for (bool vorbis : {false, true}) {
    SCOPED_TRACE(vorbis ? "after a vorbis stream" : "theora alone");
    VideoSpec v;
    v.width = 40;
    v.height = 30;
    v.vorbisFirst = vorbis;
    int h = open(v);
    ASSERT_NE(h, 0);
    EXPECT_EQ(rtHandleKind(h), RT_VIDEO);
    EXPECT_EQ(vidWidth(h), 40);
    EXPECT_EQ(vidHeight(h), 30);
    vidStartVideo(h);
    EXPECT_TRUE(vidProcessFrame(h));
    vidCloseVideo(h);
    EXPECT_EQ(rtLiveHandles(RT_VIDEO), before);
    // A closed handle is harmless.
    EXPECT_FALSE(vidProcessFrame(h));
    EXPECT_TRUE(vidEnded(h));
    EXPECT_EQ(vidWidth(h), 0);
    vidCloseVideo(h);
  }
  EXPECT_EQ(rtDoubleReleases(), 0);
}

TEST_F(Vid, FilesThatAreNoTheoraVideoGiveNoHandle) {
  const std::string good = encodeVideo({});
  // The sound stream alone: the video cut to the pages before the picture's.
  VideoSpec withSound;
  withSound.vorbisFirst = true;
  const std::string muxed = encodeVideo(withSound);
  // The second "OggS" starts the second page. In the muxed file the first page is the Vorbis ident
  // page, so cutting here leaves only the sound stream.
  const size_t theoraPage = muxed.find("OggS", 4);
  const struct { const char* what; std::string bytes; } cases[] = {
      {"empty", ""},
      {"text", "not a video at all"},
      {"first page only", good.substr(0, good.find("OggS", 4))},
      {"sound only", muxed.substr(0, theoraPage)},
      {"junk after the ogg mark", "OggS" + std::string(500, '\x7f')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(vidOpenVideo(file("bad.ogv", c.bytes)), 0);
  }
  EXPECT_EQ(vidOpenVideo((dir / "missing.ogv").string()), 0);
  EXPECT_EQ(vidOpenVideo(""), 0);
  EXPECT_TRUE(vidEnded(0));
  EXPECT_FALSE(vidProcessFrame(0));
}

TEST_F(Vid, AFifoOrFolderInPlaceOfAVideoNeverBlocksAndEveryRefusalIsNamedOnce) {
  // A FIFO nobody writes to would hold an open that waits for a writer.
  const std::string fifo = (dir / "fifo.ogv").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string folder = (dir / "folder.ogv").string();
  fs::create_directory(folder);
  const std::string noise = file("noise.ogv", "OggS" + std::string(500, '\x7f'));
  const std::string missing = (dir / "missing.ogv").string();
  for (int i = 0; i < 3; ++i)
    for (const std::string& p : {fifo, folder, noise, missing}) EXPECT_EQ(vidOpenVideo(p), 0) << p;
  for (const std::string& p : {fifo, folder, noise, missing}) {
    int said = 0;
    // Counts the error lines for the path; three refusals must produce exactly one line.
    for (const auto& e : hl::errors()) said += e == "Cannot load video => " + p ? 1 : 0;
    EXPECT_EQ(said, 1) << p;
  }
}

TEST_F(Vid, FramesFollowTheClockAndTheVideoEnds) {
  // Early in a run, across the 2^31 ms a 32-bit clock wraps at, and past it.
  for (long long startAt : {1000LL, 2147483647LL - 120, 3000000000LL}) {
    SCOPED_TRACE(testing::Message() << "started at " << startAt);
    hl::reset();
    VideoSpec v;   // 5 frames at 10 per second: 500 ms
    int h = open(v);
    ASSERT_NE(h, 0);
    EXPECT_FALSE(vidProcessFrame(h)) << "nothing before the start";
    EXPECT_FALSE(vidEnded(h));
    // Time before the start does not count.
    for (long long t = startAt; t > 0; t -= 1000000000) hl::advance(static_cast<int>(std::min(t, 1000000000LL)));
    vidStartVideo(h);
    // Frame n is due at n × 100 ms after the start. A call reports a fresh frame only when a later
    // frame has become due since the last call.
    const struct { int advance; bool fresh, ended; } steps[] = {
        {0, true, false},     // frame 0 at once
        {0, false, false},
        {99, false, false},
        {1, true, false},     // frame 1 at 100 ms
        {250, true, false},   // 350 ms: frame 3, frame 2 skipped
        {149, true, false},   // 499 ms: frame 4
        {0, false, false},    // the last frame still shows
        {1, false, true},     // 500 ms: over
        {1000, false, true},
    };
    int i = 0;
    for (const auto& s : steps) {
      SCOPED_TRACE(testing::Message() << "step " << i++ << " at " << hl::now());
      hl::advance(s.advance);
      EXPECT_EQ(vidProcessFrame(h), s.fresh);
      EXPECT_EQ(vidEnded(h), s.ended);
    }
    vidCloseVideo(h);
  }
}

TEST_F(Vid, FrameImageShowsThePictureInEveryChromaLayout) {
  const struct { th_pixel_fmt format; const char* name; } formats[] = {
      {TH_PF_420, "4:2:0"}, {TH_PF_422, "4:2:2"}, {TH_PF_444, "4:4:4"}};
  for (const auto& f : formats) {
    SCOPED_TRACE(f.name);
    hl::reset();
    VideoSpec v;
    v.format = f.format;
    int h = open(v);
    ASSERT_NE(h, 0);
    int image = imgCreateImage(vidWidth(h), vidHeight(h));
    if (image == 0) GTEST_SKIP() << "the picture module cannot make images yet";
    vidStartVideo(h);
    // One point well inside each quadrant, and the picture's corners.
    const int xs[2] = {v.width / 2 - 4, v.width / 2 + 3};
    const int ys[2] = {v.height / 2 - 4, v.height / 2 + 3};
    for (int frame : {0, 3}) {
      SCOPED_TRACE(testing::Message() << "frame " << frame);
      // 300 ms after the start, frame 3 is due.
      hl::advance(frame == 0 ? 0 : 300);
      ASSERT_TRUE(vidProcessFrame(h));
      vidCopyFrameToImage(h, image);
      // Bit 0 of q picks the column and bit 1 picks the row.
      for (int q = 0; q < 4; ++q) expectColour(image, xs[q & 1], ys[q >> 1], kRgb[colourAt(q, frame)]);
      // The picture's corners must show the quadrant colours, not the border colour, which shows
      // the offset was cropped away.
      expectColour(image, 0, 0, kRgb[colourAt(0, frame)]);
      expectColour(image, v.width - 1, v.height - 1, kRgb[colourAt(3, frame)]);
      EXPECT_EQ(imgPixel(image, 0, 0, 0) & 0xff, 255u) << "the frame is opaque";
    }
    vidCloseVideo(h);
    rtReleaseHandle(image);
  }
}
}  // namespace
