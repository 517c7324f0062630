#pragma once
// A player's hold on the screen it plays: the running scene's serial and the screen's layer,
// held weakly. It tells when the screen was left (another scene runs, even one made where the
// last one was) and never hands out a layer that is gone: reaching through a handle whose
// layer has gone throws ScreenGone, which the autoplay takes as the screen having been left.
#include <cstdint>
#include <memory>

#include "autoplay/Driver.h"

namespace autoplay {

struct ScreenGone {};

template <class Layer>
class ScreenHandle {
 public:
  ScreenHandle() = default;
  // The running screen, when its layer (the scene's first child) is a Layer; else empty.
  static ScreenHandle running(const Driver& d) {
    ScreenHandle handle;
    eng::Scene* scene = d.scene();
    if (!scene || scene->children().empty()) return handle;
    handle.serial_ = scene->serial();
    handle.layer_ = std::dynamic_pointer_cast<Layer>(scene->children().front());
    return handle;
  }

  explicit operator bool() const { return !layer_.expired(); }
  // Another scene runs now (or none).
  bool left(const Driver& d) const { return d.sceneSerial() != serial_; }
  // The layer while it lives, else nullptr.
  Layer* get() const { return layer_.lock().get(); }
  Layer* operator->() const {
    Layer* layer = get();
    if (!layer) throw ScreenGone{};
    return layer;
  }

 private:
  std::uint64_t serial_ = 0;
  std::weak_ptr<Layer> layer_;
};

}  // namespace autoplay
