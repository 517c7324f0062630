#pragma once
// Where the design rectangle sits in a window. The game always works in design units; the
// viewport is how the window shows them and how window pixels map back.
//
// Keep (the default) scales the design rectangle uniformly until it fits the window and centres
// it: pictures keep their proportions, and the strips left over on two sides (the margins) show
// the scene's background, never game objects. Exact stretches each axis on its own, so the design
// rectangle fills the window whatever its shape.
#include <optional>
#include <string>

#include "engine/Geometry.h"

namespace eng {

enum class FitMode { Keep, Exact };

// "keep" or "exact".
std::optional<FitMode> parseFitMode(const std::string& text);
const char* fitModeName(FitMode mode);

struct Viewport {
  float scaleX = 1, scaleY = 1;    // window pixels per design unit
  float offsetX = 0, offsetY = 0;  // window pixels from the top-left corner to the design rectangle's
  Size design{1400, 768};

  static Viewport fit(Size window, Size design, FitMode mode);

  // Window pixels (y down) to design units (y up), and back, each the other's inverse to within
  // float rounding. A touch given in design units (a script, the autoplay) is not sent through
  // here: EventDispatcher::queueTouchAt keeps its exact point.
  Vec2 toDesign(Vec2 view) const;
  Vec2 toView(Vec2 p) const { return {offsetX + p.x * scaleX, offsetY + (design.height - p.y) * scaleY}; }
  // The design rectangle in window pixels: x, y of its top-left corner, width, height.
  Rect viewRect() const { return {offsetX, offsetY, design.width * scaleX, design.height * scaleY}; }
  // Whether a point in design units lies inside the design rectangle (edges included).
  bool insideDesign(Vec2 p) const { return Rect(0, 0, design.width, design.height).containsPoint(p); }
};

}  // namespace eng
