#pragma once
// The `cooking` program: the command line, then a headless run or a window.
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace app {

// Returns the process exit code: 0 done, 1 a step or the window failed, 2 a bad command line or
// a script line that cannot be understood, 3 the window was closed before the script or the
// autoplay ended (kWindowClosed, app/GameHost.h).
int runCooking(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace app
