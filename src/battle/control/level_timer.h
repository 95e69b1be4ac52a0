// The level clock, the level timer (game seconds, waves, the lone-boar limit,
// running out, the clock bar and its star) and its save section.
#pragma once
#include <string>
#include <vector>

#include "battle/control/world.h"
#include "shell/asset_slots.h"

extern float waktuGame;          // remaining game seconds
extern float lamaGame;           // the level's full time
extern float batasWaktuSilver;   // the silver threshold (whole seconds)

struct SectionWriter;
struct SectionReader;

// Start values are what Generate gives before it knows the pictures, so a
// fight whose timer was never generated still counts game seconds.
struct TTimerGame {
  TWorld* world = &battleWorld;
  float xBG = 0, yBG = 0, xBGAwal = 0, yBGAwal = 0;
  float xFill = 0, yFill = 0, xFillAwal = 0, yFillAwal = 0, xFillAkhir = 0;
  float xFillTick = 0;                 // gold fill step per game second
  int image = 0, imageBG = 0, imageFill = 0;
  int enable = 1;
  int isRunOut = 0;                    // the level clock has run out at least once
  float frameRate = 55.0f;             // taken from delayTimer each update
  float delayTimer = 1000.0f;          // a game second ends when it reaches 0
  float xFrame = 0, yFrame = 0;
  int imageFrame = 0;
  float xFillSilver = 0, yFillSilver = 0, xFillSilverAwal = 0, yFillSilverAwal = 0;
  float xFillSilverAkhir = 0, xFillSilverTick = 0;
  int imageFillSilver = 0, isDrawFillSilver = 0;
  float xStar = 0, yStar = 0;
  int imageStar = 0, imageGoldStar = 0, imageSilverStar = 0, isDrawStar = 0;
  std::string tipeStar = "NONE";       // "NONE", "SILVER" or "GOLD"
  float xSmallStarSpinAnim = 0, ySmallStarSpinAnim = 0;
  int imageSmallStarSpinAnim = 0, currFrameSmallStarSpinAnim = 0, maxFrameSmallStarSpinAnim = 28;
  int isDrawSmallStarSpinAnim = 0, stepAnimSmallStarSpinAnim = 1;
  int isTimerPPU_On = 0;               // the lone-boar limit is armed
  int timerPPU_time = 120;             // its length in game seconds
  int timerPPU_counter = -25;          // seconds left; 0 expired, negative not running
  float xHandle = 0, yHandle = 0;
  int isDraw = 0;
  // The demonstration clock's own seconds (its world's clock); the battle
  // timer counts the globals of these names instead.
  float waktuGame = 300, lamaGame = 300, batasWaktuSilver = 0;

  void hapus() {}
  // Once per battle frame: counts, and draws the bar.
  void update();
  void draw();
  void drawFrame();
  void drawStar();
  void drawSmallStarSpinAnim();
  void updateSmallStarSpinAnim();
  void setSmallStarSpinAnim();
  static int dist(float x1, float y1, float x2, float y2);
  void cekMouseEvent() {}
  // The star a met harvest earns: gold while the silver fill stands.
  void setPosTimerStar();
  // Boar mania: gold once no crop is left.
  void setPosTimerStar_BM();
  // The boss level: gold when none was earned yet.
  void setPosTimerStar_510();
  // Developer aid: the arrow keys move the frame.
  void setPosition();
  // A timer for the world's clock as the set-up has just left it.
  static TTimerGame Generate(TWorld& world = battleWorld);
};
extern TTimerGame timerGame;

// Boar mania and the tenth extra game run without the clock's bar: the
// timer draws neither its bar nor its frame.
bool clockBarHidden();

// The timer's save section: the clock, the 17 timer fields, the
// statistics' gold time. X positions are kept in wide-layout coordinates.
void saveTimerGame(SectionWriter& out);
// Writes the stored fields into the timer the set-up made; a damaged
// section restores nothing. False when it was not restored.
bool loadTimerGame(SectionReader& in);

// The 17 fields of the section's second line, as stored.
struct TimerRecord {
  float xFill = 0, yFill = 0;
  int isRunOut = 0;
  float delayTimer = 0;
  float xFillSilver = 0, yFillSilver = 0, xStar = 0, yStar = 0;
  int isDrawStar = 0;
  std::string tipeStar;
  float xSmallStarSpinAnim = 0, ySmallStarSpinAnim = 0;
  int currFrameSmallStarSpinAnim = 0, isDrawSmallStarSpinAnim = 0, stepAnimSmallStarSpinAnim = 0;
  int timerPPU_counter = 0, isTimerPPU_On = 0;
};
// The record of a line; false for a line that is not one (field count,
// star kind, flags and steps outside their values).
bool parseTimerRecord(const std::string& line, TimerRecord& r);
std::string timerRecordLine(const TimerRecord& r);

// Shared pictures and sounds the first loading screen loads; each names
// the asset slot that holds its handle.
inline int& imageTimerFill = assetSlot("timerFill");
inline int& imageTimerStar = assetSlot("timerStar");
inline int& imageTimerFrame = assetSlot("timerFrame");
// The boss's laugh when the clock runs out on the final level (the boss
// kind's own sound).
inline int& soundBossGameover = assetSlot("gameover");
