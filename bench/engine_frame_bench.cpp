// Cost of one director frame over a populated scene and over the content
// players (layout timelines, skeletons, particles, streaks), and what one node
// costs in memory (counted by the global allocator below).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "bench/bench_support.h"
#include "engine/actions/action_move.h"
#include "engine/actions/action_repeat.h"
#include "engine/actions/action_sequence.h"
#include "engine/actions/action_transform.h"
#include "engine/core/director.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "engine/particles/motion_streak.h"
#include "engine/particles/particle_system.h"
#include "engine/skeleton/skeleton_animation.h"

namespace {

std::atomic<long long> allocatedBytes{0};
std::atomic<long long> allocationCount{0};

// Out of line, so the compiler does not pair the free with the counted new.
__attribute__((noinline)) void freeBlock(void* p) noexcept { std::free(p); }

}  // namespace

void* operator new(std::size_t size) {
  allocatedBytes += static_cast<long long>(size);
  ++allocationCount;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  allocatedBytes += static_cast<long long>(size);
  ++allocationCount;
  return std::malloc(size == 0 ? 1 : size);
}

void operator delete(void* p) noexcept { freeBlock(p); }
void operator delete(void* p, std::size_t) noexcept { freeBlock(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { freeBlock(p); }

namespace {

constexpr int kNodes = 1000;
constexpr int kActions = 500;
constexpr const char* kPopup = "samples/sample_popup.csb";
constexpr const char* kSkeleton = "samples/sample_skeleton.skel";
constexpr const char* kParticles = "samples/sample_particle.plist";

// 1,000 nodes in groups of ten under 100 parents, half of them moving back
// and forth or turning for ever, all with a per-frame update.
void BM_DirectorFrame(benchmark::State& state) {
  engine::Director* director = quillow::bench::startDirector();
  engine::Scene* scene = engine::Scene::create();
  int running = 0;
  for (int group = 0; group < kNodes / 10; ++group) {
    engine::Node* parent = engine::Node::create();
    scene->addChild(parent, group % 3);
    for (int i = 0; i < 9; ++i) {
      engine::Node* node = engine::Node::create();
      node->setPosition(static_cast<float>(i * 10), static_cast<float>(group * 5));
      parent->addChild(node, i % 2 ? -1 : 1);
      if (running < kActions) {
        if (running % 2 == 0) {
          node->runAction(engine::RepeatForever::create(engine::Sequence::create(
              engine::MoveBy::create(0.5f, engine::Vec2(20, 0)), engine::MoveBy::create(0.5f, engine::Vec2(-20, 0)))));
        } else {
          node->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, 360)));
        }
        ++running;
      }
      node->scheduleUpdate();
    }
  }
  director->runWithScene(scene);
  director->tick();
  for (auto _ : state) director->tick();
  state.counters["nodes"] = kNodes;
  state.counters["actions"] = static_cast<double>(running);
  director->reset();
}
BENCHMARK(BM_DirectorFrame);

// Per argument: that many popups, and ten times as many skeletons, particle systems and streaks.
void BM_ContentFrame(benchmark::State& state) {
  const int popups = static_cast<int>(state.range(0));
  engine::Director* director = quillow::bench::startDirector();
  engine::Scene* scene = engine::Scene::create();
  for (int i = 0; i < popups; ++i) {
    engine::Node* popup = engine::LayoutReader::createNode(kPopup);
    engine::Timeline* timeline = engine::LayoutReader::createTimeline(kPopup);
    if (popup == nullptr || timeline == nullptr) {
      state.SkipWithError("the sample layout did not load");
      return;
    }
    scene->addChild(popup);
    timeline->runOn(popup);
    timeline->play(0, timeline->getDuration(), true);
  }
  for (int i = 0; i < popups * 10; ++i) {
    engine::SkeletonAnimation* skeleton = engine::SkeletonAnimation::createWithFile(kSkeleton, "samples/x.atlas");
    engine::ParticleSystem* particles = engine::ParticleSystem::create(kParticles);
    engine::MotionStreak* streak = engine::MotionStreak::create(0.3f, 5, 30, engine::Color3B::WHITE, "trail.png");
    if (skeleton == nullptr || particles == nullptr || streak == nullptr) {
      state.SkipWithError("a sample asset did not load");
      return;
    }
    skeleton->setAnimation(0, "walk", true);
    particles->setDuration(engine::kParticleDurationInfinity);
    streak->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveBy::create(0.5f, engine::Vec2(200, 0)), engine::MoveBy::create(0.5f, engine::Vec2(-200, 0)))));
    scene->addChild(skeleton);
    scene->addChild(particles);
    scene->addChild(streak);
  }
  director->runWithScene(scene);
  director->tick();
  for (auto _ : state) director->tick();
  state.counters["popups"] = popups;
  director->reset();
}
BENCHMARK(BM_ContentFrame)->Arg(1)->Arg(10);

// Bytes and allocations per plain node added to a running scene (averaged over
// many), including its share of the parent's child list.
void BM_NodeMemory(benchmark::State& state) {
  engine::Director* director = quillow::bench::startDirector();
  engine::Scene* scene = engine::Scene::create();
  director->runWithScene(scene);
  director->tick();
  constexpr int kCount = 10000;
  double bytesPerNode = 0;
  double allocationsPerNode = 0;
  for (auto _ : state) {
    const long long bytesBefore = allocatedBytes.load();
    const long long countBefore = allocationCount.load();
    for (int i = 0; i < kCount; ++i) scene->addChild(engine::Node::create());
    bytesPerNode = static_cast<double>(allocatedBytes.load() - bytesBefore) / kCount;
    allocationsPerNode = static_cast<double>(allocationCount.load() - countBefore) / kCount;
    state.PauseTiming();
    scene->removeAllChildren();
    director->tick();
    state.ResumeTiming();
  }
  state.counters["bytes_per_node"] = bytesPerNode;
  state.counters["allocations_per_node"] = allocationsPerNode;
  state.counters["sizeof_node"] = sizeof(engine::Node);
  director->reset();
}
BENCHMARK(BM_NodeMemory)->Iterations(5);

}  // namespace
