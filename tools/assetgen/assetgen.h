// The stand-in art generator: manifest lines in, pictures, sounds and videos out.
#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

enum class Kind { Png, Jpeg, Bmp, Ogg, Wav, Ogv };

// One manifest line, checked and with its defaults filled in.
struct Asset {
  std::string path;     // relative to the game folder, normalised ("a/b.png")
  Kind kind = Kind::Png;
  int width = 0;        // cell size for pictures, frame size for videos
  int height = 0;
  int cells = 1;        // pictures
  int ms = 400;         // sounds; videos: length in milliseconds
  int line = 0;         // manifest line number, for messages
  // What else the picture depends on, filled in by the run.
  std::string displayName;        // the game's name for the item, when it has one
  int markerW = 0, markerH = 0;   // field middles: the grid marker's size
  // The canonical form of the line; a file is rewritten only when this changes.
  std::string key() const;
  bool isPicture() const { return kind == Kind::Png || kind == Kind::Jpeg || kind == Kind::Bmp; }
};

// Largest picture width; wider strips wrap onto further rows.
constexpr int kMaxPictureWidth = 4096;
// Pictures this wide or wider are full-screen backgrounds (opaque gradients).
constexpr int kBackgroundWidth = 1000;
constexpr int kVideoFps = 10;
constexpr int kSoundRate = 22050;

struct ParseResult {
  std::vector<Asset> assets;            // in manifest order, duplicates merged
  std::vector<std::string> errors;      // "manifest:12: ..."
  std::vector<std::string> warnings;
};

// `name` prefixes the messages (usually the manifest's file name).
ParseResult parseManifest(const std::string& text, const std::string& name = "manifest");

// Normalises a manifest path ("./a//b.png" -> "a/b.png"). False, with the
// reason, when the path could reach outside the game folder or is unusable.
bool normalisePath(const std::string& raw, std::string& out, std::string& why);

// --- rendering (pure: no files) --------------------------------------------
struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;      // width * height * 4
  std::vector<uint32_t> exact;    // RGBA words a reduced palette must keep (label text)
};
// The same picture as palette indices.
struct Indexed {
  int width = 0, height = 0;
  std::vector<std::array<uint8_t, 4>> palette;   // at most 256, translucent entries first
  std::vector<uint8_t> index;                    // width * height
};
// Exact when the picture has at most 256 colours, else a median cut.
void palettise(const Picture& p, Indexed& out);
// Columns of cells in a strip: left to right, rows no wider than kMaxPictureWidth.
int stripColumns(int cellW, int cells);
Picture renderPicture(const Asset& a);
// Mono 16-bit samples at kSoundRate.
std::vector<int16_t> renderTone(const Asset& a);

// --- encoders: each writes the file at `file`; false with `err` on failure --
bool writePng(const std::filesystem::path& file, const Picture& p, std::string& err);
bool writeJpeg(const std::filesystem::path& file, const Picture& p, std::string& err);
bool writeBmp(const std::filesystem::path& file, const Picture& p, std::string& err);
bool writeWav(const std::filesystem::path& file, const std::vector<int16_t>& s, std::string& err);
bool writeOgg(const std::filesystem::path& file, const std::vector<int16_t>& s, uint32_t serial,
              std::string& err);
bool writeOgv(const std::filesystem::path& file, const Asset& a, std::string& err);

// Renders and encodes one asset into `file` (not necessarily its final name).
bool generateAsset(const Asset& a, const std::filesystem::path& file, std::string& err);

uint32_t pathHash(const std::string& path);

// --- the whole run -----------------------------------------------------------
// Kept in the game folder: the canonical line of every file this tool wrote.
constexpr const char* kIndexName = ".assetgen.index";

struct RunResult {
  bool ok = false;
  int written = 0;
  int kept = 0;
  std::vector<std::string> errors;
  std::vector<std::string> warnings;
};

// Generates every asset of the manifest that is missing in `gameDir` or whose
// line changed since the last run. Removes nothing. `threads` 0: one per core.
// `itemNames`: the game's item-name source, for the names pictures carry.
RunResult run(const std::filesystem::path& manifest, const std::filesystem::path& gameDir,
              unsigned threads = 0, const std::filesystem::path& itemNames = {});

// A contact sheet of every picture under `folder`: each strip's cells in a
// row under its file name. False with `err` when nothing could be read.
bool writeContactSheet(const std::filesystem::path& folder, const std::filesystem::path& out, std::string& err);

}  // namespace assetgen
