#pragma once
// The ad services a run can choose on the command line (--ads NAME):
//   desktop  DesktopAdService with fill (the default in a window)
//   nofill   DesktopAdService without fill: no banners, rewarded videos fail to load (in a
//            browser QuietAdService, which needs no thread: no banners, no video loads)
//   script   RecordingAdService: records calls, events only when a script says so
//   none     no service at all: every ad call is skipped
//   host     the service of the program that loaded the game as a library: the Android side,
//            reached through JNI (its JNI_OnLoad hands it over with setHostAdService)
#include <memory>
#include <optional>
#include <string_view>

#include "platform/ads/AdService.h"

namespace eng {

enum class AdServiceKind { Desktop, NoFill, Script, None, Host };

std::optional<AdServiceKind> adServiceKindFromName(std::string_view name);
// nullptr for None, and for Host when no host handed its service over. Install the result with
// eng::setAdService.
std::shared_ptr<AdService> makeAdService(AdServiceKind kind);

// The host's own ad service, kept for every launch of the game in this process (the library
// stays loaded while the game is started again). Any thread.
void setHostAdService(std::shared_ptr<AdService> service);
std::shared_ptr<AdService> hostAdService();

}  // namespace eng
