/*
 * Turns a family name and weight into a font file and measures text with it. The first lookup that
 * is not cached scans the game's and the system's font folders into a list of faces; the best
 * match, or a fallback, is remembered per name and weight. Measuring opens the chosen face once
 * and keeps it, and falls back to an estimate when there is no usable font. Changing a folder
 * drops the list and the remembered choices but leaves opened faces alone. The caches are changed
 * without a lock, so one thread at a time may use a library.
 */
#include "engine/text/FontLibrary.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <tuple>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include "engine/Log.h"
#include "engine/ResourceFolder.h"
#include "engine/text/FontFace.h"
#include "engine/text/Utf8.h"


namespace eng {
namespace {
namespace fs = std::filesystem;

std::string firstResourceFolder() {
  auto folders = findResourceFolders();
  return folders.empty() ? std::string() : folders.front().string();
}

std::string lower(std::string s) {
  // std::tolower is undefined for negative values other than EOF, which bytes above 127 would be
  // where char is signed.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool isFontFile(const fs::path& p) {
  std::string ext = lower(p.extension().string());
  return ext == ".ttf" || ext == ".otf" || ext == ".ttc" || ext == ".otc";
}

// One face of one file, as found by the scan.
struct FaceEntry {
  std::string path;
  // Which face inside the file; collections (.ttc, .otc) hold several.
  int index = 0;
  std::string family;    // lower case
  std::string fullName;  // "family style", lower case
  std::string displayName;
  bool bold = false;
  bool italic = false;
  int weight = 400;     // OS/2 weight class
  int widthClass = 5;   // OS/2 width class: 5 is normal
  int source = 0;       // 0: the game's fonts, 1: the system's
};

// Closer to a plain face of the asked weight is better; the tuple compares in order.
auto faceRank(const FaceEntry& e, bool bold, int nameTier) {
  // false sorts before true, so a matching weight and an upright face come first. Source leads: a
  // regular face from the game's fonts beats a true bold one from the system even when bold is
  // asked. Path and index settle the remaining ties, so the choice does not depend on scan order.
  return std::make_tuple(e.source, nameTier, e.bold != bold, e.italic, std::abs(e.widthClass - 5),
                         std::abs(e.weight - (bold ? 700 : 400)), e.path, e.index);
}
}  // namespace

struct FontLibrary::Impl {
  FT_Library ft = nullptr;
  std::string resourceRoot = firstResourceFolder();
  std::vector<std::string> systemDirs{"/usr/share/fonts"};
  bool scanned = false;
  std::vector<FaceEntry> entries;
  // Keyed by lower-case family and bold; holds fallback results too.
  std::map<std::pair<std::string, bool>, ResolvedFont> resolved;
  // Keyed by path and face index. A null entry marks a face that could not be opened.
  std::map<std::pair<std::string, int>, std::unique_ptr<FontFace>> faces;

  // All three must go together: scan appends to entries, and a remembered result would be returned
  // before a new scan could run.
  void rescanLater() {
    scanned = false;
    entries.clear();
    resolved.clear();
  }
  void scan();
  void scanFile(const std::string& path, int source);
  const FaceEntry* find(const std::string& family, bool bold) const;
  ResolvedFont resolve(const std::string& family, bool bold);
  FontFace* face(const ResolvedFont& font);
  std::string searchedFolders() const;
};

void FontLibrary::Impl::scanFile(const std::string& path, int source) {
  // Face 0 also says how many faces the file has: each file is opened once per face, no more.
  FT_Long count = 1;
  for (FT_Long i = 0; i < count; ++i) {
    FT_Face face = nullptr;
    if (FT_New_Face(ft, path.c_str(), i, &face) != 0) {
      // An unreadable first face means the file is given up; a later bad face is only skipped.
      if (i == 0) return;
      continue;
    }
    if (i == 0) count = face->num_faces;
    // Bitmap-only faces cannot be opened by FontFace, and a face without a family name could not
    // be looked up.
    if (FT_IS_SCALABLE(face) && face->family_name) {
      FaceEntry e;
      e.path = path;
      e.index = static_cast<int>(i);
      e.displayName = face->family_name;
      e.family = lower(face->family_name);
      std::string style = face->style_name ? face->style_name : "";
      if (!style.empty()) e.displayName += " " + style;
      // Family "Foo Sans" with style "Bold" becomes "foo sans bold", so find can match either
      // name.
      e.fullName = lower(e.displayName);
      e.bold = face->style_flags & FT_STYLE_FLAG_BOLD;
      e.italic = face->style_flags & FT_STYLE_FLAG_ITALIC;
      e.weight = e.bold ? 700 : 400;
      // FreeType marks a missing OS/2 table with version 0xFFFF. The table belongs to the face, so
      // it is read before FT_Done_Face. A zero class keeps the value set before.
      if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2)); os2 && os2->version != 0xFFFF) {
        if (os2->usWeightClass) e.weight = os2->usWeightClass;
        if (os2->usWidthClass) e.widthClass = os2->usWidthClass;
      }
      e.source = source;
      entries.push_back(std::move(e));
    }
    FT_Done_Face(face);
  }
}

void FontLibrary::Impl::scan() {
  if (scanned) return;
  // Set before the work, so a failed start of FreeType is not retried until a folder changes.
  scanned = true;
  if (!ft && FT_Init_FreeType(&ft) != 0) {
    ft = nullptr;
    return;
  }
  std::vector<std::pair<std::string, int>> roots{{(fs::path(resourceRoot) / "fonts").string(), 0}};
  for (const auto& dir : systemDirs) roots.emplace_back(dir, 1);
  for (const auto& [root, source] : roots) {
    std::error_code ec;
    std::vector<std::string> files;
    // The error-code forms keep a missing folder from throwing: it just yields no files. An error
    // partway ends this root's walk, but the files found so far are still scanned.
    for (fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
      std::error_code fileEc;
      if (it->is_regular_file(fileEc) && isFontFile(it->path())) files.push_back(it->path().string());
    }
    // Directory order is unspecified; sorting makes scans repeatable.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) scanFile(f, source);
  }
}

// The result points into entries, so it is valid only until the next rescan. Null means no face
// has that name.
const FaceEntry* FontLibrary::Impl::find(const std::string& family, bool bold) const {
  std::string key = lower(family);
  const FaceEntry* best = nullptr;
  int bestTier = 0;
  for (const auto& e : entries) {
    // A family match is tier 0, a full-name match tier 1, and -1 is no match.
    int tier = e.family == key ? 0 : e.fullName == key ? 1 : -1;
    if (tier < 0) continue;
    if (!best || faceRank(e, bold, tier) < faceRank(*best, bold, bestTier)) {
      best = &e;
      bestTier = tier;
    }
  }
  return best;
}

std::string FontLibrary::Impl::searchedFolders() const {
  std::string out = (fs::path(resourceRoot) / "fonts").string();
  for (const auto& d : systemDirs) out += ", " + d;
  return out;
}

ResolvedFont FontLibrary::Impl::resolve(const std::string& family, bool bold) {
  auto key = std::make_pair(lower(family), bold);
  // Looked up before scan, so a known name costs no file access.
  if (auto it = resolved.find(key); it != resolved.end()) return it->second;
  scan();

  ResolvedFont out;
  const FaceEntry* e = find(family, bold);
  if (!e) {
    out.fallback = true;
    // The engine's own font is bold whatever was asked: it is the look of the game's labels.
    e = find(kEngineFamily, true);
    if (!e) e = find(kLastResortFamily, bold);
    if (e) {
      // The key leaves out the weight, so regular and bold requests for one missing family share
      // it.
      Log::errorOnce("font.missing:" + key.first,
                     format("font \"%s\" not found; using %s (%s)", family.c_str(), e->displayName.c_str(),
                            e->path.c_str()));
    } else {
      Log::errorOnce("font.none", format("no font files found in %s; text sizes are estimated (%.2f em per "
                                         "character, %.1f em per line)",
                                         searchedFolders().c_str(), kEstimateAdvanceEm, kEstimateLineEm));
    }
  }
  if (e) {
    out.path = e->path;
    out.faceIndex = e->index;
    // True when bold was asked but the chosen face is regular; lineWidth then widens the ink to
    // match.
    out.syntheticBold = bold && !e->bold;
  }
  // Stored even when nothing was found; the empty path is how measure knows to estimate.
  resolved.emplace(key, out);
  return out;
}

FontFace* FontLibrary::Impl::face(const ResolvedFont& font) {
  auto key = std::make_pair(font.path, font.faceIndex);
  auto it = faces.find(key);
  if (it == faces.end()) {
    auto opened = ft ? FontFace::open(ft, font.path, font.faceIndex) : nullptr;
    if (!opened) Log::errorOnce("font.unreadable:" + font.path, "font file cannot be read: " + font.path);
    // A failed open is stored as null, so the file is not tried again. The pointer returned stays
    // owned by faces.
    it = faces.emplace(key, std::move(opened)).first;
  }
  return it->second.get();
}

FontLibrary::FontLibrary() : impl_(std::make_unique<Impl>()) {}

FontLibrary::~FontLibrary() {
  // Faces must close while the FreeType library still exists: FT_Done_FreeType frees any face left
  // open, and FontFace's destructor would then free it again.
  impl_->faces.clear();
  if (impl_->ft) FT_Done_FreeType(impl_->ft);
}

FontLibrary& FontLibrary::shared() {
  static FontLibrary library;
  return library;
}

void FontLibrary::setResourceRoot(std::string root) {
  impl_->resourceRoot = std::move(root);
  impl_->rescanLater();
}

const std::string& FontLibrary::resourceRoot() const { return impl_->resourceRoot; }

void FontLibrary::setSystemFontDirs(std::vector<std::string> dirs) {
  // Replaces the list, including the default folder.
  impl_->systemDirs = std::move(dirs);
  impl_->rescanLater();
}

ResolvedFont FontLibrary::resolve(const std::string& family, bool bold) { return impl_->resolve(family, bold); }

TextSize FontLibrary::measure(const std::string& family, float size, bool bold, const std::string& utf8Text) {
  int points = fontPointSize(size);
  if (points == 0) return {};
  ResolvedFont font = impl_->resolve(family, bold);
  std::vector<std::string_view> lines = splitTextLines(utf8Text);
  FontFace* face = font.path.empty() ? nullptr : impl_->face(font);

  if (!face) {
    size_t longest = 0;
    // Counts decoded characters, not bytes, so accented letters do not widen the estimate.
    for (auto line : lines) longest = std::max(longest, decodeUtf8(line).size());
    return {kEstimateAdvanceEm * static_cast<float>(points) * static_cast<float>(longest),
            kEstimateLineEm * static_cast<float>(points) * static_cast<float>(lines.size())};
  }

  int width = 0;
  for (auto line : lines) width = std::max(width, face->lineWidth(points, font.syntheticBold, decodeUtf8(line)));
  // With height 24 and line skip 23, one line is 24 high and three lines are 24 + 2 * 23 = 70.
  LineMetrics m = face->lineMetrics(points);
  // Further lines stack a line skip apart, as the renderer's multi-line layout does.
  int height = lines.size() == 1 ? m.height
                                 : std::max(m.height, m.lineSkip) + m.lineSkip * static_cast<int>(lines.size() - 1);
  return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace eng
