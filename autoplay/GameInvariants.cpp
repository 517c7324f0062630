/*
 * Compares the running game with what was remembered from the last look and keeps the first
 * mismatch as text. Each frame first notices a new layer, which resets the per-kitchen memory, and
 * only then checks the stage, the dish, whichLevel and the looping sounds against it. Stored
 * values are compared separately, with a snapshot replaced at each check. The dish flags and
 * reward count gathered meanwhile decide which stored changes pass, so a frame must have seen a
 * dish end before its unlock is checked.
 */
#include "autoplay/GameInvariants.h"

#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/UserSettings.h"
#include "game/GlobalVariables.h"
#include "game/kitchen/KitchenFrame.h"

namespace autoplay {
namespace {

std::map<std::string, int> storedNow() {
  std::map<std::string, int> out;
  for (const auto& e : eng::userSettings().entries()) out[e.key] = e.value;
  return out;
}

eng::Node* runningLayer() {
  eng::Scene* scene = eng::Director::instance().runningScene();
  return scene && !scene->children().empty() ? scene->children().front().get() : nullptr;
}

}  // namespace

GameInvariants::GameInvariants() : whichLevel_(whichLevel), stored_(storedNow()) {}

void GameInvariants::fail(const std::string& what) {
  if (broken_.empty()) broken_ = what + " (on " + screen_ + ", at " + std::to_string(eng::Director::instance().time()) + " s)";
}

void GameInvariants::newLayer(eng::Node* layer) {
  layer_ = layer;
  screen_ = layer ? layer->className() : "";
  movesInLayer_ = 0;
  dishDone_ = false;
  auto* kitchen = dynamic_cast<KitchenFrame*>(layer);
  level_ = kitchen ? kitchen->look().level : 0;
  if (screen_ == "Level_Screen")
    for (int& s : lastStage_) s = 0;  // it sends every kitchen back to its first stage
  if (screen_ == "SweetCakeView") sweetCakeSeen_ = true;
  // A level above 0 means the cast succeeded, so kitchen may be dereferenced from here on.
  if (level_ == 0 || !kitchen->look().stageCounter) return;
  stage_ = kitchen->stageNumber();
  const int last = lastStage_[level_];
  // A kitchen layer must open one stage further on: after stage 2 only 3 passes, after a reset (0)
  // only 1.
  if (stage_ != last + 1 && !(last == 0 && stage_ == 1))
    fail("the level " + std::to_string(level_) + " kitchen opened at stage " + std::to_string(stage_) + " after stage " +
         std::to_string(last));
  lastStage_[level_] = stage_;
}

void GameInvariants::frame() {
  eng::Director& director = eng::Director::instance();
  eng::Node* layer = runningLayer();
  if (layer != layer_ || director.sceneChanges() != sceneChanges_) {
    sceneChanges_ = director.sceneChanges();
    if (layer != layer_) newLayer(layer);
  }
  auto* kitchen = dynamic_cast<KitchenFrame*>(layer);

  // The stage within one kitchen layer: on by one, never back.
  if (kitchen && level_ > 0 && kitchen->look().stageCounter && kitchen->stageNumber() != stage_) {
    if (kitchen->stageNumber() != stage_ + 1)
      fail("the level " + std::to_string(level_) + " kitchen went from stage " + std::to_string(stage_) + " to " +
           std::to_string(kitchen->stageNumber()));
    stage_ = kitchen->stageNumber();
    // The next layer of this level is measured from the stage reached here, not from the one this
    // layer opened at.
    lastStage_[level_] = stage_;
  }
  if (kitchen && kitchen->isDishDone() && !dishDone_) {
    dishDone_ = true;
    // These flags outlive the layer, so the unlock still passes if the store is checked after the
    // screen has changed.
    if (level_ == 4) burgerDone_ = true;
    if (level_ == 5) pancakeDone_ = true;
  }

  // whichLevel: chosen on the level select; in a kitchen, one step on when its dish is done.
  if (whichLevel != whichLevel_) {
    const int before = whichLevel_;
    whichLevel_ = whichLevel;
    const std::string change = "whichLevel went from " + std::to_string(before) + " to " + std::to_string(whichLevel);
    if (screen_ == "Level_Screen") {
      if (whichLevel < 1 || whichLevel > 5) fail(change);
    } else if (level_ == 0) {
      fail(change + " outside a kitchen");
    } else if (++movesInLayer_ > 1) {
      fail(change + ": a second time for one dish");
    } else if (!(before == level_ && whichLevel == (level_ == 5 ? 0 : level_ + 1))) {
      // The old value must be this kitchen's own level: level 2 allows only 2 to 3, and level 5
      // wraps to 0.
      fail(change + " for the level " + std::to_string(level_) + " dish");
    }
  }

  // Looping sounds: each belongs to a screen that is still there.
  for (const eng::Audio::Loop& loop : eng::Audio::instance().loopsPlaying()) {
    const eng::Scene* owner = loop.owner;
    // During a transition the incoming scene may own loops too; a loop without an owner is not
    // checked.
    if (owner && owner != director.runningScene() && owner != director.transitionState().incoming)
      fail("the looping sound " + loop.name + " outlived its screen");
  }
}

void GameInvariants::checkStore() {
  std::map<std::string, int> now = storedNow();
  for (const auto& [key, value] : now) {
    auto was = stored_.find(key);
    if (was != stored_.end() && was->second == value) continue;
    // -1 in the message means the key was not stored before.
    const int before = was == stored_.end() ? -1 : was->second;
    const std::string change = "the stored " + key + " went from " + std::to_string(before) + " to " + std::to_string(value);
    if (key == levelOpenKey(4) || key == levelOpenKey(5)) {
      const bool byDish = key == levelOpenKey(4) ? burgerDone_ : pancakeDone_;
      if (value != 1) {
        fail(change + ": an opened level closed again");
      } else if (!byDish) {
        // An unlock without its dish uses up one reward: with one left, the first such level
        // passes and a second fails.
        if (rewardsLeft_ > 0)
          --rewardsLeft_;
        else
          fail(change + " without a rewarded video");
      }
    } else if (key == cakeColorKey(1) || key == cakeColorKey(2) || key == cakeColorKey(3)) {
      if (!sweetCakeSeen_) fail(change + " outside the sweet cake kitchen");
    } else {
      fail(change + ", which the game never stores during play");
    }
  }
  for (const auto& [key, value] : stored_)
    if (!now.count(key)) fail("the stored " + key + " disappeared");
  // The snapshot moves on even after a failure, so each change is judged once.
  stored_ = std::move(now);
}

}  // namespace autoplay
