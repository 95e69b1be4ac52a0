// The growth step the battle's crops and the garden's share.
#pragma once

// A crop is planted (or a seedling set under its pot): it keeps the growth
// time its file gives, takes a third of it for each of the three steps to
// come, and plays eight frames from where its strip stands.
template <class Crop>
void startCropGrowth(Crop& crop) {
  crop.growTimeORI = crop.growTime;
  crop.growTime = crop.growTime / 3.0f;
  crop.growCounter = crop.growTime;
  crop.maxFrame = crop.currFrame + 8;
}
