#pragma once
// The picture shown in the margins when the design rectangle is kept in proportion: the
// scene's background, the first picture drawn that covers most of the design rectangle.
#include <optional>

#include "engine/Geometry.h"
#include "engine/Node.h"

namespace eng {
class Sprite;
}

namespace eng::sdl {

struct Backdrop {
  const Sprite* sprite = nullptr;
  Rect worldBox;  // design units
};

// The first visible picture in draw order whose box covers at least nine tenths of the design
// rectangle; none when the scene has no such picture.
std::optional<Backdrop> findBackdrop(Node* root, Size design);

// Where a picture drawn over `box` (window pixels) goes when scaled uniformly about the
// window's centre until it covers the whole window (never made smaller).
Rect coverWindow(const Rect& box, float windowWidth, float windowHeight);

}  // namespace eng::sdl
