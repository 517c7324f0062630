/*
 * Turns a face's pair kerning into per-glyph advances and offsets. The constructor chooses the
 * source, GPOS lookups or the old table. For GPOS, apply() walks the line once per lookup and
 * calls applyPair(), which tries subtables until pairFormat1() or pairFormat2() finds the pair and
 * readValues() decodes its record in font units. Scaling to 26.6 pixels happens last, in apply().
 */
#include "engine/text/PairKerning.h"

#include <bit>

#include FT_TRUETYPE_TAGS_H

namespace eng {
namespace {
constexpr uint16_t kPairPos = 2;
constexpr uint16_t kExtensionPos = 9;

// Bytes taken by a value record of this format (every field present is 16 bits).
uint32_t valueSize(uint16_t format) { return 2u * static_cast<uint32_t>(std::popcount(static_cast<unsigned>(format & 0xFF))); }

// Font units to 26.6 pixels, rounded as the shaper rounds.
int32_t scale(int32_t v, int64_t mult) { return static_cast<int32_t>((v * mult + 32768) >> 16); }
}  // namespace

// The face must outlive this object: apply() hands it to FT_Get_Kerning, while the GPOS bytes are
// copied.
PairKerning::PairKerning(FT_Face face) : face_(face), gpos_(face, TTAG_GPOS) {
  const uint32_t kern = otTag('k', 'e', 'r', 'n');
  lookups_ = gpos_.featureLookups({kern}, kPairPos, kExtensionPos);
  // The shaper falls back to the old table only when the chosen script's GPOS has no kerning.
  kernTable_ = FT_HAS_KERNING(face) && !gpos_.hasFeature({kern});
}

void PairKerning::readValues(uint32_t at, uint16_t format1, uint16_t format2, PairValue& out) const {
  auto field = [&](uint32_t base, uint16_t format, uint16_t bit) -> int16_t {
    if (!(format & bit)) return 0;
    // Absent fields take no room, so a field's place is the count of lower bits set: in format 0x5
    // the advance (0x4) has one field before it and sits at +2.
    uint32_t offset = 2u * static_cast<uint32_t>(std::popcount(static_cast<unsigned>(format & (bit - 1))));
    return static_cast<int16_t>(gpos_.u16(base + offset));
  };
  uint32_t second = at + valueSize(format1);
  out.place1 = field(at, format1, 0x1);
  out.advance1 = field(at, format1, 0x4);
  out.place2 = field(second, format2, 0x1);
  out.advance2 = field(second, format2, 0x4);
  out.hasSecond = format2 != 0;
}

bool PairKerning::pairFormat1(uint32_t sub, uint32_t coverage, uint32_t second, PairValue& out) const {
  uint16_t format1 = gpos_.u16(sub + 4), format2 = gpos_.u16(sub + 6);
  if (coverage >= gpos_.u16(sub + 8)) return false;
  uint32_t set = sub + gpos_.u16(sub + 10 + 2 * coverage);
  // Each record is the second glyph's id followed by both value records. The search needs them
  // sorted by that id.
  uint32_t recordSize = 2 + valueSize(format1) + valueSize(format2);
  uint32_t lo = 0, hi = gpos_.u16(set);
  while (lo < hi) {
    uint32_t mid = (lo + hi) / 2;
    uint32_t record = set + 2 + mid * recordSize;
    uint32_t g = gpos_.u16(record);
    if (g == second) {
      readValues(record + 2, format1, format2, out);
      return true;
    }
    if (g < second) lo = mid + 1; else hi = mid;
  }
  return false;
}

bool PairKerning::pairFormat2(uint32_t sub, uint32_t first, uint32_t second, PairValue& out) const {
  uint16_t format1 = gpos_.u16(sub + 4), format2 = gpos_.u16(sub + 6);
  uint32_t class1Count = gpos_.u16(sub + 12), class2Count = gpos_.u16(sub + 14);
  // Glyphs the font does not list are class 0, so a class cannot tell that the first glyph is not
  // covered; applyPair()'s coverage test does that.
  uint32_t class1 = gpos_.glyphClass(sub + gpos_.u16(sub + 8), first);
  uint32_t class2 = gpos_.glyphClass(sub + gpos_.u16(sub + 10), second);
  if (class1 >= class1Count || class2 >= class2Count) return false;
  // Records form a grid, class1 rows by class2 columns: with class2Count 4, classes 2 and 1 pick
  // record 2 * 4 + 1 = 9.
  uint32_t recordSize = valueSize(format1) + valueSize(format2);
  // A covered pair counts as handled even when its values are zero: later subtables are not asked.
  readValues(sub + 16 + (class1 * class2Count + class2) * recordSize, format1, format2, out);
  return true;
}

bool PairKerning::applyPair(const OpenTypeTable::Lookup& lookup, uint32_t first, uint32_t second, PairValue& out) const {
  for (uint32_t sub : lookup.subtables) {
    int coverage = gpos_.coverageIndex(sub + gpos_.u16(sub + 2), first);
    if (coverage < 0) continue;
    uint16_t format = gpos_.u16(sub);
    if (format == 1 && pairFormat1(sub, static_cast<uint32_t>(coverage), second, out)) return true;
    if (format == 2 && pairFormat2(sub, first, second, out)) return true;
  }
  return false;
}

void PairKerning::apply(const std::vector<uint32_t>& glyphs, int64_t xMult, std::vector<GlyphAdjust>& adjust) const {
  const size_t n = glyphs.size();
  if (adjust.size() != n || n < 2) return;
  for (const auto& lookup : lookups_) {
    size_t i = 0;
    while (i + 1 < n) {
      PairValue v;
      if (!applyPair(lookup, glyphs[i], glyphs[i + 1], v)) {
        ++i;
        continue;
      }
      // Added, not assigned, since several lookups may adjust one glyph. With xMult 32768 (half a
      // unit each), -75 becomes -37: the half rounds up.
      adjust[i].offset += scale(v.place1, xMult);
      adjust[i].advance += scale(v.advance1, xMult);
      adjust[i + 1].offset += scale(v.place2, xMult);
      adjust[i + 1].advance += scale(v.advance2, xMult);
      // In A B C, a second value record on A B makes C the next first glyph; without one, B C is
      // tried next.
      i += v.hasSecond ? 2 : 1;
    }
  }
  if (!kernTable_) return;
  for (size_t i = 0; i + 1 < n; ++i) {
    FT_Vector delta{0, 0};
    if (FT_Get_Kerning(face_, glyphs[i], glyphs[i + 1], FT_KERNING_UNSCALED, &delta) != 0 || delta.x == 0) continue;
    // The old table's value is split between the pair the way the shaper splits it.
    int32_t kern = scale(static_cast<int32_t>(delta.x), xMult);
    // The shift rounds down, so a kern of -5 splits into -3 and -2. The first advance pulls the
    // second glyph by 3, its offset draws it the other 2 closer, and its own advance passes those
    // 2 on to the glyphs after it.
    int32_t half = kern >> 1;
    adjust[i].advance += half;
    adjust[i + 1].advance += kern - half;
    adjust[i + 1].offset += kern - half;
  }
}

}  // namespace eng
