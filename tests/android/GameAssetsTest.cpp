// The Android app's assets (cmake/android/GameAssets.cmake, which the Gradle build runs): what
// the game reads and nothing else, and the game's font, which the phone does not have, packaged
// with its licence and found by the engine's text measuring there.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/text/FontLibrary.h"
#include "tests/app/Subprocess.h"

namespace {

namespace fs = std::filesystem;
using testing_support::runProcess;
using testing_support::TempFolder;

std::set<std::string> filesUnder(const fs::path& root) {
  std::set<std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(root))
    if (e.is_regular_file()) out.insert(fs::relative(e.path(), root).generic_string());
  return out;
}

TEST(GameAssets, HoldWhatTheGameReadsAndItsFontWithTheLicence) {
  std::error_code ec;
  if (fs::is_empty(COOKING_ART_FOLDER, ec) || ec) GTEST_SKIP() << "this build has no drawn art";
  TempFolder work;
  const std::string out = work.file("assets");
  auto r = runProcess({COOKING_CMAKE, "-DRESOURCES=" COOKING_SOURCE_RESOURCES, "-DART=" COOKING_ART_FOLDER,
                       "-DFONT=" COOKING_FONT, "-DFONT_LICENCE=" COOKING_FONT_LICENCE, "-DOUT=" + out, "-P",
                       COOKING_GAME_ASSETS_SCRIPT});
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;

  const auto files = filesUnder(out);
  for (const char* need : {"resources.index", "manifest/kitchens.txt", "tap button.mp3", "SaltParticle.plist",
                           "LevelScreen_Level4.png", "fonts/Quicksand-Bold.ttf", "fonts/Quicksand-Bold-licence.txt"})
    EXPECT_EQ(files.count(need), 1u) << need;
  for (const auto& f : files) {
    EXPECT_FALSE(f.starts_with("art/") || f.ends_with(".md") || f.ends_with(".svg") || f == "report.txt")
        << f << " is not read by the game";
  }

  // On the phone the engine knows only /system/fonts, which has none of the game's fonts.
  eng::FontLibrary fonts;
  fonts.setResourceRoot(out);
  fonts.setSystemFontDirs({work.file("no-system-fonts")});
  eng::ResolvedFont font = fonts.resolve("Arial Rounded MT Bold", true);
  EXPECT_EQ(fs::path(font.path), fs::path(out) / "fonts" / "Quicksand-Bold.ttf");
}

}  // namespace
