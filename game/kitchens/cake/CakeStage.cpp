// The drag flow, the pick rule and the opening every cake stage shares (CakeStage.h).
#include "game/kitchens/cake/CakeStage.h"

#include <vector>

#include "engine/Actions.h"
#include "game/EffectHelpers.h"
#include "game/kitchens/cake/CakeKitchen.h"

using namespace eng;

namespace cake {

void CakeStage::moved(Vec2 point) {
  if (state().dragging != 0) drag(point);
}

// A successful drop has already set dragging to 0 through stopDrag, so the lift that follows it
// returns at once and puts nothing back.
void CakeStage::ended(Vec2 point) {
  if (state().dragging == 0) return;
  if (dragSource_) dragSource_->setVisible(true);
  KitchenFrame::park(kitchen().dragItem());
  // The release must run before dragging is cleared, since the stages read it to decide what goes
  // back where.
  release(point);
  state().dragging = 0;
  kitchen().showHint(step());
}

void CakeStage::answer() {
  kitchen().hideHint();
  TapSound();
}

void CakeStage::pickUp(int what, Node* source) {
  answer();
  state().dragging = what;
  dragSource_ = source;
}

bool CakeStage::canPick(Node* node, int task, Vec2 point) { return step() == task && kitchen().hits(node, point); }

void CakeStage::openWith(std::initializer_list<std::pair<Node*, bool>> slides) {
  // The list is copied into a vector because the slides start 0.2 s later, when the array behind
  // the initializer_list is gone.
  std::vector<std::pair<Node*, bool>> tools(slides);
  kitchen().root()->runAction(Sequence::create(DelayTime::create(0.2), CallFunc::create([this, tools] {
                                                 for (auto& [tool, fromRight] : tools) kitchen().toolEntry(tool, fromRight);
                                               }),
                                               DelayTime::create(1.2), CallFunc::create([this] { kitchen().showHint(step()); })));
  // The hint comes 0.2 + 1.2 = 1.4 s after the start, inside the 2 s lock.
  kitchen().lockTouches(2);
}

void CakeStage::complete() { kitchen().viewComplete(); }

}  // namespace cake
