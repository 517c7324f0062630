#pragma once
// What the autoplay sees and does: it looks at the running scene and acts only through real
// touches and keys, frame by frame, as a child at the screen would.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Node.h"
#include "engine/Scene.h"
#include "platform/ads/AdService.h"

namespace eng {
class Sprite;
}

namespace autoplay {

// One whole gesture of a pointing hand: where it starts and where it goes; `moves` false for a
// tap in place; `seen` false when the hand went away before it could be followed.
struct Gesture {
  eng::Vec2 from, to;
  bool moves = false;
  bool seen = false;
};

// Where to start following a hand that is already showing: at the start of the slide it is on
// (a hand that jumps back to its start after each fade), or at its next round (wait for it to
// fade, then to show fully again).
enum class JoinHand { AtTheSlideStart, AtTheNextRound };

class Driver {
 public:
  // `stepFrame` runs one 1/60 s frame (headless, or drawn in a window).
  explicit Driver(std::function<void()> stepFrame);

  // --- Looking.
  eng::Scene* scene() const;
  // The running scene's serial (eng::Scene::serial), 0 while there is none: a new screen has a
  // new one, whatever its address.
  std::uint64_t sceneSerial() const;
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
  // One finger's touch phases, each queued and followed by one frame (several fingers at once).
  void touchDown(eng::Vec2 at, int finger = 0);
  void touchMove(eng::Vec2 at, int finger = 0);
  void touchUp(eng::Vec2 at, int finger = 0);
  // Steps until `done` is true (checked every frame) or `seconds` pass; true when done.
  bool waitUntil(const std::function<bool()>& done, double seconds);
  // Watches a hint's hand for one whole gesture: it shows fully where it starts, then either
  // slides on until it fades, or stays put (a tap). `gone` says the hand (or its screen) went.
  Gesture watchHand(const eng::Sprite* hand, const std::function<bool()>& gone, JoinHand join);

  // --- Recording: every touch, key, ad event and frame from now on, as the lines of a script
  // that replays the run (`cooking --headless --seed N --script FILE`, docs/automation.md).
  void recordTo(std::function<void(const std::string& line)> line) { record_ = std::move(line); }
  // Writes the frames stepped since the last recorded line.
  void flushRecording();
  // A comment line in the recording (what happened there).
  void recordNote(const std::string& note) {
    flushRecording();
    if (record_) record_("# " + note);
  }

  // --- An interlude: called before each of the autoplay's moves (never inside one, so no
  // finger of the autoplay is down), with no interlude running. The toddler attacks there.
  void setInterlude(std::function<void()> interlude) { interlude_ = std::move(interlude); }
  void pauseInterlude(bool paused) { interludePaused_ = paused; }
  // The scene serial of the screen a player is playing (0 between players). When an interlude
  // has sent the game to another screen, the player's next move throws ScreenLeft: what it
  // held of its screen is gone, and the autoplay goes on with the player of the screen now
  // shown.
  void setPlayedScreen(std::uint64_t sceneSerial) { playedScreen_ = sceneSerial; }
  struct ScreenLeft {};

  // --- The ad service's side, when the run scripts it (a headless run's scripted service
  // sends nothing by itself): the autoplay then sends what a phone's ad service would, a
  // video ready after launch and the reward once a video is watched. Unset, the service
  // sends its own events (the desktop one) or none.
  void scriptAds(std::function<void(eng::RewardedVideoEvent)> send) { sendAdEvent_ = std::move(send); }
  bool adsScripted() const { return static_cast<bool>(sendAdEvent_); }
  // Sends the event when the ads are scripted, then runs a frame so the game hears it.
  void adEvent(eng::RewardedVideoEvent event);

 private:
  void queueTouch(int phase, eng::Vec2 at, int finger = 0);
  void recordLine(const std::string& line);
  void beforeMove();
  std::function<void()> stepFrame_;
  std::function<void(eng::RewardedVideoEvent)> sendAdEvent_;
  std::function<void(const std::string&)> record_;
  long framesToRecord_ = 0;
  bool lineOwesAFrame_ = false;  // the last recorded line runs the next frame itself
  std::function<void()> interlude_;
  bool inInterlude_ = false;
  bool interludePaused_ = false;
  std::uint64_t playedScreen_ = 0;  // a scene serial
};

}  // namespace autoplay
