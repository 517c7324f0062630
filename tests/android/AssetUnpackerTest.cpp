// The Android app's first start copies the APK's assets into its files folder, so the engine
// finds its pictures, particle files and manifest as files; later starts reuse the copy until
// the assets change. Here the "APK" is the game's resource folder read through SDL's file
// access, as on a phone, with the index the Android build makes from it.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "engine/Assets.h"
#include "platform/android/AssetUnpacker.h"
#include "tests/app/Subprocess.h"

namespace {

namespace fs = std::filesystem;
using eng::android::AssetReader;
using eng::android::kAssetIndexName;
using eng::android::unpackAssets;
using testing_support::readFile;
using testing_support::runProcess;
using testing_support::TempFolder;
using testing_support::writeFile;

// Runs the Android build's index script over asset folders ('|'-separated).
testing_support::ProcessResult runIndexScript(const std::string& folders, const std::string& out) {
  return runProcess({COOKING_CMAKE, "-DFOLDERS=" + folders, "-DOUT=" + out, "-P", COOKING_ASSET_INDEX_SCRIPT});
}
std::string makeIndex(const std::string& folders, const std::string& out) {
  auto r = runIndexScript(folders, out);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  return readFile(out);
}

// The assets of an APK packaged from asset folders side by side, and its index; read with
// SDL, counted.
struct FakeApk {
  std::vector<std::string> folders;
  std::string index;
  std::vector<std::string> reads;
  std::string folderList() const {
    std::string list;
    for (const auto& f : folders) list += (list.empty() ? "" : "|") + f;
    return list;
  }
  AssetReader reader() {
    return [this](const std::string& name) -> std::optional<std::string> {
      reads.push_back(name);
      if (name == kAssetIndexName) return eng::android::readWithSdl(index);
      for (const auto& f : folders)
        if (fs::exists(f + "/" + name)) return eng::android::readWithSdl(f + "/" + name);
      return std::nullopt;
    };
  }
};

std::map<std::string, std::string> filesUnder(const fs::path& root) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(root))
    if (e.is_regular_file()) out[fs::relative(e.path(), root).generic_string()] = readFile(e.path().string());
  return out;
}

// The APK holds the resource folder and, beside it, the drawn picture art when the build has it.
TEST(AssetUnpacking, TheFirstStartCopiesEveryAssetAndTheEngineFindsThePicturesThere) {
  TempFolder work;
  FakeApk apk{{COOKING_SOURCE_RESOURCES}, work.file("resources.index"), {}};
  fs::create_directories(work.file("art"));
  std::error_code noArt;  // a build without the art tools has none
  for (const auto& e : fs::directory_iterator(COOKING_ART_FOLDER, noArt))
    if (e.path().extension() == ".png") fs::copy_file(e.path(), fs::path(work.file("art")) / e.path().filename());
  apk.folders.push_back(work.file("art"));
  makeIndex(apk.folderList(), apk.index);
  std::string error;
  auto folder = unpackAssets(apk.reader(), work.file("files"), error);
  ASSERT_TRUE(folder) << error;
  EXPECT_EQ(*folder, fs::path(work.file("files")) / "resources");

  auto copied = filesUnder(*folder);
  auto original = filesUnder(COOKING_SOURCE_RESOURCES);
  original.merge(filesUnder(work.file("art")));
  ASSERT_EQ(copied.count(kAssetIndexName), 1u);
  copied.erase(kAssetIndexName);
  EXPECT_EQ(copied, original);  // names and bytes, the manifest's sub-folder too
  EXPECT_GT(copied.size(), 10u);

  const auto before = eng::Assets::instance().resourceFolders();
  eng::Assets::instance().setResourceRoot(*folder);
  EXPECT_NE(eng::Assets::instance().picture("LevelScreen_Level4.png"), nullptr);
  EXPECT_TRUE(eng::Assets::instance().file("tap button.mp3"));
  eng::Assets::instance().setResourceFolders(before);
  eng::Assets::instance().clearMissing();
}

TEST(AssetUnpacking, LaterStartsReuseTheCopyUntilTheAssetsChange) {
  TempFolder work;
  fs::create_directories(work.file("apk/sub"));
  writeFile(work.file("apk/a.png"), "first a");
  writeFile(work.file("apk/sub/b c.txt"), "bee");
  FakeApk apk{{work.file("apk")}, work.file("resources.index"), {}};
  makeIndex(apk.folderList(), apk.index);
  std::string error;
  ASSERT_TRUE(unpackAssets(apk.reader(), work.file("files"), error)) << error;

  apk.reads.clear();
  ASSERT_TRUE(unpackAssets(apk.reader(), work.file("files"), error)) << error;
  EXPECT_EQ(apk.reads, std::vector<std::string>{kAssetIndexName}) << "the same assets are not copied again";

  // An update of the app: one asset changed (same size), one gone, one new.
  writeFile(work.file("apk/a.png"), "other a");
  fs::remove(work.file("apk/sub/b c.txt"));
  writeFile(work.file("apk/new.plist"), "new");
  makeIndex(apk.folderList(), apk.index);
  auto folder = unpackAssets(apk.reader(), work.file("files"), error);
  ASSERT_TRUE(folder) << error;
  auto copied = filesUnder(*folder);
  copied.erase(kAssetIndexName);
  EXPECT_EQ(copied, (std::map<std::string, std::string>{{"a.png", "other a"}, {"new.plist", "new"}}));
}

TEST(AssetUnpacking, AnAssetThatCannotBeReadKeepsTheEarlierCopy) {
  TempFolder work;
  fs::create_directories(work.file("apk"));
  writeFile(work.file("apk/a.png"), "good");
  FakeApk apk{{work.file("apk")}, work.file("resources.index"), {}};
  makeIndex(apk.folderList(), apk.index);
  std::string error;
  ASSERT_TRUE(unpackAssets(apk.reader(), work.file("files"), error)) << error;

  // The next index names a file the APK does not hold (a broken package, a read error).
  writeFile(work.file("apk/b.png"), "lost");
  makeIndex(apk.folderList(), apk.index);
  fs::remove(work.file("apk/b.png"));
  EXPECT_FALSE(unpackAssets(apk.reader(), work.file("files"), error));
  EXPECT_EQ(error, "cannot read the asset b.png");
  EXPECT_EQ(readFile(work.file("files/resources/a.png")), "good");

  // Once it can be read, the copy is made whole.
  writeFile(work.file("apk/b.png"), "lost");
  ASSERT_TRUE(unpackAssets(apk.reader(), work.file("files"), error)) << error;
  EXPECT_EQ(readFile(work.file("files/resources/b.png")), "lost");
  EXPECT_FALSE(fs::exists(work.file("files/resources.unpacking")));
}

TEST(AssetUnpacking, AnIndexThatIsNotOneOrNamesFilesOutsideTheFolderIsRefused) {
  const struct {
    const char* index;
    const char* error;
  } cases[] = {
      {"", "the asset index does not start with \"cooking-assets 1\""},
      {"cooking-assets 2\n", "the asset index does not start with \"cooking-assets 1\""},
      {"cooking-assets 1\nabc 4\n", "asset index line 2 is not 'checksum size path'"},
      {"cooking-assets 1\nabc four a.png\n", "asset index line 2 has no size"},
      {"cooking-assets 1\nabc 4 ../outside.png\n", "asset index line 2 names a file outside the folder: ../outside.png"},
      {"cooking-assets 1\nabc 4 /etc/passwd\n", "asset index line 2 names a file outside the folder: /etc/passwd"},
      {"cooking-assets 1\n\nabc 4 a//b.png\n", "asset index line 3 names a file outside the folder: a//b.png"},
      {"cooking-assets 1\nabc 4 sub/./a.png\n", "asset index line 2 names a file outside the folder: sub/./a.png"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    TempFolder work;
    std::string error;
    AssetReader reader = [&](const std::string& name) -> std::optional<std::string> {
      if (name == kAssetIndexName) return std::string(c.index);
      return std::string(4, 'x');
    };
    EXPECT_FALSE(unpackAssets(reader, work.file("files/inner"), error));
    EXPECT_EQ(error, c.error);
    EXPECT_FALSE(fs::exists(work.file("outside.png")));
    EXPECT_FALSE(fs::exists(work.file("files/inner/resources")));
  }
}

TEST(AssetUnpacking, TheIndexLeavesOutWhatThePackagerLeavesOut) {
  TempFolder work;
  for (const char* dir : {"apk/sub", "apk/_skipped", "apk/.git", "apk/CVS"}) fs::create_directories(work.file(dir));
  for (const char* name : {"apk/kept.png", "apk/sub/kept too.txt", "apk/.hidden", "apk/backup.png~", "apk/_skipped/x.png",
                           "apk/.git/config", "apk/CVS/Entries", "apk/thumbs.db", "apk/x.scc"})
    writeFile(work.file(name), "1234");
  const std::string index = makeIndex(work.file("apk"), work.file("out.index"));
  std::string error;
  auto entries = eng::android::parseAssetIndex(index, error);
  ASSERT_TRUE(entries) << error << "\n" << index;
  std::set<std::string> names;
  for (const auto& e : *entries) {
    names.insert(e.path);
    EXPECT_EQ(e.size, 4u);
  }
  EXPECT_EQ(names, (std::set<std::string>{"kept.png", "sub/kept too.txt"}));
}

// Two asset folders packaged side by side cannot both hold a name: the APK would keep one.
TEST(AssetUnpacking, TheIndexRefusesANameInTwoAssetFolders) {
  TempFolder work;
  fs::create_directories(work.file("one"));
  fs::create_directories(work.file("two"));
  writeFile(work.file("one/a.png"), "1");
  writeFile(work.file("two/b.png"), "2");
  EXPECT_NE(makeIndex(work.file("one") + "|" + work.file("two"), work.file("out.index")).find(" b.png\n"), std::string::npos);
  writeFile(work.file("two/a.png"), "2");
  auto r = runIndexScript(work.file("one") + "|" + work.file("two"), work.file("other.index"));
  EXPECT_NE(r.exitCode, 0);
  EXPECT_NE(r.err.find("a.png is in more than one asset folder"), std::string::npos) << r.err;
}

}  // namespace
