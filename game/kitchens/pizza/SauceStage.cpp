// The pizza kitchen's sauce stage (SauceStage.h).
#include "game/kitchens/pizza/SauceStage.h"

#include <algorithm>

#include "engine/Actions.h"
#include "engine/Audio.h"
#include "game/EffectHelpers.h"
#include "game/kitchen/Hand_Indication.h"
#include "game/kitchens/pizza/PizzaView.h"

using namespace eng;

namespace pizza {

// Slides in the peel with the pizza base, the sauce bowl and the spoon, then handles the spoon in
// two phases told apart by view_.filled. The first tap fills the spoon, and later touches drag it,
// with moved shifting opacity from the sauce on the spoon to the layer on the base. At 250
// sauceSpread clears the tools away and shows the next button. The spoon's opacity says whether it
// can be touched and its tag whether it is being dragged.
void SauceStage::build() {
  View& s = view_;
  s.peel = createSprite(&kitchen(), "PV_S5_Pizza_Wood.png", {-460, 233}, 1, 1, 0);
  Size peel = s.peel->contentSize();
  Vec2 peelCentre{peel.width / 2, peel.height / 2};
  createSprite(s.peel, "PV_S5_Pizza_capati.png", peelCentre, 1, 1, 0);
  s.layer = createSprite(s.peel, "PV_S5_Pizza_Soure.png", peelCentre, 1, 1, 0);
  s.layer->setOpacity(0);
  s.bowl = createSprite(&kitchen(), "PV_S5_Bowl_1.png", {2082, 241}, 1, 1, 0);
  Size bowl = s.bowl->contentSize();
  Vec2 bowlCentre{bowl.width / 2, bowl.height / 2};
  createSprite(s.bowl, "PV_S5_Bowl_Soure.png", bowlCentre, 1, 1, 0);
  createSprite(s.bowl, "PV_S5_Bowl_2.png", bowlCentre, 1, 1, 0);
  s.spoon = createSprite(&kitchen(), "PV_S5_Spoon.png", {2120, 318}, 1, 1, 0);
  s.spoon->setOpacity(PizzaView::kUsed);
  s.onSpoon = createSprite(s.spoon, "PV_S5_SpoonSoup.png", {33, 32}, 1, 1.5f, 0);
  s.onSpoon->setRotation(-30);
  s.onSpoon->setOpacity(0);
  s.filled = false;

  // The background runs the entries, so input waits for them.
  Sprite* peelSprite = s.peel;
  Sprite* bowlSprite = s.bowl;
  Sprite* spoon = s.spoon;
  kitchen().background()->runAction(Sequence::create(
      DelayTime::create(0.5), CallFunc::create([peelSprite, bowlSprite] {
        PizzaView::playToolEntry();
        peelSprite->runAction(EaseBackOut::create(MoveBy::create(0.5, {PizzaView::kOffstage, 0})));
        bowlSprite->runAction(EaseBackOut::create(MoveBy::create(0.5, {-PizzaView::kOffstage, 0})));
      }),
      DelayTime::create(0.5), CallFunc::create([this, spoon] {
        PizzaView::playToolEntry();
        spoon->runAction(Sequence::create(EaseBackOut::create(MoveBy::create(0.5, {-PizzaView::kOffstage, 0})),
                                          CallFunc::create([this, spoon] {
                                            Vec2 at = spoon->position();
                                            kitchen().hint()->TapEffect({at.x - 30, at.y}, 0.0f, 1.0f, Hand_Indication::kForever, 0);
                                            spoon->setOpacity(PizzaView::kReady);
                                          })));
      })));
}

// The old hint is removed first. This runs after the filling and again after a failed drop, so the
// arrow starts from where the spoon then rests.
void SauceStage::pointSpoonToPeel() {
  kitchen().hideHint();
  kitchen().hint()->OneWayMove(view_.spoon->position(), view_.peel->position(), 0, 0.0f, 1.0f, Hand_Indication::kForever);
}

void SauceStage::began(Vec2 point) {
  View& s = view_;
  if (!PizzaView::isReady(s.spoon) || !kitchen().touches(s.spoon, point)) return;
  TapSound();
  // filled stays true after a failed drop, so a spoon that flew back can be dragged again without
  // a new filling.
  if (s.filled) {
    kitchen().hideHint();
    s.spoon->setTag(PizzaView::kDragTag);
    home_ = s.spoon->position();
    return;
  }
  // The first tap only fills the spoon.
  s.filled = true;
  // The spoon cannot be touched while it fills. Otherwise a second tap would find filled already
  // true and start a drag in the middle of the animation.
  s.spoon->setOpacity(PizzaView::kUsed);
  kitchen().hideHint();
  Sprite* spoon = s.spoon;
  Sprite* onSpoon = s.onSpoon;
  // The sauce fades in over 1 s while the spoon hops three times for the same 1 s, so it is full
  // when the spoon becomes ready, 1.5 s after the tap. The hops add no distance; the spoon rests
  // 10 lower than before.
  spoon->runAction(Sequence::create(MoveBy::create(0.5, {0, -10}),
                                    CallFunc::create([onSpoon] { onSpoon->runAction(FadeTo::create(1, 255)); }),
                                    JumpBy::create(1, {0, 0}, 10, 3), CallFunc::create([this, spoon] {
                                      pointSpoonToPeel();
                                      spoon->setOpacity(PizzaView::kReady);
                                    })));
}

void SauceStage::moved(Vec2 point) {
  View& s = view_;
  if (s.spoon->tag() != PizzaView::kDragTag) return;
  s.spoon->setPosition(point);
  Sprite* probe = kitchen().dummy();
  probe->setPosition(point);
  // Outside the area the spoon still follows the finger, but no sauce is moved.
  if (!kitchen().probeIn(kSpreadArea)) return;
  // The sound plays to its end: leaving the area or lifting the finger never stops it.
  if (!probe->isRunningAction()) {
    probe->runAction(DelayTime::create(3.63));
    Audio::instance().playEffect("NewMixSFX.mp3");
  }
  // One step for each move inside the area: after 250 moves the layer goes from 0 to 250 and the
  // sauce on the spoon from 255 to 5. The clamps keep both bytes from wrapping.
  s.layer->setOpacity(static_cast<uint8_t>(std::min(255, s.layer->opacity() + 1)));
  s.onSpoon->setOpacity(static_cast<uint8_t>(std::max(0, s.onSpoon->opacity() - 1)));
  if (s.layer->opacity() >= 250) sauceSpread();
}

void SauceStage::sauceSpread() {
  View& s = view_;
  s.layer->setOpacity(PizzaView::kReady);
  // The finger is usually still down here. Clearing the tag stops later moves from calling
  // sauceSpread again, and lifting the finger from sending the spoon back.
  s.spoon->setTag(0);
  s.spoon->setOpacity(PizzaView::kUsed);
  s.bowl->runAction(MoveBy::create(0.5, {PizzaView::kOffstage, 0}));
  kitchen().celebrateStep(s.peel->position());
  // The spoon leaves to the left from where it is and the bowl to the right, while the peel stays
  // in view.
  s.spoon->runAction(Sequence::create(EaseBackIn::create(MoveBy::create(0.5, {-PizzaView::kOffstage, 0})), CallFunc::create([this] { kitchen().showNextButton(); })));
}

void SauceStage::ended(Vec2) {
  View& s = view_;
  if (s.spoon->tag() != PizzaView::kDragTag) return;
  // The spread sauce keeps its opacity.
  kitchen().failedDrop(s.spoon, home_, [this] { pointSpoonToPeel(); });
}

}  // namespace pizza
