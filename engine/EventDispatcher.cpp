/*
 * Holds input until the next frame, then walks the node tree to find who hears it. A touch is
 * offered front to back when it begins; the listeners that accept it are remembered as claimers,
 * and only they hear its moves and its end. Keys go to every enabled listener, with no claiming.
 * Claimers are held weakly, so a listener destroyed in mid-touch is simply skipped.
 */
#include "engine/EventDispatcher.h"

#include "engine/Director.h"
#include "engine/Node.h"

namespace eng {
namespace {
void collectInDrawOrder(Node* n, std::vector<std::pair<Node*, std::shared_ptr<TouchListener>>>& out) {
  // A stopped or paused node hides its whole subtree from touches.
  if (!n->isRunning() || n->isPaused()) return;
  const auto& kids = n->children();
  size_t i = 0;
  // Children below zero are drawn behind their parent, so they come before its own listeners. This
  // relies on the children being sorted by z: the loop stops at the first one at 0 or above.
  for (; i < kids.size() && kids[i]->localZOrder() < 0; ++i) collectInDrawOrder(kids[i].get(), out);
  for (auto& l : n->touchListeners()) out.emplace_back(n, l);
  for (; i < kids.size(); ++i) collectInDrawOrder(kids[i].get(), out);
}

void collectKeyListeners(Node* n, std::vector<std::shared_ptr<KeyListener>>& out) {
  if (!n->isRunning() || n->isPaused()) return;
  for (auto& l : n->keyListeners()) out.push_back(l);
  for (auto& c : n->children()) collectKeyListeners(c.get(), out);
}
}  // namespace

std::vector<std::pair<Node*, std::shared_ptr<TouchListener>>> touchListenersFrontToBack(Node* root) {
  std::vector<std::pair<Node*, std::shared_ptr<TouchListener>>> out;
  if (root) collectInDrawOrder(root, out);
  std::reverse(out.begin(), out.end());
  return out;
}

void EventDispatcher::queueTouch(TouchPhase phase, Vec2 view, int id) {
  queue_.push_back({false, phase, view, std::nullopt, id, KeyCode::Other, false});
}

void EventDispatcher::queueTouchAt(TouchPhase phase, Vec2 design, int id) {
  queue_.push_back({false, phase, Director::instance().convertToView(design), design, id, KeyCode::Other, false});
}

void EventDispatcher::queueKey(KeyCode key, bool pressed) {
  queue_.push_back({true, TouchPhase::Began, {}, std::nullopt, 0, key, pressed});
}

Vec2 EventDispatcher::designPoint(const Queued& e) {
  return e.design ? *e.design : Director::instance().convertToGL(e.view);
}

void EventDispatcher::clear() {
  queue_.clear();
  touch_.reset();
  claimed_.clear();
  owedCancel_.clear();
}

void EventDispatcher::dispatchQueued(Node* root, bool blocked) {
  // Handlers may queue new events or call clear() while this runs; taking the list out first keeps
  // the loop valid and leaves new events for the next frame.
  auto events = std::move(queue_);
  queue_.clear();
  if (!blocked && enabled_ && !owedCancel_.empty()) {
    auto owed = std::move(owedCancel_);
    owedCancel_.clear();
    for (auto& weak : owed)
      if (auto l = weak.lock(); l && l->enabled && l->onCancelled) l->onCancelled(owedTouch_);
  }
  for (auto& e : events) {
    // The switch is read per event: a handler may switch input off for the rest of the frame.
    if (blocked || !enabled_ || !root) {
      if (!e.isKey && (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Cancelled)) {
        // The release itself is dropped, but its claimers are kept for a cancel at the release
        // point, sent by a later call once input is allowed again.
        if (touch_ && !claimed_.empty()) {
          owedTouch_ = *touch_;
          owedTouch_.moveTo(e.view, designPoint(e));
          owedCancel_ = std::move(claimed_);
        }
        touch_.reset();
        claimed_.clear();
      }
      continue;
    }
    if (e.isKey)
      dispatchKey(root, e);
    else
      dispatchTouch(root, e);
  }
}

void EventDispatcher::dispatchTouch(Node* root, const Queued& e) {
  const Vec2 design = designPoint(e);
  if (e.phase == TouchPhase::Began) {
    // A touch that begins in the margins around the design rectangle reaches nothing.
    if (!Director::instance().viewport().insideDesign(design)) return;
    // While finger 1 is claimed, a press by finger 2 is ignored; if nobody claimed finger 1,
    // finger 2 takes over.
    if (touch_ && touch_->id() != e.id && !claimed_.empty()) return;  // one touch at a time
    touch_ = Touch(e.id, e.view, design);
    claimed_.clear();
    // The list shares ownership of the listeners, so a handler may remove nodes without ending a
    // listener still to be visited.
    for (auto& [node, listener] : touchListenersFrontToBack(root)) {
      if (!listener->enabled || !listener->onBegan) continue;
      if (!listener->onBegan(*touch_)) continue;
      claimed_.push_back(listener);
      if (listener->swallow) break;
      if (!enabled_) break;  // the handler switched input off
    }
    return;
  }
  if (!touch_ || touch_->id() != e.id) return;
  touch_->moveTo(e.view, design);
  // The touch and its claimers are copied because a handler may call clear(), which empties both
  // members.
  Touch t = *touch_;
  auto claimed = claimed_;
  for (auto& weak : claimed) {
    auto listener = weak.lock();
    if (!listener || !listener->enabled) continue;
    if (e.phase == TouchPhase::Moved && listener->onMoved) listener->onMoved(t);
    if (e.phase == TouchPhase::Ended && listener->onEnded) listener->onEnded(t);
    if (e.phase == TouchPhase::Cancelled && listener->onCancelled) listener->onCancelled(t);
  }
  if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Cancelled) {
    touch_.reset();
    claimed_.clear();
  }
}

void EventDispatcher::dispatchKey(Node* root, const Queued& e) {
  std::vector<std::shared_ptr<KeyListener>> listeners;
  // Gathered before the first call, so handlers can change the tree during the loop; the enabled
  // flags are still read just before each call.
  collectKeyListeners(root, listeners);
  for (auto& l : listeners) {
    if (!enabled_) return;
    if (!l->enabled) continue;
    if (e.pressed && l->onKeyPressed) l->onKeyPressed(e.key);
    if (!e.pressed && l->onKeyReleased) l->onKeyReleased(e.key);
  }
}

}  // namespace eng
