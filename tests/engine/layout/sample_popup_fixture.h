// A running scene with the sample popup layout loaded into it, for the tests
// that drive a real layout tree.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/layout/layout_reader.h"
#include "tests/support/content_fixture.h"

namespace quillow::test {

inline constexpr const char* kSamplePopup = "samples/sample_popup.csb";

class SamplePopupFixture : public ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    scene = runScene();
    root = engine::LayoutReader::createNode(kSamplePopup);
    ASSERT_NE(root, nullptr);
    scene->addChild(root);
  }

  engine::Scene* scene = nullptr;
  engine::Node* root = nullptr;
};

}  // namespace quillow::test
