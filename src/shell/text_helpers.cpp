// Field splitting and the h:m:s durations of the garden and ranch.
#include "shell/text_helpers.h"

#include "platform/txt.h"

// Only the first character of sep separates, and an empty sep makes the whole text one field. A
// field closes at each separator and at the last character, so in "a::b" field 2 is "" and field 3
// is "b", while "a:" has field 1 "a" and no field 2.
std::string splitField(const std::string& text, int n, const std::string& sep) {
  if (n <= 0 || text.empty()) return "";
  const char s = sep.empty() ? '\0' : sep[0];
  int count = 0;
  std::string field;
  for (size_t i = 0; i < text.size(); ++i) {
    bool isSep = !sep.empty() && text[i] == s;
    if (!isSep) field += text[i];
    if (isSep || i + 1 == text.size()) {
      if (++count == n) return field;
      field.clear();
    }
  }
  return "";
}

// The fields are summed in 64 bits and then clamped to plus or minus 2147483647, so "1:2:3" gives
// 3600 + 120 + 3 = 3723.
int timeToSeconds(const std::string& text) {
  long long h = txtToInt(splitField(text, 1, ":"));
  long long m = txtToInt(splitField(text, 2, ":"));
  long long s = txtToInt(splitField(text, 3, ":"));
  long long total = h * 3600 + m * 60 + s;
  if (total > 2147483647LL) return 2147483647;
  if (total < -2147483647LL) return -2147483647;
  return static_cast<int>(total);
}

std::string secondsToTime(int seconds) {
  int h = seconds / 3600;
  int m = (seconds % 3600) / 60;
  int s = seconds % 60;
  return txtFromInt(h) + ":" + txtFromInt(m) + ":" + txtFromInt(s);
}

std::string dateDay(const std::string& date) { return splitField(date, 1, " "); }
std::string dateMonth(const std::string& date) { return splitField(date, 2, " "); }
std::string dateYear(const std::string& date) { return splitField(date, 3, " "); }
