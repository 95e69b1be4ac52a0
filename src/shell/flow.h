// The game's flow as the floors below the app call it: the scene changes,
// the level flow of the statistics panel, the frame's input step and the
// scenes beside the battle. The app fills the table in at start-up; no
// scene, panel or menu includes the app, and the battle and the saves
// include no scene beside them.
#pragma once

// continueLevel kinds.
constexpr int CONTINUE_RESUME = 1;   // enter the scene of the saved progress
constexpr int CONTINUE_NEXT = 2;     // start the next level of the mode

// The answer of a rejected scene request or of "no next level".
constexpr int SCENE_NONE = -25;

struct GameFlow {
  // Scenes: enter one (a rejected request does nothing), continue the saved
  // progress or the next level, back to the main menu, release the assets
  // of every scene.
  void (*gotoScene)(int scene) = nullptr;
  void (*continueLevel)(int kind) = nullptr;
  void (*returnToMainMenu)() = nullptr;
  void (*unloadAllAssets)() = nullptr;

  // The statistics panel's level flow: the level table's next position
  // (2 when a battle follows, else SCENE_NONE), the mode's completion, the
  // won level and the way on.
  int (*advanceLevel)(int season, int level, int resumeName, int resumeStateValue) = nullptr;
  int (*checkModeCompleted)() = nullptr;
  void (*setLevelWon)() = nullptr;
  void (*finishMode)() = nullptr;
  void (*goToNextLevel)() = nullptr;

  // The frame's input step: the mouse to whatever screen takes it, and the
  // global hotkeys.
  void (*mouseInput)() = nullptr;
  void (*hotKeys)() = nullptr;

  // The scenes beside the battle as its panels, buttons and objects reach
  // them: back to the main menu through the loading screen; the options
  // panel; the garden's or the pen's save as the player leaves it; the
  // biography book on a boar, or on the weapons over the weapon-choice panel
  // (whether it shows, and its frame there); the guide book (opened, and its
  // frame over that panel); a trophy's check; the main menu's pictures
  // brought up to date with the profile; whether a menu panel shows.
  // Until the app fills them in (a floor run alone, as the tests run it),
  // they do nothing and nothing shows.
  void (*leaveToMainMenu)() = [] {};
  void (*showOptions)() = [] {};
  void (*savePlace)() = [] {};
  void (*openBioBookOnBoar)(int kind) = [](int) {};
  void (*openBioBookOnWeapons)() = [] {};
  bool (*bioBookShows)() = [] { return false; };
  void (*bioBookFrame)() = [] {};
  void (*openGuideBook)() = [] {};
  void (*guideBookFrame)() = [] {};
  void (*checkTrophy)(int trophy) = [](int) {};
  void (*refreshMainMenu)() = [] {};
  bool (*menuPanelShows)() = [] { return false; };
};

// Filled in once by the app's start-up, before the first frame.
extern GameFlow gameFlow;
