#pragma once
// Pictures, sounds and particle files by bare file name.
//
// A picture that is a real file in one of the resource folders, or in the art folder that the
// build draws the picture catalogue into, is used as it is. The asset manifest (every "*.txt"
// file in the resource folders' "manifest" sub-folders) gives every picture its size, so hit
// tests never depend on the art, and a placeholder look for pictures without a file: those are
// drawn as labelled boxes and remembered as fallbacks. A missing art folder is said once in the
// log. The folders are searched in order, the first that has a name wins; by default they are
// the ones findResourceFolders() and findArtFolder() find (ResourceFolder.h).
// A name in neither place is an error that is logged once and remembered for tests.
// Each picture is looked up once (on disk only when drawn, if the manifest lists it) and each
// particle file parsed once per resource folder.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Geometry.h"
#include "engine/particles/ParticleConfig.h"

namespace eng {

struct Placeholder {
  std::string shape = "rounded";  // rounded, ellipse, gradient, invisible, translucent, star
  Color3B color{200, 200, 200};
  std::string label;
};

struct PictureInfo {
  std::string name;
  Size size;
  std::optional<std::filesystem::path> file;  // a real picture file, if there is one
  Placeholder placeholder;
};

class Assets {
 public:
  static Assets& instance();

  // One folder, or several searched in order. Forgets everything looked up so far.
  void setResourceRoot(const std::filesystem::path& root) { setResourceFolders({root}); }
  void setResourceFolders(std::vector<std::filesystem::path> folders);
  const std::vector<std::filesystem::path>& resourceFolders() const { return folders_; }
  // The folder of the drawn picture art (by default findArtFolder()); empty for none.
  void setArtFolder(const std::filesystem::path& folder);
  const std::filesystem::path& artFolder() const { return art_; }

  // The picture's size and look, or nullptr (logged once, remembered as missing). A name the
  // manifest lists is answered from the manifest alone: no file is looked for (its `file` is
  // empty) until it is drawn.
  const PictureInfo* picture(const std::string& name);
  // The same with its file looked up, once (for drawing): `file` is set when a usable PNG is
  // there; a refused file is logged once and the picture drawn as its manifest placeholder.
  const PictureInfo* pictureForDrawing(const std::string& name);
  // A bare name of a real file under the resource folder (sounds, particle files).
  std::optional<std::filesystem::path> file(const std::string& name) const;
  // Like file(), but a missing name is logged once and remembered as missing.
  std::optional<std::filesystem::path> requireFile(const std::string& name, const char* kind);
  // The particle description file, parsed on first use. A missing or malformed file (logged
  // once) gives settings that emit nothing, or what the parser made of it.
  ParticleConfig particleConfig(const std::string& name);

  // Every name asked for that exists nowhere, in the order first asked.
  const std::vector<std::string>& missing() const { return missing_; }
  void clearMissing() { missing_.clear(); }
  // Every visible picture asked for (since the resource or art folder was set) that has no
  // file, so it is drawn as its labelled box; sorted by name. Looks for the files of those
  // not drawn yet.
  std::vector<std::string> fallbacks();
  // Manifest lines that could not be read ("file:line: problem").
  const std::vector<std::string>& manifestProblems() const { return problems_; }
  const std::map<std::string, PictureInfo>& manifest();

 private:
  Assets();
  void loadManifest();
  void sayIfArtIsMissing();
  void parseManifestLine(const std::string& line, const std::string& where);
  void reportMissing(const std::string& name, const char* kind);

  std::optional<std::filesystem::path> pictureFile(const std::string& name) const;
  // The picture's usable file as a new entry of files_ (the manifest's size and look when
  // listed), or nullptr when there is none or it is refused (logged once).
  const PictureInfo* withFile(const std::string& name, const PictureInfo* listed);

  std::vector<std::filesystem::path> folders_;
  std::filesystem::path art_;
  bool artMissingSaid_ = false;
  bool loaded_ = false;
  std::map<std::string, PictureInfo> manifest_;
  std::map<std::string, PictureInfo> files_;
  // Every picture found so far, wherever it came from: a name is looked up on disk once.
  std::unordered_map<std::string, const PictureInfo*> found_;
  // The same once its file was looked for (pictureForDrawing).
  std::unordered_map<std::string, const PictureInfo*> drawable_;
  std::unordered_map<std::string, ParticleConfig> particles_;
  std::vector<std::string> missing_;
  std::vector<std::string> problems_;
};

// A bare file name: no folder separators, no "..", not empty.
bool isBareFileName(const std::string& name);

// The largest side a picture may have, in pixels or design units: what every phone's GPU holds
// as one texture. A manifest line or a picture file beyond it is refused (logged, naming the
// file) before anything is allocated for it.
constexpr int kMaxPictureSide = 4096;

// Width and height from the first bytes of a PNG file (signature and IHDR chunk), if they are
// that; no size limit applied.
std::optional<Size> pngHeaderSize(const unsigned char* bytes, size_t count);
// The same, read from a file's first 24 bytes.
std::optional<Size> readPngSize(const std::filesystem::path& file);

}  // namespace eng
