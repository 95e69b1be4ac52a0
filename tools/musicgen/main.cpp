// ff_musicgen: the game's music and cut-scene sound tracks from the scores
// in assets/music/, rendered on FluidSynth at build time.
//   ff_musicgen render <manifest> <scores> <game folder> <soundfont>
//       renders every music row of the manifest whose score, renderer or
//       soundfont changed since the last run (the index in the game folder);
//   ff_musicgen check <manifest> <scores> <game folder>
//       checks the built set against the rules a track is held to;
//   ff_musicgen play <score> <out.ogg> <soundfont>
//       renders one score, for trying a tune while changing it.
#include <sched.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

#include "musicgen/render.h"
#include "musicgen/score.h"
#include "musicgen/score_path.h"

namespace fs = std::filesystem;
using namespace musicgen;

namespace {

// Bump when the renderer's output changes, so every track is made anew.
constexpr const char* kRendererVersion = "ff_musicgen 13";
constexpr const char* kIndexName = ".musicgen.index";

bool readFile(const fs::path& p, std::string& out) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return false;
  std::stringstream s;
  s << in.rdbuf();
  out = s.str();
  return true;
}

uint64_t fnv(const std::string& s, uint64_t h = 1469598103934665603ull) {
  for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
  return h;
}

// A music row: under the game folder's music or cut-scene folders, never
// climbing out of them (the file is written there).
bool isMusicPath(const std::string& p) {
  const bool ogg = p.size() > 4 && p.compare(p.size() - 4, 4, ".ogg") == 0;
  if (!ogg || (p.rfind("sounds/bgm/", 0) != 0 && p.rfind("cutscene/", 0) != 0)) return false;
  for (const auto& part : fs::path(p))
    if (part == ".." || part == ".") return false;
  return true;
}

// The manifest's music rows, in their order.
std::vector<std::string> musicRows(const std::string& manifest) {
  std::vector<std::string> rows;
  std::istringstream in(manifest);
  std::string line;
  while (std::getline(in, line)) {
    if (auto h = line.find('#'); h != std::string::npos) line.erase(h);
    std::istringstream ls(line);
    std::string path;
    if (ls >> path && isMusicPath(path) && std::find(rows.begin(), rows.end(), path) == rows.end()) rows.push_back(path);
  }
  return rows;
}

fs::path scoreFor(const fs::path& scores, const std::string& row) { return scores / musicgen::scoreRowFor(row); }

// What the game does with a file, by its name: the form its score must have.
Form formByName(const std::string& row) {
  if (row.rfind("cutscene/", 0) == 0) return Form::Scene;
  for (const char* k : {"gameover", "levelcomplete", "ending"})
    if (row.find(k) != std::string::npos) return Form::Piece;
  if (row.find("intro") != std::string::npos) return Form::Intro;
  return Form::Loop;
}

unsigned coresHere() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) return unsigned(std::max(1, CPU_COUNT(&set)));
  return std::max(1u, std::thread::hardware_concurrency());
}

std::string soundfontStamp(const std::string& sf) {
  struct stat st {};
  if (stat(sf.c_str(), &st) != 0) return "";
  return sf + " " + std::to_string(st.st_size) + " " + std::to_string(st.st_mtime);
}

// The index: "<row> <key> <lead> <gain>", lead the frames of a loop's end
// its file starts with (its intro is cut as many frames early), gain what
// the loudness rule gave it (its intro is given the same where it can).
struct Kept {
  std::string key;
  long lead = 0;
  double gain = 0;   // dB the loudness rule gave it
};

std::map<std::string, Kept> readIndex(const fs::path& file) {
  std::map<std::string, Kept> idx;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream ls(line);
    std::string row;
    Kept k;
    if (ls >> row >> k.key >> k.lead >> k.gain && k.lead >= 0 && k.lead < kRate && std::fabs(k.gain) < 60) idx[row] = k;
  }
  return idx;
}

std::string hexKey(uint64_t h) {
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
  return hex;
}

// An intro's end from `from` on crossfaded into its loop's file as it plays
// up to the loop file's first frame (the intro's end stands there).
void spliceInto(Audio& intro, const Audio& loop, size_t from) {
  const size_t n = intro.frames(), m = loop.frames();
  if (from >= n || n - from > m) return;
  const size_t fade = std::min(n - from, size_t(kRate / 5));
  for (size_t t = from; t < n; ++t) {
    const float l = loop.x[m - (n - t)];
    const float w = t - from < fade ? float(t - from) / float(fade) : 1.0f;
    intro.x[t] = intro.x[t] * (1 - w) + l * w;
  }
}

int renderAll(const fs::path& manifest, const fs::path& scores, const fs::path& game, const std::string& soundfont) {
  const auto start = std::chrono::steady_clock::now();
  std::string text;
  if (!readFile(manifest, text)) {
    std::fprintf(stderr, "ff_musicgen: cannot read %s\n", manifest.c_str());
    return 1;
  }
  const std::string sfStamp = soundfontStamp(soundfont);
  if (sfStamp.empty()) {
    std::fprintf(stderr, "ff_musicgen: no soundfont at %s (scripts/install-deps.sh installs it)\n", soundfont.c_str());
    return 1;
  }
  struct Job {
    std::string row, src, key;
    Score score;
    double seconds = 0;
    long cut = 0;      // an intro: frames cut off its end
    double gain = NAN;  // an intro: its loop's gain
  };
  std::vector<Job> jobs;
  const auto index = readIndex(game / kIndexName);
  std::map<std::string, Kept> done;   // the new index
  int errors = 0, kept = 0, written = 0;
  for (const std::string& row : musicRows(text)) {
    Job j;
    j.row = row;
    const fs::path sp = scoreFor(scores, row);
    if (!readFile(sp, j.src)) {
      std::fprintf(stderr, "ff_musicgen: %s: no score %s\n", row.c_str(), sp.c_str());
      ++errors;
      continue;
    }
    ParseResult pr = parseScore(j.src);
    for (const auto& e : pr.errors) std::fprintf(stderr, "ff_musicgen: %s: %s\n", sp.c_str(), e.c_str());
    if (!pr.ok()) { ++errors; continue; }
    if (pr.score.form != formByName(row)) {
      std::fprintf(stderr, "ff_musicgen: %s: its form is not the one the game plays it as\n", sp.c_str());
      ++errors;
      continue;
    }
    j.score = std::move(pr.score);
    j.seconds = j.score.form == Form::Scene ? j.score.seconds : j.score.secondsAt(j.score.lengthBeats());
    jobs.push_back(std::move(j));
  }
  const uint64_t base = fnv(sfStamp, fnv(kRendererVersion));

  std::mutex mu;
  // Renders the jobs of one phase on every core, the long ones first.
  auto renderPhase = [&](std::vector<Job*> todo) {
    std::stable_sort(todo.begin(), todo.end(), [](const Job* a, const Job* b) { return a->seconds > b->seconds; });
    std::atomic<size_t> next{0};
    auto worker = [&] {
      Synth synth(soundfont);
      if (!synth.ok()) {
        std::lock_guard<std::mutex> lock(mu);
        std::fprintf(stderr, "ff_musicgen: FluidSynth cannot load %s\n", soundfont.c_str());
        ++errors;
        return;
      }
      for (size_t k; (k = next.fetch_add(1)) < todo.size();) {
        const Job& j = *todo[k];
        Audio a = renderForm(synth, j.score);
        if (j.cut > 0 && size_t(j.cut) < a.frames()) a.x.resize(a.frames() - size_t(j.cut));
        double gain = 0;
        if (j.score.form == Form::Intro && std::isfinite(j.gain)) {
          // Its last two bars are its loop's: it comes to the loop's gain over the first of them.
          const Score& sc = j.score;
          auto frameOfBar = [&](int bar) { return size_t(std::max(0.0, sc.secondsAt(double(bar) * sc.meter)) * kRate); };
          // From its last bar on it turns into the loop's own sound (the same
          // notes, but the synthesizer's block grid and reverb stand
          // elsewhere in a run of their own): its last frame is then the one
          // before the loop file's first. The loop's bar changes the whole's
          // loudness a little: the aim is moved till the whole is on target.
          Audio loop;
          std::string why;
          const bool spliced = isMusicPath(sc.into) && readOgg(game / sc.into, loop, why);
          const Audio raw = a;
          double aim = kTargetLufs;
          for (int pass = 0; pass < 3; ++pass) {
            a = raw;
            gain = normaliseInto(a, j.gain, frameOfBar(sc.bars - 2), frameOfBar(sc.bars - 1), aim);
            if (!spliced) break;
            spliceInto(a, loop, frameOfBar(sc.bars - 1));
            const double off = measureQuick(a, 0).lufs - kTargetLufs;
            if (std::fabs(off) < 0.2) break;
            aim -= off;
          }
        } else {
          gain = normalise(a, j.score.form == Form::Loop);
        }
        const fs::path target = game / j.row;
        fs::path tmp = target;
        tmp += ".musicgen-tmp";
        std::error_code ec;
        fs::create_directories(target.parent_path(), ec);
        std::string err;
        bool ok = writeOgg(tmp, a, uint32_t(fnv(j.row)), err);
        if (ok) {
          fs::rename(tmp, target, ec);
          if (ec) { ok = false; err = ec.message(); }
        }
        if (!ok) fs::remove(tmp, ec);
        std::lock_guard<std::mutex> lock(mu);
        if (ok) {
          done[j.row] = {j.key, long(a.lead), gain};
          ++written;
        } else {
          std::fprintf(stderr, "ff_musicgen: %s: %s\n", j.row.c_str(), err.c_str());
          ++errors;
        }
      }
    };
    const unsigned threads = unsigned(std::min<size_t>(coresHere(), todo.size()));
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(worker);
    if (!todo.empty()) worker();
    for (auto& t : pool) t.join();
  };
  // Is the file there as this key would make it?
  auto keep = [&](const Job& j) {
    std::error_code ec;
    auto it = index.find(j.row);
    if (it == index.end() || it->second.key != j.key || !fs::is_regular_file(game / j.row, ec)) return false;
    done[j.row] = it->second;
    ++kept;
    return true;
  };
  // First every track but the intros; then each intro, cut where its loop's file begins.
  std::vector<Job*> todo;
  for (Job& j : jobs) {
    if (j.score.form == Form::Intro) continue;
    j.key = hexKey(fnv(j.src, base));
    if (!keep(j)) todo.push_back(&j);
  }
  renderPhase(todo);
  todo.clear();
  for (Job& j : jobs) {
    if (j.score.form != Form::Intro) continue;
    auto loop = done.find(j.score.into);
    if (!j.score.into.empty() && loop == done.end()) {
      std::fprintf(stderr, "ff_musicgen: %s: its loop %s was not made\n", j.row.c_str(), j.score.into.c_str());
      ++errors;
    }
    j.cut = loop == done.end() ? 0 : loop->second.lead;
    if (loop != done.end()) j.gain = loop->second.gain;
    char gain[32];
    std::snprintf(gain, sizeof gain, "%.3f", std::isfinite(j.gain) ? j.gain : 0.0);
    j.key = hexKey(fnv(j.src, fnv(std::to_string(j.cut) + " " + gain + " " + (loop == done.end() ? "" : loop->second.key), base)));
    if (!keep(j)) todo.push_back(&j);
  }
  renderPhase(todo);

  // Only what exists goes into the index; a failed track is tried again next run.
  std::error_code ec;
  fs::create_directories(game, ec);
  const fs::path idx = game / kIndexName;
  {
    std::ofstream out(fs::path(idx.string() + ".tmp"), std::ios::trunc);
    for (const auto& [row, k] : done) out << row << ' ' << k.key << ' ' << k.lead << ' ' << k.gain << '\n';
    if (!out.flush()) ++errors;
  }
  fs::rename(idx.string() + ".tmp", idx, ec);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  std::printf("ff_musicgen: %d tracks rendered, %d kept (%lld ms, %u cores)\n", written, kept,
              static_cast<long long>(ms), coresHere());
  return errors ? 1 : 0;
}

// --- the check --------------------------------------------------------------

// The cut-scenes' lengths, as their videos are made to the same timeline.
double sceneSeconds(const std::string& row) {
  static const std::map<std::string, double> lengths = {
      {"cs1_opening", 20.0},       {"cs2_boss_opening", 12.0},  {"cs3_boss_final", 24.0},
      {"cs4_ext1_opening", 9.0},   {"cs5_ext1_final", 8.0},     {"cs6_ext2_opening", 9.0},
      {"cs7_ext3_opening", 9.0},   {"cs8_ext3_final", 8.0},     {"cs9_ext4_opening", 9.0},
      {"cs10_ext5_opening", 9.0},  {"cs11_ext6_opening", 9.0},  {"cs12_ext6_final", 8.0},
      {"cs13_ext7_opening", 9.0},  {"cs14_ext8_opening", 9.0},  {"cs15_ext9_opening", 9.0},
      {"cs16_ext10_opening", 9.0},
  };
  auto it = lengths.find(fs::path(row).stem().string());
  return it == lengths.end() ? 0 : it->second;
}

double rms(const Audio& a, size_t from, size_t n) {
  double s = 0;
  n = std::min(n, a.frames() - std::min(from, a.frames()));
  for (size_t i = from; i < from + n; ++i) s += double(a.x[i]) * a.x[i];
  return n ? std::sqrt(s / double(n)) : 0;
}

// The last frame of `a` runs on into the first of `b` (a loop's own start,
// or an intro's loop) as a frame does into the next: no step (a click) and
// no hush (a gap) where they meet.
std::string seamFault(const Audio& a, const Audio& b) {
  const size_t n = a.frames();
  if (n < size_t(kRate) || b.frames() < size_t(kRate)) return "too short to join";
  const std::vector<float>& x = a.x;
  std::vector<float> steps;
  steps.reserve(n);
  for (size_t i = 1; i < n; ++i) steps.push_back(std::fabs(x[i] - x[i - 1]));
  std::nth_element(steps.begin(), steps.begin() + long(steps.size() * 99 / 100), steps.end());
  const float usual = std::max(steps[steps.size() * 99 / 100], 0.002f);   // a large step the music itself takes
  const float jump = std::fabs(b.x[0] - x[n - 1]);
  const float bend = std::fabs((b.x[0] - x[n - 1]) - (x[n - 1] - x[n - 2]));
  if (jump > usual * 1.5f || bend > usual * 2.0f)
    return "a step of " + std::to_string(jump) + " at the seam (the music's large steps are " + std::to_string(usual) + ")";
  std::vector<double> blocks;
  const size_t blk = size_t(kRate) / 10;
  for (size_t i = 0; i + blk <= n; i += blk) blocks.push_back(rms(a, i, blk));
  std::sort(blocks.begin(), blocks.end());
  const double typical = blocks[blocks.size() / 2];
  if (std::min(rms(a, n - blk, blk), rms(b, 0, blk)) < typical * 0.1) return "a hush at the seam";
  return "";
}

int checkAll(const fs::path& manifest, const fs::path& scores, const fs::path& game) {
  std::string text;
  if (!readFile(manifest, text)) {
    std::fprintf(stderr, "cannot read %s\n", manifest.c_str());
    return 1;
  }
  const std::vector<std::string> rows = musicRows(text);
  struct Result {
    std::string fault;
    Loudness loud;
    double seconds = 0;
  };
  std::vector<Result> res(rows.size());
  std::atomic<size_t> next{0};
  auto worker = [&] {
    for (size_t k; (k = next.fetch_add(1)) < rows.size();) {
      const std::string& row = rows[k];
      Result& r = res[k];
      std::string src;
      if (!readFile(scoreFor(scores, row), src)) { r.fault = "no score"; continue; }
      Audio a;
      std::string err;
      if (!readOgg(game / row, a, err)) { r.fault = "not made: " + err; continue; }
      r.seconds = double(a.frames()) / kRate;
      r.loud = measureQuick(a, kMostTruePeak);
      const Form f = formByName(row);
      char buf[160] = "";
      if (f == Form::Loop && (r.seconds < 60 || r.seconds > 150))
        std::snprintf(buf, sizeof buf, "a loop of %.1f s (60 s at least)", r.seconds);
      else if (f == Form::Intro && (r.seconds < 4 || r.seconds > 12))
        std::snprintf(buf, sizeof buf, "an intro of %.1f s (4 to 12 s)", r.seconds);
      else if (f == Form::Piece && (r.seconds < 2 || r.seconds > 10))
        std::snprintf(buf, sizeof buf, "a piece of %.1f s (2 to 10 s)", r.seconds);
      else if (f == Form::Scene && std::fabs(r.seconds - sceneSeconds(row)) > 0.5 / kRate + 1e-9)
        std::snprintf(buf, sizeof buf, "a sound track of %.3f s, its scene is %.1f s", r.seconds, sceneSeconds(row));
      else if (std::fabs(r.loud.lufs - kTargetLufs) > 0.75)
        std::snprintf(buf, sizeof buf, "%.2f LUFS (%.0f wanted)", r.loud.lufs, kTargetLufs);
      else if (r.loud.truePeak > kMostTruePeak)
        std::snprintf(buf, sizeof buf, "true peak %.2f dBTP (%.0f at most)", r.loud.truePeak, kMostTruePeak);
      r.fault = buf;
      if (r.fault.empty() && f == Form::Loop) r.fault = seamFault(a, a);
      if (r.fault.empty() && f == Form::Intro) {
        // An intro runs on into its loop's first frame as a loop into itself.
        const ParseResult pr = parseScore(src);
        Audio loop;
        if (std::find(rows.begin(), rows.end(), pr.score.into) == rows.end()) r.fault = "an intro that names no loop of the manifest";
        else if (!readOgg(game / pr.score.into, loop, err)) r.fault = "its loop " + pr.score.into + " is not made";
        else if (!(r.fault = seamFault(a, loop)).empty()) r.fault = "into its loop: " + r.fault;
      }
    }
  };
  std::vector<std::thread> pool;
  const unsigned threads = std::min<unsigned>(coresHere(), 8);
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(worker);
  worker();
  for (auto& t : pool) t.join();

  int faults = 0;
  double lo = 0, hi = -100;
  for (size_t k = 0; k < rows.size(); ++k) {
    if (!res[k].fault.empty()) {
      std::fprintf(stderr, "%s: %s\n", rows[k].c_str(), res[k].fault.c_str());
      ++faults;
      continue;
    }
    lo = std::min(lo, res[k].loud.lufs);
    hi = std::max(hi, res[k].loud.lufs);
  }
  if (hi > lo && hi - lo > 1.5) {
    std::fprintf(stderr, "the music's loudness spreads over %.2f LU (1.5 at most)\n", hi - lo);
    ++faults;
  }
  // Every score is a manifest row's: a score the game never plays is a misspelt name.
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(scores, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (!it->is_regular_file() || it->path().extension() != ".txt") continue;
    const std::string row = musicgen::soundRowFor(fs::relative(it->path(), scores, ec).generic_string());
    if (std::find(rows.begin(), rows.end(), row) == rows.end()) {
      std::fprintf(stderr, "%s: a score for no music row of the manifest\n", it->path().c_str());
      ++faults;
    }
  }
  std::printf("music check: %zu tracks, %d faults, loudness %.2f to %.2f LUFS\n", rows.size(), faults, lo, hi);
  return faults ? 1 : 0;
}

int playOne(const fs::path& score, const fs::path& out, const std::string& soundfont) {
  std::string src;
  if (!readFile(score, src)) {
    std::fprintf(stderr, "cannot read %s\n", score.c_str());
    return 1;
  }
  ParseResult pr = parseScore(src);
  for (const auto& e : pr.errors) std::fprintf(stderr, "%s: %s\n", score.c_str(), e.c_str());
  if (!pr.ok()) return 1;
  Synth synth(soundfont);
  if (!synth.ok()) {
    std::fprintf(stderr, "FluidSynth cannot load %s\n", soundfont.c_str());
    return 1;
  }
  Audio a = renderForm(synth, pr.score);
  normalise(a, pr.score.form == Form::Loop);
  const Loudness l = measure(a);
  std::string err;
  if (!writeOgg(out, a, 1, err)) {
    std::fprintf(stderr, "%s\n", err.c_str());
    return 1;
  }
  std::printf("%s: %.2f s, %.2f LUFS, %.2f dBTP\n", out.c_str(), double(a.frames()) / kRate, l.lufs, l.truePeak);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 6 && std::strcmp(argv[1], "render") == 0) return renderAll(argv[2], argv[3], argv[4], argv[5]);
  if (argc == 5 && std::strcmp(argv[1], "check") == 0) return checkAll(argv[2], argv[3], argv[4]);
  if (argc == 5 && std::strcmp(argv[1], "play") == 0) return playOne(argv[2], argv[3], argv[4]);
  std::fprintf(stderr,
               "usage: ff_musicgen render <manifest> <scores> <game folder> <soundfont>\n"
               "       ff_musicgen check <manifest> <scores> <game folder>\n"
               "       ff_musicgen play <score> <out.ogg> <soundfont>\n");
  return 2;
}
