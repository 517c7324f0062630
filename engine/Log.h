#pragma once
// The debug log: every line is kept in memory (tests and the script runner's dump read it)
// and echoed to standard error when echo is on.
#include <functional>
#include <string>
#include <vector>

namespace eng {

struct LogLine {
  std::string tag;
  std::string text;
};

class Log {
 public:
  static void debug(const std::string& tag, const std::string& text);
  // A problem the player would never see but a developer must (missing file, bad data).
  static void error(const std::string& text);
  // Logs an error only the first time this key is reported in the process.
  static void errorOnce(const std::string& key, const std::string& text);
  // A problem the person running the game must hear of even without the log's echo (progress
  // that will not be kept): logged as an error and, the first time this key is reported in the
  // process, told to the warning sink as one line.
  static void warnOnce(const std::string& key, const std::string& text);
  // Where warnings go: standard error unless set (the program points it at its own error
  // stream); an empty function restores standard error.
  static void setWarningSink(std::function<void(const std::string&)> sink);

  // A copy, so a reader never races a thread that logs (the ad service's callbacks may).
  static std::vector<LogLine> lines();
  static std::vector<std::string> errors();
  static void clear();
  static void setEcho(bool on);
};

// printf-style formatting into a std::string.
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

}  // namespace eng
