// Marks a callee whose real behaviour is not built yet: it says so once.
#pragma once
#include <string>

void pendingNote(const char* function, const std::string& what);
#define PENDING(what) ::pendingNote(__func__, what)
