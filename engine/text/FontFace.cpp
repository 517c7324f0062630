#include "engine/text/FontFace.h"

#include <algorithm>
#include <vector>

#include "engine/text/Ligatures.h"
#include "engine/text/PairKerning.h"

namespace eng {
namespace {
// 26.6 fixed point to whole pixels, rounding down and up.
int floor26(int64_t v) { return static_cast<int>(v >> 6); }
int ceil26(int64_t v) { return static_cast<int>((v + 63) >> 6); }

// Format characters the shaper hides: they take no room.
bool isDefaultIgnorable(char32_t c) {
  return c == 0x00AD || c == 0x034F || c == 0x061C || (c >= 0x115F && c <= 0x1160) ||
         (c >= 0x17B4 && c <= 0x17B5) || (c >= 0x180B && c <= 0x180F) || (c >= 0x200B && c <= 0x200F) ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) || c == 0x3164 ||
         (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF || c == 0xFFA0 || (c >= 0xFFF0 && c <= 0xFFF8) ||
         (c >= 0x1BCA0 && c <= 0x1BCA3) || (c >= 0x1D173 && c <= 0x1D17A) || (c >= 0xE0000 && c <= 0xE0FFF);
}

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

FontFace::FontFace(FT_Face face)
    : face_(face), ligatures_(std::make_unique<Ligatures>(face)), kerning_(std::make_unique<PairKerning>(face)) {}

FontFace::~FontFace() {
  ligatures_.reset();
  kerning_.reset();
  FT_Done_Face(face_);
}

bool FontFace::isBold() const { return (face_->style_flags & FT_STYLE_FLAG_BOLD) != 0; }

FontFace::SizeCache& FontFace::sized(int pointSize) {
  if (pointSize != currentSize_) {
    // 0 dpi means FreeType's 72, so one point is one pixel, as in the renderer.
    FT_Set_Char_Size(face_, 0, static_cast<FT_F26Dot6>(pointSize) * 64, 0, 0);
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
  // The shaper's scale: 26.6 pixels per em, then font units to 26.6 in 16.16 fixed point.
  int64_t xScale = (static_cast<int64_t>(m.x_scale) * face_->units_per_EM + (1 << 15)) >> 16;
  cache.kernMult = face_->units_per_EM ? (xScale << 16) / face_->units_per_EM : 0;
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
  // A character the face lacks becomes glyph 0, the face's "missing" box, at that box's width.
  // Hidden format characters take no room and join no ligature.
  std::vector<uint32_t> ids;
  std::vector<uint8_t> hidden;
  ids.reserve(line.size());
  hidden.reserve(line.size());
  for (char32_t c : line) {
    bool ignorable = isDefaultIgnorable(c);
    ids.push_back(FT_Get_Char_Index(face_, ignorable ? U' ' : c));
    hidden.push_back(ignorable);
  }
  if (!ligatures_->empty()) ligatures_->apply(ids, hidden);

  std::vector<GlyphAdjust> adjust(ids.size());
  if (!kerning_->empty()) kerning_->apply(ids, cache.kernMult, adjust);

  const int overhang = syntheticBold ? cache.boldOverhang : 0;
  int64_t pen = 0;
  int minX = 0, maxX = 0;
  for (size_t i = 0; i < ids.size(); ++i) {
    Glyph g = hidden[i] ? Glyph{} : glyph(cache, ids[i]);
    int x = floor26(pen + adjust[i].offset) + g.left;
    minX = std::min(minX, x);
    maxX = std::max(maxX, x + g.width + overhang);
    pen += g.advance + adjust[i].advance;
  }
  // Trailing spaces count: the pen's travel is part of the width.
  maxX = std::max(maxX, floor26(pen));
  return maxX - minX;
}

}  // namespace eng
