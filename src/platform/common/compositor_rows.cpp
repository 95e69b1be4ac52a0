// The compositor's row work: a plain path for any processor and an AVX2
// path chosen at run time (its functions alone are compiled for AVX2, so
// the rest of the program runs anywhere).
#include "platform/common/compositor_rows.h"

#include <cstddef>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
// Set on x86 builds only, where immintrin.h and the AVX2 kernels below are compiled; other builds
// keep just the plain kernels.
#define FF_X86 1
#endif

// Named rather than anonymous: the sources compile in batches.
namespace rowwork {

// x / 255 for x up to 65534, as SDL's blitters divide (rounded down).
inline unsigned div255(unsigned x) { return x / 255; }

// A source pixel as a frame word of the layout (its alpha in the top byte).
template <bool Swap>
inline uint32_t srcWord(const uint8_t* p) {
  // memcpy reads the four bytes whatever their alignment. On a little-endian machine, source bytes
  // R=0x11 G=0x22 B=0x33 A=0x44 read as 0x44332211.
  uint32_t v;
  std::memcpy(&v, p, 4);
  // Swap exchanges bytes 0 and 2 and keeps G and A: 0x44332211 becomes 0x44112233, which puts red
  // in bits 16-23 as an Xrgb frame has it.
  if constexpr (Swap) v = (v & 0xFF00FF00u) | ((v >> 16) & 0xFFu) | ((v & 0xFFu) << 16);
  return v;
}

// Channel c of a word, byte 0 being the low byte: chan(0x44112233, 2) is 0x11.
inline unsigned chan(uint32_t v, int c) { return (v >> (8 * c)) & 255u; }

// The modulation in the frame's channel order (byte 3 the alpha).
template <bool Swap>
inline void modsInOrder(const RowMods& m, unsigned out[4]) {
  // With Swap, byte 0 of a frame word is blue, so blue's modulation goes in slot 0 and red's in
  // slot 2.
  out[0] = Swap ? m.b : m.r;
  out[1] = m.g;
  out[2] = Swap ? m.r : m.b;
  out[3] = m.a;
}

// Walks the source back 4 bytes per pixel when reversed, and forward otherwise.
template <bool Swap>
void copyPlain(uint32_t* dst, const uint8_t* src, int n, bool reverse) {
  const int step = reverse ? -4 : 4;
  // When neither the byte order nor the direction changes, the row is one straight copy.
  if (!Swap && !reverse) {
    std::memcpy(dst, src, static_cast<size_t>(n) * 4);
    return;
  }
  for (int i = 0; i < n; ++i, src += step) dst[i] = srcWord<Swap>(src) | 0xFF000000u;
}

// Alpha 0 keeps d and alpha 255 takes s whole. Otherwise, with a=128, s=200 and d=100, the channel
// is (200*128>>8) + (100*127>>8) = 100 + 49 = 149. Each term is floored, so the sum stays at or
// below 255.
template <bool Swap>
inline uint32_t blendOne(uint32_t s, uint32_t d) {
  const unsigned a = s >> 24;
  if (a == 0) return d;
  if (a == 255) return s;
  uint32_t out = 0xFF000000u;
  for (int c = 0; c < 3; ++c)
    out |= (((chan(s, c) * a) >> 8) + ((chan(d, c) * (255 - a)) >> 8)) << (8 * c);
  return out;
}

template <bool Swap>
void blendPlain(uint32_t* dst, const uint8_t* src, int n, bool reverse) {
  const int step = reverse ? -4 : 4;
  for (int i = 0; i < n; ++i, src += step) dst[i] = blendOne<Swap>(srcWord<Swap>(src), dst[i]);
}

// a is the source alpha times the alpha modulation over 255. Each colour is modulated, divided by
// 255, then multiplied by a and divided again. Example: alpha 255, ma 128, s=200, no colour
// modulation: a=128, sc=200*128/255=100. A blend over d=100 adds 127*100/255=49, giving 149. An
// add over d=200 gives 300, clamped to 255.
template <bool Swap, bool Add>
inline uint32_t modOne(uint32_t s, uint32_t d, const unsigned m[4]) {
  const unsigned a = div255((s >> 24) * m[3]);
  if (a == 0) return d | 0xFF000000u;
  uint32_t out = 0xFF000000u;
  for (int c = 0; c < 3; ++c) {
    const unsigned sc = div255(div255(chan(s, c) * m[c]) * a);
    const unsigned v = Add ? sc + chan(d, c) : sc + div255((255 - a) * chan(d, c));
    out |= (v > 255 ? 255 : v) << (8 * c);
  }
  return out;
}

template <bool Swap>
void blendModPlain(uint32_t* dst, const uint8_t* src, int n, bool reverse, const RowMods& mods) {
  unsigned m[4];
  modsInOrder<Swap>(mods, m);
  const int step = reverse ? -4 : 4;
  for (int i = 0; i < n; ++i, src += step) dst[i] = modOne<Swap, false>(srcWord<Swap>(src), dst[i], m);
}

template <bool Swap>
void addPlain(uint32_t* dst, const uint8_t* src, int n, bool reverse, const RowMods& mods) {
  unsigned m[4];
  modsInOrder<Swap>(mods, m);
  const int step = reverse ? -4 : 4;
  for (int i = 0; i < n; ++i, src += step) dst[i] = modOne<Swap, true>(srcWord<Swap>(src), dst[i], m);
}

// The colour comes already multiplied by its alpha, so only the frame side is scaled. Example:
// alpha 64 (inva 191), d=200, colour channel 30: 200*191/255 = 149, plus 30 gives 179.
inline uint32_t fillBlendOne(uint32_t d, uint32_t colour, unsigned inva) {
  uint32_t out = 0xFF000000u;
  for (int c = 0; c < 3; ++c) out |= (div255(inva * chan(d, c)) + chan(colour, c)) << (8 * c);
  return out;
}

void fillBlendPlain(uint32_t* dst, int n, uint32_t colour, uint8_t alpha) {
  const unsigned inva = 255u - alpha;
  for (int i = 0; i < n; ++i) dst[i] = fillBlendOne(dst[i], colour, inva);
}

// A per-channel add clamped at 255, for example 200 + 100 gives 255. The alpha byte is forced to
// 0xFF.
inline uint32_t fillAddOne(uint32_t d, uint32_t colour) {
  uint32_t out = 0xFF000000u;
  for (int c = 0; c < 3; ++c) {
    const unsigned v = chan(d, c) + chan(colour, c);
    out |= (v > 255 ? 255 : v) << (8 * c);
  }
  return out;
}

void fillAddPlain(uint32_t* dst, int n, uint32_t colour) {
  for (int i = 0; i < n; ++i) dst[i] = fillAddOne(dst[i], colour);
}

// The entries follow RowKernels' field order. The fills take the colour as given, so one fill
// function serves both layouts.
template <bool Swap>
constexpr RowKernels kPlain{copyPlain<Swap>,   blendPlain<Swap>, blendModPlain<Swap>,
                            addPlain<Swap>,    fillBlendPlain,   fillAddPlain};

#ifdef FF_X86
// --- AVX2: eight pixels at a time ------------------------------------------
#define FF_AVX2 __attribute__((target("avx2")))

// The first n (1 to 8) lanes on, for the last pixels of a row.
FF_AVX2 inline __m256i firstLanes(int n) {
  // Lane i is all ones when n > i. With n=3, lanes 0, 1 and 2 are on.
  return _mm256_cmpgt_epi32(_mm256_set1_epi32(n), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}

FF_AVX2 inline __m256i frameOrder(__m256i v, bool swap) {
  if (!swap) return v;
  // _mm256_shuffle_epi8 picks within each 128-bit half, so the pattern repeats with indices 0-15.
  // It exchanges bytes 0 and 2 of every pixel, the same change srcWord<true> makes.
  const __m256i order = _mm256_setr_epi8(2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15,  //
                                         2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15);
  return _mm256_shuffle_epi8(v, order);
}

// n (1 to 8) source pixels in the frame's channel order, the ones past n
// clear; for a mirror the ones landing on dst[0..] lie at src, src - 4, ...
// Lanes left out are not read (a masked load does not touch them).
template <bool Swap>
FF_AVX2 inline __m256i loadSrc(const uint8_t* src, bool reverse, int n) {
  __m256i v;
  if (reverse) {
    // Lane k holds the pixel at src - 28 + 4k: lanes 8 - n .. 7 are ours.
    const auto* at = reinterpret_cast<const int*>(reinterpret_cast<uintptr_t>(src) - 28);
    v = n == 8 ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at))
               : _mm256_maskload_epi32(at, _mm256_cmpgt_epi32(_mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7),
                                                              _mm256_set1_epi32(7 - n)));
    // Reversing the lanes puts the pixel at src in lane 0 and the one at src-4 in lane 1. The
    // unloaded zero lanes end up past n.
    v = _mm256_permutevar8x32_epi32(v, _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0));
  } else {
    // The masked load for the last pixels keeps reads inside the row.
    v = n == 8 ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src))
               : _mm256_maskload_epi32(reinterpret_cast<const int*>(src), firstLanes(n));
  }
  return frameOrder(v, Swap);
}

FF_AVX2 inline __m256i loadDst(const uint32_t* dst, int n) {
  return n == 8 ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst))
                : _mm256_maskload_epi32(reinterpret_cast<const int*>(dst), firstLanes(n));
}

// The masked store leaves the frame pixels past n as they were.
FF_AVX2 inline void storeDst(uint32_t* dst, __m256i v, int n) {
  if (n == 8) _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), v);
  else _mm256_maskstore_epi32(reinterpret_cast<int*>(dst), firstLanes(n), v);
}

// The alpha byte of every pixel. It is used both to force alpha to 0xFF and to pick the alpha out.
FF_AVX2 inline __m256i opaqueX() { return _mm256_set1_epi32(static_cast<int>(0xFF000000u)); }

// x / 255 in 16-bit lanes, exact for x up to 65534 (every product here).
FF_AVX2 inline __m256i div255x16(__m256i x) {
  // This computes (x + 1 + (x >> 8)) >> 8. For the largest product here, 255*255 = 65025, that is
  // (65025 + 1 + 254) >> 8 = 255. For x=255 it is 256 >> 8 = 1.
  return _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(x, _mm256_set1_epi16(1)), _mm256_srli_epi16(x, 8)), 8);
}

// Each pixel's alpha in all four of its 16-bit lanes.
FF_AVX2 inline __m256i alphaLanes(__m256i v16) {
  // After unpacking, a pixel fills four 16-bit lanes with alpha in the fourth. Selector 0xFF
  // (3,3,3,3) copies that lane into all four.
  return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(v16, 0xFF), 0xFF);
}

// Walks a row eight pixels at a time, the last few through masks.
template <bool Swap, class Block>
FF_AVX2 inline void eachBlock(uint32_t* dst, const uint8_t* src, int n, bool reverse, Block block) {
  // The source moves 32 bytes (eight pixels) per block, back when mirrored, while dst always moves
  // forward. With n=19 the blocks hold 8, 8 and 3 pixels. With n of zero or less, nothing is
  // touched.
  const ptrdiff_t step = reverse ? -32 : 32;
  for (int i = 0; i < n; i += 8, src += step) {
    const int k = n - i < 8 ? n - i : 8;
    block(dst + i, loadSrc<Swap>(src, reverse, k), k);
  }
}

template <bool Swap>
FF_AVX2 void copyAvx2(uint32_t* dst, const uint8_t* src, int n, bool reverse) {
  eachBlock<Swap>(dst, src, n, reverse,
                  [](uint32_t* d, __m256i s, int k) FF_AVX2 { storeDst(d, _mm256_or_si256(s, opaqueX()), k); });
}

template <bool Swap>
FF_AVX2 void blendAvx2(uint32_t* dst, const uint8_t* src, int n, bool reverse) {
  eachBlock<Swap>(dst, src, n, reverse, [](uint32_t* out, __m256i s, int k) FF_AVX2 {
    const __m256i zero = _mm256_setzero_si256(), amask = opaqueX(), ff = _mm256_set1_epi16(255);
    const __m256i alpha = _mm256_and_si256(s, amask);
    const __m256i clear = _mm256_cmpeq_epi32(alpha, zero), full = _mm256_cmpeq_epi32(alpha, amask);
    // Lanes past k load as zero and so count as clear. A block whose k pixels all have alpha 0
    // therefore writes nothing, as blendOne keeps d.
    if (_mm256_testc_si256(clear, _mm256_set1_epi32(-1))) return;   // all clear
    if (k == 8 && _mm256_testc_si256(full, _mm256_set1_epi32(-1))) {
      storeDst(out, s, 8);
      return;
    }
    const __m256i d = loadDst(out, k);
    // Unpacking widens bytes to 16 bits: lo holds pixels 0, 1, 4 and 5, and hi holds 2, 3, 6 and
    // 7. packus later puts them back in the same order.
    const __m256i slo = _mm256_unpacklo_epi8(s, zero), shi = _mm256_unpackhi_epi8(s, zero);
    const __m256i dlo = _mm256_unpacklo_epi8(d, zero), dhi = _mm256_unpackhi_epi8(d, zero);
    const __m256i alo = alphaLanes(slo), ahi = alphaLanes(shi);
    // This is blendOne's formula in each 16-bit lane. The products are at most 255*255, so they
    // fit, and the shift is logical.
    const __m256i rlo = _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(slo, alo), 8),
                                         _mm256_srli_epi16(_mm256_mullo_epi16(dlo, _mm256_sub_epi16(ff, alo)), 8));
    const __m256i rhi = _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(shi, ahi), 8),
                                         _mm256_srli_epi16(_mm256_mullo_epi16(dhi, _mm256_sub_epi16(ff, ahi)), 8));
    // The alpha lanes come out of the formula meaningless, so they are overwritten with 0xFF.
    __m256i r = _mm256_or_si256(_mm256_packus_epi16(rlo, rhi), amask);
    // Opaque lanes take s and clear lanes take d, as blendOne's early returns do.
    r = _mm256_blendv_epi8(r, s, full);
    r = _mm256_blendv_epi8(r, d, clear);
    storeDst(out, r, k);
  });
}

// The modulated blend or the addition on one unpacked half (four pixels).
template <bool Add>
FF_AVX2 inline __m256i modHalf(__m256i s16, __m256i d16, __m256i m16, __m256i ff) {
  // t holds each channel times its modulation over 255. In the alpha lane that is a*ma/255,
  // modOne's a, which is then spread to the pixel's four lanes.
  const __m256i t = div255x16(_mm256_mullo_epi16(s16, m16));   // modulated colour; alpha lane: a * ma / 255
  const __m256i a = alphaLanes(t);
  const __m256i sc = div255x16(_mm256_mullo_epi16(t, a));
  // The addition to d is done after packing, with a saturating add.
  if constexpr (Add) return sc;
  return _mm256_add_epi16(sc, div255x16(_mm256_mullo_epi16(d16, _mm256_sub_epi16(ff, a))));
}

template <bool Swap, bool Add>
FF_AVX2 void modAvx2(uint32_t* dst, const uint8_t* src, int n, bool reverse, const RowMods& mods) {
  unsigned m[4];
  modsInOrder<Swap>(mods, m);
  // Sixteen lanes hold four unpacked pixels, so the four modulations repeat once per pixel in
  // channel order.
  const __m256i m16 = _mm256_setr_epi16(
      static_cast<short>(m[0]), static_cast<short>(m[1]), static_cast<short>(m[2]), static_cast<short>(m[3]),
      static_cast<short>(m[0]), static_cast<short>(m[1]), static_cast<short>(m[2]), static_cast<short>(m[3]),
      static_cast<short>(m[0]), static_cast<short>(m[1]), static_cast<short>(m[2]), static_cast<short>(m[3]),
      static_cast<short>(m[0]), static_cast<short>(m[1]), static_cast<short>(m[2]), static_cast<short>(m[3]));
  eachBlock<Swap>(dst, src, n, reverse, [m16](uint32_t* out, __m256i s, int k) FF_AVX2 {
    const __m256i zero = _mm256_setzero_si256(), amask = opaqueX(), ff = _mm256_set1_epi16(255);
    // When every loaded alpha byte is zero, the block is left as it is.
    if (_mm256_testz_si256(s, amask)) return;   // all clear
    const __m256i d = loadDst(out, k);
    const __m256i lo = modHalf<Add>(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero), m16, ff);
    const __m256i hi = modHalf<Add>(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero), m16, ff);
    __m256i r = _mm256_packus_epi16(lo, hi);
    // adds_epu8 clamps at 255 like modOne's clamp: 100 + 200 gives 255.
    if constexpr (Add) r = _mm256_adds_epu8(r, d);
    storeDst(out, _mm256_or_si256(r, amask), k);
  });
}

template <bool Swap>
FF_AVX2 void blendModAvx2(uint32_t* dst, const uint8_t* src, int n, bool reverse, const RowMods& m) {
  modAvx2<Swap, false>(dst, src, n, reverse, m);
}
template <bool Swap>
FF_AVX2 void addAvx2(uint32_t* dst, const uint8_t* src, int n, bool reverse, const RowMods& m) {
  modAvx2<Swap, true>(dst, src, n, reverse, m);
}

FF_AVX2 void fillBlendAvx2(uint32_t* dst, int n, uint32_t colour, uint8_t alpha) {
  const __m256i zero = _mm256_setzero_si256(), amask = opaqueX();
  const __m256i inva = _mm256_set1_epi16(static_cast<short>(255 - alpha));
  // Every pixel is the same colour, so one unpacked copy, two pixels per 128-bit half, lines up
  // with both lo and hi.
  const __m256i c16 = _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(colour)), zero);
  for (int i = 0; i < n; i += 8) {
    const int k = n - i < 8 ? n - i : 8;
    const __m256i d = loadDst(dst + i, k);
    const __m256i lo = _mm256_add_epi16(div255x16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), inva)), c16);
    const __m256i hi = _mm256_add_epi16(div255x16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), inva)), c16);
    storeDst(dst + i, _mm256_or_si256(_mm256_packus_epi16(lo, hi), amask), k);
  }
}

FF_AVX2 void fillAddAvx2(uint32_t* dst, int n, uint32_t colour) {
  // adds_epu8 clamps each channel at 255, as fillAddOne does. The alpha byte is then set by amask.
  const __m256i c = _mm256_set1_epi32(static_cast<int>(colour & 0x00FFFFFFu)), amask = opaqueX();
  for (int i = 0; i < n; i += 8) {
    const int k = n - i < 8 ? n - i : 8;
    storeDst(dst + i, _mm256_or_si256(_mm256_adds_epu8(loadDst(dst + i, k), c), amask), k);
  }
}

template <bool Swap>
constexpr RowKernels kAvx2{copyAvx2<Swap>, blendAvx2<Swap>, blendModAvx2<Swap>,
                           addAvx2<Swap>,  fillBlendAvx2,   fillAddAvx2};

bool hasAvx2() {
  // The check runs on the first call only, and every later call returns the stored answer.
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}
#else
// Without x86, Best never means vectors.
bool hasAvx2() { return false; }
#endif

}  // namespace rowwork

using namespace rowwork;

// Xrgb frames hold red in bits 16-23, so they need the byte swap. Only Best on an AVX2 processor
// gets the vector tables; the returned tables live for the whole run.
const RowKernels& rowKernels(FrameLayout layout, ComposeSimd simd) {
  const bool swap = layout == FrameLayout::Xrgb;
#ifdef FF_X86
  if (simd == ComposeSimd::Best && hasAvx2()) return swap ? kAvx2<true> : kAvx2<false>;
#else
  (void)simd;
#endif
  return swap ? kPlain<true> : kPlain<false>;
}

bool rowKernelsVectorised() { return hasAvx2(); }

// Each component keeps only its low 8 bits, so 256 becomes 0 and -1 becomes 255. The other layout
// keeps red in the low byte, as an unswapped RGBA source word does.
uint32_t frameWord(FrameLayout layout, int r, int g, int b) {
  const uint32_t rr = static_cast<uint32_t>(r) & 255u, gg = static_cast<uint32_t>(g) & 255u,
                 bb = static_cast<uint32_t>(b) & 255u;
  return 0xFF000000u | (layout == FrameLayout::Xrgb ? (rr << 16 | gg << 8 | bb) : (bb << 16 | gg << 8 | rr));
}
