// The shared test harness: every test that runs engine code starts from a
// reset director with a 720 x 1280 design view (frame of the same size), a
// fresh key-value store in a temporary folder, the built sample assets as the
// asset root, silent audio records and a fixed local time. Time only moves
// through tick().
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/geometry.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace quillow::test {

class EngineFixture : public ::testing::Test {
 protected:
  static constexpr float kDesignWidth = 720;
  static constexpr float kDesignHeight = 1280;
  // The local time every test starts at.
  static constexpr const char* kStartTime = "2026-03-10 12:00:00";

  void SetUp() override;
  void TearDown() override;

  // Runs n fixed steps of the director.
  void tick(int n = 1);
  // Runs a fresh scene (or the given one) and ticks once, so it is running.
  engine::Scene* runScene(engine::Scene* scene = nullptr);
  // A touch down and up at the centre of the node, through the window as a finger would.
  void tapCentre(const engine::Node* node);
  // Changes the window frame in pixels (the design size stays).
  void setFrameSize(float width, float height);
  // A temporary folder of this test, removed at the end.
  const std::string& tempDir() const { return tempDir_; }

 private:
  std::string tempDir_;
};

}  // namespace quillow::test
