// The option file: six lines, volumes as nine-digit floats, and the values
// they hold.
#include "persist/options.h"

#include <cmath>
#include <vector>

#include "persist/save_file.h"
#include "platform/sys.h"
#include "platform/txt.h"
#include "shell/screen_mode.h"
#include "shell/sound_control.h"

int isOptionFileMissing = 0;
int optionSliderStop[OPTION_SLIDERS] = {DEFAULT_SLIDER_STOPS[0], DEFAULT_SLIDER_STOPS[1]};

namespace {
constexpr float DEFAULT_BGM = 0.8f;
constexpr float DEFAULT_SFX = 1.0f;
constexpr int OPTION_LINES = 4 + OPTION_SLIDERS;   // four values and the two slider stops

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

void applyLines(const std::vector<std::string>& lines) {
  applyBasicLines(lines);
  for (int i = 0; i < OPTION_SLIDERS; ++i) {
    int pos = txtToInt(lines[4 + i]);
    // A missing line reads 0, as the game always did; a stop past the
    // slider's ends falls back to its default.
    optionSliderStop[i] = pos >= 0 && pos <= 9 ? pos : DEFAULT_SLIDER_STOPS[i];
  }
}

// Reads the file once, with the status text of what was found.
ReadStatus readOptionLines(std::vector<std::string>& lines) {
  ReadStatus st = readSaveLines(OPTION_FILE, OPTION_LINES, lines);
  noteRead("File Option", st);
  return st;
}

void writeOptions(SaveMode mode) {
  std::vector<std::string> lines = {txtFromInt(isOptionFileMissing), txtFromFloat(volumeBGM),
                                    txtFromFloat(volumeSFX), txtFromInt(isFullScreen)};
  for (int stop : optionSliderStop) lines.push_back(txtFromInt(stop));
  noteWrite("File Option", writeSaveLines(OPTION_FILE, lines, mode, SaveKind::Options));
}
}  // namespace

void loadOptionBasic() {
  std::vector<std::string> lines;
  // A damaged file leaves the defaults; the first loading screen writes it whole.
  if (readOptionLines(lines) == ReadStatus::Ok) applyBasicLines(lines);
}

void initOption() {
  std::vector<std::string> lines;
  switch (readOptionLines(lines)) {
    case ReadStatus::Ok:
      isOptionFileMissing = 0;
      applyLines(lines);
      break;
    case ReadStatus::Unreadable:
      // There but not ours to read: kept as it is, the game runs on the defaults.
      setDefaultOption();
      break;
    case ReadStatus::Missing:
    case ReadStatus::Damaged:
      // Missing, or left empty or cut short: the defaults, written whole at once.
      isOptionFileMissing = 1;
      setDefaultOption();
      writeOptions(SaveMode::Create);
      break;
  }
}

void setDefaultOption() {
  isOptionFileMissing = 0;
  volumeBGM = DEFAULT_BGM;
  volumeSFX = DEFAULT_SFX;
  isFullScreen = 1;
  for (int i = 0; i < OPTION_SLIDERS; ++i) optionSliderStop[i] = DEFAULT_SLIDER_STOPS[i];
}

void saveOption() { writeOptions(SaveMode::Existing); }

void loadOption() {
  std::vector<std::string> lines;
  // The plain reader: whatever lines there are, missing ones read as 0.
  ReadStatus st = readOptionLines(lines);
  if (st == ReadStatus::Ok || st == ReadStatus::Damaged) applyLines(lines);
}
