// The layout check on a small fixture: each kind of fault planted once on a
// screen of plain boxes, and the same screen without it, so a check that
// stops finding (or starts finding everything) fails here before the tour.
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "layout.h"

namespace {

using namespace tour::layout;
using Kind = SdlDrawRecord::Kind;

// Pictures of one opaque box each in a clear cell, of one colour, or with a
// band of another colour in it; or of a shape of their own within that box.
class BoxPictures : public Pictures {
 public:
  struct Pic {
    int w, h;
    float hx, hy;
    Box solid;
    std::string path;
    uint32_t colour = 0x808080FFu;
    Box band{};
    uint32_t bandColour = 0x303848FFu;
    std::function<bool(int, int)> shape = {};
  };
  int add(Pic p) {
    pics_[next_] = p;
    return next_++;
  }
  bool info(int image, Info& out) const override {
    auto it = pics_.find(image);
    if (it == pics_.end()) return false;
    out = {it->second.w, it->second.h, it->second.hx, it->second.hy, it->second.path};
    return true;
  }
  Box solidBox(int image, int) const override {
    auto it = pics_.find(image);
    return it == pics_.end() ? Box{} : it->second.solid;
  }
  bool solid(int image, int, int x, int y) const override {
    auto it = pics_.find(image);
    if (it == pics_.end()) return false;
    const Box& b = it->second.solid;
    const bool in = x >= b.x0 && x < b.x1 && y >= b.y0 && y < b.y1;
    return in && (!it->second.shape || it->second.shape(x, y));
  }
  uint32_t pixel(int image, int frame, int x, int y) const override {
    if (!solid(image, frame, x, y)) return 0;
    const Pic& p = pics_.at(image);
    const Box& b = p.band;
    return x >= b.x0 && x < b.x1 && y >= b.y0 && y < b.y1 ? p.bandColour : p.colour;
  }

 private:
  std::map<int, Pic> pics_;
  int next_ = 1;
};

SdlDrawRecord drawn(Kind kind, float x, float y) {
  SdlDrawRecord d;
  d.kind = kind;
  d.x = x;
  d.y = y;
  return d;
}

SdlDrawRecord image(int img, float x, float y, int frame = 0) {
  SdlDrawRecord d = drawn(Kind::Image, x, y);
  d.image = img;
  d.frame = frame;
  return d;
}

ImgHitRecord probeOn(int probe, int img, float x, float y) {
  ImgHitRecord h;
  h.image1 = probe;
  h.image2 = img;
  h.x2 = x;
  h.y2 = y;
  return h;
}

SdlDrawRecord text(const std::string& t, float x, float y) {
  SdlDrawRecord d = drawn(Kind::Text, x, y);
  d.text = t;
  return d;
}

SdlDrawRecord filled(float x, float y, float w, float h) {
  SdlDrawRecord d = drawn(Kind::Rect, x, y);
  d.w = w;
  d.h = h;
  return d;
}

int failures = 0;

void expect(const char* what, const std::vector<Finding>& got, const char* kind, size_t n) {
  size_t k = 0;
  for (const Finding& f : got)
    if (f.kind == kind) ++k;
  if (k == n) return;
  ++failures;
  std::fprintf(stderr, "FAIL %s: %zu %s findings, want %zu\n", what, k, kind, n);
  for (const Finding& f : got) std::fprintf(stderr, "  %s %s: %s\n", f.kind.c_str(), f.key.c_str(), f.detail.c_str());
}

struct Fixture {
  BoxPictures pics;
  WordBoxes words;
  int probe, button, sign, panel, crop, backdrop, strip;
  Fixture() {
    probe = pics.add({4, 4, 2, 2, {0, 0, 4, 4}, "images/probe.png"});
    button = pics.add({100, 40, 0, 0, {0, 0, 100, 40}, "images/button.png"});
    // A sign with words in its middle.
    sign = pics.add({120, 60, 0, 0, {0, 0, 120, 60}, "images/sign.png"});
    panel = pics.add({400, 300, 200, 150, {0, 0, 400, 300}, "images/panel.png"});
    // A crop 40 wide whose foot is its box's bottom, handle at its middle.
    crop = pics.add({40, 60, 20, 30, {5, 0, 35, 60}, "images/crop.png"});
    backdrop = pics.add({1024, 768, 0, 0, {0, 0, 1024, 768}, "images/backdrop.png"});
    // A frame's right edge, 20 x 60.
    strip = pics.add({20, 60, 0, 0, {0, 0, 20, 60}, "images/strip.png"});
    words = parseWordBoxes("images/sign.png 0 0 20 20 80 20\nimages/nothing.png 0 0 -1 x\n");
  }
  Screen screen(const SdlFrameRecord& f, const std::vector<const SdlFrameRecord*>& before = {}) const {
    Screen s;
    s.name = "fixture/screen";
    s.w = 1024;
    s.h = 768;
    s.frame = &f;
    s.before = before;
    s.probe = probe;
    return s;
  }
};

void edges() {
  Fixture fx;
  SdlFrameRecord f;
  f.draws = {image(fx.backdrop, 0, 0), image(fx.button, 960, 100)};   // 36 px past the right edge
  expect("a button past the right edge", checkScreen(fx.screen(f), fx.pics, fx.words), "edge", 1);
  // The frame before had it elsewhere: it slides in.
  SdlFrameRecord prev;
  prev.draws = {image(fx.backdrop, 0, 0), image(fx.button, 980, 100)};
  expect("a button sliding in", checkScreen(fx.screen(f, {&prev}), fx.pics, fx.words), "edge", 0);
  // Standing still across the frames before: still a fault.
  expect("a button standing past the edge", checkScreen(fx.screen(f, {&f, &f}), fx.pics, fx.words), "edge", 1);
  // The same under a screen-sized panel drawn over it: nothing of it shows.
  f.draws.push_back(image(fx.backdrop, 0, 0));
  expect("a button past the edge under a panel", checkScreen(fx.screen(f), fx.pics, fx.words), "edge", 0);
  f.draws.pop_back();
  f.draws[1].x = 900;
  expect("a button inside", checkScreen(fx.screen(f), fx.pics, fx.words), "edge", 0);
  f.draws[1].alpha = 0.2f;
  f.draws[1].x = 1000;
  expect("a faded-out button", checkScreen(fx.screen(f), fx.pics, fx.words), "edge", 0);
  // Past the edge but hidden there under a frame drawn later, its middle
  // showing through the frame's window: the cut does not show.
  SdlFrameRecord framed;
  framed.draws = {image(fx.button, 960, 100), image(fx.strip, 1004, 90)};
  expect("a button cut under a frame at the edge", checkScreen(fx.screen(framed, {&framed}), fx.pics, fx.words), "edge", 0);
  framed.draws[1].y = 124;   // the frame covers only part of the cut
  expect("a button cut beside a frame at the edge", checkScreen(fx.screen(framed, {&framed}), fx.pics, fx.words), "edge", 1);
  // A field held scrolled to the left: scenery going on past the view.
  SdlFrameRecord held;
  held.draws = {image(fx.backdrop, -168, 0)};
  expect("a backdrop scrolled past the left edge", checkScreen(fx.screen(held, {&held}), fx.pics, fx.words), "edge", 0);
  // Dropped below its place it leaves a gap at the top: still a fault.
  held.draws[0].y = 30;
  expect("a backdrop past the bottom edge", checkScreen(fx.screen(held, {&held}), fx.pics, fx.words), "edge", 1);
}

void clicks() {
  Fixture fx;
  SdlFrameRecord f;
  f.draws = {image(fx.button, 100, 100), image(fx.button, 100, 130)};
  f.hits = {probeOn(fx.probe, fx.button, 100, 100), probeOn(fx.probe, fx.button, 100, 130)};
  expect("two buttons 10 px over each other", checkScreen(fx.screen(f), fx.pics, fx.words), "clicks", 1);
  f.hits[1] = probeOn(fx.probe, fx.button, 100, 140);
  f.draws[1].y = 140;
  expect("two buttons touching", checkScreen(fx.screen(f), fx.pics, fx.words), "clicks", 0);
  // One tested twice (its lit frame too) is one widget.
  f.hits[1] = probeOn(fx.probe, fx.button, 100, 100);
  f.hits[1].frame2 = 1;
  expect("one button tested twice", checkScreen(fx.screen(f), fx.pics, fx.words), "clicks", 0);
  // Tests between two other pictures (a shot and a boar) are no widgets.
  f.hits = {probeOn(fx.button, fx.sign, 100, 100), probeOn(fx.button, fx.sign, 110, 110)};
  expect("hit tests without the probe", checkScreen(fx.screen(f), fx.pics, fx.words), "clicks", 0);
}

void words() {
  Fixture fx;
  SdlFrameRecord f;
  // The sign's words lie at 320-400 x 220-240; a button over them.
  f.draws = {image(fx.sign, 300, 200), image(fx.button, 350, 210)};
  expect("words under a button", checkScreen(fx.screen(f), fx.pics, fx.words), "words", 1);
  // The same button under the sign: the words are above it.
  f.draws = {image(fx.button, 350, 210), image(fx.sign, 300, 200)};
  expect("words over a button", checkScreen(fx.screen(f), fx.pics, fx.words), "words", 0);
  // Over the sign's frame but clear of its words.
  f.draws = {image(fx.sign, 300, 200), image(fx.button, 430, 200)};
  expect("a button beside the words", checkScreen(fx.screen(f), fx.pics, fx.words), "words", 0);
  // A panel over them while nothing beneath takes clicks: a modal panel.
  f.draws = {image(fx.sign, 300, 200), image(fx.panel, 400, 300), image(fx.button, 350, 330)};
  f.hits = {probeOn(fx.probe, fx.button, 350, 330)};
  expect("words under a modal panel", checkScreen(fx.screen(f), fx.pics, fx.words), "words", 0);
  f.hits.push_back(probeOn(fx.probe, fx.panel, 400, 300));   // a click anywhere on it closes it
  expect("words under a modal panel that takes clicks", checkScreen(fx.screen(f), fx.pics, fx.words), "words", 0);
  // A backdrop beneath that takes clicks (a click anywhere closes the panel
  // over it) leaves the panel modal.
  {
    SdlFrameRecord g = f;
    g.draws.insert(g.draws.begin(), image(fx.backdrop, 0, 0));
    g.hits.push_back(probeOn(fx.probe, fx.backdrop, 0, 0));
    expect("words under a modal panel over a backdrop that takes clicks", checkScreen(fx.screen(g), fx.pics, fx.words),
           "words", 0);
  }
  // A book over the screen whose page, drawn under its frame, scrolls: the
  // page is the book's own, the words beneath still wait.
  f.draws = {image(fx.sign, 300, 200), image(fx.button, 350, 330), image(fx.panel, 400, 300)};
  f.hits = {probeOn(fx.probe, fx.button, 350, 330)};
  expect("words under a book with a live page", checkScreen(fx.screen(f), fx.pics, fx.words), "words", 0);
  f.draws = {image(fx.sign, 300, 200), image(fx.panel, 400, 300), image(fx.button, 350, 330)};
  // The same panel while a widget beneath it still takes clicks: no dialog.
  f.draws.insert(f.draws.begin(), image(fx.button, 0, 0));
  f.hits.push_back(probeOn(fx.probe, fx.button, 0, 0));
  expect("words under a panel over a live screen", checkScreen(fx.screen(f), fx.pics, fx.words), "words", 1);
  // Words drawn with the built-in font (a tooltip) under a picture.
  SdlDrawRecord t;
  t.kind = Kind::Text;
  t.text = "Watercan";
  t.x = 600;
  t.y = 600;
  f.draws = {t, image(fx.button, 590, 590)};
  f.hits.clear();
  expect("a tooltip's text under a button", checkScreen(fx.screen(f), fx.pics, fx.words), "words", 1);
}

void cells() {
  Fixture fx;
  SdlFrameRecord f;
  Grid g{34, 120, 60, 60, 13, 6};
  // Column 2, row 1: its tile 170-230 x 204-264. The crop's foot is its draw's y + 30.
  f.draws = {image(fx.crop, 200, 230)};
  Screen s = fx.screen(f);
  s.grid = g;
  s.objects = {{"crop", fx.crop, 200, 230, 2, 1}};
  expect("a crop on its tile", checkScreen(s, fx.pics, fx.words), "cell", 0);
  f.draws[0].y = 253;   // 23 px low: the foot at 283, in the gap below its tile
  expect("a crop 23 px below its tile", checkScreen(s, fx.pics, fx.words), "cell", 1);
  f.draws[0] = image(fx.crop, 240, 230);   // 40 px right
  expect("a crop in the next column", checkScreen(s, fx.pics, fx.words), "cell", 1);
  // The hover square: 20 px right and 23 px low still has its foot on the
  // tile's column, but not all of it on the tile.
  const int square = fx.pics.add({60, 60, 0, 0, {0, 0, 60, 60}, "images/square.png"});
  f.draws = {image(square, 170, 204)};
  s.objects = {{"hover square", square, 170, 204, 2, 1, true}};
  expect("the hover square on its tile", checkScreen(s, fx.pics, fx.words), "cell", 0);
  f.draws[0] = image(square, 190, 227);
  expect("the hover square off its tile", checkScreen(s, fx.pics, fx.words), "cell", 1);
  s.grid.cols = 0;   // no field on the screen
  expect("no field", checkScreen(s, fx.pics, fx.words), "cell", 0);
}

// A count over a name, a tooltip over a label; and the same beside them.
void clashes() {
  Fixture fx;
  const int card = fx.pics.add({60, 40, 0, 0, {0, 0, 60, 40}, "images/card.png", 0xE0D0A0FFu, {0, 0, 60, 16}});
  const int count = fx.pics.add({15, 17, 0, 0, {0, 0, 15, 17}, "images/count.png", 0x483018FFu});
  const WordBoxes words = parseWordBoxes("images/card.png 0 0 10 3 40 10\nimages/count.png 0 0 3 2 9 13\n");
  SdlFrameRecord f;
  // The card's name at 110-150 x 103-113; the count's digit over its middle.
  f.draws = {image(card, 100, 100), image(count, 120, 100)};
  const auto over = checkScreen(fx.screen(f), fx.pics, words);
  expect("a count over a name", over, "clash", 1);
  expect("a count over a name is no picture over words", over, "words", 0);
  f.draws[1] = image(count, 100, 120);   // on the card's foot, under the name
  expect("a count under a name", checkScreen(fx.screen(f), fx.pics, words), "clash", 0);
  // A tooltip's words over the name, then beside it.
  f.draws = {image(card, 100, 100), text("Watercan", 112, 100)};
  expect("a tooltip over a label", checkScreen(fx.screen(f), fx.pics, words), "clash", 1);
  f.draws[1].y = 150;
  expect("a tooltip under a label", checkScreen(fx.screen(f), fx.pics, words), "clash", 0);
  // The dark copies that rim a text are its own.
  f.draws = {text("Tess", 300, 300), text("Tess", 302, 301), text("Tess", 301, 300)};
  expect("a rimmed text", checkScreen(fx.screen(f), fx.pics, words), "clash", 0);
}

// A count's figures from a font picture, a figure a cell: stepped as wide
// as their cell they read as one number, stepped twice their letters'
// width apart as two; a figure alone, or the next at another height, has
// no neighbour in its number.
void spacing() {
  Fixture fx;
  const int font = fx.pics.add({20, 30, 0, 0, {0, 0, 20, 30}, "images/interface/fontCount.png", 0x483018FFu});
  const WordBoxes words = parseWordBoxes("images/interface/fontCount.png 0 9 3 3 14 24\n");
  SdlFrameRecord f;
  f.draws = {image(font, 100, 100, 1), image(font, 120, 100, 7)};
  expect("figures a cell apart", checkScreen(fx.screen(f), fx.pics, words), "spaced", 0);
  f.draws[1].x = 136;   // letters 103-117 and 139-153: 22 px apart at 24 high
  expect("figures spaced apart", checkScreen(fx.screen(f), fx.pics, words), "spaced", 1);
  f.draws[1].y = 160;
  expect("figures on two lines", checkScreen(fx.screen(f), fx.pics, words), "spaced", 0);
  f.draws.pop_back();
  expect("a figure alone", checkScreen(fx.screen(f), fx.pics, words), "spaced", 0);
  // A smaller unit sign a space after the figures is no figure of theirs.
  const WordBoxes unit = parseWordBoxes("images/interface/fontCount.png 0 9 3 3 14 24\nimages/interface/fontCount.png 10 10 9 15 8 12\n");
  f.draws = {image(font, 100, 100, 5), image(font, 120, 100, 10)};
  expect("a unit sign after the figures", checkScreen(fx.screen(f), fx.pics, unit), "spaced", 0);
}

// Words on a band of their card, past it; a name strip its words fill, on a
// panel of another colour and on a tag of its own; a tooltip's words on its
// box; digits on a bar, beside a coin and at the bar's foot.
void spills() {
  Fixture fx;
  const uint32_t paper = 0xE0D0A0FFu, cream = 0xF8F0D8FFu;
  const int label = fx.pics.add({100, 40, 0, 0, {0, 0, 100, 40}, "images/label.png", paper, {10, 10, 90, 30}});
  const int wide = fx.pics.add({100, 40, 0, 0, {0, 0, 100, 40}, "images/wide.png", paper, {10, 10, 90, 30}});
  const int strip = fx.pics.add({80, 12, 0, 0, {0, 0, 80, 12}, "images/strip.png", cream});
  const int tag = fx.pics.add({100, 30, 0, 0, {0, 0, 100, 30}, "images/tag.png", cream});
  // A "0": its stroke 2 px wide, what it stands on showing through it.
  const int digit = fx.pics.add({10, 14, 0, 0, {1, 1, 9, 13}, "images/digit.png", 0xF0F0F0FFu, {}, 0,
                                 [](int x, int y) { return x < 3 || x >= 7 || y < 3 || y >= 11; }});
  const int bar = fx.pics.add({200, 40, 0, 0, {0, 0, 200, 40}, "images/bar.png", 0x806030FFu});
  const int coin = fx.pics.add({12, 12, 0, 0, {0, 0, 12, 12}, "images/coin.png", 0xF0C020FFu});
  const WordBoxes words = parseWordBoxes(
      "images/label.png 0 0 20 14 60 12\nimages/wide.png 0 0 8 14 84 12\nimages/strip.png 0 0 10 0 60 12\n"
      "images/digit.png 0 0 1 1 8 12\n");
  SdlFrameRecord f;
  f.draws = {image(label, 100, 100)};
  expect("words on their band", checkScreen(fx.screen(f), fx.pics, words), "spill", 0);
  f.draws = {image(wide, 100, 100)};
  expect("words past their band", checkScreen(fx.screen(f), fx.pics, words), "spill", 1);
  f.draws = {image(fx.panel, 400, 300), image(strip, 300, 200)};
  expect("a strip its words fill, on a panel", checkScreen(fx.screen(f), fx.pics, words), "spill", 1);
  f.draws = {image(fx.panel, 400, 300), image(tag, 290, 191), image(strip, 300, 200)};
  expect("a strip its words fill, on a tag of its colour", checkScreen(fx.screen(f), fx.pics, words), "spill", 0);
  // "Lamb" in the built-in font: its ink 12 rows from 2 below its top.
  SdlDrawRecord tip = filled(600, 600, 80, 20);
  tip.r = tip.g = tip.b = 255;
  f.draws = {tip, text("Lamb", 604, 600)};
  expect("a tooltip within its box", checkScreen(fx.screen(f), fx.pics, words), "spill", 0);
  f.draws[0].h = 14;
  expect("a tooltip past its box", checkScreen(fx.screen(f), fx.pics, words), "spill", 1);
  f.draws = {image(bar, 0, 700), image(coin, 38, 710), image(digit, 50, 710)};
  expect("a count beside a coin on its bar", checkScreen(fx.screen(f), fx.pics, words), "spill", 0);
  f.draws = {image(bar, 0, 700), image(digit, 50, 728)};
  expect("a count at its bar's foot", checkScreen(fx.screen(f), fx.pics, words), "spill", 1);
}

// A hint balloon whose arrow points up from the middle of its top: the tip
// is the picture's handle.
int addHint(BoxPictures& pics) {
  auto shape = [](int x, int y) {
    const bool balloon = x >= 10 && x < 110 && y >= 26 && y < 78;
    const bool arrow = y >= 1 && y <= 29 && std::abs(x - 60) * 28 <= (y - 1) * 16;
    return balloon || arrow;
  };
  return pics.add({120, 80, 60, 0, {10, 1, 110, 78}, "images/hint.png", 0xFFF8D6FFu, {}, 0, shape});
}

// A hint's arrow on what it names, short of it, off it, nearer something
// else; its balloon clear of it and over it; the same for a field cell.
void hints() {
  Fixture fx;
  const int hint = addHint(fx.pics);
  const int can = fx.pics.add({40, 40, 0, 0, {0, 0, 40, 40}, "images/can.png"});
  const int slot = fx.pics.add({40, 40, 0, 0, {0, 0, 40, 40}, "images/slot.png"});
  const WordBoxes words = parseWordBoxes("images/hint.png 0 0 20 36 80 30\n");
  SdlFrameRecord f;
  f.notes = {{kHintNote, hint, 200, 200}};
  f.hits = {probeOn(fx.probe, can, 200, 200)};
  // The can at 200-240 x 200-240; the tip a pixel under it, the balloon lower.
  f.draws = {image(can, 200, 200), image(hint, 220, 240)};
  auto got = checkScreen(fx.screen(f), fx.pics, words);
  expect("a hint's tip just under the can", got, "aim", 0);
  expect("a hint's balloon under the can", got, "bubble", 0);
  f.draws[1].x = 300;
  expect("a hint's tip beside the can", checkScreen(fx.screen(f), fx.pics, words), "aim", 1);
  // Short of the can by 5 px, but 2 px from another button.
  f.draws = {image(can, 200, 200), image(slot, 243, 203), image(hint, 244, 244)};
  f.hits.push_back(probeOn(fx.probe, slot, 243, 203));
  expect("a hint's tip nearer another button", checkScreen(fx.screen(f), fx.pics, words), "aim", 1);
  f.draws = {image(can, 200, 200), image(hint, 220, 170)};
  f.hits.pop_back();
  got = checkScreen(fx.screen(f), fx.pics, words);
  expect("a hint's balloon over the can", got, "bubble", 1);
  // A field cell's corner named: cell 2,1 at 170-230 x 204-264, two rows of cells.
  Screen s = fx.screen(f);
  s.grid = {34, 120, 60, 60, 13, 2};
  f.notes = {{kHintNote, hint, 170, 204}};
  f.hits.clear();
  f.draws = {image(hint, 200, 262)};
  got = checkScreen(s, fx.pics, words);
  expect("a hint's tip on its cell", got, "aim", 0);
  expect("a hint's balloon below the field", got, "bubble", 0);
  f.draws[0] = image(hint, 250, 230);   // in cell 3,1
  expect("a hint's tip on the next cell", checkScreen(s, fx.pics, words), "aim", 1);
  f.draws[0] = image(hint, 200, 262);
  s.grid.rows = 6;   // the balloon over cells of row 2
  expect("a hint's balloon over the field's cells", checkScreen(s, fx.pics, words), "bubble", 1);
}

// A list of three rows, its selection bar on the second row, then above it.
void selection() {
  Fixture fx;
  const int bar = fx.pics.add({200, 20, 0, 0, {0, 0, 200, 20}, "images/bar.png"});
  SdlFrameRecord f;
  // The rows' ink: 12 rows from 2 below their tops (140-151 for the second).
  f.draws = {image(bar, 96, 135), text("Tess", 100, 100), text("Empty", 100, 138), text("Empty", 100, 176)};
  expect("a bar on its row", checkScreen(fx.screen(f), fx.pics, fx.words), "select", 0);
  f.draws[0].y = 128;
  expect("a bar above its row", checkScreen(fx.screen(f), fx.pics, fx.words), "select", 1);
  f.draws[0].y = 150;
  expect("a bar below its row", checkScreen(fx.screen(f), fx.pics, fx.words), "select", 1);
}

void lists() {
  std::vector<std::string> errors;
  Tolerated a = parseTolerated("# comment\nwide */loading edge images/x.png | it pans\nnarrow * edge y\n", true, errors);
  if (a.entries.size() != 1 || errors.size() != 1 || !a.match("wide story-1-1/loading edge images/x.png") ||
      a.match("narrow story-1-1/loading edge images/x.png")) {
    ++failures;
    std::fprintf(stderr, "FAIL the accepted list: %zu entries, %zu errors\n", a.entries.size(), errors.size());
  }
  Tolerated p = parseTolerated("narrow a/b words text \"Buy [x]?\" under images/y.png\n", false, errors);
  p.exact = true;
  if (!p.match("narrow a/b words text \"Buy [x]?\" under images/y.png") || p.match("narrow a/b words")) {
    ++failures;
    std::fprintf(stderr, "FAIL the pending list matches lines exactly\n");
  }
}

}  // namespace

int main() {
  edges();
  clicks();
  words();
  cells();
  clashes();
  spacing();
  spills();
  hints();
  selection();
  lists();
  if (failures) std::fprintf(stderr, "%d layout check cases failed\n", failures);
  else std::printf("layout check: every planted fault found, none where there is none\n");
  return failures ? 1 : 0;
}
