#pragma once
// Sizes of system-font label text, in design units (pixels at the label's point size). They are
// the numbers the desktop backend gets from SDL2_ttf for the same font file and point size, so a
// label lays out the same headless and in a window. Main thread only.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct TextSize {
  float width = 0;
  float height = 0;
  constexpr bool operator==(const TextSize&) const = default;
};

// The whole point size text of this size is drawn at: rounded to the nearest integer, as the
// renderer takes whole sizes. 0 for sizes below half a point or not a number (nothing drawn).
int fontPointSize(float size);

// A label's lines: the text split at every '\n' (so a trailing '\n' adds an empty last line).
std::vector<std::string_view> splitTextLines(std::string_view utf8Text);

// Width: the widest line (pen travel with kerning, widened to any glyph ink that sticks out).
// Height: one line's height (TTF_FontHeight); each further line adds a line skip.
// Bad UTF-8 bytes each measure as one replacement character. Uses FontLibrary::shared().
TextSize measureText(const std::string& family, float size, bool bold, const std::string& utf8Text);

}  // namespace eng
