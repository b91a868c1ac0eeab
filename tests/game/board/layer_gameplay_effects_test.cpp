/*
 * Checks the helper that plays a layout once at a given place under a parent and removes it after
 * a given number of frames. One test follows a playing effect through time; the other checks that
 * bad arguments give null and add no child.
 */
#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "engine/core/node_dump.h"
#include "engine/core/scene.h"
#include "game/board/layer_gameplay.h"
#include "tests/support/content_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using BoardLayoutEffect = quillow::test::ContentFixture;

TEST_F(BoardLayoutEffect, PlaysOnceUnderTheParentAndGoesAfterItsFrames) {
  engine::Scene* scene = runScene();
  engine::Node* parent = engine::Node::create();
  scene->addChild(parent);
  engine::Node* effect = LayerGameplay::playLayoutEffect(parent, "begin/sql_close.csb", engine::Vec2(40, 50), 30);
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->getParent(), parent);
  EXPECT_EQ(effect->getPosition(), engine::Vec2(40, 50));
  const std::string dump = engine::dumpNodeTree(effect);
  EXPECT_NE(dump.find("range=0..30 playing"), std::string::npos) << dump;
  EXPECT_EQ(dump.find("loop"), std::string::npos) << "played once";
  // The 30 frames end between the two checks: after 29 the effect is still a child, after 31 it is
  // gone.
  tick(29);
  EXPECT_EQ(parent->getChildrenCount(), 1u);
  tick(2);
  EXPECT_EQ(parent->getChildrenCount(), 0u) << "gone after 30 / 60 s";
}

TEST_F(BoardLayoutEffect, NothingWithoutAParentOrALayout) {
  testing_support::LogCapture log;
  runScene();
  EXPECT_EQ(LayerGameplay::playLayoutEffect(nullptr, "begin/sql_close.csb", engine::Vec2(), 30), nullptr);
  // The parent itself is valid here, so the null results come from the layout name, unknown or
  // empty.
  engine::Node* parent = engine::Node::create();
  EXPECT_EQ(LayerGameplay::playLayoutEffect(parent, "begin/no_such_effect.csb", engine::Vec2(), 30), nullptr);
  EXPECT_EQ(LayerGameplay::playLayoutEffect(parent, "", engine::Vec2(), 30), nullptr);
  EXPECT_EQ(parent->getChildrenCount(), 0u);
}

}  // namespace
