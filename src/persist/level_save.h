// Level saves and the checkpoints of the side modes.
#pragma once
#include <string>
#include <vector>

// A family's save section is written line by line into the level save and
// read back in the same order.
struct SectionWriter {
  std::vector<std::string> lines;
  void put(const std::string& line) { lines.push_back(line); }
};
struct SectionReader {
  std::vector<std::string> lines;
  size_t pos = 0;
  // The next line; "" once the section has run out.
  std::string get() { return pos < lines.size() ? lines[pos++] : std::string(); }
};

// Saves the level in progress (flag 1: left by quitting) into the mode's
// level save.
void saveLevel(int flag);
// Writes the checkpoint of a won level (nightmare, harvest, defense, unlimited).
void saveContinue();
// Restores the checkpoint of the card's level before this one.
void loadContinue();
// Reads the saved level of the running mode back over what the set-up made.
void loadLevelState();
// Loads the demonstration clip of story level 1-1.
void loadClipTeaser();
