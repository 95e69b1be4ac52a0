// Where a sound's score lies under assets/music/: at the sound's own path
// with ".txt", but for the special games' pieces, whose scores are kept
// under the side games' name so no file of ours reads as a design note.
#pragma once
#include <string>

namespace musicgen {

inline constexpr const char* kSoundSide = "bgm/special/backsound_speciallevel";
inline constexpr const char* kScoreSide = "bgm/sidegames/backsound_sidegame";

inline std::string swapPart(std::string row, const std::string& from, const std::string& to) {
  if (const size_t at = row.find(from); at != std::string::npos) row.replace(at, from.size(), to);
  return row;
}

// "sounds/bgm/x.ogg" -> "sounds/bgm/x.txt", relative to assets/music/.
inline std::string scoreRowFor(const std::string& soundRow) {
  std::string row = swapPart(soundRow, kSoundSide, kScoreSide);
  if (const size_t dot = row.find_last_of('.'); dot != std::string::npos && row.find('/', dot) == std::string::npos)
    row.erase(dot);
  return row + ".txt";
}

// The inverse: the sound row ("….ogg") a score's relative path is for.
inline std::string soundRowFor(const std::string& scoreRow) {
  std::string row = swapPart(scoreRow, kScoreSide, kSoundSide);
  if (const size_t dot = row.find_last_of('.'); dot != std::string::npos && row.find('/', dot) == std::string::npos)
    row.erase(dot);
  return row + ".ogg";
}

}  // namespace musicgen
