// Per-frame cost of the engine's update and input paths.
#include <benchmark/benchmark.h>

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"

using namespace eng;

namespace {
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
    if (i < moving)
      s->runAction(RepeatForever::create(Sequence::create(MoveBy::create(0.5, {10, 0}), MoveBy::create(0.5, {-10, 0}))));
  }
  Director::instance().runWithScene(scene);
  return scene;
}

void BM_FrameUpdate_150Sprites_100Actions(benchmark::State& state) {
  auto scene = busyScene(150, 100);
  for (auto _ : state) Director::instance().mainLoop(1.0 / 60);
  Director::instance().reset();
}
BENCHMARK(BM_FrameUpdate_150Sprites_100Actions);

void BM_FrameUpdate_ConcurrentActions(benchmark::State& state) {
  auto scene = busyScene(static_cast<int>(state.range(0)), static_cast<int>(state.range(0)));
  for (auto _ : state) Director::instance().mainLoop(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * state.range(0));
  Director::instance().reset();
}
BENCHMARK(BM_FrameUpdate_ConcurrentActions)->Arg(1000)->Arg(10000);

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

BENCHMARK_MAIN();
