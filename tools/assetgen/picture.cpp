// Stand-in pictures: shapes on a transparent surround, or opaque gradient
// backgrounds, with the words the text table gives them; and their PNG,
// JPEG and BMP encoders.
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>


#include "assetgen/assetgen.h"
#include "assetgen/jpeg_error.h"
#include "assetgen/subject.h"
#include "assetgen/text.h"

namespace assetgen {
namespace {

void paint(Canvas& cv, const Subject& s, const Frame& f, const Asset& a, Pointer point, const HintTail& tail) {
  switch (s.family) {
    case Family::Boar: drawBoar(cv, s, f); break;
    case Family::BoarGear: drawBoarGear(cv, s, f); break;
    case Family::Weapon: drawWeapon(cv, s, f); break;
    case Family::Crop: drawCrop(cv, s, f); break;
    case Family::Shot: drawShot(cv, s, f); break;
    case Family::Effect: drawEffect(cv, s, f); break;
    case Family::Bag: drawBag(cv, s, f); break;
    case Family::Button: drawButton(cv, s, f); break;
    case Family::Digits: drawDigits(cv, s, f); break;
    case Family::Panel: drawPanel(cv, s, f, a); break;
    case Family::Bar: drawBar(cv, s, f); break;
    case Family::Icon: drawIconPicture(cv, s, f); break;
    case Family::Cursor: drawCursor(cv, s, f); break;
    case Family::Marker: drawMarker(cv, s, f); break;
    case Family::Balloon: drawBalloon(cv, s, f); break;
    case Family::Hint: drawHint(cv, s, f, point, tail); break;
    case Family::Card: drawCard(cv, s, f); break;
    case Family::Background: drawBackground(cv, s, f, a); break;
    case Family::Figure: drawFigure(cv, s, f); break;
    case Family::Title: drawTitle(cv, s, f); break;
    case Family::Plain: drawPlain(cv, s, f); break;
  }
  cv.setFade(1);
  cv.setTint({}, 0);
}

}  // namespace

// As few rows as the width allows, then the rows filled evenly: a long strip
// leaves no near-empty last row for the game to decode.
int stripColumns(int cellW, int cells) {
  cells = std::max(1, cells);
  int widest = std::clamp(kMaxPictureWidth / std::max(1, cellW), 1, cells);
  int rows = (cells + widest - 1) / widest;
  return (cells + rows - 1) / rows;
}

Picture renderPicture(const Asset& a) {
  Picture p;
  int cols = stripColumns(a.width, a.cells);
  int rows = (a.cells + cols - 1) / cols;
  p.width = cols * a.width;
  p.height = rows * a.height;
  p.rgba.assign(static_cast<size_t>(p.width) * p.height * 4, 0);
  Subject s = classify(a);
  s.words = !a.texts.empty();
  Pointer point = Pointer::None;
  HintTail tail;
  for (const auto& t : a.texts)
    if (t.point != Pointer::None) {
      point = t.point;
      tail = t.tail;
    }
  Canvas cv(p);
  for (int i = 0; i < a.cells; ++i) {
    cv.beginCell((i % cols) * a.width, (i / cols) * a.height, a.width, a.height);
    // JPEG has no alpha: a dark grey surround that masking leaves alone.
    if (a.kind == Kind::Jpeg) cv.fillRect(0, 0, a.width, a.height, rgb(16, 16, 16));
    const Frame f{i, a.cells};
    const size_t wordsBefore = p.words.size();
    paint(cv, s, f, a, point, tail);
    for (const auto& t : a.texts)
      if (t.appliesTo(i, a.cells)) drawTextRow(cv, a, t, p.problems);
    if (s.family == Family::Card) drawCardCurtain(cv, s, f);
    for (size_t k = wordsBefore; k < p.words.size(); ++k) p.words[k].first = p.words[k].last = i;
  }
  // A run of cells with the same words at the same place is one line.
  std::vector<PictureWords> runs;
  for (const PictureWords& w : p.words) {
    auto same = [&](const PictureWords& r) {
      return r.last + 1 == w.first && r.x == w.x && r.y == w.y && r.w == w.w && r.h == w.h;
    };
    auto it = std::find_if(runs.begin(), runs.end(), same);
    if (it != runs.end()) it->last = w.last;
    else runs.push_back(w);
  }
  p.words = std::move(runs);
  // One message a fault, not one a cell.
  std::sort(p.problems.begin(), p.problems.end());
  p.problems.erase(std::unique(p.problems.begin(), p.problems.end()), p.problems.end());
  return p;
}

namespace {
struct File {
  std::FILE* f;
  explicit File(const std::filesystem::path& p) : f(std::fopen(p.c_str(), "wb")) {}
  ~File() { if (f) std::fclose(f); }
  bool close() {
    bool ok = f && std::fflush(f) == 0 && !std::ferror(f);
    if (f) ok = std::fclose(f) == 0 && ok;
    f = nullptr;
    return ok;
  }
};

void pngError(png_structp png, png_const_charp) { std::longjmp(*static_cast<std::jmp_buf*>(png_get_error_ptr(png)), 1); }
void pngWarning(png_structp, png_const_charp) {}

// No C++ objects with destructors live across the setjmp.
bool pngEncode(std::FILE* f, const Indexed* p) {
  std::jmp_buf jb;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &jb, pngError, pngWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(jb)) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return false;
  }
  png_init_io(png, f);
  // One byte a pixel, no filter (what palettes want), and the fastest deflate
  // that still finds the repeats between the cells of a strip.
  png_set_filter(png, 0, PNG_FILTER_NONE);
  png_set_compression_level(png, 1);
  png_set_IHDR(png, info, p->width, p->height, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color plte[256];
  png_byte trns[256];
  int translucent = 0;
  const int entries = static_cast<int>(p->palette.size());
  for (int i = 0; i < entries; ++i) {
    plte[i] = {p->palette[i][0], p->palette[i][1], p->palette[i][2]};
    trns[i] = p->palette[i][3];
    if (trns[i] < 255) translucent = i + 1;
  }
  png_set_PLTE(png, info, plte, entries);
  if (translucent) png_set_tRNS(png, info, trns, translucent, nullptr);
  png_write_info(png, info);
  for (int y = 0; y < p->height; ++y)
    png_write_row(png, p->index.data() + static_cast<size_t>(y) * p->width);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

bool jpegEncode(std::FILE* f, const Picture* p, uint8_t* row) {
  jpeg_compress_struct cinfo;
  JpegErr err;
  cinfo.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = jpegError;
  if (setjmp(err.jb)) {
    jpeg_destroy_compress(&cinfo);
    return false;
  }
  jpeg_create_compress(&cinfo);
  jpeg_stdio_dest(&cinfo, f);
  cinfo.image_width = p->width;
  cinfo.image_height = p->height;
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, 98, TRUE);
  // High quality and full-resolution colour: little ringing at the shape
  // edges, so the dark surround never rings down to pure black.
  for (int i = 0; i < cinfo.num_components; ++i)
    cinfo.comp_info[i].h_samp_factor = cinfo.comp_info[i].v_samp_factor = 1;
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    const uint8_t* src = p->rgba.data() + static_cast<size_t>(cinfo.next_scanline) * p->width * 4;
    for (int x = 0; x < p->width; ++x) std::memcpy(row + x * 3, src + x * 4, 3);
    JSAMPROW rp = row;
    jpeg_write_scanlines(&cinfo, &rp, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  return true;
}

void put16(std::vector<uint8_t>& b, uint32_t v) { b.push_back(v & 255); b.push_back((v >> 8) & 255); }
void put32(std::vector<uint8_t>& b, uint32_t v) { put16(b, v & 0xffff); put16(b, v >> 16); }
}  // namespace

bool writePng(const std::filesystem::path& file, const Picture& p, std::string& err) {
  Indexed ix;
  palettise(p, ix);
  File f(file);
  if (!f.f || !pngEncode(f.f, &ix) || !f.close()) { err = "cannot write PNG"; return false; }
  return true;
}

bool writeJpeg(const std::filesystem::path& file, const Picture& p, std::string& err) {
  File f(file);
  std::vector<uint8_t> row(static_cast<size_t>(p.width) * 3);
  if (!f.f || !jpegEncode(f.f, &p, row.data()) || !f.close()) { err = "cannot write JPEG"; return false; }
  return true;
}

// 32-bit BGRA with a V4 header, so readers see the alpha mask.
bool writeBmp(const std::filesystem::path& file, const Picture& p, std::string& err) {
  const uint32_t headers = 14 + 108, data = static_cast<uint32_t>(p.rgba.size());
  std::vector<uint8_t> b;
  b.reserve(headers + data);
  b.push_back('B'); b.push_back('M');
  put32(b, headers + data); put32(b, 0); put32(b, headers);
  put32(b, 108); put32(b, p.width); put32(b, p.height);    // bottom-up rows
  put16(b, 1); put16(b, 32); put32(b, 3 /*BI_BITFIELDS*/); put32(b, data);
  put32(b, 2835); put32(b, 2835); put32(b, 0); put32(b, 0);
  put32(b, 0x00ff0000); put32(b, 0x0000ff00); put32(b, 0x000000ff); put32(b, 0xff000000);
  put32(b, 0x73524742 /*sRGB*/);
  b.resize(b.size() + 36 + 12, 0);   // endpoints and gamma, unused with sRGB
  for (int y = p.height - 1; y >= 0; --y) {
    const uint8_t* s = p.rgba.data() + static_cast<size_t>(y) * p.width * 4;
    for (int x = 0; x < p.width; ++x, s += 4) {
      b.push_back(s[2]); b.push_back(s[1]); b.push_back(s[0]); b.push_back(s[3]);
    }
  }
  File f(file);
  if (!f.f || std::fwrite(b.data(), 1, b.size(), f.f) != b.size() || !f.close()) {
    err = "cannot write BMP";
    return false;
  }
  return true;
}

}  // namespace assetgen
