// Contact sheets: every picture of a folder, one strip a row under its file
// name, cells on a checkerboard so transparency shows. Cell sizes come from
// the index the generator keeps in the game folder.
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>


#include "assetgen/assetgen.h"
#include "assetgen/jpeg_error.h"
#include "assetgen/raster.h"
#include "assetgen/subject.h"

namespace assetgen {
namespace fs = std::filesystem;
namespace {

// Every sheet is this many pixels wide. Each strip's cells are shrunk until the whole row fits
// inside it.
constexpr int kSheetWidth = 2048;
// Caps the larger side of a shown cell. Strips of four cells or fewer get 2 * 128 + 64 = 320
// pixels instead.
constexpr int kMaxShownCell = 128;
// Pixels left between cells, at the left edge and above and below each strip.
constexpr int kGap = 3;

// A decoded picture of w by h pixels, stored row by row with four bytes each in R, G, B, A order.
struct Image {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
};

// Asks libpng's simplified reader for RGBA whatever the file holds, so palette, grey and 16-bit
// files all come out as 8-bit RGBA. Returns false if the file can't be opened or decoded.
bool readPngFile(const fs::path& file, Image& img) {
  png_image pi{};
  pi.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&pi, file.c_str())) return false;
  // The format is set before PNG_IMAGE_SIZE, because that size depends on the channel count (here
  // 4 bytes a pixel).
  pi.format = PNG_FORMAT_RGBA;
  img.rgba.resize(PNG_IMAGE_SIZE(pi));
  // A row stride of 0 means the rows are packed at width * 4 bytes.
  if (!png_image_finish_read(&pi, nullptr, img.rgba.data(), 0, nullptr)) return false;
  img.w = static_cast<int>(pi.width);
  img.h = static_cast<int>(pi.height);
  return true;
}

// No C++ objects with destructors live across the setjmp.
bool jpegDecode(std::FILE* f, Image* img) {
  jpeg_decompress_struct c;
  JpegErr err;
  c.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = jpegError;
  // setjmp returns nonzero only when a longjmp to err.jb lands here. The decompressor is then
  // destroyed and the picture counts as unreadable.
  if (setjmp(err.jb)) {
    jpeg_destroy_decompress(&c);
    return false;
  }
  jpeg_create_decompress(&c);
  jpeg_stdio_src(&c, f);
  jpeg_read_header(&c, TRUE);
  // Forcing RGB output gives three components a pixel even for greyscale files, which the widening
  // loop below relies on.
  c.out_color_space = JCS_RGB;
  jpeg_start_decompress(&c);
  img->w = static_cast<int>(c.output_width);
  img->h = static_cast<int>(c.output_height);
  // The buffer is sized for RGBA. Each scanline is decoded into the first w * 3 bytes of its own
  // RGBA row.
  img->rgba.assign(static_cast<size_t>(img->w) * img->h * 4, 255);
  while (c.output_scanline < c.output_height) {
    uint8_t* row = img->rgba.data() + static_cast<size_t>(c.output_scanline) * img->w * 4;
    JSAMPROW rp = row;
    jpeg_read_scanlines(&c, &rp, 1);
    // Spread RGB to RGBA in place, from the end.
    for (int x = img->w - 1; x >= 0; --x) {
      // Going right to left, pixel x reads bytes 3x..3x+2 and writes 4x..4x+3, which never
      // overlaps source bytes still unread. For example, x = 1 writes bytes 4..7 while pixel 0
      // still waits in bytes 0..2.
      uint8_t r = row[x * 3], g = row[x * 3 + 1], b = row[x * 3 + 2];
      row[x * 4] = r; row[x * 4 + 1] = g; row[x * 4 + 2] = b; row[x * 4 + 3] = 255;
    }
  }
  jpeg_finish_decompress(&c);
  jpeg_destroy_decompress(&c);
  return true;
}

// The file is closed whether or not decoding succeeded.
bool readJpegFile(const fs::path& file, Image& img) {
  std::FILE* f = std::fopen(file.c_str(), "rb");
  if (!f) return false;
  bool ok = jpegDecode(f, &img);
  std::fclose(f);
  return ok;
}

// One cell's size, plus how many cells the picture holds. A picture missing from the index is a
// single cell of its full size.
struct CellInfo {
  int w = 0, h = 0, cells = 1;
};

// The generator's index, from the folder or the nearest parent that has one.
std::map<std::string, CellInfo> readSizes(const fs::path& folder, fs::path& gameDir) {
  std::map<std::string, CellInfo> sizes;
  std::error_code ec;
  // The path is made absolute so that parent_path can climb all the way to the root. The break
  // below stops the loop there, where a path is its own parent.
  for (fs::path dir = fs::absolute(folder, ec); !dir.empty(); dir = dir.parent_path()) {
    std::ifstream in(dir / kIndexName);
    if (in) {
      // Keys in the index are paths relative to this folder, so writeContactSheet looks pictures
      // up relative to gameDir.
      gameDir = dir;
      std::string line;
      // The first line is skipped as a header.
      std::getline(in, line);
      while (std::getline(in, line)) {
        std::istringstream ls(line);
        std::string path, size;
        int cells = 1;
        // A line reads as "path WxH [cells]". For example, "ui/btn.png 64x32 3" gives w 64, h 32
        // and 3 cells. cells stays 1 when the third field is missing.
        ls >> path >> size >> cells;
        auto x = size.find('x');
        // Lines whose size has no 'x' are ignored.
        if (x == std::string::npos) continue;
        CellInfo ci;
        ci.w = std::atoi(size.substr(0, x).c_str());
        ci.h = std::atoi(size.substr(x + 1).c_str());
        // Zero or a negative count still means one cell.
        ci.cells = std::max(1, cells);
        // A later line for the same path replaces the earlier one.
        sizes[path] = ci;
      }
      // Only the nearest index is read; indexes in its parents are never consulted.
      return sizes;
    }
    if (dir == dir.parent_path()) break;
  }
  // With no index anywhere up the tree, the map is empty and gameDir stays unset.
  return sizes;
}

struct Entry {
  std::string name;
  Image img;
  CellInfo cell;
  int shown = 1;   // side of a shown cell's box, pixels
};

// The strip's height, with the cell scaled so its larger side equals shown. A 64x32 cell shown at
// 128 gives 32 * 128 / 64 = 64, and the result is never below 1.
int rowHeight(const Entry& e) {
  return std::max(1, static_cast<int>(e.cell.h * static_cast<float>(e.shown) / std::max(e.cell.w, e.cell.h)));
}

// Box filter: the cell at (sx, sy) of the source, scaled by `k`, onto the sheet.
void blit(Picture& sheet, int dx, int dy, const Image& src, int sx, int sy, int cw, int ch, float k) {
  // Output size is the cell scaled by k, at least 1 by 1.
  int ow = std::max(1, static_cast<int>(cw * k)), oh = std::max(1, static_cast<int>(ch * k));
  for (int y = 0; y < oh; ++y)
    for (int x = 0; x < ow; ++x) {
      // Output column x averages source columns x/k up to (x+1)/k, and always at least one column.
      // With k = 0.5, x = 3 covers columns 6 and 7. With k = 2, x = 3 covers only column 1.
      int x0 = sx + static_cast<int>(x / k), x1 = sx + std::max(static_cast<int>((x + 1) / k), static_cast<int>(x / k) + 1);
      int y0 = sy + static_cast<int>(y / k), y1 = sy + std::max(static_cast<int>((y + 1) / k), static_cast<int>(y / k) + 1);
      // Sampling is clipped to both the picture and the cell, so a cell running past the picture's
      // edge reads nothing beyond it.
      x1 = std::min(x1, std::min(src.w, sx + cw));
      y1 = std::min(y1, std::min(src.h, sy + ch));
      // Colours are weighted by alpha so transparent pixels don't tint the average. acc[3]
      // collects the total alpha.
      float acc[4] = {0, 0, 0, 0};
      int n = 0;
      for (int v = y0; v < y1; ++v)
        for (int u = x0; u < x1; ++u) {
          const uint8_t* p = src.rgba.data() + (static_cast<size_t>(v) * src.w + u) * 4;
          float a = p[3] / 255.0f;
          acc[0] += p[0] * a; acc[1] += p[1] * a; acc[2] += p[2] * a; acc[3] += a;
          ++n;
        }
      int px = dx + x, py = dy + y;
      // Pixels that fall off the sheet are dropped.
      if (px < 0 || py < 0 || px >= sheet.width || py >= sheet.height) continue;
      uint8_t* d = sheet.rgba.data() + (static_cast<size_t>(py) * sheet.width + px) * 4;
      // The mean alpha blends the alpha-weighted colour over whatever is already there, such as
      // the checkerboard. When nothing was sampled (n = 0), the sheet pixel is kept, and the sheet
      // itself stays opaque.
      float a = n ? acc[3] / n : 0;
      for (int c = 0; c < 3; ++c) {
        float col = acc[3] > 0 ? acc[c] / acc[3] : 0;
        d[c] = static_cast<uint8_t>(col * a + d[c] * (1 - a) + 0.5f);
      }
      d[3] = 255;
    }
}

}  // namespace

bool writeContactSheet(const fs::path& folder, const fs::path& out, std::string& err) {
  fs::path gameDir;
  const auto sizes = readSizes(folder, gameDir);
  std::vector<Entry> entries;
  std::error_code ec;
  std::vector<fs::path> files;
  // Listing stops quietly at the first filesystem error; whatever was found by then is still
  // drawn.
  for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
    if (it->is_regular_file()) files.push_back(it->path());
  // Files are sorted by path so the order of strips doesn't depend on directory order.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    Entry e;
    // The extension is compared in lower case. Files that aren't PNG or JPEG, or fail to decode,
    // are skipped.
    bool ok = ext == ".png" ? readPngFile(file, e.img) : (ext == ".jpg" || ext == ".jpeg") ? readJpegFile(file, e.img) : false;
    if (!ok) continue;
    e.name = fs::relative(file, folder, ec).string();
    // generic_string uses forward slashes, matching the index keys. When there is no index the key
    // is empty.
    std::string key = gameDir.empty() ? "" : fs::relative(file, gameDir, ec).generic_string();
    auto s = sizes.find(key);
    e.cell = s != sizes.end() ? s->second : CellInfo{e.img.w, e.img.h, 1};
    entries.push_back(std::move(e));
  }
  if (entries.empty()) {
    err = "no pictures under " + folder.string();
    return false;
  }
  // One row a strip: cells shrink until the row fits the sheet.
  int height = kGap;
  for (auto& e : entries) {
    // The widest side decides: fit the row of cells, each no bigger than kMaxShownCell.
    int fit = static_cast<int>(static_cast<float>((kSheetWidth - kGap) / e.cell.cells - kGap) * std::max(e.cell.w, e.cell.h) /
                               std::max(1, e.cell.w));
    const int most = e.cell.cells <= 4 ? 2 * kMaxShownCell + 64 : kMaxShownCell;
    e.shown = std::max(8, std::min({most, fit, std::max(e.cell.w, e.cell.h)}));
    // Each strip takes 18 pixels of caption, the scaled cells, and two gaps.
    height += 18 + rowHeight(e) + kGap * 2;
  }
  Picture sheet;
  sheet.width = kSheetWidth;
  sheet.height = height;
  sheet.rgba.assign(static_cast<size_t>(sheet.width) * sheet.height * 4, 255);
  Canvas cv(sheet);
  // The canvas cell spans the whole sheet before anything is drawn on it.
  cv.beginCell(0, 0, sheet.width, sheet.height);
  cv.fillRect(0, 0, sheet.width, sheet.height, rgb(60, 64, 72));
  int y = kGap;
  for (const auto& e : entries) {
    // For example, "ui/btn.png  64x32 x3". The count is added only when there is more than one
    // cell.
    std::string caption = e.name + "  " + std::to_string(e.cell.w) + "x" + std::to_string(e.cell.h) +
                          (e.cell.cells > 1 ? " x" + std::to_string(e.cell.cells) : "");
    cv.text(caption, 4, y, 1, kLabelFill, kLabelInk);
    y += 18;
    // The same scale used when sizing the row, so the cells fill exactly the height counted for
    // it.
    const float k = static_cast<float>(e.shown) / std::max(e.cell.w, e.cell.h);
    // Cells are read across the source picture and then down. A 256-wide picture of 64-wide cells
    // has 4 cells a row, so cell 5 starts at (64, cell.h).
    const int perRow = std::max(1, e.img.w / std::max(1, e.cell.w));
    for (int i = 0; i < e.cell.cells; ++i) {
      int x = kGap + i * (static_cast<int>(e.cell.w * k) + kGap);
      int ow = std::max(1, static_cast<int>(e.cell.w * k)), oh = std::max(1, static_cast<int>(e.cell.h * k));
      // An 8-pixel checkerboard, with the squares at the right and bottom edges cut to fit the
      // cell.
      for (int cy = 0; cy < oh; cy += 8)
        for (int cx = 0; cx < ow; cx += 8)
          cv.fillRect(x + cx, y + cy, std::min(8, ow - cx), std::min(8, oh - cy), ((cx + cy) / 8) % 2 ? rgb(200, 200, 200) : rgb(236, 236, 236));
      blit(sheet, x, y, e.img, (i % perRow) * e.cell.w, (i / perRow) * e.cell.h, e.cell.w, e.cell.h, k);
    }
    // Moves past the cells and their two gaps, matching the height summed earlier.
    y += rowHeight(e) + kGap * 2;
  }
  return writePng(out, sheet, err);
}

}  // namespace assetgen
