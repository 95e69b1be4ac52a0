/*
 * Encodes a whole mono float buffer to an Ogg Vorbis file in one call. It sets up a VBR encoder,
 * writes the three headers on pages of their own, then feeds the samples in chunks of 4096.
 * Finished blocks are turned into packets and the packets into pages. A final zero-length write
 * ends the stream, and the last flush writes what remains. Write failures only clear `ok`, so the
 * libraries are always torn down in reverse order before the result is given.
 */
#include "assetgen/vorbis_out.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>

namespace assetgen {
namespace {
// Nothing to write counts as success.
bool writeAll(std::FILE* f, const unsigned char* p, long n) {
  return n <= 0 || std::fwrite(p, 1, static_cast<size_t>(n), f) == static_cast<size_t>(n);
}
bool writePage(std::FILE* f, const ogg_page& og) {
  return writeAll(f, og.header, og.header_len) && writeAll(f, og.body, og.body_len);
}
}  // namespace

bool writeMonoVorbis(const std::filesystem::path& file, const float* samples, size_t n, int rate, float quality,
                     const char* encoder, uint32_t serial, std::string& err) {
  std::FILE* f = std::fopen(file.c_str(), "wb");
  if (!f) {
    err = "cannot create " + file.string();
    return false;
  }
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, 1, rate, quality) != 0) {
    vorbis_info_clear(&vi);
    std::fclose(f);
    err = "vorbis encoder set-up failed";
    return false;
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_comment_add_tag(&vc, "ENCODER", encoder);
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
  while (ogg_stream_flush(&os, &og)) ok = ok && writePage(f, og);

  const size_t chunk = 4096;
  for (size_t pos = 0;; pos += chunk) {
    // `k` is 0 once `pos` reaches `n`. For n = 10000 the chunks are 4096, 4096 and 1808, then a
    // pass with 0 that ends the stream; n = 0 goes straight to that pass.
    const size_t k = pos < n ? std::min(chunk, n - pos) : 0;
    if (k) {
      float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(k));
      for (size_t i = 0; i < k; ++i) buf[0][i] = std::clamp(samples[pos + i], -1.0f, 1.0f);
    }
    vorbis_analysis_wrote(&vd, static_cast<int>(k));   // 0: the end of the stream
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet op;
      while (vorbis_bitrate_flushpacket(&vd, &op)) {
        ogg_stream_packetin(&os, &op);
        while (ogg_stream_pageout(&os, &og)) ok = ok && writePage(f, og);
      }
    }
    // The loop stops only after the end-of-stream pass has drained its blocks.
    if (!k) break;
  }
  while (ogg_stream_flush(&os, &og)) ok = ok && writePage(f, og);

  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  // The result of fclose counts too, since buffered bytes may only fail to reach disk there.
  ok = std::fclose(f) == 0 && ok;
  if (!ok) err = "cannot write " + file.string();
  return ok;
}

}  // namespace assetgen
