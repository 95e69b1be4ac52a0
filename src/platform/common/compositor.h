// Inside the platform layer: the game's own frame. Every draw of the gfx
// seam composed on the processor into a frame buffer of 32-bit pixels in the
// window's layout, the same picture SDL's software renderer makes of the
// same draws (its positions, samplers and blend arithmetic, rounding
// included), at a fraction of its cost: opaque runs are copied, translucent
// ones blended with the widest vector unit the processor has, clear pixels
// skipped through each picture frame's runs.
//
// Draws are recorded and composed when the frame is read (the flip, a read
// of its pixels, a write to a picture's pixels), on one or two bands of
// rows, or ahead of that while the game sleeps before its flip: a thread of
// this module's own takes the second band, or the whole frame then.
#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/common/gfx_state.h"
#include "platform/common/image.h"

// The byte order of a frame pixel: B, G, R, X (SDL's RGB888 and ARGB8888)
// or R, G, B, X (BGR888, ABGR8888). The fourth byte is not kept.
enum class FrameLayout { Xrgb, Xbgr };

struct RowMods;

// The row work, as picked at start: the vector paths where the processor
// has them, else the plain one. Tests pick each in turn.
enum class ComposeSimd { Best, Plain };

class Compositor {
 public:
  Compositor();
  ~Compositor();
  Compositor(const Compositor&) = delete;
  Compositor& operator=(const Compositor&) = delete;

  // A frame of width x height, all black; pending draws are dropped.
  void resize(int width, int height, FrameLayout layout = FrameLayout::Xrgb);
  int width() const { return w_; }
  int height() const { return h_; }
  FrameLayout layout() const { return layout_; }

  // The draws of the gfx seam, through the drawing state `s`.
  void clear();
  void drawImage(const std::shared_ptr<PlatformImage>& img, int frame, float x, float y, const GfxState& s);
  void drawRect(float x, float y, float w, float h, const GfxState& s);
  void drawLine(float x1, float y1, float x2, float y2, const GfxState& s);
  void drawText(const std::string& text, float x, float y, const GfxState& s);

  // Composes every pending draw; the frame then holds them all.
  void finish();
  // Hands the draws recorded so far to the worker thread to compose while
  // the caller waits for something else (the game's frame sleeps before its
  // flip); finish collects them. Draws recorded meanwhile come after them.
  void composeAhead();
  // The frame (after finish), row after row, width() pixels a row.
  const uint32_t* pixels() const { return frame_.data(); }
  // One pixel as 0xFFRRGGBB whatever the layout (after finish).
  uint32_t argb(int x, int y) const;

  // Two bands at most; 1 composes on the calling thread alone.
  void setBands(int bands);
  int bands() const { return bands_; }
  void setSimd(ComposeSimd simd);
  // Draws recorded since the last finish (for checks).
  size_t pending() const;
  // Milliseconds spent composing so far, wall time (for benchmarks).
  double composedMs() const { return composedMs_; }

  struct Op;

 private:
  struct Texture;
  // Memory for the sources of pending ops (scaled and turned copies),
  // kept until the frame is composed.
  uint8_t* scratch(size_t bytes);
  void dropPending();
  void add(Op op);
  void blit(const uint8_t* px, ptrdiff_t stride, int x, int y, int w, int h, const RowMods& mods, bool added,
            bool generic, bool reverse, bool flipRows, const PlatformImage::DrawRuns* runs);
  void copyEx(const Texture& tex, float dx, float dy, float dw, float dh, double angle, float cx, float cy,
              bool flipX, bool flipY, bool linear, const RowMods& mods, bool added);
  void fillRect(int x, int y, int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a, bool added);
  void composeRows(const std::vector<Op>& ops, int y0, int y1);
  void runBands();
  void takeStrips();
  bool startWorker();   // false: no thread can be made, and none is tried again
  void waitAhead();
  void workerLoop();

  int w_ = 0, h_ = 0;
  FrameLayout layout_ = FrameLayout::Xrgb;
  std::vector<uint32_t> frame_;
  std::vector<Op> ops_;
  std::vector<std::shared_ptr<PlatformImage>> held_;   // pictures the pending ops read
  std::vector<std::unique_ptr<uint8_t[]>> blocks_;    // transformed sources of the pending ops
  std::vector<size_t> blockSizes_;
  size_t blockUsed_ = 0, blockNext_ = 0;
  std::vector<uint8_t> triangle_;
  std::vector<int32_t> line_;
  std::vector<long long> rowCost_;
  ComposeSimd simd_ = ComposeSimd::Best;
  double composedMs_ = 0;

  // Composed ahead by the worker: the ops, the pictures they read, whether
  // they are out (this thread's view) and done (set by the worker).
  std::vector<Op> ahead_;
  std::vector<std::shared_ptr<PlatformImage>> aheadHeld_;
  bool aheadBusy_ = false;
  bool aheadDone_ = false;
  double aheadMs_ = 0;

  // Bands: strips of rows handed out to this thread and the worker.
  int bands_ = 1;
  std::vector<int> strips_;   // strip edges, first 0, last h_
  std::atomic<int> nextStrip_{0};
  std::atomic<int> stripsLeft_{0};
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  enum class Job { None, Strips, Ahead };
  Job job_ = Job::None;
  bool workerBusy_ = false;   // inside a job; both guarded by mutex_
  unsigned generation_ = 0;
  bool quit_ = false;
  std::thread worker_;
  int workerPid_ = 0;
  bool noWorker_ = false;
};

// For checks: while on, every compositor's thread fails to start as the
// system may refuse one, and it draws on one band from then on.
void composeThreadsFail(bool on);

// Composes the pending draws of every compositor: called before a
// picture's pixels change, since pending draws still read them.
void composeBeforePixelsChange();

// How many cores this process may run on (its affinity), for the bands.
int composeCores();
