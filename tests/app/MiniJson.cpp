/*
 * Reads JSON by recursive descent: one cursor moves over the text, and the value reader calls
 * itself for array elements and object members. A failure throws with the cursor's offset, and
 * parseJson turns that into nullopt and a message, so a half-built tree never reaches the caller.
 * The search walks a finished tree and returns pointers into it, so the root must outlive them.
 */
#include "tests/app/MiniJson.h"

#include <cstdlib>
#include <stdexcept>

namespace testing_support {
namespace {

struct Reader {
  const std::string& s;
  size_t i = 0;

  // The offset is where the cursor stands; for a raw control character in a string that is one
  // past it, because str() advances before it checks.
  [[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + " at offset " + std::to_string(i)); }
  void space() {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\n' || s[i] == '\t' || s[i] == '\r')) ++i;
  }
  // Moves the cursor only on a full match, so value() can try one word after another from the same
  // place. In "truex" the x is left over, and parseJson refuses it as text after the value.
  bool literal(const char* word) {
    size_t n = std::char_traits<char>::length(word);
    if (s.compare(i, n, word) != 0) return false;
    i += n;
    return true;
  }
  std::string str() {
    // At the end of the text s[i] is the terminating null character, so a cut-off text fails here
    // without a bounds check.
    if (s[i] != '"') fail("expected a string");
    ++i;
    std::string out;
    while (true) {
      if (i >= s.size()) fail("unterminated string");
      // Unsigned, so that UTF-8 bytes from 0x80 up do not turn negative and count as control
      // characters below.
      unsigned char c = static_cast<unsigned char>(s[i++]);
      if (c == '"') return out;
      if (c < 0x20) fail("raw control character in a string");
      if (c != '\\') {
        out += static_cast<char>(c);
        continue;
      }
      if (i >= s.size()) fail("bad escape");
      char e = s[i++];
      switch (e) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          if (i + 4 > s.size()) fail("bad \\u escape");
          unsigned v = static_cast<unsigned>(std::stoul(s.substr(i, 4), nullptr, 16));
          i += 4;
          if (v < 0x80) out += static_cast<char>(v);
          else out += '?';  // the dump escapes only control characters
          break;
        }
        default: fail("bad escape");
      }
    }
  }
  Json value() {
    space();
    if (i >= s.size()) fail("unexpected end");
    Json j;
    char c = s[i];
    if (c == '{') {
      j.type = Json::Type::Object;
      ++i;
      space();
      if (s[i] == '}') return ++i, j;
      while (true) {
        space();
        std::string k = str();
        space();
        if (s[i] != ':') fail("expected ':'");
        ++i;
        // The map would silently keep only the last value, so a repeated key has to be caught
        // before it is stored.
        if (j.object.count(k)) fail("duplicate key " + k);
        j.object[k] = value();
        space();
        if (s[i] == ',') { ++i; continue; }
        if (s[i] == '}') { ++i; return j; }
        fail("expected ',' or '}'");
      }
    }
    if (c == '[') {
      j.type = Json::Type::Array;
      ++i;
      space();
      if (s[i] == ']') return ++i, j;
      while (true) {
        j.array.push_back(value());
        space();
        // After a comma another value must follow: in "[1,]" value() meets the bracket and fails
        // with "bad value".
        if (s[i] == ',') { ++i; continue; }
        if (s[i] == ']') { ++i; return j; }
        fail("expected ',' or ']'");
      }
    }
    if (c == '"') {
      j.type = Json::Type::String;
      j.string = str();
      return j;
    }
    if (literal("true")) return j.type = Json::Type::Bool, j.boolean = true, j;
    if (literal("false")) return j.type = Json::Type::Bool, j;
    if (literal("null")) return j;
    size_t start = i;
    if (s[i] == '-') ++i;
    if (i >= s.size() || !std::isdigit(static_cast<unsigned char>(s[i]))) fail("bad value");
    if (s[i] == '0' && i + 1 < s.size() && std::isdigit(static_cast<unsigned char>(s[i + 1]))) fail("leading zero");
    // Takes in every character a number may hold and leaves the order to strtod, which must use
    // all of them: for "1-2" it stops at the minus, and the text is refused.
    while (i < s.size() && (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '.' || s[i] == 'e' ||
                            s[i] == 'E' || s[i] == '+' || s[i] == '-'))
      ++i;
    j.type = Json::Type::Number;
    char* end = nullptr;
    std::string num = s.substr(start, i - start);
    j.number = std::strtod(num.c_str(), &end);
    if (end != num.c_str() + num.size()) fail("bad number");
    return j;
  }
};

void walk(const Json& j, const std::function<bool(const Json&)>& match, std::vector<const Json*>& out) {
  if (j.type == Json::Type::Object) {
    if (match(j)) out.push_back(&j);
    for (auto& [k, v] : j.object) walk(v, match, out);
  } else if (j.type == Json::Type::Array) {
    for (auto& v : j.array) walk(v, match, out);
  }
}

}  // namespace

const Json& Json::operator[](const std::string& key) const {
  // One shared Null stands in for a missing key, so chained lookups such as j["a"]["b"] end in
  // Null instead of throwing.
  static const Json none;
  auto it = object.find(key);
  return it == object.end() ? none : it->second;
}

std::optional<Json> parseJson(const std::string& text, std::string* error) {
  Reader r{text};
  try {
    Json j = r.value();
    r.space();
    if (r.i != text.size()) r.fail("text after the value");
    return j;
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

std::vector<const Json*> findObjects(const Json& root, const std::function<bool(const Json&)>& match) {
  std::vector<const Json*> out;
  walk(root, match, out);
  return out;
}

}  // namespace testing_support
