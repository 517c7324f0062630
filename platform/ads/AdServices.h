#pragma once
// The ad services a run can choose on the command line (--ads NAME):
//   desktop  DesktopAdService with fill (the default in a window)
//   nofill   DesktopAdService without fill: no banners, rewarded videos fail to load
//   script   RecordingAdService: records calls, events only when a script says so
//   none     no service at all: every ad call is skipped
#include <memory>
#include <optional>
#include <string_view>

#include "engine/HostBridge.h"

namespace eng {

enum class AdServiceKind { Desktop, NoFill, Script, None };

std::optional<AdServiceKind> adServiceKindFromName(std::string_view name);
// nullptr for None. Install the result with eng::setHostBridge.
std::shared_ptr<HostBridge> makeAdService(AdServiceKind kind);

}  // namespace eng
