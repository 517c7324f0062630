// The donut kitchen's cream filling stage (CreamStage.h).
#include "game/kitchens/donut/CreamStage.h"

#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "game/EffectHelpers.h"
#include "game/GlobalVariables.h"
#include "game/kitchens/donut/DonutView.h"

using namespace eng;

namespace donut {

namespace {
// Runs the cream filling as a chain of touches, each of which makes the next one possible. Sprite
// opacity doubles as state: kReady lets a part be used, while kIdle and kUsed hold it back, except
// that a kUsed coneBack means the cone is lifted and ready to pipe. So began() needs no step
// counter; spoonIntoCone(), fitRing(), liftCone() and pipeCream() each set the opacity that opens
// the next step, often in a callback once the movement is over. The global FruitId selects the
// cream's pictures and colour throughout.
constexpr Vec2 kSpoonHome{360, 322};
// Both the place where the spoon pours and the spot the first hint points to.
constexpr Vec2 kSpoonPour{778, 536};
constexpr Vec2 kInGlass{114, 268};
constexpr Vec2 kRingHome{1086, 226};
constexpr Vec2 kRingHint{720, 508};
constexpr Vec2 kLiftedTap{590, 542};
constexpr Vec2 kSecondDonutTap{790, 536};
constexpr Vec2 kPlateIn{692, 230};
constexpr int kSpoonfuls = 2;

constexpr Color3B kCreamColours[5] = {{255, 255, 0}, {255, 127, 0}, {255, 0, 0}, {255, 255, 0}, {0, 0, 255}};

// The cream's emitter: a 2 s burst each time it is started.
ParticleSystem* stoppedPour(Node* parent, Vec2 at, int z) {
  ParticleSystem* emitter = KitchenFrame::addStoppedEmitter(parent, "DonutParticleLiq_1.plist", at, z);
  emitter->setDuration(2);
  return emitter;
}

// Start and end colour are the same, so the cream keeps its hue as it falls. They are set before
// the restart so that the first particles already have them; 127, for example, becomes about
// 0.498.
void pourIn(ParticleSystem* emitter, Color3B c) {
  Color4F colour{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1.0f};
  emitter->setStartColor(colour);
  emitter->setEndColor(colour);
  emitter->resetSystem();
}
}  // namespace

// Fruit 3 reads index 2; a number outside 1 to 5, such as 0 or 6, falls back to the first colour
// instead of reading past the table.
Color3B CreamStage::creamColour(int fruitId) { return kCreamColours[fruitId >= 1 && fruitId <= 5 ? fruitId - 1 : 0]; }

void CreamStage::build() {
  DonutView& k = kitchen();
  View& s = view_;
  createSprite(&k, "Tablecloth.png", {714, 226}, 1, 1, 0);
  s.fruitBowl = createSprite(&k, "DonutView_FruitMixBowlBack.png", {306, 242}, 1, 1, 0);
  createSprite(s.fruitBowl, format("DonutView_FruitBowlAnim%d_6.png", FruitId), {164, 126}, 1, 1, 0);
  createSprite(s.fruitBowl, "DonutView_FruitMixBowlFront.png", {164, 126}, 1, 1, 0);
  s.spoon = createSprite(&k, "DonutView_Spoon.png", kSpoonHome, 1, 1, 5);
  s.spoonCream = createSprite(s.spoon, format("DonutView_SpoonCream%d.png", FruitId), {98, 0}, 1, 1, 0);
  s.spoonCream->setAnchorPoint({0.5f, 0});
  s.glass = createSprite(&k, "DonutView_GlassBack.png", {730, 314}, 1, 1, 0);
  s.coneBack = createSprite(s.glass, "DonutView_ConeBack.png", kInGlass, 1, 1, 0);
  // Idle until fitRing() makes it ready, so a tap on the cone during filling does nothing.
  s.coneBack->setOpacity(DonutView::kIdle);
  // Starts with a height of 0; each spoonful adds half, giving 0.5 and then 1.
  s.coneCream = createSprite(s.glass, format("DonutView_HalfCone%d.png", FruitId), kInGlass, 1, 0, 0);
  s.coneFront = createSprite(s.glass, "DonutView_ConeFront.png", kInGlass, 1, 1, 0);
  s.pourParticles = stoppedPour(&k, {716, 476}, 1);
  s.glassFront = createSprite(&k, "DonutView_GlassFront.png", {728, 314}, 1, 1, 1);
  s.coneTop = createSprite(&k, "DonutView_ConeGlassTop.png", {718, 430}, 1, 1, 1);
  // Held back until the second spoonful is in, when spoonIntoCone() makes it ready.
  s.coneTop->setOpacity(DonutView::kUsed);
  s.coneRing = createSprite(s.coneFront, "DonutView_ConeRing.png", {130, 204}, 1, 1, 0);
  s.coneRing->setVisible(false);
  s.ringThumb = createSprite(&k, "DonutView_ConeRingThumb.png", {1500, 226}, 1, 1, 1);
  s.plate = createSprite(&k, "DonutView_DonutDecoratePlate.png", {-900, 230}, 1, 1, 1);
  const Vec2 onPlate[2] = {{168, 124}, {350, 126}};
  for (int d = 0; d < 2; ++d) {
    Sprite* donut = createSprite(s.plate, "DonutView_DonutInPlate.png", onPlate[d], 1, 1, 0);
    s.donutCreams[d] = createSprite(donut, format("DonutView_DonutCream%d.png", FruitId), {94, 78}, 1, 1, 0);
    s.donutCreams[d]->setOpacity(0);
  }
  // A child of the cone's back, so the stream follows the cone when it is lifted and moved from
  // donut to donut.
  s.pipeParticles = stoppedPour(s.coneBack, {136, 14}, -1);
  k.ShowHint(1);
}

void CreamStage::hint(int kind) {
  DonutView& k = kitchen();
  const View& s = view_;
  switch (kind) {
    case 1: k.pointHand(s.fruitBowl->position(), kSpoonPour); break;
    // Used twice: for closing the full cone and, after the ring is fitted, for lifting it out.
    case 2: k.tapHand(s.glass->position(), Hand_Indication::kForever); break;
    case 3: k.pointHand(s.ringThumb->position(), kRingHint); break;
    case 4: k.tapHand(kLiftedTap, Hand_Indication::kForever); break;
    case 5: k.tapHand(kSecondDonutTap, Hand_Indication::kForever); break;
    default: break;
  }
}

void CreamStage::began(Vec2 point) {
  DonutView& k = kitchen();
  View& s = view_;
  // One chain of alternatives, so a touch where parts overlap does one thing only; the cone's top
  // is tested before the cone's back.
  if (k.touches(s.spoon, point) && DonutView::available(s.spoon)) {
    k.hideHint();
    TapSound();
    s.spoonHeld = true;
  } else if (k.touches(s.coneTop, point) && DonutView::available(s.coneTop)) {
    // Closing the cone.
    k.hideHint();
    TapSound();
    s.coneTop->setOpacity(DonutView::kUsed);
    // Hidden but kept in place: moved() still uses it as the target for the ring.
    s.coneTop->setVisible(false);
    s.coneBack->setPicture("DonutView_FullConeBack.png");
    s.coneFront->setPicture("DonutView_FullConeFront.png");
    // The ring is in place after 0.5 + 0.7 = 1.2 s, and the hint waits for that because it points
    // from the ring's position.
    s.ringThumb->runAction(Sequence::create(DelayTime::create(0.5), MoveTo::create(0.7, kRingHome), CallFunc::create([this] {
                                              Audio::instance().playEffect("Tool Entry & Exit 1.mp3");
                                              kitchen().ShowHint(3);
                                            })));
  } else if (k.touches(s.ringThumb, point) && DonutView::available(s.ringThumb)) {
    k.hideHint();
    TapSound();
    s.ringHeld = true;
  } else if (k.touches(s.coneBack, point)) {
    if (DonutView::available(s.coneBack)) {
      k.hideHint();
      liftCone();
    } else if (s.coneBack->opacity() == DonutView::kUsed) {
      k.hideHint();
      pipeCream();
    }
  }
}

void CreamStage::moved(Vec2 point) {
  View& s = view_;
  if (s.spoonHeld) {
    s.spoon->setPosition(point);
    if (DonutView::meet(s.spoon, s.glass)) spoonIntoCone();
  } else if (s.ringHeld) {
    s.ringThumb->setPosition(point);
    if (DonutView::meet(s.ringThumb, s.coneTop)) fitRing();
  }
}

void CreamStage::ended(Vec2) {
  DonutView& k = kitchen();
  View& s = view_;
  // A spoon or ring that reached its target has already cleared its flag, so only one let go too
  // early is sent home.
  if (s.spoonHeld) {
    s.spoon->setPosition(kSpoonHome);
    k.ShowHint(1);
    s.spoonHeld = false;
  } else if (s.ringHeld) {
    s.ringThumb->setPosition(kRingHome);
    k.ShowHint(3);
    s.ringHeld = false;
  }
}

// A spoonful reaches the glass: the cream runs into the cone, half of it each time.
void CreamStage::spoonIntoCone() {
  DonutView& k = kitchen();
  View& s = view_;
  s.spoonHeld = false;
  s.spoon->setPosition(kSpoonPour);
  // Drops from 5 to 0, behind the glass front and the cone's top, which are at 1.
  s.spoon->setLocalZOrder(0);
  pourIn(s.pourParticles, creamColour(FruitId));
  // The spoon needs 2 + 0.7 = 2.7 s to pour and return, so the lock should not be made shorter
  // than that.
  k.lockTouches(3);
  // The target is worked out from the present height, so the earlier growth, done after 2 s, has
  // to be over before the next spoonful; the touch lock sees to that.
  s.coneCream->runAction(Sequence::create(DelayTime::create(1), ScaleTo::create(1, 1.0f, s.coneCream->scaleY() + 0.5f)));
  s.spoonCream->runAction(FadeTo::create(2, 0));
  Sprite* spoonCream = s.spoonCream;
  // Counted before comparing: the first spoonful gives 1 and is not the last, the second gives 2
  // and is.
  const bool last = ++s.spoonfuls == kSpoonfuls;
  // Back with cream again, the hand shows the second spoonful.
  s.spoon->runAction(Sequence::create(DelayTime::create(2), MoveTo::create(0.7, kSpoonHome),
                                      CallFunc::create([this, spoonCream, last] {
                                        spoonCream->setOpacity(DonutView::kReady);
                                        spoonCream->setPosition(98, 0);
                                        if (!last) kitchen().ShowHint(1);
                                      })));
  if (!last) return;
  // The cone is full: the bowl and the spoon leave, and the cone's top can be closed.
  s.spoon->setOpacity(DonutView::kUsed);
  Sprite* top = s.coneTop;
  // Waits 3 s so that the spoon is home again at 2.7 s and both leave together. The top becomes
  // ready only once the bowl is gone, at 3.7 s.
  s.fruitBowl->runAction(Sequence::create(DelayTime::create(3), MoveBy::create(0.7, {-600, 0}), CallFunc::create([this, top] {
                                            top->setOpacity(DonutView::kReady);
                                            kitchen().ShowHint(2);
                                          })));
  s.spoon->runAction(Sequence::create(DelayTime::create(3), MoveBy::create(0.7, {-600, 0})));
}

void CreamStage::fitRing() {
  View& s = view_;
  s.ringHeld = false;
  s.ringThumb->setVisible(false);
  s.ringThumb->setOpacity(DonutView::kUsed);
  s.coneBack->setPicture("DonutView_DropConeBack.png");
  s.coneCream->setPicture(format("DonutView_DropCone%d.png", FruitId));
  s.coneFront->setPicture("DonutView_DropConeFront.png");
  s.coneRing->setVisible(true);
  // This is what lets the next tap on the cone reach liftCone().
  s.coneBack->setOpacity(DonutView::kReady);
  kitchen().ShowHint(2);
}

// The closed cone comes out of the glass, and the plate of donuts comes in.
void CreamStage::liftCone() {
  View& s = view_;
  TapSound();
  s.coneBack->setOpacity(DonutView::kUsed);
  // Raises the glass, and the cone parts inside it, above the plate at 1 that is about to slide
  // in.
  s.glass->setLocalZOrder(5);
  Sprite* back = s.coneBack;
  // The three parts are siblings, so each gets its own copy of the movement; only the back carries
  // the callback, which therefore runs once. It comes after 0.6 + 0.5 + 0.5 = 1.6 s, when the
  // plate, in place at 1.5 s, is ready.
  for (Sprite* part : {s.coneBack, s.coneCream, s.coneFront}) {
    auto lift = Sequence::create(MoveBy::create(0.6, {0, 200}), DelayTime::create(0.5), MoveTo::create(0.5, {-20, 374}));
    if (part == back)
      part->runAction(Sequence::create(std::move(lift), CallFunc::create([this, back] {
                                         back->setOpacity(DonutView::kUsed);
                                         kitchen().ShowHint(4);
                                       })));
    else
      part->runAction(std::move(lift));
  }
  // While it is lifted the cone answers nothing: a tap now must not pipe yet.
  s.coneBack->setOpacity(DonutView::kIdle);
  // Made transparent and not invisible, because the cone parts are its children and have to stay
  // on screen.
  s.glass->setOpacity(0);
  s.glassFront->setOpacity(0);
  s.plate->runAction(Sequence::create(DelayTime::create(0.5), MoveTo::create(1, kPlateIn)));
}

// A tap on the lifted cone pipes cream onto the next donut.
void CreamStage::pipeCream() {
  View& s = view_;
  TapSound();
  // Blocks further taps during the piping. After the second donut it stays idle, which keeps
  // creamed at 2 and the index below within the two creams.
  s.coneBack->setOpacity(DonutView::kIdle);
  s.creamed += 1;
  const bool second = s.creamed == 2;
  Sprite* back = s.coneBack;
  for (Sprite* part : {s.coneBack, s.coneCream, s.coneFront}) {
    // The press and the wait take 2.4 s, longer than the 2 s burst of cream. Then the cone moves
    // 200 right to the second donut, or 1200 and out of the scene after it.
    auto press = Sequence::create(ScaleTo::create(0.2, 0.85f), ScaleTo::create(0.2, 1.0f), DelayTime::create(2),
                                  MoveBy::create(1, {second ? 1200.0f : 200.0f, 0}));
    if (part == back)
      part->runAction(Sequence::create(std::move(press), CallFunc::create([this, back, second] {
                                         if (second) {
                                           kitchen().showNextButton();
                                         } else {
                                           // Opens the cone for the second tap, once it has
                                           // arrived over the next donut.
                                           back->setOpacity(DonutView::kUsed);
                                           kitchen().ShowHint(5);
                                         }
                                       })));
    else
      part->runAction(std::move(press));
  }
  pourIn(s.pipeParticles, creamColour(FruitId));
  s.donutCreams[static_cast<size_t>(s.creamed - 1)]->runAction(
      Sequence::create(DelayTime::create(0.5), FadeTo::create(2, DonutView::kReady)));
}

}  // namespace donut
