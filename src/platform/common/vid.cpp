// Cut-scene videos: Ogg Theora decoded frame by frame, paced by the
// millisecond clock, converted to RGBA for the frame image.
#include "platform/vid.h"

#include <ogg/ogg.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <theora/theoradec.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/common/sys_common.h"
#include "platform/img.h"
#include "platform/rt.h"
#include "platform/sys.h"

namespace {
// Larger pictures are refused: the decoder would allocate several frames.
constexpr uint32_t kMaxVideoSide = 4096;

struct Video {
  std::FILE* file = nullptr;
  ogg_sync_state sync{};
  ogg_stream_state stream{};
  bool haveStream = false;
  int serial = 0;
  th_info info{};
  th_comment comment{};
  th_setup_info* setup = nullptr;
  th_dec_ctx* dec = nullptr;
  int headers = 0;

  // The first data packet, met while reading the headers.
  std::vector<unsigned char> pendingData;
  ogg_packet pending{};
  bool havePending = false;

  bool started = false;
  long long startMs = 0;   // the 64-bit clock: a video started late in a long run
  long long decoded = -1;   // index of the last frame fed to the decoder
  bool exhausted = false;   // no packet is left in the file

  int width = 0, height = 0;
  std::vector<uint8_t> rgba;   // the current frame, once there is one
  bool haveFrame = false;
  bool closed = false;

  Video() {
    ogg_sync_init(&sync);
    th_info_init(&info);
    th_comment_init(&comment);
  }
  ~Video() { close(); }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;

  void close() {
    if (closed) return;
    closed = true;
    if (dec) th_decode_free(dec);
    dec = nullptr;
    th_setup_free(setup);
    setup = nullptr;
    if (haveStream) ogg_stream_clear(&stream);
    haveStream = false;
    ogg_sync_clear(&sync);
    th_info_clear(&info);
    th_comment_clear(&comment);
    if (file) std::fclose(file);
    file = nullptr;
    exhausted = true;
  }

  bool readPage(ogg_page& page) {
    for (;;) {
      int r = ogg_sync_pageout(&sync, &page);
      if (r == 1) return true;
      if (r < 0) continue;   // bytes skipped to the next page
      char* buf = ogg_sync_buffer(&sync, 4096);
      size_t n = buf ? std::fread(buf, 1, 4096, file) : 0;
      if (n == 0) return false;
      ogg_sync_wrote(&sync, long(n));
    }
  }

  // A stream's first page: kept when it begins a Theora stream. Others,
  // such as the Vorbis sound beside the picture, are left alone.
  void probe(ogg_page& page) {
    ogg_stream_state tmp;
    ogg_stream_init(&tmp, ogg_page_serialno(&page));
    ogg_packet op;
    if (ogg_stream_pagein(&tmp, &page) == 0 && ogg_stream_packetout(&tmp, &op) == 1 &&
        th_decode_headerin(&info, &comment, &setup, &op) > 0) {
      stream = tmp;
      haveStream = true;
      serial = ogg_page_serialno(&page);
      headers = 1;
      return;
    }
    ogg_stream_clear(&tmp);
    th_info_clear(&info);
    th_info_init(&info);
  }

  bool nextPacket(ogg_packet& op) {
    for (;;) {
      if (haveStream) {
        int r = ogg_stream_packetout(&stream, &op);
        if (r > 0) return true;
        if (r < 0) continue;   // a gap; take what follows
      }
      ogg_page page;
      if (!readPage(page)) return false;
      if (!haveStream) {
        // Every stream begins before any data: past them, there is no Theora.
        if (!ogg_page_bos(&page)) return false;
        probe(page);
      } else if (ogg_page_serialno(&page) == serial) {
        ogg_stream_pagein(&stream, &page);
      }
    }
  }

  bool open(const std::string& path) {
    // Without blocking, as every loader opens: a FIFO named like a video
    // would hold the start until someone wrote to it. Only a regular file
    // is read.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
      ::close(fd);
      return false;
    }
    file = ::fdopen(fd, "rb");
    if (!file) {
      ::close(fd);
      return false;
    }
    ogg_packet op;
    for (;;) {
      if (!nextPacket(op)) {
        if (headers < 3) return false;
        exhausted = true;   // headers only: a video without frames
        break;
      }
      int r = th_decode_headerin(&info, &comment, &setup, &op);
      if (r > 0) {
        ++headers;
        continue;
      }
      if (r < 0) return false;
      // The first frame: keep a copy, the stream's buffer moves on.
      pendingData.assign(op.packet, op.packet + op.bytes);
      pending = op;
      pending.packet = pendingData.data();
      havePending = true;
      break;
    }
    if (info.pic_width == 0 || info.pic_height == 0 || info.pic_width > kMaxVideoSide ||
        info.pic_height > kMaxVideoSide || info.frame_width > kMaxVideoSide + 16 ||
        info.frame_height > kMaxVideoSide + 16 || info.pixel_fmt == TH_PF_RSVD)
      return false;
    if (info.fps_numerator == 0 || info.fps_denominator == 0) {
      info.fps_numerator = 25;   // undefined rate: play at a common one
      info.fps_denominator = 1;
    }
    dec = th_decode_alloc(&info, setup);
    th_setup_free(setup);
    setup = nullptr;
    if (!dec) return false;
    width = int(info.pic_width);
    height = int(info.pic_height);
    return true;
  }

  long long elapsedMs() const { return std::max(0LL, (long long)sysMillisecs() - startMs); }
  // Frame index due at a time, and the time a frame index begins.
  long long frameAt(long long ms) const {
    return (long long)((__int128)ms * info.fps_numerator / ((__int128)1000 * info.fps_denominator));
  }
  long long frameStart(long long frame) const {
    __int128 num = (__int128)frame * 1000 * info.fps_denominator + info.fps_numerator - 1;
    return (long long)(num / info.fps_numerator);
  }

  void convert() {
    th_ycbcr_buffer buf;
    if (th_decode_ycbcr_out(dec, buf) != 0) return;
    const int xdec = info.pixel_fmt == TH_PF_444 ? 0 : 1;
    const int ydec = info.pixel_fmt == TH_PF_420 ? 1 : 0;
    rgba.resize(size_t(width) * height * 4);
    const int px = int(info.pic_x), py = int(info.pic_y);
    for (int y = 0; y < height; ++y) {
      const int fy = std::min(py + y, buf[0].height - 1);
      const int cy = std::min(fy >> ydec, buf[1].height - 1);
      const unsigned char* yr = buf[0].data + ptrdiff_t(fy) * buf[0].stride;
      const unsigned char* ur = buf[1].data + ptrdiff_t(cy) * buf[1].stride;
      const unsigned char* vr = buf[2].data + ptrdiff_t(cy) * buf[2].stride;
      uint8_t* out = rgba.data() + size_t(y) * width * 4;
      for (int x = 0; x < width; ++x) {
        const int fx = std::min(px + x, buf[0].width - 1);
        const int cx = std::min(fx >> xdec, buf[1].width - 1);
        // BT.601, studio range.
        const int c = 298 * (yr[fx] - 16);
        const int d = ur[cx] - 128;
        const int e = vr[cx] - 128;
        out[0] = uint8_t(std::clamp((c + 409 * e + 128) >> 8, 0, 255));
        out[1] = uint8_t(std::clamp((c - 100 * d - 208 * e + 128) >> 8, 0, 255));
        out[2] = uint8_t(std::clamp((c + 516 * d + 128) >> 8, 0, 255));
        out[3] = 255;
        out += 4;
      }
    }
    haveFrame = true;
  }

  bool process() {
    if (!started || !dec) return false;
    const long long due = frameAt(elapsedMs());
    bool fresh = false;
    // Frames that are already late are decoded (the next ones depend on
    // them) but only the one due now is converted.
    while (decoded < due && !exhausted) {
      ogg_packet op;
      if (havePending) {
        op = pending;
        havePending = false;
      } else if (!nextPacket(op)) {
        exhausted = true;
        break;
      }
      ++decoded;
      if (th_decode_packetin(dec, &op, nullptr) == 0) fresh = true;
    }
    if (fresh) convert();
    return fresh;
  }

  bool ended() const {
    return started && exhausted && elapsedMs() >= frameStart(decoded + 1);
  }
};

std::shared_ptr<Video> get(int video) { return rtGet<Video>(video, RT_VIDEO); }
}  // namespace

int vidOpenVideo(const std::string& path) {
  if (path.empty()) return 0;
  auto v = std::make_shared<Video>();
  if (!v->open(path)) {
    // Named as a picture or sound that cannot be loaded is, once a run.
    errorOnce("Cannot load video => " + path);
    return 0;
  }
  return rtObjectToHandle(std::static_pointer_cast<void>(v), RT_VIDEO);
}

void vidStartVideo(int video) {
  if (auto v = get(video)) {
    v->started = true;
    v->startMs = sysMillisecs();
  }
}

bool vidProcessFrame(int video) {
  auto v = get(video);
  return v && v->process();
}

void vidCopyFrameToImage(int video, int image) {
  auto v = get(video);
  if (!v || !v->haveFrame || !imgValid(image)) return;
  const int iw = imgWidth(image), ih = imgHeight(image);
  if (iw == v->width && ih == v->height) {
    imgWritePixels(image, 0, v->rgba.data());
    return;
  }
  // A picture of another size gets the part they share; the rest is clear.
  if (iw <= 0 || ih <= 0) return;
  std::vector<uint8_t> out(size_t(iw) * ih * 4, 0);
  const int w = std::min(iw, v->width), h = std::min(ih, v->height);
  for (int y = 0; y < h; ++y)
    std::memcpy(&out[size_t(y) * iw * 4], &v->rgba[size_t(y) * v->width * 4], size_t(w) * 4);
  imgWritePixels(image, 0, out.data());
}

int vidWidth(int video) {
  auto v = get(video);
  return v ? v->width : 0;
}

int vidHeight(int video) {
  auto v = get(video);
  return v ? v->height : 0;
}

bool vidEnded(int video) {
  auto v = get(video);
  return !v || v->ended();
}

void vidCloseVideo(int video) {
  auto v = get(video);
  if (!v) return;
  v->close();   // the file goes now, not at the next collection
  rtReleaseHandle(video);
}
