// Sprites for the cut scenes: the manifest's pictures drawn by their
// painters once, then sampled into each frame.
#include "scenegen/stage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <tuple>

namespace scenegen {

// Only picture rows are kept, keyed by path. Because emplace leaves an existing key alone, the
// first asset with a given path wins over any later duplicate.
Library::Library(const std::vector<assetgen::Asset>& assets) {
  for (const auto& a : assets)
    if (a.isPicture()) rows_.emplace(a.path, a);
}

// Returns null for a path that is not among the pictures; rows_ is only filled by the constructor.
const assetgen::Asset* Library::row(const std::string& path) const {
  auto it = rows_.find(path);
  return it == rows_.end() ? nullptr : &it->second;
}

// The mutex guards only the lookup or creation of the entry. The picture is rendered under
// call_once, so one thread renders a path while others asking for it wait, and different paths
// render in parallel. Entries live behind unique_ptr, so the returned reference keeps its address
// as made_ grows.
const Sprite& Library::get(const std::string& path) {
  Entry* e;
  {
    std::lock_guard<std::mutex> lock(mu_);
    auto& slot = made_[path];
    if (!slot) slot = std::make_unique<Entry>();
    e = slot.get();
  }
  std::call_once(e->once, [&] {
    const assetgen::Asset* a = row(path);
    // An unknown path is recorded once, since call_once never runs again for it, and its sprite
    // keeps its default fields.
    if (!a) {
      std::lock_guard<std::mutex> lock(mu_);
      missing_.push_back(path);
      return;
    }
    e->sprite.cellW = a->width;
    e->sprite.cellH = a->height;
    e->sprite.cells = a->cells;
    e->sprite.cols = assetgen::stripColumns(a->width, a->cells);
    e->sprite.pic = assetgen::renderPicture(*a);
  });
  return e->sprite;
}

std::vector<std::string> Library::missing() const {
  std::lock_guard<std::mutex> lock(mu_);
  return missing_;
}

namespace {
// Source-over blend with a in 0..1; the +0.5 rounds to nearest and the result is left opaque.
// Example: r 200 at a 0.5 over 100 gives 150.
inline void blendOver(uint8_t* d, float r, float g, float b, float a) {
  const float k = 1 - a;
  d[0] = static_cast<uint8_t>(r * a + d[0] * k + 0.5f);
  d[1] = static_cast<uint8_t>(g * a + d[1] * k + 0.5f);
  d[2] = static_cast<uint8_t>(b * a + d[2] * k + 0.5f);
  d[3] = 255;
}
}  // namespace

namespace {

// The cell's colour at (u, v) in its pixels, bilinear, weighted by coverage
// so clear pixels lend no colour; false where it is clear.
bool sample(const Sprite& s, int cell, float u, float v, float& r, float& g, float& b, float& a) {
  // Shifts to texel centres, so u 3.5 lands exactly on texel 3 with tu 0 and no blur at scale 1.
  const float fu = u - 0.5f, fv = v - 0.5f;
  const int u0 = static_cast<int>(std::floor(fu)), v0 = static_cast<int>(std::floor(fv));
  const float tu = fu - u0, tv = fv - v0;
  r = g = b = a = 0;
  for (int k = 0; k < 4; ++k) {
    // Neighbours past the edge are clamped, repeating the border texels instead of reading outside
    // the cell.
    const int cu = std::clamp(u0 + (k & 1), 0, s.cellW - 1), cv = std::clamp(v0 + (k >> 1), 0, s.cellH - 1);
    const float w = ((k & 1) ? tu : 1 - tu) * ((k >> 1) ? tv : 1 - tv);
    const uint8_t* q = s.at(cell, cu, cv);
    // Colour is weighted by coverage. One opaque red neighbour among three clear ones, each at
    // weight 0.25, gives a 63.75 and still pure red after the divide, not red darkened toward
    // black.
    const float qa = q[3] * w;
    r += q[0] * qa; g += q[1] * qa; b += q[2] * qa; a += qa;
  }
  // Coverage at or below 0.5 of 255 counts as clear, which also keeps the divide below away from
  // zero.
  if (a <= 0.5f) return false;
  r /= a; g /= a; b /= a;
  a /= 255.0f;
  return true;
}

// A cell scaled once and kept (per thread: the scenes are painted on
// several): most sprites keep their size for a whole shot.
struct Scaled {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
};
// Keyed by sprite address, cell and scale in thousandths. It grows until forgetScaled is called on
// the same thread.
thread_local std::map<std::tuple<const void*, int, int>, Scaled> cache;

const Scaled& scaledCell(const Sprite& s, int cell, float scale) {
  // Scales within a thousandth share one entry, so 0.5 and 0.5004 both use key 500.
  const int key = static_cast<int>(std::lround(scale * 1000));
  auto [it, fresh] = cache.try_emplace({&s, cell, key});
  Scaled& out = it->second;
  if (!fresh) return out;
  // At least one pixel each way, so a tiny scale still yields a cell to draw.
  out.w = std::max(1, static_cast<int>(std::lround(s.cellW * scale)));
  out.h = std::max(1, static_cast<int>(std::lround(s.cellH * scale)));
  out.rgba.assign(static_cast<size_t>(out.w) * out.h * 4, 0);
  const float inv = static_cast<float>(s.cellW) / out.w, invY = static_cast<float>(s.cellH) / out.h;
  for (int y = 0; y < out.h; ++y)
    for (int x = 0; x < out.w; ++x) {
      float r, g, b, a;
      // Each output pixel's centre is mapped back into the cell; clear samples leave the zeroed
      // pixel.
      if (!sample(s, cell, (x + 0.5f) * inv, (y + 0.5f) * invY, r, g, b, a)) continue;
      uint8_t* d = out.rgba.data() + (static_cast<size_t>(y) * out.w + x) * 4;
      d[0] = static_cast<uint8_t>(r + 0.5f); d[1] = static_cast<uint8_t>(g + 0.5f); d[2] = static_cast<uint8_t>(b + 0.5f);
      d[3] = static_cast<uint8_t>(a * 255 + 0.5f);
    }
  return out;
}

}  // namespace

// Clears only the calling thread's cache.
void forgetScaled() { cache.clear(); }

void put(Picture& dst, const Sprite& s, int cell, float x, float y, const Place& p) {
  if (s.empty() || p.alpha <= 0.0f || p.scale <= 0.0f) return;
  const float W = static_cast<float>(s.cellW), H = static_cast<float>(s.cellH);
  const float tintA = p.tint.a / 255.0f;
  // Wraps any cell index, negatives included: with 4 cells, -1 becomes 3.
  cell = ((cell % s.cells) + s.cells) % s.cells;
  // The fast path needs no rotation and either scale 1 or keep set. With keep, a scaled cell comes
  // from the per-thread cache and is copied pixel for pixel.
  if (std::fabs(p.angle) < 0.001f && (p.keep || std::fabs(p.scale - 1.0f) < 0.001f)) {
    // Upright: whole pixels of the cell at its size, no sampling a frame.
    const bool same = std::fabs(p.scale - 1.0f) < 0.001f;
    const Scaled* sc = same ? nullptr : &scaledCell(s, cell, p.scale);
    const int w = same ? s.cellW : sc->w, h = same ? s.cellH : sc->h;
    // The anchor is a fraction of the drawn size, mirrored across the cell when flipped. For w 32,
    // ax 0.25 and x 100, ox is 92, or 76 when mirrored.
    const int ox = static_cast<int>(std::lround(x - (p.mirror ? 1 - p.ax : p.ax) * w));
    const int oy = static_cast<int>(std::lround(y - p.ay * h));
    const int x0 = std::max(0, ox), x1 = std::min(dst.width, ox + w);
    const int y0 = std::max(0, oy), y1 = std::min(dst.height, oy + h);
    // Opacity in 0..256 fixed point, so full opacity leaves the pixel's own alpha unchanged after
    // the shift.
    const int alpha = static_cast<int>(std::clamp(p.alpha, 0.0f, 1.0f) * 256);
    for (int py = y0; py < y1; ++py) {
      uint8_t* row = dst.rgba.data() + static_cast<size_t>(py) * dst.width * 4;
      for (int px = x0; px < x1; ++px) {
        const int u = p.mirror ? w - 1 - (px - ox) : px - ox, v = py - oy;
        const uint8_t* q = same ? s.at(cell, u, v) : sc->rgba.data() + (static_cast<size_t>(v) * w + u) * 4;
        if (q[3] == 0) continue;
        int r = q[0], g = q[1], b = q[2];
        if (tintA > 0) {
          r += static_cast<int>((p.tint.r - r) * tintA);
          g += static_cast<int>((p.tint.g - g) * tintA);
          b += static_cast<int>((p.tint.b - b) * tintA);
        }
        const int a = (q[3] * alpha) >> 8, k = 255 - a;
        uint8_t* d = row + px * 4;
        // Adding 127 before dividing by 255 rounds to nearest.
        d[0] = static_cast<uint8_t>((r * a + d[0] * k + 127) / 255);
        d[1] = static_cast<uint8_t>((g * a + d[1] * k + 127) / 255);
        d[2] = static_cast<uint8_t>((b * a + d[2] * k + 127) / 255);
        d[3] = 255;
      }
    }
    return;
  }
  // General path: the frame box around the rotated, scaled cell is filled, and each pixel maps
  // back into the cell.
  const float ca = std::cos(p.angle), sa = std::sin(p.angle);
  // The cell's corners on the frame, for the box to fill.
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (int k = 0; k < 4; ++k) {
    const float u = ((k & 1) ? W : 0) - p.ax * W, v = ((k & 2) ? H : 0) - p.ay * H;
    const float fx = (p.mirror ? -u : u) * p.scale, fy = v * p.scale;
    const float px = x + fx * ca - fy * sa, py = y + fx * sa + fy * ca;
    x0 = std::min(x0, px); x1 = std::max(x1, px); y0 = std::min(y0, py); y1 = std::max(y1, py);
  }
  // The extra pixel covers the partly touched column and row past the corners' ceiling.
  const int ix0 = std::max(0, static_cast<int>(std::floor(x0))), ix1 = std::min(dst.width, static_cast<int>(std::ceil(x1)) + 1);
  const int iy0 = std::max(0, static_cast<int>(std::floor(y0))), iy1 = std::min(dst.height, static_cast<int>(std::ceil(y1)) + 1);
  if (ix0 >= ix1 || iy0 >= iy1) return;
  const float inv = 1.0f / p.scale;
  for (int py = iy0; py < iy1; ++py) {
    uint8_t* row = dst.rgba.data() + static_cast<size_t>(py) * dst.width * 4;
    for (int px = ix0; px < ix1; ++px) {
      // Back from the frame's pixel centre to the cell's.
      const float dx = px + 0.5f - x, dy = py + 0.5f - y;
      // Inverse rotation then inverse scale, relative to the anchor point x, y.
      float u = (dx * ca + dy * sa) * inv, v = (-dx * sa + dy * ca) * inv;
      if (p.mirror) u = -u;
      u += p.ax * W;
      v += p.ay * H;
      // Box pixels outside the cell's rectangle are skipped.
      if (u < 0 || v < 0 || u >= W || v >= H) continue;
      float r, g, b, a;
      if (!sample(s, cell, u, v, r, g, b, a)) continue;
      if (tintA > 0) {
        r += (p.tint.r - r) * tintA; g += (p.tint.g - g) * tintA; b += (p.tint.b - b) * tintA;
      }
      // Sample coverage times opacity, capped at 1.
      blendOver(row + px * 4, r, g, b, std::min(1.0f, a * p.alpha));
    }
  }
}

// left is clamped so the window stays inside the source. Rows above or below the source repeat its
// edge rows. A destination wider than the source keeps its columns past the source width.
void copyWindow(Picture& dst, const Picture& src, int left, int top) {
  left = std::clamp(left, 0, std::max(0, src.width - dst.width));
  for (int y = 0; y < dst.height; ++y) {
    const int sy = std::clamp(y + top, 0, src.height - 1);
    std::memcpy(dst.rgba.data() + static_cast<size_t>(y) * dst.width * 4,
                src.rgba.data() + (static_cast<size_t>(sy) * src.width + left) * 4,
                static_cast<size_t>(std::min(dst.width, src.width)) * 4);
  }
}

// Mixes each pixel toward c in 1/256 steps. An amount of 1 gives keep 0 and a flat fill; alpha is
// left as it was.
void wash(Picture& dst, Rgba c, float amount) {
  if (amount <= 0) return;
  const int k = static_cast<int>(std::clamp(amount, 0.0f, 1.0f) * 256);
  const int cr = c.r * k, cg = c.g * k, cb = c.b * k, keep = 256 - k;
  for (size_t i = 0; i < dst.rgba.size(); i += 4) {
    uint8_t* d = dst.rgba.data() + i;
    d[0] = static_cast<uint8_t>((d[0] * keep + cr) >> 8);
    d[1] = static_cast<uint8_t>((d[1] * keep + cg) >> 8);
    d[2] = static_cast<uint8_t>((d[2] * keep + cb) >> 8);
  }
}

// Scales each channel by its factor, clamped at 255, so 1.5 on 200 gives 255. Alpha is untouched.
void light(Picture& dst, float r, float g, float b) {
  const int kr = static_cast<int>(r * 256), kg = static_cast<int>(g * 256), kb = static_cast<int>(b * 256);
  for (size_t i = 0; i < dst.rgba.size(); i += 4) {
    uint8_t* d = dst.rgba.data() + i;
    d[0] = static_cast<uint8_t>(std::min(255, (d[0] * kr) >> 8));
    d[1] = static_cast<uint8_t>(std::min(255, (d[1] * kg) >> 8));
    d[2] = static_cast<uint8_t>(std::min(255, (d[2] * kb) >> 8));
  }
}

// Parts are laid left to right, top aligned. The width is their sum, and rows below a shorter part
// stay at 255 in every channel.
Picture besides(const std::vector<const Picture*>& parts) {
  Picture out;
  for (const Picture* p : parts) {
    out.width += p->width;
    out.height = std::max(out.height, p->height);
  }
  out.rgba.assign(static_cast<size_t>(out.width) * out.height * 4, 255);
  int x = 0;
  for (const Picture* p : parts) {
    for (int y = 0; y < p->height; ++y)
      std::memcpy(out.rgba.data() + (static_cast<size_t>(y) * out.width + x) * 4,
                  p->rgba.data() + static_cast<size_t>(y) * p->width * 4, static_cast<size_t>(p->width) * 4);
    x += p->width;
  }
  return out;
}

}  // namespace scenegen
