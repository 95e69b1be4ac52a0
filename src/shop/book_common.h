// What the trophy room and the books share: their layout kind, the one
// panel music slot, the light-blended highlight and the digit fields.
#pragma once
#include <cstddef>
#include <string_view>

struct AssetRow;

// 2 in the wide layout, 1 otherwise (the loaders' kind).
int bookLayout();
// A row loaded while its slot is empty, handle at its centre; its handle.
int bookCentred(const AssetRow& r);
// The row's slot, 0 while not loaded.
int bookSlot(const AssetRow& r);
// bgmPanel holds this music: another panel's is given back first.
void loadBookMusic(std::string_view path);
void releaseBookMusic();
// The music channel stopped, then `sound` played on it.
void playBookMusic(int sound);
// A background given back must not stay the current one.
void giveBackBackground(int image);
// The side pictures of the wide layout.
void drawBookSides(int left, int right);
// A button or entry at its place, lit a second time while `lit`.
void drawBookButton(int image, int x, int y, int frame, bool lit);
// Backgrounds from their top left (the side pictures, named by their slots,
// only in the wide layout: kind 2), everything else from its middle.
void loadBookRows(const AssetRow* rows, size_t n, int kind, std::string_view leftSlot, std::string_view rightSlot);

void setCurrentBackground(int image);
bool isWideLayout();
// A panel placed at (x, y) on its background and side pictures; the
// background becomes the current one when `current`.
template <class P>
void placeBookPanel(P& p, float x, float y, int background, int left, int right, bool current) {
  p.x = x;
  p.y = y;
  p.image = background;
  if (current) setCurrentBackground(background);
  p.imageWSKiri = isWideLayout() ? left : 0;
  p.imageWSKanan = isWideLayout() ? right : 0;
  p.isMuncul = 0;
}

// A row of up to 7 digit places written right-aligned; places left of the
// number are hidden.
struct DigitField {
  static constexpr int MAX = 7;
  int digit = 0;   // places used
  float x[MAX] = {}, y[MAX] = {};
  int image[MAX] = {}, currFrame[MAX] = {}, isTampil[MAX] = {};

  // `n` places from (x0, y0), each next one `step` to the right, all hidden.
  void layout(int n, float x0, float y0, float step, int picture);
  void hide();
  // The decimal digits of n from the last place back; a negative n shows
  // 0, a longer one keeps its last digits.
  void write(int n);
  // Place p (1-based) shows `cell` of `picture`.
  void show(int p, int cell, int picture);
  void draw() const;
};
