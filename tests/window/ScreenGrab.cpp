/*
 * Copies the root window of an X display into a plain pixel array, which can then be searched for
 * colours or written as a PNG. Each grab opens its own connection and closes it before returning,
 * so the picture does not depend on the display afterwards. Rows are stored without padding, and
 * both the lookup and the PNG writer index by that layout.
 */
#include "tests/window/ScreenGrab.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <set>

namespace testing_support {

// Clips the rectangle to the picture: x0 = -10 with w = 30 reads columns 0 to 19, and a rectangle
// wholly outside gives 0.
size_t ScreenPicture::distinctColours(int x0, int y0, int w, int h) const {
  std::set<uint32_t> seen;
  for (int y = std::max(0, y0); y < std::min(height, y0 + h); ++y)
    for (int x = std::max(0, x0); x < std::min(width, x0 + w); ++x) seen.insert(at(x, y));
  return seen.size();
}

bool ScreenPicture::savePng(const std::string& path) const {
  if (width <= 0) return false;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888);
  if (!s) return false;
  // Copied row by row because the surface's pitch is in bytes and may be larger than width * 4.
  for (int y = 0; y < height; ++y)
    std::copy_n(pixels.begin() + static_cast<long>(y) * width, width,
                reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch));
  bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

ScreenPicture grabScreen(const std::string& display, std::string& error) {
  ScreenPicture pic;
  Display* d = XOpenDisplay(display.c_str());
  if (!d) {
    error = "cannot open display " + display;
    return pic;
  }
  Window root = DefaultRootWindow(d);
  XWindowAttributes attrs;
  XGetWindowAttributes(d, root, &attrs);
  XImage* img = XGetImage(d, root, 0, 0, static_cast<unsigned>(attrs.width), static_cast<unsigned>(attrs.height), AllPlanes, ZPixmap);
  if (!img) {
    error = "cannot read the screen of " + display;
    XCloseDisplay(d);
    return pic;
  }
  pic.width = attrs.width;
  pic.height = attrs.height;
  pic.pixels.resize(static_cast<size_t>(pic.width) * static_cast<size_t>(pic.height));
  // The mask keeps the low 24 bits, so leftover high bits cannot make equal colours count as
  // different.
  for (int y = 0; y < pic.height; ++y)
    for (int x = 0; x < pic.width; ++x)
      pic.pixels[static_cast<size_t>(y) * static_cast<size_t>(pic.width) + static_cast<size_t>(x)] =
          static_cast<uint32_t>(XGetPixel(img, x, y) & 0xffffff);
  XDestroyImage(img);
  XCloseDisplay(d);
  return pic;
}

}  // namespace testing_support
