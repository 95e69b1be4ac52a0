// The headless backend's controls: virtual clock, scripted input and
// dialogs, and the record of everything drawn. Tests and benchmarks only.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace hl {

enum class Draw { Clear, Image, Rect, Line, Text };

struct DrawRecord {
  Draw kind = Draw::Clear;
  int image = 0, frame = 0;
  std::string path;          // the image's file, for readable assertions
  float x = 0, y = 0, w = 0, h = 0, x2 = 0, y2 = 0;
  float rotation = 0, sx = 1, sy = 1, alpha = 1;
  int blend = 3, r = 255, g = 255, b = 255;
  std::string text;
};

struct DisplayOpen {
  int width, height, depth, hz;
  long long atMs;   // virtual time of the call
  int atFrame;   // flips before the call
};

// Puts the backend back to its start state (clock 0, no script, no records).
void reset();

// --- clock ---------------------------------------------------------------
long long now();             // virtual milliseconds (64-bit: never wraps)
void advance(int ms);        // as a sleep would
// Wall-clock date and time at virtual time 0; it moves with the clock.
void setWallClock(int year, int month, int day, int hour, int minute, int second);
// When true, a synced flip in full screen waits for the next 60 Hz retrace
// on the virtual clock. Off by default: frames then cost only their sleeps.
void setRetraceWait(bool on);

// --- frames and drawing --------------------------------------------------
int frame();                                  // flips so far
const std::vector<DrawRecord>& current();     // drawn since the last flip
const std::vector<DrawRecord>& lastFlipped(); // the frame last presented
// Keep every presented frame (off by default).
void keepFrames(bool on);
const std::vector<std::vector<DrawRecord>>& keptFrames();
const std::vector<DisplayOpen>& displayOpens();
// Off: draws leave no record (current(), lastFlipped() and the kept frames
// stay empty) and cost only what pixels they compose. On by default; for
// runs that never look at the records.
void recordDraws(bool on);

// --- input script ----------------------------------------------------------
// Events take effect at the flip that begins frame `atFrame` (frame() ==
// atFrame afterwards), so the game sees them during that frame.
void mouseMoveAt(int atFrame, int x, int y);
void clickAt(int atFrame, int x, int y, int button = 1);   // press; release a frame later
void pressAt(int atFrame, int x, int y, int button = 1);   // press only
void releaseAt(int atFrame, int button = 1);
void keyAt(int atFrame, int vk);                           // press; release a frame later
void keyDownAt(int atFrame, int vk);
void keyUpAt(int atFrame, int vk);
void charAt(int atFrame, int ch);
void wheelAt(int atFrame, int steps);
// A close request of the window, seen by sysAppTerminate from that frame on.
void closeRequestAt(int atFrame);
// Answers for sysConfirm, used in order; with none queued the answer is Cancel.
void pushConfirm(bool ok);
const std::vector<std::string>& confirmPrompts();
// The one-button boxes shown (sysAlert), as "title: text".
const std::vector<std::string>& alerts();
// The flip that would begin frame `atFrame` throws std::bad_alloc instead,
// as an allocation that fails in the middle of a frame (once; 0 disarms).
void outOfMemoryAtFlip(int atFrame);
// The same with another failure: a std::runtime_error, or (`standard`
// false) a thrown value that is no std::exception at all.
void faultAtFlip(int atFrame, bool standard = true);

// --- desktop and window ---------------------------------------------------
void setDesktop(int width, int height);
void setModes(const std::vector<std::pair<int, int>>& modes);
void setWindowActive(bool active);
const std::string& title();
const std::vector<std::string>& openedFolders();

// --- printed lines ----------------------------------------------------------
const std::vector<std::string>& printed();
bool printedLine(const std::string& line);   // printed exactly, at least once
// Lines to standard error (sysErrorPrint), recorded the same way.
const std::vector<std::string>& errors();
bool errorLine(const std::string& line);
// Echo of both kinds of lines to the real streams; on by default.
void echoToStdout(bool on);

// --- pictures ----------------------------------------------------------------
// On (the default): a loaded picture is checked whole but decoded only when
// its pixels are first read. Off: decoded at load, as the game does.
void decodePicturesWhenNeeded(bool on);

// --- pixels ---------------------------------------------------------------------
// On: every draw is also composed into a real frame by the game's own
// compositor (the SDL backend's, the same picture SDL's software renderer
// makes), and each flip keeps the frame it shows. Off by default: a frame
// then costs nothing beyond its record.
void composePixels(bool on);
// The frame shown by the last flip, 0xFFRRGGBB, row after row
// (shownWidth() x shownHeight()); empty before the first flip with pixels on.
const std::vector<uint32_t>& shownFrame();
int shownWidth();
int shownHeight();
// One pixel of it; 0 outside.
uint32_t shownPixel(int x, int y);
// Compose on one band of rows (the default) or two, the second on a
// thread of its own.
void composeBands(int bands);
// On: the compositor's thread cannot be made, as when the system refuses
// one (the process limit, a small address space). Off again at reset.
void threadsFail(bool on);
// Milliseconds spent composing so far (for benchmarks).
double composedMs();

}  // namespace hl
