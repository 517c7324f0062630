// The game finds its pictures at run time, not at a path compiled in: a copy of the executable
// moved elsewhere, an installed one, the COOKING_RESOURCES variable and --resources.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/ResourceFolder.h"
#include "tests/app/DumpJson.h"
#include "tests/app/Subprocess.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Json;
using testing_support::TempFolder;

// The size the title screen's play button has in a run of `exe`.
struct Seen {
  int exitCode = -1;
  Json dump;
  std::string err;
};

Seen runTitle(const std::string& exe, const TempFolder& dir, std::vector<std::string> extraArgs,
              std::vector<std::string> env) {
  std::vector<std::string> args = {exe, "--headless", "--data", dir.file("data"), "--script", "-"};
  args.insert(args.end(), extraArgs.begin(), extraArgs.end());
  env.push_back("ASAN_OPTIONS=detect_leaks=0");
  auto r = testing_support::runProcess(args, "wait 0.2\ndump -\n", std::chrono::seconds(60), env);
  Seen s;
  s.exitCode = r.exitCode;
  s.err = r.err;
  auto end = r.out.rfind("--end--");
  s.dump = testing_support::parseJson(r.out.substr(0, end == std::string::npos ? 0 : end));
  return s;
}

std::vector<float> playButtonSize(const Json& dump) {
  auto found = testing_support::findObjects(
      dump["tree"], [](const Json& j) { return testing_support::textAt(j, "picture") == "MainScreen_PlayBtn.png"; });
  if (found.empty()) return {};
  return (*found[0])["size"].get<std::vector<float>>();
}

bool missesPictures(const Json& dump) { return !dump["missingAssets"].empty(); }

// A copy of the game's executable at `where`, so that its own folder is not the build tree's.
std::string copyOfTheGame(const fs::path& where) {
  fs::create_directories(where.parent_path());
  fs::copy_file(COOKING_EXE, where, fs::copy_options::overwrite_existing);
  return where.string();
}

// A resource folder of its own: the real one's files, but a manifest that makes the play button
// 111 x 77.
fs::path oddResources(const fs::path& where) {
  const fs::path real = eng::findResourceFolders().at(0);
  fs::create_directories(where / "manifest");
  for (auto& e : fs::directory_iterator(real / "manifest")) {
    std::ifstream in(e.path());
    std::ofstream out(where / "manifest" / e.path().filename());
    std::string line;
    while (std::getline(in, line))
      out << (line.rfind("MainScreen_PlayBtn.png", 0) == 0 ? "MainScreen_PlayBtn.png | 111x77 | rounded | #40a040 | Play"
                                                             : line)
          << "\n";
  }
  return where;
}

TEST(ResourceFolder, AMovedGameFindsTheResourcesBesideItOrSaysItHasNone) {
  TempFolder dir;
  const fs::path real = eng::findResourceFolders().at(0);
  const std::string lonely = copyOfTheGame(fs::path(dir.path()) / "lonely" / "cooking");
  const std::string moved = copyOfTheGame(fs::path(dir.path()) / "moved" / "cooking");
  fs::create_directory_symlink(real, fs::path(dir.path()) / "moved" / "Resources");
  // Installed as the build was configured to install (usr/bin and usr/share/cooking by default).
  const fs::path bin = fs::path(dir.path()) / "usr" / "bin";
  const std::string installed = copyOfTheGame(bin / "cooking");
  const fs::path data = (bin / eng::installedDataFolder()).lexically_normal();
  fs::create_directories(data);
  fs::create_directory_symlink(real, data / "Resources");

  Seen alone = runTitle(lonely, dir, {}, {"COOKING_RESOURCES="});
  EXPECT_EQ(alone.exitCode, 0) << alone.err;
  EXPECT_TRUE(missesPictures(alone.dump)) << "a game with no resources beside it still found some";
  bool said = false;
  for (auto& line : alone.dump["log"]) said |= testing_support::textAt(line, "text").find("no resource folder") == 0;
  EXPECT_TRUE(said) << alone.dump["log"].dump();

  for (const std::string& exe : {moved, installed}) {
    Seen s = runTitle(exe, dir, {}, {"COOKING_RESOURCES="});
    EXPECT_EQ(s.exitCode, 0) << s.err;
    EXPECT_FALSE(missesPictures(s.dump)) << exe << ": " << s.dump["missingAssets"].dump();
    EXPECT_EQ(playButtonSize(s.dump).size(), 2u) << exe;
  }
}

TEST(ResourceFolder, TheVariableAndTheOptionPointTheGameAtAnotherFolder) {
  TempFolder dir;
  const fs::path odd = oddResources(fs::path(dir.path()) / "odd");
  const std::vector<float> oddSize{111, 77};

  Seen byVariable = runTitle(COOKING_EXE, dir, {}, {"COOKING_RESOURCES=" + odd.string()});
  EXPECT_EQ(playButtonSize(byVariable.dump), oddSize) << byVariable.err;

  Seen byOption = runTitle(COOKING_EXE, dir, {"--resources", odd.string()}, {"COOKING_RESOURCES="});
  EXPECT_EQ(playButtonSize(byOption.dump), oddSize) << byOption.err;

  // The option wins over the variable, and the build tree's own folder is the default.
  Seen both = runTitle(COOKING_EXE, dir, {"--resources", odd.string()}, {"COOKING_RESOURCES=/nonexistent"});
  EXPECT_EQ(playButtonSize(both.dump), oddSize);
  Seen plain = runTitle(COOKING_EXE, dir, {}, {"COOKING_RESOURCES="});
  EXPECT_NE(playButtonSize(plain.dump), oddSize);
  EXPECT_FALSE(missesPictures(plain.dump));
}

}  // namespace
