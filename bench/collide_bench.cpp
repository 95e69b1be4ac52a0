// Pixel-exact collision of two 200x200 round sprites under rotation.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/img.h"

namespace {

// A 200x200 frame holding an opaque disc, transparent in the corners.
int roundSprite() {
  const int size = 200;
  int img = imgCreateImage(size, size);
  std::vector<uint8_t> px(size * size * 4, 0);
  const float r = 98.0f, c = size / 2.0f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float dx = x + 0.5f - c, dy = y + 0.5f - c;
      uint8_t* p = &px[(y * size + x) * 4];
      p[0] = 200;
      p[1] = 120;
      p[2] = 40;
      p[3] = dx * dx + dy * dy <= r * r ? 255 : 0;
    }
  imgWritePixels(img, 0, px.data());
  imgMidHandle(img);
  return img;
}

// Second sprite's offset from the first; both turn by a stepping angle.
void collide(benchmark::State& state, float dx, float dy) {
  static const int a = roundSprite();
  static const int b = roundSprite();
  float angle = 0;
  int hits = 0;
  for (auto _ : state) {
    angle += 7.3f;
    if (angle >= 360) angle -= 360;
    bool hit = imgImagesCollide2(a, 300, 300, 0, angle, 1, 1, b, 300 + dx, 300 + dy, 0, -angle, 1, 1);
    hits += hit;
    benchmark::DoNotOptimize(hit);
  }
  state.counters["hit_rate"] = benchmark::Counter(hits, benchmark::Counter::kAvgIterations);
}

// Discs overlap by a sliver: found after walking part of the shared box.
void BM_CollideOverlapping(benchmark::State& state) { collide(state, 190, 0); }
// Boxes overlap (more so when turned) but the discs stay apart: the whole
// shared area is walked.
void BM_CollideNearMiss(benchmark::State& state) { collide(state, 145, 145); }
// Deep overlap: the first pixel checked already hits.
void BM_CollideCentred(benchmark::State& state) { collide(state, 20, 10); }
// Far apart: rejected by the bounding boxes.
void BM_CollideApart(benchmark::State& state) { collide(state, 400, 0); }

BENCHMARK(BM_CollideOverlapping);
BENCHMARK(BM_CollideNearMiss);
BENCHMARK(BM_CollideCentred);
BENCHMARK(BM_CollideApart);

}  // namespace
