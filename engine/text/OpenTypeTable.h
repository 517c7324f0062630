#pragma once
// Read access to a font's GSUB or GPOS table, for the few lookups text measuring needs. Every
// read is bounds-checked: a damaged table reads as zeros (so as "nothing applies"), never out of
// range. Features are taken from the default script's default language, as the desktop text
// renderer's shaper picks them for text of no declared script (DFLT, then dflt, then latn).
#include <cstdint>
#include <initializer_list>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace eng {

constexpr uint32_t otTag(char a, char b, char c, char d) {
  return (uint32_t(uint8_t(a)) << 24) | (uint32_t(uint8_t(b)) << 16) | (uint32_t(uint8_t(c)) << 8) | uint8_t(d);
}

class OpenTypeTable {
 public:
  // One lookup: the offsets (from the table start) of its subtables of the wanted type.
  struct Lookup {
    std::vector<uint32_t> subtables;
  };

  OpenTypeTable(FT_Face face, uint32_t tableTag);

  bool empty() const { return data_.empty(); }
  // Whether the default script's default language lists any of these features.
  bool hasFeature(std::initializer_list<uint32_t> features) const;
  // The features' lookups in lookup-list order (the order the shaper runs them), keeping only
  // subtables of lookupType, reached directly or through an extension lookup (extensionType).
  std::vector<Lookup> featureLookups(std::initializer_list<uint32_t> features, uint16_t lookupType,
                                     uint16_t extensionType) const;

  uint16_t u16(uint32_t at) const;
  uint32_t u32(uint32_t at) const;
  // Index of glyph in the coverage table at this offset, or -1.
  int coverageIndex(uint32_t coverage, uint32_t glyph) const;
  // Class of glyph in the class definition table at this offset (0 when not listed).
  uint32_t glyphClass(uint32_t classDef, uint32_t glyph) const;

 private:
  std::vector<uint16_t> featureIndices() const;
  std::vector<uint8_t> data_;
};

}  // namespace eng
