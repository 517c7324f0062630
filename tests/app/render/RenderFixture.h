#pragma once
// A clean engine with a resource folder of the test's own pictures, drawn through the desktop
// renderer on a software surface (no display), with pixels read back at design points.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "platform/sdl/SoftwareShot.h"
#include "tests/app/Subprocess.h"

namespace render_test {

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};
inline std::ostream& operator<<(std::ostream& o, Rgb c) { return o << "(" << c.r << ", " << c.g << ", " << c.b << ")"; }

constexpr Rgb kRed{255, 0, 0}, kBlue{0, 0, 255}, kBlack{0, 0, 0}, kWhite{255, 255, 255};

class RenderFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A PNG in the test's resource folder: `w` x `h`, left half `left`, right half `right`;
  // saved with an alpha channel (all opaque) or, like the backgrounds, without one.
  void writePicture(const std::string& name, int w, int h, Rgb left, Rgb right, bool withAlpha = true);
  // A line of the asset manifest ("name | WxH | shape | #rrggbb | label").
  void addManifestLine(const std::string& line);
  // Frame size in pixels and the design size (exact fit).
  void setSizes(eng::Size frame, eng::Size design);

  // A running scene with one layer; returns the layer.
  eng::Layer* runScene();
  // Draws what the director shows; pixels then come from at().
  void draw();
  // The pixel under a design point (y up).
  Rgb at(float x, float y) const;
  bool close(Rgb a, Rgb b, int tolerance = 8) const;

  testing_support::TempFolder resources_;
  eng::sdl::SoftwareShot shot_;
};

}  // namespace render_test
