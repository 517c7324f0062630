#pragma once
// The tools of a kitchen stage, one after the other: each enters (slides to its home on the
// side panel), becomes ready, is picked up, dragged with the drag probe under the finger,
// dropped on its target (or flies home with the hint shown again when the finger lifts
// elsewhere), is used, and leaves; then the next one enters.
//
// A kitchen describes its tools as data (add) and keeps only what is its own: where a drop
// counts (probeTouches against its target), what using a tool does, and when that use ends
// (finish). The rule every kitchen gets from here: only the current tool, ready, can be
// picked up; a tool that is being used can never be picked again; a tool's exit runs once.
#include <initializer_list>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Sprite.h"
#include "game/kitchen/Hand_Indication.h"

class KitchenFrame;

class ToolFlow {
 public:
  enum class State { Waiting, Ready, Held, InUse, Leaving, Done };
  static constexpr int kDragTag = 1;   // the dragged picture carries it
  static constexpr float kOffstage = 1000;  // tools travel this far right of home before they come in

  struct Tool {
    eng::Sprite* panel = nullptr;   // waits at home; a tap picks it up
    eng::Sprite* use = nullptr;     // follows the finger and pours (may be the panel itself)
    eng::Vec2 home;
    eng::Node* heldPart = nullptr;  // hidden while held (an egg from its bowl); nullptr: the panel
    State state = State::Waiting;
  };

  explicit ToolFlow(KitchenFrame& kitchen) : kitchen_(kitchen) {}

  // A side-panel tool as data: the picture waiting at home and the one that is dragged and pours.
  struct Look {
    const char* panel;
    const char* use;
    eng::Vec2 home;
  };
  // Adds the tools in order, on the kitchen layer: each waits kOffstage right of its home at
  // `waitingScale` and opacity 254 until it comes in, its use picture parked.
  void addFromPanel(std::initializer_list<Look> looks, float waitingScale);

  // Tools are numbered from 1 in the order they are added.
  Tool& add(const Tool& tool);
  const std::vector<Tool>& tools() const { return tools_; }
  Tool& tool(int number) { return tools_[static_cast<size_t>(number - 1)]; }
  int currentNumber() const { return current_; }
  Tool* current();
  State state(int number) const;

  // Where the hint hand points the current tool to (nullptr: no hint), and how often.
  void setHintTarget(eng::Node* target, unsigned repeats = Hand_Indication::kForever);

  // ToolOpen: "Panel Entry.mp3", the current tool slides home (0.5 s, ease-back-out), then ready().
  void open();
  // ToolEffect: the current tool ready (scale 1, opacity 255), then showHint().
  void ready();
  // For kitchens whose tools come in their own way: the current tool is ready as it stands.
  void readyInPlace();
  // ShowHint: hides the hand, then points it from the current tool to the target.
  void showHint();

  // Whether the current tool can be picked up at this point (layer space): it is ready,
  // visible, at opacity 255 (unless `anyOpacity`), not moving, and the point is on it.
  bool canPick(int number, eng::Vec2 point, bool anyOpacity = false) const;
  // Picks the current tool up: tap sound, hand hidden, its held part (or its panel, unless the
  // panel is its own use picture) hidden, its use picture at the point with the drag tag. False
  // when it cannot be picked.
  bool pick(eng::Vec2 point);
  // Marks a tool the kitchen picked up its own way as held.
  void hold(int number);
  bool isHeld() const;
  // While the current tool is held: its use picture and the drag probe go to the point.
  bool drag(eng::Vec2 point);
  // Whether the drag probe's box meets the box (layer space).
  bool probeTouches(const eng::Rect& box) const;

  // The drop: drag tag 0, panel opacity 254; the tool is in use until finish().
  void startUse();
  // The finger lifted with the tool still held: drag tag 0, "Panel Exit.mp3", busy lock 0.6 s,
  // the use picture flies home (0.5 s), then the tool waits there again with the hint.
  void release();
  // The finger lifted with the tool still held, in a kitchen whose tools go back at once (the
  // donut's): drag tag 0, a separate use picture parked, the panel (or held part) shown at home,
  // ready again. The kitchen shows its own hint.
  void snapBack();
  // The current tool's exit begins (its last step, then it leaves): true the first time only,
  // for a tool that is held or in use. A kitchen starts an exit only when this says so, so a
  // second stroke or tap while the tool leaves never runs its exit again.
  bool beginExit();
  // The current tool's use is over: it is done and the next one becomes current (it enters
  // through open() or the kitchen's own entry).
  void finish();
  // finish() for tool `number` only if it is still the current one; false (nothing done) when
  // that tool was already finished, so an exit that somehow ran twice cannot skip a tool.
  bool finish(int number);
  // finish() and open().
  void next();

 private:
  KitchenFrame& kitchen_;
  std::vector<Tool> tools_;
  int current_ = 1;
  eng::Node* hintTarget_ = nullptr;
  unsigned hintRepeats_ = Hand_Indication::kForever;
};
