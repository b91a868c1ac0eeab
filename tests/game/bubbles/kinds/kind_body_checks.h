// The check every kind's body passes: made from the kind table without a log line,
// its layout as overlayNode, and its timeline standing as init leaves it (none,
// resting on a frame, or looping a range that starts again past its end).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/layout/timeline.h"
#include "engine/sprites/sprite.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/bubble_types.h"
#include "game/core/name_table.h"
#include "tests/support/log_capture.h"

namespace quillow::test {

// How a kind's body timeline stands right after init.
enum class Play { None, Loop, Rest };

struct KindCase {
  BubbleTypes kind;
  int slot;  // name-table slot of the body layout; 0 for a picture body, -1 for a bare node
  Play play;
  int from = 0;
  int to = 0;
};

// `make` gives a fresh bubble of the kind in a running scene; `tick` advances the frames.
inline void expectKindBody(const KindCase& c, const std::function<Bubble*(BubbleTypes)>& make,
                           const std::function<void(int)>& tick) {
  const std::string what = "kind " + std::to_string(static_cast<int>(c.kind));
  testing_support::LogCapture log;
  Bubble* bubble = make(c.kind);
  ASSERT_NE(bubble, nullptr) << what;
  EXPECT_EQ(bubble->kind, static_cast<int>(c.kind)) << what;
  ASSERT_TRUE(bubble->overlayNode) << what;
  EXPECT_EQ(bubble->overlayNode->getParent(), bubble) << what;
  EXPECT_TRUE(log.lines().empty()) << what << ": " << log.all();

  if (c.slot == 0) {
    auto* picture = dynamic_cast<engine::Sprite*>(bubble->overlayNode.get());
    ASSERT_NE(picture, nullptr) << what;
    EXPECT_EQ(picture->getSpriteFrameName(), "begin/moscow/poss_manchester.png");
  } else if (c.slot == -1) {
    EXPECT_TRUE(bubble->overlayNode->getChildren().empty()) << what;
  } else if (c.kind != BubbleTypes::Empty) {
    // A layout that failed to load would leave a bare node without children.
    EXPECT_FALSE(bubble->overlayNode->getChildren().empty()) << what << " " << getNameById(c.slot);
  }

  engine::Timeline* timeline = bubble->kindTimeline.get();
  if (c.play == Play::None) {
    EXPECT_EQ(timeline, nullptr) << what;
    return;
  }
  ASSERT_NE(timeline, nullptr) << what;
  EXPECT_EQ(timeline->getTarget(), bubble->overlayNode.get()) << what;
  EXPECT_EQ(timeline->getCurrentFrame(), c.from) << what;
  if (c.play == Play::Rest) {
    EXPECT_FALSE(timeline->isPlaying()) << what;
    return;
  }
  EXPECT_TRUE(timeline->isPlaying()) << what;
  EXPECT_EQ(timeline->getStartFrame(), c.from) << what;
  EXPECT_EQ(timeline->getEndFrame(), c.to) << what;
  // Past its last frame a looping body starts its range again.
  tick(c.to - c.from + 3);
  EXPECT_TRUE(timeline->isPlaying()) << what;
  EXPECT_GE(timeline->getCurrentFrame(), c.from) << what;
  EXPECT_LE(timeline->getCurrentFrame(), c.to) << what;
}

}  // namespace quillow::test
