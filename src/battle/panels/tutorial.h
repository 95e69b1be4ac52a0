// The tutorial scripts and their arrow.
#pragma once

struct TTutorAddOn {
  void update();
};
struct TTutorAnimPanah {
  void draw();
  void update();
  void update2();
  // A fresh arrow replaces tutor_AnimPanah.
  static void Generate();
};
extern TTutorAddOn tutor_AddOn;
extern TTutorAnimPanah tutor_AnimPanah;

// Tutorial progress, kept in the profile.
extern int isTutorNext;
extern int tutorStep;

void startTutor();
void generateTutorAddOn();
