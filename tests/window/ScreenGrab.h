#pragma once
// Takes a picture of an X display's whole screen (what a person would see), as the test's
// outside view of the game's window.
#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

struct ScreenPicture {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // 0xRRGGBB, rows top to bottom
  uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]; }
  // Distinct colours inside a rectangle (a blank or single-colour window has 1).
  size_t distinctColours(int x, int y, int w, int h) const;
  bool savePng(const std::string& path) const;
};

// Empty picture (width 0) with `error` set when the display cannot be read.
ScreenPicture grabScreen(const std::string& display, std::string& error);

}  // namespace testing_support
