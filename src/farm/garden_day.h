// The wall-clock "day" of the garden's crops, the dwarf's hire and the pens'
// animals: a holder's day is over once more than `limit` seconds of the time
// of day have passed since `dayCounter`, or the date has changed.
#pragma once
#include <string>

// Seconds of the current time of day.
int daySecondsNow();

// One update of a holder's day. `selisih` gets the seconds passed and
// `tahunBaru` today's date. When the day is over, prints why, sets
// `tahunAwal` = `tahunBaru` and returns true (the holder runs its day action).
// A clock set back on the same date ends the day too, so that nothing
// outlasts its limit.
bool dayRuleOver(int dayCounter, int limit, int& selisih, std::string& tahunAwal, std::string& tahunBaru);
