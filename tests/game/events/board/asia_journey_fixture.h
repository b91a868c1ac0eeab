// A running scene with the Asia Journey's statics cleared before and after
// each test: the record is read afresh from the store, no roll is running and
// the random source is the engine's unless a test sets one.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/notification_center.h"
#include "engine/core/scene.h"
#include "game/core/settings.h"
#include "game/events/board/game_asia_journey.h"
#include "tests/support/engine_fixture.h"

namespace quillow::test {

class AsiaJourneyFixture : public EngineFixture {
 protected:
  static constexpr int kTicksPerSecond = 60;

  void SetUp() override {
    EngineFixture::SetUp();
    clearJourney();
    scene = runScene();
  }
  void TearDown() override {
    engine::NotificationCenter::getInstance()->setPostWatcher(previousWatcher_);
    clearJourney();
    EngineFixture::TearDown();
  }
  // Stores the record text; the next reader loads it.
  static void storeConfig(const std::string& text) {
    setStringSetting(kAsiaJourneyConfigKey, text);
    GameAsiaJourney::configs.clear();
  }
  // A record of 32 entries with the given ones set.
  static void storeEntries(const std::vector<std::pair<int, int>>& entries) {
    std::vector<int> record(GameAsiaJourney::kConfigLength, 0);
    for (const auto& [i, v] : entries) record[static_cast<std::size_t>(i)] = v;
    std::string text;
    for (std::size_t i = 0; i < record.size(); ++i) text += (i ? "*" : "") + std::to_string(record[i]);
    storeConfig(text);
  }
  static int entry(int i) {
    GameAsiaJourney::configs.clear();
    GameAsiaJourney::loadJourneyConfig();
    return GameAsiaJourney::configs[static_cast<std::size_t>(i)];
  }
  // The random source draws these values in turn, then 0.
  void drawInTurn(std::vector<int> values) {
    draws_.assign(values.begin(), values.end());
    GameAsiaJourney::random = [this] {
      if (draws_.empty()) return 0;
      const int v = draws_.front();
      draws_.pop_front();
      return v;
    };
  }
  // Records every notification posted from now on.
  void watchPosts() {
    previousWatcher_ = engine::NotificationCenter::getInstance()->setPostWatcher(
        [this](const std::string& name) { posts.push_back(name); });
  }
  engine::Scene* scene = nullptr;
  std::vector<std::string> posts;

 private:
  static void clearJourney() {
    GameAsiaJourney::configs.clear();
    GameAsiaJourney::endTime = -1;
    GameAsiaJourney::isRunning = false;
    GameAsiaJourney::random = nullptr;
  }
  std::deque<int> draws_;
  engine::NotificationCenter::PostWatcher previousWatcher_;
};

}  // namespace quillow::test
