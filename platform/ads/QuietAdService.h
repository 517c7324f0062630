#pragma once
// An ad service with nothing to show, that needs no thread: every call is taken and does
// nothing, the banner height is 0, and no rewarded video ever loads, so the levels behind a
// video stay open, as when no video loaded. The game in a browser uses it for "nofill" (a page
// has no threads for the desktop service's timers, and reaches no ad network).
#include "engine/HostBridge.h"

namespace eng {

class QuietAdService : public HostBridge {
 public:
  bool callVoid(const char* method, const char* signature) override { return true; }
  bool callVoidInt(const char* method, const char* signature, int arg) override { return true; }
  std::optional<std::string> callString(const char* method, const char* signature) override;
};

}  // namespace eng
