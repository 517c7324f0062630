// The burger kitchen, one stage per call, played as a child would: drag each tool that comes
// in onto the machine or the pan, tap where the hand pulses, pull the bread knife through the
// bun, choose a patty and the burger's toppings from the side panels, and tap the next button
// when it shows. It returns once the next stage's kitchen (or the loading screen, or after the
// last stage the next shopping trip) is running.
#include <algorithm>

#include "autoplay/Players.h"
#include "autoplay/ScreenHandle.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "game/kitchens/burger/AssemblyStage.h"
#include "game/kitchens/burger/BurgerViewNew.h"
#include "game/kitchens/burger/DoughStage.h"
#include "game/kitchens/burger/FryingStage.h"
#include "game/kitchens/burger/SlicingStage.h"
#include "game/GlobalVariables.h"
#include "game/kitchen/Hand_Indication.h"
#include "game/screens/SettingPanel.h"

namespace autoplay {
namespace {

using eng::Node;
using eng::Vec2;

// The patty and the toppings this child likes (thumb numbers of the side panels).
constexpr int kPatty = 3;
constexpr int kVegetable = 2;
constexpr int kSauce = 5;

bool ready(const Node* n) { return Driver::isShown(n) && n->opacity() == 255; }

eng::Rect worldBox(const Node* n) {
  const eng::Rect box = n->boundingBox();
  const Vec2 low = n->parent() ? n->parent()->convertToWorldSpace({box.minX(), box.minY()}) : Vec2{box.minX(), box.minY()};
  const Vec2 high = n->parent() ? n->parent()->convertToWorldSpace({box.maxX(), box.maxY()}) : Vec2{box.maxX(), box.maxY()};
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

class BurgerPlayer : public ScreenPlayer {
 public:
  std::string screen() const override { return "BurgerViewNew"; }

  std::string play(Driver& d, Goal&) override {
    kitchen_ = ScreenHandle<BurgerViewNew>::running(d);
    if (!kitchen_) return "the burger kitchen";
    switch (CountBurgerView) {
      case 1:
        return playDough(d);
      case 2:
        return playSlicing(d);
      case 3:
        return playFrying(d);
      case 4:
        return playAssembly(d);
      default: {  // the level is over: the burger waits under the completion panel
        eng::Sprite* next = kitchen_->panel()->nextButton();
        if (!d.waitUntil([&] { return Driver::isShown(next); }, 5)) return "the burger kitchen to leave after its last stage";
        d.tap(Driver::worldPosition(next));
        if (!d.waitUntil([&] { return kitchen_.left(d) && !d.inTransition(); }, 5)) return "the next shopping trip";
        return "";
      }
    }
  }

 private:
  // Waits until the thing is ready and the kitchen takes touches, then taps it where the hand
  // pulses (or in its middle when the hand is elsewhere).
  std::string tapWhenReady(Driver& d, Node* thing, const std::string& what, double seconds = 10) {
    if (!d.waitUntil([&] { return ready(thing) && !kitchen_->isTouchLocked(); }, seconds)) return what + " to be ready";
    const Node* hand = kitchen_->hint()->hand();
    d.waitUntil([&] { return hand->opacity() > 0; }, 0.5);
    const Vec2 fingertip = Driver::worldPosition(hand);
    const bool onIt = hand->opacity() > 0 && worldBox(thing).containsPoint(fingertip);
    d.tap(onIt ? fingertip : Driver::worldPosition(thing));
    return "";
  }
  // The stages, read through the handle each time (it throws once the kitchen has gone).
  const burger::DoughStage::View& dough() const { return kitchen_->stageOf<burger::DoughStage>()->view(); }
  const burger::SlicingStage::View& slicing() const { return kitchen_->stageOf<burger::SlicingStage>()->view(); }
  const burger::FryingStage::View& frying() const { return kitchen_->stageOf<burger::FryingStage>()->view(); }
  const burger::AssemblyStage::View& assembly() const { return kitchen_->stageOf<burger::AssemblyStage>()->view(); }
  // The tools of the stage being played: the frying's on stage 3, else the dough's.
  const ToolFlow& tools() const {
    if (kitchen_->stageNumber() == 3) return kitchen_->stageOf<burger::FryingStage>()->tools();
    return kitchen_->stageOf<burger::DoughStage>()->tools();
  }

  // Waits for tool k on the side panel, then drags it onto the target.
  std::string dragTool(Driver& d, int k, Vec2 target) {
    const ToolFlow::Tool& tool = tools().tools()[static_cast<size_t>(k - 1)];
    // A tool already used (by a child, between the autoplay's moves) is done with.
    if (!d.waitUntil([&] { return tools().currentNumber() > k ||
                                  (tools().currentNumber() == k && ready(tool.panel) && !tool.panel->isRunningAction() &&
                                   !kitchen_->isTouchLocked()); },
                     15))
      return "tool " + std::to_string(k) + " (" + tool.panel->picture() + ") to come in";
    if (tools().currentNumber() > k) return "";
    d.drag({Driver::worldPosition(tool.panel), target}, 0.5);
    if (tool.use->tag() != 0 || tool.panel->opacity() == 255) return "tool " + std::to_string(k) + " to be used";
    return "";
  }
  std::string next(Driver& d, const std::string& after) {
    if (std::string w = tapWhenReady(d, kitchen_->nextButton(), "the next button after " + after, 15); !w.empty()) return w;
    if (!d.waitUntil([&] { return kitchen_.left(d) && !d.inTransition(); }, 5)) return "the stage after " + after;
    return "";
  }

  std::string playDough(Driver& d) {
    const Vec2 machine = Driver::worldPosition(dough().machine);
    for (int k = 1; k <= 6; ++k) {
      if (std::string w = dragTool(d, k, machine); !w.empty()) return w;
      if (k == 4)
        if (std::string w = tapWhenReady(d, dough().butterKnife, "the butter knife"); !w.empty()) return w;
      if (k == 5 || k == 6) {
        const std::string run = k == 5 ? "the first run" : "the second run";
        if (std::string w = tapWhenReady(d, dough().door, "the machine door before " + run, 15); !w.empty()) return w;
        for (const char* press : {" to start", " to stop"})
          if (std::string w = tapWhenReady(d, dough().machineButton, "the machine button for " + run + press); !w.empty())
            return w;
      }
    }
    return next(d, "the bun dough");
  }

  // The bread knife is pulled to the left through the bun.
  std::string playSlicing(Driver& d) {
    Node* knife = slicing().knife;
    if (!d.waitUntil([&] { return ready(knife) && !knife->isRunningAction(); }, 5)) return "the bread knife to come in";
    const Vec2 from = Driver::worldPosition(knife);
    d.drag({from, {burger::SlicingStage::kSlicedBelowX - 40, from.y}}, 1.0);
    return next(d, "the slicing");
  }

  // A side panel that has come in, with its list rolled down and the kitchen taking touches.
  std::string waitForPanel(Driver& d, const Node* panel, const eng::ScrollView* list, const std::string& what) {
    if (!d.waitUntil([&] { return worldBox(panel).maxX() <= 1400 && !panel->isRunningAction() && !list->isAutoScrolling() &&
                                  !kitchen_->isTouchLocked(); },
                     8))
      return what + " to come in";
    return "";
  }
  // Scrolls the list with the finger until the thumb is well inside its view, then taps it.
  std::string tapInList(Driver& d, eng::ScrollView* list, Node* thumb, const std::string& what) {
    for (int attempt = 0; attempt < 6; ++attempt) {
      const eng::Rect view = list->worldViewRect();
      const Vec2 at = Driver::worldPosition(thumb);
      const float margin = 60;
      if (at.y > view.minY() + margin && at.y < view.maxY() - margin) {
        d.tap(at);
        return "";
      }
      const Vec2 middle{view.midX(), view.midY()};
      const float by = std::clamp(middle.y - at.y, -150.0f, 150.0f);
      d.drag({middle, {middle.x, middle.y + by}}, 0.5);
      d.waitUntil([&] { return !list->isAutoScrolling() && !list->isDragging(); }, 2);
      d.wait(0.4);
    }
    return what + " to scroll into view";
  }

  std::string playFrying(Driver& d) {
    const Vec2 pan = Driver::worldPosition(frying().pan);
    if (std::string w = dragTool(d, 1, pan); !w.empty()) return w;
    // A child may have chosen a patty and closed the panel already: then the stove is next.
    const Node* pattyPanel = frying().pattyPanel;
    auto chosenAndGone = [&] {
      return frying().patty->isVisible() && worldBox(pattyPanel).minX() >= 1400 && !pattyPanel->isRunningAction();
    };
    d.waitUntil([&] { return chosenAndGone() || (worldBox(pattyPanel).maxX() <= 1400 && !pattyPanel->isRunningAction()); }, 8);
    if (!chosenAndGone()) {
      if (std::string w = waitForPanel(d, frying().pattyPanel, frying().pattyList, "the patty panel"); !w.empty())
        return w;
      if (std::string w = tapInList(d, frying().pattyList, frying().pattyThumbs[kPatty - 1], "patty " + std::to_string(kPatty));
          !w.empty())
        return w;
      if (!d.waitUntil([&] { return frying().patty->isVisible(); }, 2)) return "patty " + std::to_string(kPatty) + " in the pan";
      eng::Log::debug("autoplay", "burger patty " + std::to_string(kPatty));
      if (std::string w = tapWhenReady(d, frying().pattyDone, "the patty panel's done button"); !w.empty()) return w;
    }
    if (std::string w = tapWhenReady(d, frying().stoveButton, "the stove button to switch on"); !w.empty()) return w;
    if (std::string w = tapWhenReady(d, frying().turner, "the turner for the first turn"); !w.empty()) return w;
    if (std::string w = dragTool(d, 2, pan); !w.empty()) return w;
    if (std::string w = tapWhenReady(d, frying().turner, "the turner for the second turn"); !w.empty()) return w;
    if (std::string w = tapWhenReady(d, frying().stoveButton, "the stove button to switch off"); !w.empty()) return w;
    return next(d, "the frying");
  }

  // A category from the category panel, one of its items onto the burger, and the panel closed.
  std::string topWith(Driver& d, int category, int item, bool closeAfter) {
    const std::string what = category == 1 ? "vegetable " : "sauce ";
    Node* panel = assembly().categoryPanel;
    if (!d.waitUntil([&] { return worldBox(panel).maxX() <= 1400 && !panel->isRunningAction(); }, 8))
      return "the category panel to come in";
    Node* categoryThumb = assembly().categoryThumbs[static_cast<size_t>(category - 1)];
    if (std::string w = tapWhenReady(d, categoryThumb, "the " + what + "category"); !w.empty()) return w;
    if (std::string w = waitForPanel(d, assembly().itemPanel, assembly().itemList, "the " + what + "panel"); !w.empty())
      return w;
    const size_t before = assembly().placedItems.size();
    Node* itemThumb = assembly().itemThumbs[static_cast<size_t>(item - 1)];
    if (std::string w = tapInList(d, assembly().itemList, itemThumb, what + std::to_string(item)); !w.empty()) return w;
    if (!d.waitUntil([&] { return assembly().placedItems.size() > before; }, 2)) return what + std::to_string(item) + " on the burger";
    eng::Log::debug("autoplay", "burger " + what + std::to_string(item));
    if (!closeAfter) return "";
    return tapWhenReady(d, assembly().itemDone, "the " + what + "panel's done button");
  }

  std::string playAssembly(Driver& d) {
    if (std::string w = topWith(d, 1, kVegetable, true); !w.empty()) return w;
    if (std::string w = topWith(d, 2, kSauce, false); !w.empty()) return w;
    if (std::string w = tapWhenReady(d, kitchen_->nextButton(), "the next button after the toppings", 5); !w.empty()) return w;
    // The bun top closes the burger; then the completion panel's next button leads on.
    eng::Sprite* panelNext = kitchen_->panel()->nextButton();
    if (!d.waitUntil([&] { return Driver::isShown(panelNext) && panelNext->isRunningAction(); }, 5))
      return "the completion panel's next button after the burger";
    d.wait(0.5);
    for (int attempt = 0; attempt < 5; ++attempt) {
      d.tap(Driver::worldPosition(panelNext));
      if (d.waitUntil([&] { return kitchen_.left(d) && !d.inTransition(); }, 3)) return "";
    }
    return "the completion panel's next button to lead on";
  }

  ScreenHandle<BurgerViewNew> kitchen_;
};

}  // namespace

std::unique_ptr<ScreenPlayer> makeBurgerPlayer() { return std::make_unique<BurgerPlayer>(); }

}  // namespace autoplay
