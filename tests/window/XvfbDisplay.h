#pragma once
// A private X server for a test: Xvfb on a display number it picks itself (-displayfd), so
// parallel tests never collide. Ended by its process id when the object goes.
#include <string>

#include "tests/app/Subprocess.h"

namespace testing_support {

class XvfbDisplay {
 public:
  // Empty path when Xvfb is not installed.
  static std::string findXvfb();

  explicit XvfbDisplay(const std::string& xvfb, int width = 1600, int height = 900);
  ~XvfbDisplay();
  XvfbDisplay(const XvfbDisplay&) = delete;
  XvfbDisplay& operator=(const XvfbDisplay&) = delete;

  bool ready() const { return !display_.empty(); }
  // ":N", or empty when the server did not come up (see error()).
  const std::string& display() const { return display_; }
  const std::string& error() const { return error_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
  std::string error_;
};

}  // namespace testing_support
