/*
 * Turns a property-list particle description into a ParticleConfig, taking from it only finite
 * numbers held within limits. Loading checks the size, reads the bytes and joins the path of
 * parsing from memory: the top-level dict becomes a map of text values, and a Reader looks up,
 * converts and clamps them key by key. A missing or unusable value leaves the default in place and
 * costs nothing else, while input that is no property list at all gives a config with zero
 * particles. Problems gather in one list, which is logged as a single line and appended to the
 * caller's list.
 */
#include "engine/particles/ParticleConfig.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <system_error>

#include "engine/Log.h"

namespace eng {
namespace {

// 16 MiB. Checked before a file is read and again on the text itself, which may also come straight
// from memory.
constexpr size_t kMaxFileBytes = 16u << 20;
// Counted in bytes, not characters.
constexpr size_t kMaxTextureNameLength = 255;

// One value of the top-level <dict>, kept as text until its key's type is known.
struct PlistValue {
  // Number covers real and integer elements. Other is an element of a different sort: its key
  // still counts as present, so it is reported by element name instead of as missing.
  enum Kind { Number, String, Bool, Other } kind = Other;
  std::string text;
  bool flag = false;
  std::string elementName;
};

// Decides only whether an absent key is reported. A key that is present is read and stored in
// either mode.
enum class Need { Always, GravityMode, RadiusMode, Optional };

// A numeric key: where it goes, the limits it is clamped to and when its absence is a problem.
// The defaults are the member initialisers of ParticleConfig.
struct NumberKey {
  const char* key;
  // A plain function pointer, which a lambda without captures converts to. It reaches nested
  // members such as startColor.r, which a pointer to member cannot name.
  float* (*field)(ParticleConfig&);
  float lo, hi;
  Need need;
};

#define FIELD(expr) [](ParticleConfig& c) -> float* { return &c.expr; }

// Short names for the limits so the table below stays readable.
constexpr float D = ParticleConfig::kMaxDistance;
constexpr float A = ParticleConfig::kMaxAcceleration;
constexpr float G = ParticleConfig::kMaxDegrees;
constexpr float S = ParticleConfig::kMaxSize;
constexpr float L = ParticleConfig::kMaxLife;

// The order of the rows is the order in which their problems are listed. finishParticleSize has
// kSizeSameAsStart as its lower limit so that this marker passes unclamped, and minRadiusVariance
// is the one row whose absence is silent in both modes.
const NumberKey kNumberKeys[] = {
    {"angle", FIELD(angle), -G, G, Need::Always},
    {"angleVariance", FIELD(angleVariance), -G, G, Need::Always},
    {"particleLifespan", FIELD(life), 0, L, Need::Always},
    {"particleLifespanVariance", FIELD(lifeVariance), -L, L, Need::Always},
    {"startParticleSize", FIELD(startSize), 0, S, Need::Always},
    {"startParticleSizeVariance", FIELD(startSizeVariance), -S, S, Need::Always},
    {"finishParticleSize", FIELD(finishSize), ParticleConfig::kSizeSameAsStart, S, Need::Always},
    {"finishParticleSizeVariance", FIELD(finishSizeVariance), -S, S, Need::Always},
    {"startColorRed", FIELD(startColor.r), 0, 1, Need::Always},
    {"startColorGreen", FIELD(startColor.g), 0, 1, Need::Always},
    {"startColorBlue", FIELD(startColor.b), 0, 1, Need::Always},
    {"startColorAlpha", FIELD(startColor.a), 0, 1, Need::Always},
    {"startColorVarianceRed", FIELD(startColorVariance.r), -1, 1, Need::Always},
    {"startColorVarianceGreen", FIELD(startColorVariance.g), -1, 1, Need::Always},
    {"startColorVarianceBlue", FIELD(startColorVariance.b), -1, 1, Need::Always},
    {"startColorVarianceAlpha", FIELD(startColorVariance.a), -1, 1, Need::Always},
    {"finishColorRed", FIELD(finishColor.r), 0, 1, Need::Always},
    {"finishColorGreen", FIELD(finishColor.g), 0, 1, Need::Always},
    {"finishColorBlue", FIELD(finishColor.b), 0, 1, Need::Always},
    {"finishColorAlpha", FIELD(finishColor.a), 0, 1, Need::Always},
    {"finishColorVarianceRed", FIELD(finishColorVariance.r), -1, 1, Need::Always},
    {"finishColorVarianceGreen", FIELD(finishColorVariance.g), -1, 1, Need::Always},
    {"finishColorVarianceBlue", FIELD(finishColorVariance.b), -1, 1, Need::Always},
    {"finishColorVarianceAlpha", FIELD(finishColorVariance.a), -1, 1, Need::Always},
    {"sourcePositionVariancex", FIELD(positionVariance.x), -D, D, Need::Always},
    {"sourcePositionVariancey", FIELD(positionVariance.y), -D, D, Need::Always},
    {"rotationStart", FIELD(rotationStart), -G, G, Need::Always},
    {"rotationStartVariance", FIELD(rotationStartVariance), -G, G, Need::Always},
    {"rotationEnd", FIELD(rotationEnd), -G, G, Need::Always},
    {"rotationEndVariance", FIELD(rotationEndVariance), -G, G, Need::Always},
    {"speed", FIELD(speed), -D, D, Need::GravityMode},
    {"speedVariance", FIELD(speedVariance), -D, D, Need::GravityMode},
    {"gravityx", FIELD(gravity.x), -A, A, Need::GravityMode},
    {"gravityy", FIELD(gravity.y), -A, A, Need::GravityMode},
    {"radialAcceleration", FIELD(radialAcceleration), -A, A, Need::GravityMode},
    {"radialAccelVariance", FIELD(radialAccelerationVariance), -A, A, Need::GravityMode},
    {"tangentialAcceleration", FIELD(tangentialAcceleration), -A, A, Need::GravityMode},
    {"tangentialAccelVariance", FIELD(tangentialAccelerationVariance), -A, A, Need::GravityMode},
    {"maxRadius", FIELD(maxRadius), 0, D, Need::RadiusMode},
    {"maxRadiusVariance", FIELD(maxRadiusVariance), -D, D, Need::RadiusMode},
    {"minRadius", FIELD(minRadius), 0, D, Need::RadiusMode},
    {"minRadiusVariance", FIELD(minRadiusVariance), -D, D, Need::Optional},
    {"rotatePerSecond", FIELD(rotatePerSecond), -G, G, Need::RadiusMode},
    {"rotatePerSecondVariance", FIELD(rotatePerSecondVariance), -G, G, Need::RadiusMode},
};
#undef FIELD

// Other spellings some designer versions write for the same key.
const std::pair<const char*, const char*> kAliases[] = {
    {"radialAccelerationVariance", "radialAccelVariance"},
    {"tangentialAccelerationVariance", "tangentialAccelVariance"},
};

// The floor tests refuse fractions: 770.5 lies between 0x300 (768) and 0x308 (776) but is no
// factor.
bool isBlendFactor(double v) {
  // GL_ZERO, GL_ONE, GL_SRC_COLOR ... GL_SRC_ALPHA_SATURATE, GL_CONSTANT_COLOR ... GL_ONE_MINUS_CONSTANT_ALPHA.
  return v == 0 || v == 1 || (v >= 0x300 && v <= 0x308 && v == std::floor(v)) ||
         (v >= 0x8001 && v <= 0x8004 && v == std::floor(v));
}

// The casts are needed because isspace is undefined for a negative char, which a byte above 127
// can be.
std::string_view trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// A number in the C locale; infinities, NaN and values past double's range come back non-finite.
std::optional<double> parseNumber(std::string_view text) {
  text = trim(text);
  // from_chars accepts no leading plus sign, so "+1.5" is read as "1.5".
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  double v = 0;
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 170000
  // This libc++ (the web build's) reads no floating-point numbers with from_chars: strtod reads
  // the same decimal forms in the C locale the game runs in; it also reads hexadecimal ones,
  // which from_chars refuses, so those are refused here too.
  if (text.find_first_of("xX") != std::string_view::npos) return std::nullopt;
  // strtod needs a terminating zero, which a string_view does not promise.
  std::string copy(text);
  char* end = nullptr;
  errno = 0;
  v = std::strtod(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size()) return std::nullopt;
  if (errno == ERANGE) return text.front() == '-' ? -HUGE_VAL : HUGE_VAL;
#else
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // Checked before the error code: a number too large is still consumed whole, so "1e999" passes
  // here and becomes infinite below, while "12px" stops at the p and gives nothing.
  if (end != text.data() + text.size()) return std::nullopt;
  if (ec == std::errc::result_out_of_range) return text.front() == '-' ? -HUGE_VAL : HUGE_VAL;
  if (ec != std::errc()) return std::nullopt;
#endif
  return v;
}

// Makes text from the file fit for one log line: at most 40 bytes, control characters such as line
// breaks replaced, and dots added when something was cut.
std::string shortText(std::string_view text) {
  text = trim(text);
  std::string out(text.substr(0, 40));
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20) c = '?';
  if (text.size() > 40) out += "...";
  return out;
}

// Looks up and converts the values of one parse. It holds references to the map and the problem
// list, so both must outlive it. Absent keys collect in missing_ until reportMissing turns them
// into one message.
class Reader {
 public:
  Reader(const std::map<std::string, PlistValue>& values, std::vector<std::string>& problems)
      : values_(values), problems_(problems) {}

  // Returns a pointer into the map, or null when the key is absent. The key's own spelling wins
  // over an alias, and a missing key is noted under its own spelling. The mode is an argument
  // because it is known only once emitterType has been read.
  const PlistValue* find(const char* key, Need need, EmitterMode mode) {
    auto it = values_.find(key);
    if (it != values_.end()) return &it->second;
    for (auto& [alias, canonical] : kAliases) {
      // Compares the text, not the pointers: equal literals need not share an address.
      if (std::string_view(canonical) != key) continue;
      auto a = values_.find(alias);
      if (a != values_.end()) return &a->second;
    }
    // In gravity mode an absent speed is noted and an absent maxRadius is not; in radius mode it
    // is the other way round.
    bool needed = need == Need::Always || (need == Need::GravityMode && mode == EmitterMode::Gravity) ||
                  (need == Need::RadiusMode && mode == EmitterMode::Radius);
    if (needed) missing_.push_back(key);
    return nullptr;
  }

  // A finite number, or nothing (after recording why) when the value is not one.
  std::optional<double> number(const char* key, const PlistValue& v) {
    std::optional<double> n;
    // A true or false element counts as 1 or 0, and a string is parsed like a number, so a quoted
    // "1" works as well as an integer element. Other leaves n empty.
    if (v.kind == PlistValue::Bool) n = v.flag ? 1 : 0;
    else if (v.kind == PlistValue::Number || v.kind == PlistValue::String) n = parseNumber(v.text);
    if (!n) {
      if (v.kind == PlistValue::Other) problems_.push_back(std::string(key) + " is a <" + v.elementName + ">, not a number");
      else problems_.push_back(std::string(key) + " = \"" + shortText(v.text) + "\" is not a number");
      return std::nullopt;
    }
    // Overflow arrives here as infinity and gets its own message. NaN has to stop here too: its
    // comparisons are false, so it would pass through std::clamp unchanged.
    if (!std::isfinite(*n)) {
      problems_.push_back(std::string(key) + " = \"" + shortText(v.text) + "\" is not a finite number");
      return std::nullopt;
    }
    return n;
  }

  // Needs a finite v and lo <= hi, as std::clamp does. A startColorRed of 1.5 with limits 0 and 1
  // is reported and becomes 1; a value on a limit passes silently.
  double clamped(const char* key, double v, double lo, double hi) {
    if (v >= lo && v <= hi) return v;
    double c = std::clamp(v, lo, hi);
    problems_.push_back(format("%s = %g is out of range, clamped to %g", key, v, c));
    return c;
  }

  // Gives one line such as "missing angle, speed (defaults used)" instead of a problem for each
  // key.
  void reportMissing() {
    if (missing_.empty()) return;
    std::string text = "missing ";
    for (size_t i = 0; i < missing_.size(); ++i) text += (i ? ", " : "") + missing_[i];
    problems_.push_back(text + " (defaults used)");
  }

  std::vector<std::string>& problems() { return problems_; }

 private:
  const std::map<std::string, PlistValue>& values_;
  std::vector<std::string>& problems_;
  std::vector<std::string> missing_;
};

// Keeps only the last path component: the game loads pictures by bare name from its resources,
// so a file can never point the loader somewhere else.
std::string bareTextureName(const std::string& raw, std::vector<std::string>& problems) {
  std::string name = raw;
  // Both kinds of slash count, so a path from either style of system is cut down:
  // "art/fire/star.png" becomes "star.png". A path ending in a slash leaves an empty name, which
  // is refused below.
  size_t slash = name.find_last_of("/\\");
  if (slash != std::string::npos) name = name.substr(slash + 1);
  bool bad = name.empty() || name == "." || name == ".." || name.size() > kMaxTextureNameLength;
  // A colon is refused because it can still name a drive after the slashes are gone, as in
  // "c:star.png".
  for (char c : name)
    if (static_cast<unsigned char>(c) < 0x20 || c == ':') bad = true;
  if (bad) {
    problems.push_back("textureFileName \"" + shortText(raw) + "\" is not a picture file name (default used)");
    return ParticleConfig{}.textureFileName;
  }
  if (name != raw) problems.push_back("textureFileName \"" + shortText(raw) + "\" has a folder; using \"" + name + "\"");
  return name;
}

// The result of a failed read: emissionRate() gives 0 for it, so it can be handled like any other
// config.
ParticleConfig silentConfig(const std::string& name) {
  ParticleConfig c;
  c.name = name;
  c.maxParticles = 0;
  return c;
}

// Reads the <key>/<value> pairs of the top-level <dict>; the last of repeated keys wins.
std::map<std::string, PlistValue> readDict(const tinyxml2::XMLElement& dict) {
  // Walks the direct children only, so keys inside a nested dict or array are not picked up. The
  // map owns copies of the text and does not depend on the document afterwards.
  std::map<std::string, PlistValue> values;
  for (auto* e = dict.FirstChildElement(); e; e = e->NextSiblingElement()) {
    // A value without a key before it is stepped over.
    if (std::string_view(e->Name()) != "key") continue;
    auto* valueElement = e->NextSiblingElement();
    // A key followed by another key has no value and is dropped. The loop has not moved past it,
    // so the next pass takes the second key as a key in its own right.
    if (!valueElement || std::string_view(valueElement->Name()) == "key") continue;
    PlistValue v;
    std::string_view kind = valueElement->Name();
    v.elementName = std::string(kind.substr(0, 20));
    const char* text = valueElement->GetText();
    if (kind == "real" || kind == "integer") v.kind = PlistValue::Number;
    else if (kind == "string") v.kind = PlistValue::String;
    else if (kind == "true" || kind == "false") v.kind = PlistValue::Bool, v.flag = kind == "true";
    // GetText returns null for an empty element, and the text then stays empty: a valid empty
    // string, but not a number.
    if (v.kind != PlistValue::Other && text) v.text = text;
    const char* key = e->GetText();
    // A key without text is filed under the empty name, since a std::string must not be built from
    // null.
    values[key ? key : ""] = std::move(v);
    // Moves onto the value, so the loop's own step lands on the element after the pair.
    e = valueElement;
  }
  return values;
}

// Logs even when the caller passes null for problems; otherwise it appends and keeps what the list
// already held.
void report(const std::string& name, const std::vector<std::string>& found, std::vector<std::string>* problems) {
  if (found.empty()) return;
  std::string line = "particle file \"" + name + "\": ";
  for (size_t i = 0; i < found.size(); ++i) line += (i ? "; " : "") + found[i];
  Log::error(line);
  if (problems) problems->insert(problems->end(), found.begin(), found.end());
}

// Oversized text, invalid XML and a missing dict each end the parse with a silent config. Past
// those checks every value is judged alone and the config is always filled as far as possible.
ParticleConfig parseDocument(std::string_view xml, const std::string& name, std::vector<std::string>& found) {
  if (xml.size() > kMaxFileBytes) {
    found.push_back(format("larger than %zu bytes; emitting nothing", kMaxFileBytes));
    return silentConfig(name);
  }
  tinyxml2::XMLDocument doc;
  if (doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
    found.push_back(format("not valid XML (%s at line %d); emitting nothing", doc.ErrorName(), doc.ErrorLineNum()));
    return silentConfig(name);
  }
  const tinyxml2::XMLElement* dict = doc.RootElement();
  // The plist wrapper is optional: a dict as the root element is accepted as it is.
  if (dict && std::string_view(dict->Name()) == "plist") dict = dict->FirstChildElement("dict");
  if (!dict || std::string_view(dict->Name()) != "dict") {
    found.push_back("no property-list <dict>; emitting nothing");
    return silentConfig(name);
  }

  auto values = readDict(*dict);
  ParticleConfig c;
  c.name = name;
  Reader r(values, found);

  // The mode decides which other keys are needed, so it comes first.
  if (auto* v = r.find("emitterType", Need::Always, c.mode)) {
    if (auto n = r.number("emitterType", *v)) {
      // Compared before the cast, so 0.5 is refused instead of being cut to 0.
      if (*n == 0 || *n == 1) c.mode = static_cast<EmitterMode>(static_cast<int>(*n));
      else found.push_back(format("emitterType = %g is neither 0 (gravity) nor 1 (radius); using gravity", *n));
    }
  }
  if (auto* v = r.find("maxParticles", Need::Always, c.mode)) {
    // Clamped while still a double, because casting a double beyond int's range is undefined. A
    // fraction within the limits is cut without a report: 12.7 gives 12.
    if (auto n = r.number("maxParticles", *v))
      c.maxParticles = static_cast<int>(r.clamped("maxParticles", *n, 0, ParticleConfig::kMaxParticles));
  }
  if (auto* v = r.find("duration", Need::Always, c.mode)) {
    if (auto n = r.number("duration", *v)) {
      // Each negative duration ends up as kEndless, and one that is not already that value is
      // reported. This comes before the clamp, whose lower limit of 0 would turn it into a zero
      // duration.
      if (*n < 0) {
        if (*n != ParticleConfig::kEndless) found.push_back(format("duration = %g is negative; emitting endlessly", *n));
        c.duration = ParticleConfig::kEndless;
      } else {
        c.duration = static_cast<float>(r.clamped("duration", *n, 0, ParticleConfig::kMaxDuration));
      }
    }
  }
  if (auto* v = r.find("positionType", Need::Always, c.mode)) {
    if (auto n = r.number("positionType", *v)) {
      if (*n == 0 || *n == 1 || *n == 2) c.positionType = static_cast<ParticlePositionType>(static_cast<int>(*n));
      else found.push_back(format("positionType = %g is not 0, 1 or 2; using free", *n));
    }
  }
  // The pointers lead into c, so both factors share the same checks. A value that passes
  // isBlendFactor is a small whole number, and the cast to int is exact.
  for (auto [key, field] : {std::pair{"blendFuncSource", &c.blendSource}, std::pair{"blendFuncDestination", &c.blendDestination}}) {
    auto* v = r.find(key, Need::Always, c.mode);
    if (!v) continue;
    if (auto n = r.number(key, *v)) {
      if (isBlendFactor(*n)) *field = static_cast<int>(*n);
      else found.push_back(format("%s = %g is not a blend factor (default used)", key, *n));
    }
  }
  // Runs after the mode is settled, since k.need is weighed against it. A value that is absent or
  // unreadable leaves the member's initialiser untouched.
  for (const NumberKey& k : kNumberKeys) {
    auto* v = r.find(k.key, k.need, c.mode);
    if (!v) continue;
    if (auto n = r.number(k.key, *v)) *k.field(c) = static_cast<float>(r.clamped(k.key, *n, k.lo, k.hi));
  }
  if (auto* v = r.find("textureFileName", Need::Always, c.mode)) {
    if (v->kind == PlistValue::String) c.textureFileName = bareTextureName(v->text, found);
    else found.push_back("textureFileName is not a <string> (default used)");
  }
  // Some particle files carry their picture inside them (base64 of a compressed image); the
  // engine always draws the named picture file, so a picture inside is said to be unused, and
  // one that is not even base64 text is said to be broken.
  if (auto it = values.find("textureImageData"); it != values.end()) {
    const std::string& data = it->second.text;
    // Tests the characters only and decodes nothing. A string of blanks passes, and the second
    // test below then keeps it from being reported as a picture.
    const bool base64 = it->second.kind == PlistValue::String &&
                        data.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/= \t\r\n") ==
                            std::string::npos;
    if (!base64)
      found.push_back("textureImageData is not base64 text; drawing \"" + c.textureFileName + "\" instead");
    else if (data.find_first_not_of(" \t\r\n") != std::string::npos)
      found.push_back("the picture inside the file (textureImageData) is not used; drawing \"" + c.textureFileName + "\"");
  }
  // Must follow the last find, as missing_ grows until then.
  r.reportMissing();
  return c;
}

}  // namespace

// Particles per second that keep about maxParticles alive at once: 100 particles living 2 seconds
// give 50. The negated comparison also catches a NaN life, and the lower limit keeps the division
// away from zero.
double ParticleConfig::emissionRate() const {
  if (maxParticles <= 0 || !(life >= kMinLife)) return 0;
  return maxParticles / static_cast<double>(life);
}

ParticleConfig parseParticleConfig(std::string_view xml, const std::string& nameForErrors,
                                   std::vector<std::string>* problems) {
  // A list of its own, so that only this parse's problems are logged even if the caller's list
  // already has entries, and so that the caller may pass null.
  std::vector<std::string> found;
  ParticleConfig c = parseDocument(xml, nameForErrors, found);
  report(nameForErrors, found, problems);
  return c;
}

ParticleConfig loadParticleConfig(const std::filesystem::path& path, std::vector<std::string>* problems) {
  const std::string name = path.string();
  // With an error code file_size does not throw, so a missing file becomes a reported problem.
  std::error_code ec;
  auto size = std::filesystem::file_size(path, ec);
  std::vector<std::string> found;
  if (ec) {
    found.push_back("cannot be read (" + ec.message() + "); emitting nothing");
  } else if (size > kMaxFileBytes) {
    // Decided before the text is allocated, so an oversized file is never read into memory.
    found.push_back(format("larger than %zu bytes; emitting nothing", kMaxFileBytes));
  } else {
    // Binary mode keeps the bytes as stored, so the count read can be compared with the size on
    // disk.
    std::ifstream in(path, std::ios::binary);
    std::string text(static_cast<size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file that cannot be opened or has shrunk since gives fewer bytes and falls through to the
    // failure. An empty file passes and is refused by the XML parser. Returning here leaves the
    // reporting to parseParticleConfig, so nothing is logged twice.
    if (in.gcount() == static_cast<std::streamsize>(text.size())) return parseParticleConfig(text, name, problems);
    found.push_back("cannot be read; emitting nothing");
  }
  report(name, found, problems);
  return silentConfig(name);
}

}  // namespace eng
