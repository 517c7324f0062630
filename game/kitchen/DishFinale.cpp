#include "game/kitchen/DishFinale.h"

#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "game/EffectHelpers.h"
#include "game/ScreenSupport.h"

using namespace eng;

namespace {
// Where the dish and the chef stand: side by side in landscape, the chef above the dish in
// portrait; both clear of the panel's corner buttons.
struct Placing {
  Vec2 dish, chef;
  float dishScale, chefScale;
};

Placing placing() {
  const Size s = Director::instance().winSize();
  const Vec2 c = screenCentre();
  if (s.width >= s.height) return {{c.x - 120, c.y - 10}, {c.x + 330, c.y - 40}, 1.0f, 0.95f};
  return {{c.x, c.y - 180}, {c.x, c.y + 330}, 1.0f, 0.7f};
}
}  // namespace

DishFinale* DishFinale::play(Node* kitchen, const std::string& dishPicture, const std::string& line, int z) {
  auto finale = std::shared_ptr<DishFinale>(new DishFinale());
  DishFinale* raw = finale.get();
  kitchen->addChild(std::move(finale), z);
  raw->build(dishPicture);
  raw->start(line);
  return raw;
}

void DishFinale::build(const std::string& dishPicture) {
  const Placing p = placing();
  glow_ = createSprite(this, "Finale_Glow.png", p.dish, 0.2f, 0.2f, 0);
  dish_ = createSprite(this, dishPicture, p.dish, 0.2f, 0.2f, 1);
  chef_ = createSprite(this, kChef, {p.chef.x, p.chef.y - 600}, p.chefScale, p.chefScale, 2);
  // A party popper held up beside the chef's face, in the chef's own space (the picture is
  // 380 x 560 with the chef in its lower part).
  popper_ = createSprite(chef_, kPopper, {330, 360}, 1, 1, 1);
  popper_->setRotation(-20);
  // Confetti over the whole width: warm and cool scraps from two emitters.
  const Size s = Director::instance().winSize();
  for (const char* file : {"confetti.plist", "confetti_cool.plist"}) {
    auto confetti = ParticleSystem::create(file);
    confetti->setPosition({s.width / 2, s.height + 20});
    addChild(std::move(confetti), 3);
  }
}

void DishFinale::start(const std::string& line) {
  const Placing p = placing();
  Audio::instance().playEffect(kCheer);
  glow_->runAction(Spawn::create(ScaleTo::create(kPopSeconds, 1.0f), RotateBy::create(kShowSeconds, 90)));
  dish_->runAction(Sequence::create(EaseBackOut::create(ScaleTo::create(kPopSeconds, p.dishScale)),
                                    RepeatForever::create(Sequence::create(ScaleTo::create(0.5, p.dishScale * 1.04f),
                                                                           ScaleTo::create(0.5, p.dishScale)))));
  // The chef pops up beside the dish and jumps for joy, rocking from side to side.
  chef_->runAction(Sequence::create(
      EaseBackOut::create(MoveTo::create(kPopSeconds, p.chef)),
      Repeat::create(Sequence::create(Spawn::create(JumpBy::create(0.5, {0, 0}, 40, 1), RotateTo::create(0.25, -8)),
                                      Spawn::create(JumpBy::create(0.5, {0, 0}, 40, 1), RotateTo::create(0.25, 8))),
                     4),
      RotateTo::create(0.2, 0)));
  popper_->runAction(Repeat::create(Sequence::create(RotateTo::create(0.25, -35), RotateTo::create(0.25, -5)), 8));
  runAction(Sequence::create(DelayTime::create(kLineDelay), CallFunc::create([line] {
                               if (!line.empty()) Audio::instance().playEffect(line);
                             }),
                             DelayTime::create(kShowSeconds - kLineDelay), CallFunc::create([this] { fadeAway(); }),
                             DelayTime::create(kFadeSeconds), CallFunc::create([this] {
                               over_ = true;
                               setVisible(false);
                             })));
}

void DishFinale::fadeAway() {
  for (Sprite* s : {glow_, dish_, chef_, popper_}) s->runAction(FadeOut::create(kFadeSeconds));
}
