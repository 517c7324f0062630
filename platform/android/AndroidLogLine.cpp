/*
 * Splits a "[tag] text" line at the first "] " and returns other lines whole under the fallback
 * tag.
 */
#include "platform/android/AndroidLogLine.h"

namespace eng::android {

AndroidLogLine androidLogLine(std::string_view line, std::string_view fallbackTag) {
  const size_t close = line.find("] ");
  // The shortest tagged line is "[a] ", four characters; "[] x" puts close at 1, an empty tag, and
  // falls back.
  if (line.size() < 4 || line.front() != '[' || close == std::string_view::npos || close == 1)
    return {false, std::string(fallbackTag), std::string(line)};
  AndroidLogLine out;
  out.tag = std::string(line.substr(1, close - 1));
  out.text = std::string(line.substr(close + 2));
  out.error = out.tag == "error";
  return out;
}

}  // namespace eng::android
