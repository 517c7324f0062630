/*
 * Plays the running game from code: it looks nodes up in the scene tree, queues touches and the
 * back key at the dispatcher, and moves time on by calling the supplied step function once per
 * frame. Taps, drags, waits and the back key first pass through beforeMove, which can run an
 * interlude and throws ScreenLeft when the played screen is over; the single-touch calls skip it.
 * With a recorder set, input goes out as text lines with frame counts between them, so game time
 * has to pass through frames() for those counts to hold.
 */
#include "autoplay/Driver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Director.h"
#include "engine/Sprite.h"

namespace autoplay {
namespace {
constexpr double kFrame = 1.0 / 60;
// Parents come before their children, so findByPicture returns the first match in that order.
void walk(eng::Node* n, const std::function<bool(eng::Node*)>& match, std::vector<eng::Node*>& out) {
  if (!n) return;
  if (match(n)) out.push_back(n);
  for (auto& c : n->children()) walk(c.get(), match, out);
}
}  // namespace

Driver::Driver(std::function<void()> stepFrame) : stepFrame_(std::move(stepFrame)) {}

eng::Scene* Driver::scene() const { return eng::Director::instance().runningScene(); }

// Serial 0 stands for no scene, and beforeMove likewise takes a playedScreen_ of 0 as no screen to
// guard.
std::uint64_t Driver::sceneSerial() const {
  const eng::Scene* s = scene();
  return s ? s->serial() : 0;
}

std::string Driver::screen() const {
  auto* s = scene();
  if (!s || s->children().empty()) return "";
  return s->children().front()->className();
}

bool Driver::inTransition() const { return eng::Director::instance().isInTransition(); }

std::vector<eng::Node*> Driver::findAll(const std::function<bool(eng::Node*)>& match) const {
  std::vector<eng::Node*> out;
  walk(scene(), match, out);
  return out;
}

eng::Node* Driver::findByPicture(const std::string& picture) const {
  auto all = findAll([&](eng::Node* n) {
    auto* s = dynamic_cast<eng::Sprite*>(n);
    return s && s->picture() == picture;
  });
  return all.empty() ? nullptr : all.front();
}

eng::Vec2 Driver::worldPosition(const eng::Node* node) {
  return node->parent() ? node->parent()->convertToWorldSpace(node->position()) : node->position();
}

// Opacity is tested on the node alone, while a hidden or zero-scaled ancestor hides it too.
bool Driver::isShown(const eng::Node* node) {
  if (node->opacity() < 10) return false;
  for (const eng::Node* n = node; n; n = n->parent())
    if (!n->isVisible() || n->scaleX() == 0 || n->scaleY() == 0) return false;
  return true;
}

double Driver::time() const { return eng::Director::instance().time(); }

void Driver::frames(int n) {
  for (int i = 0; i < n && !eng::Director::instance().hasEnded(); ++i) {
    // The frame that belongs to a recorded line is not counted again. A tap thus records its down
    // line, "frames 1" for the second of its two frames, then its up line.
    if (lineOwesAFrame_)
      lineOwesAFrame_ = false;
    else if (record_)
      ++framesToRecord_;
    stepFrame_();
  }
}

void Driver::wait(double seconds) {
  beforeMove();
  // Part frames round up: 0.02 s is 1.2 frames and runs 2. The small subtraction keeps
  // floating-point noise just above a whole number from adding a frame.
  frames(std::max(0, static_cast<int>(std::ceil(seconds / kFrame - 1e-6))));
}

void Driver::flushRecording() {
  if (!record_ || framesToRecord_ == 0) return;
  record_("frames " + std::to_string(framesToRecord_));
  framesToRecord_ = 0;
}

// A line that runs one frame of its own (a touch, the back key): the frame that follows is its.
void Driver::recordLine(const std::string& line) {
  if (!record_) return;
  // The frames counted so far must go out first, or the line would replay too early.
  flushRecording();
  record_(line);
  lineOwesAFrame_ = true;
}

void Driver::beforeMove() {
  // An interlude may use the driver itself; inInterlude_ stops its moves from starting another
  // one.
  if (!interlude_ || inInterlude_ || interludePaused_) return;
  if (playedScreen_ && sceneSerial() != playedScreen_) throw ScreenLeft{};
  // The destructor clears the flag even when the interlude throws, otherwise no later interlude
  // would run.
  struct Inside {
    bool& flag;
    explicit Inside(bool& f) : flag(f) { flag = true; }
    ~Inside() { flag = false; }
  };
  {
    Inside inside(inInterlude_);
    interlude_();
  }
  // Gone, or on its way out (a transition away is running): either way the player's screen is over.
  if (playedScreen_ && (sceneSerial() != playedScreen_ || scene()->isLeaving())) throw ScreenLeft{};
}

void Driver::queueTouch(int phase, eng::Vec2 at, int finger) {
  eng::Director::instance().dispatcher().queueTouchAt(static_cast<eng::TouchPhase>(phase), at, finger);
  if (!record_) return;
  const char* word = phase == static_cast<int>(eng::TouchPhase::Began)   ? "down"
                     : phase == static_cast<int>(eng::TouchPhase::Moved) ? "move"
                                                                         : "up";
  char text[96];
  if (finger == 0)
    std::snprintf(text, sizeof text, "%s %.9g %.9g", word, static_cast<double>(at.x), static_cast<double>(at.y));
  else
    std::snprintf(text, sizeof text, "%s %.9g %.9g %d", word, static_cast<double>(at.x), static_cast<double>(at.y), finger);
  recordLine(text);
}

void Driver::tap(eng::Vec2 at) {
  beforeMove();
  queueTouch(static_cast<int>(eng::TouchPhase::Began), at);
  frames(2);
  queueTouch(static_cast<int>(eng::TouchPhase::Ended), at);
  frames(2);
}

void Driver::touchDown(eng::Vec2 at, int finger) {
  queueTouch(static_cast<int>(eng::TouchPhase::Began), at, finger);
  frames();
}

void Driver::touchMove(eng::Vec2 at, int finger) {
  queueTouch(static_cast<int>(eng::TouchPhase::Moved), at, finger);
  frames();
}

void Driver::touchUp(eng::Vec2 at, int finger) {
  queueTouch(static_cast<int>(eng::TouchPhase::Ended), at, finger);
  frames();
}

void Driver::drag(const std::vector<eng::Vec2>& path, double seconds) {
  if (path.empty()) return;
  beforeMove();
  queueTouch(static_cast<int>(eng::TouchPhase::Began), path.front());
  frames(2);
  int steps = std::max(2, static_cast<int>(std::lround(seconds / kFrame)));
  // A one-point path counts as one segment from that point to itself, so the division of time
  // below still works.
  size_t segments = std::max<size_t>(1, path.size() - 1);
  for (int f = 1; f <= steps; ++f) {
    // Each segment gets an equal share of the time, whatever its length. With 3 points over 0.5 s
    // there are 30 steps and 2 segments: step 15 gives u = 1, the middle point, and step 30 gives
    // u = 2, where i is held at 1 and t = 1 lands on the last point.
    double u = static_cast<double>(f) / steps * static_cast<double>(segments);
    size_t i = std::min(static_cast<size_t>(u), segments - 1);
    double t = u - static_cast<double>(i);
    eng::Vec2 a = path[i], b = path[std::min(i + 1, path.size() - 1)];
    queueTouch(static_cast<int>(eng::TouchPhase::Moved),
               {static_cast<float>(a.x + (b.x - a.x) * t), static_cast<float>(a.y + (b.y - a.y) * t)});
    frames();
  }
  queueTouch(static_cast<int>(eng::TouchPhase::Ended), path.back());
  frames(2);
}

void Driver::back() {
  beforeMove();
  eng::Director::instance().dispatcher().queueKey(eng::KeyCode::Back, false);
  recordLine("back");
  frames(2);
}

bool Driver::waitUntil(const std::function<bool()>& done, double seconds) {
  beforeMove();
  // With an interlude in the run, the screen may go while a player waits (what the child set
  // going ends it): what the player's condition looks at would be gone with it.
  const bool watchScreen = interlude_ && playedScreen_ && !inInterlude_;
  for (double t = 0; t < seconds; t += kFrame) {
    if (watchScreen && sceneSerial() != playedScreen_) throw ScreenLeft{};
    if (done()) return true;
    if (eng::Director::instance().hasEnded()) return false;
    frames();
  }
  // One last look after the final frame; with zero seconds it is the only one.
  return done();
}

Gesture Driver::watchHand(const eng::Sprite* hand, const std::function<bool()>& gone, JoinHand join) {
  Gesture g;
  if (join == JoinHand::AtTheNextRound) {
    // gone() comes first in these conditions so that the hand is not read once it returns true.
    // The fade and the return to full opacity mark the start of a round.
    waitUntil([&] { return gone() || hand->opacity() < 255; }, 2);
    waitUntil([&] { return gone() || hand->opacity() == 255; }, 2);
    if (gone()) return g;
  } else {
    waitUntil([&] { return gone() || hand->opacity() == 255; }, 2);
    if (gone()) return g;
    // On a slide already: the hand jumps back to its start after each fade.
    const eng::Vec2 first = worldPosition(hand);
    // Three frames are enough to tell a slide under way, moved by more than 2 units, from a hand
    // at rest; a slide joined midway would give a false start point.
    frames(3);
    if (gone()) return g;
    if (worldPosition(hand).distance(first) > 2) {
      waitUntil([&] { return gone() || hand->opacity() < 255; }, 2);
      waitUntil([&] { return gone() || hand->opacity() == 255; }, 2);
      if (gone()) return g;
    }
  }
  g.seen = true;
  g.from = g.to = worldPosition(hand);
  for (double t = 0; t < 1.4; t += kFrame) {
    frames();
    if (gone()) break;
    const eng::Vec2 at = worldPosition(hand);
    if (at.distance(g.from) > 4) g.moves = true;
    if (!g.moves && t > 0.3) break;               // it taps in place
    if (g.moves && hand->opacity() < 255) break;  // the slide is over, it fades
    // Updated only after the fade test, so the target is the last place seen at full opacity.
    if (g.moves) g.to = at;
  }
  return g;
}

void Driver::adEvent(eng::RewardedVideoEvent event) {
  if (!sendAdEvent_) return;
  sendAdEvent_(event);
  if (record_) {
    flushRecording();
    record_("ad " + std::string(eng::rewardedVideoEventName(event)));  // takes no frame of its own
  }
  frames();
}

}  // namespace autoplay
