// Per-frame cost of the engine's update and input paths.
//
// The 150-sprite frame is timed against the fair plain loop: a flat array over the same 100
// moved nodes doing the same position update (setPosition, which marks the transform) with no
// actions, timers or lists; batches of each are timed in turn and the medians compared. The
// 10,000 and 1,000 concurrent-action frames are each measured in a process of their own, in
// turn over several rounds, and the ratio of their medians printed.
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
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

// What the plain loop keeps per moving sprite: where it started and how far into its move it is.
struct PlainMove {
  Node* node = nullptr;
  Vec2 from;
  double elapsed = 0;
};

// The same position update the two moves make, without any action machinery: the same
// setPosition (which marks the node's transform for working out again) on the same node.
inline void plainStep(PlainMove& m, double dt) {
  m.elapsed += dt;
  if (m.elapsed >= 2 * kHalfCycle) m.elapsed -= 2 * kHalfCycle;
  float t = static_cast<float>(m.elapsed / kHalfCycle);
  float x = t < 1 ? kMoveX * t : kMoveX * (2 - t);
  m.node->setPosition(m.from + Vec2{x, 0});
}

// The 150-sprite frame against the fair plain loop: a flat array over the same 100 moved
// nodes (the nodes of a second, identical scene, so each loop moves its own), each advanced by
// the same position update. Batches of 16 frames of each are timed in turn, so both see the
// same machine load; the medians and their ratio are printed at the end.
void BM_FrameUpdate_150Sprites_100Actions(benchmark::State& state) {
  constexpr int kSprites = 150, kMoving = 100, kFramesPerSample = 16;
  auto scene = busyScene(kSprites, kMoving);
  auto plainScene = Scene::create();
  plainScene->addChild(Layer::create());
  std::vector<PlainMove> plain;
  for (int i = 0; i < kSprites; ++i) {
    auto s = Sprite::create();
    s->setContentSize({64, 64});
    s->setPosition(static_cast<float>(i % 30) * 45, static_cast<float>(i / 30) * 45);
    plainScene->children()[0]->addChild(s, i % 7);
    if (i < kMoving) plain.push_back({s.get(), s->position(), 0});
  }

  using Clock = std::chrono::steady_clock;
  auto perFrame = [](Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::micro>(b - a).count() / kFramesPerSample;
  };
  std::vector<double> ours, loop;
  for (auto _ : state) {
    auto t0 = Clock::now();
    for (int f = 0; f < kFramesPerSample; ++f) Director::instance().mainLoop(kFrame);
    auto t1 = Clock::now();
    for (int f = 0; f < kFramesPerSample; ++f)
      for (auto& m : plain) plainStep(m, kFrame);
    benchmark::ClobberMemory();
    auto t2 = Clock::now();
    ours.push_back(perFrame(t0, t1));
    loop.push_back(perFrame(t1, t2));
  }
  auto& f = figures();
  f["150 sprites: ours"] = median(ours);
  f["150 sprites: plain loop"] = median(loop);
  state.counters["ours_us"] = median(ours);
  state.counters["plain_us"] = median(loop);
  state.counters["ratio"] = median(loop) > 0 ? median(ours) / median(loop) : 0;
  Director::instance().reset();
}
BENCHMARK(BM_FrameUpdate_150Sprites_100Actions)->Unit(benchmark::kMicrosecond)->MinTime(1);

// One frame with `count` sprites all moving, median of 300 frames after a second's warm-up.
double concurrentFrame(int count) {
  auto scene = busyScene(count, count);
  using Clock = std::chrono::steady_clock;
  for (int f = 0; f < 60; ++f) Director::instance().mainLoop(kFrame);
  std::vector<double> frames;
  for (int f = 0; f < 300; ++f) {
    auto t0 = Clock::now();
    Director::instance().mainLoop(kFrame);
    frames.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
  }
  Director::instance().reset();
  return median(frames);
}

// The same measured in a process of its own, so what ran before in this one (a smaller case
// leaving the cache and the heap as it left them) cannot change it. NaN if the child failed.
double concurrentFrameAlone(int count) {
  int fds[2];
  if (pipe(fds) != 0) return std::nan("");
  pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    double us = concurrentFrame(count);
    ssize_t written = write(fds[1], &us, sizeof us);
    _exit(written == static_cast<ssize_t>(sizeof us) ? 0 : 1);
  }
  close(fds[1]);
  double us = std::nan("");
  if (child < 0 || read(fds[0], &us, sizeof us) != static_cast<ssize_t>(sizeof us)) us = std::nan("");
  close(fds[0]);
  if (child > 0) waitpid(child, nullptr, 0);
  return us;
}

// 10,000 concurrent actions against 1,000: each case in a fresh process, the two in turn,
// several rounds; the medians of the rounds and their ratio are printed at the end.
void BM_FrameUpdate_ConcurrentActions_EachAlone(benchmark::State& state) {
  std::vector<double> small, large;
  for (auto _ : state) {
    small.push_back(concurrentFrameAlone(1000));
    large.push_back(concurrentFrameAlone(10000));
    state.SetIterationTime((small.back() + large.back()) * 1e-6);
  }
  figures()["concurrent 1000"] = median(small);
  figures()["concurrent 10000"] = median(large);
  state.counters["us_1k"] = median(small);
  state.counters["us_10k"] = median(large);
  state.counters["ratio"] = median(small) > 0 ? median(large) / median(small) : 0;
}
BENCHMARK(BM_FrameUpdate_ConcurrentActions_EachAlone)->Iterations(15)->UseManualTime()->Unit(benchmark::kMicrosecond);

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
    std::printf("\n150 sprites, 100 actions: our frame %.3f us, the plain loop over the 100 moved nodes %.3f us (medians)\n"
                "  ratio %.2f (goal: at most 3)\n",
                f["150 sprites: ours"], f["150 sprites: plain loop"], ratio("150 sprites: ours", "150 sprites: plain loop"));
  if (f.count("concurrent 1000") && f.count("concurrent 10000"))
    std::printf("concurrent actions, each case in its own process: 1,000 %.1f us, 10,000 %.1f us (medians): ratio %.2f "
                "(goal: at most 11)\n",
                f["concurrent 1000"], f["concurrent 10000"], ratio("concurrent 10000", "concurrent 1000"));
  benchmark::Shutdown();
  return 0;
}
