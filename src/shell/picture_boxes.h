// The box of every picture the game loads, as assets/manifest lists it (the
// build writes the table from it): the size a widget's picture would have
// had when its file is missing or damaged.
#pragma once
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
