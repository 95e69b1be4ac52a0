// Hint balloons over crops and animals (what the crop or animal needs).
#pragma once
#include <memory>

#include "platform/lst.h"

struct TBallonTextPlant {
  float x = 0, y = 0;
  int image = 0;
  int currFrame = 0;
  int maxframe = 25;
  int noBaris = 0, noKolom = 0;   // the owner's cell (a pen animal: its slot)
  int isDraw = 0;
  int tipe = 0;                   // balloon kind, 911-972

  // A balloon 60 pixels above (x, y), appended to ballonTextPlant_List;
  // shown at once in the pens, elsewhere hidden until its owner shows it.
  static std::shared_ptr<TBallonTextPlant> Generate(int noBaris, int noKolom, float x, float y, int kind);
  void resetTipe(int kind);
  void update();
  void draw();
  void hapus();
};

extern TList<TBallonTextPlant> ballonTextPlant_List;

// The picture of a balloon kind, loaded on first use (0 for an unknown kind).
int balloonPicture(int kind);
// Whether the kind is a balloon's, its picture there or not.
bool isBalloonKind(int kind);
// Releases the pictures of kinds 911 to 952; the cutter and milker stay.
void UnloadBallonText();
