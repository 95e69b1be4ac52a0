// The box of every picture the game loads, as assets/manifest lists it, and
// the words on it, as assets/text gives them (the build writes both tables):
// the size a widget's picture would have had when its file is missing or
// damaged, and what its stand-in shows in that box.
#pragma once
#include <string>
#include <string_view>

struct ManifestPicture {
  const char* path;   // as the manifest writes it: "images/loading/BlackBG.jpg"
  int w, h;           // a cell
  int cells;
};
extern const ManifestPicture kManifestPictures[];
extern const int kManifestPictureCount;

// The listing of a picture by the path the game loads it by
// ("./images//loading/BlackBG.jpg"); null when the manifest has none.
const ManifestPicture* manifestPicture(std::string_view loadPath);

// The words of a picture's cells first..last (last -1: every cell), lines
// joined by '\n'; words with a placeholder the game fills are not kept.
struct PictureWords {
  const char* path;   // as the manifest writes it
  int first, last;
  const char* words;
};
extern const PictureWords kPictureWords[];
extern const int kPictureWordsCount;

// The words the cell `frame` of the picture carries ("" none; several rows
// of one cell joined by '\n').
std::string pictureWords(std::string_view loadPath, int frame);
