#pragma once
// The seam between the game and the host that runs it (the Android side, or a service of our
// own on a desktop and in tests). Outgoing: static methods of the host's bridge class, called
// by name and JNI-style signature. Incoming: named events from the host, on any thread.
//
// With no bridge installed, or when the host has no such method, a call is skipped: callVoid
// and callVoidInt give false, callString gives std::nullopt. Every function here is safe to
// call from any thread.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class HostBridge {
 public:
  virtual ~HostBridge();
  // Each returns false / std::nullopt when the method could not be found (the call is skipped).
  virtual bool callVoid(const char* method, const char* signature) = 0;
  virtual bool callVoidInt(const char* method, const char* signature, int arg) = 0;
  virtual std::optional<std::string> callString(const char* method, const char* signature) = 0;
};

// The installed bridge (nullptr when none). A call in flight keeps its bridge alive.
void setHostBridge(std::shared_ptr<HostBridge> bridge);
std::shared_ptr<HostBridge> hostBridge();

// Incoming events. The handler runs on the thread that delivers the event; an event that
// arrives while no handler is installed is dropped. Replacing the handler does not wait for
// a delivery already in progress on another thread.
void setHostEventHandler(std::function<void(std::string_view)> handler);
void deliverHostEvent(std::string_view name);

// The rewarded-video events a host delivers.
namespace host_events {
inline constexpr std::string_view kRewardLoaded = "reward-loaded";
inline constexpr std::string_view kRewardFailed = "reward-failed";
inline constexpr std::string_view kRewardEarned = "reward-earned";
}  // namespace host_events

}  // namespace eng
