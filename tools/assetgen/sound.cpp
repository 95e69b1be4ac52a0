// Stand-in sounds: a tone per file, written as PCM WAV or Ogg Vorbis.
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "assetgen/assetgen.h"

namespace assetgen {

std::vector<int16_t> renderTone(const Asset& a) {
  const uint32_t h = pathHash(a.path);
  const size_t n = static_cast<size_t>(a.ms) * kSoundRate / 1000;
  const float rate = static_cast<float>(kSoundRate);
  const float attack = std::min(0.008f * rate, n / 4.0f);
  const float release = std::min(0.02f * rate, n / 4.0f);
  const bool longSound = a.ms > 1500;   // music: a slow four-note figure
  const float semis[4] = {0, 4, 7, 12};
  float base = 220.0f + static_cast<float>(h % 660);
  if (longSound) base = 110.0f + static_cast<float>(h % 220);
  std::vector<int16_t> out(n);
  double phase = 0;
  for (size_t i = 0; i < n; ++i) {
    float t = i / rate;
    float freq = base;
    float env;
    if (longSound) {
      freq = base * std::pow(2.0f, semis[(static_cast<size_t>(t * 2) + (h >> 12)) % 4] / 12.0f);
      env = 0.6f + 0.4f * std::sin(6.2831853f * 0.5f * t);
    } else {
      env = std::exp(-3.0f * i / std::max<float>(1, n));   // soft decay
    }
    env *= std::min(1.0f, i / std::max(1.0f, attack));
    env *= std::min(1.0f, (n - i) / std::max(1.0f, release));
    phase += 6.283185307179586 * freq / rate;
    if (phase > 6.283185307179586) phase -= 6.283185307179586;
    out[i] = static_cast<int16_t>(std::lround(9000.0f * env * static_cast<float>(std::sin(phase))));
  }
  return out;
}

namespace {
void put16(std::vector<uint8_t>& b, uint32_t v) { b.push_back(v & 255); b.push_back((v >> 8) & 255); }
void put32(std::vector<uint8_t>& b, uint32_t v) { put16(b, v & 0xffff); put16(b, v >> 16); }

bool writeAll(std::FILE* f, const unsigned char* p, long n) {
  return n <= 0 || std::fwrite(p, 1, static_cast<size_t>(n), f) == static_cast<size_t>(n);
}
}  // namespace

bool writeWav(const std::filesystem::path& file, const std::vector<int16_t>& s, std::string& err) {
  const uint32_t data = static_cast<uint32_t>(s.size() * 2);
  std::vector<uint8_t> b;
  b.reserve(44 + data);
  for (char c : std::string("RIFF")) b.push_back(c);
  put32(b, 36 + data);
  for (char c : std::string("WAVEfmt ")) b.push_back(c);
  put32(b, 16); put16(b, 1); put16(b, 1);                 // PCM, mono
  put32(b, kSoundRate); put32(b, kSoundRate * 2); put16(b, 2); put16(b, 16);
  for (char c : std::string("data")) b.push_back(c);
  put32(b, data);
  for (int16_t v : s) put16(b, static_cast<uint16_t>(v));
  std::FILE* f = std::fopen(file.c_str(), "wb");
  bool ok = f && std::fwrite(b.data(), 1, b.size(), f) == b.size();
  if (f) ok = std::fclose(f) == 0 && ok;
  if (!ok) err = "cannot write WAV";
  return ok;
}

bool writeOgg(const std::filesystem::path& file, const std::vector<int16_t>& s, uint32_t serial,
              std::string& err) {
  std::FILE* f = std::fopen(file.c_str(), "wb");
  if (!f) { err = "cannot create file"; return false; }
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, 1, kSoundRate, 0.1f) != 0) {
    vorbis_info_clear(&vi);
    std::fclose(f);
    err = "vorbis encoder set-up failed";
    return false;
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_comment_add_tag(&vc, "ENCODER", "ff_assetgen");
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, static_cast<int>(serial & 0x7fffffff));

  bool ok = true;
  ogg_packet hdr, hdrComm, hdrCode;
  vorbis_analysis_headerout(&vd, &vc, &hdr, &hdrComm, &hdrCode);
  ogg_stream_packetin(&os, &hdr);
  ogg_stream_packetin(&os, &hdrComm);
  ogg_stream_packetin(&os, &hdrCode);
  ogg_page og;
  while (ogg_stream_flush(&os, &og)) ok = ok && writeAll(f, og.header, og.header_len) && writeAll(f, og.body, og.body_len);

  const size_t chunk = 4096;
  for (size_t pos = 0;; pos += chunk) {
    size_t n = pos < s.size() ? std::min(chunk, s.size() - pos) : 0;
    if (n) {
      float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
      for (size_t i = 0; i < n; ++i) buf[0][i] = s[pos + i] / 32768.0f;
    }
    vorbis_analysis_wrote(&vd, static_cast<int>(n));   // 0: end of stream
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet op;
      while (vorbis_bitrate_flushpacket(&vd, &op)) {
        ogg_stream_packetin(&os, &op);
        while (ogg_stream_pageout(&os, &og))
          ok = ok && writeAll(f, og.header, og.header_len) && writeAll(f, og.body, og.body_len);
      }
    }
    if (!n) break;
  }
  while (ogg_stream_flush(&os, &og)) ok = ok && writeAll(f, og.header, og.header_len) && writeAll(f, og.body, og.body_len);

  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  ok = std::fclose(f) == 0 && ok;
  if (!ok) err = "cannot write Ogg Vorbis";
  return ok;
}

}  // namespace assetgen
