// The monkey: a seeded stream of random touches, drags, back keys, ad events, waits and
// relaunches sent to `cooking --headless` (the sanitizer build in ./test) line by line. Every few
// events it reads the state dump and aims most touches at what is on screen, so it gets past
// the title into the level select, the supermarket, the loading screen and the kitchens.
// The game must never crash, hang or stop answering. On a failure the test prints the seed and
// writes the script of every line sent, which replays the same run:
//   cooking --headless --seed <seed> --data "$(mktemp -d)" --script <script>
//
// COOKING_MONKEY_SECONDS (default 40) is how long it plays; COOKING_MONKEY_SEED (default 1) the
// seed, "random" for a new one each run. docs/monkey.md has the long-run command.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include "engine/Random.h"
#include "tests/app/DumpJson.h"
#include "tests/app/Subprocess.h"

namespace {

using testing_support::Json;

struct Target {
  float x, y, w, h;
};

// What a child could aim at: the visible nodes with a box on the screen.
void collectTargets(const Json& node, std::vector<Target>& out, float screenW, float screenH) {
  if (!node.is_object()) return;
  if (node.contains("visible") && node["visible"].is_boolean() && !node["visible"].get<bool>()) return;
  const Json& box = node["worldBox"];
  if (box.is_array() && box.size() == 4 && box[0].is_number() && box[2].is_number()) {
    Target t{box[0].get<float>(), box[1].get<float>(), box[2].get<float>(), box[3].get<float>()};
    float cx = t.x + t.w / 2, cy = t.y + t.h / 2;
    if (t.w > 4 && t.h > 4 && t.w < screenW && cx > 0 && cy > 0 && cx < screenW && cy < screenH) out.push_back(t);
  }
  if (node.contains("children"))
    for (const Json& c : node["children"]) collectTargets(c, out, screenW, screenH);
}

uint32_t seedFromEnvironment() {
  const char* s = std::getenv("COOKING_MONKEY_SEED");
  if (s && std::string(s) == "random") return std::random_device{}();
  return s && *s ? static_cast<uint32_t>(std::strtoul(s, nullptr, 10)) : 1u;
}

double secondsFromEnvironment() {
  const char* s = std::getenv("COOKING_MONKEY_SECONDS");
  return s && *s ? std::strtod(s, nullptr) : 40.0;
}

class Monkey {
 public:
  explicit Monkey(uint32_t seed) : seed_(seed), rng_(seed) {}

  // Plays until `seconds` of wall time pass; false (with `why`) when the game failed.
  bool play(double seconds, std::string& why) {
    testing_support::TempFolder dir;
    testing_support::InteractiveProcess game(
        {COOKING_EXE, "--headless", "--seed", std::to_string(seed_), "--data", dir.file("data"), "--script", "-"});
    if (!game.started()) return why = "the game did not start", false;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    Json state;
    while (std::chrono::steady_clock::now() < end) {
      send(game, "dump -");
      std::string text = game.readUntil("\n--end--\n", std::chrono::seconds(90));
      if (text.size() < 9 || text.compare(text.size() - 9, 9, "\n--end--\n") != 0)
        return why = "the game stopped answering (crashed, hung or ended)", false;
      state = testing_support::parseJson(text.substr(0, text.size() - 8));
      if (state.is_discarded()) return why = "the dump was not JSON", false;
      screens_.insert(testing_support::textAt(state, "screen"));
      for (int i = 0; i < 8; ++i) send(game, nextEvent(state));
    }
    int code = game.finish(std::chrono::seconds(60));
    if (code != 0) return why = "the game exited with " + std::to_string(code), false;
    return true;
  }

  const std::vector<std::string>& script() const { return script_; }
  const std::set<std::string>& screens() const { return screens_; }

 private:
  void send(testing_support::InteractiveProcess& game, const std::string& line) {
    script_.push_back(line);
    game.send(line + "\n");
  }

  int below(int n) { return static_cast<int>(eng::drawBelow(rng_, static_cast<uint64_t>(n))); }
  float between(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(below(10001)) / 10000.0f; }

  std::string point(const std::vector<Target>& targets, float w, float h) {
    std::ostringstream o;
    if (!targets.empty() && below(10) < 8) {
      const Target& t = targets[static_cast<size_t>(below(static_cast<int>(targets.size())))];
      o << t.x + t.w * between(0.3f, 0.7f) << " " << t.y + t.h * between(0.3f, 0.7f);
    } else {
      o << between(0, w) << " " << between(0, h);
    }
    return o.str();
  }

  std::string nextEvent(const Json& state) {
    const float w = state["designSize"].is_array() ? state["designSize"][0].get<float>() : 1400;
    const float h = state["designSize"].is_array() ? state["designSize"][1].get<float>() : 768;
    std::vector<Target> targets;
    collectTargets(state["tree"], targets, w, h);
    const int roll = below(1000);
    if (roll < 450) return "tap " + point(targets, w, h);
    if (roll < 650) {
      std::ostringstream o;
      o << "drag " << point(targets, w, h) << " " << point(targets, w, h) << " " << between(0.1f, 1.2f);
      return o.str();
    }
    if (roll < 700) return "back";
    if (roll < 900) {
      std::ostringstream o;
      o << "wait " << between(0.05f, below(10) == 0 ? 6.0f : 1.5f);
      return o.str();
    }
    if (roll < 930) return "down " + point(targets, w, h);
    if (roll < 960) return "up " + point(targets, w, h);
    if (roll < 985) {
      const char* events[] = {"ad reward-loaded", "ad reward-failed", "ad reward-earned", "ad banner 50", "ad banner 0"};
      return events[below(5)];
    }
    return "relaunch";
  }

  uint32_t seed_;
  std::mt19937 rng_;
  std::vector<std::string> script_;
  std::set<std::string> screens_;
};

TEST(Monkey, RandomPlayOverEveryScreenNeverCrashesOrHangs) {
  const uint32_t seed = seedFromEnvironment();
  const double seconds = secondsFromEnvironment();
  Monkey monkey(seed);
  std::string why;
  const bool ok = monkey.play(seconds, why);
  std::string screens;
  for (const auto& s : monkey.screens()) screens += " " + s;
  std::cout << "monkey: seed " << seed << ", " << monkey.script().size() << " lines in " << seconds
            << " s; screens:" << screens << "\n";
  if (!ok) {
    std::filesystem::create_directories(COOKING_ARTIFACTS);
    const std::string file = std::string(COOKING_ARTIFACTS) + "/monkey-seed-" + std::to_string(seed) + ".txt";
    std::ofstream out(file);
    for (const auto& line : monkey.script()) out << line << "\n";
    ADD_FAILURE() << "monkey: " << why << " (seed " << seed << ")\nreplay: " << COOKING_EXE << " --headless --seed "
                  << seed << " --data \"$(mktemp -d)\" --script " << file << "\nlast lines:\n"
                  << [&] {
                       std::string tail;
                       size_t from = monkey.script().size() > 20 ? monkey.script().size() - 20 : 0;
                       for (size_t i = from; i < monkey.script().size(); ++i) tail += "  " + monkey.script()[i] + "\n";
                       return tail;
                     }();
  }
  EXPECT_GE(monkey.screens().size(), 3u) << "the monkey never got past the first screens:" << screens;
}

}  // namespace
