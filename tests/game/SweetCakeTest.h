#pragma once
// The sweet cake kitchen opened straight on one sub-view, with the small moves its tests share.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Director.h"
#include "engine/ParticleSystem.h"
#include "game/GlobalVariables.h"
#include "game/Hand_Indication.h"
#include "game/SweetCakeView.h"
#include "tests/support/GameHarness.h"

namespace sweet_cake_test {

struct Kitchen {
  testing_support::GameHarness h;
  SweetCakeView* view = nullptr;

  explicit Kitchen(int subView) {
    SCV_WhichView = subView;
    eng::Director::instance().replaceScene(SweetCakeView::createScene());
    h.step();
    view = current();
  }
  // The kitchen layer now running (a stage change builds a new one), or nullptr.
  SweetCakeView* current() const {
    auto* scene = h.scene();
    if (!scene || scene->children().empty()) return nullptr;
    return dynamic_cast<SweetCakeView*>(scene->children().front().get());
  }
  // Past the opening slide and its 2 s lock.
  void opened() { h.advance(2.1); }
  static eng::Vec2 at(const eng::Node* n) { return testing_support::Harness::worldPosition(n); }
  // Press on `from`, move to each point in turn, and keep the finger down.
  void press(eng::Vec2 from, const std::vector<eng::Vec2>& moves) {
    h.touchDown(from);
    h.step();
    for (eng::Vec2 p : moves) {
      h.touchMove(p);
      h.step();
    }
  }
  void lift(eng::Vec2 at) {
    h.touchUp(at);
    h.step();
  }
  void dragTo(eng::Vec2 from, eng::Vec2 to) {
    press(from, {from + (to - from) * 0.5f, to});
    lift(to);
  }
  bool handShown() const {
    eng::Sprite* hand = view->hint()->hand();
    return hand->opacity() > 0 && !(hand->position() == Hand_Indication::kOffScreen);
  }
  int played(const std::string& effect) const {
    int n = 0;
    for (auto& e : h.effectsPlayed()) n += e == effect;
    return n;
  }
};

// Pictures, sounds and particle files asked for that the game does not have.
inline std::vector<std::string> missingFiles() { return eng::Assets::instance().missing(); }

}  // namespace sweet_cake_test
