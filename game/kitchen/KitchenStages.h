#pragma once
// A kitchen's stage table: one row per value of its stage counter, naming the stage's builder,
// its three touch handlers, its hint and how the next button leaves it. The kitchen declares
// the rows once (KitchenFrame::declareStages); the frame builds the row of the counter, sends
// every touch to the row of the counter's current value and runs the next button's advance.
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/Geometry.h"
#include "game/kitchen/KitchenStage.h"

// How the next button leaves a stage.
enum class Advance {
  None,     // it does nothing from here (the last stage ends through the completion panel)
  Fade,     // counter + 1, a fresh kitchen through a 0.5 s fade
  Direct,   // counter + 1, a fresh kitchen at once
  Loading,  // counter + 1, the loading screen for whichLevel (1 s progress-in-out)
  InLayer,  // the row's own step runs in this layer (it moves the stage with moveToStage if it
            // must, and calls stageArrived once the next stage's tools are in place)
};

// One row, written with designated initializers. A stage that is an object of its own
// (KitchenStage.h) names its class:
//   {.stage = 2, .object = stageObject<RollingStage>, .next = Advance::Loading}
// An older row names the kitchen's own member functions instead:
//   {.stage = 1, .build = &PizzaView::buildDough, .began = &PizzaView::doughBegan, ...,
//    .next = Advance::Fade}
// Handlers left out do nothing. Touch points are in the kitchen layer's space.
template <typename K>
struct StageRow {
  int stage = 0;
  // Makes the stage object (for a stage of its own); its build, touches, hint and in-layer
  // step are then the object's.
  std::unique_ptr<StageObject> (*object)(K&) = nullptr;
  void (K::*build)() = nullptr;
  void (K::*began)(eng::Vec2) = nullptr;
  void (K::*moved)(eng::Vec2) = nullptr;
  void (K::*ended)(eng::Vec2) = nullptr;
  void (K::*hint)(int) = nullptr;
  Advance next = Advance::None;
  void (K::*inLayer)() = nullptr;  // the next button's step for Advance::InLayer
};

// The maker of a stage object, for a row's `object`.
template <class S, class K>
std::unique_ptr<StageObject> stageObject(K& kitchen) {
  return std::make_unique<S>(kitchen);
}

// A row bound to one kitchen object, as the frame keeps it.
struct Stage {
  int number = 0;
  std::function<void()> build;
  std::function<void(eng::Vec2)> began, moved, ended;
  std::function<void(int)> hint;
  Advance next = Advance::None;
  std::function<void()> inLayer;
  std::shared_ptr<StageObject> object;  // the stage's own object, if it has one
};

// Binds the rows to `kitchen`.
template <typename K>
std::vector<Stage> bindStages(K* kitchen, std::initializer_list<StageRow<K>> rows) {
  auto bind0 = [kitchen](void (K::*f)()) -> std::function<void()> {
    if (!f) return {};
    return [kitchen, f] { (kitchen->*f)(); };
  };
  auto bindPoint = [kitchen](void (K::*f)(eng::Vec2)) -> std::function<void(eng::Vec2)> {
    if (!f) return {};
    return [kitchen, f](eng::Vec2 p) { (kitchen->*f)(p); };
  };
  std::vector<Stage> stages;
  for (const StageRow<K>& row : rows) {
    Stage s;
    s.number = row.stage;
    if (row.object) {
      std::shared_ptr<StageObject> object = row.object(*kitchen);
      StageObject* o = object.get();
      s.object = std::move(object);
      s.build = [o] { o->build(); };
      s.began = [o](eng::Vec2 p) { o->began(p); };
      s.moved = [o](eng::Vec2 p) { o->moved(p); };
      s.ended = [o](eng::Vec2 p) { o->ended(p); };
      s.hint = [o](int kind) { o->hint(kind); };
      s.next = row.next;
      s.inLayer = [o] { o->nextInLayer(); };
      stages.push_back(std::move(s));
      continue;
    }
    s.build = bind0(row.build);
    s.began = bindPoint(row.began);
    s.moved = bindPoint(row.moved);
    s.ended = bindPoint(row.ended);
    if (row.hint) s.hint = [kitchen, f = row.hint](int kind) { (kitchen->*f)(kind); };
    s.next = row.next;
    s.inLayer = bind0(row.inLayer);
    stages.push_back(std::move(s));
  }
  return stages;
}
