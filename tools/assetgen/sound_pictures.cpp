// Spectrograms for a reviewer's eyes: one picture a sound file, time across
// and frequency up (log scale, so pitch reads as height), its axes marked.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "assetgen/raster.h"
#include "assetgen/sfx.h"
#include "assetgen/subject.h"

namespace assetgen {
namespace fs = std::filesystem;
namespace {

// Margins round the plot in pixels, and the plot's fixed height; with these the picture is always
// kTop + kPlotH + kBottom = 320 pixels tall.
constexpr int kLeft = 64, kRight = 16, kTop = 24, kBottom = 40, kPlotH = 256;
// The plot is kPerSecond pixels a second of sound, clamped: 0.5 s asks for 200 and gets 480, 5 s
// asks for 2000 and gets 1600.
constexpr int kMinW = 480, kMaxW = 1600, kPerSecond = 400;
constexpr float kLowHz = 40;
constexpr int kLevels = 160;   // heat steps: the picture keeps an exact palette
// The heat scale spans this many dB under the file's loudest bin: 0 dB takes the top level and -80
// dB or quieter takes level 0.
constexpr float kRangeDb = 80;

// Dark blue through red to pale yellow.
Rgba heat(int level) {
  // The level becomes t in 0..1, and the first stop at or past t is blended with the one before
  // it; level 80 gives t ≈ 0.503, between the 0.3 and 0.55 stops, so u ≈ 0.81.
  const float t = static_cast<float>(level) / (kLevels - 1);
  struct Stop { float t; int r, g, b; };
  static const Stop stops[] = {{0, 8, 8, 24}, {0.3f, 60, 20, 110}, {0.55f, 190, 40, 80}, {0.8f, 250, 140, 30}, {1, 255, 250, 190}};
  for (size_t k = 1; k < std::size(stops); ++k)
    if (t <= stops[k].t) {
      const Stop &a = stops[k - 1], &b = stops[k];
      const float u = (t - a.t) / (b.t - a.t);
      return Rgba{static_cast<uint8_t>(a.r + (b.r - a.r) * u), static_cast<uint8_t>(a.g + (b.g - a.g) * u),
                  static_cast<uint8_t>(a.b + (b.b - a.b) * u), 255};
    }
  // Reached only for a level above kLevels - 1, since level 159 gives t = 1 and matches the last
  // stop.
  return Rgba{255, 250, 190, 255};
}

// A time mark with as many decimals as its step needs.
std::string seconds(float s, float step) {
  char b[32];
  // Steps under 0.1 s get two decimals and steps under 1 s get one, so a 0.5 s step labels its
  // fourth mark "1.5s".
  std::snprintf(b, sizeof b, "%.*fs", step < 0.1f ? 2 : step < 1 ? 1 : 0, s);
  return b;
}

bool drawOne(const fs::path& file, const std::string& name, const fs::path& out, std::string& err) {
  std::vector<int16_t> s;
  int rate = 0;
  // A zero rate is refused here, so the divisions by rate below never divide by zero.
  if (!readSoundFile(file, s, rate) || rate <= 0) { err = name + ": cannot read"; return false; }
  const float dur = static_cast<float>(s.size()) / rate, nyq = rate / 2.0f;
  const int plotW = std::clamp(static_cast<int>(dur * kPerSecond), kMinW, kMaxW);
  Picture p;
  p.width = kLeft + plotW + kRight;
  p.height = kTop + kPlotH + kBottom;
  // Four bytes a pixel, row after row.
  p.rgba.assign(static_cast<size_t>(p.width) * p.height * 4, 255);
  Canvas cv(p);
  cv.beginCell(0, 0, p.width, p.height);
  cv.fillRect(0, 0, p.width, p.height, rgb(40, 42, 48));

  // One frame a column: power by frequency, then dB under the file's loudest.
  constexpr size_t kN = 1024;
  // The axis starts at 40 Hz, or at a quarter of the Nyquist frequency when that is lower (a 200
  // Hz rate gives 25 Hz), so the log axis always spans at least a factor of four.
  const float lowHz = std::min(kLowHz, nyq / 4);
  std::vector<std::vector<float>> cols(static_cast<size_t>(plotW));
  // A tiny floor rather than zero, so the dB division below never divides by zero, even on a
  // silent file.
  float top = 1e-12f;
  for (int x = 0; x < plotW; ++x) {
    // Each column's frame is centred on its share of the file: with plotW 480, column 0 centres
    // 0.5/480 of the way in.
    const long centre = static_cast<long>((x + 0.5) / plotW * s.size());
    std::vector<float> f(kN);
    for (size_t i = 0; i < kN; ++i) {
      // Samples before the start or past the end count as silence, so the frames at the edges are
      // padded with zeros.
      const long at = centre - static_cast<long>(kN / 2) + static_cast<long>(i);
      const float v = at >= 0 && at < static_cast<long>(s.size()) ? s[static_cast<size_t>(at)] / 32768.0f : 0;
      // Hann window, which tapers the frame's ends to zero before the transform.
      f[i] = v * (0.5f - 0.5f * std::cos(6.2831853f * i / (kN - 1)));
    }
    // The loop below reads bins 0 to kN/2 of the result, and the loudest value of any column sets
    // the 0 dB reference.
    fftPower(f);
    for (float v : f) top = std::max(top, v);
    cols[static_cast<size_t>(x)] = std::move(f);
  }
  // Bin width: at 44100 Hz each bin is about 43 Hz.
  const float binHz = static_cast<float>(rate) / kN;
  for (int y = 0; y < kPlotH; ++y) {
    // Row 0 is the top (Nyquist) and the bottom row starts at lowHz; each row covers an equal
    // share of the log axis, from hzLo to hzHi.
    const float hzLo = lowHz * std::pow(nyq / lowHz, static_cast<float>(kPlotH - 1 - y) / kPlotH);
    const float hzHi = lowHz * std::pow(nyq / lowHz, static_cast<float>(kPlotH - y) / kPlotH);
    // Both ends are clamped to kN/2 and the range is inclusive, so every row reads at least one
    // bin; low rows narrower than a bin share the same bin.
    const size_t b0 = std::min(kN / 2, static_cast<size_t>(hzLo / binHz)), b1 = std::min(kN / 2, static_cast<size_t>(hzHi / binHz));
    for (int x = 0; x < plotW; ++x) {
      float v = 0;
      // A row shows the loudest bin it covers, so narrow peaks are not averaged away.
      for (size_t b = b0; b <= b1; ++b) v = std::max(v, cols[static_cast<size_t>(x)][b]);
      const float db = 10 * std::log10(std::max(v, 1e-12f) / top);
      // Worked number: -20 dB gives (60 / 80) * 159 = 119.25, so level 119.
      const int level = std::clamp(static_cast<int>((db + kRangeDb) / kRangeDb * (kLevels - 1)), 0, kLevels - 1);
      const Rgba c = heat(level);
      // Pixels are written straight into the plot area, offset by the left and top margins.
      uint8_t* px = p.rgba.data() + (static_cast<size_t>(kTop + y) * p.width + kLeft + x) * 4;
      px[0] = c.r; px[1] = c.g; px[2] = c.b; px[3] = 255;
    }
  }

  const Rgba ink = rgb(230, 230, 220), faint = rgb(120, 120, 130), dark = rgb(20, 20, 24);
  // Frequency marks.
  for (float hz : {50.0f, 100.0f, 200.0f, 500.0f, 1000.0f, 2000.0f, 5000.0f, 10000.0f, 20000.0f}) {
    if (hz < lowHz || hz > nyq) continue;
    // Marks use the same log mapping as the rows: with lowHz 40 and Nyquist 22050, 1000 Hz sits
    // ln(25)/ln(551.25) ≈ 0.51 of the way up, about 130 pixels above the bottom.
    const int y = kTop + kPlotH - 1 - static_cast<int>(std::log(hz / lowHz) / std::log(nyq / lowHz) * kPlotH);
    cv.fillRect(kLeft - 5, y, 5, 1, ink);
    // A dotted guide across the plot: 2-pixel dashes every 6 pixels.
    for (int x = 0; x < plotW; x += 6) cv.fillRect(kLeft + x, y, 2, 1, faint);
    // Thousands print as "1k", "20k"; lower marks print whole, as in "500".
    const std::string label = hz >= 1000 ? std::to_string(static_cast<int>(hz / 1000)) + "k" : std::to_string(static_cast<int>(hz));
    cv.text(label, kLeft - 8 - Canvas::textWidth(label, 1), y - 8, 1, ink, dark);
  }
  cv.text("Hz", 4, kTop + kPlotH / 2 - 8, 1, ink, dark);
  // Time marks: a step that gives at most ten.
  float step = 0.01f;
  // The first candidate that makes at most ten steps wins: a 3.2 s sound rejects 0.2 (16 steps)
  // and 0.25 (12.8), then takes 0.5 (6.4). If none qualifies, the step stays 0.01.
  for (float c : {0.01f, 0.02f, 0.05f, 0.1f, 0.2f, 0.25f, 0.5f, 1.0f, 2.0f, 5.0f, 10.0f, 15.0f, 30.0f, 60.0f, 120.0f})
    if (dur / c <= 10) { step = c; break; }
  // The small tolerance keeps a mark that falls exactly at the end despite float error.
  for (int k = 0; k * step <= dur + 1e-4f; ++k) {
    // The 1 ms floor keeps an empty file from dividing by zero.
    const int x = kLeft + static_cast<int>(k * step / std::max(dur, 1e-3f) * (plotW - 1));
    cv.fillRect(x, kTop + kPlotH, 1, 5, ink);
    const std::string label = seconds(k * step, step);
    // Labels are centred under their tick but pulled left so the last one stays inside the
    // picture's right edge.
    cv.text(label, std::min(x - Canvas::textWidth(label, 1) / 2, p.width - Canvas::textWidth(label, 1) - 2),
            kTop + kPlotH + 7, 1, ink, dark);
  }
  char head[256];
  std::snprintf(head, sizeof head, "%s  %.2f s  %d Hz", name.c_str(), dur, rate);
  cv.text(head, 4, 4, 1, ink, dark);
  // The result is writePng's, which fills err when it fails.
  return writePng(out, p, err);
}

}  // namespace

// Collects .ogg and .wav files (extension in any case) under folder's sounds and cutscene trees,
// sorts them, and draws one PNG for each. It fails early when no file is found or out cannot be
// made. Otherwise it draws every file, counts the successes in written, and returns false with
// every failure joined by "; ".
bool writeSpectrograms(const fs::path& folder, const fs::path& out, int& written, std::string& err) {
  written = 0;
  std::error_code ec;
  std::vector<fs::path> files;
  for (const char* root : {"sounds", "cutscene"}) {
    if (!fs::is_directory(folder / root, ec)) continue;
    // With the error_code overloads, a failing step ends that tree's walk rather than throwing.
    for (auto it = fs::recursive_directory_iterator(folder / root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
      if (!it->is_regular_file(ec)) continue;
      std::string ext = it->path().extension().string();
      std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      if (ext == ".ogg" || ext == ".wav") files.push_back(it->path());
    }
  }
  // Sorted, so files are drawn and their failures listed in the same order on every run.
  std::sort(files.begin(), files.end());
  if (files.empty()) { err = "no sounds under " + folder.string(); return false; }
  fs::create_directories(out, ec);
  if (ec) { err = "cannot make " + out.string(); return false; }
  std::string problems;
  for (const auto& f : files) {
    // The folder-relative name uses '/'; flattening it gives one flat output folder, so
    // "sounds/ui/click.wav" becomes "sounds_ui_click.wav.png".
    std::string name = fs::relative(f, folder, ec).generic_string();
    std::string flat = name;
    std::replace(flat.begin(), flat.end(), '/', '_');
    std::string one;
    if (drawOne(f, name, out / (flat + ".png"), one)) ++written;
    else problems += (problems.empty() ? "" : "; ") + one;
  }
  if (!problems.empty()) { err = problems; return false; }
  return true;
}

}  // namespace assetgen
