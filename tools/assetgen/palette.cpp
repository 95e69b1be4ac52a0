// Reducing a picture to at most 256 colours, so its PNG is one byte a pixel:
// the game decodes the whole set again in every test process, and inflating
// a quarter of the bytes is most of the saving.
#include <algorithm>
#include <array>
#include <cstring>

#include "assetgen/assetgen.h"

namespace assetgen {
namespace {

// Open addressing from colour to slot; colours are RGBA words, 0 marks an empty
// entry, so transparent black is stored apart.
class ColourTable {
 public:
  explicit ColourTable(size_t capacity = 1024) { resize(capacity); }

  // The slot of `c`, added with a zero count when new.
  uint32_t& count(uint32_t c) {
    if (c == 0) return zeroCount_;
    size_t i = hash(c) & mask_;
    while (keys_[i] != 0 && keys_[i] != c) i = (i + 1) & mask_;
    if (keys_[i] == 0) {
      if ((used_ + 1) * 2 > keys_.size()) {
        grow();
        return count(c);
      }
      keys_[i] = c;
      ++used_;
    }
    return values_[i];
  }
  uint32_t find(uint32_t c) const {
    if (c == 0) return zeroValue_;
    size_t i = hash(c) & mask_;
    while (keys_[i] != c) i = (i + 1) & mask_;
    return values_[i];
  }
  void setValue(uint32_t c, uint32_t v) {
    if (c == 0) { zeroValue_ = v; return; }
    size_t i = hash(c) & mask_;
    while (keys_[i] != c) i = (i + 1) & mask_;
    values_[i] = v;
  }
  template <class F>
  void each(F f) const {
    if (zeroCount_) f(0u, zeroCount_);
    for (size_t i = 0; i < keys_.size(); ++i)
      if (keys_[i] != 0) f(keys_[i], values_[i]);
  }
  size_t size() const { return used_ + (zeroCount_ ? 1 : 0); }
  void clearValues() {
    std::fill(values_.begin(), values_.end(), 0);
    zeroValue_ = 0;
  }

 private:
  static size_t hash(uint32_t c) { return (c * 0x9E3779B1u) >> 7; }
  void resize(size_t n) {
    keys_.assign(n, 0);
    values_.assign(n, 0);
    mask_ = n - 1;
    used_ = 0;
  }
  void grow() {
    auto keys = std::move(keys_);
    auto values = std::move(values_);
    resize(keys.size() * 2);
    for (size_t i = 0; i < keys.size(); ++i)
      if (keys[i] != 0) count(keys[i]) = values[i];
  }
  std::vector<uint32_t> keys_, values_;
  size_t mask_ = 0, used_ = 0;
  uint32_t zeroCount_ = 0, zeroValue_ = 0;
};

struct Entry {
  std::array<uint8_t, 4> c;
  uint32_t n;
};

uint32_t word(const uint8_t* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

// Fully transparent pixels are all one colour, whatever their RGB.
uint32_t canonical(uint32_t v) {
  uint8_t px[4];
  std::memcpy(px, &v, 4);
  return px[3] == 0 ? 0 : v;
}

// Median cut over the distinct colours, weighted by how often each occurs.
// Alpha counts double: a wrong edge alpha shows more than a wrong shade.
std::vector<std::vector<Entry>> medianCut(std::vector<Entry> all, size_t boxes) {
  std::vector<std::vector<Entry>> out;
  out.push_back(std::move(all));
  auto spread = [](const std::vector<Entry>& b, int& axis) {
    int best = -1;
    for (int ch = 0; ch < 4; ++ch) {
      uint8_t lo = 255, hi = 0;
      for (const auto& e : b) { lo = std::min(lo, e.c[ch]); hi = std::max(hi, e.c[ch]); }
      int s = (hi - lo) * (ch == 3 ? 2 : 1);
      if (s > best) { best = s; axis = ch; }
    }
    return best;
  };
  while (out.size() < boxes) {
    // Split the box whose widest channel, weighted by its pixel count, is largest.
    size_t pick = 0;
    double pickScore = -1;
    int pickAxis = 0;
    for (size_t i = 0; i < out.size(); ++i) {
      if (out[i].size() < 2) continue;
      int axis = 0;
      double weight = 0;
      for (const auto& e : out[i]) weight += e.n;
      double score = spread(out[i], axis) * std::max(1.0, weight);
      if (score > pickScore) { pickScore = score; pick = i; pickAxis = axis; }
    }
    if (pickScore <= 0) break;
    auto& b = out[pick];
    std::sort(b.begin(), b.end(), [pickAxis](const Entry& x, const Entry& y) { return x.c[pickAxis] < y.c[pickAxis]; });
    double total = 0, half = 0;
    for (const auto& e : b) total += e.n;
    size_t cut = 1;
    for (; cut < b.size() - 1; ++cut) {
      half += b[cut - 1].n;
      if (half * 2 >= total) break;
    }
    std::vector<Entry> upper(b.begin() + static_cast<long>(cut), b.end());
    b.resize(cut);
    out.push_back(std::move(upper));
  }
  return out;
}

}  // namespace

void palettise(const Picture& p, Indexed& out) {
  const std::vector<uint32_t>& exact = p.exact;
  const size_t n = static_cast<size_t>(p.width) * p.height;
  ColourTable table;
  uint32_t last = 0;
  uint32_t* lastCount = &table.count(0);
  for (size_t i = 0; i < n; ++i) {
    uint32_t c = canonical(word(p.rgba.data() + i * 4));
    if (c != last || i == 0) {
      last = c;
      lastCount = &table.count(c);
    }
    ++*lastCount;   // a pointer into the table is good until the next insert
  }

  // Transparent entries first, so tRNS stays short.
  std::vector<Entry> colours;
  colours.reserve(table.size());
  table.each([&](uint32_t c, uint32_t cnt) {
    Entry e;
    std::memcpy(e.c.data(), &c, 4);
    e.n = cnt;
    colours.push_back(e);
  });

  out.width = p.width;
  out.height = p.height;
  out.palette.clear();
  table.clearValues();
  if (colours.size() <= 256) {
    for (const auto& e : colours) out.palette.push_back(e.c);
  } else {
    // Colours that must survive exactly (label text) keep their own entries.
    std::vector<Entry> rest;
    for (const auto& e : colours) {
      uint32_t c;
      std::memcpy(&c, e.c.data(), 4);
      if (std::find(exact.begin(), exact.end(), c) != exact.end() && out.palette.size() < 64)
        out.palette.push_back(e.c);
      else
        rest.push_back(e);
    }
    size_t fixed = out.palette.size();
    auto boxes = medianCut(std::move(rest), 256 - fixed);
    for (const auto& b : boxes) {
      double sum[4] = {0, 0, 0, 0}, w = 0;
      for (const auto& e : b) {
        for (int ch = 0; ch < 4; ++ch) sum[ch] += static_cast<double>(e.c[ch]) * e.n;
        w += e.n;
      }
      std::array<uint8_t, 4> mean{};
      for (int ch = 0; ch < 4; ++ch) mean[ch] = static_cast<uint8_t>(sum[ch] / w + 0.5);
      if (mean[3] == 0) mean = {0, 0, 0, 0};
      for (const auto& e : b) {
        uint32_t c;
        std::memcpy(&c, e.c.data(), 4);
        table.setValue(c, static_cast<uint32_t>(out.palette.size()));
      }
      out.palette.push_back(mean);
    }
    for (size_t i = 0; i < fixed; ++i) {
      uint32_t c;
      std::memcpy(&c, out.palette[i].data(), 4);
      table.setValue(c, static_cast<uint32_t>(i));
    }
  }
  if (colours.size() <= 256)
    for (size_t i = 0; i < out.palette.size(); ++i) {
      uint32_t c;
      std::memcpy(&c, out.palette[i].data(), 4);
      table.setValue(c, static_cast<uint32_t>(i));
    }

  // Reorder: entries with alpha below 255 first, so tRNS stays short.
  std::vector<uint8_t> remap(out.palette.size());
  std::vector<std::array<uint8_t, 4>> ordered;
  for (int pass = 0; pass < 2; ++pass)
    for (size_t i = 0; i < out.palette.size(); ++i)
      if ((out.palette[i][3] < 255) == (pass == 0)) {
        remap[i] = static_cast<uint8_t>(ordered.size());
        ordered.push_back(out.palette[i]);
      }
  out.palette = std::move(ordered);

  out.index.resize(n);
  last = canonical(word(p.rgba.data()));
  uint8_t lastIndex = remap[table.find(last)];
  for (size_t i = 0; i < n; ++i) {
    uint32_t c = canonical(word(p.rgba.data() + i * 4));
    if (c != last) {
      last = c;
      lastIndex = remap[table.find(c)];
    }
    out.index[i] = lastIndex;
  }
}

}  // namespace assetgen
