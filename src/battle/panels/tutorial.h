// The tutorial scripts, their hint pointer and the extra ground pictures of
// the tutorial levels.
#pragma once
#include <string>
#include <vector>

#include "shell/asset_action.h"
#include "shell/game_state.h"

struct TMouseTester;

// Extra ground pictures some tutorial levels lay on the field.
struct TTutorAddOn {
  float xBGTambahan = 0, yBGTambahan = 0;   // the extra ground piece follows the field
  int imageBGTambahan = 0, isDrawBGTambahan = 0;
  float xPlantingArea = 0, yPlantingArea = 0;
  int imagePlantingArea = 0, isDrawPlantingArea = 0;
  float xPlantingMark = 0, yPlantingMark = 0;
  int imagePlantingMark = 0, isDrawPlantingMark = 0;
  float xHandle = 0, yHandle = 0;

  void update();
  void draw();
  void setPosition() {}
  static TTutorAddOn Generate();
};

// The hint picture with its arrow, the reminder beside seed bag 411 and the
// blink strip over the level points.
struct TTutorAnimPanah {
  float x = 0, y = 0;
  int image = 0;
  int isDraw = 0;
  int isDiklik = 0;
  int delayMuncul = -25;            // frames until the step moves on by itself; -25 none
  float xTutor2 = 0, yTutor2 = 0;
  int imageTutor2 = 0;
  int isDrawTutor2 = 0;
  int counterTampilTutor2 = 0;      // frames until the reminder shows; 0 off
  int delayMunculTutor2 = 0;        // frames until it hides again
  float xBag = 0, yBag = 0;
  int imageBag = 0;
  int currFrameBag = 0, maxFrameBag = 0;
  int isDrawBag = 0;

  void update();
  void update2();
  void draw();
  void init();
  void setTampilan(int mode, float px, float py, const std::string& direction);
  void setTampilan2(int mode, float px, float py, const std::string& direction);
  void resetTutor2();
  // The hint picture's click (the first levels of seasons 2 to 5).
  void cekMouseEvent(const TMouseTester& probe);
  // "LOAD", "LOAD_ADD_ON" or "UNLOAD".
  static void ImageKontrol(const std::string& command);
  static void ImageKontrol(AssetAction action) { ImageKontrol(action == AssetAction::Load ? "LOAD" : "UNLOAD"); }
  // A fresh pointer at (x, y) replaces tutor_AnimPanah.
  static void Generate(float x = 0, float y = 0);
};
extern TTutorAddOn tutor_AddOn;
extern TTutorAnimPanah tutor_AnimPanah;

// Tutorial progress; isTutorNext and tutorStep (shell/game_state.h) are
// kept in the profile.
extern int tutorStepCount;
// The pointer's reminder countdown (tutor_AnimPanah.counterTampilTutor2).
extern int& counterTampilTutor2;

// Codes of the gate and the events that are no item.
constexpr int TUTOR_COUNTDOWN = 0;       // the pointer's own countdown ran out
constexpr int TUTOR_HINT_CLICK = 5107;   // the hint picture clicked
constexpr int TUTOR_STRIP_DONE = 6456;   // the blink strip reached its end

// The seed bags the level's tutorial has the player take (story 1-1: the
// Star Fruit's); none on a level without one.
std::vector<int> tutorSeedBags();

void startTutor();
void nextTutorStep();
// Runs the current step of the level's script (battle scene only).
void showTutorStep();
// The tutorial gate: 1 when the action (column, row first; -1, -1 off the
// field) may go ahead. The action a step waits for also advances it.
int isTutorActionAllowed(int column, int row, int code);
// Game events report here; the step waiting for one goes on.
void triggerTutorStep(int column, int row, int code);
void showTutorArrow(int mode, float x, float y, const std::string& direction);
void hideTutorArrow();
void generateTutorAddOn();
// The level has ground pictures of its own, drawn under the top panel.
bool levelHasTutorAddOn();
// A level set up afresh (or restored without a script of its own) keeps
// nothing of an earlier script: the step ends and the pointer hides.
void clearTutorState();
