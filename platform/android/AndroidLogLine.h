#pragma once
// One line of the game's echoed log ("[tag] text", engine/Log.cpp) as the Android log wants it:
// its own tag, and error priority for the "error" tag, debug for the rest. A line of other
// text (a library writing to standard error) keeps the fallback tag.
#include <string>
#include <string_view>

namespace eng::android {

struct AndroidLogLine {
  bool error = false;
  std::string tag;
  std::string text;
};

AndroidLogLine androidLogLine(std::string_view line, std::string_view fallbackTag);

}  // namespace eng::android
