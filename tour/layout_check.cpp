// The layout check on a small fixture: each kind of fault planted once on a
// screen of plain boxes, and the same screen without it, so a check that
// stops finding (or starts finding everything) fails here before the tour.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "layout.h"

namespace {

using namespace tour::layout;
using Kind = SdlDrawRecord::Kind;

// Pictures of one opaque box each in a clear cell.
class BoxPictures : public Pictures {
 public:
  struct Pic {
    int w, h;
    float hx, hy;
    Box solid;
    std::string path;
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
    return x >= b.x0 && x < b.x1 && y >= b.y0 && y < b.y1;
  }

 private:
  std::map<int, Pic> pics_;
  int next_ = 1;
};

SdlDrawRecord image(int img, float x, float y, int frame = 0) {
  SdlDrawRecord d;
  d.kind = Kind::Image;
  d.image = img;
  d.frame = frame;
  d.x = x;
  d.y = y;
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
  lists();
  if (failures) std::fprintf(stderr, "%d layout check cases failed\n", failures);
  else std::printf("layout check: every planted fault found, none where there is none\n");
  return failures ? 1 : 0;
}
