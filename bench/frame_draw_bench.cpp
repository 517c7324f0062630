// One drawn frame of the game's renderer against a bare SDL loop that draws the same textures at
// the same places with the same renderer, in the same run: for the busiest screen of the game,
// a kitchen (the sweet cake kitchen's first stage) and for 10,000 small (8 x 8) sprites, where the per-sprite cost of walking the scene graph
// shows (at 64 x 64 and up, filling pixels hides it). The bare loop replays the exact SDL calls
// our renderer made for that frame, with every texture-state change worked out beforehand, so
// it carries no bookkeeping of its own.
//
// Run it where there is a display (the default renderer is OpenGL; under Xvfb that is llvmpipe):
//   xvfb-run -s "-screen 0 1600x900x24" build/release/bench/frame_draw_bench
// With no display it falls back to the software renderer on a surface and says so.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/ResourceFolder.h"
#include "engine/Assets.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/UserSettings.h"
#include "game/kitchens/burger/BurgerViewNew.h"
#include "game/kitchens/donut/DonutView.h"
#include "game/GameApp.h"
#include "game/screens/Level_Screen.h"
#include "game/screens/LoadingScreen.h"
#include "game/screens/MainScreen.h"
#include "game/kitchens/pancake/PanCakeView.h"
#include "game/kitchens/pizza/PizzaView.h"
#include "game/shop/ShopingView.h"
#include "game/kitchens/sweetcake/SweetCakeView.h"
#include "platform/headless/HeadlessLoop.h"
#include "platform/sdl/DesktopWindow.h"
#include "platform/sdl/SceneRenderer.h"

namespace {

constexpr int kWidth = 1400, kHeight = 768;

// The renderer both loops use, made once.
struct Target {
  SDL_Window* window = nullptr;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<eng::sdl::SceneRenderer> scene;
  std::string name;

  Target() {
    eng::sdl::applyRenderHints();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
      window = SDL_CreateWindow("frame draw bench", 0, 0, kWidth, kHeight, SDL_WINDOW_SHOWN);
    if (window) renderer = SDL_CreateRenderer(window, -1, 0);  // no vsync: measure, do not wait
    if (!renderer) {
      surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
      renderer = SDL_CreateSoftwareRenderer(surface);
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);
    name = std::string(info.name) + (window ? " (window)" : " (surface, no display)");
    scene = std::make_unique<eng::sdl::SceneRenderer>(renderer);
  }
  static Target& get() {
    static Target t;
    return t;
  }
};

// The SDL calls of one frame, with the state changes each needs.
struct BareCall {
  eng::sdl::DrawCall call;
  bool setColor, setAlpha, setBlend;
};

std::vector<BareCall> recordFrame(Target& t) {
  std::vector<eng::sdl::DrawCall> trace;
  t.scene->setTrace(&trace);
  t.scene->drawDirector();
  t.scene->setTrace(nullptr);
  SDL_RenderPresent(t.renderer);
  struct State {
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  };
  // Frames repeat: each texture starts a frame in the state the last frame left it in, for the
  // bare loop as for ours.
  std::map<SDL_Texture*, State> state;
  for (const auto& c : trace) state[c.texture] = {c.r, c.g, c.b, c.a, c.blend};
  std::vector<BareCall> out;
  for (const auto& c : trace) {
    State& s = state[c.texture];
    BareCall b{c, c.r != s.r || c.g != s.g || c.b != s.b, c.a != s.a, c.blend != s.blend};
    s = {c.r, c.g, c.b, c.a, c.blend};
    out.push_back(b);
  }
  return out;
}

void bareFrame(SDL_Renderer* r, const std::vector<BareCall>& calls) {
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  for (const BareCall& b : calls) {
    const auto& c = b.call;
    if (b.setColor) SDL_SetTextureColorMod(c.texture, c.r, c.g, c.b);
    if (b.setAlpha) SDL_SetTextureAlphaMod(c.texture, c.a);
    if (b.setBlend) SDL_SetTextureBlendMode(c.texture, c.blend);
    const SDL_Rect* src = c.source.w > 0 ? &c.source : nullptr;
    if (c.angle == 0 && c.flip == SDL_FLIP_NONE)
      SDL_RenderCopyF(r, c.texture, src, &c.destination);
    else
      SDL_RenderCopyExF(r, c.texture, src, &c.destination, c.angle, nullptr, c.flip);
  }
  SDL_RenderPresent(r);
}

// --- The scenes.

int drawnSprites(eng::Node* n) {
  if (!n->isVisible()) return 0;
  int count = 0;
  if (auto* s = dynamic_cast<eng::Sprite*>(n); s && s->hasPicture() && s->opacity() > 0) count = 1;
  for (auto& c : n->children()) count += drawnSprites(c.get());
  return count;
}

std::filesystem::path benchData() { return std::filesystem::temp_directory_path() / "cooking-frame-bench"; }

void launchGame() {
  eng::Director::instance().reset();
  eng::Assets::instance().setResourceFolders(eng::findResourceFolders());
  eng::openUserSettings(benchData());
  eng::Director::instance().setFrameSize({kWidth, kHeight});
  cookingNativeEntry();
  GameApp::instance()->initGLContextAttrs();
  GameApp::instance()->applicationDidFinishLaunching();
}

using ScreenMaker = std::function<eng::ScenePtr()>;

const std::vector<std::pair<const char*, ScreenMaker>>& screens() {
  static const std::vector<std::pair<const char*, ScreenMaker>> all = {
      {"MainScreen", [] { return MainScreen::createScene(); }},
      {"Level_Screen", [] { return Level_Screen::createScene(); }},
      {"LoadingScreen", [] { return LoadingScreen::createScene(1); }},
      {"ShopingView", [] { return ShopingView::createScene(); }},
      {"SweetCakeView", [] { return SweetCakeView::createScene(); }},
      {"PizzaView", [] { return PizzaView::createScene(); }},
      {"DonutView", [] { return DonutView::createScene(); }},
      {"BurgerViewNew", [] { return BurgerViewNew::createScene(); }},
      {"PanCakeView", [] { return PanCakeView::createScene(); }},
  };
  return all;
}

// The named screen, launched as the game launches and settled for 3 s; its drawn sprites.
int runScreen(const std::string& which) {
  eng::HeadlessLoop loop;
  launchGame();
  for (auto& [name, make] : screens())
    if (which == name) eng::Director::instance().replaceScene(make());
  loop.advance(3);
  return drawnSprites(eng::Director::instance().runningScene());
}

// Every screen of the game built and settled for 3 s; the one that draws the most sprites stays.
std::string runBusiestScreen() {
  std::string best;
  int bestCount = -1;
  for (auto& [name, make] : screens()) {
    int n = runScreen(name);
    if (n > bestCount) bestCount = n, best = name;
  }
  runScreen(best);
  return best + " (" + std::to_string(bestCount) + " sprites)";
}

void runTenThousandSprites() {
  eng::Director::instance().reset();
  auto folder = std::filesystem::temp_directory_path() / "cooking-frame-bench-pictures";
  std::filesystem::create_directories(folder / "manifest");
  std::ofstream(folder / "manifest" / "bench.txt") << "bench_dot.png | 8x8 | ellipse | #ff8a3d |\n";
  eng::Assets::instance().setResourceRoot(folder);
  auto& d = eng::Director::instance();
  d.setFrameSize({kWidth, kHeight});
  d.setDesignResolution({kWidth, kHeight});
  auto scene = eng::Scene::create();
  auto layer = eng::Layer::create();
  scene->addChild(layer);
  for (int i = 0; i < 10000; ++i) {
    auto s = eng::Sprite::create("bench_dot.png");
    s->setPosition(static_cast<float>((i % 125) * 11 + 8), static_cast<float>((i / 125) * 9 + 8));
    layer->addChild(s);
  }
  d.runWithScene(scene);
}

// --- Benchmarks: each case draws a frame our way and a frame the bare way in turn, timing
// each, so both see the same machine load; the medians and their ratio are reported.

struct Figures {
  double ours = 0, bare = 0;  // median microseconds per frame
  std::string renderer;
};

std::map<std::string, Figures>& results() {
  static std::map<std::string, Figures> r;
  return r;
}

std::string busiestName, kitchenName;

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
  return v[v.size() / 2];
}

void BM_FrameVersusBareLoop(benchmark::State& state, const std::string& which) {
  if (which == "busiest")
    busiestName = runBusiestScreen();
  else if (which == "kitchen")
    kitchenName = "SweetCakeView (" + std::to_string(runScreen("SweetCakeView")) + " sprites)";
  else
    runTenThousandSprites();
  Target& t = Target::get();
  auto calls = recordFrame(t);
  std::vector<double> ours, bare;
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    auto t0 = Clock::now();
    t.scene->drawDirector();
    SDL_RenderPresent(t.renderer);
    auto t1 = Clock::now();
    bareFrame(t.renderer, calls);
    auto t2 = Clock::now();
    ours.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    bare.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
  }
  Figures f{median(ours), median(bare), t.name};
  results()[which] = f;
  state.counters["ours_us"] = f.ours;
  state.counters["bare_us"] = f.bare;
  state.counters["ratio"] = f.bare > 0 ? f.ours / f.bare : 0;
  state.counters["draws"] = static_cast<double>(calls.size());
  state.SetLabel(t.name);
}

BENCHMARK_CAPTURE(BM_FrameVersusBareLoop, busiest_screen, std::string("busiest"))->Unit(benchmark::kMicrosecond)->MinTime(4);
BENCHMARK_CAPTURE(BM_FrameVersusBareLoop, kitchen, std::string("kitchen"))->Unit(benchmark::kMicrosecond)->MinTime(4);
BENCHMARK_CAPTURE(BM_FrameVersusBareLoop, sprites10k_8x8, std::string("sprites"))->Unit(benchmark::kMicrosecond)->MinTime(4);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  std::printf("\nrenderer: %s\nbusiest screen: %s\nkitchen: %s, its first stage\n", Target::get().name.c_str(),
              busiestName.c_str(), kitchenName.c_str());
  for (const auto& [which, f] : results())
    std::printf("%-8s our frame %9.1f us, bare loop %9.1f us (medians): ratio %.3f (goal: at most 1.15 for the small sprites)\n",
                which.c_str(), f.ours, f.bare, f.bare > 0 ? f.ours / f.bare : 0.0);
  eng::Director::instance().reset();
  cookingNativeShutdown();
  eng::closeUserSettings();
  std::error_code ec;
  std::filesystem::remove_all(benchData(), ec);
  std::filesystem::remove_all(std::filesystem::temp_directory_path() / "cooking-frame-bench-pictures", ec);
  return 0;
}
