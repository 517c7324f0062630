/*
 * Turns a service name into a kind and a kind into an ad service, and keeps the one service a host
 * may hand over. Desktop, NoFill and Script give a new object on each call, while Host shares the
 * stored one. That slot has its own mutex, and filling it installs nothing for the game.
 */
#include "platform/ads/AdServices.h"

#include <mutex>

#include "platform/ads/DesktopAdService.h"
#include "platform/ads/QuietAdService.h"
#include "platform/ads/RecordingAdService.h"

namespace eng {
namespace {

struct HostService {
  std::mutex lock;
  std::shared_ptr<AdService> service;
};
HostService& hostService() {
  static HostService held;
  return held;
}

}  // namespace

void setHostAdService(std::shared_ptr<AdService> service) {
  auto& held = hostService();
  std::lock_guard guard(held.lock);
  // The replaced service ends up in the parameter, which outlives the guard, so its destructor
  // runs after the lock is released.
  held.service.swap(service);
}

std::shared_ptr<AdService> hostAdService() {
  auto& held = hostService();
  std::lock_guard guard(held.lock);
  return held.service;
}

// Names match exactly, case included. An unknown name gives nullopt, whereas "none" is a valid
// kind that later yields nullptr.
std::optional<AdServiceKind> adServiceKindFromName(std::string_view name) {
  if (name == "desktop") return AdServiceKind::Desktop;
  if (name == "nofill") return AdServiceKind::NoFill;
  if (name == "script") return AdServiceKind::Script;
  if (name == "none") return AdServiceKind::None;
  if (name == "host") return AdServiceKind::Host;
  return std::nullopt;
}

std::shared_ptr<AdService> makeAdService(AdServiceKind kind) {
  switch (kind) {
    case AdServiceKind::Desktop: return std::make_shared<DesktopAdService>();
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    // A page has no threads for the desktop service's timers; no video loads either way.
    case AdServiceKind::NoFill: return std::make_shared<QuietAdService>();
#else
    case AdServiceKind::NoFill: return std::make_shared<DesktopAdService>(DesktopAdService::Fill::None);
#endif
    case AdServiceKind::Script: return std::make_shared<RecordingAdService>();
    case AdServiceKind::Host: return hostAdService();
    case AdServiceKind::None: break;
  }
  return nullptr;
}

}  // namespace eng
