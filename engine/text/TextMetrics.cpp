/*
 * Rounds label sizes, splits label text into lines and forwards measuring to the shared
 * FontLibrary.
 */
#include "engine/text/TextMetrics.h"

#include <algorithm>
#include <cmath>

#include "engine/text/FontLibrary.h"

namespace eng {

int fontPointSize(float size) {
  // The cap only keeps the conversion defined; no label comes near it.
  constexpr float kLargest = 100000;
  // Negated so that NaN, which fails this comparison, returns 0 too instead of reaching lround.
  if (!(size >= 0.5f)) return 0;
  return static_cast<int>(std::lround(std::min(size, kLargest)));
}

// The views point into the caller's text, which must outlive them. Empty text gives one empty
// line.
std::vector<std::string_view> splitTextLines(std::string_view utf8Text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t nl = utf8Text.find('\n'); nl != std::string_view::npos; nl = utf8Text.find('\n', start)) {
    lines.push_back(utf8Text.substr(start, nl - start));
    start = nl + 1;
  }
  lines.push_back(utf8Text.substr(start));
  return lines;
}

TextSize measureText(const std::string& family, float size, bool bold, const std::string& utf8Text) {
  return FontLibrary::shared().measure(family, size, bold, utf8Text);
}

}  // namespace eng
