// Stand-in cut-scene videos: Ogg Theora with a drifting colour and a moving block.
#include <theora/theoraenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "assetgen/assetgen.h"

namespace assetgen {
namespace {

bool writePage(std::FILE* f, const ogg_page& og) {
  return std::fwrite(og.header, 1, og.header_len, f) == static_cast<size_t>(og.header_len) &&
         std::fwrite(og.body, 1, og.body_len, f) == static_cast<size_t>(og.body_len);
}

uint8_t clamp8(float v) { return static_cast<uint8_t>(std::clamp(v + 0.5f, 0.0f, 255.0f)); }

}  // namespace

bool writeOgv(const std::filesystem::path& file, const Asset& a, std::string& err) {
  const uint32_t h = pathHash(a.path);
  th_info ti;
  th_info_init(&ti);
  ti.frame_width = (a.width + 15) & ~15;
  ti.frame_height = (a.height + 15) & ~15;
  ti.pic_width = a.width;
  ti.pic_height = a.height;
  ti.pic_x = 0;
  ti.pic_y = 0;
  ti.fps_numerator = kVideoFps;
  ti.fps_denominator = 1;
  ti.aspect_numerator = 1;
  ti.aspect_denominator = 1;
  ti.colorspace = TH_CS_UNSPECIFIED;
  ti.pixel_fmt = TH_PF_420;
  ti.target_bitrate = 0;
  ti.quality = 16;
  ti.keyframe_granule_shift = 6;
  th_enc_ctx* enc = th_encode_alloc(&ti);
  if (!enc) {
    th_info_clear(&ti);
    err = "theora encoder set-up failed";
    return false;
  }
  std::FILE* f = std::fopen(file.c_str(), "wb");
  if (!f) {
    th_encode_free(enc);
    th_info_clear(&ti);
    err = "cannot create file";
    return false;
  }
  // The fastest encoder setting: these frames need no care.
  int maxSpeed = 0;
  if (th_encode_ctl(enc, TH_ENCCTL_GET_SPLEVEL_MAX, &maxSpeed, sizeof maxSpeed) == 0)
    th_encode_ctl(enc, TH_ENCCTL_SET_SPLEVEL, &maxSpeed, sizeof maxSpeed);
  ogg_stream_state os;
  ogg_stream_init(&os, static_cast<int>(h & 0x7fffffff));
  th_comment tc;
  th_comment_init(&tc);
  bool ok = true;
  ogg_packet op;
  ogg_page og;
  // The identification header alone on the first page, as players expect.
  if (th_encode_flushheader(enc, &tc, &op) <= 0) ok = false;
  else {
    ogg_stream_packetin(&os, &op);
    while (ogg_stream_flush(&os, &og)) ok = ok && writePage(f, og);
  }
  while (ok && th_encode_flushheader(enc, &tc, &op) > 0) ogg_stream_packetin(&os, &op);
  while (ogg_stream_flush(&os, &og)) ok = ok && writePage(f, og);

  const int fw = ti.frame_width, fh = ti.frame_height;
  std::vector<uint8_t> y(static_cast<size_t>(fw) * fh), cb(static_cast<size_t>(fw / 2) * (fh / 2)),
      cr(cb.size());
  const int frames = std::max(1, (a.ms * kVideoFps + 500) / 1000);
  const float hue = static_cast<float>(h % 360) * 3.14159265f / 180.0f;
  for (int n = 0; ok && n < frames; ++n) {
    float t = static_cast<float>(n) / frames;
    float ang = hue + 6.2831853f * t;
    // Background: a vertical luma ramp under a colour that turns with time.
    float u = 128 + 50 * std::cos(ang), v = 128 + 50 * std::sin(ang);
    for (int j = 0; j < fh; ++j)
      std::fill_n(y.begin() + static_cast<size_t>(j) * fw, fw, clamp8(60 + 120.0f * j / std::max(1, fh - 1)));
    std::fill(cb.begin(), cb.end(), clamp8(u));
    std::fill(cr.begin(), cr.end(), clamp8(v));
    // A bright block crossing the picture left to right.
    int bs = std::max(2, std::min(a.width, a.height) / 4) & ~1;
    int bx = static_cast<int>(t * std::max(0, a.width - bs)) & ~1, by = ((a.height - bs) / 2) & ~1;
    for (int j = std::max(0, by); j < std::min(fh, by + bs); ++j)
      std::fill_n(y.begin() + static_cast<size_t>(j) * fw + bx, std::min(bs, fw - bx), uint8_t{235});
    for (int j = std::max(0, by / 2); j < std::min(fh / 2, (by + bs) / 2); ++j) {
      std::fill_n(cb.begin() + static_cast<size_t>(j) * (fw / 2) + bx / 2, std::min(bs, fw - bx) / 2, clamp8(256 - u));
      std::fill_n(cr.begin() + static_cast<size_t>(j) * (fw / 2) + bx / 2, std::min(bs, fw - bx) / 2, clamp8(256 - v));
    }
    th_ycbcr_buffer buf;
    buf[0] = {fw, fh, fw, y.data()};
    buf[1] = {fw / 2, fh / 2, fw / 2, cb.data()};
    buf[2] = {fw / 2, fh / 2, fw / 2, cr.data()};
    if (th_encode_ycbcr_in(enc, buf) != 0) { ok = false; break; }
    while (th_encode_packetout(enc, n == frames - 1, &op) > 0) {
      ogg_stream_packetin(&os, &op);
      while (ogg_stream_pageout(&os, &og)) ok = ok && writePage(f, og);
    }
  }
  while (ogg_stream_flush(&os, &og)) ok = ok && writePage(f, og);

  th_comment_clear(&tc);
  ogg_stream_clear(&os);
  th_encode_free(enc);
  th_info_clear(&ti);
  ok = std::fclose(f) == 0 && ok;
  if (!ok) err = "cannot write Ogg Theora";
  return ok;
}

}  // namespace assetgen
