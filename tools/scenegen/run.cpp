// The cut-scene maker's run: read the manifest and the text table, paint
// and encode what changed (one video a thread), keep the index.
#include "scenegen/run.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "assetgen/assetgen.h"
#include "assetgen/names.h"
#include "assetgen/text.h"
#include "assetgen/video.h"
#include "scenegen/scenes.h"
#include "scenegen/stage.h"

namespace scenegen {
namespace fs = std::filesystem;
using assetgen::Asset;

namespace {

// The index file's first line is this header, a space and the hex hash of the running program;
// readIndex drops the whole index when that line differs, so a rebuilt program remakes every
// video.
constexpr const char* kIndexHeader = "# ff_scenegen index 1";
// Videos and the index are written under this suffix beside their target and renamed into place,
// so a half-written file never stands at the target path.
constexpr const char* kTempSuffix = ".scenegen-tmp";

// 64-bit FNV-1a; passing the result of one call as `h` to the next chains several strings into one
// hash.
uint64_t fnv(const std::string& s, uint64_t h = 1469598103934665603ull) {
  for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
  return h;
}

std::string hex(uint64_t v) {
  std::ostringstream o;
  o << std::hex << v;
  return o.str();
}

// The program itself is part of every video's key: a scene or a painter it
// links that changed remakes the videos, anything it does not link (the
// game, the sound makers) leaves them be.
std::string programStamp() {
  // Reads the running executable through Linux's /proc/self/exe; if it cannot be opened the loop
  // never runs and the hash stays the offset basis.
  std::ifstream exe("/proc/self/exe", std::ios::binary);
  uint64_t h = 1469598103934665603ull;
  char buf[1 << 16];
  // The last read is short and sets the fail bit, so the gcount() test is what hashes that final
  // partial block.
  while (exe.read(buf, sizeof buf) || exe.gcount() > 0)
    for (std::streamsize i = 0; i < exe.gcount(); ++i) h = (h ^ static_cast<unsigned char>(buf[i])) * 1099511628211ull;
  return std::string(kIndexHeader) + " " + hex(h);
}

bool readFile(const fs::path& file, std::string& out) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::stringstream s;
  s << in.rdbuf();
  out = s.str();
  return true;
}

// One line a video: "<path>\t<key>\t<pictures' hash>\t<picture> <picture> ...".
struct IndexLine {
  std::string key, picturesHash;
  std::vector<std::string> pictures;
};

// An empty map (every video counts as changed) when the file is absent or its first line is not
// `stamp`; lines without exactly four tab-separated fields are skipped, and a repeated path keeps
// its last line.
std::map<std::string, IndexLine> readIndex(const fs::path& file, const std::string& stamp) {
  std::map<std::string, IndexLine> out;
  std::ifstream in(file);
  std::string line;
  if (!std::getline(in, line) || line != stamp) return out;
  while (std::getline(in, line)) {
    std::vector<std::string> f;
    std::stringstream ss(line);
    for (std::string part; std::getline(ss, part, '\t');) f.push_back(part);
    if (f.size() != 4) continue;
    IndexLine l{f[1], f[2], {}};
    std::stringstream ps(f[3]);
    for (std::string p; ps >> p;) l.pictures.push_back(p);
    out[f[0]] = std::move(l);
  }
  return out;
}

// What the pictures a video was drawn with look like now: their rows'
// keys (size, cells, words).
std::string picturesHash(const Library& lib, const std::vector<std::string>& pictures) {
  // A picture the library lacks hashes as "<name> missing", so a listed picture that appears or
  // vanishes also changes the hash.
  uint64_t h = fnv("pictures");
  for (const auto& p : pictures) {
    const Asset* a = lib.row(p);
    h = fnv(a ? a->key() : p + " missing", h);
  }
  return hex(h);
}

// The video's own rows of the text table: words shown over the seconds
// its cells name.
void attachVideoTexts(Asset& video, const assetgen::TextTable& table, std::vector<std::string>& errors) {
  for (const auto& row : table.rows) {
    if (row.picture != video.path) continue;
    const std::string where = "text:" + std::to_string(row.line) + ": " + video.path + ": ";
    if (row.ownBox) {
      errors.push_back(where + "a video's words need a box of their own");
      continue;
    }
    // Seconds are counted from 0, so a 4500 ms video has 5 cells and accepts cells 0 to 4.
    if (row.cellFrom >= video.cells || row.cellTo >= video.cells) {
      errors.push_back(where + "the video has " + std::to_string(video.cells) + " seconds");
      continue;
    }
    assetgen::TextRow r = row;
    r.paras.clear();
    // The table writes a row's further lines as "\n".
    for (size_t from = 0;;) {
      // The table holds a backslash and an "n" as two characters; `from = nl + 2` skips both, so
      // "a\\nb" gives the paragraphs "a" and "b", and a trailing "\\n" gives an empty last one.
      const size_t nl = row.words.find("\\n", from);
      r.paras.push_back({row.words.substr(from, nl == std::string::npos ? std::string::npos : nl - from), 0, 0});
      if (nl == std::string::npos) break;
      from = nl + 2;
    }
    video.texts.push_back(std::move(r));
  }
}

// A sheet for a reviewer: the frame of every whole second, five a row,
// its second written under it.
bool writeSheet(const fs::path& file, const std::vector<Picture>& frames, std::string& err) {
  constexpr int kW = 340, kH = 192, kPad = 4, kLabel = 20, kCols = 5;
  const int n = static_cast<int>(frames.size());
  // Seven frames, for example: 5 columns and 2 rows, a sheet 5*344+4 = 1724 wide and 2*216+4 = 436
  // high.
  const int cols = std::min(n, kCols), rows = (n + kCols - 1) / kCols;
  Picture sheet;
  sheet.width = cols * (kW + kPad) + kPad;
  sheet.height = rows * (kH + kLabel + kPad) + kPad;
  // Starts all white and opaque; only the three colour channels are written below, so alpha stays
  // 255.
  sheet.rgba.assign(static_cast<size_t>(sheet.width) * sheet.height * 4, 255);
  for (int i = 0; i < n; ++i) {
    const Picture& f = frames[i];
    const int ox = kPad + (i % kCols) * (kW + kPad), oy = kPad + (i / kCols) * (kH + kLabel + kPad);
    // A box filter down to the sheet's size.
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        // Each thumbnail pixel averages the source block that maps onto it, e.g. columns 0 to 3
        // for x = 0 of a 1360-wide frame; the max keeps the block at least one pixel wide and
        // high, so `count` is never zero.
        const int x0 = x * f.width / kW, x1 = std::max(x0 + 1, (x + 1) * f.width / kW);
        const int y0 = y * f.height / kH, y1 = std::max(y0 + 1, (y + 1) * f.height / kH);
        int sum[3] = {0, 0, 0}, count = 0;
        for (int yy = y0; yy < y1; ++yy)
          for (int xx = x0; xx < x1; ++xx, ++count)
            for (int c = 0; c < 3; ++c) sum[c] += f.rgba[(static_cast<size_t>(yy) * f.width + xx) * 4 + c];
        uint8_t* d = sheet.rgba.data() + (static_cast<size_t>(oy + y) * sheet.width + ox + x) * 4;
        for (int c = 0; c < 3; ++c) d[c] = static_cast<uint8_t>(sum[c] / count);
      }
    assetgen::Canvas cv(sheet);
    cv.beginCell(0, 0, sheet.width, sheet.height);
    // Frame i is the frame at second i, so the label under it reads "i s".
    cv.text(std::to_string(i) + " s", ox + 2, oy + kH + 2, 1, assetgen::rgb(40, 40, 40), assetgen::rgb(40, 40, 40));
  }
  return assetgen::writePng(file, sheet, err);
}

// Both pointers point into `videos` and the scene table, which are not changed once the jobs are
// built.
struct Job {
  const Asset* video;
  const SceneDef* scene;
};

// Paints the scene's frame at time t, with its words on top.
void paintFrame(const Job& job, Library& lib, Picture& frame, std::map<std::string, Picture>& backgrounds,
                std::set<std::string>& used, float t, std::vector<std::string>& problems) {
  // The frame is cleared to white and its words dropped on every call, while `backgrounds` and
  // `used` persist across all frames of one video.
  std::fill(frame.rgba.begin(), frame.rgba.end(), 255);
  frame.words.clear();
  Shot shot{lib, frame, t, 0, 0, 1, backgrounds, used};
  job.scene->paint(shot);
  // Text rows are chosen by whole second, so every frame between t = 2.0 and t = 2.99 shows the
  // rows of cell 2.
  const int second = static_cast<int>(std::floor(t));
  for (const auto& r : job.video->texts) {
    if (!r.appliesTo(second, job.video->cells)) continue;
    assetgen::Canvas cv(frame);
    cv.beginCell(0, 0, frame.width, frame.height);
    assetgen::drawTextRow(cv, *job.video, r, problems);
  }
}

}  // namespace

// Every check runs before anything is painted: errors from reading, the table, scene matching and
// text fitting are gathered, and any of them returns before any file is written.
Result run(const Options& o) {
  Result res;
  std::string text;
  if (!readFile(o.manifest, text)) {
    res.errors.push_back("cannot read " + o.manifest.string());
    return res;
  }
  assetgen::ParseResult parsed = assetgen::parseManifest(text, o.manifest.filename().string());
  if (!parsed.errors.empty()) {
    res.errors = parsed.errors;
    return res;
  }
  // The pictures get their words and names as the art generator gives them
  // (its run reports what is wrong with those rows; here they only draw).
  assetgen::ItemNames names;
  // The item names are optional; a file that cannot be read leaves them empty without an error.
  if (!o.itemNames.empty() && readFile(o.itemNames, text)) names = assetgen::parseItemNames(text);
  assetgen::TextTable table;
  if (!o.texts.empty()) {
    if (!readFile(o.texts, text)) {
      res.errors.push_back("cannot read " + o.texts.string());
      return res;
    }
    table = assetgen::parseTextTable(text, o.texts.filename().string());
    // The table's errors are recorded but the run goes on, so later checks can add theirs before
    // the return further down.
    res.errors = table.errors;
  }
  // The last marker row in the manifest wins; every picture whose path starts with
  // "images/utama/bg_tengah" takes its size.
  const Asset* marker = nullptr;
  for (const auto& a : parsed.assets)
    if (a.path == "images/utama/placemarker.png") marker = &a;
  for (auto& a : parsed.assets)
    if (marker && a.path.rfind("images/utama/bg_tengah", 0) == 0) {
      a.markerW = marker->width;
      a.markerH = marker->height;
    }
  {
    // Picture words are attached to copies using only the non-video rows, with their errors
    // discarded, and then copied back by path.
    assetgen::TextTable pictureRows;
    for (const auto& r : table.rows)
      if (!r.picture.ends_with(".ogv")) pictureRows.rows.push_back(r);
    std::vector<std::string> ignored;
    std::vector<Asset> pictures;
    for (const auto& a : parsed.assets)
      if (a.isPicture()) pictures.push_back(a);
    assetgen::attachTexts(pictures, pictureRows, names, {}, ignored);
    for (auto& a : parsed.assets)
      for (auto& p : pictures)
        if (p.path == a.path && a.isPicture()) a.texts = p.texts;
  }

  std::vector<Asset> videos;
  for (const auto& a : parsed.assets)
    if (a.kind == assetgen::Kind::Ogv) videos.push_back(a);
  std::vector<Job> jobs;
  for (auto& v : videos) {
    // When a path has no slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is
    // the file name.
    const std::string file = v.path.substr(v.path.rfind('/') + 1);
    if (!o.only.empty() && std::find(o.only.begin(), o.only.end(), file) == o.only.end()) continue;
    const SceneDef* scene = nullptr;
    // A manifest file matching several scenes takes the last; `o.scenes`, when given, replaces the
    // built-in table.
    for (const auto& d : o.scenes ? *o.scenes : sceneTable())
      if (file == d.file) scene = &d;
    if (!scene) {
      res.errors.push_back(v.path + ": no scene of that name");
      continue;
    }
    // One millisecond of slack: a 4.5-second scene needs a row of 4499 to 4501 ms.
    if (std::abs(v.ms - static_cast<int>(scene->seconds * 1000)) > 1) {
      res.errors.push_back(v.path + ": the scene is timed for " + std::to_string(static_cast<int>(scene->seconds)) +
                           " s, its row says " + std::to_string(v.ms) + " ms");
      continue;
    }
    if (v.width != 1360 || v.height != 768) {
      res.errors.push_back(v.path + ": the scenes are painted at 1360x768");
      continue;
    }
    // Whole seconds rounded up: 4500 ms gives 5 cells.
    v.cells = static_cast<int>(std::ceil(v.ms / 1000.0));
    attachVideoTexts(v, table, res.errors);
    jobs.push_back({&v, scene});
  }
  // Checked against all of the manifest's videos, so a row for a video that --only skipped is not
  // an error.
  for (const auto& r : table.rows)
    if (r.picture.ends_with(".ogv") &&
        std::none_of(videos.begin(), videos.end(), [&](const Asset& v) { return v.path == r.picture; }))
      res.errors.push_back("text:" + std::to_string(r.line) + ": no video of the manifest is " + r.picture);
  {
    std::vector<Asset> withWords;
    for (const Job& j : jobs) withWords.push_back(*j.video);
    for (auto& e : assetgen::checkTextFits(withWords)) res.errors.push_back(std::move(e));
  }
  if (!res.errors.empty()) return res;

  Library lib(parsed.assets);
  const std::string stamp = programStamp();
  const fs::path indexFile = o.gameDir / kSceneIndexName;
  // Sheets ignore the index, so every selected video is redone.
  std::map<std::string, IndexLine> index = o.sheets.empty() ? readIndex(indexFile, stamp) : std::map<std::string, IndexLine>{};
  std::error_code ec;

  std::vector<Job> todo;
  for (const Job& j : jobs) {
    auto it = index.find(j.video->path);
    // Kept only when the row's key is unchanged, the pictures it last drew still hash the same,
    // and the video file is still there.
    if (o.sheets.empty() && it != index.end() && it->second.key == j.video->key() &&
        it->second.picturesHash == picturesHash(lib, it->second.pictures) &&
        fs::is_regular_file(o.gameDir / j.video->path, ec)) {
      ++res.kept;
      continue;
    }
    todo.push_back(j);
  }
  // Longest first, so the long videos start early and the threads finish closer together; the
  // stable sort keeps manifest order among equal lengths.
  std::stable_sort(todo.begin(), todo.end(), [](const Job& a, const Job& b) { return a.video->ms > b.video->ms; });
  if (!o.sheets.empty()) fs::create_directories(o.sheets, ec);

  std::mutex mu;
  std::atomic<size_t> next{0};
  auto worker = [&] {
    for (size_t k; (k = next.fetch_add(1)) < todo.size();) {
      const Job& job = todo[k];
      const Asset& v = *job.video;
      forgetScaled();
      Picture frame;
      frame.width = v.width;
      frame.height = v.height;
      frame.rgba.assign(static_cast<size_t>(v.width) * v.height * 4, 255);
      std::map<std::string, Picture> backgrounds;
      std::set<std::string> used;
      std::vector<std::string> problems;
      std::string err;
      bool ok = true;
      // The frame count is rounded from the length, e.g. 4500 ms gives lround(4.5 * kFps).
      const int frames = static_cast<int>(std::lround(v.ms / 1000.0 * kFps));
      if (!o.sheets.empty()) {
        std::vector<Picture> seconds;
        for (int s = 0; s < v.cells; ++s) {
          paintFrame(job, lib, frame, backgrounds, used, static_cast<float>(s), problems);
          seconds.push_back(frame);
        }
        const std::string name = v.path.substr(v.path.rfind('/') + 1);
        // Drops the four-character ".ogv" from the name and adds ".png".
        ok = writeSheet(o.sheets / (name.substr(0, name.size() - 4) + ".png"), seconds, err);
      } else {
        const fs::path target = o.gameDir / v.path;
        fs::path tmp = target;
        tmp += kTempSuffix;
        std::error_code rec;
        fs::create_directories(target.parent_path(), rec);
        assetgen::TheoraWriter out;
        ok = out.open(tmp, v.width, v.height, kFps, assetgen::pathHash(v.path), err);
        for (int n = 0; ok && n < frames; ++n) {
          paintFrame(job, lib, frame, backgrounds, used, static_cast<float>(n) / kFps, problems);
          ok = out.frame(frame.rgba.data(), frame.width * 4);
          if (!ok) err = "cannot write Ogg Theora";
        }
        // finish runs even after a failed frame, and the job is good only if both it and every
        // frame succeeded.
        ok = out.finish(err) && ok;
        // A picture the scene drew but the library lacks counts as a problem, and any problem
        // fails the job.
        for (const auto& p : used)
          if (!lib.row(p)) problems.push_back(v.path + ": the scene draws " + p + ", which the manifest does not list");
        if (ok && !problems.empty()) ok = false;
        if (ok) {
          // Only a whole, problem-free video replaces the target; on failure the temporary file is
          // removed and any earlier video at the target stays as it was.
          fs::rename(tmp, target, rec);
          if (rec) {
            ok = false;
            err = rec.message();
          }
        }
        if (!ok) fs::remove(tmp, rec);
      }
      // Everything above works on this job's own data; `res` and `index` are shared by all
      // workers, so they are changed only under the lock.
      std::lock_guard<std::mutex> lock(mu);
      std::sort(problems.begin(), problems.end());
      problems.erase(std::unique(problems.begin(), problems.end()), problems.end());
      for (const auto& p : problems) res.errors.push_back(p);
      // `err` is reported only when there are no problems, so a failure that problems already
      // explain is not reported twice.
      if (!ok && problems.empty()) res.errors.push_back(v.path + ": " + err);
      if (ok) {
        ++res.made;
        IndexLine& l = index[v.path];
        l.key = v.key();
        // The set's sorted order is the order the index records the pictures in.
        l.pictures.assign(used.begin(), used.end());
        l.picturesHash = picturesHash(lib, l.pictures);
      } else {
        // A failed video leaves the index, so the next run remakes it.
        index.erase(v.path);
      }
    }
  };
  // With no thread count given, the hardware's (at least 1), capped at the number of jobs; the
  // calling thread is one of the workers.
  unsigned threads = o.threads ? o.threads : std::max(1u, std::thread::hardware_concurrency());
  threads = static_cast<unsigned>(std::min<size_t>(threads, std::max<size_t>(1, todo.size())));
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(worker);
  worker();
  for (auto& t : pool) t.join();
  // For sheets the per-video check of undrawn pictures is skipped, so the library's list of
  // missing names is reported here instead.
  if (!o.sheets.empty())
    for (const auto& m : lib.missing()) res.errors.push_back("a scene draws " + m + ", which the manifest does not list");

  if (o.sheets.empty()) {
    // Only the videos that are there and whole go into the index.
    fs::path tmp = indexFile;
    tmp += kTempSuffix;
    {
      std::ofstream out(tmp, std::ios::trunc);
      out << stamp << '\n';
      for (const auto& entry : index) {
        const std::string& path = entry.first;
        const IndexLine& l = entry.second;
        // Rows of videos the manifest no longer lists are dropped; rows of videos skipped by
        // --only are written back as read.
        if (!std::any_of(videos.begin(), videos.end(), [&](const Asset& v) { return v.path == path; })) continue;
        out << path << '\t' << l.key << '\t' << l.picturesHash << '\t';
        for (size_t i = 0; i < l.pictures.size(); ++i) out << (i ? " " : "") << l.pictures[i];
        out << '\n';
      }
      if (!out.flush()) res.errors.push_back("cannot write " + indexFile.string());
    }
    // The index, too, is written beside its target and renamed over it, and only when no sheets
    // were asked for.
    fs::rename(tmp, indexFile, ec);
    if (ec) res.errors.push_back("cannot write " + indexFile.string());
  }
  res.ok = res.errors.empty();
  return res;
}

}  // namespace scenegen
