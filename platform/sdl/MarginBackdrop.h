#pragma once
// The pictures shown in the margins when the design rectangle is kept in proportion: the
// scene's background (the first picture drawn that covers most of the design rectangle) and,
// over it, every later picture that covers it too (a dimming veil under a pop-up). The renderer
// draws each where it lies and draws its edges out to the window's edges.
#include <vector>

#include "engine/Geometry.h"
#include "engine/Node.h"

namespace eng {
class Sprite;
}

namespace eng::sdl {

struct Backdrop {
  const Sprite* sprite = nullptr;
  Rect worldBox;  // design units
  float opacity = 1;  // the ground's is 1, a veil's its own
};

// The visible pictures, in draw order, whose boxes cover at least nine tenths of the design
// rectangle; empty when the scene has none.
std::vector<Backdrop> findBackdrops(Node* root, Size design);

}  // namespace eng::sdl
