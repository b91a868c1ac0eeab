// Fixture of the level tests: a fresh key-value store in a temporary folder, the
// built sample assets on the search path, and the log lines written meanwhile.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/system/file_utils.h"
#include "engine/system/key_value_store.h"
#include "engine/system/log.h"

class LevelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/quillow-level-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    engine::KeyValueStore::getInstance()->open(folder_);
    engine::FileUtils::getInstance()->setAssetRoot(QUILLOW_ASSETS_OUT);
    engine::FileUtils::getInstance()->setSearchPaths({QUILLOW_ASSETS_OUT});
    previousSink_ =
        engine::Log::setSink([this](engine::LogLevel, const std::string& line) { logLines.push_back(line); });
  }

  void TearDown() override {
    engine::Log::setSink(previousSink_);
    engine::KeyValueStore::getInstance()->close();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  bool logged(const std::string& part) const {
    for (const std::string& line : logLines)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  std::vector<std::string> logLines;

 private:
  std::string folder_;
  engine::Log::Sink previousSink_;
};
