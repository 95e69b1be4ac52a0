// Marks a callee whose real behaviour is not built yet: it says so once.
#pragma once
#include <string>

void pendingNote(const char* function, const std::string& what);
// Forgets which notes were printed, so a fresh test harness sees them again.
void pendingForget();
#define PENDING(what) ::pendingNote(__func__, what)
