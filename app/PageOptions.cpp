/*
 * Turns the query part of a page address into a PageOptions. parsePageOptions() cuts the query at
 * each '&', splits a piece at its first '=', decodes both halves and matches the name against the
 * known options. Unknown names are skipped, while a bad value for a known one gives up the whole
 * result with a message. When a name is repeated, the later value replaces the earlier one.
 */
#include "app/PageOptions.h"

#include <charconv>

#include "app/CommandLine.h"

namespace app {
namespace {

// The value of one hexadecimal digit in either case, or -1, which decodeQueryValue() uses to tell
// a real escape from a plain '%'.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string decodeQueryValue(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 && hexDigit(text[i + 2]) >= 0) {
      // %41 gives 4 * 16 + 1 = 65, the letter A. The two digits are skipped here and the loop's
      // own step passes the '%'.
      out += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
      i += 2;
    } else {
      out += c;  // a lone '%' stays as it is, as browsers leave it
    }
  }
  return out;
}

std::optional<PageOptions> parsePageOptions(std::string_view query, std::string& error) {
  if (!query.empty() && query.front() == '?') query.remove_prefix(1);
  PageOptions o;
  while (!query.empty()) {
    size_t amp = query.find('&');
    std::string_view pair = query.substr(0, amp);
    query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
    if (pair.empty()) continue;
    size_t eq = pair.find('=');
    // Decoding comes after the splitting, so an escaped %26 or %3D inside a value is data and does
    // not cut the pair.
    std::string name = decodeQueryValue(pair.substr(0, eq));
    std::string value = eq == std::string_view::npos ? std::string() : decodeQueryValue(pair.substr(eq + 1));
    if (name == "autoplay") {
      if (!parseLevels(value, o.firstLevel, o.lastLevel)) {
        error = "autoplay takes a level or a range of levels from 1 to 5, like autoplay=1 or autoplay=1-5 (got '" +
                value + "')";
        return std::nullopt;
      }
      o.autoplay = true;
    } else if (name == "ads") {
      auto kind = eng::adServiceKindFromName(value);
      // The host's service is an Android app's; the desktop's drawn stand-ins run on a thread of
      // their own, which a page has not.
      if (!kind || *kind == eng::AdServiceKind::Host || *kind == eng::AdServiceKind::Desktop) {
        error = "ads takes nofill, script or none (got '" + value + "')";
        return std::nullopt;
      }
      o.ads = *kind;
    } else if (name == "seed") {
      uint32_t seed = 0;
      auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
      // from_chars reports a number above 32 bits as an error and takes no sign for an unsigned
      // type. The end check turns away trailing text such as 12x.
      if (value.empty() || ec != std::errc() || end != value.data() + value.size()) {
        error = "seed takes a whole number from 0 to 4294967295 (got '" + value + "')";
        return std::nullopt;
      }
      o.seed = seed;
    } else if (name == "verbose") {
      // Anything but 0 turns the log on, including a bare verbose with no value.
      o.verbose = value != "0";
    }
  }
  return o;
}

}  // namespace app
