/*
 * Collects the ligature lookups of a face's GSUB table once, at construction, then rewrites a
 * glyph run with them. apply() walks the run once per lookup and asks match() at each unlocked
 * glyph it reaches. A pass reads what the pass before it wrote, so a later lookup can extend an
 * earlier ligature.
 */
#include "engine/text/Ligatures.h"

#include FT_TRUETYPE_TAGS_H

namespace eng {
namespace {
constexpr uint16_t kLigatureSubst = 4;
constexpr uint16_t kExtensionSubst = 7;
}  // namespace

Ligatures::Ligatures(FT_Face face) : gsub_(face, TTAG_GSUB) {
  lookups_ = gsub_.featureLookups({otTag('r', 'l', 'i', 'g'), otTag('l', 'i', 'g', 'a'), otTag('c', 'l', 'i', 'g')},
                                  kLigatureSubst, kExtensionSubst);
}

bool Ligatures::match(const OpenTypeTable::Lookup& lookup, const std::vector<uint32_t>& glyphs,
                      const std::vector<uint8_t>& locked, size_t at, size_t& length, uint32_t& ligature) const {
  for (uint32_t sub : lookup.subtables) {
    if (gsub_.u16(sub) != 1) continue;
    // The first glyph's coverage index picks its ligature set. The index comes from the font, so
    // it is checked against the set count.
    int coverage = gsub_.coverageIndex(sub + gsub_.u16(sub + 2), glyphs[at]);
    if (coverage < 0 || static_cast<uint32_t>(coverage) >= gsub_.u16(sub + 4)) continue;
    uint32_t set = sub + gsub_.u16(sub + 6 + 2 * static_cast<uint32_t>(coverage));
    // The font lists a set's ligatures in order of preference: the first that fits wins.
    for (uint32_t k = 0, n = gsub_.u16(set); k < n; ++k) {
      uint32_t lig = set + gsub_.u16(set + 2 + 2 * k);
      uint32_t components = gsub_.u16(lig + 2);
      // The count includes the first glyph, so "ffi" has 3 and two more ids to compare. A count of
      // 0, which an out-of-range read also gives, must be skipped: apply() would advance by 0 and
      // never finish.
      if (components == 0 || at + components > glyphs.size()) continue;
      bool fits = true;
      for (uint32_t c = 1; c < components && fits; ++c)
        fits = !locked[at + c] && glyphs[at + c] == gsub_.u16(lig + 4 + 2 * (c - 1));
      if (fits) {
        length = components;
        ligature = gsub_.u16(lig);
        return true;
      }
    }
  }
  return false;
}

void Ligatures::apply(std::vector<uint32_t>& glyphs, std::vector<uint8_t>& locked) const {
  // The lists are indexed together, so mismatched lengths leave both unchanged.
  if (locked.size() != glyphs.size()) return;
  for (const auto& lookup : lookups_) {
    std::vector<uint32_t> outGlyphs;
    std::vector<uint8_t> outLocked;
    outGlyphs.reserve(glyphs.size());
    outLocked.reserve(glyphs.size());
    size_t i = 0;
    while (i < glyphs.size()) {
      size_t length = 0;
      uint32_t ligature = 0;
      if (!locked[i] && match(lookup, glyphs, locked, i, length, ligature)) {
        outGlyphs.push_back(ligature);
        outLocked.push_back(0);
        i += length;
      } else {
        outGlyphs.push_back(glyphs[i]);
        outLocked.push_back(locked[i]);
        ++i;
      }
    }
    glyphs.swap(outGlyphs);
    locked.swap(outLocked);
  }
}

}  // namespace eng
