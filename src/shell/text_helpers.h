// Small pure text helpers every reader of the game's files shares.
#pragma once
#include <string>

// The n-th (1-based) field of a separated record; "" when there is none.
// Two separators in a row enclose an empty field; a trailing separator
// opens none; fields are not trimmed.
std::string splitField(const std::string& text, int n, const std::string& sep);
// "h:m:s" to seconds; a text without ":" is hours alone.
int timeToSeconds(const std::string& text);
// Seconds to "h:m:s" without leading zeros ("0:3:0"); hours do not wrap.
std::string secondsToTime(int seconds);
// Day, month and year of a date text such as "14 Dec 2026".
std::string dateDay(const std::string& date);
std::string dateMonth(const std::string& date);
std::string dateYear(const std::string& date);
