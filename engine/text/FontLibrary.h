#pragma once
// Finds the font file for a family name and measures text in it. Fonts are looked for in the
// game's Resources/fonts/ folder first, then in the system font folders (searched recursively),
// by the family name FreeType reads from each file (or "family style", e.g. "DejaVu Sans Bold"),
// ignoring case. A family that is not there falls back to the engine's font, Quicksand Bold,
// then to DejaVu Sans, and is reported once; with no font file at all, sizes are estimated.
// The folders are scanned once, on first use; opened faces are kept. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/text/TextMetrics.h"

namespace eng {

struct ResolvedFont {
  std::string path;            // empty when no font file was found at all
  int faceIndex = 0;           // face within a collection file (TTF_OpenFontIndex's index)
  bool fallback = false;       // the family asked for is not installed; this is a stand-in
  bool syntheticBold = false;  // bold asked of a face that is not bold: the renderer emboldens it
                               // (TTF_STYLE_BOLD), which widens the ink and the measured size
};

class FontLibrary {
 public:
  static constexpr const char* kEngineFamily = "Quicksand";        // Bold, from fonts-quicksand
  static constexpr const char* kLastResortFamily = "DejaVu Sans";  // from fonts-dejavu-core
  // The estimate used when no font file exists.
  static constexpr float kEstimateAdvanceEm = 0.55f;
  static constexpr float kEstimateLineEm = 1.2f;

  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // The library measureText() uses.
  static FontLibrary& shared();

  // The game's resource folder; its fonts/ subfolder is searched first. Default: the first of
  // findResourceFolders() (ResourceFolder.h).
  // Changing it (or the system folders) makes the next lookup scan again.
  void setResourceRoot(std::string root);
  const std::string& resourceRoot() const;
  // Default: /usr/share/fonts.
  void setSystemFontDirs(std::vector<std::string> dirs);

  // The file the desktop backend opens in SDL_ttf for this family, so both measure alike.
  ResolvedFont resolve(const std::string& family, bool bold);
  TextSize measure(const std::string& family, float size, bool bold, const std::string& utf8Text);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
