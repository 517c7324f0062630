#pragma once
// What the autoplay sees and does: it looks at the running scene and acts only through real
// touches and keys, frame by frame, as a child at the screen would.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Node.h"
#include "engine/Scene.h"
#include "platform/ads/AdService.h"

namespace autoplay {

class Driver {
 public:
  // `stepFrame` runs one 1/60 s frame (headless, or drawn in a window).
  explicit Driver(std::function<void()> stepFrame);

  // --- Looking.
  eng::Scene* scene() const;
  // The class of the running screen (the scene's first child), "" while there is none.
  std::string screen() const;
  bool inTransition() const;
  eng::Node* findByPicture(const std::string& picture) const;
  std::vector<eng::Node*> findAll(const std::function<bool(eng::Node*)>& match) const;
  static eng::Vec2 worldPosition(const eng::Node* node);
  // Visible, opaque enough to see, not scaled away, and every ancestor visible too.
  static bool isShown(const eng::Node* node);
  double time() const;

  // --- Acting (design units).
  void frames(int n = 1);
  void wait(double seconds);
  void tap(eng::Vec2 at);
  // Presses at the first point, moves along the path over `seconds`, lifts at the last.
  void drag(const std::vector<eng::Vec2>& path, double seconds = 0.6);
  void back();
  // Steps until `done` is true (checked every frame) or `seconds` pass; true when done.
  bool waitUntil(const std::function<bool()>& done, double seconds);

  // --- The ad service's side, when the run scripts it (a headless run's scripted service
  // sends nothing by itself): the autoplay then sends what a phone's ad service would, a
  // video ready after launch and the reward once a video is watched. Unset, the service
  // sends its own events (the desktop one) or none.
  void scriptAds(std::function<void(eng::RewardedVideoEvent)> send) { sendAdEvent_ = std::move(send); }
  bool adsScripted() const { return static_cast<bool>(sendAdEvent_); }
  // Sends the event when the ads are scripted, then runs a frame so the game hears it.
  void adEvent(eng::RewardedVideoEvent event);

 private:
  void queueTouch(int phase, eng::Vec2 at);
  std::function<void()> stepFrame_;
  std::function<void(eng::RewardedVideoEvent)> sendAdEvent_;
};

}  // namespace autoplay
