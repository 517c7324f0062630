#include "autoplay/Toddler.h"

#include <algorithm>

#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "game/GlobalVariables.h"
#include "game/kitchen/KitchenFrame.h"
#include "game/screens/SettingPanel.h"

namespace autoplay {
namespace {

eng::Node* layerOf(eng::Scene* scene) {
  return scene && !scene->children().empty() ? scene->children().front().get() : nullptr;
}

// The screen being shown or coming in: a child taps at what it sees.
eng::Scene* sceneInSight() {
  eng::Director& d = eng::Director::instance();
  eng::TransitionState t = d.transitionState();
  return t.incoming ? t.incoming : d.runningScene();
}

SettingPanel* panelOf(eng::Node* layer) {
  auto* kitchen = dynamic_cast<KitchenFrame*>(layer);
  return kitchen ? kitchen->panel() : nullptr;
}

// The level select's level buttons and its way home are left alone: a child sent to another
// level again and again would never finish one (the autoplay chooses the level).
// The menu's level list button too: the child leaves through it only in leaveThroughTheMenu.
bool leftAlone(const eng::Sprite* sprite) {
  const std::string& picture = sprite->picture();
  if (auto* button = dynamic_cast<const eng::Button*>(sprite);
      button && button->tag() == SettingPanel::kLevelSelect && dynamic_cast<const SettingPanel*>(button->parent() ? button->parent()->parent() : nullptr))
    return true;
  return picture.rfind("LevelScreen_Level", 0) == 0 || picture == "Home.png";
}

void collectThings(eng::Node* n, std::vector<eng::Vec2>& out) {
  if (!n->isVisible()) return;
  if (auto* sprite = dynamic_cast<eng::Sprite*>(n); sprite && leftAlone(sprite)) return;
  if (auto* sprite = dynamic_cast<eng::Sprite*>(n); sprite && Driver::isShown(sprite)) {
    eng::Rect box = sprite->boundingBox();
    eng::Size design = eng::Director::instance().designSize();
    eng::Vec2 at = Driver::worldPosition(sprite);
    if (box.size.width > 4 && box.size.height > 4 && box.size.width < design.width && at.x > 0 && at.y > 0 &&
        at.x < design.width && at.y < design.height)
      out.push_back(at);
  }
  for (auto& c : n->children()) collectThings(c.get(), out);
}

}  // namespace

Toddler::Toddler(Driver& driver, uint32_t seed, int eventsPerStage)
    : d_(driver), rng_(seed), eventsPerStage_(eventsPerStage) {}

int Toddler::below(int n) { return n <= 1 ? 0 : static_cast<int>(eng::drawBelow(rng_, static_cast<uint64_t>(n))); }
double Toddler::between(double lo, double hi) { return lo + (hi - lo) * below(10001) / 10000.0; }

std::string Toddler::stageKey() const {
  eng::Director& d = eng::Director::instance();
  std::string key = std::to_string(d.sceneChanges());
  if (auto* kitchen = dynamic_cast<KitchenFrame*>(layerOf(sceneInSight())))
    key.append(" ").append(std::to_string(kitchen->stageNumber())).append(kitchen->isDishDone() ? " done" : "");
  return key;
}

std::string Toddler::stageName() const {
  eng::Node* layer = layerOf(sceneInSight());
  if (!layer) return "(no screen)";
  std::string name = layer->className();
  if (auto* kitchen = dynamic_cast<KitchenFrame*>(layer)) {
    if (kitchen->look().stageCounter) name.append(" ").append(std::to_string(kitchen->stageNumber()));
    if (kitchen->isDishDone()) name += " panel";
  }
  return name;
}

void Toddler::interlude() {
  if (!broken().empty() || eng::Director::instance().hasEnded()) return;
  const std::string key = stageKey();
  if (key == lastKey_) return;
  lastKey_ = key;
  visits_.push_back({stageName(), 0});
  d_.recordNote("the toddler attacks " + visits_.back().stage);
  nextButtons_.clear();
  attack();
  closeTheMenuIfOpen();
  invariants_.checkStore();
}

std::vector<eng::Vec2> Toddler::things() const {
  std::vector<eng::Vec2> out;
  if (eng::Scene* scene = sceneInSight()) collectThings(scene, out);
  return out;
}

eng::Vec2 Toddler::spot() {
  std::vector<eng::Vec2> seen = things();
  eng::Size design = eng::Director::instance().designSize();
  eng::Node* layer = layerOf(sceneInSight());
  SettingPanel* panel = panelOf(layer);
  const bool aimOnly = (layer && layer->className() == "Level_Screen") || (panel && panel->isMenuOpen());
  if (seen.empty() || (below(10) == 0 && !aimOnly))
    return {static_cast<float>(between(0, design.width)), static_cast<float>(between(0, design.height))};
  eng::Vec2 at = seen[static_cast<size_t>(below(static_cast<int>(seen.size())))];
  return {at.x + static_cast<float>(between(-12, 12)), at.y + static_cast<float>(between(-12, 12))};
}

void Toddler::attack() {
  // Now and then the child leaves through the menu, at most once a stage: one who always left
  // would never finish a dish.
  const int leaveAt = below(12) == 0 ? below(eventsPerStage_) : -1;
  const std::string stage = stageKey();
  // The budget is the stage's: once the game is on another stage, that one gets its own.
  for (int n = 0; n < eventsPerStage_ && broken().empty() && !eng::Director::instance().hasEnded() && stageKey() == stage;
       ++n) {
    // Where the next buttons are now: the child taps there again after they went.
    eng::Node* layer = layerOf(sceneInSight());
    if (auto* kitchen = dynamic_cast<KitchenFrame*>(layer); kitchen && kitchen->nextButton() &&
                                                            Driver::isShown(kitchen->nextButton()))
      nextButtons_.push_back(Driver::worldPosition(kitchen->nextButton()));
    if (SettingPanel* panel = panelOf(layer); panel && Driver::isShown(panel->nextButton()))
      nextButtons_.push_back(Driver::worldPosition(panel->nextButton()));

    const int roll = n == leaveAt ? -1 : below(100);
    if (roll < 0)
      leaveThroughTheMenu();
    else if (roll < 30)
      burst();
    else if (roll < 42)
      tapWhereNextWas();
    else if (roll < 57)
      severalFingers();
    else if (roll < 77)
      dragBetweenThings();
    else if (roll < 93)
      menuOrBack();
    else
      d_.wait(between(0.1, 1.5));  // so later taps land in the middle of what it started
    ++events_;
    ++visits_.back().events;
    invariants_.checkStore();
    d_.wait(between(0.03, 0.3));
  }
}

// Two or three taps on one spot, 30 to 300 ms apart.
void Toddler::burst() {
  const eng::Vec2 at = spot();
  const int taps = 2 + below(2);
  for (int i = 0; i < taps; ++i) {
    d_.touchDown(at);
    d_.touchUp(at);
    if (i + 1 < taps) d_.wait(between(0.03, 0.3));
  }
}

void Toddler::tapWhereNextWas() {
  SettingPanel* panel = panelOf(layerOf(sceneInSight()));
  if (nextButtons_.empty() || (panel && panel->isMenuOpen())) return burst();  // the menu covers them
  const eng::Vec2 at = nextButtons_[static_cast<size_t>(below(static_cast<int>(nextButtons_.size())))];
  const int taps = 1 + below(3);
  for (int i = 0; i < taps; ++i) {
    d_.touchDown(at);
    d_.touchUp(at);
    d_.wait(between(0.03, 0.3));
  }
}

// Two or three fingers down at once, a little wander, lifted in any order.
void Toddler::severalFingers() {
  const int fingers = 2 + below(2);
  std::vector<eng::Vec2> at;
  for (int f = 0; f < fingers; ++f) {
    at.push_back(spot());
    d_.touchDown(at.back(), f);
  }
  for (int moves = below(4); moves > 0; --moves)
    for (int f = 0; f < fingers; ++f) {
      at[static_cast<size_t>(f)] = at[static_cast<size_t>(f)] + eng::Vec2{static_cast<float>(between(-30, 30)), static_cast<float>(between(-30, 30))};
      d_.touchMove(at[static_cast<size_t>(f)], f);
    }
  std::vector<int> order;
  for (int f = 0; f < fingers; ++f) order.push_back(f);
  for (size_t i = order.size(); i > 1; --i) std::swap(order[i - 1], order[static_cast<size_t>(below(static_cast<int>(i)))]);
  for (int f : order) d_.touchUp(at[static_cast<size_t>(f)], f);
}

// From one thing to another: a tool dragged onto the wrong tool, a thumb onto the dish.
void Toddler::dragBetweenThings() {
  const eng::Vec2 from = spot(), to = spot();
  const int steps = 3 + below(30);
  d_.touchDown(from);
  for (int i = 1; i <= steps; ++i) d_.touchMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
  d_.touchUp(to);
}

// The back key or the menu button, once or twice, whatever is moving.
void Toddler::menuOrBack() {
  SettingPanel* panel = panelOf(layerOf(sceneInSight()));
  // Without the in-game menu the back key leaves the game (the title, the level select): the run
  // would end there, so the child taps instead.
  if (!panel || !panelOf(layerOf(eng::Director::instance().runningScene()))) return burst();
  const int presses = 1 + below(2);
  for (int i = 0; i < presses; ++i) {
    // Looked up again each time: the screen may have moved on since the last press.
    panel = panelOf(layerOf(eng::Director::instance().runningScene()));
    if (!panel) return;
    if (below(2) == 0) {
      const eng::Vec2 at = Driver::worldPosition(panel->menuButton());
      d_.touchDown(at);
      d_.touchUp(at);
    } else {
      d_.back();
    }
    d_.wait(between(0.03, 0.4));
  }
}

// The menu's level list, at most once per level: a child who always left would never finish.
void Toddler::leaveThroughTheMenu() {
  eng::Node* layer = layerOf(eng::Director::instance().runningScene());
  SettingPanel* panel = panelOf(layer);
  if (!panel || eng::Director::instance().isInTransition() || leftLevels_.count(whichLevel)) return menuOrBack();
  if (!panel->isMenuOpen()) d_.back();
  d_.wait(0.25);
  panel = panelOf(layerOf(eng::Director::instance().runningScene()));  // the screen may have moved on meanwhile
  if (!panel || eng::Director::instance().isInTransition()) return;
  std::vector<eng::Node*> buttons = d_.findAll([panel](eng::Node* n) {
    auto* b = dynamic_cast<eng::Button*>(n);
    return b && b->tag() == SettingPanel::kLevelSelect && b->parent() == panel->popup();
  });
  if (buttons.empty() || !panel->isMenuOpen()) return;
  leftLevels_.insert(whichLevel);
  const eng::Vec2 at = Driver::worldPosition(buttons.front());
  d_.touchDown(at);
  d_.touchUp(at);
}

void Toddler::closeTheMenuIfOpen() {
  for (int tries = 0; tries < 3; ++tries) {
    d_.waitUntil([] { return !eng::Director::instance().isInTransition(); }, 3);
    SettingPanel* panel = panelOf(layerOf(eng::Director::instance().runningScene()));
    if (!panel || !panel->isMenuOpen()) return;
    d_.back();
    d_.wait(0.3);
  }
}

}  // namespace autoplay
