#pragma once
// UTF-8 decoding for text measuring. Bad bytes never stop the text: each byte that does not
// start a well-formed sequence becomes one U+FFFD and decoding goes on with the next byte, the
// same rule the desktop text renderer's shaper uses, so both count the same characters.
#include <string>
#include <string_view>

namespace eng {

inline constexpr char32_t kReplacementChar = 0xFFFD;

std::u32string decodeUtf8(std::string_view utf8);

}  // namespace eng
