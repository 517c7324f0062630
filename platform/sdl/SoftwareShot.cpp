/*
 * Draws the director's current frame into a memory surface and writes surfaces out as PNG files.
 * save() runs draw(), which keeps its surface, renderer and scene until the frame size changes,
 * then hands the surface to savePng(). The picture is encoded into a string first and reaches the
 * file only when that succeeded. saveRendererPng() joins the same path with pixels read back from
 * another renderer.
 */
#include "platform/sdl/SoftwareShot.h"

#include <SDL2/SDL_image.h>

#include <cmath>
#include <string>

#include "engine/FileWrite.h"

#include "engine/Director.h"
#include "platform/sdl/DesktopWindow.h"

namespace eng::sdl {

SoftwareShot::~SoftwareShot() { release(); }

// Goes from user to used: scene, renderer, then the surface the renderer draws into. The null
// pointers make a second call harmless and let draw() build everything anew.
void SoftwareShot::release() {
  scene_.reset();  // its textures belong to the renderer
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  renderer_ = nullptr;
  surface_ = nullptr;
}

bool SoftwareShot::draw(std::string& error) {
  Size frame = Director::instance().frameSize();
  // Rounded to whole pixels and at least 1: 1365.6 gives 1366, and an empty frame gives a 1 x 1
  // surface.
  int w = std::max(1, static_cast<int>(std::lround(frame.width)));
  int h = std::max(1, static_cast<int>(std::lround(frame.height)));
  if (!surface_ || surface_->w != w || surface_->h != h) {
    release();
    applyRenderHints();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!surface_ || !renderer_) {
      error = std::string("cannot draw off screen: ") + SDL_GetError();
      // Frees a surface left without a renderer, after the error text was read, so the next draw
      // starts afresh.
      release();
      return false;
    }
    scene_ = std::make_unique<SceneRenderer>(renderer_);
  }
  scene_->drawDirector();
  if (overlay_) overlay_(*scene_);
  SDL_RenderPresent(renderer_);  // the software renderer writes the surface here
  return true;
}

namespace {

// SDL_image writes its PNG into this stream, which keeps the bytes in memory; writeWholeFile
// then puts them on disk with every step checked (IMG_SavePNG's own file is not: a full disk
// left an empty file behind and a success).
size_t appendToString(SDL_RWops* rw, const void* data, size_t size, size_t count) {
  // The string is savePng()'s local one, so it outlives the stream.
  auto* bytes = static_cast<std::string*>(rw->hidden.unknown.data1);
  bytes->append(static_cast<const char*>(data), size * count);
  return count;
}
Sint64 stringStreamSize(SDL_RWops* rw) { return static_cast<Sint64>(static_cast<std::string*>(rw->hidden.unknown.data1)->size()); }
// Since bytes are only appended, the position equals the size: after 8 bytes both queries answer
// 8. Any other seek fails with -1, which SDL_SetError returns.
Sint64 stringStreamSeek(SDL_RWops* rw, Sint64 offset, int whence) {
  // Only "where am I" is answered: the encoder writes straight through.
  if (offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END)) return stringStreamSize(rw);
  return SDL_SetError("the PNG stream can only be written in order");
}
size_t readNothing(SDL_RWops*, void*, size_t, size_t) { return 0; }
int closeStream(SDL_RWops* rw) {
  SDL_FreeRW(rw);
  return 0;
}

}  // namespace

bool savePng(SDL_Surface* surface, const std::string& path, std::string& error) {
  std::string bytes;
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) {
    error = "cannot write " + path + ": " + SDL_GetError();
    return false;
  }
  rw->size = stringStreamSize;
  rw->seek = stringStreamSeek;
  rw->read = readNothing;
  rw->write = appendToString;
  rw->close = closeStream;
  rw->hidden.unknown.data1 = &bytes;
  const bool encoded = IMG_SavePNG_RW(surface, rw, 1) == 0;  // 1: closes (frees) the stream
  if (!encoded || bytes.empty()) {
    error = "cannot write " + path + ": " + (encoded ? std::string("no picture was made") : IMG_GetError());
    return false;
  }
  return writeWholeFile(path, bytes, error);
}

bool SoftwareShot::save(const std::string& path, std::string& error) {
  if (!draw(error)) return false;
  return savePng(surface_, path, error);
}

bool saveRendererPng(SDL_Renderer* renderer, const std::string& path, std::string& error) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
    error = std::string("cannot read the window: ") + SDL_GetError();
    return false;
  }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) {
    error = SDL_GetError();
    return false;
  }
  // The format and pitch must match the surface created above, as SDL writes its rows straight
  // into those pixels.
  bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0;
  if (!ok) error = std::string("cannot read the window: ") + SDL_GetError();
  // Saved only after a good read, so the read error is kept; the surface is freed either way.
  if (ok) ok = savePng(s, path, error);
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace eng::sdl
