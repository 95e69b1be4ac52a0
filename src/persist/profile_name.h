// The rule every profile name obeys before it may name a folder.
#pragma once
#include <string>

// Letters and digits only, 1 to 10 of them, and not "Empty" in any case:
// such a name is always a plain child of the save folder.
bool isProfileNameSafe(const std::string& name);

// The developer's own profile: never offered by the menus, but an edited
// list may select it.
constexpr const char* DEV_PROFILE_NAME = "QuillDev";
// The slot name of a free slot, and the name of "no profile".
constexpr const char* FREE_SLOT_NAME = "Empty Profile";
constexpr const char* NO_PROFILE_NAME = "Empty";
