// Cost of one director frame over a populated scene, beside a bare scene graph
// of the same shape stepped and visited in the same run (the "ratio"), over the
// content players (layout timelines, skeletons, particles, streaks), and what
// one node costs in memory (counted by the global allocator below).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <numbers>
#include <vector>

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

constexpr const char* kPopup = "samples/sample_popup.csb";
constexpr const char* kSkeleton = "samples/sample_skeleton.skel";
constexpr const char* kParticles = "samples/sample_particle.plist";

// The bare scene graph: the same tree as the director's scene, with no engine.
// Each node has its own transform state, z-sorted children, a per-frame
// update through a virtual call and at most one endless action stepped by
// plain arithmetic; the visit recomputes a world transform where it changed.
struct BareTransform {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  BareTransform concat(const BareTransform& in) const {
    return {a * in.a + c * in.b, b * in.a + d * in.b,        a * in.c + c * in.d,
            b * in.c + d * in.d, a * in.tx + c * in.ty + tx, b * in.tx + d * in.ty + ty};
  }
};

struct BareNode {
  virtual ~BareNode() = default;
  virtual void update(float) {}
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
  int z = 0;
  bool dirty = true;
  BareTransform world;
  std::vector<std::unique_ptr<BareNode>> children;

  BareTransform local() const {
    const double radians = static_cast<double>(rotation) * std::numbers::pi / 180.0;
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    return {cosine * scaleX, -sine * scaleX, sine * scaleY, cosine * scaleY, x, y};
  }
  void visit(const BareTransform& parent, bool parentChanged) {
    const bool changed = parentChanged || dirty;
    if (changed) world = parent.concat(local());
    dirty = false;
    for (auto& child : children) child->visit(world, changed);
  }
  void add(std::unique_ptr<BareNode> child, int childZ) {
    child->z = childZ;
    const auto at = std::upper_bound(children.begin(), children.end(), childZ,
                                     [](int value, const auto& node) { return value < node->z; });
    children.insert(at, std::move(child));
  }
};

// An endless one-second cycle: 20 right and back in two halves, or a full turn.
struct BareAction {
  BareNode* node;
  bool turn;
  float startX, startRotation;
  double elapsed = 0;
  void step(float dt) {
    elapsed += dt;
    const double t = std::fmod(elapsed, 1.0);
    if (turn) {
      node->rotation = startRotation + static_cast<float>(360 * t);
    } else {
      node->x = startX + static_cast<float>(t < 0.5 ? 40 * t : 40 * (1 - t));
    }
    node->dirty = true;
  }
};

struct BareScene {
  BareNode root;
  std::vector<BareNode*> updated;
  std::vector<BareAction> actions;
  void frame(float dt) {
    for (BareAction& action : actions) action.step(dt);
    for (BareNode* node : updated) node->update(dt);
    root.visit(BareTransform{}, false);
  }
};

// Groups of ten (a parent and nine children) under the scene, the first
// `actions` children moving back and forth or turning for ever, every child
// with a per-frame update: once in the engine and once bare.
void BM_DirectorFrame(benchmark::State& state) {
  const int nodes = static_cast<int>(state.range(0));
  const int actions = static_cast<int>(state.range(1));
  engine::Director* director = quillow::bench::startDirector();
  engine::Scene* scene = engine::Scene::create();
  BareScene bare;
  int running = 0;
  for (int group = 0; group < nodes / 10; ++group) {
    engine::Node* parent = engine::Node::create();
    scene->addChild(parent, group % 3);
    auto bareParent = std::make_unique<BareNode>();
    for (int i = 0; i < 9; ++i) {
      engine::Node* node = engine::Node::create();
      const float x = static_cast<float>(i * 10);
      const float y = static_cast<float>(group * 5);
      node->setPosition(x, y);
      parent->addChild(node, i % 2 ? -1 : 1);
      auto bareNode = std::make_unique<BareNode>();
      bareNode->x = x;
      bareNode->y = y;
      if (running < actions) {
        const bool turn = running % 2 != 0;
        if (!turn) {
          node->runAction(engine::RepeatForever::create(engine::Sequence::create(
              engine::MoveBy::create(0.5f, engine::Vec2(20, 0)), engine::MoveBy::create(0.5f, engine::Vec2(-20, 0)))));
        } else {
          node->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, 360)));
        }
        bare.actions.push_back(BareAction{bareNode.get(), turn, x, 0});
        ++running;
      }
      node->scheduleUpdate();
      bare.updated.push_back(bareNode.get());
      bareParent->add(std::move(bareNode), i % 2 ? -1 : 1);
    }
    bare.root.add(std::move(bareParent), group % 3);
  }
  director->runWithScene(scene);
  director->tick();
  const float dt = director->getAnimationInterval();
  quillow::bench::PairedSeconds seconds;
  for (auto _ : state) {
    seconds.add([&] { director->tick(); }, [&] { bare.frame(dt); });
    benchmark::DoNotOptimize(bare.root.children.front()->world);
  }
  seconds.count(state, "director_us", "bare_us");
  seconds.countRatio(state);
  state.counters["nodes"] = nodes;
  state.counters["actions"] = static_cast<double>(running);
  director->reset();
}
BENCHMARK(BM_DirectorFrame)->Args({1000, 500})->Args({10000, 5000});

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
