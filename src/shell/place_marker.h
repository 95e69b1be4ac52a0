// The grid-cell highlight under the pointer.
#pragma once

struct TPlaceMarker {
  float x = 0, y = 0;               // the cell's top-left
  int noBaris = -1, noKolom = -1;   // -1 = no cell
  int image = 0;
  int tipe = 200;                   // the picture kind: 200 normal, 297 crosshair
  int isDiklik = 0;
  int isAllowDelay = 0;
  int isAllowCreateNinja = 0;       // the cell accepts a click
  int isDraw = 0;
  int isBolehTanam = 1;             // planting allowed on this cell

  // Sets up placeMarker: at (0, 0), no cell, the grid-marker picture.
  static void init();
  // 200: the grid marker; 297: the banana cannon's crosshair (the grid
  // marker while the crosshair is not loaded); other kinds change nothing.
  void gantiGambar(int kind);
  void draw();
};

extern TPlaceMarker placeMarker;
