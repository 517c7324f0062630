/*
 * Opens TTF fonts on demand and renders or measures single lines of text with them. A font request
 * starts SDL2_ttf if needed, looks in the cache and opens the file only on a miss; the outlined
 * text and the size helper get their fonts the same way, through engineFont(). The cache owns the
 * fonts, so callers must not close them.
 */
#include "platform/sdl/SdlText.h"

#include <filesystem>

#include "engine/Log.h"
#include "engine/text/FontLibrary.h"

namespace eng::sdl {
namespace {
constexpr const char* kQuicksandBold = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
}

bool initText() {
  if (TTF_WasInit()) return true;
  if (TTF_Init() != 0) {
    Log::errorOnce("sdl-ttf-init", std::string("text drawing is off: ") + TTF_GetError());
    return false;
  }
  return true;
}

std::string engineFontPath() {
  // Resolved on the first call and kept for the process, so a later change in the font library is
  // not seen here.
  static const std::string path = [] {
    ResolvedFont r = FontLibrary::shared().resolve(FontLibrary::kEngineFamily, true);
    if (!r.path.empty()) return r.path;
    return std::string(kQuicksandBold);
  }();
  return path;
}

FontCache::~FontCache() {
  // Once SDL2_ttf has shut down, its fonts can no longer be closed, so they are left alone.
  if (!TTF_WasInit()) return;
  for (auto& [key, f] : fonts_)
    if (f) TTF_CloseFont(f);
}

TTF_Font* FontCache::font(const std::string& path, int faceIndex, int pointSize, int outline, bool bold) {
  if (pointSize <= 0 || path.empty() || !initText()) return nullptr;
  auto key = std::make_tuple(path, faceIndex, pointSize, outline, bold);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFontIndex(path.c_str(), pointSize, faceIndex);
  if (!f) {
    Log::errorOnce("font:" + path, "cannot open font " + path + ": " + TTF_GetError());
  } else {
    // Outline and style stay set on the font object, which is why both are part of the key.
    if (outline > 0) TTF_SetFontOutline(f, outline);
    if (bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
  }
  // A failed open is stored too, as nullptr: later requests return it without trying the file
  // again.
  fonts_[key] = f;
  return f;
}

SDL_Surface* renderOutlinedText(FontCache& fonts, const std::string& utf8, int pointSize, SDL_Color fill,
                                SDL_Color outline, int outlinePixels) {
  if (utf8.empty()) return nullptr;
  TTF_Font* inner = fonts.engineFont(pointSize);
  if (!inner) return nullptr;
  SDL_Surface* text = TTF_RenderUTF8_Blended(inner, utf8.c_str(), fill);
  if (!text || outlinePixels <= 0) return text;
  TTF_Font* outer = fonts.engineFont(pointSize, outlinePixels);
  SDL_Surface* halo = outer ? TTF_RenderUTF8_Blended(outer, utf8.c_str(), outline) : nullptr;
  // Without a halo the plain text is still returned.
  if (!halo) return text;
  // The outlined glyphs are wider by the outline on each side: the plain text goes on top.
  SDL_Rect at{outlinePixels, outlinePixels, text->w, text->h};
  SDL_SetSurfaceBlendMode(text, SDL_BLENDMODE_BLEND);
  SDL_BlitSurface(text, nullptr, halo, &at);
  SDL_FreeSurface(text);
  return halo;
}

SDL_Point engineTextSize(FontCache& fonts, const std::string& utf8, int pointSize) {
  SDL_Point p{0, 0};
  if (TTF_Font* f = fonts.engineFont(pointSize)) TTF_SizeUTF8(f, utf8.c_str(), &p.x, &p.y);
  return p;
}

}  // namespace eng::sdl
