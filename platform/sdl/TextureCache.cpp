#include "platform/sdl/TextureCache.h"

#include <SDL2/SDL_image.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <charconv>
#include <vector>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "platform/sdl/PlaceholderArt.h"

namespace eng::sdl {
namespace {
// Frames an unused text line is kept (two seconds at 60 frames per second).
constexpr unsigned long kTextKeepFrames = 120;
#ifdef __GLIBC__
// Allocations from this size up get a mapping of their own (a 180 x 180 picture and larger).
constexpr int kOwnMappingBytes = 128 * 1024;
#endif
}  // namespace

void CachedTexture::changeModulation(Uint8 red, Uint8 green, Uint8 blue, Uint8 alpha) {
  if (!texture) return;
  if (red != r || green != g || blue != b) {
    SDL_SetTextureColorMod(texture, red, green, blue);
    r = red, g = green, b = blue;
  }
  if (alpha != a) {
    SDL_SetTextureAlphaMod(texture, alpha);
    a = alpha;
  }
  if (opaque && (blend == SDL_BLENDMODE_NONE || blend == SDL_BLENDMODE_BLEND))
    setBlend(alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

void CachedTexture::modulateVertices(Uint8 alpha) {
  modulate(255, 255, 255, 255);
  if (alpha != 255 && blend == SDL_BLENDMODE_NONE) setBlend(SDL_BLENDMODE_BLEND);
}

void CachedTexture::setBlend(SDL_BlendMode mode) {
  if (!texture || mode == blend) return;
  SDL_SetTextureBlendMode(texture, mode);
  blend = mode;
}

TextureCache::TextureCache(SDL_Renderer* renderer, FontCache& fonts) : renderer_(renderer), fonts_(fonts) {
#ifdef __GLIBC__
  // A decoded picture's pixels are large and short-lived (freed once the texture is made), and
  // are decoded on other threads: given their own mappings, they go back to the system when
  // freed instead of staying in the heaps of those threads, so memory stays flat over a game.
  mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
#endif
}

TextureCache::~TextureCache() {
  for (auto& [name, t] : pictures_)
    if (t.texture) SDL_DestroyTexture(t.texture);
  for (auto& [key, e] : text_)
    if (e.texture.texture) SDL_DestroyTexture(e.texture.texture);
}

CachedTexture TextureCache::fromSurface(SDL_Surface* surface) {
  CachedTexture t;
  if (!surface) return t;
  t.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  t.width = surface->w;
  t.height = surface->h;
  // No alpha channel and no colour key: a picture saved without alpha (the backgrounds).
  t.opaque = surface->format->Amask == 0 && SDL_GetColorKey(surface, nullptr) != 0;
  SDL_FreeSurface(surface);
  if (t.texture) SDL_SetTextureBlendMode(t.texture, t.blend);
  return t;
}

CachedTexture TextureCache::load(const std::string& name) {
  const PictureInfo* info = Assets::instance().pictureForDrawing(name);
  if (!info) return {};
  if (info->file) {
    if (SDL_Surface* s = IMG_Load(info->file->c_str())) return fromSurface(s);
    Log::errorOnce("picture-load:" + name, "cannot read picture " + name + ": " + IMG_GetError());
  }
  return fromSurface(drawPlaceholder(*info, fonts_));
}

namespace {
size_t bytesOf(const CachedTexture& t) { return static_cast<size_t>(t.width) * static_cast<size_t>(t.height) * 4; }
}  // namespace

CachedTexture& TextureCache::lookUp(const std::string& name) {
  auto it = pictures_.find(name);
  if (it == pictures_.end()) {
    it = pictures_.emplace(name, load(name)).first;
    pictureBytes_ += bytesOf(it->second);
  }
  lastName_ = name;
  last_ = &it->second;  // unordered_map keeps element addresses stable
  last_->lastUsed = frame_;
  return it->second;
}

CachedTexture& TextureCache::lookUp(PictureName name) {
  CachedTexture& found = lookUp(name.str());
  if (name.id() >= byId_.size()) byId_.resize(PictureName::count() + 1, nullptr);
  byId_[name.id()] = &found;
  return found;
}

void TextureCache::preload(const std::vector<std::string>& names) {
  PictureDecoding decoding(names, [this](const std::string& name) { return pictures_.count(name) > 0; });
  adopt(decoding);
}

void TextureCache::adopt(PictureDecoding& decoding) {
  for (auto& [name, surface] : decoding.take()) {
    if (pictures_.count(name)) {
      SDL_FreeSurface(surface);  // loaded meanwhile by a draw
      continue;
    }
    auto it = pictures_.emplace(std::move(name), fromSurface(surface)).first;
    pictureBytes_ += bytesOf(it->second);
    it->second.lastUsed = frame_;
  }
}

void TextureCache::keepWithinBudget() {
  if (pictureBytes_ <= budget_ || frame_ < nextSweep_) return;
  std::vector<std::pair<unsigned long, decltype(pictures_)::iterator>> idle;
  for (auto it = pictures_.begin(); it != pictures_.end(); ++it)
    if (frame_ - it->second.lastUsed > kKeepFrames) idle.emplace_back(it->second.lastUsed, it);
  std::sort(idle.begin(), idle.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  bool freed = false;
  for (auto& [used, it] : idle) {
    if (pictureBytes_ <= budget_) break;
    pictureBytes_ -= bytesOf(it->second);
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    if (last_ == &it->second) last_ = nullptr;
    pictures_.erase(it);
    freed = true;
  }
  // Rare (a screen has left): every picture is found by name once more.
  if (freed) std::fill(byId_.begin(), byId_.end(), nullptr);
  // What is left is drawn now: look again once some of it may have become idle.
  if (pictureBytes_ > budget_) nextSweep_ = frame_ + kKeepFrames / 4;
}

CachedTexture& TextureCache::text(const std::string& fontPath, int faceIndex, int pointSize, bool syntheticBold,
                                  std::string_view utf8) {
  // The key is made in a buffer kept from call to call: a label drawn every frame allocates
  // nothing to find its line.
  std::string& key = textKey_;
  key.assign(fontPath);
  char number[32];
  auto appendNumber = [&](int v) {
    auto end = std::to_chars(number, number + sizeof number, v).ptr;
    key.append(number, end);
  };
  key += '\n';
  appendNumber(faceIndex);
  key += ':';
  appendNumber(pointSize);
  if (syntheticBold) key += 'b';
  key += '\n';
  key += utf8;
  auto it = text_.find(key);
  if (it == text_.end()) {
    TextEntry e;
    if (TTF_Font* f = fonts_.font(fontPath, faceIndex, pointSize, 0, syntheticBold)) {
      if (!utf8.empty())
        e.texture = fromSurface(TTF_RenderUTF8_Blended(f, std::string(utf8).c_str(), {255, 255, 255, 255}));
    }
    it = text_.emplace(key, e).first;
  }
  it->second.lastUsed = frame_;
  return it->second.texture;
}

void TextureCache::endFrame() {
  ++frame_;
  keepWithinBudget();
  for (auto it = text_.begin(); it != text_.end();) {
    if (frame_ - it->second.lastUsed > kTextKeepFrames) {
      if (it->second.texture.texture) SDL_DestroyTexture(it->second.texture.texture);
      it = text_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace eng::sdl
