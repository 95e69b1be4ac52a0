// Inside the platform layer: date and path helpers for the backends.
#pragma once
#include <ctime>
#include <string>

std::string formatDate(const std::tm& t);   // "%d %b %Y", English months
std::string formatTime(const std::tm& t);   // "%H:%M:%S"
std::string stripTrailingSlash(std::string s);
// True when the resolved absolute path `real` is the folder `root` or lies
// inside it (a name that merely starts like it does not count).
bool isInsideFolder(const std::string& real, const std::string& root);
// Both backends' platformInit: SIGTERM, SIGINT, SIGHUP and SIGQUIT only mark the
// game as asked to end (sysEndRequested); the loop then leaves on its own.
// SIGPIPE is ignored too: a line to a closed standard output (a pipe whose
// reader stopped) is dropped, and the game plays on.
void catchEndSignals();
// The game's end for a lost display, as set by sysOnDisplayLost; 0 when none.
using DisplayLostEnd = int (*)();
DisplayLostEnd displayLostEnd();
// Prints the line to standard error the first time it comes in a run:
// a missing picture asked for every frame is named once.
void errorOnce(const std::string& line);
