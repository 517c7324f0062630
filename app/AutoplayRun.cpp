#include "app/AutoplayRun.h"

#include "autoplay/Autoplay.h"
#include "platform/headless/HeadlessLoop.h"

namespace app {

std::string runAutoplay(int firstLevel, int lastLevel) {
  eng::HeadlessLoop loop;
  autoplay::Driver driver([&loop] { loop.step(); });
  autoplay::Result result = autoplay::run(driver, firstLevel, lastLevel);
  if (result.ok) return "";
  return result.message.empty() ? std::string("the autoplay stopped") : result.message;
}

}  // namespace app
