#pragma once
// Standard ligatures of one font face ("fi", "ffi", ...), substituted the way the desktop text
// renderer's shaper does by default (the 'liga', 'clig' and 'rlig' features of the GSUB table
// for text of no declared script). A ligature has its own advance, so it changes the width.
#include <cstdint>
#include <vector>

#include "engine/text/OpenTypeTable.h"

namespace eng {

class Ligatures {
 public:
  explicit Ligatures(FT_Face face);

  bool empty() const { return lookups_.empty(); }
  // Replaces runs of glyph ids by their ligature glyphs, lookup by lookup. Glyphs marked in
  // locked (same length) are never part of a ligature; a ligature itself is not locked.
  void apply(std::vector<uint32_t>& glyphs, std::vector<uint8_t>& locked) const;

 private:
  // Length of the run starting at glyphs[at] that a subtable joins, and the glyph it becomes.
  bool match(const OpenTypeTable::Lookup& lookup, const std::vector<uint32_t>& glyphs,
             const std::vector<uint8_t>& locked, size_t at, size_t& length, uint32_t& ligature) const;

  OpenTypeTable gsub_;
  std::vector<OpenTypeTable::Lookup> lookups_;
};

}  // namespace eng
