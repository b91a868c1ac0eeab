/*
 * Loads particle systems from plist files and checks their settings, their life cycle in ticks and
 * the reuse of parsed files. A system emits for its duration, then waits for the longest possible
 * particle life before it counts as finished, and with auto-remove on it then leaves its parent.
 * The loading tests replace the log sink to count the reported failures.
 */
#include "engine/particles/particle_system.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/system/file_utils.h"
#include "engine/system/log.h"
#include "tests/support/content_fixture.h"

namespace engine {
namespace {

class ParticleSystemTest : public quillow::test::ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    scene = runScene();
  }
  ParticleSystem* sample() {
    ParticleSystem* system = ParticleSystem::create("samples/sample_particle.plist");
    EXPECT_NE(system, nullptr);
    system->setAutoRemoveOnFinish(true);
    scene->addChild(system);
    return system;
  }
  // The tick in which the system left its parent, or 0 when it stayed for the limit.
  int removalTick(ParticleSystem* system, int limit) {
    // The system may remove itself during a tick; without this reference the parent check below
    // could read a freed object.
    RefPtr<ParticleSystem> keep(system);
    for (int t = 1; t <= limit; ++t) {
      tick();
      if (system->getParent() == nullptr) return t;
    }
    return 0;
  }
  Scene* scene = nullptr;
};

TEST_F(ParticleSystemTest, ReadsTheEmitterFromItsPlist) {
  ParticleSystem* system = sample();
  EXPECT_FLOAT_EQ(system->getDuration(), 0.5f);
  EXPECT_FLOAT_EQ(system->getLife(), 1);
  EXPECT_FLOAT_EQ(system->getLifeVar(), 0.2f);
  EXPECT_EQ(system->getTotalParticles(), 40);
  // 40 particles with a life of 1 s give 40 a second.
  EXPECT_FLOAT_EQ(system->getEmissionRate(), 40);
  EXPECT_EQ(system->getGravity(), Vec2(0, -300));
  EXPECT_EQ(system->getBlendFunc(), (BlendFunc{770, 1}));
  EXPECT_EQ(system->getTextureName(), "samples/sample_picture.png");
  EXPECT_FLOAT_EQ(system->getStartColor().g, 0.8f);
  EXPECT_TRUE(system->isActive());
}

TEST_F(ParticleSystemTest, RemovesItselfAtDurationPlusLifePlusVariance) {
  const struct {
    const char* what;
    float durationSet;  // < -1: keep the file's
    bool hidden;
    int expectedTick;
  } cases[] = {
      {"file duration 0.5, life 1 +- 0.2", -2, false, 102},
      {"hidden systems still age", -2, true, 102},
      {"duration 3 set at start", 3.0f, false, 252},
      {"endless", -1, false, 0},
  };
  for (const auto& c : cases) {
    ParticleSystem* system = sample();
    // -1 has to get through to setDuration, as it is the endless case; -2 leaves the file's value
    // alone.
    if (c.durationSet >= -1) system->setDuration(c.durationSet);
    system->setVisible(!c.hidden);
    EXPECT_EQ(removalTick(system, 400), c.expectedTick) << c.what;
    // The endless system never leaves by itself, so it is taken out by hand.
    if (c.expectedTick == 0) system->removeFromParent();
  }
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndTheLastParticlesDieOut) {
  ParticleSystem* system = sample();
  // With the file's 0.5 s, emission would already end at tick 30, and the stop below would prove
  // nothing.
  system->setDuration(kParticleDurationInfinity);
  tick(30);
  EXPECT_GT(system->getParticleCount(), 0);
  EXPECT_LE(system->getParticleCount(), 40);
  system->stopSystem();
  EXPECT_FALSE(system->isActive());
  // Counted from the stop, the longest life is 1 + 0.2 s, or 72 ticks.
  EXPECT_EQ(removalTick(system, 200), 72);
}

TEST_F(ParticleSystemTest, ResetStartsEmissionFromTimeZero) {
  ParticleSystem* system = sample();
  // Otherwise the system would leave the scene at tick 102, before it can be reset.
  system->setAutoRemoveOnFinish(false);
  tick(120);
  EXPECT_TRUE(system->isFinished());
  EXPECT_EQ(system->getParticleCount(), 0);
  system->resetSystem();
  EXPECT_TRUE(system->isActive());
  EXPECT_DOUBLE_EQ(system->getElapsed(), 0);
  // Emission again lasts 0.5 s: still on after 29 ticks, off after 30. The system is not finished
  // then, because its particles still have life left.
  tick(29);
  EXPECT_TRUE(system->isActive());
  tick();
  EXPECT_FALSE(system->isActive());
  EXPECT_FALSE(system->isFinished());
  EXPECT_EQ(system->getParent(), scene);
}

TEST_F(ParticleSystemTest, CleanupStopsItForGood) {
  // The reference keeps the system alive for the checks after its removal.
  RefPtr<ParticleSystem> system(sample());
  tick(5);
  system->removeFromParent();
  EXPECT_FALSE(system->isActive());
  EXPECT_EQ(system->getParticleCount(), 0);
}

TEST_F(ParticleSystemTest, MissingOrBrokenFilesGiveNull) {
  std::vector<std::string> lines;
  const auto previous = Log::setSink([&](LogLevel, const std::string& line) { lines.push_back(line); });
  const std::string broken = tempDir() + "/broken.plist";
  // The temporary stream closes at the end of the statement, so the text is on disk before create
  // reads it. Here the key has no value; the second file has an array where a dictionary is
  // needed.
  std::ofstream(broken) << "<plist><dict><key>duration</key></dict></plist>";
  const std::string list = tempDir() + "/list.plist";
  std::ofstream(list) << "<plist><array/></plist>";
  EXPECT_EQ(ParticleSystem::create("samples/none.plist"), nullptr);
  EXPECT_EQ(ParticleSystem::create(broken), nullptr);
  EXPECT_EQ(ParticleSystem::create(list), nullptr);
  // The sink holds a reference to the local vector, so it must be replaced before the test
  // returns.
  Log::setSink(previous);
  EXPECT_EQ(lines.size(), 3u);
}

// A particle file is parsed once; a change on disk is seen once the file layer
// clears what it found, and a file that failed is read again on the next load.
TEST_F(ParticleSystemTest, KeptSettingsLastUntilTheFileLayerClears) {
  const std::string file = tempDir() + "/kept.plist";
  const auto put = [&](int count) {
    std::ofstream(file, std::ios::trunc) << "<plist><dict><key>maxParticles</key><real>" << count
                                         << "</real></dict></plist>";
  };
  // Creates a new system on every call, so the count shows which settings the load used; -1 stands
  // for a failed load.
  const auto countNow = [&] {
    ParticleSystem* system = ParticleSystem::create(file);
    return system ? system->getTotalParticles() : -1;
  };
  put(5);
  FileUtils::getInstance()->purgeCachedEntries();
  EXPECT_EQ(countNow(), 5);
  put(6);
  EXPECT_EQ(countNow(), 5) << "a changed file is not read again";
  FileUtils::getInstance()->purgeCachedEntries();
  EXPECT_EQ(countNow(), 6);
  // The purge makes the next load see the broken text instead of the kept count of 6.
  std::ofstream(file, std::ios::trunc) << "<plist><array/></plist>";
  FileUtils::getInstance()->purgeCachedEntries();
  std::vector<std::string> lines;
  const auto previous = Log::setSink([&](LogLevel, const std::string& line) { lines.push_back(line); });
  EXPECT_EQ(countNow(), -1);
  EXPECT_EQ(countNow(), -1);
  Log::setSink(previous);
  EXPECT_EQ(lines.size(), 2u) << "each failed load logs";
  // No purge is needed this time: a failed load leaves nothing behind, so the repaired file is
  // read at once.
  put(7);
  EXPECT_EQ(countNow(), 7);
}

}  // namespace
}  // namespace engine
