/*
 * Resolves bare file names to sizes, placeholder looks and files, searching the resource folders
 * in order and, for pictures, the art folder last. The manifest is read on the first lookup;
 * picture() answers from it or from a PNG header, and pictureForDrawing() then looks for the file
 * to draw. Answers are cached by name as pointers into manifest_ and files_, so a pointer obtained
 * before a folder setter is called must not be used after it.
 */
#include "engine/Assets.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>

#include "engine/Log.h"
#include "engine/ResourceFolder.h"

namespace eng {
namespace {
std::string trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

// An empty field between two bars is kept, but a bar at the very end adds none: "a.png | 10x20 |"
// gives two fields.
std::vector<std::string> splitFields(const std::string& line) {
  std::vector<std::string> out;
  std::stringstream in(line);
  std::string field;
  while (std::getline(in, field, '|')) out.push_back(trim(field));
  return out;
}

std::optional<Color3B> parseColor(const std::string& s) {
  if (s.size() != 7 || s[0] != '#') return std::nullopt;
  unsigned v = 0;
  for (size_t i = 1; i < 7; ++i) {
    char c = static_cast<char>(std::tolower(static_cast<unsigned char>(s[i])));
    int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
    if (d < 0) return std::nullopt;
    v = v * 16 + static_cast<unsigned>(d);
  }
  // Each cast keeps the low 8 bits: #ff8000 gives 255, 128 and 0.
  return Color3B{static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)};
}

const char* kShapes[] = {"rounded", "ellipse", "gradient", "invisible", "translucent", "star"};
}  // namespace

// Names are appended to a folder path, so separators and dot names are refused to keep the lookup
// directly inside that folder. A NUL would end the path early when it reaches the system.
bool isBareFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

std::optional<Size> pngHeaderSize(const unsigned char* h, size_t count) {
  static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // A PNG starts with an 8-byte signature, a 4-byte chunk length and the type IHDR at offset 12;
  // width and height follow at 16 and 20. The count is tested before any byte is read.
  if (!h || count < 24 || !std::equal(sig, sig + 8, h) || h[12] != 'I' || h[13] != 'H' || h[14] != 'D' ||
      h[15] != 'R')
    return std::nullopt;
  // PNG stores integers with the highest byte first: 00 00 02 58 is 2 * 256 + 88 = 600.
  auto be = [&](int o) { return (uint32_t(h[o]) << 24) | (uint32_t(h[o + 1]) << 16) | (uint32_t(h[o + 2]) << 8) | h[o + 3]; };
  return Size(static_cast<float>(be(16)), static_cast<float>(be(20)));
}

std::optional<Size> readPngSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char h[24];
  // A file shorter than 24 bytes fails here, as does one that cannot be opened.
  if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return std::nullopt;
  return pngHeaderSize(h, sizeof h);
}

Assets& Assets::instance() {
  static Assets assets;
  return assets;
}

Assets::Assets() : folders_(findResourceFolders()), art_(findArtFolder()) {}

// The manifest does not depend on the art and stays loaded. found_ and drawable_ can point into
// files_, so the three must be emptied together.
void Assets::setArtFolder(const std::filesystem::path& folder) {
  art_ = folder;
  artMissingSaid_ = false;
  files_.clear();
  found_.clear();
  drawable_.clear();
}

void Assets::setResourceFolders(std::vector<std::filesystem::path> folders) {
  folders_ = std::move(folders);
  // The next lookup reads the manifests of the new folders.
  loaded_ = false;
  manifest_.clear();
  files_.clear();
  found_.clear();
  drawable_.clear();
  particles_.clear();
  problems_.clear();
}

const std::map<std::string, PictureInfo>& Assets::manifest() {
  loadManifest();
  return manifest_;
}

void Assets::loadManifest() {
  if (loaded_) return;
  // Set before reading, so a load that finds nothing is not repeated at each lookup.
  loaded_ = true;
  if (folders_.empty())
    Log::errorOnce("resources.none", "no resource folder: none beside the executable in " + executableFolder().string() +
                                         "; set COOKING_RESOURCES or give --resources DIR");
  // A later folder's line for a name an earlier folder already lists does not count.
  std::map<std::string, PictureInfo> earlier;
  bool anyManifestFile = false;
  for (const auto& folder : folders_) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    // With the error code given, a folder without a manifest directory yields no entries instead
    // of throwing.
    for (auto& entry : std::filesystem::directory_iterator(folder / "manifest", ec))
      if (entry.path().extension() == ".txt") files.push_back(entry.path());
    // Directory order is unspecified; sorting fixes which of two lines for the same name is kept
    // and which is reported.
    std::sort(files.begin(), files.end());
    for (auto& f : files) {
      anyManifestFile = true;
      std::ifstream in(f);
      if (!in) {
        problems_.push_back(f.string() + ": cannot be read");
        continue;
      }
      // A file holding only comments and blank lines changes neither count, which is how it is
      // noticed below.
      const size_t before = manifest_.size(), problemsBefore = problems_.size();
      std::string line;
      int number = 0;
      while (std::getline(in, line)) {
        ++number;
        parseManifestLine(line, f.filename().string() + ":" + std::to_string(number));
      }
      // A folder named like a manifest file reads as nothing, as does an emptied file.
      if (manifest_.size() == before && problems_.size() == problemsBefore)
        problems_.push_back(f.string() + ": lists no pictures");
    }
    // If both folders list a.png, at 100x100 and then 50x50, the 50x50 entry stays behind in
    // manifest_ and is dropped by the clear. Starting each folder with an empty manifest_ also
    // keeps such an override from being reported as listed twice.
    earlier.merge(manifest_);  // takes only the names the earlier folders do not list
    manifest_.clear();
  }
  manifest_.swap(earlier);
  if (!folders_.empty() && !anyManifestFile) {
    std::string names;
    for (const auto& folder : folders_) names += (names.empty() ? "" : ", ") + folder.string();
    problems_.push_back("no manifest: no manifest/*.txt in the resource folders (" + names +
                        "), so pictures without their art have no size and are not drawn");
  }
  for (auto& p : problems_) Log::error("asset manifest: " + p);
}

void Assets::sayIfArtIsMissing() {
  // Not an error: the game plays as well with its labelled boxes; said once per art folder.
  if (artMissingSaid_) return;
  artMissingSaid_ = true;
  std::error_code ec;
  if (art_.empty() || !std::filesystem::is_directory(art_, ec))
    Log::debug("assets", "the picture art is not installed (" + (art_.empty() ? std::string("no art folder") : art_.string()) +
                             "), so pictures are drawn as labelled boxes: install the game again, or, built from its "
                             "sources, run the sources' scripts/deps.sh and build again");
}

namespace {

// One number of a size, in the C locale the game runs in, space around it allowed.
bool parseSizeNumber(std::string_view text, float& out) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // strtof would read 0x20 as hexadecimal, so "10x0x20" is refused here on its second part.
  if (text.empty() || text.find_first_of("xX") != std::string_view::npos) return false;
  std::string copy(text);
  char* end = nullptr;
  // strtof sets errno on a range error but does not reset it on success, so an old value would
  // look like a failure.
  errno = 0;
  out = std::strtof(copy.c_str(), &end);
  // The whole text must be used up, so "12px" fails. NaN fails the last comparison; infinity
  // passes it and is refused by the side limit in parseManifestLine().
  return end == copy.c_str() + copy.size() && errno == 0 && out >= 0;
}

// "WxH". Read by hand, not by a stream: libc++ (the web build's) reads "470x560" as one
// malformed hexadecimal number.
bool parsePictureSize(const std::string& text, float& w, float& h) {
  // "470x560" splits at index 3 into 470 and 560. The outputs may have been written even when the
  // result is false.
  size_t x = text.find('x');
  return x != std::string::npos && parseSizeNumber(std::string_view(text).substr(0, x), w) &&
         parseSizeNumber(std::string_view(text).substr(x + 1), h);
}

}  // namespace

// name | WxH | shape | #rrggbb | label
void Assets::parseManifestLine(const std::string& raw, const std::string& where) {
  std::string line = trim(raw);
  if (line.empty() || line[0] == '#') return;
  auto f = splitFields(line);
  // Each refusal returns before the insertion at the end, so a bad line leaves no partial entry.
  if (f.size() < 2) return problems_.push_back(where + ": expected 'name | WxH | shape | #rrggbb | label'");
  PictureInfo info;
  info.name = f[0];
  if (!isBareFileName(info.name)) return problems_.push_back(where + ": not a bare file name");
  float w = 0, h = 0;
  if (!parsePictureSize(f[1], w, h)) return problems_.push_back(where + ": bad size '" + f[1] + "'");
  if (w > kMaxPictureSide || h > kMaxPictureSide)
    return problems_.push_back(where + ": size '" + f[1] + "' is larger than a picture can be (" +
                               std::to_string(kMaxPictureSide) + " a side)");
  info.size = {w, h};
  // An absent or empty optional field keeps the default of PictureInfo, so a colour can be given
  // after an empty shape.
  if (f.size() > 2 && !f[2].empty()) {
    if (std::find(std::begin(kShapes), std::end(kShapes), f[2]) == std::end(kShapes))
      return problems_.push_back(where + ": unknown shape '" + f[2] + "'");
    info.placeholder.shape = f[2];
  }
  if (f.size() > 3 && !f[3].empty()) {
    auto c = parseColor(f[3]);
    if (!c) return problems_.push_back(where + ": bad colour '" + f[3] + "'");
    info.placeholder.color = *c;
  }
  // Only the fifth field is used, so a label ends at a further bar.
  info.placeholder.label = f.size() > 4 ? f[4] : "";
  // Within one folder the first line for a name stays.
  if (manifest_.count(info.name)) return problems_.push_back(where + ": '" + info.name + "' listed twice");
  manifest_[info.name] = info;
}

std::optional<std::filesystem::path> Assets::file(const std::string& name) const {
  if (!isBareFileName(name)) return std::nullopt;
  // The first folder with a regular file of this name wins; anything else by that name is logged
  // and the search goes on.
  for (const auto& folder : folders_) {
    std::error_code ec;
    auto p = folder / name;
    const auto status = std::filesystem::status(p, ec);
    if (std::filesystem::is_regular_file(status)) return p;
    // A folder (or a device) where a file of the game belongs is a broken install: say so.
    if (std::filesystem::exists(status))
      Log::errorOnce("notafile:" + p.string(), p.string() + " is not a file, so it is not read");
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> Assets::requireFile(const std::string& name, const char* kind) {
  auto f = file(name);
  if (!f) reportMissing(name, kind);
  return f;
}

std::optional<std::filesystem::path> Assets::pictureFile(const std::string& name) const {
  if (auto f = file(name)) return f;
  // With an empty art folder the joined path would be relative to the working directory.
  if (art_.empty() || !isBareFileName(name)) return std::nullopt;
  std::error_code ec;
  auto p = art_ / name;
  if (std::filesystem::is_regular_file(p, ec)) return p;
  return std::nullopt;
}

const PictureInfo* Assets::picture(const std::string& name) {
  if (auto it = found_.find(name); it != found_.end()) return it->second;
  loadManifest();
  sayIfArtIsMissing();
  const PictureInfo* info = nullptr;
  if (auto m = manifest_.find(name); m != manifest_.end()) {
    // The manifest gives its size and look: the disk is not asked until it is drawn.
    info = &m->second;
  } else {
    // Without a manifest entry, the size comes from the PNG header.
    info = withFile(name, nullptr);
    if (!info) {
      reportMissing(name, "picture");
      return nullptr;  // asked again, it is reported again (tests clear the list)
    }
    // This entry already has its file, so drawing it needs no second search.
    drawable_.emplace(name, info);
  }
  found_.emplace(name, info);  // map nodes never move, so the pointer stays good
  return info;
}

// picture() may answer from the manifest without touching the disk; this adds the file search.
// found_ keeps its manifest entry, whose size equals that of the drawn one.
const PictureInfo* Assets::pictureForDrawing(const std::string& name) {
  if (auto it = drawable_.find(name); it != drawable_.end()) return it->second;
  const PictureInfo* info = picture(name);
  if (!info) return nullptr;
  if (auto it = drawable_.find(name); it != drawable_.end()) return it->second;  // found on disk just now
  const PictureInfo* real = withFile(name, info);
  if (!real) real = info;  // no usable file: drawn as its manifest placeholder
  // The placeholder is cached too, so a file added later is not noticed until a folder setter
  // clears the caches.
  drawable_.emplace(name, real);
  return real;
}

const PictureInfo* Assets::withFile(const std::string& name, const PictureInfo* listed) {
  auto f = pictureFile(name);
  if (!f) return nullptr;
  // Only a PNG whose header gives a size a texture can have is ever decoded; anything else would
  // make the decoder allocate whatever the header claims.
  std::optional<Size> header = readPngSize(*f);
  // The header is checked for listed pictures too, although their size comes from the manifest.
  if (!header || header->width > kMaxPictureSide || header->height > kMaxPictureSide || header->width < 1 ||
      header->height < 1) {
    Log::errorOnce("picture.refused:" + f->string(),
                   header ? format("picture %s is %gx%g pixels; a picture is 1 to %d pixels a side: not drawn",
                                   f->string().c_str(), header->width, header->height, kMaxPictureSide)
                          : "picture " + f->string() + " is not a PNG file: not drawn");
    return nullptr;
  }
  PictureInfo real;
  real.name = name;
  real.file = *f;
  // The manifest's size wins: hit boxes, probes and fits must not change with the art.
  if (listed) {
    // A 200x100 PNG listed as 100x50 is reported as 100x50.
    real.size = listed->size;
    real.placeholder = listed->placeholder;
  } else {
    real.size = *header;
  }
  return &(files_[name] = real);
}

// Covers names that picture() has resolved; those it could not find are not in found_. Asking for
// each one's drawing entry may read the disk and fills drawable_. Invisible placeholders are left
// out.
std::vector<std::string> Assets::fallbacks() {
  std::vector<std::string> names;
  for (const auto& entry : found_) names.push_back(entry.first);
  std::vector<std::string> out;
  for (const auto& name : names) {
    const PictureInfo* info = pictureForDrawing(name);
    if (info && !info->file && info->placeholder.shape != "invisible") out.push_back(name);
  }
  std::sort(out.begin(), out.end());
  return out;
}

ParticleConfig Assets::particleConfig(const std::string& name) {
  if (auto it = particles_.find(name); it != particles_.end()) return it->second;
  ParticleConfig config;
  auto path = requireFile(name, "particle file");
  if (!path) {
    config.name = name;
    // Returned without being cached, so the next request searches the folders again.
    config.maxParticles = 0;  // emits nothing; the missing file was logged
    return config;
  }
  config = loadParticleConfig(*path);  // logs one line for a malformed file
  config.name = name;
  // Each file that was found is loaded once; later calls get a copy of the cached result.
  return particles_.emplace(name, std::move(config)).first->second;
}

void Assets::reportMissing(const std::string& name, const char* kind) {
  // Keeps each name once, in the order first reported.
  if (std::find(missing_.begin(), missing_.end(), name) == missing_.end()) missing_.push_back(name);
  // The key has no kind in it, so a name missing both as a picture and as a particle file shares
  // one log entry.
  Log::errorOnce(std::string("missing:") + name, std::string("missing ") + kind + " '" + name + "'");
}

}  // namespace eng
