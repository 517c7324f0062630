// Built instead of AutoplayRun.cpp when the tree has no autoplay library.
#include "app/AutoplayRun.h"

namespace app {

std::string runAutoplay(int, int, bool, const AutoplayExtras&) { return "this build has no autoplay"; }

}  // namespace app
