// Time, randomness, dialogs and the process's place in the desktop.
#pragma once
#include <string>

// Starts and stops every platform module (drawing, sound, input, files,
// loaders, video).
void platformInit();
void platformShutdown();

// Milliseconds since the start, 64-bit: a run of any length never wraps.
long long sysMillisecs();
void sysDelay(int ms);
std::string sysCurrentDate();   // "%d %b %Y" with English months: "14 Dec 2026"
std::string sysCurrentTime();   // "%H:%M:%S"

void sysSeedRandom(int seed);
int sysRandomInt(int lo, int hi);              // inclusive both ends
float sysRandomFloat(float lo = 0.0f, float hi = 1.0f);

// Close request of the window since the last call (consumed).
bool sysAppTerminate();
// A terminate signal (SIGTERM, SIGINT, SIGHUP or SIGQUIT) has arrived: nobody is
// there to answer a box, so the game leaves as after a confirmed close.
bool sysEndRequested();
// The display went away under the game (its X server ended): nothing can be
// drawn or answered again, so `end` runs at once in its place (the game's
// own end, saving as after a terminate signal) and the process exits with
// the status it returns.
void sysOnDisplayLost(int (*end)());
// OK/Cancel box; true for OK.
bool sysConfirm(const std::string& text);
// A box with one button, for what the player must read before the game
// ends; it needs no window. Where no box can be shown it returns at once
// (say it on standard error as well).
void sysAlert(const std::string& title, const std::string& text);
// Opens a local folder in the file browser; no shell is involved.
void sysOpenFolder(const std::string& path);
// One developer line to standard output.
void sysDebugPrint(const std::string& line);
// One line for the player or maintainer to standard error: what is missing
// or damaged.
void sysErrorPrint(const std::string& line);
void sysAppTitle(const std::string& title);
int sysDesktopWidth();
int sysDesktopHeight();
// Non-zero while the game window is the active window.
int GetActiveWindow();
// The per-user application-data folder ($XDG_DATA_HOME, else
// $HOME/.local/share), without a trailing "/"; "" when neither is set
// (a variable that is not an absolute path, or is the file-system root
// itself, counts as unset).
std::string sysUserDataFolder();
