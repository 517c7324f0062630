// The `cooking` program run from outside, the way a tester or a driving program uses it:
// scripts, their errors, state dumps on files and on standard output, relaunch, screenshots.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/Assets.h"
#include "engine/Viewport.h"
#include "tests/app/DumpJson.h"
#include "tests/app/Subprocess.h"

namespace {

using testing_support::Json;
using testing_support::parseJson;
using testing_support::readFile;
using testing_support::runProcess;
using testing_support::TempFolder;
using testing_support::writeFile;

const std::string kCooking = COOKING_EXE;

// A headless run on a fresh data folder with the script given as a file.
testing_support::ProcessResult runScript(const TempFolder& dir, const std::string& script,
                                         std::vector<std::string> extra = {}) {
  writeFile(dir.file("script.txt"), script);
  std::vector<std::string> args = {kCooking, "--headless", "--seed", "7", "--data", dir.file("data"), "--script",
                                   dir.file("script.txt")};
  args.insert(args.end(), extra.begin(), extra.end());
  return runProcess(args);
}

Json parsed(const std::string& text) {
  Json j = parseJson(text);
  EXPECT_FALSE(j.is_discarded()) << "not JSON: " << text.substr(0, 200);
  return j.is_discarded() ? Json{} : j;
}

TEST(CookingRun, ALineThatCannotBeUnderstoodStopsTheRunWithItsNumber) {
  struct Case {
    const char* script;
    const char* stderrText;
  };
  const Case cases[] = {
      {"wait 0.1\n# the play button next\njump 654 196\nwait 1\n", "script:3: unknown command 'jump'\n"},
      {"wait 0.1\ntap 654 abc\n", "script:2: 'abc' is not a number (tap X Y)\n"},
      {"wait -2\n", "script:1: seconds must be from 0 to 3600, got -2\n"},
      {"\n\nwait\n", "script:3: 'wait' takes 'wait SECONDS', got 0 values\n"},
  };
  for (const auto& c : cases) {
    TempFolder dir;
    auto r = runScript(dir, c.script);
    EXPECT_EQ(r.exitCode, 2) << c.script;
    EXPECT_EQ(r.err, c.stderrText);
  }
}

TEST(CookingRun, LinesBeforeABadOneHaveRun) {
  TempFolder dir;
  auto r = runScript(dir, "wait 0.5\ndump " + dir.file("before.json") + "\nflip\ndump " + dir.file("after.json") + "\n");
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_TRUE(std::filesystem::exists(dir.file("before.json")));
  EXPECT_FALSE(std::filesystem::exists(dir.file("after.json")));
}

TEST(CookingRun, StepsThatFailExitWithOneAndTheLine) {
  TempFolder dir;
  auto r = runScript(dir, "wait 0.1\ndump /nonexistent-folder/x.json\n");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err.rfind("script:2: cannot write /nonexistent-folder/x.json", 0), 0u) << r.err;

  auto ads = runScript(dir, "ad reward-loaded\n", {"--ads", "none"});
  EXPECT_EQ(ads.exitCode, 2);
  EXPECT_EQ(ads.err, "script:1: 'ad' lines need the scripted ad service (--ads script); this run uses --ads none\n");
}

TEST(CookingRun, AScriptThatCannotBeReadExitsWithOne) {
  TempFolder dir;
  std::filesystem::create_directory(dir.file("a-folder"));
  for (const std::string& script : {dir.file("a-folder"), dir.file("no-such-file.txt")}) {
    auto r = runProcess({kCooking, "--headless", "--data", dir.file("data"), "--script", script});
    EXPECT_EQ(r.exitCode, 1) << script;
    EXPECT_EQ(r.err, "cooking: cannot read the script " + script + "\n");
  }
}

TEST(CookingRun, AStuckAutoplayStillWritesItsDumpAndShot) {
  TempFolder dir;
  // With no pictures at all (no manifest, no drawn art) nothing can be dragged: the autoplay
  // gets stuck within a screen.
  std::filesystem::create_directories(dir.file("empty/manifest"));
  auto r = runProcess({kCooking, "--headless", "--data", dir.file("data"), "--resources", dir.file("empty"),
                       "--autoplay", "--levels", "1", "--dump", dir.file("stuck.json"), "--shot", dir.file("stuck.png")},
                      "", std::chrono::seconds(120), {"COOKING_ART=" + dir.file("empty")});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err.rfind("autoplay: ", 0), 0u) << r.err;
  ASSERT_TRUE(std::filesystem::exists(dir.file("stuck.json"))) << "no dump of where it got stuck";
  auto dump = testing_support::parseJson(readFile(dir.file("stuck.json")));
  ASSERT_FALSE(dump.is_discarded());
  EXPECT_NE(r.err.find(dump["screen"].get<std::string>()), std::string::npos) << "the dump is not of the screen it got stuck on";
  EXPECT_TRUE(std::filesystem::exists(dir.file("stuck.png")));
}

TEST(CookingRun, BadCommandLinesAreRefusedAndHelpIsThere) {
  auto bad = runProcess({kCooking, "--headless", "--size", "huge"});
  EXPECT_EQ(bad.exitCode, 2);
  EXPECT_NE(bad.err.find("--size takes WIDTHxHEIGHT"), std::string::npos) << bad.err;
  // The host's ad service exists only where a host loaded the game as a library.
  auto host = runProcess({kCooking, "--headless", "--ads", "host"});
  EXPECT_EQ(host.exitCode, 2);
  EXPECT_NE(host.err.find("--ads host needs the ad service of a host"), std::string::npos) << host.err;
  auto help = runProcess({kCooking, "--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.out.find("--headless"), std::string::npos);
}

TEST(CookingRun, ADumpHoldsEveryPartOfTheState) {
  TempFolder dir;
  auto r = runScript(dir, "wait 1\ndump " + dir.file("state.json") + "\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  Json d = parsed(readFile(dir.file("state.json")));

  for (const char* key : {"time", "frames", "screen", "incomingScreen", "sceneChanges", "inputEnabled", "shared",
                          "stored", "tree", "incomingTree", "audio", "ads", "log", "designSize", "frameSize", "missingAssets",
                          "fallbackPictures"})
    EXPECT_TRUE(d.contains(key)) << key;
  EXPECT_NEAR(d["time"].get<double>(), 1.0, 1.0 / 60 + 1e-6);
  EXPECT_EQ(d["screen"].get<std::string>(), "MainScreen");
  EXPECT_TRUE(d["inputEnabled"].get<bool>());

  for (const char* v : {"whichLevel", "RedirectView", "isShoppingView", "isVideoWatch", "LockManage", "sound",
                        "isIphone5", "SCV_WhichView", "CountPizzaView", "DonutSubView", "FruitId", "CountBurgerView",
                        "storeCookItm", "PCV_WhichView", "PizzaView_Hint", "Pizza_Setting", "SweetCake_Hint"})
    EXPECT_TRUE(d["shared"].contains(v)) << v;
  EXPECT_EQ(d["shared"]["PizzaView_Hint"].get<std::string>(), "empty");

  // The first launch wrote its defaults: isFirst, levels 1-3 open, 4-7 closed.
  EXPECT_TRUE(d["stored"]["isFirst"].get<bool>());
  for (int n = 1; n <= 7; ++n)
    EXPECT_EQ(d["stored"]["isLevelOpen" + std::to_string(n)].get<bool>(), n <= 3) << n;

  // Every node carries the same fields; the title screen's pictures are there.
  auto nodes = testing_support::findObjects(d["tree"], [](const Json& j) { return j.contains("class"); });
  ASSERT_GT(nodes.size(), 5u);
  for (const Json* n : nodes)
    for (const char* f : {"class", "picture", "name", "tag", "position", "world", "worldBox", "anchor", "size",
                          "scaleX", "scaleY", "rotation", "opacity", "color", "visible", "z", "actions", "text",
                          "children"})
      ASSERT_TRUE(n->contains(f)) << f << " missing on a " << (*n)["class"].get<std::string>();
  auto play = testing_support::findObjects(d["tree"], [](const Json& j) { return testing_support::textAt(j, "picture") == "MainScreen_PlayBtn.png"; });
  ASSERT_EQ(play.size(), 1u);
  EXPECT_EQ((*play[0])["world"][0].get<double>(), 654);
  EXPECT_EQ((*play[0])["world"][1].get<double>(), 196);

  // The records: the music started at launch, the title screen's ad calls.
  ASSERT_FALSE(d["audio"].empty());
  EXPECT_EQ(d["audio"][0]["kind"].get<std::string>(), "music");
  EXPECT_EQ(d["audio"][0]["name"].get<std::string>(), "Cooking_BG.mp3");
  EXPECT_TRUE(d["audio"][0]["loop"].get<bool>());
  EXPECT_EQ(d["ads"]["service"].get<std::string>(), "script");
  std::vector<std::string> methods;
  for (auto& c : d["ads"]["calls"]) methods.push_back(c["method"].get<std::string>());
  EXPECT_NE(std::find(methods.begin(), methods.end(), "hideBanner"), methods.end());
  EXPECT_TRUE(d["log"].is_array());
}

TEST(CookingRun, ADriverReadsEachDumpFromStandardOutputBeforeSendingTheNextLine) {
  TempFolder dir;
  testing_support::InteractiveProcess p({kCooking, "--headless", "--seed", "1", "--data", dir.file("data"), "--script", "-"});
  ASSERT_TRUE(p.started());
  const auto limit = std::chrono::seconds(60);
  auto answer = [&]() {
    std::string text = p.readUntil("\n--end--\n", limit);
    EXPECT_GE(text.size(), 9u) << "no answer to a dump";
    if (text.size() < 9 || text.substr(text.size() - 9) != "\n--end--\n") return Json{};
    return parsed(text.substr(0, text.size() - 8));
  };

  p.send("wait 3.2\ndump -\n");
  Json a = answer();
  EXPECT_NEAR(a["time"].get<double>(), 3.2, 1.0 / 60 + 1e-6);
  EXPECT_EQ(a["shared"]["sound"].get<double>(), 0);

  // The answer decides the next move: tap the middle of the sound button, wherever it is now.
  auto sound = testing_support::findObjects(a["tree"], [](const Json& j) { return testing_support::textAt(j, "picture") == "MainScreen_SoundOn.png"; });
  ASSERT_EQ(sound.size(), 1u);
  const Json& box = (*sound[0])["worldBox"];
  p.send("tap " + std::to_string(box[0].get<double>() + box[2].get<double>() / 2) + " " +
         std::to_string(box[1].get<double>() + box[3].get<double>() / 2) + "\ndump -\n");
  Json b = answer();
  EXPECT_GT(b["time"].get<double>(), a["time"].get<double>());
  EXPECT_EQ(b["shared"]["sound"].get<double>(), 1) << "the tap did not reach the sound button";
  EXPECT_EQ(p.finish(limit), 0);
}

TEST(CookingRun, RelaunchStartsAFreshProcessStateOnTheSameStore) {
  TempFolder dir;
  auto r = runScript(dir, "wait 2\nrelaunch\nwait 0.5\ndump " + dir.file("state.json") + "\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  Json d = parsed(readFile(dir.file("state.json")));
  EXPECT_EQ(d["launches"].get<double>(), 2);
  EXPECT_NEAR(d["time"].get<double>(), 0.5, 1.0 / 60 + 1e-6);  // the clock starts again
  EXPECT_EQ(d["screen"].get<std::string>(), "MainScreen");
  EXPECT_TRUE(d["stored"]["isFirst"].get<bool>());
  // The new run's records only: one music start.
  int musicStarts = 0;
  for (auto& e : d["audio"]) musicStarts += e["kind"].get<std::string>() == "music";
  EXPECT_EQ(musicStarts, 1);
}

TEST(CookingRun, TheSameSeedPlaysTheSameGame) {
  // Level 1 by the autoplay, through the supermarket's random shopping list, twice.
  std::string dumps[2];
  for (auto& d : dumps) {
    TempFolder dir;
    auto r = runProcess({kCooking, "--headless", "--seed", "42", "--data", dir.file("data"), "--autoplay", "--levels", "1",
                         "--dump", "-"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    d = r.out;
  }
  ASSERT_NE(dumps[0].find("ShopingView"), std::string::npos) << "the run did not reach the next shopping trip";
  EXPECT_EQ(dumps[0], dumps[1]);
}

// --- The picture art.

TEST(CookingRun, AnAutoplayedLevelKeepsEveryScreenAndDrawsNoLabelledBox) {
  // Level 1 from the title screen to the next shopping trip: a picture of every screen and
  // kitchen stage it reaches, and every picture it asked for has its art.
  TempFolder dir;
  auto r = runProcess({kCooking, "--headless", "--seed", "3", "--data", dir.file("data"), "--autoplay", "--levels", "1",
                       "--screens", dir.file("screens"), "--dump", "-"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  std::vector<std::string> kept;
  for (auto& e : std::filesystem::directory_iterator(dir.file("screens"))) kept.push_back(e.path().filename().string());
  std::sort(kept.begin(), kept.end());
  for (const char* screen : {"MainScreen", "Level_Screen", "ShopingView", "LoadingScreen", "SweetCakeView"})
    EXPECT_TRUE(std::any_of(kept.begin(), kept.end(), [&](const std::string& f) { return f.find(screen) != std::string::npos; }))
        << "no picture of " << screen;
  ASSERT_FALSE(kept.empty());
  EXPECT_EQ(kept.front(), "01-MainScreen.png");

  const size_t start = r.out.find('{'), end = r.out.rfind("--end--");
  ASSERT_TRUE(start != std::string::npos && end != std::string::npos && start < end) << r.out;
  Json d = parsed(r.out.substr(start, end - start));
  ASSERT_TRUE(d["fallbackPictures"].is_array());
  if (!std::filesystem::exists(eng::Assets::instance().artFolder() / "report.txt"))
    GTEST_SKIP() << "the picture art is not built in this configuration (scripts/deps.sh installs what it needs)";
  std::vector<std::string> boxes;
  for (auto& name : d["fallbackPictures"]) boxes.push_back(name.get<std::string>());
  EXPECT_EQ(boxes, std::vector<std::string>{}) << "pictures without art rows (see docs/art.md)";
}

// --- Screenshots of the title screen, kept in the build's artifacts folder.

struct Surface {
  SDL_Surface* s = nullptr;
  explicit Surface(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded) s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    if (loaded) SDL_FreeSurface(loaded);
  }
  ~Surface() {
    if (s) SDL_FreeSurface(s);
  }
  // A design point (y up) on a picture of the window, shown as `view` places the design space.
  SDL_Color at(float x, float y, const eng::Viewport& view) const {
    eng::Vec2 p = view.toView({x, y});
    int px = std::clamp(static_cast<int>(p.x), 0, s->w - 1), py = std::clamp(static_cast<int>(p.y), 0, s->h - 1);
    Uint32 v = static_cast<Uint32*>(s->pixels)[py * (s->pitch / 4) + px];
    SDL_Color c;
    SDL_GetRGBA(v, s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  }
};

// Close to the colour the picture has at that point: its drawn art when the art is built,
// otherwise its placeholder colour (the placeholder's shading lightens it a little).
bool near(SDL_Color c, unsigned rgb) {
  auto d = [](int a, int b) { return a > b ? a - b : b - a; };
  return d(c.r, (rgb >> 16) & 255) < 60 && d(c.g, (rgb >> 8) & 255) < 60 && d(c.b, rgb & 255) < 60;
}

struct Piece {
  const char* what;
  const char* picture;
  float x, y;    // where the picture's centre is
  float dy;      // the point looked at, this far above (negative: below) the centre
  unsigned placeholderColor;

  unsigned expectedColor() const {
    Surface art((eng::Assets::instance().artFolder() / picture).string());
    if (!art.s) return placeholderColor;
    const eng::Size whole{static_cast<float>(art.s->w), static_cast<float>(art.s->h)};
    SDL_Color c = art.at(whole.width / 2, whole.height / 2 + dy, eng::Viewport::fit(whole, whole, eng::FitMode::Exact));
    return static_cast<unsigned>(c.r << 16 | c.g << 8 | c.b);
  }
};

TEST(CookingRun, TitleScreenShotsShowItsPiecesWhereTheyBelong) {
  std::filesystem::create_directories(COOKING_ARTIFACTS);
  struct Orientation {
    const char* size;
    const char* fit;
    const char* file;
    float w, h;
    eng::Size design;
    std::vector<Piece> pieces;
  };
  // Where the title screen puts them once everything has arrived (3.5 s): title (300, 544),
  // character (1172, 356) - off the right edge in the stretched portrait design -, play
  // (654, 196), sound (452, 128); each looked at below its label. Kept in proportion, a phone
  // held either way shows all of them.
  const Piece title{"title", "MainScreen_Title.png", 300, 544, -120, 0xff6f91};
  const Piece character{"character", "MainScreen_Charecter.png", 1172, 356, -200, 0xf6a96b};
  const Piece play{"play button", "MainScreen_PlayBtn.png", 654, 196, -80, 0x6bcb77};
  const Piece sound{"sound button", "MainScreen_SoundOn.png", 452, 128, -42, 0x4d96ff};
  const Orientation orientations[] = {
      {"1400x768", "keep", "title_landscape.png", 1400, 768, {1400, 768}, {title, character, play, sound}},
      {"2340x1080", "keep", "title_wide_phone.png", 2340, 1080, {1400, 768}, {title, character, play, sound}},
      {"720x1280", "keep", "title_portrait_phone.png", 720, 1280, {1400, 768}, {title, character, play, sound}},
      {"768x1400", "exact", "title_portrait_exact.png", 768, 1400, {768, 1400}, {title, play, sound}},
  };
  for (const auto& o : orientations) {
    TempFolder dir;
    std::string shot = std::string(COOKING_ARTIFACTS) + "/" + o.file;
    std::filesystem::remove(shot);
    auto r = runScript(dir, "wait 3.5\nshot " + shot + "\n", {"--size", o.size, "--fit", o.fit});
    const eng::Viewport view =
        eng::Viewport::fit({o.w, o.h}, o.design, o.fit == std::string("exact") ? eng::FitMode::Exact : eng::FitMode::Keep);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    Surface s(shot);
    ASSERT_NE(s.s, nullptr) << "no picture at " << shot;
    EXPECT_EQ(s.s->w, static_cast<int>(o.w));
    EXPECT_EQ(s.s->h, static_cast<int>(o.h));
    for (const auto& p : o.pieces) {
      SDL_Color c = s.at(p.x, p.y + p.dy, view);
      EXPECT_TRUE(near(c, p.expectedColor())) << o.file << ": the " << p.what << " is not at (" << p.x << ", " << p.y + p.dy
                                    << "): found #" << std::hex << (c.r << 16 | c.g << 8 | c.b);
    }
  }
}

}  // namespace
