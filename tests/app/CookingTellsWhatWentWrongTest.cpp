// The `cooking` program tells the person running it what went wrong, with an exit code a
// script can act on: no display, a full disk, a window closed mid-run, a folder it cannot use.
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "platform/sdl/DesktopWindow.h"
#include "tests/app/Subprocess.h"

namespace {

using testing_support::BackgroundProcess;
using testing_support::readFile;
using testing_support::runProcess;
using testing_support::TempFolder;
using testing_support::writeFile;

const std::string kCooking = COOKING_EXE;

// The GL and EGL libraries behind SDL's drivers keep allocations to the end of the process.
const std::vector<std::string> kWindowEnv = {"SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"};

// Counts newline characters, so "a\nb" is one line: text after the last newline does not add to
// the count.
size_t lineCount(const std::string& text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')); }

// env -u takes the display variables and any driver choice out of the child's environment, so the
// result does not depend on the desktop or build machine running the test.
TEST(CookingTells, WithoutADisplayAWindowRunEndsWithOneAndSaysSo) {
  TempFolder dir;
  // SDL would fall back to its offscreen driver and run unseen until killed.
  auto r = runProcess({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", kCooking, "--data",
                       dir.file("data"), "--shot", dir.file("x.png")},
                      "", std::chrono::seconds(60), kWindowEnv);
  // Checked apart from the exit code: a run that went on unseen would end only at the 60 second
  // limit.
  EXPECT_FALSE(r.timedOut);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("cooking: no display"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("cooking --headless"), std::string::npos) << r.err;
  EXPECT_FALSE(std::filesystem::exists(dir.file("x.png"))) << "a picture of a window nobody saw";
}

TEST(CookingTells, ADriverThatShowsNothingCountsAsADisplayOnlyWhenAskedFor) {
  struct Case {
    const char* driver;
    const char* asked;
    bool noDisplay;
  };
  // Each row is the driver SDL picked, what SDL_VIDEODRIVER asked for (null or empty for nothing),
  // and whether that means no display. Offscreen after asking for x11 is a fallback, so true;
  // after "x11,offscreen" it was on the list, so false. Case does not matter, and no driver at all
  // gives false.
  const Case cases[] = {
      {"x11", nullptr, false},          {"wayland", "", false},          {"offscreen", nullptr, true},
      {"dummy", "", true},              {"offscreen", "x11", true},      {"offscreen", "offscreen", false},
      {"dummy", "DUMMY", false},        {"offscreen", "x11,offscreen", false}, {nullptr, nullptr, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(eng::sdl::isStandInVideoDriver(c.driver, c.asked), c.noDisplay)
        << (c.driver ? c.driver : "(none)") << " asked " << (c.asked ? c.asked : "(nothing)");

  // The same rule through the whole program: with offscreen asked for by name, a run without
  // --headless goes ahead and keeps its picture. The short script gives it an end.
  TempFolder dir;
  writeFile(dir.file("script.txt"), "wait 0.2\n");
  std::vector<std::string> env = kWindowEnv;
  env.push_back("SDL_VIDEODRIVER=offscreen");
  auto r = runProcess({kCooking, "--data", dir.file("data"), "--script", dir.file("script.txt"), "--shot", dir.file("x.png")},
                      "", std::chrono::seconds(60), env);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(std::filesystem::exists(dir.file("x.png")));
}

// A full disk, wherever the run writes: the file is not left behind half written, and the run
// says so and exits with 1.
TEST(CookingTells, AFullDiskFailsEveryWriteLoudly) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this system";
  TempFolder dir;
  // /dev/full can be opened, but every write to it fails for lack of space. The links give it
  // names ending in .png and .json inside the test's own folder.
  std::filesystem::create_symlink("/dev/full", dir.file("full.png"));
  std::filesystem::create_symlink("/dev/full", dir.file("full.json"));
  struct Case {
    const char* what;
    std::vector<std::string> args;
    std::string script;
    std::string said;
  };
  const Case cases[] = {
      {"--shot", {"--shot", dir.file("full.png")}, "", "cooking: cannot write " + dir.file("full.png")},
      {"--dump", {"--dump", dir.file("full.json")}, "", "cooking: cannot write " + dir.file("full.json")},
      {"shot line", {}, "shot " + dir.file("full.png") + "\n", "script:2: cannot write " + dir.file("full.png")},
      {"dump line", {}, "dump " + dir.file("full.json") + "\n", "script:2: cannot write " + dir.file("full.json")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    writeFile(dir.file("script.txt"), "wait 0.1\n" + c.script);
    std::vector<std::string> args = {kCooking, "--headless", "--data", dir.file("data"), "--script", dir.file("script.txt")};
    args.insert(args.end(), c.args.begin(), c.args.end());
    auto r = runProcess(args);
    EXPECT_EQ(r.exitCode, 1);
    // The whole of standard error is compared, so a second message, or one without the system's
    // reason, fails too.
    EXPECT_EQ(r.err, c.said + ": No space left on device\n");
  }
}

TEST(CookingTells, AWindowClosedDuringTheAutoplayEndsWithItsOwnMessageAndCode) {
  TempFolder dir;
  std::vector<std::string> env = kWindowEnv;
  env.push_back("SDL_VIDEODRIVER=offscreen");
  BackgroundProcess game({kCooking, "--data", dir.file("data"), "--autoplay", "--levels", "1"}, env, dir.file("log.txt"));
  ASSERT_TRUE(game.started());
  // The game is up once it has stored its first launch; SDL then turns a termination request
  // into the same quit event a closed window sends.
  for (int i = 0; i < 600 && !std::filesystem::exists(dir.file("data/settings.store")); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  // The stored file only shows that the game has started; the extra half second lets the run get
  // under way before it is stopped.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  // A game that had already ended by itself would make the exit code below say nothing about
  // closing the window.
  ASSERT_TRUE(game.running()) << readFile(dir.file("log.txt"));
  // 3 sets a closed window apart from a stuck autoplay or failed write (1) and from an unusable
  // command line or script (2).
  EXPECT_EQ(game.stop(std::chrono::seconds(30)), 3);
  std::string log = readFile(dir.file("log.txt"));
  EXPECT_NE(log.find("cooking: the window was closed before the autoplay ended\n"), std::string::npos) << log;
  EXPECT_EQ(log.find("autoplay: "), std::string::npos) << "told as a stuck autoplay: " << log;
}

// Progress that cannot be stored is said once, on standard error, whatever the run does next.
TEST(CookingTells, ADataFolderThatCannotBeMadeIsToldOnceAndTheGamePlaysOn) {
  TempFolder dir;
  writeFile(dir.file("a-file"), "not a folder");
  // A folder cannot be made beneath a regular file, whatever rights the user has, so this fails
  // even for root, where a write-protected folder might not.
  const std::string data = dir.file("a-file/progress");
  // The relaunch starts the game a second time on the same unusable folder, which must not bring
  // the message up again.
  writeFile(dir.file("script.txt"), "wait 1\ntap 654 196\nwait 2\nrelaunch\nwait 2\n");
  auto r = runProcess({kCooking, "--headless", "--data", data, "--script", dir.file("script.txt")});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(lineCount(r.err), 1u) << r.err;
  EXPECT_EQ(r.err.rfind("cooking: cannot save progress in folder '" + data + "'", 0), 0u) << r.err;
  EXPECT_NE(r.err.find("progress will not be kept"), std::string::npos) << r.err;
}

// Unlike an unusable data folder, which the game plays on without, this stops the run with 2, the
// code for a bad command line. The two reasons are told apart, and nothing else may be printed.
TEST(CookingTells, AResourceFolderThatIsNotThereOrIsAFileIsRefused) {
  TempFolder dir;
  writeFile(dir.file("a-file"), "pictures?");
  struct Case {
    std::string folder;
    std::string said;
  };
  const Case cases[] = {
      {dir.file("nowhere"), "cooking: --resources " + dir.file("nowhere") + ": no such folder\n"},
      {dir.file("a-file"), "cooking: --resources " + dir.file("a-file") + ": not a folder\n"},
  };
  for (const auto& c : cases) {
    auto r = runProcess({kCooking, "--headless", "--data", dir.file("data"), "--resources", c.folder});
    EXPECT_EQ(r.exitCode, 2) << c.folder;
    EXPECT_EQ(r.err, c.said);
  }
}

TEST(CookingTells, ItsVersionAndTakesTheLargestBannerAnAdServiceReports) {
  auto version = runProcess({kCooking, "--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out.rfind("cooking ", 0), 0u) << version.out;
  EXPECT_EQ(lineCount(version.out), 1u);

  TempFolder dir;
  // The heights are the two ends of a 32-bit int, where adding to the one or negating the other
  // would overflow. The banner then goes back to 0, and the tap on the play button shows that the
  // game still carries on.
  writeFile(dir.file("script.txt"), "wait 1\nad banner 2147483647\nwait 1\nad banner -2147483648\nwait 1\nad banner 0\n"
                                    "tap 654 196\nwait 2\n");
  auto r = runProcess({kCooking, "--headless", "--data", dir.file("data"), "--script", dir.file("script.txt")});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  // Standard error must stay empty as well as the exit code being 0: a sanitizer build can report
  // an overflow there and still run to the end.
  EXPECT_EQ(r.err, "");
}

}  // namespace
