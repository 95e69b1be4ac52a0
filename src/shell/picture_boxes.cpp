// Finding a picture's listing in the tables written from assets/manifest
// and assets/text.
#include "shell/picture_boxes.h"

#include <algorithm>
#include <string>

namespace {
// "./images//a/b.png" -> "images/a/b.png", as the manifest writes it.
std::string listedPath(std::string_view loadPath) {
  if (loadPath.substr(0, 2) == "./") loadPath.remove_prefix(2);
  std::string out;
  for (char c : loadPath)
    if (!(c == '/' && !out.empty() && out.back() == '/')) out += c;
  return out;
}
}  // namespace

const ManifestPicture* manifestPicture(std::string_view loadPath) {
  const std::string path = listedPath(loadPath);
  const ManifestPicture* end = kManifestPictures + kManifestPictureCount;
  // The table is written sorted by path.
  const ManifestPicture* at = std::lower_bound(kManifestPictures, end, path, [](const ManifestPicture& p, const std::string& k) {
    return std::string_view(p.path) < k;
  });
  return at != end && std::string_view(at->path) == path ? at : nullptr;
}

std::string pictureWords(std::string_view loadPath, int frame) {
  const std::string path = listedPath(loadPath);
  std::string out;
  // Sorted by path: the rows of one picture lie together.
  const PictureWords* end = kPictureWords + kPictureWordsCount;
  const PictureWords* at = std::lower_bound(kPictureWords, end, path, [](const PictureWords& p, const std::string& k) {
    return std::string_view(p.path) < k;
  });
  for (; at != end && std::string_view(at->path) == path; ++at) {
    if (frame < at->first || (at->last >= 0 && frame > at->last)) continue;
    if (!out.empty()) out += '\n';
    out += at->words;
  }
  return out;
}
