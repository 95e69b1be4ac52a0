// The tutorial scripts and their arrow.
#include "battle/panels/tutorial.h"

#include "battle/panels/start_texts.h"
#include "persist/progress_slots.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/pending.h"

TTutorAddOn tutor_AddOn;
TTutorAnimPanah tutor_AnimPanah;
void TTutorAddOn::update() { PENDING("tutorial"); }
void TTutorAnimPanah::draw() { PENDING("tutorial arrow"); }
void TTutorAnimPanah::update() { PENDING("tutorial arrow"); }
void TTutorAnimPanah::update2() { PENDING("tutorial arrow"); }
void TTutorAnimPanah::cekMouseEvent(const TMouseTester&) { PENDING("tutorial hint click"); }

int isTutorNext = 0;
int tutorStep = 0;
int counterTampilTutor2 = 0;
void TTutorAnimPanah::Generate() { PENDING("tutorial arrow"); tutor_AnimPanah = TTutorAnimPanah(); }
void TTutorAnimPanah::ImageKontrol(AssetAction) { PENDING("tutorial pictures"); }

void startTutor() {
  PENDING("tutorial: scripted levels start their texts at once");
  // A fresh level's script stands at its first step (no script shows yet).
  if (isLoadLevel == 0) {
    tutorStep = 1;
    isTutorActive = 0;
    isTutorNext = 0;
  }
  if (currLevelName != LEV_UTAMA) return;
  bool scripted = (currGameMode == MODE_BATTLE && currLevel == 1 && (currSublevel == 3 || currSublevel == 7)) ||
                  (currGameMode == MODE_EXTRAGAMES && currModeExtra == MODE_EXTRA_3);
  if (scripted) animTextPlay.isPlaying = 1;
}
int isTutorActionAllowed(int, int, int) {
  PENDING("tutorial gate");
  return 1;
}
void triggerTutorStep(int, int, int) { PENDING("tutorial steps"); }
void nextTutorStep() { PENDING("tutorial steps"); }
void generateTutorAddOn() { PENDING("tutorial add-on"); }
