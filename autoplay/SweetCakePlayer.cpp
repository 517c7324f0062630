// The sweet cake kitchen, one sub-view per call, played the way a child plays it: watch the
// pointing hand, then drag what it starts from to where it goes (wandering round the target
// until the thing drops) or tap where it blinks; tap the next button when it shows.
// Returns once the next sub-view's kitchen, the loading screen or the supermarket runs.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "autoplay/Players.h"
#include "engine/Sprite.h"
#include "game/GlobalVariables.h"
#include "game/Hand_Indication.h"
#include "game/SweetCakeView.h"

namespace autoplay {
namespace {

using eng::Vec2;

constexpr double kHintWait = 20;  // the longest a stage works on its own (sharing out: 10 s)
constexpr float kFingerSpeed = 1000;  // design units per second

struct Gesture {
  Vec2 from, to;
  bool moves = false;
  bool seen = false;  // false: the hand went away before it could be followed
};

// A path at finger speed: the points in between, so drops are tested all the way.
void lineTo(std::vector<Vec2>& path, Vec2 to) {
  Vec2 from = path.back();
  int steps = std::max(1, static_cast<int>(from.distance(to) / 25));
  for (int i = 1; i <= steps; ++i) path.push_back(from + (to - from) * (static_cast<float>(i) / steps));
}

double pathSeconds(const std::vector<Vec2>& path) {
  float length = 0;
  for (size_t i = 1; i < path.size(); ++i) length += path[i - 1].distance(path[i]);
  return std::max(0.3, static_cast<double>(length / kFingerSpeed));
}

class SweetCakePlayer : public ScreenPlayer {
 public:
  std::string screen() const override { return "SweetCakeView"; }

  std::string play(Driver& d, Goal&) override {
    scene_ = d.scene();
    kitchen_ = d.scene() && !d.scene()->children().empty()
                   ? dynamic_cast<SweetCakeView*>(d.scene()->children().front().get())
                   : nullptr;
    if (!kitchen_) return "the sweet cake kitchen";
    view_ = SCV_WhichView;
    if (view_ > 3) return "sub-view " + std::to_string(view_) + " of the sweet cake kitchen to be playable";
    std::string waitingFor = followHints(d);
    if (!waitingFor.empty()) return waitingFor + " (sub-view " + std::to_string(view_) + ")";
    return "";
  }

 private:
  bool left(Driver& d) const { return d.scene() != scene_; }

  bool handShown() const {
    eng::Sprite* hand = kitchen_->hint()->hand();
    return hand->opacity() > 0 && !(hand->position() == Hand_Indication::kOffScreen);
  }

  bool nextShown() const { return kitchen_->nextButton()->isVisible(); }

  // Follows the hints until the next button shows, then taps it.
  std::string followHints(Driver& d) {
    for (int task = 0; task < 60; ++task) {
      if (!d.waitUntil([&] { return left(d) || nextShown() || handShown(); }, kHintWait))
        return "a hint or the next button";
      if (left(d)) return "";
      if (nextShown()) return tapNext(d);
      Gesture g = watchHand(d);
      if (left(d)) return "";
      if (!g.seen) continue;
      if (g.moves) {
        dragLikeAChild(d, g);
      } else {
        d.tap(g.from);
      }
      d.wait(0.2);
    }
    return "the sub-view to end";
  }

  // Watches the hand for one whole gesture: it shows fully where it starts (a slide jumps
  // there, a blink fades in there), then either slides on until it fades, or stays put.
  Gesture watchHand(Driver& d) {
    eng::Sprite* hand = kitchen_->hint()->hand();
    Gesture g;
    auto gone = [&] { return left(d) || !handShown(); };
    // Join at the start of a round: wait for the hand to fade, then to be fully there again.
    d.waitUntil([&] { return gone() || hand->opacity() < 255; }, 2);
    d.waitUntil([&] { return gone() || hand->opacity() == 255; }, 2);
    if (gone()) return g;
    g.seen = true;
    g.from = g.to = Driver::worldPosition(hand);
    for (double t = 0; t < 1.4; t += 1.0 / 60) {
      d.frames();
      if (gone()) break;
      Vec2 at = Driver::worldPosition(hand);
      if (at.distance(g.from) > 4) g.moves = true;
      if (!g.moves && t > 0.3) break;               // it blinks in place
      if (g.moves && hand->opacity() < 255) break;  // the slide is over, it fades
      if (g.moves) g.to = at;
    }
    return g;
  }

  // Press on the start, move to the target, then circle round it, wider and wider, until it
  // takes; a child does not know the exact spot either.
  void dragLikeAChild(Driver& d, const Gesture& g) {
    std::vector<Vec2> path{g.from};
    lineTo(path, g.to);
    for (float radius = 60; radius <= 180; radius += 60) {
      for (int i = 0; i <= 16; ++i) {
        float a = static_cast<float>(i) * 2 * std::numbers::pi_v<float> / 16;
        lineTo(path, g.to + Vec2{radius * std::cos(a), radius * std::sin(a)});
      }
    }
    d.drag(path, pathSeconds(path));
  }

  std::string tapNext(Driver& d) {
    for (int attempt = 0; attempt < 5; ++attempt) {
      d.tap(Driver::worldPosition(kitchen_->nextButton()));
      if (d.waitUntil([&] { return left(d); }, 3)) return "";
    }
    return "the next button to lead on";
  }

  eng::Scene* scene_ = nullptr;
  SweetCakeView* kitchen_ = nullptr;
  int view_ = 0;
};

}  // namespace

std::unique_ptr<ScreenPlayer> makeSweetCakePlayer() { return std::make_unique<SweetCakePlayer>(); }

}  // namespace autoplay
