/*
 * Drives the shared Assets object against throwaway folders on disk and checks both the pictures
 * it hands back and what it puts in the Log. A test first builds a TempResources (or TempArt,
 * which adds drawn art), then writes manifest lines and PNG headers, and only then asks for
 * pictures by name, through Sprite::create or Assets itself. Assets and Log outlive the tests, so
 * the fixture clears what earlier ones left and points Assets back at the real folders when it
 * goes. The PNGs are bare headers: sizes are read from them, but no pixels are ever decoded.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/ResourceFolder.h"
#include "engine/Sprite.h"
#include "tests/support/Harness.h"

using namespace eng;

namespace {
struct TempResources {
  // The process id keeps test programs running side by side apart. Within one process the path is
  // the same for each fixture, so two must not be alive together: the first to go would delete the
  // other's files.
  std::filesystem::path root = std::filesystem::temp_directory_path() / ("cooking-res-" + std::to_string(::getpid()));
  TempResources() {
    // An ofstream does not create folders; without this, write("manifest/a.txt", ...) would fail
    // silently and leave no file.
    std::filesystem::create_directories(root / "manifest");
    Assets::instance().setResourceRoot(root);
    Assets::instance().clearMissing();
    Log::clear();
  }
  ~TempResources() {
    // Assets is pointed elsewhere before the folder is deleted, so it is not left with a root that
    // no longer exists.
    Assets::instance().setResourceFolders(findResourceFolders());
    std::filesystem::remove_all(root);
  }
  // The stream is a temporary, closed at the end of the statement, so the text is on disk before
  // the next line of a test reads it.
  void write(const std::string& name, const std::string& text) { std::ofstream(root / name) << text; }
};
}  // namespace

TEST(Assets, ManifestGivesSizeAndLook) {
  TempResources r;
  r.write("manifest/a.txt", "# comment\nPlay Button.png | 120x80 | rounded | #ff8800 | Play\n");
  auto s = Sprite::create("Play Button.png");
  EXPECT_EQ(s->contentSize(), Size(120, 80));
  auto* info = Assets::instance().picture("Play Button.png");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->placeholder.label, "Play");
  // Two hex digits a channel: ff is 255, 88 is 136, 00 is 0.
  EXPECT_EQ(info->placeholder.color, (Color3B{255, 136, 0}));
}

TEST(Assets, ARealPngIsMeasuredFromItsHeader) {
  TempResources r;
  // Width and height are big-endian at bytes 16 and 20, so 0, 0, 1, 44 is 1 * 256 + 44 = 300.
  const unsigned char png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                               0, 0, 1, 44, 0, 0, 0, 77};  // 300 x 77
  std::ofstream(r.root / "real.png", std::ios::binary).write(reinterpret_cast<const char*>(png), sizeof png);
  EXPECT_EQ(Sprite::create("real.png")->contentSize(), Size(300, 77));
}

// A PNG header (signature and IHDR) claiming w x h pixels, with nothing after it.
void writePngHeader(const std::filesystem::path& file, uint32_t w, uint32_t h) {
  unsigned char png[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  // Highest byte first: 4097 is 0x1001, so i = 0 to 3 store 0, 0, 16, 1.
  for (int i = 0; i < 4; ++i) {
    png[16 + i] = static_cast<unsigned char>(w >> (24 - 8 * i));
    png[20 + i] = static_cast<unsigned char>(h >> (24 - 8 * i));
  }
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png), sizeof png);
}

TEST(Assets, PicturesLargerThanATextureAreRefusedWithOneLineNamingTheFile) {
  struct Case {
    const char* what;
    uint32_t w, h;
    bool listed;      // the manifest has a line for it (4096 x 4096 is the largest allowed)
    bool refused;
  };
  const Case cases[] = {
      {"a header claiming 100000 x 100000", 100000, 100000, true, true},
      {"a header claiming 20000 x 20000, not in the manifest", 20000, 20000, false, true},
      {"a header claiming 0 x 10", 0, 10, true, true},
      {"the largest picture", 4096, 4096, false, false},
      {"one pixel too wide", 4097, 10, false, true},
  };
  // A new fixture for each case keeps one case's log lines and looked-up pictures out of the next.
  for (const auto& c : cases) {
    TempResources r;
    if (c.listed) r.write("manifest/a.txt", "huge.png | 300x200\n");
    writePngHeader(r.root / "huge.png", c.w, c.h);
    // A listed picture is not looked for on disk until it is drawn.
    const PictureInfo* info = Assets::instance().picture("huge.png");
    if (c.listed) {
      EXPECT_TRUE(Log::errors().empty()) << c.what;
      // The size is the manifest's, whatever the header claims, because the file has not been
      // opened yet.
      EXPECT_EQ(info->size, Size(300, 200)) << c.what;
    }
    info = Assets::instance().pictureForDrawing("huge.png");
    // Asked a second time on purpose: a refused file must not be logged again for each draw.
    Assets::instance().pictureForDrawing("huge.png");
    int lines = 0;
    // Counts the errors holding the full path; the comparison adds 1 or 0. Errors about anything
    // else are not counted.
    for (const auto& e : Log::errors()) lines += e.find((r.root / "huge.png").string()) != std::string::npos;
    EXPECT_EQ(lines, c.refused ? 1 : 0) << c.what;
    if (!c.refused) {
      ASSERT_NE(info, nullptr) << c.what;
      EXPECT_TRUE(info->file.has_value()) << c.what;
    } else if (c.listed) {
      // A refused file costs a listed picture only its art: the entry stays, without a file.
      ASSERT_NE(info, nullptr) << c.what;
      EXPECT_FALSE(info->file.has_value()) << c.what << ": the file would be decoded";
      EXPECT_EQ(info->size, Size(300, 200)) << c.what << ": the manifest's size still holds for hit tests";
    } else {
      // With no manifest line there is no size to fall back on, so there is no picture at all.
      EXPECT_EQ(info, nullptr) << c.what;
    }
  }
}

TEST(Assets, ManifestSizesLargerThanATextureAreRefused) {
  TempResources r;
  // The first line is over the limit both ways, the second by one pixel in width only, and the
  // third is exactly at it: two problems, and the good line after them is still read.
  r.write("manifest/a.txt", "huge.png | 100000x100000\nwide.png | 4097x1\nbig.png | 4096x4096\n");
  EXPECT_EQ(Sprite::create("big.png")->contentSize(), Size(4096, 4096));
  EXPECT_EQ(Assets::instance().manifestProblems().size(), 2u);
  EXPECT_EQ(Assets::instance().picture("huge.png"), nullptr);
}

TEST(Assets, APictureInNeitherPlaceIsAnErrorThatNamesItOnce) {
  TempResources r;
  // Some line has to be there: an empty or absent manifest logs an error of its own, which would
  // make two below instead of one.
  r.write("manifest/a.txt", "Elsewhere.png | 10x10\n");
  auto s = Sprite::create("Nowhere.png");
  Sprite::create("Nowhere.png");
  // The sprite is still made, with no size, so callers get an object and not null.
  EXPECT_EQ(s->contentSize(), Size(0, 0));
  ASSERT_EQ(Assets::instance().missing().size(), 1u);
  EXPECT_EQ(Assets::instance().missing()[0], "Nowhere.png");
  auto errors = Log::errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Nowhere.png"), std::string::npos);
}

// An install that lost its manifest, or a manifest file emptied or turned into a folder, draws
// nothing where the pictures' art is missing: the log says which.
TEST(Assets, AMissingOrEmptyManifestIsReported) {
  struct Case {
    const char* what;
    std::function<void(TempResources&)> make;
    const char* said;
  };
  const Case cases[] = {
      {"no manifest file", [](TempResources&) {}, "no manifest: no manifest/*.txt in the resource folders"},
      {"an empty manifest file", [](TempResources& r) { r.write("manifest/a.txt", ""); }, "a.txt: lists no pictures"},
      {"only comments", [](TempResources& r) { r.write("manifest/a.txt", "# all gone\n\n"); }, "a.txt: lists no pictures"},
      {"a folder named like a manifest file",
       [](TempResources& r) { std::filesystem::create_directory(r.root / "manifest" / "a.txt"); }, "a.txt: lists no pictures"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempResources r;
    c.make(r);
    Assets::instance().setResourceRoot(r.root);  // read again
    // Reading the manifest is what finds the problem, which must then show up both in the problem
    // list and in the log.
    Assets::instance().manifest();
    auto problems = Assets::instance().manifestProblems();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find(c.said), std::string::npos) << problems[0];
    auto errors = Log::errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(c.said), std::string::npos) << errors[0];
  }
}

// A folder where a picture belongs (a broken copy of the game) is named in the log once, and
// the picture falls back to its manifest look.
TEST(Assets, AFolderWhereAPictureBelongsIsReportedOnce) {
  TempResources r;
  r.write("manifest/a.txt", "cake.png | 40x30\n");
  std::filesystem::create_directory(r.root / "cake.png");
  EXPECT_EQ(Sprite::create("cake.png")->contentSize(), Size(40, 30));
  // The second lookup of the same folder gives no file and, as the count below shows, no second
  // log line.
  EXPECT_FALSE(Assets::instance().file("cake.png"));
  auto errors = Log::errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find((r.root / "cake.png").string() + " is not a file"), std::string::npos) << errors[0];
}

TEST(Assets, BadManifestLinesAreReportedNotFatal) {
  TempResources r;
  // Three bad lines, each in its own way: a size without the x, an unknown shape, and a name that
  // climbs out of the folder. The fourth must still load.
  r.write("manifest/bad.txt", "x.png | 10 by 10\ny.png | 10x10 | blob\n../z.png | 1x1\nok.png | 5x6\n");
  EXPECT_EQ(Sprite::create("ok.png")->contentSize(), Size(5, 6));
  EXPECT_EQ(Assets::instance().manifestProblems().size(), 3u);
}

TEST(Assets, NamesWithFoldersAreNotFiles) {
  TempResources r;
  EXPECT_FALSE(Assets::instance().file("../etc/passwd"));
  // Joining an absolute path to a root with std::filesystem drops the root, so a plain join would
  // find a real file here on Unix.
  EXPECT_FALSE(Assets::instance().file("/etc/passwd"));
}

TEST(Assets, EarlierFoldersWinForFilesAndManifestLines) {
  TempResources first;
  // A sibling of the fixture's folder, not inside it, so the fixture does not delete it and the
  // test has to at its end.
  auto other = first.root.string() + "-b";
  std::filesystem::create_directories(std::filesystem::path(other) / "manifest");
  std::ofstream(first.root / "manifest/a.txt") << "shared.png | 10x10\nonly-first.png | 1x1\n";
  std::ofstream(std::filesystem::path(other) / "manifest/a.txt") << "shared.png | 20x20\nonly-second.png | 2x2\n";
  std::ofstream(std::filesystem::path(other) / "sound.mp3") << "x";
  Assets::instance().setResourceFolders({first.root, other});
  ASSERT_NE(Assets::instance().picture("shared.png"), nullptr);
  // Both folders list the name; 10x10 comes from the first, where 20x20 would mean the later one
  // had replaced it.
  EXPECT_EQ(Assets::instance().picture("shared.png")->size, Size(10, 10));
  // The manifests are merged: a name listed only in the later folder is still found.
  EXPECT_EQ(Assets::instance().picture("only-second.png")->size, Size(2, 2));
  EXPECT_EQ(Assets::instance().picture("only-first.png")->size, Size(1, 1));
  EXPECT_TRUE(Assets::instance().manifestProblems().empty()) << "a name in two folders is not listed twice";
  EXPECT_TRUE(Assets::instance().file("sound.mp3").has_value());
  std::filesystem::remove_all(other);
}

namespace {
// A resource folder and an art folder beside it, as the build lays them out.
struct TempArt : TempResources {
  std::filesystem::path art = root / "drawn-art";
  TempArt() {
    std::filesystem::create_directories(art);
    Assets::instance().setArtFolder(art);
  }
  // Runs before the base destructor deletes the root, which holds the art folder too.
  ~TempArt() { Assets::instance().setArtFolder(findArtFolder()); }
  void drawPng(const std::string& name, unsigned width, unsigned height) { writePng(art / name, width, height); }
  static void writePng(const std::filesystem::path& file, unsigned width, unsigned height) {
    // Just the low two bytes of each size are stored, enough up to 65535: 301 becomes 1, 45.
    const unsigned char png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                 0, 0, static_cast<unsigned char>(width >> 8), static_cast<unsigned char>(width),
                                 0, 0, static_cast<unsigned char>(height >> 8), static_cast<unsigned char>(height)};
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png), sizeof png);
  }
};
}  // namespace

TEST(Assets, DrawnArtIsFoundByBareNameAndKeepsTheManifestSize) {
  TempArt r;
  r.write("manifest/a.txt", "Cake.png | 300x70 | rounded | #ff8fab |\n");
  r.drawPng("Cake.png", 301, 71);  // a drawing a pixel off must not move a hit box
  auto* info = Assets::instance().pictureForDrawing("Cake.png");
  ASSERT_NE(info, nullptr);
  ASSERT_TRUE(info->file);
  EXPECT_EQ(*info->file, r.art / "Cake.png");
  // The file measures 301x71, but layout and touches go by the manifest's 300x70.
  EXPECT_EQ(info->size, Size(300, 70));
  EXPECT_TRUE(Assets::instance().fallbacks().empty());
}

TEST(Assets, AFileInTheResourceFolderComesBeforeTheDrawnArt) {
  TempArt r;
  r.write("manifest/a.txt", "Cake.png | 300x70 | rounded | #ff8fab |\n");
  TempArt::writePng(r.root / "Cake.png", 300, 70);
  // Both files have the same size, so only the path can tell which was chosen.
  r.drawPng("Cake.png", 300, 70);
  auto* info = Assets::instance().pictureForDrawing("Cake.png");
  ASSERT_TRUE(info && info->file);
  EXPECT_EQ(*info->file, r.root / "Cake.png");
}

TEST(Assets, PicturesWithoutArtAreListedAsFallbacksButHitBoxesAreNot) {
  TempArt r;
  r.write("manifest/a.txt",
          "Pan.png | 620x220 | ellipse | #343a40 |\nBowl.png | 340x220 | rounded | #cfe8ef | Bowl\n"
          "Dummy.png | 40x40 | invisible | #000000 |\nDrawn.png | 10x10 | rounded | #ffffff |\n");
  r.drawPng("Drawn.png", 10, 10);
  // Pan.png is asked for twice to show that a fallback is listed once.
  for (const char* name : {"Pan.png", "Bowl.png", "Dummy.png", "Drawn.png", "Pan.png"}) Sprite::create(name);
  // In name order, not the order asked for. Dummy.png is left out because it is invisible,
  // Drawn.png because it has art.
  EXPECT_EQ(Assets::instance().fallbacks(), (std::vector<std::string>{"Bowl.png", "Pan.png"}));
  EXPECT_TRUE(Assets::instance().missing().empty());
}

TEST(Assets, AMissingArtFolderIsSaidOnceAndIsNoError) {
  TempResources r;
  Assets::instance().setArtFolder(r.root / "not-built");
  r.write("manifest/a.txt", "Pan.png | 620x220 | ellipse | #343a40 |\n");
  Sprite::create("Pan.png");
  Assets::instance().setResourceRoot(r.root);  // the manifest is read again: not said again
  Sprite::create("Pan.png");
  int said = 0;
  // Searches all lines, not just errors: the message is a notice, and the check below wants no
  // errors.
  for (const auto& line : Log::lines()) said += line.text.find("picture art is not installed") != std::string::npos;
  EXPECT_EQ(said, 1);
  EXPECT_TRUE(Log::errors().empty());
  EXPECT_EQ(Assets::instance().fallbacks(), std::vector<std::string>{"Pan.png"});
  // TempResources does not touch the art folder, so it has to be put back here or later tests
  // would look in a deleted place.
  Assets::instance().setArtFolder(findArtFolder());
}
