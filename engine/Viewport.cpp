/*
 * Scales a design rectangle into a window and maps window points back, flipping y.
 */
#include "engine/Viewport.h"

#include <algorithm>

namespace eng {

std::optional<FitMode> parseFitMode(const std::string& text) {
  if (text == "keep") return FitMode::Keep;
  if (text == "exact") return FitMode::Exact;
  return std::nullopt;
}

const char* fitModeName(FitMode mode) { return mode == FitMode::Exact ? "exact" : "keep"; }

Vec2 Viewport::toDesign(Vec2 view) const {
  const double x = (static_cast<double>(view.x) - offsetX) / scaleX;
  const double y = static_cast<double>(design.height) - (static_cast<double>(view.y) - offsetY) / scaleY;
  return {static_cast<float>(x), static_cast<float>(y)};
}

Viewport Viewport::fit(Size window, Size design, FitMode mode) {
  Viewport v;
  // The negated test also catches NaN. Design is settled first because a bad window takes its
  // size, and the divisions below need it above zero.
  if (!(design.width > 0 && design.height > 0)) design = {1400, 768};
  if (!(window.width > 0 && window.height > 0)) window = design;
  v.design = design;
  const float sx = window.width / design.width, sy = window.height / design.height;
  if (mode == FitMode::Exact) {
    v.scaleX = sx;
    v.scaleY = sy;
    return v;
  }
  // A 1400x1000 window on a 1400x768 design gives s = 1 and offsetY = (1000 - 768) / 2 = 116.
  const float s = std::min(sx, sy);
  v.scaleX = v.scaleY = s;
  v.offsetX = (window.width - design.width * s) / 2;
  v.offsetY = (window.height - design.height * s) / 2;
  return v;
}

}  // namespace eng
