// The tutorial scripts and their arrow.
#include "battle/panels/tutorial.h"

#include "shell/pending.h"

TTutorAddOn tutor_AddOn;
TTutorAnimPanah tutor_AnimPanah;
void TTutorAddOn::update() { PENDING("tutorial"); }
void TTutorAnimPanah::draw() { PENDING("tutorial arrow"); }
void TTutorAnimPanah::update() { PENDING("tutorial arrow"); }
void TTutorAnimPanah::update2() { PENDING("tutorial arrow"); }

int isTutorNext = 0;
int tutorStep = 0;
void TTutorAnimPanah::Generate() { PENDING("tutorial arrow"); tutor_AnimPanah = TTutorAnimPanah(); }
void startTutor() { PENDING("tutorial"); }
void generateTutorAddOn() { PENDING("tutorial add-on"); }
