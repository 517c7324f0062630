#pragma once
// The textures of one SDL_Renderer: every picture by bare name (a real PNG under the resource
// folder as it is, otherwise its placeholder), and line textures of label text. Textures belong
// to their renderer, so each renderer (window, screenshot surface) has its own cache.
#include <SDL2/SDL.h>

#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/PictureName.h"
#include "platform/sdl/PictureDecoding.h"
#include "platform/sdl/SdlText.h"

namespace eng::sdl {

struct CachedTexture {
  SDL_Texture* texture = nullptr;  // nullptr: draws nothing (invisible or missing)
  int width = 0, height = 0;       // texture pixels
  // Every pixel is fully opaque (a picture without an alpha channel): drawn at full opacity it
  // needs no blending, which costs the software renderer most of a full-screen copy.
  bool opaque = false;
  // The modulation last set on the texture, so a draw changes it only when it differs.
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  unsigned long lastUsed = 0;  // the cache's frame count when it was last asked for

  // Sets the tint and opacity of the next copy. An opaque texture is copied without blending
  // at full opacity and blended whenever its opacity is below it (a fade); a tint needs no
  // blending. A blend mode set for effects (additive particles) is left as it is.
  void modulate(Uint8 red, Uint8 green, Uint8 blue, Uint8 alpha) {
    // Inline for the common draw, where nothing changes since the last one.
    const bool blendRight = !opaque || blend == (alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (red == r && green == g && blue == b && alpha == a && blendRight) return;
    changeModulation(red, green, blue, alpha);
  }
  void changeModulation(Uint8 red, Uint8 green, Uint8 blue, Uint8 alpha);
  // For triangles that carry the colour in their vertices: the texture itself untinted, and
  // blended as `alpha` needs.
  void modulateVertices(Uint8 alpha);
  void setBlend(SDL_BlendMode mode);
};

class TextureCache {
 public:
  TextureCache(SDL_Renderer* renderer, FontCache& fonts);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Never nullptr; its texture is nullptr for a picture that draws nothing. Runs of the same
  // picture (particles, tiles) skip the hash. The reference is good until endFrame().
  CachedTexture& picture(const std::string& name) {
    if (last_ && name == lastName_) {
      last_->lastUsed = frame_;
      return *last_;
    }
    return lookUp(name);
  }
  // The same for an interned name (a sprite's): found by its number, without hashing or
  // comparing its text.
  CachedTexture& picture(PictureName name) {
    const uint32_t id = name.id();
    if (id < byId_.size() && byId_[id]) {
      byId_[id]->lastUsed = frame_;
      return *byId_[id];
    }
    return lookUp(name);
  }

  // Loads the pictures of `names` not held yet, their files decoded on several threads at once
  // (the textures are made on this thread, which owns the renderer). A picture that cannot be
  // read is left to picture(), which logs why and draws its placeholder.
  void preload(const std::vector<std::string>& names);
  // Makes textures of the pictures a decoding begun earlier has decoded (waiting for it to end).
  void adopt(PictureDecoding& decoding);

  // One line of label text in white (colour comes from modulation). Unused lines are freed by
  // endFrame() after a while, so changing numbers (a progress label) do not pile up.
  CachedTexture& text(const std::string& fontPath, int faceIndex, int pointSize, bool syntheticBold,
                      std::string_view utf8);
  // Ends a drawn frame. While the picture textures hold more than the budget, those not drawn
  // for a while (the screens that have left) are freed, least recently drawn first, so a whole
  // game's memory stays flat; a picture drawn again is loaded again.
  void endFrame();

  // The picture budget in bytes of pixels (four a pixel). Pictures drawn in the last
  // kKeepFrames frames are kept whatever the budget, so a screen larger than it still draws.
  static constexpr size_t kDefaultPictureBudget = size_t{16} << 20;
  static constexpr unsigned long kKeepFrames = 120;  // two seconds at 60 frames a second
  void setPictureBudget(size_t bytes) { budget_ = bytes; }
  size_t pictureBudget() const { return budget_; }

  // Turns a surface into a texture of this renderer (the surface is freed).
  CachedTexture fromSurface(SDL_Surface* surface);
  SDL_Renderer* renderer() const { return renderer_; }
  FontCache& fonts() { return fonts_; }
  size_t textEntries() const { return text_.size(); }
  // The picture textures held now, and their pixels in bytes (four a pixel).
  size_t pictureCount() const { return pictures_.size(); }
  size_t pictureBytes() const { return pictureBytes_; }

 private:
  CachedTexture load(const std::string& name);
  CachedTexture& lookUp(const std::string& name);
  CachedTexture& lookUp(PictureName name);
  void keepWithinBudget();

  SDL_Renderer* renderer_;
  FontCache& fonts_;
  std::unordered_map<std::string, CachedTexture> pictures_;
  size_t pictureBytes_ = 0;
  size_t budget_ = kDefaultPictureBudget;
  unsigned long nextSweep_ = 0;  // after a sweep that could free too little, wait a while
  // The last picture asked for.
  std::string lastName_;
  CachedTexture* last_ = nullptr;
  // Pictures held, by interned number (nullptr: not looked up since the last sweep).
  std::vector<CachedTexture*> byId_;

  struct TextEntry {
    CachedTexture texture;
    unsigned long lastUsed = 0;
  };
  std::unordered_map<std::string, TextEntry> text_;
  std::string textKey_;  // the last text key made, its buffer reused
  unsigned long frame_ = 0;
};

}  // namespace eng::sdl
