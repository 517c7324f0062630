#pragma once
// How the four scene transitions look while they run:
//   fade                   the outgoing scene darkens to black, then the incoming one lights up
//   fade-towards-top-right the outgoing scene breaks into tiles that shrink away in a wave from
//                          the bottom-left corner to the top-right one, over the incoming scene
//   progress-in-out        the incoming scene shows through a rectangle growing from the centre
//   turn-off-tiles         the outgoing scene's tiles switch off one by one in a shuffled order
// The outgoing scene is drawn once into a render target and cut into tiles from there.
#include <SDL2/SDL.h>

#include <vector>

#include "engine/Director.h"

namespace eng::sdl {

class SceneRenderer;

class TransitionDrawer {
 public:
  explicit TransitionDrawer(SceneRenderer& renderer) : renderer_(renderer) {}
  ~TransitionDrawer();
  TransitionDrawer(const TransitionDrawer&) = delete;
  TransitionDrawer& operator=(const TransitionDrawer&) = delete;

  void draw(const TransitionState& t);

  // The tile grid for an output size: 12 rows, columns in the output's aspect.
  static SDL_Point gridFor(int width, int height);
  // Turn-off-tiles: the order tiles go off in (the same every time, not the game's random draws).
  static const std::vector<int>& shuffledOrder(int tiles);
  // Fade-towards-top-right: the scale of tile (column, row-from-bottom) at progress p (0 = gone,
  // 1 or more = whole).
  static float waveScale(int column, int rowFromBottom, SDL_Point grid, float progress);

 private:
  void fade(const TransitionState& t);
  void progressInOut(const TransitionState& t);
  void tiles(const TransitionState& t);
  // The outgoing scene drawn into an output-sized texture (nullptr without render targets).
  SDL_Texture* drawOutgoingToTexture(Scene* outgoing);

  SceneRenderer& renderer_;
  SDL_Texture* target_ = nullptr;
  int targetW_ = 0, targetH_ = 0;
};

}  // namespace eng::sdl
