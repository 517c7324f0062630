#include "autoplay/CakeKitchenPlayer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "autoplay/KitchenSteps.h"
#include "engine/Log.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "game/kitchens/cake/DecoratingStage.h"
#include "game/kitchen/Hand_Indication.h"
#include "game/screens/SettingPanel.h"

namespace autoplay {
namespace {

using eng::Vec2;

constexpr double kHintWait = 20;  // the longest a stage works on its own (sharing out: 10 s)
constexpr float kFingerSpeed = 1000;  // design units per second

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

// Where a thumb can be tapped: the middle of its part inside the list's view, when at least
// half of it shows.
std::optional<Vec2> tapPoint(eng::ScrollView* list, eng::Rect box) {
  eng::Rect view = list->worldViewRect();
  float x0 = std::max(view.minX(), box.minX()), x1 = std::min(view.maxX(), box.maxX());
  float y0 = std::max(view.minY(), box.minY()), y1 = std::min(view.maxY(), box.maxY());
  if ((x1 - x0) * (y1 - y0) < 0.5f * box.size.width * box.size.height || x1 <= x0 || y1 <= y0) return std::nullopt;
  return Vec2{(x0 + x1) / 2, (y0 + y1) / 2};
}

bool usable(const eng::Sprite* panel) { return !panel->isRunningAction() && panel->scaleX() >= 1; }

}  // namespace

eng::Rect CakeKitchenPlayer::worldBox(const eng::Node* n) {
  return n->parent() ? n->parent()->nodeToWorldTransform().applyRect(n->boundingBox()) : n->boundingBox();
}

std::string CakeKitchenPlayer::play(Driver& d, Goal&) {
  kitchen_ = ScreenHandle<CakeKitchen>::running(d);
  if (!kitchen_ || kitchen_->className() != screen()) return "the " + screen() + " kitchen";
  std::string waitingFor = playStage(d);
  if (!waitingFor.empty()) return waitingFor + " (stage " + std::to_string(stage()) + ")";
  return "";
}

bool CakeKitchenPlayer::handShown() const { return autoplay::handShown(kitchen_->hint()->hand()); }

bool CakeKitchenPlayer::nextShown() const { return kitchen_->nextButton()->isVisible(); }

std::string CakeKitchenPlayer::followHints(Driver& d) {
  auto follow = [&](const Gesture& g) {
    std::string waitingFor;
    if (!playsItself(d, g, waitingFor)) this->follow(d, g);
    return waitingFor;
  };
  return autoplay::followHints(d, {.gestures = 60, .hintWait = kHintWait, .pause = 0.2, .hand = kitchen_->hint()->hand(),
                                   .join = JoinHand::AtTheNextRound, .left = [&] { return left(d); },
                                   .nextShown = [&] { return nextShown(); }, .tapNext = [&] { return tapNext(d); },
                                   .follow = follow});
}

void CakeKitchenPlayer::follow(Driver& d, const Gesture& g) {
  if (g.moves)
    dragLikeAChild(d, g.from, g.to);
  else
    d.tap(g.from);
}

// Watches the hand for one whole gesture, joining it at the start of its next round.
Gesture CakeKitchenPlayer::watchHand(Driver& d) {
  return d.watchHand(kitchen_->hint()->hand(), [&] { return left(d) || !handShown(); }, JoinHand::AtTheNextRound);
}

// A child does not know the exact spot either.
void CakeKitchenPlayer::dragLikeAChild(Driver& d, Vec2 from, Vec2 to) {
  std::vector<Vec2> path{from};
  lineTo(path, to);
  for (float radius = 60; radius <= 180; radius += 60) {
    for (int i = 0; i <= 16; ++i) {
      float a = static_cast<float>(i) * 2 * std::numbers::pi_v<float> / 16;
      lineTo(path, to + Vec2{radius * std::cos(a), radius * std::sin(a)});
    }
  }
  d.drag(path, pathSeconds(path));
}

std::string CakeKitchenPlayer::tapNext(Driver& d) {
  for (int attempt = 0; attempt < 5; ++attempt) {
    d.tap(Driver::worldPosition(kitchen_->nextButton()));
    if (d.waitUntil([&] { return left(d); }, 3)) return "";
  }
  return "the next button to lead on";
}

// Scrolls the list until the thumb can be tapped, dragging from a spot that taps nothing new
// (the colouring thumbs act as soon as they are touched). Returns where to tap it.
std::optional<Vec2> CakeKitchenPlayer::bringIntoView(Driver& d, eng::ScrollView* list, eng::Node* thumb,
                                                     const std::vector<eng::Button*>& avoid) {
  const bool vertical = list->direction() == eng::ScrollView::Direction::Vertical;
  for (int attempt = 0; attempt < 8; ++attempt) {
    d.waitUntil([&] { return !list->isAutoScrolling(); }, 1);
    eng::Rect view = list->worldViewRect();
    eng::Rect box = worldBox(thumb);
    if (box.minX() >= view.minX() && box.maxX() <= view.maxX() && box.minY() >= view.minY() &&
        box.maxY() <= view.maxY())
      return tapPoint(list, worldBox(thumb));
    Vec2 centre{view.midX(), view.midY()};
    Vec2 delta = centre - Vec2{box.midX(), box.midY()};
    float limit = 0.6f * (vertical ? view.size.height : view.size.width);
    if (vertical) delta = {0, std::clamp(delta.y, -limit, limit)};
    else delta = {std::clamp(delta.x, -limit, limit), 0};
    // Start so the drag is centred on the view, on a spot clear of thumbs that act on touch.
    auto clear = [&](Vec2 p) {
      if (!view.containsPoint(p)) return false;
      for (eng::Button* b : avoid)
        if (b->opacity() == 255 && worldBox(b).containsPoint(p)) return false;
      return true;
    };
    const Vec2 base = centre - delta * 0.5f, axis = vertical ? Vec2{0, 1} : Vec2{1, 0};
    Vec2 start = base;
    for (float shift = 0; shift < limit; shift += 8) {
      if (clear(base + axis * shift)) { start = base + axis * shift; break; }
      if (clear(base - axis * shift)) { start = base - axis * shift; break; }
    }
    d.drag({start, start + delta * 0.5f, start + delta}, 0.5);
    d.wait(0.5);  // any bounce back settles
  }
  return tapPoint(list, worldBox(thumb));  // as far as the list goes
}

bool CakeKitchenPlayer::tapUntil(Driver& d, Vec2 at, const std::function<bool()>& done) {
  for (int attempt = 0; attempt < 6; ++attempt) {
    d.tap(at);
    if (d.waitUntil(done, 1)) return true;
    d.wait(0.3);
  }
  return false;
}

std::string CakeKitchenPlayer::decorate(Driver& d, const int (&items)[4], const std::string& dish) {
  const auto* decorating = running<cake::DecoratingStage>();
  if (!decorating) return "the decorating stage";
  const auto& stage = decorating->view();
  for (int category = 0; category < 4; ++category) {
    const int item = items[category];
    // An item panel a child left open closes first.
    d.waitUntil([&] { return (usable(stage.mainPanel) || usable(stage.subPanel)) && !kitchen_->isTouchLocked(); }, 3);
    if (!usable(stage.mainPanel) && usable(stage.subPanel) &&
        !tapUntil(d, Driver::worldPosition(stage.closeButton), [&] { return usable(stage.mainPanel); }))
      return "the item panel a child left open to close";
    if (!d.waitUntil([&] { return usable(stage.mainPanel) && !kitchen_->isTouchLocked(); }, 3))
      return "the main decorating panel to open";
    if (!tapUntil(d, Driver::worldPosition(stage.mainThumbs[category]), [&] { return usable(stage.subPanel); }))
      return "the items of category " + std::to_string(category);
    d.waitUntil([&] { return !kitchen_->isTouchLocked(); }, 2);
    eng::Button* thumb = stage.subThumbs[item];
    auto at = bringIntoView(d, stage.subScroll, thumb, {});
    if (!at) return "item " + std::to_string(item) + " in view";
    if (!tapUntil(d, *at, [&] { return stage.chosen[category] == item; }))
      return "item " + std::to_string(item) + " on the " + dish;
    d.waitUntil([&] { return !kitchen_->isTouchLocked(); }, 2);
    if (category == 3) break;  // the dish is done: no need to go back to the categories
    if (!tapUntil(d, Driver::worldPosition(stage.closeButton), [&] { return usable(stage.mainPanel); }))
      return "the item panel to close";
  }
  eng::Log::debug("autoplay", dish + " decorations " + std::to_string(items[0]) + " " + std::to_string(items[1]) + " " +
                                  std::to_string(items[2]) + " " + std::to_string(items[3]));
  return leaveThroughThePanel(d, kitchen_->panel()->nextButton(), [&] { return left(d); });
}

}  // namespace autoplay
