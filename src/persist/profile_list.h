// "profileList.data" in the save folder: the five profile slots and the
// selected one.
#pragma once
#include <string>

constexpr int PROFILE_SLOTS = 5;

extern int maxProfile;        // always PROFILE_SLOTS
extern int totalProfile;      // slots in use
extern int currProfileNo;     // 1-based selected slot, 0 none
extern std::string currProfileName;
extern std::string arrProfileName[PROFILE_SLOTS];
extern int arrProfileValue[PROFILE_SLOTS];

std::string profileListPath();

void initProfileList();
void setDefaultProfileList();
void saveProfileList();
void loadProfileList();
// Each loading screen: re-reads the list and the battle-button flag of the
// current profile.
void selectLastProfile();
