#include "game/TapTargets.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/Director.h"
#include "engine/Sprite.h"

using namespace eng;

namespace {

// The pictures of every button, knob, switch and close button of the game.
const std::set<std::string, std::less<>>& tapPictures() {
  static const std::set<std::string, std::less<>> pictures = {
      // Title screen, level select, the in-game menu and the next buttons.
      "MainScreen_PlayBtn.png", "MainScreen_SoundOn.png", "MainScreen_SoundOff.png", "MainScreen_RateBtn.png",
      "LevelScreen_Level1.png", "LevelScreen_Level2.png", "LevelScreen_Level3.png", "LevelScreen_Level4.png",
      "LevelScreen_Level5.png", "Home.png", "WatchBtn.png", "VideoPopupClose.png", "Menu.png", "Next.png", "Right.png",
      "MainScreen_MoreBtn.png", "Close.png", "SCV_NextButton.png",
      // The parental gate.
      "Gate_Digit.png", "Gate_Close.png",
      // Supermarket.
      "SV_CashItemBuy.png",
      // Pizza and burger kitchens.
      "PV_S7_OvnBtn_1.png", "PV_S7_OvnBtn_2.png", "Popup_done.png", "BurgerM_Machine_Btn_1.png",
      "BurgerM_Machine_Btn_2.png", "BMake_S3_Stove_Btn_1.png", "BMake_S3_Stove_Btn_2.png",
      // Donut kitchen.
      "DonutView_StoveBtnOFF.png", "DonutView_StoveBtnON.png", "DonutView_PanelArrowUp.png",
      "DonutView_PanelArrowDown.png",
      // Sweet cake and pancake kitchens (the decorating panels' close button is the donut's too).
      // (The stove knobs are turned on once and then answer no more: only their off pictures.)
      "SCV_V2Oven_Off.png", "SCV_V2Oven_On.png", "SCV_V5Stove_Off.png", "PCV_V4StoveOff.png", "SCV_PanelClose.png"};
  return pictures;
}

const std::string& pictureOf(const Node* node) {
  static const std::string none;
  if (node->kind() != NodeKind::Sprite && node->kind() != NodeKind::Button) return none;
  return static_cast<const Sprite*>(node)->picture();
}

bool shown(const Node* node) {
  if (node->opacity() == 0) return false;
  for (const Node* n = node; n; n = n->parent())
    if (!n->isVisible() || n->scaleX() == 0 || n->scaleY() == 0) return false;
  return true;
}

Rect screenRect() {
  Size s = Director::instance().winSize();
  return {0, 0, s.width, s.height};
}

float distanceToBox(Vec2 p, const Rect& r) {
  float dx = std::max({r.minX() - p.x, 0.0f, p.x - r.maxX()});
  float dy = std::max({r.minY() - p.y, 0.0f, p.y - r.maxY()});
  return std::hypot(dx, dy);
}

// One side of the tap area: at least `side` long about the picture's middle, moved inside
// [low, high] where it would stick out (never made smaller).
void growSide(float& from, float& to, float side, float low, float high) {
  if (to - from < side) {
    float mid = (from + to) / 2;
    from = mid - side / 2;
    to = mid + side / 2;
  }
  if (high - low < to - from) return;
  if (from < low) to += low - from, from = low;
  if (to > high) from -= to - high, to = high;
}

void collectShownTargets(const Node* n, std::vector<const Node*>& out) {
  if (!n->isVisible() || n->scaleX() == 0 || n->scaleY() == 0) return;
  if (isTapTarget(n) && n->opacity() > 0) out.push_back(n);
  for (const auto& c : n->children()) collectShownTargets(c.get(), out);
}

std::set<std::string, std::less<>>& askedPictures() {
  static std::set<std::string, std::less<>> asked;
  return asked;
}

bool atRest(const Node* node) {
  for (const Node* n = node; n; n = n->parent())
    if (n->isRunningAction() && n->kind() != NodeKind::Scene && n->kind() != NodeKind::Layer) return false;
  return true;
}

}  // namespace

bool isTapTarget(const Node* node) { return node && tapPictures().count(pictureOf(node)) > 0; }

Rect worldBoxOf(const Node* node) {
  const Node* parent = node->parent();
  Rect box = node->boundingBox();
  return parent ? parent->nodeToWorldTransform().applyRect(box) : box;
}

Rect tapAreaOf(const Node* node) {
  Rect box = worldBoxOf(node);
  float x0 = box.minX(), x1 = box.maxX(), y0 = box.minY(), y1 = box.maxY();
  Rect screen = screenRect();
  // Only a picture on screen is kept there: one coming in or parked keeps its own place.
  const bool onScreen = box.intersectsRect(screen);
  growSide(x0, x1, kMinTapSide, onScreen ? screen.minX() : -1e9f, onScreen ? screen.maxX() : 1e9f);
  growSide(y0, y1, kMinTapSide, onScreen ? screen.minY() : -1e9f, onScreen ? screen.maxY() : 1e9f);
  return {x0, y0, x1 - x0, y1 - y0};
}

bool tapHits(const Node* node, Vec2 world) {
  if (!node) return false;
  const Rect own = worldBoxOf(node);
  if (isTapTarget(node)) askedPictures().insert(pictureOf(node));
  if (own.containsPoint(world)) return true;
  if (!isTapTarget(node) || !tapAreaOf(node).containsPoint(world)) return false;
  // The padding is shared out: the point goes to the nearest tap target whose area holds it.
  const Node* root = node;
  while (root->parent()) root = root->parent();
  std::vector<const Node*> targets;
  collectShownTargets(root, targets);
  const float mine = distanceToBox(world, own);
  for (const Node* other : targets) {
    if (other == node || !tapAreaOf(other).containsPoint(world)) continue;
    if (distanceToBox(world, worldBoxOf(other)) < mine) return false;
  }
  return true;
}

bool tapHitsInParent(const Node* node, Vec2 inParent) {
  if (!node) return false;
  if (!isTapTarget(node)) return node->boundingBox().containsPoint(inParent);
  const Node* parent = node->parent();
  return tapHits(node, parent ? parent->convertToWorldSpace(inParent) : inParent);
}

std::vector<TapTargetProblem> tapTargetProblems(Node* root) {
  std::vector<TapTargetProblem> out;
  if (!root) return out;
  std::vector<const Node*> targets;
  collectShownTargets(root, targets);
  const Rect screen = screenRect();
  constexpr float kSlack = 0.5f;
  for (const Node* n : targets) {
    if (!shown(n) || !atRest(n)) continue;
    const Rect box = worldBoxOf(n);
    if (!box.intersectsRect(screen) || box.size.width <= 0 || box.size.height <= 0) continue;
    const Rect area = answersInsideItsTapArea(pictureOf(n)) ? tapAreaOf(n) : box;
    std::string why;
    if (box.minX() < screen.minX() - kSlack || box.maxX() > screen.maxX() + kSlack ||
        box.minY() < screen.minY() - kSlack || box.maxY() > screen.maxY() + kSlack)
      why = "partly off screen";
    else if (area.size.width < kMinTapSide - kSlack || area.size.height < kMinTapSide - kSlack)
      why = "tap area too small";
    if (!why.empty()) out.push_back({pictureOf(n), box, area, why});
  }
  return out;
}

bool answersInsideItsTapArea(const std::string& picture) { return askedPictures().count(picture) > 0; }
