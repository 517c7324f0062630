/*
 * Draws small scenes made of generated pictures and reads back the colour of single pixels. SetUp
 * points the shared assets at a temporary folder, the picture and manifest helpers fill it,
 * runScene gives a layer to put nodes on, and draw must run before at can read its result. The
 * Director and the assets are shared by the whole process, so TearDown puts the found resource
 * folders back for later tests.
 */
#include "tests/app/render/RenderFixture.h"

#include <SDL2/SDL_image.h>

#include <filesystem>
#include <fstream>

#include "engine/Assets.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/ResourceFolder.h"

namespace render_test {

void RenderFixture::SetUp() {
  eng::Director::instance().reset();
  eng::Log::clear();
  // Opening a file for writing does not create its folder, so addManifestLine needs this one to
  // exist.
  std::filesystem::create_directories(resources_.file("manifest"));
  eng::Assets::instance().setResourceRoot(resources_.path());
  setSizes({1400, 768}, {1400, 768});
}

void RenderFixture::TearDown() {
  eng::Director::instance().reset();
  eng::Assets::instance().setResourceFolders(eng::findResourceFolders());
  eng::Assets::instance().clearMissing();
}

void RenderFixture::writePicture(const std::string& name, int w, int h, Rgb left, Rgb right, bool withAlpha) {
  SDL_Surface* s = withAlpha ? SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)
                             : SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
  // The right half takes the remainder, so an odd width leaves no column unpainted: 5 splits into
  // 2 and 3.
  SDL_Rect l{0, 0, w / 2, h}, r{w / 2, 0, w - w / 2, h};
  SDL_FillRect(s, &l, SDL_MapRGBA(s->format, static_cast<Uint8>(left.r), static_cast<Uint8>(left.g), static_cast<Uint8>(left.b), 255));
  SDL_FillRect(s, &r, SDL_MapRGBA(s->format, static_cast<Uint8>(right.r), static_cast<Uint8>(right.g), static_cast<Uint8>(right.b), 255));
  ASSERT_EQ(IMG_SavePNG(s, resources_.file(name).c_str()), 0);
  SDL_FreeSurface(s);
  eng::Assets::instance().setResourceRoot(resources_.path());  // forget what was looked up
}

void RenderFixture::addManifestLine(const std::string& line) {
  std::ofstream f(resources_.file("manifest/test.txt"), std::ios::app);
  f << line << "\n";
  // Closing flushes the line to disk before the root is set again.
  f.close();
  eng::Assets::instance().setResourceRoot(resources_.path());
}

void RenderFixture::setSizes(eng::Size frame, eng::Size design) {
  eng::Director::instance().setFrameSize(frame);
  eng::Director::instance().setDesignResolution(design);
}

eng::Layer* RenderFixture::runScene() {
  auto scene = eng::Scene::create();
  auto layer = eng::Layer::create();
  // This pointer owns nothing; it is good only while the running scene keeps the layer.
  eng::Layer* raw = layer.get();
  scene->addChild(layer);
  eng::Director::instance().runWithScene(scene);
  return raw;
}

void RenderFixture::draw() {
  std::string error;
  ASSERT_TRUE(shot_.draw(error)) << error;
}

Rgb RenderFixture::at(float x, float y) const {
  SDL_Surface* s = shot_.surface();
  eng::Vec2 p = eng::Director::instance().convertToView({x, y});
  // Clamping lets a point on the far edge be read: x = 1400 on a 1400-wide surface gives column
  // 1399.
  int px = std::clamp(static_cast<int>(p.x), 0, s->w - 1), py = std::clamp(static_cast<int>(p.y), 0, s->h - 1);
  Uint32 v = static_cast<Uint32*>(s->pixels)[py * (s->pitch / 4) + px];
  Uint8 r, g, b;
  SDL_GetRGB(v, s->format, &r, &g, &b);
  return {r, g, b};
}

// Each channel is compared by itself, limit included: with t = 12, 115 matches 127 but 114 does
// not.
bool RenderFixture::close(Rgb a, Rgb b, int t) const {
  return std::abs(a.r - b.r) <= t && std::abs(a.g - b.g) <= t && std::abs(a.b - b.b) <= t;
}

}  // namespace render_test
