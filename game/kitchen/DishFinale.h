#pragma once
// The finale of a finished dish: the dish shown big on a slowly turning glow, confetti falling
// from the top, the title screen's chef cheering beside it, the cheer and the dish's own spoken
// line. It plays in the time the level-complete panel already waits for the child's tap: it
// delays nothing, stores nothing, takes no touch, and fades away by itself; the kitchen puts it
// under the panel, so the panel's buttons stay where they are, above it.
#include <memory>
#include <string>

#include "engine/Node.h"

namespace eng {
class ParticleSystem;
class Sprite;
}  // namespace eng

class DishFinale : public eng::Node {
 public:
  static constexpr float kPopSeconds = 0.4f;   // the dish grows in
  static constexpr float kLineDelay = 1.1f;    // the spoken line after the cheer's first "yay"
  static constexpr float kShowSeconds = 4.5f;  // then everything fades
  static constexpr float kFadeSeconds = 0.6f;
  static constexpr const char* kCheer = "cheer sound.mp3";
  static constexpr const char* kChef = "MainScreen_Charecter.png";
  static constexpr const char* kPopper = "Finale_Popper.png";  // held up by the chef

  // Adds a finale for `dishPicture` to `kitchen` at `z` and starts it; `line` is the spoken
  // clip played after the cheer (none when empty).
  static DishFinale* play(eng::Node* kitchen, const std::string& dishPicture, const std::string& line, int z);

  eng::Sprite* glow() const { return glow_; }
  eng::Sprite* dish() const { return dish_; }
  eng::Sprite* chef() const { return chef_; }
  // Whether it has faded away (its pictures hidden).
  bool isOver() const { return over_; }

 private:
  void build(const std::string& dishPicture);
  void start(const std::string& line);
  void fadeAway();

  eng::Sprite* glow_ = nullptr;
  eng::Sprite* dish_ = nullptr;
  eng::Sprite* chef_ = nullptr;
  eng::Sprite* popper_ = nullptr;
  bool over_ = false;
};
