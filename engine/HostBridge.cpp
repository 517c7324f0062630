#include "engine/HostBridge.h"

#include <mutex>
#include <utility>

namespace eng {
namespace {

using Handler = std::function<void(std::string_view)>;

// Function-local so that a static initialiser elsewhere may install a handler safely.
struct HostState {
  std::mutex mutex;
  std::shared_ptr<HostBridge> bridge;
  std::shared_ptr<const Handler> handler;
};
HostState& state() {
  static HostState s;
  return s;
}

}  // namespace

HostBridge::~HostBridge() = default;

void setHostBridge(std::shared_ptr<HostBridge> bridge) {
  std::shared_ptr<HostBridge> old;
  {
    std::lock_guard lock(state().mutex);
    old = std::exchange(state().bridge, std::move(bridge));
  }
  // `old` may be the last owner: it is destroyed here, outside the lock, so that a service
  // joining its threads cannot deadlock against a caller of hostBridge().
}

std::shared_ptr<HostBridge> hostBridge() {
  std::lock_guard lock(state().mutex);
  return state().bridge;
}

void setHostEventHandler(Handler handler) {
  auto next = handler ? std::make_shared<const Handler>(std::move(handler)) : nullptr;
  std::shared_ptr<const Handler> old;
  {
    std::lock_guard lock(state().mutex);
    old = std::exchange(state().handler, std::move(next));
  }
}

void deliverHostEvent(std::string_view name) {
  std::shared_ptr<const Handler> handler;
  {
    std::lock_guard lock(state().mutex);
    handler = state().handler;
  }
  // Called outside the lock: the handler may call back into the bridge.
  if (handler) (*handler)(name);
}

}  // namespace eng
