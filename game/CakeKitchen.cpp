/*
 * Runs the part that cake sub-views share: opening, hints, dragging and moving on to the next
 * stage. makeViewRoot sets subView_, which then routes every hint and touch: 1 to 3 go to the
 * butter, oven and batter code, other values to the own... hooks. hintStep_ links hints and
 * touches, since it names both the hint to show and the one task canPick accepts. A drag lasts
 * while dragMode_ is not zero, and its end parks the item, runs the release code and shows the
 * hint again. When a view is complete the next button appears, and its tap raises the stage
 * counter and changes the scene.
 */
#include "game/CakeKitchen.h"

#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "game/EffectHelpers.h"
#include "game/Hand_Indication.h"

using namespace eng;

CakeKitchen::CakeKitchen(KitchenLook look) : KitchenFrame(look) {}

// --- Shared behaviours

void CakeKitchen::hideHint() {
  hint()->HideHand();
  hint()->HideArrow();
}

// Clears the old hand and arrow first, so a task without a hint of its own leaves none on screen.
void CakeKitchen::showHint(int task) {
  hideHint();
  switch (subView_) {
    case 1: return hintButter(task);
    case 2: return hintOven(task);
    // The task number is itself the index into the tools, so slot 1 is the first one used. Other
    // tasks show nothing.
    case 3:
      // Every tool shows the way from where it stands to the mixing bowl.
      if (task >= 1 && task <= 8) oneWayMove(worldOf(batter_.tools[task]), worldOf(batter_.bowl));
      return;
    default: return ownHint(task);
  }
}

// The move is relative: with an offset of 500, a node at x 1200 coming from the right stops at
// 700. A second slide during the first would add up and overshoot, hence the tag check. Once the
// slide has ended the check no longer holds, and another call moves the node again.
void CakeKitchen::toolEntry(Node* node, bool fromRight) {
  if (!node || node->actionByTag(kSlideTag)) return;
  auto slide = EaseBackIn::create(MoveBy::create(0.8, {fromRight ? -slideOffset_ : slideOffset_, 0}));
  slide->setTag(kSlideTag);
  node->runAction(std::move(slide));
}

// The last stage gets the burst but no next button. Raising hintStep_ also closes the finished
// task, since canPick compares against it.
void CakeKitchen::viewComplete() {
  const int* counter = look().stageCounter;
  if (counter && *counter < look().lastStage) nextButton()->setVisible(true);
  // The qualified name calls the base version even if a derived kitchen overrides finaleBurst.
  KitchenFrame::finaleBurst();  // the falling stars at the top centre
  hintStep_ += 1;
}

// --- Helpers

Layer* CakeKitchen::makeViewRoot(int subView) {
  // Must be set before any hint or touch arrives, because both are routed by it.
  subView_ = subView;
  auto layer = Layer::create();
  root_ = layer.get();
  addChild(layer, 0);
  return root_;
}

void CakeKitchen::openWith(std::initializer_list<std::pair<Node*, bool>> slides) {
  // Copied because the initializer list's storage ends with the caller's statement, while the
  // callback runs 0.2 s later.
  std::vector<std::pair<Node*, bool>> tools(slides);
  // The slides start at 0.2 s and take 0.8 s, so they are over at 1.0 s; the hint follows at 1.4
  // s, when the tools stand still and their positions are final. hintStep_ is read at that moment,
  // not now.
  root_->runAction(Sequence::create(DelayTime::create(0.2), CallFunc::create([this, tools] {
                                      for (auto& [tool, fromRight] : tools) toolEntry(tool, fromRight);
                                    }),
                                    DelayTime::create(1.2), CallFunc::create([this] { showHint(hintStep_); })));
  TouchDisable(2);
}

// A node with a running action is not hit, so a tool cannot be grabbed while it slides in.
bool CakeKitchen::hits(Node* node, Vec2 point) const {
  return node && node->isVisible() && !node->isRunningAction() && touches(node, point);
}

bool CakeKitchen::canPick(Node* node, int task, Vec2 point) const { return hintStep_ == task && hits(node, point); }

Vec2 CakeKitchen::worldOf(const Node* node) { return worldPositionOf(node); }

// The overlay draws in the kitchen layer's space, which a banner may shrink: world points are
// taken into it so the hand points where the child sees the object.
void CakeKitchen::oneWayMove(Vec2 fromWorld, Vec2 toWorld) {
  hint()->OneWayMove(hint()->convertToNodeSpace(fromWorld), hint()->convertToNodeSpace(toWorld), 0, 0.0f, 1.0f,
                     static_cast<unsigned>(-1));
}

void CakeKitchen::blink(Vec2 atWorld) {
  hint()->Blink(hint()->convertToNodeSpace(atWorld), 0, 0.0f, 1.0f, static_cast<unsigned>(-1));
}

void CakeKitchen::particleAt(Node* node) { hint()->Particle(hint()->convertToNodeSpace(worldOf(node)), 0.0f, false); }

// Children are placed from the parent's lower left corner: in a parent of 200 by 100 the picture
// goes to (100, 50).
Sprite* CakeKitchen::addAtCentre(Node* parent, const std::string& picture, int z) {
  Size s = parent->contentSize();
  return createSprite(parent, picture, {s.width / 2, s.height / 2}, 1, 1, z);
}

Sprite* CakeKitchen::addAtCorner(Node* parent, const std::string& picture, int z) {
  Sprite* sprite = createSprite(parent, picture, {0, 0}, 1, 1, z);
  sprite->setAnchorPoint({0, 0});
  return sprite;
}

// Only one sound id is kept. Playing a second tracked effect replaces it, and stopTracked then no
// longer reaches the first.
void CakeKitchen::playTracked(const std::string& effect, bool loop) { soundId_ = Audio::instance().playEffect(effect, loop); }

void CakeKitchen::stopTracked() { Audio::instance().stopEffect(soundId_); }

// --- Touches: the next button first, then the sub-view's own rules.

void CakeKitchen::touchBegan(Vec2 point) {
  // A tap on the button is used up here, so it cannot also pick up a tool lying beneath it.
  if (tapNextButton(point)) return;
  switch (subView_) {
    case 1: return pickButter(point);
    case 2: return pickOven(point);
    case 3: return pickBatter(point);
    default: return ownPick(point);
  }
}

void CakeKitchen::touchMoved(Vec2 point) {
  if (dragMode_ == 0) return;
  switch (subView_) {
    case 1: return dragButter(point);
    case 2: return dragOven(point);
    case 3: return dragBatter(point);
    default: return ownDrag(point);
  }
}

void CakeKitchen::touchEnded(Vec2 point) {
  if (dragMode_ == 0) return;
  // Nothing dropped: the item goes back, and the hint shows the way again.
  if (dragSource_) dragSource_->setVisible(true);
  // The item is parked before the release code runs, so that code cannot read the drop place from
  // the item. dragMode_ keeps its value until the release is done.
  park(dragItem());
  switch (subView_) {
    case 1: releaseButter(); break;
    case 2: releaseOven(); break;
    case 3: releaseBatter(); break;
    default: ownRelease(point); break;
  }
  dragMode_ = 0;
  // Reads hintStep_ after the release, so a step completed there already shows the next hint.
  showHint(hintStep_);
}

bool CakeKitchen::tapNextButton(Vec2 point) {
  Sprite* next = nextButton();
  if (!next || !next->isVisible() || !next->boundingBox().containsPoint(inParentOf(next, point))) return false;
  TapSound();
  background()->runAction(Sequence::create(DelayTime::create(1.0), CallFunc::create([this] { advanceStage(); })));
  return true;
}

void CakeKitchen::advanceStage() {
  // The child already left through the menu: the counter stays where the level select put it.
  if (Director::instance().isInTransition()) return;
  int* counter = look().stageCounter;
  // Keeps the counter from passing the last stage, even if this is called more than once.
  if (!counter || *counter >= look().lastStage) return;
  *counter += 1;
  // Asks about the new stage, as the counter was raised just before: leaving stage 2 tests 3. The
  // scene is also made after the raise, so it finds the new number.
  if (advancesThroughLoading(*counter))
    goToLoading();
  else
    Director::instance().replaceScene(freshKitchenScene());
}
