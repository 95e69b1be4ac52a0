// The Ogg Theora writer of the cut scenes: BT.601 YCbCr 4:2:0 from RGBA, the
// encoder at its fastest setting (a build makes every frame of every scene).
#include "assetgen/video.h"

#include <theora/theoraenc.h>

#include <algorithm>

namespace assetgen {

// Everything one open video needs between open() and finish(). The y, cb and cr planes have the
// padded frame size, and open() fills them with black (16) and neutral chroma (128). encodeHeld()
// only writes the picture area, so the padding keeps those values. `ok` never turns back to true
// once false, so any failure ends the video.
struct TheoraWriter::State {
  th_info info;
  th_enc_ctx* enc = nullptr;
  ogg_stream_state os;
  bool streamMade = false;
  std::FILE* file = nullptr;
  int width = 0, height = 0, frameW = 0, frameH = 0;
  std::vector<uint8_t> y, cb, cr;
  // One frame held back: the last one goes in marked as the stream's end.
  std::vector<uint8_t> held;
  bool haveHeld = false;
  int frames = 0;
  bool ok = true;
};

namespace {
// A page is its header bytes followed by its body bytes; a short write of either gives false.
bool writePage(std::FILE* f, const ogg_page& og) {
  return std::fwrite(og.header, 1, og.header_len, f) == static_cast<size_t>(og.header_len) &&
         std::fwrite(og.body, 1, og.body_len, f) == static_cast<size_t>(og.body_len);
}
inline uint8_t clamp8(int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }
}  // namespace

TheoraWriter::~TheoraWriter() { close(); }

// Frees in the reverse order of open(). `streamMade` keeps an uninitialised stream from being
// cleared, and a second call does nothing because `st_` is null by then.
void TheoraWriter::close() {
  if (!st_) return;
  if (st_->enc) th_encode_free(st_->enc);
  if (st_->streamMade) ogg_stream_clear(&st_->os);
  th_info_clear(&st_->info);
  if (st_->file) std::fclose(st_->file);
  delete st_;
  st_ = nullptr;
}

bool TheoraWriter::open(const std::filesystem::path& file, int width, int height, int fps, uint32_t serial,
                        std::string& err) {
  close();
  if (width < 16 || height < 16 || width > 4096 || height > 4096 || fps < 1 || fps > 120) {
    err = "no video of that size or rate";
    return false;
  }
  st_ = new State;
  State& s = *st_;
  th_info_init(&s.info);
  s.width = width;
  s.height = height;
  // Theora frames are whole 16x16 macroblocks, so the frame is rounded up while
  // pic_width/pic_height keep the real size, e.g. 100 becomes 112.
  s.frameW = (width + 15) & ~15;
  s.frameH = (height + 15) & ~15;
  s.info.frame_width = s.frameW;
  s.info.frame_height = s.frameH;
  s.info.pic_width = width;
  s.info.pic_height = height;
  s.info.pic_x = s.info.pic_y = 0;
  s.info.fps_numerator = fps;
  s.info.fps_denominator = 1;
  s.info.aspect_numerator = s.info.aspect_denominator = 1;
  s.info.colorspace = TH_CS_UNSPECIFIED;
  s.info.pixel_fmt = TH_PF_420;
  s.info.target_bitrate = 0;
  s.info.quality = 30;
  s.info.keyframe_granule_shift = 6;
  s.enc = th_encode_alloc(&s.info);
  if (!s.enc) {
    err = "theora encoder set-up failed";
    close();
    return false;
  }
  // If the encoder cannot report its highest speed level, it keeps its default.
  int maxSpeed = 0;
  if (th_encode_ctl(s.enc, TH_ENCCTL_GET_SPLEVEL_MAX, &maxSpeed, sizeof maxSpeed) == 0)
    th_encode_ctl(s.enc, TH_ENCCTL_SET_SPLEVEL, &maxSpeed, sizeof maxSpeed);
  s.file = std::fopen(file.c_str(), "wb");
  if (!s.file) {
    err = "cannot create file";
    close();
    return false;
  }
  // The serial is cut to 31 bits so it stays a non-negative int.
  ogg_stream_init(&s.os, static_cast<int>(serial & 0x7fffffff));
  s.streamMade = true;
  th_comment tc;
  th_comment_init(&tc);
  ogg_packet op;
  ogg_page og;
  // The identification header alone on the first page, as players expect.
  if (th_encode_flushheader(s.enc, &tc, &op) <= 0) s.ok = false;
  else {
    ogg_stream_packetin(&s.os, &op);
    while (ogg_stream_flush(&s.os, &og)) s.ok = s.ok && writePage(s.file, og);
  }
  while (s.ok && th_encode_flushheader(s.enc, &tc, &op) > 0) ogg_stream_packetin(&s.os, &op);
  while (ogg_stream_flush(&s.os, &og)) s.ok = s.ok && writePage(s.file, og);
  th_comment_clear(&tc);
  s.y.assign(static_cast<size_t>(s.frameW) * s.frameH, 16);
  s.cb.assign(static_cast<size_t>(s.frameW / 2) * (s.frameH / 2), 128);
  s.cr.assign(s.cb.size(), 128);
  if (!s.ok) {
    err = "cannot write Ogg Theora";
    close();
    return false;
  }
  return true;
}

bool TheoraWriter::writePages(bool flush) {
  State& s = *st_;
  ogg_page og;
  while (flush ? ogg_stream_flush(&s.os, &og) : ogg_stream_pageout(&s.os, &og)) s.ok = s.ok && writePage(s.file, og);
  return s.ok;
}

// The frame held back goes in; `last` marks the stream's end.
bool TheoraWriter::encodeHeld(bool last) {
  State& s = *st_;
  const uint8_t* src = s.held.data();
  // `ls` is the byte length of a held row, which is packed with no stride padding.
  const int w = s.width, h = s.height, ls = w * 4;
  for (int j = 0; j < h; ++j) {
    const uint8_t* p = src + static_cast<size_t>(j) * ls;
    uint8_t* yo = s.y.data() + static_cast<size_t>(j) * s.frameW;
    // BT.601 studio-range luma in 8.8 fixed point: white (255,255,255) gives (220·255+128)>>8 =
    // 219, plus 16 makes 235.
    for (int i = 0; i < w; ++i, p += 4) yo[i] = clamp8((66 * p[0] + 129 * p[1] + 25 * p[2] + 128 + (16 << 8)) >> 8);
  }
  // Each chroma sample averages a 2x2 block: r, g and bl are sums of four, so the shift is 10
  // instead of 8. Grey 128 gives sums of 512 and cb = (0+512+131072)>>10 = 128. With an odd size,
  // the last row or column adds to luma only.
  for (int j = 0; j < h / 2; ++j) {
    const uint8_t* a = src + static_cast<size_t>(2 * j) * ls;
    const uint8_t* b = a + ls;
    uint8_t* co = s.cb.data() + static_cast<size_t>(j) * (s.frameW / 2);
    uint8_t* ro = s.cr.data() + static_cast<size_t>(j) * (s.frameW / 2);
    for (int i = 0; i < w / 2; ++i, a += 8, b += 8) {
      const int r = a[0] + a[4] + b[0] + b[4], g = a[1] + a[5] + b[1] + b[5], bl = a[2] + a[6] + b[2] + b[6];
      co[i] = clamp8((-38 * r - 74 * g + 112 * bl + 512 + (128 << 10)) >> 10);
      ro[i] = clamp8((112 * r - 94 * g - 18 * bl + 512 + (128 << 10)) >> 10);
    }
  }
  th_ycbcr_buffer buf;
  buf[0] = {s.frameW, s.frameH, s.frameW, s.y.data()};
  buf[1] = {s.frameW / 2, s.frameH / 2, s.frameW / 2, s.cb.data()};
  buf[2] = {s.frameW / 2, s.frameH / 2, s.frameW / 2, s.cr.data()};
  // A refused frame makes `ok` false, so every later call fails.
  if (th_encode_ycbcr_in(s.enc, buf) != 0) return s.ok = false;
  ogg_packet op;
  while (th_encode_packetout(s.enc, last ? 1 : 0, &op) > 0) ogg_stream_packetin(&s.os, &op);
  s.haveHeld = false;
  return writePages(false);
}

bool TheoraWriter::frame(const uint8_t* rgba, int stride) {
  // After any failure, every further frame is refused.
  if (!st_ || !st_->ok) return false;
  State& s = *st_;
  // The frame before goes in now; this one waits, so the last is known.
  if (s.haveHeld && !encodeHeld(false)) return false;
  // Rows are copied out of the caller's stride into a packed buffer, because the caller's pixels
  // need not outlive this call.
  s.held.resize(static_cast<size_t>(s.width) * s.height * 4);
  for (int j = 0; j < s.height; ++j)
    std::copy_n(rgba + static_cast<size_t>(j) * stride, static_cast<size_t>(s.width) * 4,
                s.held.data() + static_cast<size_t>(j) * s.width * 4);
  s.haveHeld = true;
  ++s.frames;
  return true;
}

bool TheoraWriter::finish(std::string& err) {
  if (!st_) {
    err = "no video open";
    return false;
  }
  State& s = *st_;
  // Any failure here shows only in `ok`, which is checked next.
  if (s.ok && s.haveHeld) encodeHeld(true);
  // A video with no frames counts as a failure.
  if (s.ok && s.frames == 0) s.ok = false;
  if (s.ok) writePages(true);
  // The file is detached so close() does not close it again, and so the result of fclose can count
  // toward success.
  std::FILE* f = s.file;
  s.file = nullptr;
  bool ok = s.ok;
  if (f && std::fclose(f) != 0) ok = false;
  close();
  if (!ok) err = "cannot write Ogg Theora";
  return ok;
}

}  // namespace assetgen
