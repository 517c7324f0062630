// Font lookup and text measuring for system-font labels. The reference widths come from
// SDL2_ttf 2.20.1 (TTF_SizeUTF8, TTF_FontHeight) on Debian's fonts-quicksand 0.2016 and
// fonts-dejavu-core; tests/sdl_text compares against the live library over many more cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "engine/Log.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextMetrics.h"
#include "engine/text/Utf8.h"

namespace {
namespace fs = std::filesystem;

// Counts log entries, not occurrences: one error that names both the missing family and its
// substitute counts once for each word. The match is a plain substring search, so "DejaVu Sans" is
// also found in "DejaVu Sans Bold".
size_t errorsMentioning(const std::string& word) {
  auto errors = eng::Log::errors();
  return static_cast<size_t>(
      std::count_if(errors.begin(), errors.end(), [&](const std::string& e) { return e.find(word) != std::string::npos; }));
}

std::string fileName(const std::string& path) { return fs::path(path).filename().string(); }

// Only the log is reset between tests. The shared font library keeps its state for the whole
// process, so a test that counts reports needs a family name no other test asks for.
class TextMetrics : public ::testing::Test {
 protected:
  void SetUp() override { eng::Log::clear(); }
};

// Each row pins one face, size and text. Height depends on the font and size alone, which is why
// all Quicksand rows at 50 share 63 whatever their text.
TEST_F(TextMetrics, MatchesSdlTtfForTheGamesFonts) {
  struct Case {
    const char* family;
    float size;
    bool bold;
    const char* text;
    float width, height;
  };
  const Case cases[] = {
      {"Quicksand", 50, true, "0%", 72, 63},
      {"Quicksand", 50, true, "100%", 121, 63},
      {"Quicksand", 50, true, "$10", 79, 63},
      {"Quicksand", 50, true, "AV", 61, 63},            // kerned
      {"Quicksand", 50, true, "office", 140, 63},       // ffi ligature
      {"Quicksand", 50, true, "jjj", 43, 63},           // ink left of the pen
      {"Quicksand", 50, true, "f", 22, 63},             // ink right of the advance
      {"Quicksand", 50, true, "Hello World", 281, 63},
      {"Quicksand", 40, true, "100%", 98, 50},
      {"Quicksand", 40, true, "$10", 64, 50},
      {"DejaVu Sans", 40, false, "100%", 113, 47},
      {"DejaVu Sans", 40, false, "AV", 55, 47},
      {"DejaVu Sans", 40, false, "Hello World", 230, 47},
      {"Quicksand Medium", 50, true, "100%", 122, 63},  // emboldened by the renderer
      {"Quicksand Medium", 50, false, "100%", 118, 63},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.family << " " << c.size << (c.bold ? " bold [" : " [") << c.text << "]");
    eng::TextSize s = eng::measureText(c.family, c.size, c.bold, c.text);
    // Width may differ from the reference by up to one pixel, while the line height must match
    // exactly.
    EXPECT_NEAR(s.width, c.width, 1.0);
    EXPECT_EQ(s.height, c.height);
  }
}

TEST_F(TextMetrics, PercentAndPriceLabelsWidenWithTheirDigits) {
  // Only the order of the widths is checked, so the test needs no reference numbers for whichever
  // face this family resolves to.
  auto width = [](const char* text) { return eng::measureText("Arial Rounded MT Bold", 50, true, text).width; };
  EXPECT_LT(width("0%"), width("100%"));
  EXPECT_LT(width("$5"), width("$50"));
  EXPECT_LT(width("$50"), width("$500"));
}

// An empty label still takes up one line, so a layout does not collapse when its text is cleared.
TEST_F(TextMetrics, EmptyTextHasNoWidthAndOneLinesHeight) {
  eng::TextSize empty = eng::measureText("Quicksand", 50, true, "");
  EXPECT_EQ(empty.width, 0);
  EXPECT_EQ(empty.height, 63);
  EXPECT_EQ(empty.height, eng::measureText("Quicksand", 50, true, "0%").height);
}

TEST_F(TextMetrics, WidthGrowsInProportionToSize) {
  const char* text = "Cooking time 100%";
  // Size 40 is the yardstick. In the reference table "100%" is 98 wide at 40 and 121 at 50, so
  // 2.45 and 2.42 per point: about 1% apart, well inside the 6% allowed below.
  float perPoint = eng::measureText("Quicksand", 40, true, text).width / 40;
  for (float size : {12.0f, 20.0f, 80.0f, 160.0f}) {
    SCOPED_TRACE(size);
    // Whole-pixel advances round differently at each size, a few percent at small sizes.
    EXPECT_NEAR(eng::measureText("Quicksand", size, true, text).width / size, perPoint, perPoint * 0.06f);
  }
}

// Lines are measured separately: the block is as wide as its widest line, not their sum, and each
// line adds a full 63 at this size.
TEST_F(TextMetrics, LinesStackALineSkipApartAndTakeTheWidestWidth) {
  auto m = [](const char* text) { return eng::measureText("Quicksand", 50, true, text); };
  eng::TextSize two = m("Well done!\n100%");
  EXPECT_EQ(two.width, std::max(m("Well done!").width, m("100%").width));
  EXPECT_EQ(two.height, 2 * 63);
  EXPECT_EQ(m("1\n2\n3").height, 3 * 63);
  // A trailing line break starts an empty last line.
  EXPECT_EQ(m("100%\n").height, 2 * 63);
  EXPECT_EQ(m("100%\n").width, m("100%").width);
  // Every break ends a line, even next to another break or at the end, so three breaks give four
  // lines, two of them empty.
  EXPECT_EQ(eng::splitTextLines("a\n\nb\n"), (std::vector<std::string_view>{"a", "", "b", ""}));
}

TEST_F(TextMetrics, BadUtf8MeasuresAsOneReplacementCharacterPerBadByte) {
  struct Case {
    const char* bad;
    const char* same;  // the same text with U+FFFD written out
  };
  // Decoding resumes at the very next byte after a bad one. In the second row only the lead byte
  // is replaced and the "(" after it survives; in the third, both bytes of the unfinished sequence
  // are replaced separately.
  const Case cases[] = {
      {"\xff", "\xef\xbf\xbd"},
      {"x\xc3(", "x\xef\xbf\xbd("},                                    // lead byte without its continuation
      {"ab\xe2\x82", "ab\xef\xbf\xbd\xef\xbf\xbd"},                    // cut short at the end
      {"\x80\xbf", "\xef\xbf\xbd\xef\xbf\xbd"},                        // stray continuation bytes
      {"\xc0\xaf", "\xef\xbf\xbd\xef\xbf\xbd"},                        // overlong '/'
      {"\xed\xa0\x80", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},        // lone surrogate
      {"\xf4\x90\x80\x80", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},  // past U+10FFFF
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.same);
    eng::TextSize bad = eng::measureText("Quicksand", 50, true, c.bad);
    EXPECT_GT(bad.width, 0);
    EXPECT_EQ(bad, eng::measureText("Quicksand", 50, true, c.same));
  }
  std::string everyByte;
  // In rising order no byte from 0x80 up forms a valid sequence with the next, so all 128 of them
  // are malformed. The run also holds control characters and a line break; only the zero byte is
  // left out.
  for (int b = 1; b < 256; ++b) everyByte += static_cast<char>(b);
  EXPECT_GT(eng::measureText("Quicksand", 30, true, everyByte).width, 0);
}

TEST(TextUtf8, DecodesWellFormedTextAndReplacesEachBadByte) {
  struct Case {
    const char* bytes;
    std::u32string chars;
  };
  // The literal before "A" is split because the hex escape would otherwise swallow the A as
  // another digit. That row gives two replacements for the cut sequence and keeps the A.
  const Case cases[] = {
      {"A%", U"A%"},
      {"\xc3\xa9", U"\u00e9"},
      {"\xe2\x82\xac", U"\u20ac"},
      {"\xf0\x9f\x8d\x95", U"\U0001F355"},
      {"\xe2\x82" "A", U"\uFFFD\uFFFDA"},
      {"\xc3", U"\uFFFD"},
      {"\xe0\x80\x80", U"\uFFFD\uFFFD\uFFFD"},  // overlong
  };
  for (const auto& c : cases) EXPECT_EQ(eng::decodeUtf8(c.bytes), c.chars) << c.bytes;
}

TEST_F(TextMetrics, SizesThatDrawNothingMeasureNothing) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // 0.4 rounds to 0 points and so counts as nothing, like zero, negative and NaN sizes. Even the
  // height is 0 here, unlike empty text at a real size.
  for (float size : {0.0f, 0.4f, -5.0f, nan}) {
    SCOPED_TRACE(size);
    EXPECT_EQ(eng::fontPointSize(size), 0);
    EXPECT_EQ(eng::measureText("Quicksand", size, true, "100%"), eng::TextSize{});
  }
  EXPECT_EQ(eng::fontPointSize(50.0f), 50);
  EXPECT_EQ(eng::fontPointSize(49.6f), 50);
  EXPECT_EQ(eng::fontPointSize(49.4f), 49);
  // Sizes are rounded to whole points before measuring, so 49.6 and 50 give identical results.
  EXPECT_EQ(eng::measureText("Quicksand", 49.6f, true, "100%"), eng::measureText("Quicksand", 50, true, "100%"));
}

TEST_F(TextMetrics, FamiliesResolveByNameOrFullNameIgnoringCase) {
  struct Case {
    const char* family;
    bool bold;
    const char* file;
  };
  // The bold flag picks the face within a family, but a full name can pick it too: the last row
  // gets the bold file with the flag off.
  const Case cases[] = {
      {"Quicksand", true, "Quicksand-Bold.ttf"},
      {"quicksand", false, "Quicksand-Regular.ttf"},
      {"DEJAVU SANS", false, "DejaVuSans.ttf"},
      {"DejaVu Sans", true, "DejaVuSans-Bold.ttf"},
      {"dejavu sans bold", false, "DejaVuSans-Bold.ttf"},  // family and style
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.family);
    eng::ResolvedFont r = eng::FontLibrary::shared().resolve(c.family, c.bold);
    EXPECT_EQ(fileName(r.path), c.file);
    EXPECT_FALSE(r.fallback);
    // Where a real bold face exists it is used as it is, with no artificial thickening.
    EXPECT_FALSE(r.syntheticBold);
  }
  EXPECT_EQ(eng::Log::errors().size(), 0u);
}

// The regular file is returned with a flag asking for thickening, and measuring must count the
// extra width: 122 against 118 in the reference table.
TEST_F(TextMetrics, BoldOfAFamilyWithoutABoldFaceIsEmboldened) {
  eng::ResolvedFont r = eng::FontLibrary::shared().resolve("Quicksand Medium", true);
  EXPECT_EQ(fileName(r.path), "Quicksand-Medium.ttf");
  EXPECT_TRUE(r.syntheticBold);
  EXPECT_GT(eng::measureText("Quicksand Medium", 50, true, "100%").width,
            eng::measureText("Quicksand Medium", 50, false, "100%").width);
}

TEST_F(TextMetrics, UnknownFamilyFallsBackToQuicksandBoldAndIsReportedOnce) {
  const std::string family = "No Such Family For The Fallback Test";
  eng::ResolvedFont r = eng::FontLibrary::shared().resolve(family, false);
  EXPECT_TRUE(r.fallback);
  // The fallback is the bold face even though a regular one was asked for.
  EXPECT_EQ(fileName(r.path), "Quicksand-Bold.ttf");
  EXPECT_EQ(errorsMentioning(family), 1u);
  // The report also names the font used instead.
  EXPECT_EQ(errorsMentioning("Quicksand Bold"), 1u);

  EXPECT_EQ(eng::measureText(family, 50, true, "100%"), eng::measureText("Quicksand", 50, true, "100%"));
  // Another size and weight of the same unknown family must not add a second report.
  eng::measureText(family, 40, false, "0%");
  EXPECT_EQ(errorsMentioning(family), 1u);
}

// A library of its own whose folders the test lays out.
class FontFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Log::clear();
    root_ = fs::temp_directory_path() /
            ("fonts-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an earlier run may have left under the same name, since a stray font would
    // change what the library finds.
    fs::remove_all(root_);
    fs::create_directories(root_ / "res" / "fonts");
    fs::create_directories(root_ / "system");
    // Both search places lie inside the test's own folder, so fonts installed on the machine
    // cannot affect the result. The folders are still empty here; each test copies its fonts in
    // before its first resolve.
    lib_.setResourceRoot((root_ / "res").string());
    lib_.setSystemFontDirs({(root_ / "system").string()});
  }
  void TearDown() override { fs::remove_all(root_); }

  // Finds a real font file through the shared library, to be copied into the test's folders.
  static std::string installed(const char* family, bool bold) {
    std::string path = eng::FontLibrary::shared().resolve(family, bold).path;
    EXPECT_FALSE(path.empty()) << family << " is installed by scripts/deps.sh";
    return path;
  }
  // The name can be chosen freely, because fonts are found by the family stored inside them: a
  // copy called GameCopy.ttf still resolves as DejaVu Sans.
  void copyTo(const fs::path& dir, const std::string& from, const std::string& name) {
    fs::create_directories(dir);
    fs::copy_file(from, dir / name, fs::copy_options::overwrite_existing);
  }

  fs::path root_;
  // A fresh library for each test, so neither its folders nor its already reported families carry
  // over.
  eng::FontLibrary lib_;
};

TEST_F(FontFolders, TheGamesFontsComeBeforeTheSystemsAndBrokenFilesAreSkipped) {
  // Two levels down, so the system folder must be searched recursively.
  copyTo(root_ / "system" / "deep" / "er", installed("DejaVu Sans", false), "DejaVuSans.ttf");
  copyTo(root_ / "res" / "fonts", installed("DejaVu Sans", false), "GameCopy.ttf");
  // The temporary stream closes at the end of this statement, so the bad file is complete on disk
  // before the library scans.
  std::ofstream(root_ / "res" / "fonts" / "Broken.ttf") << "not a font";

  eng::ResolvedFont r = lib_.resolve("DejaVu Sans", false);
  EXPECT_EQ(r.path, (root_ / "res" / "fonts" / "GameCopy.ttf").string());
  EXPECT_FALSE(r.fallback);
  EXPECT_EQ(lib_.measure("DejaVu Sans", 40, false, "100%"), (eng::TextSize{113, 47}));

  // Pointing the library elsewhere scans again: now only the copy deep in the system folder is left.
  lib_.setResourceRoot((root_ / "elsewhere").string());
  // The new resource folder does not exist, and that must not stop the search of the system
  // folder.
  EXPECT_EQ(lib_.resolve("DejaVu Sans", false).path, (root_ / "system" / "deep" / "er" / "DejaVuSans.ttf").string());
}

// Here the substitute follows the requested weight: with both faces present, asking for bold gives
// the bold file.
TEST_F(FontFolders, WithoutQuicksandTheFallbackIsDejaVuSans) {
  copyTo(root_ / "system", installed("DejaVu Sans", false), "DejaVuSans.ttf");
  copyTo(root_ / "system", installed("DejaVu Sans", true), "DejaVuSans-Bold.ttf");

  eng::ResolvedFont r = lib_.resolve("Arial Rounded MT Bold", true);
  EXPECT_TRUE(r.fallback);
  EXPECT_EQ(fileName(r.path), "DejaVuSans-Bold.ttf");
  EXPECT_EQ(errorsMentioning("Arial Rounded MT Bold"), 1u);
  EXPECT_EQ(errorsMentioning("DejaVu Sans"), 1u);
}

TEST_F(FontFolders, WithoutAnyFontSizesAreEstimatedAndOneErrorIsLogged) {
  EXPECT_TRUE(lib_.resolve("Arial Rounded MT Bold", true).path.empty());
  // With no font at all, each character counts as 0.55 of the size and each line as 1.2 of it:
  // four characters at 50 give 110 by 60.
  EXPECT_EQ(lib_.measure("Arial Rounded MT Bold", 50, true, "100%"), (eng::TextSize{0.55f * 50 * 4, 1.2f * 50}));
  // Characters are counted, not bytes: the second line is six bytes but four characters, and being
  // the longest it sets the width, 44. Two lines give a height of 48.
  EXPECT_EQ(lib_.measure("Other", 20, false, "ab\n\xc3\xa9t\xc3\xa9!"), (eng::TextSize{0.55f * 20 * 4, 1.2f * 20 * 2}));
  EXPECT_EQ(lib_.measure("Other", 20, false, ""), (eng::TextSize{0, 1.2f * 20}));
  // Two different families were asked for, yet the lack of fonts is reported once for the library,
  // not once per family.
  EXPECT_EQ(eng::Log::errors().size(), 1u);
}

}  // namespace
