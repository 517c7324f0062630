/*
 * Builds indented JSON text in out_ as calls arrive, with nothing held back for later. Values pass
 * through beforeValue(), which decides from levels_ and afterKey_ whether a comma and a line break
 * come first. levels_ has one entry for each object or array still open, so its size is also the
 * indentation depth. Begin and end calls must pair up, and a key() must be followed by its value
 * before the next key. Strings go through escape() and floating-point numbers through shortest().
 */
#include "app/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <type_traits>

#include "engine/text/Utf8.h"

namespace app {

// Returns the text with its surrounding quotes, so callers append the result as it is; an empty
// input gives "".
std::string JsonWriter::escape(std::string_view s) {
  std::string out = "\"";
  // Decoded and encoded again, so a label or name with broken UTF-8 still gives valid JSON
  // (each bad byte becomes U+FFFD).
  for (char32_t c : eng::decodeUtf8(s)) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      default:
        if (c < 0x20 || c == 0x7f) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
          out += buf;
        } else if (c < 0x80) {
          out += static_cast<char>(c);
        } else if (c < 0x800) {
          // From here down, the code point is split into six-bit groups behind UTF-8 lead and
          // continuation bits. For U+00E9, 0xe9 >> 6 is 3, giving 0xc3, and the low six bits 0x29
          // give 0xa9.
          out += static_cast<char>(0xc0 | (c >> 6));
          out += static_cast<char>(0x80 | (c & 0x3f));
        } else if (c < 0x10000) {
          out += static_cast<char>(0xe0 | (c >> 12));
          out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
          out += static_cast<char>(0x80 | (c & 0x3f));
        } else {
          out += static_cast<char>(0xf0 | (c >> 18));
          out += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
          out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
          out += static_cast<char>(0x80 | (c & 0x3f));
        }
    }
  }
  out += '"';
  return out;
}

namespace {
// The shortest text that reads back as exactly this value (std::to_chars' guarantee), so a
// number in the dump is the number the game holds. -0 is written as 0.
template <class T>
std::string shortest(T v) {
  // JSON has no spelling for not-a-number or infinity. This test also comes first so that the
  // comparisons and floor below see finite values only.
  if (!std::isfinite(v)) return "null";
  if (v == 0) return "0";
  char buf[64];
  if (v == std::floor(v) && std::fabs(v) < static_cast<T>(1e15)) {  // whole numbers in full: 100000, not 1e+05
    std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(v));
    return buf;
  }
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 170000
  // This libc++ (the web build's) writes no floating-point numbers with to_chars: the fewest
  // significant digits that read back as exactly this value, as to_chars would choose them.
  for (int digits = 1; digits <= std::numeric_limits<T>::max_digits10; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(v));
    T back;
    // The text must be read back in the type it came from. 0.1f widened to double is about
    // 0.100000001, so "0.1" matches it only when parsed as a float.
    if constexpr (std::is_same_v<T, float>) back = std::strtof(buf, nullptr);
    else back = std::strtod(buf, nullptr);
    if (back == v) break;
  }
  return buf;
#else
  // to_chars writes no terminating zero, so the string is built from the range up to end.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, end) : "null";
#endif
}
}  // namespace

std::string JsonWriter::number(double d) { return shortest(d); }
std::string JsonWriter::floatNumber(float f) { return shortest(f); }

void JsonWriter::newline() {
  out_ += '\n';
  out_.append(levels_.size() * 2, ' ');
}

// Places the separator before a value or a key. In an array of 1 and 2, the first call finds the
// level empty and writes only the line break, and the second writes a comma before it. Right after
// a key nothing is added, because key() has already done the separating and the value belongs on
// the same line. At the top level there is nothing to separate.
void JsonWriter::beforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (levels_.empty()) return;
  if (!levels_.back().empty) out_ += ',';
  levels_.back().empty = false;
  newline();
}

JsonWriter& JsonWriter::key(std::string_view name) {
  beforeValue();
  out_ += escape(name);
  out_ += ": ";
  afterKey_ = true;
  return *this;
}

void JsonWriter::beginObject() {
  beforeValue();
  out_ += '{';
  // The false fills array only; empty keeps its default of true, which is what spares the first
  // member a comma.
  levels_.push_back({false});
}

// Needs an open level, since back() on an empty vector is undefined. The level is popped before
// newline() so that the closing brace lines up with the line that opened it; an object without
// members stays {} on one line.
void JsonWriter::endObject() {
  bool empty = levels_.back().empty;
  levels_.pop_back();
  if (!empty) newline();
  out_ += '}';
}

void JsonWriter::beginArray() {
  beforeValue();
  out_ += '[';
  levels_.push_back({true});
}

void JsonWriter::endArray() {
  bool empty = levels_.back().empty;
  levels_.pop_back();
  if (!empty) newline();
  out_ += ']';
}

void JsonWriter::value(std::string_view s) {
  beforeValue();
  out_ += escape(s);
}
void JsonWriter::value(bool b) {
  beforeValue();
  out_ += b ? "true" : "false";
}
void JsonWriter::value(int n) {
  beforeValue();
  out_ += std::to_string(n);
}
void JsonWriter::value(unsigned n) {
  beforeValue();
  out_ += std::to_string(n);
}
void JsonWriter::value(long n) {
  beforeValue();
  out_ += std::to_string(n);
}
void JsonWriter::value(unsigned long n) {
  beforeValue();
  out_ += std::to_string(n);
}
void JsonWriter::value(double d) {
  beforeValue();
  out_ += number(d);
}
void JsonWriter::null() {
  beforeValue();
  out_ += "null";
}

// Writes the brackets itself and pushes no level, so the whole list counts as one value of its
// parent and its items stay on one line.
template <class T>
void JsonWriter::numberList(std::initializer_list<T> values) {
  beforeValue();
  out_ += '[';
  bool first = true;
  for (T v : values) {
    if (!first) out_ += ", ";
    first = false;
    // The overload follows T: a float goes to floatNumber() and keeps its short form, where
    // widening to double would print extra digits.
    out_ += number(v);
  }
  out_ += ']';
}
void JsonWriter::numbers(std::initializer_list<double> values) { numberList(values); }
void JsonWriter::floatNumbers(std::initializer_list<float> values) { numberList(values); }
void JsonWriter::value(float f) {
  beforeValue();
  out_ += floatNumber(f);
}

}  // namespace app
