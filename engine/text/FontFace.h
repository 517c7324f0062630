#pragma once
// One opened font file measured the way the desktop text renderer (SDL2_ttf 2.20) measures it:
// FT_Set_Char_Size at 72 dpi, the line shaped by HarfBuzz on the same FreeType face with
// FT_LOAD_DEFAULT (hinted advances, the font's ligatures, kerning, marks and contextual forms),
// and a line's width is the union of the pen travel and every glyph's ink box in whole pixels.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include <ft2build.h>
#include FT_FREETYPE_H

struct hb_font_t;

namespace eng {

// Whole pixels at one point size, as the renderer reports them.
struct LineMetrics {
  int ascent = 0;
  int height = 0;    // the line's height (TTF_FontHeight)
  int lineSkip = 0;  // distance between baselines of two lines (TTF_FontLineSkip)
};

class FontFace {
 public:
  // Opens the face; returns null when FreeType cannot read it as a scalable font.
  static std::unique_ptr<FontFace> open(FT_Library library, const std::string& path, int faceIndex);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  bool isBold() const;
  LineMetrics lineMetrics(int pointSize);
  // Width in pixels of one line (no line breaks). syntheticBold: the renderer emboldens a
  // face that is not bold itself, which widens each glyph's ink by a tenth of the pixel size.
  int lineWidth(int pointSize, bool syntheticBold, std::u32string_view line);

 private:
  struct Glyph {
    int32_t advance = 0;  // 26.6 pixels, hinted
    int left = 0;         // ink box in whole pixels from the pen position
    int width = 0;
  };
  struct SizeCache {
    LineMetrics metrics;
    int boldOverhang = 0;
    std::unordered_map<uint32_t, Glyph> glyphs;  // by glyph id
  };
  FontFace(FT_Face face);
  SizeCache& sized(int pointSize);
  const Glyph& glyph(SizeCache& cache, uint32_t index);

  FT_Face face_;
  hb_font_t* shaper_ = nullptr;  // HarfBuzz on face_, told when its size changes
  int currentSize_ = 0;
  std::map<int, SizeCache> sizes_;
};

}  // namespace eng
