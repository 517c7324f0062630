#pragma once
// Pair kerning of one font face, applied the way the desktop text renderer's shaper applies it
// to text of no declared script: the pair-adjustment lookups of the GPOS 'kern' feature, or the
// old 'kern' table when the chosen script's GPOS has no kerning. Mark placement and device
// tables are not read: plain label text does not need them.
#include <cstdint>
#include <vector>

#include "engine/text/OpenTypeTable.h"

namespace eng {

// Per-glyph adjustments in 26.6 pixels, added to the glyph's advance and drawing offset.
struct GlyphAdjust {
  int32_t advance = 0;
  int32_t offset = 0;
};

class PairKerning {
 public:
  explicit PairKerning(FT_Face face);

  bool empty() const { return lookups_.empty() && !kernTable_; }

  // glyphs: one line's glyph ids in order. xMult: font units to 26.6 pixels in 16.16 fixed
  // point (26.6 pixels per em, shifted left 16, divided by units per em), the shaper's scale.
  // Adds each pair's adjustment into adjust (same length as glyphs).
  void apply(const std::vector<uint32_t>& glyphs, int64_t xMult, std::vector<GlyphAdjust>& adjust) const;

 private:
  struct PairValue {
    int16_t place1 = 0, advance1 = 0, place2 = 0, advance2 = 0;
    bool hasSecond = false;  // the second glyph has a value record: the shaper steps past it
  };
  bool applyPair(const OpenTypeTable::Lookup& lookup, uint32_t first, uint32_t second, PairValue& out) const;
  bool pairFormat1(uint32_t sub, uint32_t coverageIndex, uint32_t second, PairValue& out) const;
  bool pairFormat2(uint32_t sub, uint32_t first, uint32_t second, PairValue& out) const;
  void readValues(uint32_t at, uint16_t format1, uint16_t format2, PairValue& out) const;

  FT_Face face_;
  OpenTypeTable gpos_;
  std::vector<OpenTypeTable::Lookup> lookups_;
  bool kernTable_ = false;
};

}  // namespace eng
