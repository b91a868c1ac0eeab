// A test fixture for code that reads the store, the assets and the clock: each
// test gets a fresh key-value store and writable folder in a temporary
// directory, its own asset folder searched before the built sample assets, a
// fixed local time and recorded audio started afresh.
#pragma once

#include <gtest/gtest.h>

#include <string>

class TempEnvTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes bytes as the file `name` of the test's own asset folder.
  void writeAsset(const std::string& name, const std::string& bytes) const;
  // Writes a plain text table the way the asset build stores it: byte-order mark, then the mask.
  void writeTextTable(const std::string& name, const std::string& plainText) const;

  const std::string& tempDir() const { return dir_; }

 private:
  std::string dir_;
};

// The stored form of a plain text table (byte-order mark added, every byte masked).
std::string maskTextTable(const std::string& plainText);
