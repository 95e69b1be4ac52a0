// The option file: six lines, volumes as nine-digit floats, and the values
// they hold.
#include "persist/options.h"

#include <cmath>
#include <vector>

#include "persist/save_file.h"
#include "platform/fs.h"
#include "platform/sys.h"
#include "platform/txt.h"
#include "shell/screen_mode.h"
#include "shell/sound_control.h"

int isOptionFileMissing = 0;
int optionSliderStop[OPTION_SLIDERS] = {DEFAULT_SLIDER_STOPS[0], DEFAULT_SLIDER_STOPS[1]};

namespace {
constexpr float DEFAULT_BGM = 0.8f;
constexpr float DEFAULT_SFX = 1.0f;

float readVolume(const std::string& text, float fallback) {
  float v = txtToFloat(text);
  if (std::isnan(v)) return fallback;
  return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

int readFlag(const std::string& text, int fallback) {
  int v = txtToInt(text);
  return v == 0 || v == 1 ? v : fallback;
}

// Lines 1-4, shared by the basic and the full reader.
void applyBasicLines(const std::vector<std::string>& lines) {
  isOptionFileMissing = readFlag(lines[0], 0);
  volumeBGM = readVolume(lines[1], DEFAULT_BGM);
  volumeSFX = readVolume(lines[2], DEFAULT_SFX);
  isFullScreen = readFlag(lines[3], 1);
}

void reportUnreadable() {
  fileStatusText = "File Option, tidak dapat dibaca";
  sysDebugPrint("Cannot read => " + std::string(OPTION_FILE));
}

// The whole file into the values; false (values untouched) when it
// cannot be read.
bool readOptionFile() {
  int count = 4 + OPTION_SLIDERS;
  std::vector<std::string> lines;
  ReadStatus st = readSaveLines(OPTION_FILE, count, lines);
  if (st != ReadStatus::Ok) {
    if (st == ReadStatus::Missing) fileStatusText = "File Option, tidak ditemukan";
    else reportUnreadable();
    return false;
  }
  applyBasicLines(lines);
  for (int i = 0; i < OPTION_SLIDERS; ++i) {
    int pos = txtToInt(lines[4 + i]);
    // A missing line reads 0, as the game always did; a stop past the
    // slider's ends falls back to its default.
    optionSliderStop[i] = pos >= 0 && pos <= 9 ? pos : DEFAULT_SLIDER_STOPS[i];
  }
  fileStatusText = "File Option, berhasil dipanggil";
  return true;
}
}  // namespace

void loadOptionBasic() {
  std::vector<std::string> lines;
  ReadStatus st = readSaveLines(OPTION_FILE, 4, lines);
  if (st == ReadStatus::Ok) {
    applyBasicLines(lines);
    fileStatusText = "File Option, berhasil dipanggil";
  } else if (st == ReadStatus::Missing) {
    fileStatusText = "File Option, tidak ditemukan";
  } else {
    reportUnreadable();
  }
}

void initOption() {
  int s = fsOpenStream(OPTION_FILE, FS_READWRITE);
  if (s != 0) {
    fsCloseStream(s);
    isOptionFileMissing = 0;
    loadOption();
    return;
  }
  isOptionFileMissing = 1;
  if (!isFileMissing(OPTION_FILE)) {
    // There but not ours to write: keep it, take what can be read, else
    // run on the defaults without touching the file.
    if (!readOptionFile()) setDefaultOption();
    return;
  }
  setDefaultOption();
  fsCreateFile(OPTION_FILE);
  saveOption();
}

void setDefaultOption() {
  isOptionFileMissing = 0;
  volumeBGM = DEFAULT_BGM;
  volumeSFX = DEFAULT_SFX;
  isFullScreen = 1;
  for (int i = 0; i < OPTION_SLIDERS; ++i) optionSliderStop[i] = DEFAULT_SLIDER_STOPS[i];
}

void saveOption() {
  std::vector<std::string> lines = {txtFromInt(isOptionFileMissing), txtFromFloat(volumeBGM),
                                    txtFromFloat(volumeSFX), txtFromInt(isFullScreen)};
  for (int stop : optionSliderStop) lines.push_back(txtFromInt(stop));
  switch (writeSaveLines(OPTION_FILE, lines)) {
    case WriteStatus::Saved: fileStatusText = "File Option, berhasil disimpan"; break;
    case WriteStatus::Missing: fileStatusText = "File Option, tidak ditemukan"; break;
    case WriteStatus::Failed: fileStatusText = "File Option, gagal disimpan"; break;
  }
}

void loadOption() { readOptionFile(); }
