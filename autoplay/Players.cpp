/*
 * Builds one player per supported screen and picks one by asking each for its screen() name, so no
 * separate name table is kept.
 */
#include "autoplay/Players.h"

namespace autoplay {

std::vector<std::unique_ptr<ScreenPlayer>> allPlayers() {
  std::vector<std::unique_ptr<ScreenPlayer>> players;
  players.push_back(makeTitlePlayer());
  players.push_back(makeLoadingPlayer());
  players.push_back(makePizzaPlayer());
  players.push_back(makeLevelSelectPlayer());
  players.push_back(makeShopPlayer());
  players.push_back(makeSweetCakePlayer());
  players.push_back(makeDonutPlayer());
  players.push_back(makeBurgerPlayer());
  players.push_back(makePanCakePlayer());
  return players;
}

std::unique_ptr<ScreenPlayer> playerFor(const std::string& screen) {
  // The match is moved out before the temporary vector destroys the other players.
  for (auto& p : allPlayers())
    if (p->screen() == screen) return std::move(p);
  return nullptr;
}

}  // namespace autoplay
