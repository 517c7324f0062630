/*
 * Copies one layout table out of a font and answers queries on it by walking raw offsets.
 * featureIndices() picks the script and lists its features; hasFeature() and featureLookups()
 * filter that list by tag. Callers pass the subtable offsets they get back to u16(),
 * coverageIndex() and glyphClass(). A table that fails to load leaves no bytes, so a query then
 * finds nothing.
 */
#include "engine/text/OpenTypeTable.h"

#include <algorithm>

#include FT_TRUETYPE_TABLES_H

namespace eng {
namespace {
constexpr uint16_t kNoFeature = 0xFFFF;
}  // namespace

OpenTypeTable::OpenTypeTable(FT_Face face, uint32_t tableTag) {
  FT_ULong length = 0;
  // The first call only asks for the length. Ten bytes cover the version and the three list
  // offsets at 4, 6 and 8 read below.
  if (!FT_IS_SFNT(face) || FT_Load_Sfnt_Table(face, tableTag, 0, nullptr, &length) != 0 || length < 10) return;
  data_.resize(length);
  if (FT_Load_Sfnt_Table(face, tableTag, 0, data_.data(), &length) != 0 || u16(0) != 1) data_.clear();
}

uint16_t OpenTypeTable::u16(uint32_t at) const {
  // Widened before adding: in 32 bits an offset of 0xFFFFFFFF plus 2 would wrap to 1 and pass the
  // check.
  if (size_t(at) + 2 > data_.size()) return 0;
  return static_cast<uint16_t>((data_[at] << 8) | data_[at + 1]);
}

uint32_t OpenTypeTable::u32(uint32_t at) const { return (uint32_t(u16(at)) << 16) | u16(at + 2); }

std::vector<uint16_t> OpenTypeTable::featureIndices() const {
  std::vector<uint16_t> out;
  if (empty()) return out;
  uint32_t scriptList = u16(4);
  uint32_t script = 0;
  // Tags are the outer loop, so preference decides and not the order of the font's records: with
  // latn listed before DFLT, DFLT still wins.
  for (uint32_t want : {otTag('D', 'F', 'L', 'T'), otTag('d', 'f', 'l', 't'), otTag('l', 'a', 't', 'n')}) {
    for (uint32_t i = 0, n = u16(scriptList); i < n && !script; ++i) {
      uint32_t record = scriptList + 2 + i * 6;
      if (u32(record) == want && u16(record + 4)) script = scriptList + u16(record + 4);
    }
    if (script) break;
  }
  // A script without a default language offers no features to text of no declared language.
  if (!script || !u16(script)) return out;
  uint32_t langSys = script + u16(script);
  // The required feature sits outside the counted list, so it is added by itself unless marked
  // absent.
  if (u16(langSys + 2) != kNoFeature) out.push_back(u16(langSys + 2));
  for (uint32_t i = 0, n = u16(langSys + 4); i < n; ++i) out.push_back(u16(langSys + 6 + 2 * i));
  return out;
}

// Looks at tags only, so it is true even for a feature whose lookups featureLookups() would drop.
bool OpenTypeTable::hasFeature(std::initializer_list<uint32_t> features) const {
  uint32_t featureList = u16(6);
  for (uint16_t index : featureIndices()) {
    if (index >= u16(featureList)) continue;
    uint32_t t = u32(featureList + 2 + index * 6u);
    if (std::find(features.begin(), features.end(), t) != features.end()) return true;
  }
  return false;
}

std::vector<OpenTypeTable::Lookup> OpenTypeTable::featureLookups(std::initializer_list<uint32_t> features,
                                                                 uint16_t lookupType, uint16_t extensionType) const {
  std::vector<Lookup> out;
  uint32_t featureList = u16(6), lookupList = u16(8);
  std::vector<uint16_t> lookupIndices;
  for (uint16_t index : featureIndices()) {
    if (index >= u16(featureList)) continue;
    uint32_t record = featureList + 2 + index * 6u;
    if (std::find(features.begin(), features.end(), u32(record)) == features.end()) continue;
    uint32_t feature = featureList + u16(record + 4);
    for (uint32_t k = 0, n = u16(feature + 2); k < n; ++k) lookupIndices.push_back(u16(feature + 4 + 2 * k));
  }
  // Two features may name the same lookup, and it must run once: {5, 2, 5} becomes {2, 5}.
  std::sort(lookupIndices.begin(), lookupIndices.end());
  lookupIndices.erase(std::unique(lookupIndices.begin(), lookupIndices.end()), lookupIndices.end());

  for (uint16_t index : lookupIndices) {
    if (index >= u16(lookupList)) continue;
    uint32_t lookup = lookupList + u16(lookupList + 2 + 2 * index);
    uint16_t type = u16(lookup);
    Lookup entry;
    for (uint32_t s = 0, n = u16(lookup + 4); s < n; ++s) {
      uint32_t sub = lookup + u16(lookup + 6 + 2 * s);
      if (type == extensionType) {
        // An extension subtable names the real type at +2 and holds a 32-bit offset at +4, counted
        // from its own start.
        if (u16(sub) != 1 || u16(sub + 2) != lookupType) continue;
        sub += u32(sub + 4);
      } else if (type != lookupType) {
        continue;
      }
      if (sub < data_.size()) entry.subtables.push_back(sub);
    }
    if (!entry.subtables.empty()) out.push_back(std::move(entry));
  }
  return out;
}

int OpenTypeTable::coverageIndex(uint32_t coverage, uint32_t glyph) const {
  uint16_t format = u16(coverage);
  uint32_t lo = 0, hi = u16(coverage + 2);
  if (format == 1) {
    while (lo < hi) {
      uint32_t mid = (lo + hi) / 2;
      uint32_t g = u16(coverage + 4 + 2 * mid);
      if (g == glyph) return static_cast<int>(mid);
      if (g < glyph) lo = mid + 1; else hi = mid;
    }
  } else if (format == 2) {
    while (lo < hi) {
      uint32_t mid = (lo + hi) / 2;
      // A range carries the index of its first glyph: for glyphs 10 to 14 starting at index 3,
      // glyph 12 gives 3 + 2 = 5.
      uint32_t range = coverage + 4 + 6 * mid;
      if (glyph < u16(range)) hi = mid;
      else if (glyph > u16(range + 2)) lo = mid + 1;
      else return static_cast<int>(u16(range + 4) + (glyph - u16(range)));
    }
  }
  return -1;
}

uint32_t OpenTypeTable::glyphClass(uint32_t classDef, uint32_t glyph) const {
  uint16_t format = u16(classDef);
  if (format == 1) {
    uint32_t start = u16(classDef + 2), count = u16(classDef + 4);
    // The start test comes first because the subtraction is unsigned. With start 20 and count 5,
    // glyph 22 reads the value at +10 and glyph 25 is class 0.
    return glyph >= start && glyph - start < count ? u16(classDef + 6 + 2 * (glyph - start)) : 0;
  }
  if (format == 2) {
    uint32_t lo = 0, hi = u16(classDef + 2);
    while (lo < hi) {
      uint32_t mid = (lo + hi) / 2;
      uint32_t range = classDef + 4 + 6 * mid;
      if (glyph < u16(range)) hi = mid;
      else if (glyph > u16(range + 2)) lo = mid + 1;
      else return u16(range + 4);
    }
  }
  return 0;
}

}  // namespace eng
