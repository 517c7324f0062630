// The whole game autoplayed headless, as `cooking --headless --autoplay` runs it: booted on a
// fresh data folder with the scripted ad service, played from the title screen through the five
// levels (levels 4 and 5 opened by rewarded videos) back to the level select, one fixed 1/60 s
// frame at a time, nothing drawn. The figure is game seconds played per wall-clock second: how
// much faster than real time a headless playthrough runs. Each level on its own (from the title
// screen) is timed too, to see which one costs the most.
//
//   build/release/bench/autoplay_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "app/AutoplayRun.h"
#include "app/GameSession.h"
#include "engine/Director.h"
#include "engine/Log.h"

namespace {

struct Playthrough {
  double gameSeconds = 0, wallSeconds = 0;
  std::string stuck;  // empty when the levels were played to the end
};

Playthrough play(int firstLevel, int lastLevel) {
  std::filesystem::path data = std::filesystem::temp_directory_path() / "cooking-autoplay-bench";
  std::filesystem::remove_all(data);
  app::SessionSettings settings;
  settings.dataFolder = data;
  settings.seed = 7;  // the same shopping lists every time
  settings.ads = eng::AdServiceKind::Script;
  Playthrough result;
  {
    app::GameSession session(settings);
    session.boot();
    const double gameStart = eng::Director::instance().time();
    const auto wallStart = std::chrono::steady_clock::now();
    result.stuck = app::runAutoplay(firstLevel, lastLevel, true);
    result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    result.gameSeconds = eng::Director::instance().time() - gameStart;
    session.shutdown();
  }
  std::filesystem::remove_all(data);
  return result;
}

void BM_Autoplay(benchmark::State& state) {
  const int first = static_cast<int>(state.range(0)), last = static_cast<int>(state.range(1));
  double game = 0, wall = 0;
  for (auto _ : state) {
    Playthrough p = play(first, last);
    if (!p.stuck.empty()) {
      state.SkipWithError(("autoplay stuck: " + p.stuck).c_str());
      return;
    }
    game += p.gameSeconds;
    wall += p.wallSeconds;
    state.SetIterationTime(p.wallSeconds);
  }
  state.counters["game_s"] = benchmark::Counter(game / static_cast<double>(state.iterations()));
  state.counters["game_s_per_wall_s"] = benchmark::Counter(wall > 0 ? game / wall : 0);
}

}  // namespace

// The whole game, then each level alone.
BENCHMARK(BM_Autoplay)
    ->ArgNames({"first", "last"})
    ->Args({1, 5})
    ->Args({1, 1})
    ->Args({2, 2})
    ->Args({3, 3})
    ->Args({4, 4})
    ->Args({5, 5})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
