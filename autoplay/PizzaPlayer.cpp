// The pizza kitchen, one stage per call: it plays the stage it sees and returns once the next
// stage's kitchen (or the loading screen) is running.
#include <cmath>
#include <numbers>

#include "autoplay/Players.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "game/GlobalVariables.h"

namespace autoplay {
namespace {

constexpr const char* kToolPictures[] = {"PV_PnlTool_Flour.png", "PV_PnlTool_Oil.png", "PV_PnlTool_Water.png",
                                         "PV_PnlTool_Salt.png", "PV_PnlTool_MixTool.png"};
// The side panel, where tools wait to be picked up.
constexpr float kPanelSideX = 900;

class PizzaPlayer : public ScreenPlayer {
 public:
  std::string screen() const override { return "PizzaView"; }

  std::string play(Driver& d, Goal&) override {
    scene_ = d.scene();
    if (d.findByPicture("PV_MainBowl_1.png")) return playDough(d);
    return "stage " + std::to_string(CountPizzaView) + " of the pizza kitchen to be playable";
  }

 private:
  // A tool that has come in on the side panel and can be picked up.
  static eng::Node* readyTool(Driver& d, const char* picture) {
    auto found = d.findAll([&](eng::Node* n) {
      auto* s = dynamic_cast<eng::Sprite*>(n);
      if (!s || s->picture() != picture || !Driver::isShown(s) || s->opacity() != 255) return false;
      eng::Vec2 at = Driver::worldPosition(s);
      return at.x > kPanelSideX && at.x < eng::Director::instance().winSize().width;
    });
    return found.empty() ? nullptr : found.front();
  }

  static eng::Node* readyNextButton(Driver& d) {
    eng::Node* next = d.findByPicture("SCV_NextButton.png");
    return next && Driver::isShown(next) && next->opacity() == 255 ? next : nullptr;
  }

  // Round and round inside the bowl, the whisk's tip in the stirring area 80 below the finger.
  static std::vector<eng::Vec2> stirPath(eng::Vec2 from, eng::Vec2 bowl) {
    std::vector<eng::Vec2> path{from};
    const eng::Vec2 centre{bowl.x - 5, 400};
    for (int i = 0; i <= 60; ++i) {
      float a = static_cast<float>(i) * std::numbers::pi_v<float> / 6;
      path.push_back({centre.x + 90 * std::cos(a), centre.y + 25 * std::sin(a)});
    }
    return path;
  }

  std::string playDough(Driver& d) {
    eng::Node* bowl = d.findByPicture("PV_MainBowl_1.png");
    const eng::Vec2 bowlAt = Driver::worldPosition(bowl);
    for (int k = 0; k < 4; ++k) {
      eng::Node* tool = nullptr;
      if (!d.waitUntil([&] { return (tool = readyTool(d, kToolPictures[k])) != nullptr; }, 10))
        return std::string("the dough tool ") + kToolPictures[k] + " to come in";
      d.drag({Driver::worldPosition(tool), bowlAt}, 0.4);
    }
    // Stir until the dough is done; a lifted finger sends the whisk home, keeping the progress.
    for (int attempt = 0; attempt < 4 && !readyNextButton(d); ++attempt) {
      eng::Node* whisk = nullptr;
      if (!d.waitUntil([&] { return (whisk = readyTool(d, kToolPictures[4])) != nullptr; }, 10))
        return "the whisk to come in";
      d.wait(0.2);  // the busy lock after a return outlasts the whisk's flight home
      d.drag(stirPath(Driver::worldPosition(whisk), bowlAt), 5);
      d.waitUntil([&] { return readyNextButton(d) != nullptr; }, 1.5);
    }
    eng::Node* next = readyNextButton(d);
    if (!next) return "the dough to be stirred and the next button to show";
    d.tap(Driver::worldPosition(next));
    if (!d.waitUntil([&] { return d.scene() != scene_ && !d.inTransition(); }, 5)) return "the rolling stage after the dough";
    return "";
  }

  eng::Scene* scene_ = nullptr;
};

}  // namespace

std::unique_ptr<ScreenPlayer> makePizzaPlayer() { return std::make_unique<PizzaPlayer>(); }

}  // namespace autoplay
