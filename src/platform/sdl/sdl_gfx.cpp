// The SDL window and renderer: display modes, who draws the frame, the
// texture cache over the decoded pictures, and every drawing primitive.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/common/backend.h"
#include "platform/common/compositor.h"
#include "platform/common/font.h"
#include "platform/common/gfx_state.h"
#include "platform/common/image.h"
#include "platform/common/input.h"
#include "platform/gfx.h"
#include "platform/img.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_drive.h"

namespace {

struct FrameTexture {
  SDL_Texture* tex = nullptr;
  uint32_t version = 0;
  int w = 0, h = 0;
  SDL_Rect box{0, 0, 0, 0};   // the part of the cell that is not all clear (empty: none)
  bool opaque = false;        // no pixel of the box lets the screen through
};
struct CachedImage {
  std::weak_ptr<PlatformImage> image;   // a reused handle gets fresh textures
  std::vector<FrameTexture> frames;
};

struct Display {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  bool vsync = false;   // what the last flip asked for (the renderer is told once per change)
  bool software = false;   // SDL's own blitters draw: what they are handed is what they pay for
  std::string rendererName;   // SDL's name for it, with the GL renderer's own
  int kind = 0;               // the row of kRendererRows it falls under
  SdlFramePath asked = SdlFramePath::Auto;   // by the checks and benchmarks; Auto: FF_FRAME or the renderer
  bool own = false;           // our compositor draws the frame, shown through one streaming texture
  bool bothWays = false;      // checks: every draw also through SDL's renderer
  // Never destroyed, as the cache below.
  Compositor* frame = new Compositor;
  SDL_Texture* frameTex = nullptr;
  int bandsAsked = 0;   // 0: as the cores allow
  int barsClearedW = 0, barsClearedH = 0;   // the window size whose letterbox bars are black
  Uint64 retraceEpoch = 0;   // the clock's retrace ticks count from here
  Uint32 frameFormat = SDL_PIXELFORMAT_ARGB8888;
  SdlDrawPaths paths;
  Uint32 format = SDL_PIXELFORMAT_RGBA32;   // of the pictures' textures
  std::vector<uint32_t> scratch;            // a cell's pixels on their way to a texture
  SDL_Texture* font = nullptr;
  // Never destroyed: pictures may be released during static destruction.
  std::unordered_map<int, CachedImage>* cache = new std::unordered_map<int, CachedImage>;
};
Display d;

constexpr int kFontCols = 16;   // the atlas holds 16 x 16 glyphs of 8 x 16

Uint8 clampByte(int v) { return static_cast<Uint8>(std::clamp(v, 0, 255)); }
Uint8 alphaByte(float a) {
  return static_cast<Uint8>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255.0f));
}

// The game's "light" blending is additive; everything else blends by alpha.
SDL_BlendMode blendMode(int mode) {
  return mode == BLEND_LIGHT ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

void destroyCachedImage(CachedImage& c) {
  for (auto& f : c.frames)
    if (f.tex) SDL_DestroyTexture(f.tex);
  c.frames.clear();
}

void destroyRenderer() {
  sdlDropTextures();
  if (d.renderer) SDL_DestroyRenderer(d.renderer);
  d.renderer = nullptr;
}

// The window's own layout lets the software blitter copy and blend pixels
// as they are, instead of taking each one apart (its fast path).
void chooseTextureFormat() {
  const Uint32 window = d.window ? SDL_GetWindowPixelFormat(d.window) : Uint32{SDL_PIXELFORMAT_UNKNOWN};
  d.format = d.software && d.paths.windowFormat &&
                     (window == SDL_PIXELFORMAT_RGB888 || window == SDL_PIXELFORMAT_ARGB8888)
                 ? SDL_PIXELFORMAT_ARGB8888
                 : SDL_PIXELFORMAT_RGBA32;
}

// OpenGL drivers that draw on the processor (Mesa's), told by the GL
// renderer string: they report themselves accelerated, yet every texture
// SDL draws through them costs as much as in software, or more.
constexpr const char* kProcessorGl[] = {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"};

// What each kind of renderer does by default. A real GPU draws SDL's
// textures; wherever SDL would draw on the processor our frame draws
// instead. OpenGL on the processor then hands its renderer back for SDL's
// software one, which gives the X server the frame as it is: one frame
// shown through llvmpipe costs 5-12 ms here, the same frame handed over
// 0.5-0.8 ms.
enum RendererKind { kGpu, kSoftware, kProcessorGlKind };
struct RendererRow {
  const char* what;
  bool ownFrame;          // our frame draws, unless FF_FRAME says otherwise
  bool softwareInstead;   // with our frame: shown through SDL's software renderer
};
constexpr RendererRow kRendererRows[] = {
    {"a GPU", false, false},
    {"SDL's software renderer", true, false},
    {"OpenGL on the processor", true, true},
};

// FF_FRAME: who draws the frame, for comparison and for players whose
// choice the detection gets wrong. Anything else is named and ignored.
struct FrameSwitch {
  const char* value;
  SdlFramePath path;
};
constexpr FrameSwitch kFrameSwitch[] = {
    {"own", SdlFramePath::Own}, {"sdl", SdlFramePath::Sdl}, {"auto", SdlFramePath::Auto}};

SdlFramePath frameSwitch() {
  static const SdlFramePath chosen = [] {
    const char* v = std::getenv("FF_FRAME");
    if (!v || !*v) return SdlFramePath::Auto;
    for (const auto& row : kFrameSwitch)
      if (std::strcmp(v, row.value) == 0) return row.path;
    std::fprintf(stderr, "FF_FRAME is own, sdl or auto; ignored\n");
    return SdlFramePath::Auto;
  }();
  return chosen;
}

// Whether our frame draws on this renderer: as asked, else as FF_FRAME
// says, else as its row has it.
bool ownFrameWanted() {
  const SdlFramePath p = d.asked != SdlFramePath::Auto ? d.asked : frameSwitch();
  return p == SdlFramePath::Own || (p == SdlFramePath::Auto && kRendererRows[d.kind].ownFrame);
}

// The GL renderer string of the renderer's context, or empty.
std::string glRendererString(const char* sdlName) {
  if (std::strncmp(sdlName, "opengl", 6) != 0 || !SDL_GL_GetCurrentContext()) return {};
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned int kGlRenderer = 0x1F01;
  const unsigned char* text = getString ? getString(kGlRenderer) : nullptr;
  return text ? reinterpret_cast<const char*>(text) : "";
}

// The frame texture's layout: the window's own, so showing it is a copy.
void chooseFrameFormat() {
  const Uint32 window = d.window ? SDL_GetWindowPixelFormat(d.window) : Uint32{SDL_PIXELFORMAT_UNKNOWN};
  switch (window) {
    case SDL_PIXELFORMAT_RGB888:
    case SDL_PIXELFORMAT_ARGB8888:
    case SDL_PIXELFORMAT_BGR888:
    case SDL_PIXELFORMAT_ABGR8888: d.frameFormat = window; break;
    default: d.frameFormat = SDL_PIXELFORMAT_ARGB8888; break;   // SDL converts it as it shows it
  }
}

FrameLayout frameLayout() {
  return d.frameFormat == SDL_PIXELFORMAT_BGR888 || d.frameFormat == SDL_PIXELFORMAT_ABGR8888 ? FrameLayout::Xbgr
                                                                                                : FrameLayout::Xrgb;
}

void destroyFrameTexture() {
  if (d.frameTex) SDL_DestroyTexture(d.frameTex);
  d.frameTex = nullptr;
  d.barsClearedW = d.barsClearedH = 0;
}

// Our frame or SDL's textures on the renderer there is, its buffer at the
// screen's size and layout.
void chooseFramePath() {
  const bool own = ownFrameWanted();
  if (own != d.own) {
    sdlDropTextures();
    d.own = own;
  }
  const auto& s = gfxState();
  if (d.own && (d.frame->width() != s.screenW || d.frame->height() != s.screenH || d.frame->layout() != frameLayout()))
    d.frame->resize(s.screenW, s.screenH, frameLayout());
  // Two bands when this process may use two cores.
  d.frame->setBands(d.bandsAsked > 0 ? d.bandsAsked : composeCores() >= 2 ? 2 : 1);
}

// What the renderer made is: its row, and its name for the benchmarks.
void classifyRenderer() {
  SDL_RendererInfo info;
  const bool known = SDL_GetRendererInfo(d.renderer, &info) == 0;
  d.software = known && (info.flags & SDL_RENDERER_SOFTWARE);
  d.rendererName = known && info.name ? info.name : "unknown";
  const std::string gl = known && info.name ? glRendererString(info.name) : std::string();
  d.kind = d.software ? kSoftware : kGpu;
  for (const char* name : kProcessorGl)
    if (gl.find(name) != std::string::npos) d.kind = kProcessorGlKind;
  if (!gl.empty()) d.rendererName += " (" + gl + ")";
}

bool createRenderer(bool vsync) {
  // SDL's software renderer would otherwise show its window picture through
  // a renderer of its own (OpenGL, here on the processor too): one more
  // copy and a whole textured draw a frame. A player's own setting wins.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  const Uint32 sync = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  d.renderer = SDL_CreateRenderer(d.window, -1, SDL_RENDERER_ACCELERATED | sync);
  if (!d.renderer) {
    std::fprintf(stderr, "No accelerated renderer (%s); drawing in software\n", SDL_GetError());
    d.renderer = SDL_CreateRenderer(d.window, -1, SDL_RENDERER_SOFTWARE | sync);
  }
  if (!d.renderer) return false;
  d.vsync = vsync;
  classifyRenderer();
  if (ownFrameWanted() && kRendererRows[d.kind].softwareInstead) {
    const std::string was = d.rendererName;
    SDL_DestroyRenderer(d.renderer);
    d.renderer = SDL_CreateRenderer(d.window, -1, SDL_RENDERER_SOFTWARE | sync);
    if (!d.renderer) d.renderer = SDL_CreateRenderer(d.window, -1, SDL_RENDERER_ACCELERATED | sync);
    if (!d.renderer) return false;
    const int kind = d.kind;
    classifyRenderer();
    if (d.software) {
      d.kind = kind;   // still the row of the machine's renderer
      d.rendererName += " instead of " + was;
    }
  }
  chooseTextureFormat();
  chooseFrameFormat();
  return true;
}

// SDL's renderer draws the frame: everything but our frame, or both ways.
bool sdlDraws() { return !d.own || d.bothWays; }

// The frame being drawn and the one last presented, while recording is on.
struct Recorder {
  bool on = false;
  SdlFrameRecord drawing, shown;
  std::vector<SdlNote> notes;   // in force now
};
Recorder rec;

void record(SdlDrawRecord::Kind kind, int image, int frame, float x, float y, float w, float h,
            const std::string& text = {}) {
  const GfxState& s = gfxState();
  rec.drawing.draws.push_back(
      {kind, image, frame, x, y, w, h, s.rotation, s.sx, s.sy, s.alpha, s.blend, text, s.r, s.g, s.b});
}

// Reads a cell's w x h RGBA block once: the smallest box holding every
// pixel that is not fully clear, whether all of that box is opaque, and
// (when `argb` is given) the pixels as ARGB words, row after row.
void readCell(const uint8_t* px, size_t stride, int w, int h, uint32_t* argb, SDL_Rect& box, bool& opaque) {
  int x0 = w, x1 = -1, y0 = h, y1 = -1;
  long long solid = 0;   // opaque pixels; every pixel outside the box is clear
  for (int y = 0; y < h; ++y) {
    const uint8_t* row = px + static_cast<size_t>(y) * stride;
    if (argb) {
      uint32_t* out = argb + static_cast<size_t>(y) * w;
      for (int x = 0; x < w; ++x) {
        const uint8_t* p = row + x * 4;
        out[x] = uint32_t{p[3]} << 24 | uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2];
      }
    }
    int first = 0;
    while (first < w && row[first * 4 + 3] == 0) ++first;
    if (first == w) continue;
    int last = w - 1;
    while (row[last * 4 + 3] == 0) --last;
    for (int x = first; x <= last; ++x) solid += row[x * 4 + 3] == 255;
    x0 = std::min(x0, first);
    x1 = std::max(x1, last);
    y0 = std::min(y0, y);
    y1 = y;
  }
  if (x1 < 0) {
    box = SDL_Rect{0, 0, 0, 0};
    opaque = false;
    return;
  }
  box = SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
  opaque = solid == static_cast<long long>(box.w) * box.h;
}

// A window the size of the logical screen, shrunk (keeping its shape) when
// the desktop cannot hold it.
void windowSizeFor(int w, int h, int& ww, int& wh) {
  ww = w;
  wh = h;
  SDL_Rect usable{0, 0, 0, 0};
  int display = d.window ? SDL_GetWindowDisplayIndex(d.window) : 0;
  if (!sdlStatedDesktop(usable.w, usable.h) && SDL_GetDisplayUsableBounds(std::max(display, 0), &usable) != 0)
    return;
  if (usable.w <= 0 || usable.h <= 0) return;
  float k = std::min({1.0f, static_cast<float>(usable.w) / static_cast<float>(w),
                      static_cast<float>(usable.h) / static_cast<float>(h)});
  ww = std::max(1, static_cast<int>(static_cast<float>(w) * k));
  wh = std::max(1, static_cast<int>(static_cast<float>(h) * k));
}

// Makes (or refreshes) the texture of one frame from the picture's pixels.
const FrameTexture* frameTexture(int handle, int frame, std::shared_ptr<PlatformImage>& img) {
  if (!d.renderer) return nullptr;
  img = platformImage(handle);
  if (!img || img->width <= 0 || img->height <= 0) return nullptr;
  const int frames = img->frames;
  if (frame < 0 || frame >= frames) return nullptr;

  auto& c = (*d.cache)[handle];
  auto held = c.image.lock();
  if (held != img) {   // a new picture behind this handle
    destroyCachedImage(c);
    c.image = img;
  }
  if (c.frames.size() < static_cast<size_t>(frames)) c.frames.resize(static_cast<size_t>(frames));
  FrameTexture& f = c.frames[static_cast<size_t>(frame)];
  if (f.tex && f.version == img->version) return &f;
  if (f.tex && (f.w != img->width || f.h != img->height)) {
    SDL_DestroyTexture(f.tex);
    f.tex = nullptr;
  }
  if (!f.tex) {
    f.tex = SDL_CreateTexture(d.renderer, d.format, SDL_TEXTUREACCESS_STATIC, img->width, img->height);
    if (!f.tex) return nullptr;
    f.w = img->width;
    f.h = img->height;
    bool filtered = img->flags < 0 || (img->flags & IMG_FILTERED);
    SDL_SetTextureScaleMode(f.tex, filtered ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  }
  const PlatformImage::Cell cell = img->cell(frame);
  const uint8_t* px = cell.px;
  size_t stride = cell.stride;
  std::vector<uint8_t> whole;
  if (!px || cell.w != img->width || cell.h != img->height) {
    // A cell reaching past the sheet's edge: the rest of it is clear.
    whole.assign(static_cast<size_t>(img->width) * img->height * 4, 0);
    for (int y = 0; y < cell.h && cell.px; ++y)
      std::memcpy(&whole[static_cast<size_t>(y) * img->width * 4], cell.px + y * cell.stride,
                  static_cast<size_t>(cell.w) * 4);
    px = whole.data();
    stride = static_cast<size_t>(img->width) * 4;
  }
  if (d.format == SDL_PIXELFORMAT_RGBA32) {
    readCell(px, stride, img->width, img->height, nullptr, f.box, f.opaque);
    SDL_UpdateTexture(f.tex, nullptr, px, static_cast<int>(stride));
  } else {
    d.scratch.resize(static_cast<size_t>(img->width) * img->height);
    readCell(px, stride, img->width, img->height, d.scratch.data(), f.box, f.opaque);
    SDL_UpdateTexture(f.tex, nullptr, d.scratch.data(), img->width * 4);
  }
  f.version = img->version;
  return &f;
}

SDL_Texture* fontTexture() {
  if (d.font || !d.renderer) return d.font;
  const int aw = kFontCols * 8, ah = (256 / kFontCols) * 16;
  std::vector<uint32_t> px(static_cast<size_t>(aw) * ah, 0);
  for (int ch = 0; ch < 256; ++ch) {
    int gx = (ch % kFontCols) * 8, gy = (ch / kFontCols) * 16;
    for (int row = 0; row < 16; ++row)
      for (int col = 0; col < 8; ++col)
        if (kFont8x16[ch][row] & (0x80 >> col))
          px[static_cast<size_t>(gy + row) * aw + static_cast<size_t>(gx + col)] = 0xFFFFFFFFu;
  }
  d.font = SDL_CreateTexture(d.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, aw, ah);
  if (!d.font) return nullptr;
  SDL_UpdateTexture(d.font, nullptr, px.data(), aw * 4);
  SDL_SetTextureScaleMode(d.font, SDL_ScaleModeNearest);
  return d.font;
}

// Sets the texture's colour, alpha and blending from the drawing state.
void applyState(SDL_Texture* t) {
  const auto& s = gfxState();
  SDL_SetTextureColorMod(t, clampByte(s.r), clampByte(s.g), clampByte(s.b));
  SDL_SetTextureAlphaMod(t, alphaByte(s.alpha));
  SDL_SetTextureBlendMode(t, blendMode(s.blend));
}

// Draws `src` of a texture as the box [lx, lx+w] x [ly, ly+h] given relative
// to the origin (ox, oy) before scaling; the current scale and rotation act
// about the origin, a negative scale mirrors through it.
void drawAround(SDL_Texture* t, const SDL_Rect* src, float ox, float oy, float lx, float ly,
                float w, float h) {
  const auto& s = gfxState();
  float x0 = s.sx * lx, x1 = s.sx * (lx + w);
  float y0 = s.sy * ly, y1 = s.sy * (ly + h);
  SDL_FRect dst{ox + std::min(x0, x1), oy + std::min(y0, y1), std::fabs(s.sx) * w,
                std::fabs(s.sy) * h};
  SDL_FPoint centre{ox - dst.x, oy - dst.y};
  int flip = (s.sx < 0 ? SDL_FLIP_HORIZONTAL : 0) | (s.sy < 0 ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyExF(d.renderer, t, src, &dst, static_cast<double>(s.rotation), &centre,
                    static_cast<SDL_RendererFlip>(flip));
}

// The whole pixel where the software renderer puts a copy whose corner is
// at v (it drops the fraction, toward zero).
float sdlPixel(float v) { return static_cast<float>(static_cast<int>(v)); }

// An unturned, unscaled picture on the software renderer: only the cell's
// box is handed over, put where SDL would have put those pixels of the
// whole cell (a mirror flips the box within the cell). A clear pixel
// blended or added changes nothing, so the screen is the same; an opaque
// box covers the screen the same with blending or without.
bool drawBox(const FrameTexture& f, float x, float y, float handleX, float handleY) {
  const auto& s = gfxState();
  if (!d.software || !d.paths.trimmed || s.rotation != 0.0f || std::fabs(s.sx) != 1.0f ||
      std::fabs(s.sy) != 1.0f)
    return false;
  float rx = 1, ry = 1;
  SDL_RenderGetScale(d.renderer, &rx, &ry);
  if (rx != 1.0f || ry != 1.0f) return false;   // a scaled window rescales every copy
  const bool mirrorX = s.sx < 0, mirrorY = s.sy < 0;
  // A mirrored part of a texture is first copied into a picture of SDL's
  // own layout, blended from there: the same only when it is ours too.
  if ((mirrorX || mirrorY) && d.format != SDL_PIXELFORMAT_ARGB8888) return false;
  const float left = sdlPixel(x + (mirrorX ? handleX - static_cast<float>(f.w) : -handleX));
  const float top = sdlPixel(y + (mirrorY ? handleY - static_cast<float>(f.h) : -handleY));
  if (f.box.w <= 0) return true;   // all clear
  const int bx = mirrorX ? f.w - f.box.x - f.box.w : f.box.x;
  const int by = mirrorY ? f.h - f.box.y - f.box.h : f.box.y;
  SDL_FRect dst{left + static_cast<float>(bx), top + static_cast<float>(by), static_cast<float>(f.box.w),
                static_cast<float>(f.box.h)};
  if (f.opaque && d.paths.unblendedOpaque && blendMode(s.blend) == SDL_BLENDMODE_BLEND && alphaByte(s.alpha) == 255)
    SDL_SetTextureBlendMode(f.tex, SDL_BLENDMODE_NONE);
  int flip = (mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyExF(d.renderer, f.tex, &f.box, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
  return true;
}

bool identityTransform() {
  const auto& s = gfxState();
  return s.rotation == 0.0f && s.sx == 1.0f && s.sy == 1.0f;
}

// A point given relative to the origin, through the current scale and rotation.
SDL_FPoint transformed(float ox, float oy, float lx, float ly) {
  const auto& s = gfxState();
  float rad = s.rotation * 0.017453292f;
  float c = std::cos(rad), sn = std::sin(rad);
  float x = lx * s.sx, y = ly * s.sy;
  return SDL_FPoint{ox + x * c - y * sn, oy + x * sn + y * c};
}

void setDrawColour() {
  const auto& s = gfxState();
  SDL_SetRenderDrawColor(d.renderer, clampByte(s.r), clampByte(s.g), clampByte(s.b),
                         alphaByte(s.alpha));
  SDL_SetRenderDrawBlendMode(d.renderer, blendMode(s.blend));
}

// Our frame onto the window: one texture of the screen's size, scaled by
// SDL to the window (letterboxed by the logical size).
void showFrame() {
  Compositor& f = *d.frame;
  f.finish();
  if (!d.frameTex && f.width() > 0 && f.height() > 0) {
    d.frameTex = SDL_CreateTexture(d.renderer, d.frameFormat, SDL_TEXTUREACCESS_STREAMING, f.width(), f.height());
    if (d.frameTex) {
      SDL_SetTextureBlendMode(d.frameTex, SDL_BLENDMODE_NONE);
      SDL_SetTextureScaleMode(d.frameTex, SDL_ScaleModeLinear);
    }
  }
  if (d.frameTex) {
    SDL_UpdateTexture(d.frameTex, nullptr, f.pixels(), f.width() * 4);
    // The bars beside a letterboxed frame; a frame filling the window covers
    // all. The software renderer's window keeps its pixels, so its bars are
    // cleared once for each size of the window.
    int ow = 0, oh = 0;
    SDL_Rect view;
    float sx = 1, sy = 1;
    SDL_GetRendererOutputSize(d.renderer, &ow, &oh);
    SDL_RenderGetViewport(d.renderer, &view);
    SDL_RenderGetScale(d.renderer, &sx, &sy);
    const bool bars = view.x != 0 || view.y != 0 || std::lround(static_cast<float>(view.w) * sx) != ow ||
                      std::lround(static_cast<float>(view.h) * sy) != oh;
    if (bars && (!d.software || d.barsClearedW != ow || d.barsClearedH != oh)) {
      SDL_SetRenderDrawColor(d.renderer, 0, 0, 0, 255);
      SDL_RenderClear(d.renderer);
      d.barsClearedW = ow;
      d.barsClearedH = oh;
    }
    SDL_RenderCopy(d.renderer, d.frameTex, nullptr, nullptr);
  }
  SDL_RenderPresent(d.renderer);
}

// SDL's software renderer shows a frame at once, whatever it is told about
// the retrace: in full screen the flip waits for the next 60 Hz tick of the
// clock instead, so the game keeps the pace a retrace gives it.
void waitForRetrace() {
  const Uint64 freq = SDL_GetPerformanceFrequency(), now = SDL_GetPerformanceCounter();
  const Uint64 period = freq / 60;
  if (period == 0) return;
  if (d.retraceEpoch == 0 || now < d.retraceEpoch) d.retraceEpoch = now;
  const Uint64 next = d.retraceEpoch + ((now - d.retraceEpoch) / period + 1) * period;
  const Uint64 ms = (next - now) * 1000 / freq;
  if (ms > 0) SDL_Delay(static_cast<Uint32>(ms));
}

}  // namespace

SDL_Window* sdlWindow() { return d.window; }

void sdlDropTextures() {
  for (auto& [handle, c] : *d.cache) destroyCachedImage(c);
  d.cache->clear();
  if (d.font) SDL_DestroyTexture(d.font);
  d.font = nullptr;
  destroyFrameTexture();
}

void sdlCloseDisplay() {
  destroyRenderer();
  if (d.window) SDL_DestroyWindow(d.window);
  d.window = nullptr;
}

// The game decodes a picture when it loads, so that no fight frame pays for
// it; a program on the virtual clock has no frame to keep and pays only for
// the pictures it draws.
bool backendDecodesPicturesWhenNeeded() { return sdlVirtualClock(); }

void backendImageReleased(int handle) {
  std::erase_if(rec.notes, [handle](const SdlNote& n) { return n.image == handle; });
  auto it = d.cache->find(handle);
  if (it == d.cache->end()) return;
  destroyCachedImage(it->second);
  d.cache->erase(it);
}

bool gfxOpenGraphics(int width, int height, int depth, int hz) {
  (void)hz;   // the desktop's own rate: full screen keeps the desktop mode
  if (width <= 0 || height <= 0) return false;
  // A stated desktop has no display to fill: full screen is a window its size.
  int statedW = 0, statedH = 0;
  bool full = depth != 0 && !sdlStatedDesktop(statedW, statedH);
  int ww, wh;
  windowSizeFor(width, height, ww, wh);
  if (!d.window) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | (full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    d.window = SDL_CreateWindow(sdlTitle().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                ww, wh, flags);
    if (!d.window) {
      std::fprintf(stderr, "Cannot open the game window: %s\n", SDL_GetError());
      return false;
    }
  } else {
    // Reopening: the same window changes mode; pictures stay as they are.
    if (SDL_SetWindowFullscreen(d.window, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
      std::fprintf(stderr, "Cannot change the display mode: %s\n", SDL_GetError());
    if (!full) {
      SDL_SetWindowSize(d.window, ww, wh);
      SDL_SetWindowPosition(d.window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
  }
  if (!d.renderer && !createRenderer(full)) {
    std::fprintf(stderr, "Cannot draw in the game window: %s\n", SDL_GetError());
    return false;
  }
  SDL_RenderSetLogicalSize(d.renderer, width, height);
  auto& s = gfxState();
  s.screenW = width;
  s.screenH = height;
  s.screenDepth = depth;
  chooseFrameFormat();
  if (d.frameTex) destroyFrameTexture();   // made anew at the screen's size
  chooseFramePath();
  gfxClearScreen();
  if (d.own) showFrame();
  else SDL_RenderPresent(d.renderer);
  return true;
}

bool gfxGraphicsModes(int width, int height) {
  int statedW = 0, statedH = 0;
  if (sdlStatedDesktop(statedW, statedH)) return width == statedW && height == statedH;
  int display = d.window ? std::max(SDL_GetWindowDisplayIndex(d.window), 0) : 0;
  int n = SDL_GetNumDisplayModes(display);
  for (int i = 0; i < n; ++i) {
    SDL_DisplayMode m;
    if (SDL_GetDisplayMode(display, i, &m) == 0 && m.w == width && m.h == height) return true;
  }
  return false;
}

void sdlRecordFrames(bool on) {
  rec.on = on;
  rec.drawing = {};
  rec.shown = {};
  rec.notes.clear();
  imgLogHits(on ? &rec.drawing.hits : nullptr);
}

const SdlFrameRecord& sdlLastFrame() { return rec.shown; }

void gfxFlip(int sync) {
  gfxDrawFrameOverlay();
  if (rec.on) {
    rec.drawing.notes = rec.notes;
    std::swap(rec.shown, rec.drawing);
    rec.drawing.draws.clear();
    rec.drawing.hits.clear();
    imgLogHits(&rec.drawing.hits);
  }
  if (d.renderer) {
    // Full screen waits for the retrace; a window presents at once, and so
    // does every frame on the virtual clock (no wall-clock wait at all).
    bool want = sync != 0 && gfxState().screenDepth != 0 && !sdlVirtualClock();
    if (want != d.vsync) {
      d.vsync = want;
      SDL_RenderSetVSync(d.renderer, want ? 1 : 0);
    }
    if (d.own && !d.bothWays) showFrame();
    else SDL_RenderPresent(d.renderer);
    if (want && d.software) waitForRetrace();
  }
  sdlAudioTick();
  sdlPumpEvents();
  inpFrameBoundary();
}

void gfxClearScreen() {
  if (rec.on) record(SdlDrawRecord::Kind::Clear, 0, 0, 0, 0, 0, 0);
  if (!d.renderer) return;
  if (d.own) d.frame->clear();
  if (!sdlDraws()) return;
  SDL_SetRenderDrawColor(d.renderer, 0, 0, 0, 255);
  SDL_RenderClear(d.renderer);
}

void gfxDrawImage(int image, float x, float y, int frame) {
  if (rec.on) record(SdlDrawRecord::Kind::Image, image, frame, x, y, 0, 0);
  const std::shared_ptr<PlatformImage> drawn = platformImage(image);
  if (drawn && drawn->standIn) {
    // No pixels and no texture: its box and its words where it takes clicks.
    drawStandInBox(*drawn, frame, x, y);
    return;
  }
  if (d.own && d.renderer) d.frame->drawImage(drawn, frame, x, y, gfxState());
  if (!sdlDraws()) return;
  std::shared_ptr<PlatformImage> img;
  const FrameTexture* f = frameTexture(image, frame, img);
  if (!f) return;
  SDL_Texture* t = f->tex;
  applyState(t);
  if (drawBox(*f, x, y, img->handleX, img->handleY)) return;
  drawAround(t, nullptr, x, y, -img->handleX, -img->handleY, static_cast<float>(img->width),
             static_cast<float>(img->height));
}

void gfxDrawRect(float x, float y, float w, float h) {
  if (rec.on) record(SdlDrawRecord::Kind::Rect, 0, 0, x, y, w, h);
  if (!d.renderer) return;
  if (d.own) d.frame->drawRect(x, y, w, h, gfxState());
  if (!sdlDraws()) return;
  setDrawColour();
  if (identityTransform()) {
    SDL_FRect r{std::min(x, x + w), std::min(y, y + h), std::fabs(w), std::fabs(h)};
    SDL_RenderFillRectF(d.renderer, &r);
    return;
  }
  const auto& s = gfxState();
  SDL_Color col{clampByte(s.r), clampByte(s.g), clampByte(s.b), alphaByte(s.alpha)};
  SDL_Vertex v[4];
  const float corners[4][2] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
  for (int i = 0; i < 4; ++i) v[i] = {transformed(x, y, corners[i][0], corners[i][1]), col, {0, 0}};
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(d.renderer, nullptr, v, 4, idx, 6);
}

void gfxDrawLine(float x1, float y1, float x2, float y2) {
  if (rec.on) record(SdlDrawRecord::Kind::Line, 0, 0, x1, y1, x2, y2);
  if (!d.renderer) return;
  if (d.own) d.frame->drawLine(x1, y1, x2, y2, gfxState());
  if (!sdlDraws()) return;
  setDrawColour();
  SDL_FPoint end = identityTransform() ? SDL_FPoint{x2, y2} : transformed(x1, y1, x2 - x1, y2 - y1);
  SDL_RenderDrawLineF(d.renderer, x1, y1, end.x, end.y);
}

void gfxNote(const char* name, int image, float x, float y) {
  if (!rec.on || !name) return;
  for (SdlNote& n : rec.notes)
    if (n.image == image && n.name == name) {
      n.x = x;
      n.y = y;
      return;
    }
  rec.notes.push_back({name, image, x, y});
}

void gfxDrawText(const std::string& text, float x, float y) {
  if (rec.on) record(SdlDrawRecord::Kind::Text, 0, 0, x, y, 0, 0, text);
  if (d.own && d.renderer) d.frame->drawText(text, x, y, gfxState());
  if (!sdlDraws()) return;
  SDL_Texture* t = fontTexture();
  if (!t || text.empty()) return;
  applyState(t);
  for (size_t i = 0; i < text.size(); ++i) {
    int ch = static_cast<unsigned char>(text[i]);
    if (ch == ' ') continue;
    SDL_Rect src{(ch % kFontCols) * 8, (ch / kFontCols) * 16, 8, 16};
    drawAround(t, &src, x, y, static_cast<float>(8 * i), 0.0f, 8.0f, 16.0f);
  }
}

uint32_t sdlReadPixel(int x, int y) {
  uint32_t v = 0;
  return sdlReadPixels(x, y, 1, 1, &v) ? v : 0;
}

bool sdlReadPixels(int x, int y, int w, int h, uint32_t* out) {
  if (!d.renderer || w <= 0 || h <= 0) return false;
  if (d.own && !d.bothWays) return sdlReadOwnPixels(x, y, w, h, out);
  SDL_Rect r{x, y, w, h};
  return SDL_RenderReadPixels(d.renderer, &r, SDL_PIXELFORMAT_ARGB8888, out, w * 4) == 0;
}

bool sdlReadOwnPixels(int x, int y, int w, int h, uint32_t* out) {
  Compositor& f = *d.frame;
  if (!d.renderer || !d.own || w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > f.width() || y + h > f.height())
    return false;
  f.finish();
  for (int row = 0; row < h; ++row)
    for (int col = 0; col < w; ++col) out[static_cast<size_t>(row) * w + col] = f.argb(x + col, y + row);
  return true;
}

void sdlSetDrawPaths(const SdlDrawPaths& paths) {
  sdlDropTextures();
  d.paths = paths;
  chooseTextureFormat();
}

bool sdlSoftwareRenderer() { return d.renderer && d.software; }

void sdlSetFramePath(SdlFramePath path) {
  d.asked = path;
  if (d.renderer) chooseFramePath();
}

bool sdlOwnFrame() { return d.renderer && d.own; }
const std::string& sdlRendererName() { return d.rendererName; }

void sdlDrawBothWays(bool on) {
  if (on && !d.own) sdlSetFramePath(SdlFramePath::Own);
  d.bothWays = on;
}

void sdlSetFrameBands(int bands) {
  d.bandsAsked = bands;
  d.frame->setBands(bands);
}
double sdlComposedMs() { return d.frame->composedMs(); }

void sdlBeforeSleep() {
  if (d.own && d.renderer) d.frame->composeAhead();
}
