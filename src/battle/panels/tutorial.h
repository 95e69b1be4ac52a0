// The tutorial scripts and their arrow.
#pragma once
#include "shell/asset_action.h"

struct TMouseTester;

struct TTutorAddOn {
  float xBGTambahan = 0;        // the extra ground piece follows the field
  int isDrawPlantingArea = 0;
  void update();
};
struct TTutorAnimPanah {
  void draw();
  void update();
  void update2();
  // The hint picture's click.
  void cekMouseEvent(const TMouseTester& probe);
  void ImageKontrol(AssetAction mode);
  // A fresh arrow replaces tutor_AnimPanah.
  static void Generate();
};
extern TTutorAddOn tutor_AddOn;
extern TTutorAnimPanah tutor_AnimPanah;

// Tutorial progress, kept in the profile.
extern int isTutorNext;
extern int tutorStep;
// Frames until the tutorial shows its reminder again (0 none).
extern int counterTampilTutor2;

void startTutor();
void generateTutorAddOn();
// The tutorial gate: 1 when the action (column, row first; -1, -1 off the
// field) may go ahead.
int isTutorActionAllowed(int column, int row, int code);
// The script moves to its next step.
void nextTutorStep();
// Game events report here; the step waiting for one goes on.
void triggerTutorStep(int column, int row, int code);
