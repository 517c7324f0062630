// The cost of building one kitchen stage, as the next button's advance builds it: the kitchen
// layer with its frame, its stage's sprites, hint and panels (createScene), with a warm cache:
// every picture the stage names has been looked up once (on disk: the drawn art's PNG headers,
// or the manifest's labelled boxes when the art is missing), so what is timed is building nodes.
// Each kitchen's stages are timed one by one; the figure to watch is the slowest stage.
//
//   build/release/bench/stage_build_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//   COOKING_ART=/nowhere build/release/bench/stage_build_bench   # the same with labelled boxes
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/GameSession.h"
#include "engine/Assets.h"
#include "engine/Director.h"
#include "game/kitchens/burger/BurgerViewNew.h"
#include "game/kitchens/donut/DonutView.h"
#include "game/GlobalVariables.h"
#include "game/kitchens/pancake/PanCakeView.h"
#include "game/kitchens/pizza/PizzaView.h"
#include "game/kitchens/sweetcake/SweetCakeView.h"

namespace {

struct Kitchen {
  const char* name;
  int level;
  int* counter;
  int stages;
  std::function<eng::ScenePtr()> create;
};

const Kitchen kKitchens[] = {
    {"SweetCakeView", 1, &SCV_WhichView, 6, [] { return SweetCakeView::createScene(); }},
    {"PizzaView", 2, &CountPizzaView, 7, [] { return PizzaView::createScene(); }},
    {"DonutView", 3, &DonutSubView, 7, [] { return DonutView::createScene(); }},
    {"BurgerViewNew", 4, &CountBurgerView, 4, [] { return BurgerViewNew::createScene(); }},
    {"PanCakeView", 5, &PCV_WhichView, 5, [] { return PanCakeView::createScene(); }},
};

// The game booted headless once, as the executable boots it, on a scratch data folder.
app::GameSession& session() {
  static std::filesystem::path data = std::filesystem::temp_directory_path() / "cooking-stage-bench";
  static app::GameSession* s = [] {
    std::filesystem::remove_all(data);
    app::SessionSettings settings;
    settings.dataFolder = data;
    settings.seed = 7;
    settings.ads = eng::AdServiceKind::Script;
    auto* made = new app::GameSession(settings);
    made->boot();
    return made;
  }();
  return *s;
}

void BM_StageBuild(benchmark::State& state) {
  session();
  const Kitchen& k = kKitchens[state.range(0)];
  const int stage = static_cast<int>(state.range(1));
  if (stage > k.stages) {
    state.SkipWithError("no such stage");
    return;
  }
  whichLevel = k.level;
  *k.counter = stage;
  k.create();  // warms the cache: every picture of the stage looked up once
  for (auto _ : state) {
    eng::ScenePtr scene = k.create();
    benchmark::DoNotOptimize(scene.get());
    state.PauseTiming();
    scene.reset();  // tearing the scene down is not part of building it
    state.ResumeTiming();
  }
  state.SetLabel(std::string(k.name) + " stage " + std::to_string(stage) +
                 (eng::Assets::instance().fallbacks().empty() ? ", drawn art" : ", some labelled boxes"));
}

void stages(benchmark::internal::Benchmark* b) {
  for (int k = 0; k < static_cast<int>(std::size(kKitchens)); ++k)
    for (int s = 1; s <= kKitchens[k].stages; ++s) b->Args({k, s});
}

}  // namespace

BENCHMARK(BM_StageBuild)->ArgNames({"kitchen", "stage"})->Apply(stages)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
