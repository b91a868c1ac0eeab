// The engine fixture plus an asset folder of the test's own, searched before
// the built sample assets, for tests that bring their own tables and files.
#pragma once

#include <string>

#include "tests/support/engine_fixture.h"

class AssetFixture : public quillow::test::EngineFixture {
 protected:
  void SetUp() override;

  // The test's own asset folder.
  std::string assetDir() const { return tempDir() + "/assets"; }
  // Writes bytes as the file `name` of the test's own asset folder.
  void writeAsset(const std::string& name, const std::string& bytes) const;
  // Writes a plain text table the way the asset build stores it: byte-order mark, then the mask.
  void writeTextTable(const std::string& name, const std::string& plainText) const;
};

// The stored form of a plain text table (byte-order mark added, every byte masked).
std::string maskTextTable(const std::string& plainText);
