#pragma once
// Text for the desktop backend: TTF fonts opened once per (file, size, outline) and text turned
// into textures with SDL2_ttf. Labels, placeholder names and the ad overlay all draw through it,
// with the font file the engine's FontLibrary resolves, so a label measures and draws alike.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>

namespace eng::sdl {

// Starts SDL2_ttf for the process (safe to call more than once; false when it failed).
bool initText();

// The engine's own font file (Quicksand Bold), for placeholder labels and overlays.
std::string engineFontPath();

class FontCache {
 public:
  FontCache() = default;
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // nullptr when the file cannot be opened (reported once per file). `outline` in pixels.
  TTF_Font* font(const std::string& path, int faceIndex, int pointSize, int outline = 0, bool bold = false);
  TTF_Font* engineFont(int pointSize, int outline = 0) { return font(engineFontPath(), 0, pointSize, outline); }

 private:
  std::map<std::tuple<std::string, int, int, int, bool>, TTF_Font*> fonts_;
};

// White text with a dark outline on a transparent surface (caller frees it); nullptr for empty
// text or a missing font. Used where text must read on any colour.
SDL_Surface* renderOutlinedText(FontCache& fonts, const std::string& utf8, int pointSize, SDL_Color fill,
                                SDL_Color outline, int outlinePixels);

// Size of one line of engine-font text at this point size.
SDL_Point engineTextSize(FontCache& fonts, const std::string& utf8, int pointSize);

}  // namespace eng::sdl
