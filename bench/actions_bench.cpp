// Cost of the action manager's bookkeeping: stepping many running actions, and
// tearing down a tree whose nodes all run actions (the scene-exit cleanup).
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include "engine/actions/actions.h"
#include "engine/core/director.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"

namespace {

// Times the action manager on nodes that each run two actions: one benchmark steps them all, the
// other removes their parent layer. Both start from the scene made here, whose first tick is over
// before any timing, and both end by resetting the director they share.
engine::Scene* startScene() {
  engine::Director* director = quillow::bench::startDirector();
  engine::Scene* scene = engine::Scene::create();
  director->runWithScene(scene);
  director->tick();
  return scene;
}

// Gives a node the kind of actions a busy board runs: a looping wobble and a flight.
void animate(engine::Node* node, int i) {
  using namespace engine;
  node->runAction(RepeatForever::create(Sequence::create(EaseSineOut::create(ScaleTo::create(0.3f, 1.1f)),
                                                         EaseSineIn::create(ScaleTo::create(0.3f, 1.0f)))));
  // The flight is finite while the wobble repeats: node 57 waits 0.07 s, then jumps for 2 s and
  // turns for 1 s, ending at 3.07 s.
  node->runAction(Sequence::create(DelayTime::create(0.01f * (i % 50)), JumpBy::create(2.0f, Vec2(10, 0), 20, 2),
                                   RotateBy::create(1.0f, 90)));
}

void BM_StepRunningActions(benchmark::State& state) {
  engine::Scene* scene = startScene();
  for (int i = 0; i < state.range(0); ++i) {
    engine::Node* node = engine::Node::create();
    scene->addChild(node);
    animate(node, i);
  }
  engine::ActionManager* manager = engine::Director::getInstance()->getActionManager();
  for (auto _ : state) manager->update(engine::kDefaultAnimationInterval);
  state.SetItemsProcessed(state.iterations() * static_cast<long long>(manager->getNumberOfRunningActions()));
  engine::Director::getInstance()->reset();
}
BENCHMARK(BM_StepRunningActions)->Arg(500)->Arg(4000);

void BM_CleanupOfAnimatedTree(benchmark::State& state) {
  engine::Scene* scene = startScene();
  for (auto _ : state) {
    // Removal uses the tree up, so each iteration builds a new one off the clock.
    state.PauseTiming();
    engine::Node* layer = engine::Node::create();
    scene->addChild(layer);
    for (int i = 0; i < state.range(0); ++i) {
      engine::Node* node = engine::Node::create();
      layer->addChild(node);
      animate(node, i);
    }
    state.ResumeTiming();
    layer->removeFromParent();
    state.PauseTiming();
    // No tick runs inside this loop, so the pool is drained by hand, untimed, to keep objects from
    // piling up across iterations.
    engine::AutoreleasePool::getInstance()->clear();
    state.ResumeTiming();
  }
  // Items here are nodes, not actions: 500 nodes carry 1000 actions.
  state.SetItemsProcessed(state.iterations() * state.range(0));
  engine::Director::getInstance()->reset();
}
BENCHMARK(BM_CleanupOfAnimatedTree)->Arg(500)->Arg(4000);

}  // namespace
