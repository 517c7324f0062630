#pragma once
// One screen's part of the autoplay: it plays the screen the way a child would (following the
// hint where there is one) until the game moves on to another screen.
#include <memory>
#include <string>
#include <vector>

#include "autoplay/Driver.h"

namespace autoplay {

struct Goal {
  int firstLevel = 1;
  int lastLevel = 5;
  int levelToPlay = 1;  // the level the level select should start next
};

class ScreenPlayer {
 public:
  virtual ~ScreenPlayer() = default;
  // The class name of the screen it plays.
  virtual std::string screen() const = 0;
  // Plays until the screen is left. Returns "" on success, else what it was waiting for.
  virtual std::string play(Driver& driver, Goal& goal) = 0;
};

// Every screen player the autoplay knows (one factory per screen, listed in Players.cpp).
std::vector<std::unique_ptr<ScreenPlayer>> allPlayers();
// The player of the screen with this class name, or nullptr.
std::unique_ptr<ScreenPlayer> playerFor(const std::string& screen);

}  // namespace autoplay
