#include "engine/text/FontFace.h"

#include <algorithm>
#include <vector>

#include <hb-ft.h>
#include <hb.h>

namespace eng {
namespace {
// 26.6 fixed point to whole pixels, rounding down and up.
int floor26(int64_t v) { return static_cast<int>(v >> 6); }
int ceil26(int64_t v) { return static_cast<int>((v + 63) >> 6); }

// Sizes kept per face before the glyph caches start over; labels use a handful.
constexpr size_t kMaxCachedSizes = 32;
}  // namespace

std::unique_ptr<FontFace> FontFace::open(FT_Library library, const std::string& path, int faceIndex) {
  FT_Face face = nullptr;
  if (FT_New_Face(library, path.c_str(), faceIndex, &face) != 0) return nullptr;
  if (!FT_IS_SCALABLE(face)) {
    FT_Done_Face(face);
    return nullptr;
  }
  return std::unique_ptr<FontFace>(new FontFace(face));
}

FontFace::FontFace(FT_Face face) : face_(face), shaper_(hb_ft_font_create_referenced(face)) {
  // The renderer's load flags: hinted outlines and advances.
  hb_ft_font_set_load_flags(shaper_, FT_LOAD_DEFAULT);
}

FontFace::~FontFace() {
  hb_font_destroy(shaper_);  // drops its reference to the face
  FT_Done_Face(face_);
}

bool FontFace::isBold() const { return (face_->style_flags & FT_STYLE_FLAG_BOLD) != 0; }

FontFace::SizeCache& FontFace::sized(int pointSize) {
  if (pointSize != currentSize_) {
    // 0 dpi means FreeType's 72, so one point is one pixel, as in the renderer.
    FT_Set_Char_Size(face_, 0, static_cast<FT_F26Dot6>(pointSize) * 64, 0, 0);
    hb_ft_font_changed(shaper_);
    currentSize_ = pointSize;
  }
  auto it = sizes_.find(pointSize);
  if (it != sizes_.end()) return it->second;
  if (sizes_.size() >= kMaxCachedSizes) sizes_.clear();

  SizeCache cache;
  const FT_Size_Metrics& m = face_->size->metrics;
  cache.metrics.ascent = ceil26(FT_MulFix(face_->ascender, m.y_scale));
  cache.metrics.height = ceil26(FT_MulFix(face_->ascender - face_->descender, m.y_scale));
  cache.metrics.lineSkip = ceil26(FT_MulFix(face_->height, m.y_scale));
  cache.boldOverhang = m.y_ppem / 10;
  return sizes_.emplace(pointSize, std::move(cache)).first->second;
}

const FontFace::Glyph& FontFace::glyph(SizeCache& cache, uint32_t index) {
  auto it = cache.glyphs.find(index);
  if (it != cache.glyphs.end()) return it->second;
  Glyph g;
  if (FT_Load_Glyph(face_, index, FT_LOAD_DEFAULT) == 0) {
    const FT_Glyph_Metrics& gm = face_->glyph->metrics;
    g.advance = static_cast<int32_t>(face_->glyph->advance.x);
    g.left = floor26(gm.horiBearingX);
    g.width = ceil26(gm.horiBearingX + gm.width) - g.left;
  }
  return cache.glyphs.emplace(index, g).first->second;
}

LineMetrics FontFace::lineMetrics(int pointSize) { return sized(pointSize).metrics; }

int FontFace::lineWidth(int pointSize, bool syntheticBold, std::u32string_view line) {
  SizeCache& cache = sized(pointSize);
  // Shaped as the renderer shapes it: left to right, no script or language set, so the font's
  // default script applies. A character the face lacks becomes glyph 0, its "missing" box;
  // format characters such as U+200B are hidden by the shaper and take no room.
  hb_buffer_t* buffer = hb_buffer_create();
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(line.data()), static_cast<int>(line.size()), 0,
                      static_cast<int>(line.size()));
  hb_shape(shaper_, buffer, nullptr, 0);
  unsigned count = 0;
  const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* place = hb_buffer_get_glyph_positions(buffer, &count);

  const int overhang = syntheticBold ? cache.boldOverhang : 0;
  int64_t pen = 0;
  int minX = 0, maxX = 0;
  for (unsigned i = 0; i < count; ++i) {
    const Glyph& g = glyph(cache, info[i].codepoint);
    int x = floor26(pen + place[i].x_offset) + g.left;
    minX = std::min(minX, x);
    maxX = std::max(maxX, x + g.width + overhang);
    pen += place[i].x_advance;
  }
  hb_buffer_destroy(buffer);
  // Trailing spaces count: the pen's travel is part of the width.
  maxX = std::max(maxX, floor26(pen));
  return maxX - minX;
}

}  // namespace eng
