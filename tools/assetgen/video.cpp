// Stand-in cut-scene videos: Ogg Theora, a title card with the video's name
// over a field a boar trots across. Their sound is a separate .ogg.
#include <theora/theoraenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "assetgen/assetgen.h"
#include "assetgen/names.h"
#include "assetgen/raster.h"
#include "assetgen/subject.h"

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
  // The title card: the video's name ("cs2_boss_opening" -> "Boss Opening").
  std::vector<std::string> words = stemWords(a.path.substr(a.path.rfind('/') + 1, a.path.rfind('.') - a.path.rfind('/') - 1));
  if (!words.empty() && words[0] == "Cs") words.erase(words.begin(), words.begin() + std::min<size_t>(2, words.size()));
  const std::string title = words.empty() ? "Farrowfield" : joinWords(words);
  const float hue = static_cast<float>(h % 360);
  Picture frame;
  frame.width = fw;
  frame.height = fh;
  frame.rgba.assign(static_cast<size_t>(fw) * fh * 4, 0);
  Canvas cv(frame);
  for (int n = 0; ok && n < frames; ++n) {
    const float t = static_cast<float>(n) / frames;
    const float W = static_cast<float>(a.width), H = static_cast<float>(a.height);
    cv.beginCell(0, 0, fw, fh);
    cv.verticalGradient(0, 0, fw, fh, hsv(hue + 40 * t, 0.45f, 0.85f), hsv(hue + 30 + 40 * t, 0.55f, 0.45f));
    cv.fillRect(0, static_cast<int>(H * 0.78f), a.width, fh, rgb(96, 160, 64));
    // The card fades in over the first few frames.
    const float card = std::min(1.0f, t * 6 + 0.2f);
    cv.setFade(card);
    float gw = std::min(W * 0.8f / std::max<size_t>(1, title.size()), H * 0.12f);
    cv.box(W / 2, H * 0.3f, std::min(W * 0.46f, gw * title.size() / 2 + 12), gw * 1.3f, 8, rgb(240, 226, 190), 2, rgb(110, 80, 50));
    cv.bigText(title, (W - gw * title.size()) / 2, H * 0.3f - gw, gw, gw * 2, rgb(90, 50, 30), rgb(250, 240, 220));
    cv.setFade(1);
    // A boar trots across, right to left.
    float scale = H / 400.0f;
    paintBoarAt(cv, W * (1.1f - 1.2f * t), H * 0.86f, scale, 10 + static_cast<int>(h % 5) * 10, t * 8, false);
    // RGB to BT.601 YCbCr 4:2:0.
    for (int j = 0; j < fh; ++j)
      for (int i = 0; i < fw; ++i) {
        const uint8_t* p = frame.rgba.data() + (static_cast<size_t>(j) * fw + i) * 4;
        y[static_cast<size_t>(j) * fw + i] = clamp8(16 + 0.257f * p[0] + 0.504f * p[1] + 0.098f * p[2]);
      }
    for (int j = 0; j < fh / 2; ++j)
      for (int i = 0; i < fw / 2; ++i) {
        float r = 0, g = 0, b = 0;
        for (int k = 0; k < 4; ++k) {
          const uint8_t* p = frame.rgba.data() + (static_cast<size_t>(j * 2 + k / 2) * fw + i * 2 + k % 2) * 4;
          r += p[0]; g += p[1]; b += p[2];
        }
        r /= 4; g /= 4; b /= 4;
        cb[static_cast<size_t>(j) * (fw / 2) + i] = clamp8(128 - 0.148f * r - 0.291f * g + 0.439f * b);
        cr[static_cast<size_t>(j) * (fw / 2) + i] = clamp8(128 + 0.439f * r - 0.368f * g - 0.071f * b);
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
