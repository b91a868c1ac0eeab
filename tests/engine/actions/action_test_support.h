// Shared set-up of the action tests: a running scene to put nodes in, and
// helpers that tick the director and watch what the actions do.
#pragma once

#include <functional>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/core/director.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "tests/support/engine_fixture.h"

namespace quillow::test {

class ActionTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    scene_ = runScene();
  }

  // A plain node in the running scene.
  engine::Node* addNode(const engine::Vec2& position = engine::Vec2()) {
    engine::Node* node = engine::Node::create();
    node->setPosition(position);
    scene_->addChild(node);
    return node;
  }

  // Ticks until done() holds and returns how many ticks that took, or -1 after limit ticks.
  int ticksUntil(const std::function<bool()>& done, int limit = 1000) {
    for (int n = 1; n <= limit; ++n) {
      tick();
      if (done()) return n;
    }
    return -1;
  }

  // Ticks count times and records probe() after each tick.
  template <typename T>
  std::vector<T> record(int count, const std::function<T()>& probe) {
    std::vector<T> values;
    for (int n = 0; n < count; ++n) {
      tick();
      values.push_back(probe());
    }
    return values;
  }

  // The director's tick number, counted from the scene start (0 = before any tick of the test).
  int ticksSoFar() const { return static_cast<int>(engine::Director::getInstance()->getTotalFrames()) - startFrames_; }
  void markStart() { startFrames_ = static_cast<int>(engine::Director::getInstance()->getTotalFrames()); }

  engine::Scene* scene_ = nullptr;

 private:
  int startFrames_ = 0;
};

}  // namespace quillow::test
