#include "platform/ads/AdServices.h"

#include "platform/ads/DesktopAdService.h"
#include "platform/ads/RecordingAdService.h"

namespace eng {

std::optional<AdServiceKind> adServiceKindFromName(std::string_view name) {
  if (name == "desktop") return AdServiceKind::Desktop;
  if (name == "nofill") return AdServiceKind::NoFill;
  if (name == "script") return AdServiceKind::Script;
  if (name == "none") return AdServiceKind::None;
  return std::nullopt;
}

std::shared_ptr<HostBridge> makeAdService(AdServiceKind kind) {
  switch (kind) {
    case AdServiceKind::Desktop: return std::make_shared<DesktopAdService>();
    case AdServiceKind::NoFill: return std::make_shared<DesktopAdService>(DesktopAdService::Fill::None);
    case AdServiceKind::Script: return std::make_shared<RecordingAdService>();
    case AdServiceKind::None: break;
  }
  return nullptr;
}

}  // namespace eng
