// The full-screen frozen overlay the Watermelon Frozen leaves behind.
#pragma once

struct TFrozenMaskedEffect {
  float x = 0, y = 0;
  int image = 0;                   // read from the weapon's slot each frame
  int isDraw = 0;
  float delayHilangTime = 3.0f;    // game seconds before fading
  float delayHilangCounter = 3.0f;
  float currWaktuGame = 0.0f;      // the game clock seen last frame
  float fadePoint = 1.0f;          // alpha

  // A hidden overlay at (wideOffsetX() + x, y); it becomes frozenMaskedEffect.
  // The picture is the weapon loader's: it is never loaded or released here.
  static TFrozenMaskedEffect& Generate(float x, float y);
  // Each battle frame: holds 3 game seconds, then fades out in 20 frames.
  void update();
  void draw();
};

extern TFrozenMaskedEffect frozenMaskedEffect;

// The slot of the overlay picture (Watermelon Frozen's weapon set).
constexpr const char* kFrozenMaskStem = "bg_maskeffect_frozen";
