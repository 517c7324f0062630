/*
 * Decodes UTF-8 in one forward pass, replacing malformed bytes one at a time.
 */
#include "engine/text/Utf8.h"

namespace eng {
namespace {
bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

std::u32string decodeUtf8(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
  const auto* end = p + utf8.size();
  while (p < end) {
    unsigned char c = *p++;
    if (c < 0x80) {
      out.push_back(c);
      continue;
    }
    // Only the lead byte is consumed when the sequence is bad: the bytes after it get their own turn.
    size_t left = static_cast<size_t>(end - p);
    // Stays in place unless a branch accepts the whole sequence, and p moves on only then: E2 82
    // 41 gives two replacements and then 'A'.
    char32_t cp = kReplacementChar;
    // C0 and C1 could only start overlong forms of ASCII, so they fall through as bad.
    if (c >= 0xC2 && c <= 0xDF) {
      if (left >= 1 && isContinuation(p[0])) {
        cp = (char32_t(c & 0x1F) << 6) | (p[0] & 0x3F);
        p += 1;
      }
    } else if (c >= 0xE0 && c <= 0xEF) {
      if (left >= 2 && isContinuation(p[0]) && isContinuation(p[1])) {
        char32_t v = (char32_t(c & 0x0F) << 12) | (char32_t(p[0] & 0x3F) << 6) | (p[1] & 0x3F);
        // Rejects values that fit in two bytes, and UTF-16 surrogates: E0 80 80 decodes to 0 and
        // so becomes three replacements.
        if (v >= 0x800 && !(v >= 0xD800 && v <= 0xDFFF)) {
          cp = v;
          p += 2;
        }
      }
    } else if (c >= 0xF0 && c <= 0xF4) {
      if (left >= 3 && isContinuation(p[0]) && isContinuation(p[1]) && isContinuation(p[2])) {
        char32_t v = (char32_t(c & 0x07) << 18) | (char32_t(p[0] & 0x3F) << 12) |
                     (char32_t(p[1] & 0x3F) << 6) | (p[2] & 0x3F);
        if (v >= 0x10000 && v <= 0x10FFFF) {
          cp = v;
          p += 3;
        }
      }
    }
    out.push_back(cp);
  }
  return out;
}

}  // namespace eng
