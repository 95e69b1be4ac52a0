// The tour's pictures: PNG files through libpng's simple interface, and the
// contact sheet with each screen's name in the game's own font.
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "platform/common/font.h"
#include "tour.h"

namespace tour {

// Fast rather than small: the tour writes a hundred screens a layout.
bool writePng(const std::string& path, const Picture& p) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // Either create call failing, or libpng later reporting an error by jumping back to this setjmp,
  // ends here: the structs are freed, the file is closed and false is returned.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, static_cast<png_uint_32>(p.w), static_cast<png_uint_32>(p.h), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // Level 1 and the Sub filter alone, so libpng tries no other filter for each row.
  png_set_compression_level(png, 1);
  png_set_filter(png, 0, PNG_FILTER_SUB);
  png_write_info(png, info);
  // Written as opaque RGB: the screen has no clear pixels.
  std::vector<uint8_t> row(static_cast<size_t>(p.w) * 3);
  for (int y = 0; y < p.h; ++y) {
    // argb holds w*h pixels row by row, red in bits 16-23, green 8-15, blue 0-7; the top byte is
    // dropped, so 0xFF336699 becomes the bytes 33 66 99.
    const uint32_t* src = p.argb.data() + static_cast<size_t>(y) * p.w;
    for (int x = 0; x < p.w; ++x) {
      row[static_cast<size_t>(x) * 3] = static_cast<uint8_t>(src[x] >> 16);
      row[static_cast<size_t>(x) * 3 + 1] = static_cast<uint8_t>(src[x] >> 8);
      row[static_cast<size_t>(x) * 3 + 2] = static_cast<uint8_t>(src[x]);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Buffered bytes reach the file only when it is closed, so a failing fclose counts as a failed
  // write.
  return std::fclose(f) == 0;
}

bool readPng(const std::string& path, Picture& p) {
  png_image img;
  std::memset(&img, 0, sizeof img);
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&img, path.c_str())) return false;
  // BGRA puts each pixel's bytes in memory as B, G, R, A, which a little-endian uint32 reads as
  // 0xAARRGGBB, the layout writePng and the other functions expect.
  img.format = PNG_FORMAT_BGRA;
  p.w = static_cast<int>(img.width);
  p.h = static_cast<int>(img.height);
  p.argb.assign(static_cast<size_t>(p.w) * p.h, 0);
  // A stride of 0 means packed rows, width*4 bytes each, which matches the buffer sized just
  // above.
  const int ok = png_image_finish_read(&img, nullptr, p.argb.data(), 0, nullptr);
  png_image_free(&img);
  return ok != 0;
}

bool isBlank(const Picture& p) {
  if (p.argb.empty()) return true;
  // Only the colour bits are compared, so alpha never makes a picture non-blank; an empty picture
  // counts as blank.
  const uint32_t first = p.argb[0] & 0xFFFFFFu;
  return std::all_of(p.argb.begin(), p.argb.end(), [first](uint32_t v) { return (v & 0xFFFFFFu) == first; });
}

uint64_t pictureHash(const Picture& p) {
  // FNV-1a with its 64-bit basis and prime, fed one 24-bit colour per pixel rather than byte by
  // byte; pictures differing only in alpha hash alike.
  uint64_t h = 1469598103934665603ull;
  for (uint32_t v : p.argb) {
    h ^= v & 0xFFFFFFu;
    h *= 1099511628211ull;
  }
  return h;
}

namespace {

constexpr int kColumns = 6;
constexpr int kThumbW = 340;   // a wide screen a quarter of its size; a narrow one keeps its shape
constexpr int kThumbH = 192;
constexpr int kLabelH = 20;
constexpr int kGap = 8;

void drawLabel(Picture& sheet, const std::string& text, int x, int y) {
  for (size_t i = 0; i < text.size(); ++i) {
    // Each glyph is 16 row bytes with bit 7 the leftmost pixel; set bits are painted opaque white
    // and pixels off the sheet are skipped.
    const auto& glyph = kFont8x16[static_cast<unsigned char>(text[i])];
    for (int row = 0; row < 16; ++row)
      for (int col = 0; col < 8; ++col) {
        if (!(glyph[row] & (0x80 >> col))) continue;
        const int px = x + static_cast<int>(i) * 8 + col, py = y + row;
        if (px >= 0 && py >= 0 && px < sheet.w && py < sheet.h)
          sheet.argb[static_cast<size_t>(py) * sheet.w + px] = 0xFFFFFFFFu;
      }
  }
}

// Box-filtered down to fit the cell, centred in it.
void drawThumb(Picture& sheet, const Picture& p, int cx, int cy) {
  if (p.w <= 0 || p.h <= 0) return;
  // The smaller scale makes both sides fit: 1024x768 gives k = min(0.332, 0.25) = 0.25, so a
  // 256x192 thumbnail, offset 42 pixels into its cell.
  const float k = std::min(static_cast<float>(kThumbW) / static_cast<float>(p.w),
                           static_cast<float>(kThumbH) / static_cast<float>(p.h));
  const int tw = std::max(1, static_cast<int>(static_cast<float>(p.w) * k));
  const int th = std::max(1, static_cast<int>(static_cast<float>(p.h) * k));
  const int ox = cx + (kThumbW - tw) / 2, oy = cy + (kThumbH - th) / 2;
  for (int ty = 0; ty < th; ++ty) {
    // Each thumbnail row averages source rows y0 to y1; with 768 rows over 192, row 1 takes rows
    // 4-7. The max keeps at least one row when enlarging, so n is never zero.
    const int y0 = ty * p.h / th, y1 = std::max(y0 + 1, (ty + 1) * p.h / th);
    for (int tx = 0; tx < tw; ++tx) {
      const int x0 = tx * p.w / tw, x1 = std::max(x0 + 1, (tx + 1) * p.w / tw);
      uint32_t r = 0, g = 0, b = 0, n = 0;
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
          const uint32_t v = p.argb[static_cast<size_t>(y) * p.w + x];
          r += (v >> 16) & 255;
          g += (v >> 8) & 255;
          b += v & 255;
          ++n;
        }
      // Not clipped: the thumbnail stays within its cell, and every cell lies inside the sheet.
      sheet.argb[static_cast<size_t>(oy + ty) * sheet.w + ox + tx] =
          0xFF000000u | (r / n) << 16 | (g / n) << 8 | (b / n);
    }
  }
}

}  // namespace

Picture contactSheet(const std::vector<std::string>& paths, const std::vector<std::string>& names) {
  const int n = static_cast<int>(paths.size());
  const int rows = (n + kColumns - 1) / kColumns;
  Picture sheet;
  sheet.w = kGap + kColumns * (kThumbW + kGap);
  // Six cells of 340+8 make the sheet 2096 wide; each row takes 192+20+8, so seven paths give two
  // rows and a height of 448, and no paths still give one row.
  sheet.h = kGap + std::max(rows, 1) * (kThumbH + kLabelH + kGap);
  sheet.argb.assign(static_cast<size_t>(sheet.w) * sheet.h, 0xFF303030u);
  for (int i = 0; i < n; ++i) {
    const int cx = kGap + (i % kColumns) * (kThumbW + kGap);
    const int cy = kGap + (i / kColumns) * (kThumbH + kLabelH + kGap);
    Picture p;
    // A file that cannot be read leaves its cell the grey background, but its label is still
    // drawn.
    if (readPng(paths[static_cast<size_t>(i)], p)) drawThumb(sheet, p, cx, cy);
    // names is indexed by each path's position, so it needs at least as many entries as paths.
    std::string label = names[static_cast<size_t>(i)];
    // The label is cut to 340/8 = 42 characters so it stays within its cell's width.
    if (static_cast<int>(label.size()) * 8 > kThumbW) label.resize(kThumbW / 8);
    drawLabel(sheet, label, cx, cy + kThumbH + 2);
  }
  return sheet;
}

}  // namespace tour
