// The donut kitchen's pours into the bowl (Pour.h).
#include "game/kitchens/donut/Pour.h"

#include "engine/Actions.h"
#include "engine/Animation.h"
#include "engine/Audio.h"
#include "game/kitchens/donut/DonutView.h"

using namespace eng;

namespace donut {

namespace {
// Turns a Pour record into actions that run side by side: the stream loops its pictures, the
// liquid sinks, the item fills, and the pourer's own sequence sets the total time. With a turn
// back that takes 4.4 s for a slow tilt and 4.2 s for a tool tilted at once; the last step
// finishes the tool and calls in the next. tool, pourer and item must be set, while stream,
// liquid, at and fillPicture may be left empty.
constexpr Vec2 kAway{1500, 0};
constexpr double kPouring = 3;

ActionPtr loopFrames(const std::vector<std::string>& pictures) {
  return RepeatForever::create(Animate::create(Animation::create(pictures, 0.2f)));
}
}  // namespace

void pour(DonutView& kitchen, int number, const Pour& p) {
  Sprite* tool = p.tool;
  Sprite* pourer = p.pourer;
  Sprite* stream = p.stream;
  const bool ownJug = pourer != tool;
  tool->setOpacity(DonutView::kUsed);
  if (p.at) pourer->setPosition(*p.at);
  if (!p.tiltsSlowly && p.tilt != 0) pourer->setRotation(p.tilt);
  if (stream && (!p.tiltsSlowly || p.streamRunsWhileTilting)) stream->runAction(loopFrames(p.frames));
  if (stream && !p.tiltsSlowly) stream->setVisible(true);
  if (p.liquid) p.liquid->runAction(ScaleTo::create(kPouring, 1.0f, 0.6f));
  if (p.fillPicture) {
    p.item->setPicture(p.fillPicture);
    p.item->runAction(Sequence::create(DelayTime::create(p.fillWait), FadeTo::create(p.fillTime, DonutView::kReady)));
  } else {
    // The wait counts from the start of the pour, slow tilt included; with the default times the
    // item is full after 1.2 s.
    p.item->runAction(Sequence::create(DelayTime::create(p.fillWait), ScaleTo::create(p.fillTime, 1.0f)));
  }
  Audio::instance().playEffect(p.sound);

  // Both stay null for a tool tilted at once; the sequence below is given null for each step that
  // does not apply.
  ActionPtr tilt, poured;
  if (p.tiltsSlowly) {
    tilt = RotateTo::create(0.2, p.tilt);
    // The flag and the frames are copied because the caller's Pour may be gone when this runs.
    poured = CallFunc::create([stream, tool, ownJug, runs = p.streamRunsWhileTilting, frames = p.frames] {
      if (stream) {
        stream->setVisible(true);
        if (!runs) stream->runAction(loopFrames(frames));
      }
      if (ownJug) tool->setOpacity(0);
    });
  }
  ActionPtr end = stream ? CallFunc::create([stream] {
    stream->stopAllActions();
    stream->setVisible(false);
  })
                         : nullptr;
  ActionPtr turnBack = p.turnsBack ? RotateTo::create(0.2, 0) : nullptr;
  pourer->runAction(Sequence::create(std::move(tilt), ownJug ? Show::create() : nullptr, std::move(poured),
                                     DelayTime::create(kPouring), std::move(end), std::move(turnBack),
                                     MoveBy::create(1, kAway), CallFunc::create([&kitchen, number] {
                                       if (kitchen.tools().finish(number)) kitchen.ToolEntry(number + 1);
                                     })));
}

}  // namespace donut
