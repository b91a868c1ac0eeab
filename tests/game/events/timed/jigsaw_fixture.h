// A running scene with the jigsaw's state cleared before and after each test:
// the config is read afresh from the store and the statics start unset.
#pragma once

#include <string>

#include "engine/core/scene.h"
#include "game/core/settings.h"
#include "game/events/timed/layer_jigsaw.h"
#include "tests/support/engine_fixture.h"

namespace quillow::test {

class JigsawFixture : public EngineFixture {
 protected:
  static constexpr int kTicksPerSecond = 60;

  void SetUp() override {
    EngineFixture::SetUp();
    clearJigsaw();
    scene = runScene();
  }
  void TearDown() override {
    clearJigsaw();
    EngineFixture::TearDown();
  }
  // Stores the config text; the next reader loads it.
  static void storeConfig(const std::string& text) {
    setStringSetting(kJigsawConfigKey, text);
    LayerJigsaw::configs.clear();
  }
  engine::Scene* scene = nullptr;

 private:
  static void clearJigsaw() {
    LayerJigsaw::configs.clear();
    LayerJigsaw::endTime = -1;
    LayerJigsaw::rewardIndex = -1;
    LayerJigsaw::rolledReward = {0, 0};
  }
};

}  // namespace quillow::test
