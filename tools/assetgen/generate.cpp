// One generator run: compare the manifest with the index, regenerate what
// changed on all cores, write each file under a temporary name first.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>

#include "assetgen/assetgen.h"
#include "assetgen/names.h"
#include "assetgen/subject.h"
#include "assetgen/text.h"
#include "musicgen/score_path.h"

namespace assetgen {
namespace fs = std::filesystem;

namespace {
// Bump when the generated output changes, so every file is made anew.
constexpr const char* kIndexHeader = "# ff_assetgen index 9";
constexpr const char* kTempSuffix = ".assetgen-tmp";

// The index also names the generator that made the files: a painter whose
// code changed redraws everything, though no manifest or text row moved.
std::string generatorStamp() {
  std::ifstream exe("/proc/self/exe", std::ios::binary);
  uint64_t h = 1469598103934665603ull;   // FNV-1a, 64 bits
  char buf[1 << 16];
  while (exe.read(buf, sizeof buf) || exe.gcount() > 0) {
    for (std::streamsize i = 0; i < exe.gcount(); ++i)
      h = (h ^ static_cast<unsigned char>(buf[i])) * 1099511628211ull;
  }
  std::ostringstream out;
  out << kIndexHeader << " " << std::hex << h;
  return out.str();
}

const std::string& indexHeader() {
  static const std::string header = generatorStamp();
  return header;
}

std::map<std::string, std::string> readIndex(const fs::path& file) {
  std::map<std::string, std::string> idx;   // path -> key
  std::ifstream in(file);
  std::string line;
  if (!std::getline(in, line) || line != indexHeader()) return idx;
  while (std::getline(in, line)) {
    auto sp = line.find(' ');
    if (sp != std::string::npos) idx[line.substr(0, sp)] = line;
  }
  return idx;
}

bool writeIndex(const fs::path& file, const std::vector<std::string>& keys) {
  fs::path tmp = file;
  tmp += kTempSuffix;
  {
    std::ofstream out(tmp, std::ios::trunc);
    out << indexHeader() << '\n';
    for (const auto& k : keys) out << k << '\n';
    if (!out.flush()) return false;
  }
  std::error_code ec;
  fs::rename(tmp, file, ec);
  return !ec;
}

// Where the words of every picture stand, for checks of the screens the game
// draws with them: "<picture> <first cell> <last cell> x y w h", the box of
// the letters' ink in cell pixels. A picture kept from the last run keeps
// the lines that run wrote for it.
std::string wordLines(const std::string& path, const std::vector<PictureWords>& words) {
  std::string out;
  for (const PictureWords& w : words)
    out += path + " " + std::to_string(w.first) + " " + std::to_string(w.last) + " " + std::to_string(w.x) + " " +
           std::to_string(w.y) + " " + std::to_string(w.w) + " " + std::to_string(w.h) + "\n";
  return out;
}

std::map<std::string, std::string> readWordLines(const fs::path& file) {
  std::map<std::string, std::string> out;   // path -> its lines
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    const size_t sp = line.find(' ');
    if (sp != std::string::npos) out[line.substr(0, sp)] += line + "\n";
  }
  return out;
}

// Rough work of one file, so the big ones start first.
double cost(const Asset& a) {
  if (a.isPicture()) return static_cast<double>(a.width) * a.height * a.cells;
  if (a.kind == Kind::Ogv) return static_cast<double>(a.width) * a.height * a.ms / 50.0;
  return a.ms * 20.0;
}
}  // namespace

uint32_t pathHash(const std::string& path) {
  uint32_t h = 2166136261u;   // FNV-1a
  for (unsigned char c : path) h = (h ^ c) * 16777619u;
  return h ^ (h >> 15);
}

bool generateAsset(const Asset& a, const fs::path& file, std::string& err, std::vector<PictureWords>* words) {
  if (a.isPicture()) {
    const Picture p = renderPicture(a);
    if (words) *words = p.words;
    if (!p.problems.empty()) {   // words that would not read refuse the picture
      err.clear();
      for (const auto& m : p.problems) err += (err.empty() ? "" : "; ") + m;
      return false;
    }
    if (a.kind == Kind::Png) return writePng(file, p, err);
    if (a.kind == Kind::Jpeg) return writeJpeg(file, p, err);
    return writeBmp(file, p, err);
  }
  switch (a.kind) {
    case Kind::Png: case Kind::Jpeg: case Kind::Bmp: break;
    case Kind::Wav: return writeWav(file, renderTone(a), err);
    case Kind::Ogg: return writeOgg(file, renderTone(a), pathHash(a.path), err);
    case Kind::Ogv: err = "videos are made by ff_scenegen"; return false;
  }
  err = "unknown kind";
  return false;
}

namespace {

// What a picture needs beyond its line: the game's name for its item (only
// bags carry it; sprites carry no names), and for the field middles, the
// tutorial's ground over them and the reward panel's small field the grid
// marker's size (the grids are laid out from it).
void addContext(std::vector<Asset>& assets, const ItemNames& names) {
  const Asset* marker = nullptr;
  for (const auto& a : assets)
    if (a.path == "images/utama/placemarker.png") marker = &a;
  for (auto& a : assets) {
    if (!a.isPicture()) continue;
    if (classify(a).family == Family::Bag) a.displayName = itemNameFor(a.path, names);
    if (marker && (a.path.rfind("images/utama/bg_tengah", 0) == 0 || a.path.find("/tutorBGTengah") != std::string::npos ||
                   a.path.find("/panelNewItem_BG") != std::string::npos)) {
      a.markerW = marker->width;
      a.markerH = marker->height;
    }
  }
}

// A sound with a score beside the manifest (assets/music/) is rendered by
// ff_musicgen, not here.
bool scoredMusic(const fs::path& manifest, const Asset& a) {
  if (a.kind != Kind::Ogg) return false;
  const fs::path score = manifest.parent_path() / "music" / musicgen::scoreRowFor(a.path);
  std::error_code ec;
  return fs::is_regular_file(score, ec);
}

bool isVideoRow(const TextRow& r) { return r.picture.ends_with(".ogv"); }

bool readText(const fs::path& file, std::string& out) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::stringstream text;
  text << in.rdbuf();
  out = text.str();
  return true;
}

}  // namespace

RunResult run(const fs::path& manifest, const fs::path& gameDir, unsigned threads, const fs::path& itemNames,
              const fs::path& texts) {
  RunResult res;
  std::string text;
  if (!readText(manifest, text)) {
    res.errors.push_back("cannot read " + manifest.string());
    return res;
  }
  ParseResult parsed = parseManifest(text, manifest.filename().string());
  res.warnings = parsed.warnings;
  if (!parsed.errors.empty()) {   // nothing is written from a faulty manifest
    res.errors = parsed.errors;
    return res;
  }
  ItemNames names;
  if (!itemNames.empty()) {
    std::string source;
    if (!readText(itemNames, source)) {
      res.errors.push_back("cannot read " + itemNames.string());
      return res;
    }
    names = parseItemNames(source);
  }
  addContext(parsed.assets, names);
  if (!texts.empty()) {
    std::string source;
    if (!readText(texts, source)) {
      res.errors.push_back("cannot read " + texts.string());
      return res;
    }
    TextTable table = parseTextTable(source, texts.filename().string());
    res.errors = table.errors;
    std::erase_if(table.rows, isVideoRow);   // the cut scenes' words are ff_scenegen's
    attachTexts(parsed.assets, table, names, readStoryLevels(gameDir / "setting"), res.errors);
    for (auto& e : checkTextFits(parsed.assets)) res.errors.push_back(std::move(e));
    if (!res.errors.empty()) return res;   // nothing is written from a faulty text table
  }

  std::error_code ec;
  fs::create_directories(gameDir, ec);
  const fs::path indexFile = gameDir / kIndexName;
  const auto index = readIndex(indexFile);

  std::vector<const Asset*> todo;
  std::vector<char> ready(parsed.assets.size(), 0), drawn(parsed.assets.size(), 0);
  std::vector<std::vector<PictureWords>> words(parsed.assets.size());
  for (size_t i = 0; i < parsed.assets.size(); ++i) {
    const Asset& a = parsed.assets[i];
    if (scoredMusic(manifest, a)) continue;
    if (a.kind == Kind::Ogv) continue;   // the cut scenes are ff_scenegen's
    auto it = index.find(a.path);
    if (it != index.end() && it->second == a.key() && fs::is_regular_file(gameDir / a.path, ec)) {
      ready[i] = 1;
      ++res.kept;
      continue;
    }
    fs::create_directories((gameDir / a.path).parent_path(), ec);
    todo.push_back(&a);
  }
  std::stable_sort(todo.begin(), todo.end(), [](const Asset* x, const Asset* y) { return cost(*x) > cost(*y); });

  std::atomic<size_t> next{0};
  std::mutex mu;
  auto worker = [&] {
    for (size_t k; (k = next.fetch_add(1)) < todo.size();) {
      const Asset& a = *todo[k];
      const fs::path target = gameDir / a.path;
      fs::path tmp = target;
      tmp += kTempSuffix;
      std::string err;
      std::error_code rec;
      const size_t at = static_cast<size_t>(&a - parsed.assets.data());
      std::vector<PictureWords> itsWords;
      bool ok = generateAsset(a, tmp, err, &itsWords);
      if (ok) {
        fs::rename(tmp, target, rec);
        if (rec) { ok = false; err = rec.message(); }
      }
      if (!ok) fs::remove(tmp, rec);
      std::lock_guard<std::mutex> lock(mu);
      if (ok) {
        ready[at] = 1;
        drawn[at] = 1;
        words[at] = std::move(itsWords);
        ++res.written;
      } else {
        res.errors.push_back(manifest.filename().string() + ":" + std::to_string(a.line) + ": " +
                             a.path + ": " + err);
      }
    }
  };
  if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
  threads = static_cast<unsigned>(std::min<size_t>(threads, std::max<size_t>(1, todo.size())));
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(worker);
  worker();
  for (auto& t : pool) t.join();

  // Only files that exist now go into the index; a failed one is retried next run.
  std::vector<std::string> keys;
  for (size_t i = 0; i < parsed.assets.size(); ++i)
    if (ready[i]) keys.push_back(parsed.assets[i].key());
  if (!writeIndex(indexFile, keys)) res.errors.push_back("cannot write " + indexFile.string());
  if (!texts.empty()) {
    const auto before = readWordLines(gameDir / kTextBoxesName);
    std::string list;
    for (size_t i = 0; i < parsed.assets.size(); ++i) {
      if (!ready[i]) continue;
      if (drawn[i]) {
        list += wordLines(parsed.assets[i].path, words[i]);
      } else if (auto it = before.find(parsed.assets[i].path); it != before.end()) {
        list += it->second;
      }
    }
    std::ofstream boxes(gameDir / kTextBoxesName, std::ios::binary | std::ios::trunc);
    boxes << list;
    if (!boxes.flush()) res.errors.push_back("cannot write " + (gameDir / kTextBoxesName).string());
  }
  res.ok = res.errors.empty();
  return res;
}

}  // namespace assetgen
