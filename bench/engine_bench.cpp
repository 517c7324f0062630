// Per-frame cost of the engine's update and input paths.
//
// The 150-sprite frame is timed against a bare loop over the same nodes in the same run: the
// same tree walk, the same per-node state (where each moving sprite started and how far into
// its move it is) and the same position updates, with no actions, timers or lists; and against
// a flat array of the moving sprites. Frames of the two are timed in turn, so both see the same
// machine load, and the medians and their ratio are printed at the end. The 10,000 and 1,000
// concurrent-action cases print the ratio of their medians too.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"

using namespace eng;

namespace {
constexpr double kFrame = 1.0 / 60;
constexpr float kMoveX = 10;     // each moving sprite goes this far right in half a second
constexpr double kHalfCycle = 0.5;  // and back in the next half

// Median per-frame times (microseconds) of this run, printed by main.
std::map<std::string, double>& figures() {
  static std::map<std::string, double> f;
  return f;
}

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
  return v[v.size() / 2];
}

// A scene of `sprites` sprites of which `moving` run an endless move-and-back; the rest idle.
ScenePtr busyScene(int sprites, int moving) {
  Director::instance().reset();
  auto scene = Scene::create();
  auto layer = Layer::create();
  scene->addChild(layer);
  for (int i = 0; i < sprites; ++i) {
    auto s = Sprite::create();
    s->setContentSize({64, 64});
    s->setPosition(static_cast<float>(i % 30) * 45, static_cast<float>(i / 30) * 45);
    layer->addChild(s, i % 7);
    s->setTag(i);  // the bare loop finds a sprite's state by its tag
    if (i < moving)
      s->runAction(RepeatForever::create(
          Sequence::create(MoveBy::create(kHalfCycle, {kMoveX, 0}), MoveBy::create(kHalfCycle, {-kMoveX, 0}))));
  }
  Director::instance().runWithScene(scene);
  return scene;
}

// What the bare loop keeps per moving sprite: where it started and how far into its move it is.
struct BareMove {
  Node* node = nullptr;
  Vec2 from;
  double elapsed = 0;
};

// The same position update the two moves make, without any action machinery.
inline void bareStep(BareMove& m, double dt) {
  m.elapsed += dt;
  if (m.elapsed >= 2 * kHalfCycle) m.elapsed -= 2 * kHalfCycle;
  float t = static_cast<float>(m.elapsed / kHalfCycle);
  float x = t < 1 ? kMoveX * t : kMoveX * (2 - t);
  m.node->setPosition(m.from + Vec2{x, 0});
}

// The same tree walk as the director's: every node, children in draw order.
void bareWalk(Node* n, std::vector<BareMove>& moves, double dt) {
  int tag = n->tag();
  if (tag >= 0 && static_cast<size_t>(tag) < moves.size() && moves[static_cast<size_t>(tag)].node == n)
    bareStep(moves[static_cast<size_t>(tag)], dt);
  for (auto& c : n->children()) bareWalk(c.get(), moves, dt);
}

// A bare loop's state for the moving sprites of a busy scene (indexed by tag; idle ones stay empty).
std::vector<BareMove> bareMoves(Scene* scene, int sprites, int moving) {
  std::vector<BareMove> moves(static_cast<size_t>(sprites));
  for (auto& c : scene->children()[0]->children())
    if (c->tag() < moving) moves[static_cast<size_t>(c->tag())] = {c.get(), c->position(), 0};
  return moves;
}

void BM_FrameUpdate_150Sprites_100Actions(benchmark::State& state) {
  constexpr int kSprites = 150, kMoving = 100, kFramesPerSample = 16;
  auto scene = busyScene(kSprites, kMoving);
  // Separate copies of the tree so the bare loops move their own nodes.
  auto bareScene = Scene::create();
  bareScene->addChild(Layer::create());
  for (int i = 0; i < kSprites; ++i) {
    auto s = Sprite::create();
    s->setContentSize({64, 64});
    s->setPosition(static_cast<float>(i % 30) * 45, static_cast<float>(i / 30) * 45);
    s->setTag(i);
    bareScene->children()[0]->addChild(s, i % 7);
  }
  auto walked = bareMoves(bareScene.get(), kSprites, kMoving);
  std::vector<BareMove> flat;
  for (auto& m : bareMoves(bareScene.get(), kSprites, kMoving))
    if (m.node) flat.push_back(m);

  using Clock = std::chrono::steady_clock;
  auto perFrame = [](Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::micro>(b - a).count() / kFramesPerSample;
  };
  std::vector<double> ours, bare, array;
  for (auto _ : state) {
    auto t0 = Clock::now();
    for (int f = 0; f < kFramesPerSample; ++f) Director::instance().mainLoop(kFrame);
    auto t1 = Clock::now();
    for (int f = 0; f < kFramesPerSample; ++f) bareWalk(bareScene.get(), walked, kFrame);
    auto t2 = Clock::now();
    for (int f = 0; f < kFramesPerSample; ++f)
      for (auto& m : flat) bareStep(m, kFrame);
    auto t3 = Clock::now();
    benchmark::ClobberMemory();
    ours.push_back(perFrame(t0, t1));
    bare.push_back(perFrame(t1, t2));
    array.push_back(perFrame(t2, t3));
  }
  auto& f = figures();
  f["150 sprites: ours"] = median(ours);
  f["150 sprites: bare loop"] = median(bare);
  f["150 sprites: flat array"] = median(array);
  state.counters["ours_us"] = median(ours);
  state.counters["bare_us"] = median(bare);
  state.counters["ratio"] = median(bare) > 0 ? median(ours) / median(bare) : 0;
  state.counters["flat_ratio"] = median(array) > 0 ? median(ours) / median(array) : 0;
  Director::instance().reset();
}
BENCHMARK(BM_FrameUpdate_150Sprites_100Actions)->Unit(benchmark::kMicrosecond)->MinTime(1);

void BM_FrameUpdate_ConcurrentActions(benchmark::State& state) {
  auto scene = busyScene(static_cast<int>(state.range(0)), static_cast<int>(state.range(0)));
  std::vector<double> frames;
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    auto t0 = Clock::now();
    Director::instance().mainLoop(kFrame);
    frames.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
  }
  figures()["concurrent " + std::to_string(state.range(0))] = median(frames);
  state.SetItemsProcessed(state.iterations() * state.range(0));
  Director::instance().reset();
}
BENCHMARK(BM_FrameUpdate_ConcurrentActions)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_TouchDispatch_150Listeners(benchmark::State& state) {
  auto scene = busyScene(150, 0);
  auto* layer = scene->children()[0].get();
  int hits = 0;
  for (auto& c : layer->children()) {
    auto l = std::make_shared<TouchListener>();
    Node* n = c.get();
    l->onBegan = [n, &hits](const Touch& t) {
      bool in = n->boundingBox().containsPoint(n->parent()->convertToNodeSpace(t.location()));
      hits += in;
      return in;
    };
    c->addTouchListener(l);
  }
  auto& d = Director::instance();
  for (auto _ : state) {
    d.dispatcher().queueTouch(TouchPhase::Began, {5, 760});
    d.dispatcher().queueTouch(TouchPhase::Ended, {5, 760});
    d.dispatcher().dispatchQueued(scene.get(), false);
  }
  benchmark::DoNotOptimize(hits);
  d.reset();
}
BENCHMARK(BM_TouchDispatch_150Listeners);

void BM_HitTest_BoundingBoxTwoLevelsDeep(benchmark::State& state) {
  auto root = Node::create();
  auto mid = Node::create();
  auto leaf = Sprite::create();
  leaf->setContentSize({80, 80});
  mid->setPosition(300, 200);
  mid->setScale(1.5f);
  root->addChild(mid);
  mid->addChild(leaf);
  leaf->setPosition(20, 20);
  bool in = false;
  for (auto _ : state) {
    Vec2 p = mid->convertToNodeSpace({330, 230});
    in ^= leaf->boundingBox().containsPoint(p);
    benchmark::DoNotOptimize(in);
  }
}
BENCHMARK(BM_HitTest_BoundingBoxTwoLevelsDeep);
}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  auto& f = figures();
  auto ratio = [&](const std::string& a, const std::string& b) { return f[b] > 0 ? f[a] / f[b] : 0.0; };
  if (f.count("150 sprites: ours"))
    std::printf("\n150 sprites, 100 actions: our frame %.3f us, bare loop %.3f us, flat array %.3f us (medians)\n"
                "  ratio to the bare loop %.2f (goal: at most 4), to the flat array %.2f\n",
                f["150 sprites: ours"], f["150 sprites: bare loop"], f["150 sprites: flat array"],
                ratio("150 sprites: ours", "150 sprites: bare loop"), ratio("150 sprites: ours", "150 sprites: flat array"));
  if (f.count("concurrent 1000") && f.count("concurrent 10000"))
    std::printf("concurrent actions: 1,000 %.1f us, 10,000 %.1f us (medians): ratio %.2f (goal: at most 12)\n",
                f["concurrent 1000"], f["concurrent 10000"], ratio("concurrent 10000", "concurrent 1000"));
  benchmark::Shutdown();
  return 0;
}
