// Leaving at any moment: a whole game the autoplay played is replayed touch by touch, and right
// after each touch a copy of the game (a forked process) leaves at once through the in-game menu,
// or in the other run through the back key and the menu, as a child who has had enough would. The copy
// must not crash (the sanitizers of the build see to that), must reach the level select, and no
// looping sound may play on there.
//
// COOKING_SWEEP_EVERY=N tries every N-th touch (default 1: all of them); COOKING_SWEEP_JOBS the
// copies run at once (default 6). docs/monkey.md has the command.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/ScriptLine.h"
#include "engine/Audio.h"
#include "engine/Button.h"
#include "engine/Director.h"
#include "game/kitchen/KitchenFrame.h"
#include "game/screens/SettingPanel.h"
#include "platform/ads/RecordingAdService.h"
#include "platform/headless/HeadlessLoop.h"
#include "tests/app/Subprocess.h"

namespace {

using Kind = app::ScriptCommand::Kind;
constexpr const char* kSeed = "1";

int fromEnvironment(const char* name, int fallback) {
  const char* s = std::getenv(name);
  return s && *s ? std::max(1, std::atoi(s)) : fallback;
}

// The script of a whole game, as the autoplay records it (once per test process).
const std::vector<std::string>& recordedGame() {
  static std::vector<std::string> lines = [] {
    testing_support::TempFolder dir;
    const std::string file = dir.file("game.txt");
    auto r = testing_support::runProcess(
        {COOKING_EXE, "--headless", "--seed", kSeed, "--data", dir.file("data"), "--autoplay", "--record", file}, "",
        std::chrono::seconds(300));
    std::vector<std::string> out;
    if (r.exitCode != 0) return out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  }();
  return lines;
}

KitchenFrame* kitchenShown() {
  eng::Scene* scene = eng::Director::instance().runningScene();
  return scene && !scene->children().empty() ? dynamic_cast<KitchenFrame*>(scene->children().front().get()) : nullptr;
}

eng::Button* levelListButton(SettingPanel* panel) {
  for (auto& child : panel->popup()->children())
    if (auto* b = dynamic_cast<eng::Button*>(child.get()); b && b->tag() == SettingPanel::kLevelSelect) return b;
  return nullptr;
}

eng::Vec2 worldOf(const eng::Node* n) { return n->parent() ? n->parent()->convertToWorldSpace(n->position()) : n->position(); }

// One try at the way out: the menu (opened by its button, or by the back key), then its level list.
void tryToLeave(eng::HeadlessLoop& loop, bool backKey) {
  KitchenFrame* kitchen = kitchenShown();
  SettingPanel* panel = kitchen->panel();
  if (!panel->isMenuOpen()) {
    if (backKey) {
      loop.back();
      loop.step();
    } else {
      loop.tap(worldOf(panel->menuButton()));
    }
    loop.advance(0.3);
  }
  if (kitchenShown() == kitchen && !eng::Director::instance().isInTransition() && panel->isMenuOpen())
    if (eng::Button* button = levelListButton(panel)) loop.tap(worldOf(button));
  loop.advance(0.2);
}

// In the copy: leave at once, and again whenever a screen with the menu is up (the touch may
// have been a next button: then the child leaves from where it leads). The exit code says what
// went wrong: 0 nothing, 3 it never got out, 4 a loop played on.
[[noreturn]] void leaveAndCheck(eng::HeadlessLoop& loop, bool backKey, size_t touch) {
  auto& director = eng::Director::instance();
  auto screenNow = [&] {
    eng::Scene* scene = director.runningScene();
    return scene && !scene->children().empty() ? scene->children().front()->className() : std::string();
  };
  bool sawMenu = false;
  for (int f = 0; f < 60 * 15 && !(screenNow() == "Level_Screen" && !director.isInTransition()); ++f) {
    KitchenFrame* kitchen = kitchenShown();
    if (kitchen) sawMenu = true;
    // At once the first time (a touch during a transition is dropped, as on a phone), then
    // whenever the menu can be reached.
    if (kitchen && (f == 0 || (!director.isInTransition() && !director.runningScene()->isLeaving() &&
                               director.dispatcher().isEnabled())))
      tryToLeave(loop, backKey);
    else
      loop.step();
  }
  loop.advance(1.0);
  eng::Scene* scene = director.runningScene();
  const std::string screen = screenNow();
  if (sawMenu && screen != "Level_Screen") {
    std::cerr << "touch " << touch << ": still on " << screen << " after leaving through the menu\n";
    std::_Exit(3);
  }
  for (const eng::Audio::Loop& l : eng::Audio::instance().loopsPlaying())
    if (l.owner != scene) {
      std::cerr << "touch " << touch << ": " << l.name << " plays on, on " << screen << "\n";
      std::_Exit(4);
    }
  std::_Exit(0);
}

struct LeaveWay {
  const char* name;
  bool backKey;
};

class LeaveAnywhere : public ::testing::TestWithParam<LeaveWay> {};

TEST_P(LeaveAnywhere, AtEveryTouchOfAWholeGameLeavingNeitherCrashesNorLeavesASoundPlaying) {
  const std::vector<std::string>& script = recordedGame();
  ASSERT_GT(script.size(), 1000u) << "the autoplay did not record a whole game";
  const int every = fromEnvironment("COOKING_SWEEP_EVERY", 1);
  const int jobs = fromEnvironment("COOKING_SWEEP_JOBS", 6);

  testing_support::TempFolder dir;
  app::SessionSettings settings;
  settings.dataFolder = dir.file("data");
  settings.seed = static_cast<uint32_t>(std::atoi(kSeed));
  settings.ads = eng::AdServiceKind::Script;
  app::GameSession session(settings);
  session.boot();
  eng::HeadlessLoop loop;

  std::map<pid_t, size_t> copies;  // running copy -> its touch
  std::vector<std::string> failures;
  size_t touches = 0, tried = 0;
  auto reap = [&](bool block) {
    int status = 0;
    pid_t pid = waitpid(-1, &status, block ? 0 : WNOHANG);
    if (pid <= 0) return false;
    const size_t touch = copies[pid];
    copies.erase(pid);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
      failures.push_back("touch " + std::to_string(touch) + ": " +
                         (WIFSIGNALED(status) ? "killed by signal " + std::to_string(WTERMSIG(status))
                                              : "exit " + std::to_string(WEXITSTATUS(status))));
    return true;
  };

  for (const std::string& line : script) {
    app::ParsedLine parsed = app::parseScriptLine(line);
    auto* c = std::get_if<app::ScriptCommand>(&parsed);
    if (!c) continue;
    const eng::Vec2 at = c->numbers.size() >= 2 ? eng::Vec2{static_cast<float>(c->numbers[0]), static_cast<float>(c->numbers[1])}
                                                : eng::Vec2{};
    const int finger = c->numbers.size() > 2 ? static_cast<int>(c->numbers[2]) : 0;
    switch (c->kind) {
      case Kind::Frames: loop.step(static_cast<int>(c->numbers[0])); break;
      case Kind::Wait: loop.advance(c->numbers[0]); break;
      case Kind::Down: loop.touchDown(at, finger); loop.step(); break;
      case Kind::Move: loop.touchMove(at, finger); loop.step(); break;
      case Kind::Up: loop.touchUp(at, finger); loop.step(); break;
      case Kind::Back: loop.back(); loop.step(); break;
      case Kind::AdEvent: eng::RecordingAdService::fire(*eng::rewardedVideoEventFromName(c->text)); break;
      default: FAIL() << "the recorded game has a line the sweep does not play: " << line;
    }
    // Right after the touch: what it started (a pour, a delayed step, a slide) is under way.
    if (c->kind == Kind::Up && touches++ % static_cast<size_t>(every) == 0) {
      while (static_cast<int>(copies.size()) >= jobs) reap(true);
      std::cout.flush();
      std::cerr.flush();
      pid_t pid = fork();
      ASSERT_GE(pid, 0) << "fork failed";
      if (pid == 0) leaveAndCheck(loop, GetParam().backKey, touches - 1);
      copies[pid] = touches - 1;
      ++tried;
      while (reap(false)) {
      }
    }
  }
  while (!copies.empty()) reap(true);
  std::cout << "leave-anywhere sweep (" << GetParam().name << "): " << tried << " of " << touches << " touches, "
            << failures.size() << " failed\n";
  std::string all;
  for (const auto& f : failures) all += "  " + f + "\n";
  EXPECT_TRUE(failures.empty()) << "leaving right after these touches of the recorded game (cooking --headless --seed "
                                << kSeed << " --autoplay --record FILE) went wrong:\n"
                                << all;
  session.shutdown();
}

INSTANTIATE_TEST_SUITE_P(Ways, LeaveAnywhere,
                         ::testing::Values(LeaveWay{"menu", false}, LeaveWay{"back", true}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
