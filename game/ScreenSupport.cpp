/*
 * Halves the window size for the centre, lets a node's parent convert its position to world space,
 * and wraps plain callbacks in listeners attached to a layer.
 */
#include "game/ScreenSupport.h"

#include "engine/Director.h"

eng::Vec2 screenCentre() {
  eng::Size s = eng::Director::instance().winSize();
  return {s.width / 2, s.height / 2};
}

eng::Vec2 worldPositionOf(const eng::Node* node) {
  return node->parent() ? node->parent()->convertToWorldSpace(node->position()) : node->position();
}

void listenForTouches(eng::Node* layer, std::function<bool(const eng::Touch&)> began, eng::Vec2* touchPoint) {
  auto listener = std::make_shared<eng::TouchListener>();
  // Moves and ends share this lambda, which holds raw pointers: the layer and touchPoint must
  // outlive the listener.
  auto remember = [layer, touchPoint](const eng::Touch& t) { *touchPoint = layer->convertToNodeSpace(t.location()); };
  listener->onBegan = std::move(began);
  listener->onMoved = remember;
  listener->onEnded = remember;
  layer->addTouchListener(listener);
}

void listenForKeys(eng::Node* layer, std::function<void(eng::KeyCode)> released) {
  auto listener = std::make_shared<eng::KeyListener>();
  listener->onKeyReleased = std::move(released);
  layer->addKeyListener(listener);
}
