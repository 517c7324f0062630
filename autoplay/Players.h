#pragma once
// One factory per screen the autoplay can play. Add a line here and in Players.cpp for a new
// screen; each player lives in a file of its own.
#include <memory>

#include "autoplay/ScreenPlayer.h"

namespace autoplay {

std::unique_ptr<ScreenPlayer> makeTitlePlayer();
std::unique_ptr<ScreenPlayer> makeLoadingPlayer();
std::unique_ptr<ScreenPlayer> makePizzaPlayer();
std::unique_ptr<ScreenPlayer> makeLevelSelectPlayer();
std::unique_ptr<ScreenPlayer> makeShopPlayer();
std::unique_ptr<ScreenPlayer> makeSweetCakePlayer();
std::unique_ptr<ScreenPlayer> makeDonutPlayer();
std::unique_ptr<ScreenPlayer> makeBurgerPlayer();
std::unique_ptr<ScreenPlayer> makePanCakePlayer();

}  // namespace autoplay
