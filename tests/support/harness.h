// The scenario harness: a fresh working folder and save root, the real
// start-up on the headless backend, stepping the real loop, the scenes a
// test starts from, and cases run in child processes of one prepared start.
//
// The game's globals are fresh once per process: the harness starts the game
// at most once in a process and refuses a second start-up. A test of many
// cases prepares its start once and runs each case with inChild().
#pragma once
#include <functional>
#include <string>

#include "platform/headless/headless.h"

namespace ff {

// A start the suite's runner may make once for many tests (see
// tests/support/main.cpp): the two first statements of a test,
// `Harness h;` then `h.toMainMenu();` or `ff::toMainMenuWithProfile(h);`.
enum class PreparedStart { None, MainMenu, MainMenuWithProfile };

class Harness {
 public:
  // Makes a temporary working folder with the generated art (images/,
  // sounds/, cutscene/) and setting/ linked in from the built game folder,
  // a temporary save root as $XDG_DATA_HOME, resets the headless backend
  // and changes into the working folder.
  Harness();
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  const std::string& workDir() const { return work_; }
  const std::string& saveRoot() const { return saveRoot_; }
  // Where the game keeps profiles: saveRoot + "/Quillnest Entertainment/Farrowfield/".
  std::string savePath() const;

  // The real start-up; a second one in the same process stops the run with
  // a message (the globals would not be fresh).
  void startup();
  // Start-up, the splash and the whole first-run loading: the main menu shows.
  void toMainMenu();
  // toMainMenu, then the level entered as the level control enters it
  // (enterScene(LEV_UTAMA)) with the fight running: no preparation, pause or
  // tutorial step.
  void toLevel(int mode, int season, int level);
  // Replaces the setting/ link with a private copy of the built level data,
  // for tests that write level files of their own; gives its path. Call it
  // before whatever reads the files.
  std::string privateSetting();
  // Replaces the links to the built art with empty folders: every picture
  // and sound is then missing, and a start costs only its frames.
  void withoutArt();
  bool step(int passes = 1);      // passes of the loop; false once it ended
  // The opening video after the logos is clicked past at its first frames
  // (a click on the video, as a player skips it), so a start costs what it
  // did when the video was a card; a test that wants to see it asks for it
  // before the splash ends, and clicks past it itself.
  void watchOpening() { watchOpening_ = true; }
  // Steps until cond() holds (checked before each pass); the passes taken,
  // or -1 when maxPasses ran out or the loop ended first.
  int runUntil(const std::function<bool()>& cond, int maxPasses);
  int shutdown();                 // what follows the loop
  bool ended() const { return ended_; }
  // In a test started from a prepared start, this harness stands for the
  // prepared one and its first start is made already: true (once) when
  // `start` is that one. Any other use of the harness first stops the run.
  bool takePrepared(PreparedStart start);

  // Files, relative to the working folder unless absolute.
  std::string readFile(const std::string& path) const;
  void writeFile(const std::string& path, const std::string& content) const;
  bool exists(const std::string& path) const;

 private:
  std::string abs(const std::string& path) const;
  void noStartPending() const;
  std::string oldCwd_, root_, work_, saveRoot_;
  std::string oldXdg_;
  bool hadXdg_ = false;
  bool ended_ = false;
  bool adopted_ = false;   // stands for the prepared harness: its folders are not its own
  bool watchOpening_ = false;
  int openingClickedAt_ = -1;   // the frame the click past the opening was scripted at
  void clickPastTheOpening();

  friend bool prepareStart(PreparedStart start);
  friend void restorePreparedFolders();
};

// For the runner. In the process that prepares `start` for many tests:
// makes the harness and the start; false (the reason on standard error)
// when the start did not come.
bool prepareStart(PreparedStart start);
// Before each test of it: the folders put back as the start left them, and
// the working folder entered again.
void restorePreparedFolders();
// In the child that runs one such test: the test's first Harness takes the
// prepared one, and its first start is made.
void armPreparedStart();
// The prepared harness and its folders gone (the preparing process ends).
void endPreparedStart();

// The built game folder (generated art and level data).
std::string gameDir();

// Puts the globals in a running fight of the given mode and level, with no
// pause and no tutorial step (nothing is set up on the field).
void runningBattle(int mode, int season, int level);

// Runs body in a child process: a copy of this one as it stands, so each
// case starts from what the test prepared, with globals no other case has
// touched. The child's failed checks are reported here under `name`, as is
// a child that crashes.
void inChild(const std::string& name, const std::function<void()>& body);

// Runs body in a child process that may end itself early (a kill armed in
// the file layer): its exit status, 0 when the body returned, -1 when it
// died of a signal. Its checks are not reported; the caller looks at what
// it left.
int childStatus(const std::function<void()>& body);

}  // namespace ff
