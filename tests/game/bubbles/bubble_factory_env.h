// Fixture of the bubble factory and kind tests: the engine with the sample
// assets, a level store with no palette, the board's random pool and the
// remembered random colour reset, and helpers that read back what a factory made.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/labels/label.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/level/level_store.h"
#include "tests/support/content_fixture.h"
#include "tests/support/log_capture.h"

// What a factory made, as far as the level codes decide it.
struct MadeBubble {
  int kind = -1;
  int colour = 0;
  int secondColour = 0;
  std::vector<int> attachments;

  bool operator==(const MadeBubble&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const MadeBubble& made) {
  out << "{kind " << made.kind << ", colour " << made.colour << ", second " << made.secondColour << ", attachments";
  for (int id : made.attachments) out << ' ' << id;
  return out << '}';
}

inline MadeBubble describeBubble(const Bubble* bubble) {
  MadeBubble made;
  if (bubble == nullptr) return made;
  made.kind = bubble->kind;
  if (const NormalBubble* normal = bubble->asNormalBubble()) {
    made.colour = static_cast<int>(normal->colour);
    made.secondColour = static_cast<int>(normal->secondColour);
  }
  for (int id = 0; id < kBubbleAttachmentCount; ++id)
    if (bubble->attachments[id] != 0) made.attachments.push_back(id);
  return made;
}

// The texts of the digit-atlas and text labels a factory put on the bubble, in child order.
inline std::vector<std::string> bubbleLabels(const Bubble* bubble) {
  std::vector<std::string> texts;
  if (bubble == nullptr) return texts;
  for (const engine::Node* child : bubble->getChildren())
    if (const auto* label = dynamic_cast<const engine::Label*>(child)) texts.push_back(label->getString());
  return texts;
}

class BubbleFactoryTest : public quillow::test::ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    resetLevelState();
  }
  void TearDown() override {
    resetLevelState();
    ContentFixture::TearDown();
  }

  static void resetLevelState() {
    LevelStore::mode = 0;
    LevelStore::levelSet = kLevelSetCompact;
    LevelStore::randomColors.clear();
    for (auto& group : LevelStore::tibboPopRandomColors) group.clear();
    LevelStore::tibboPopRandomIsGlobal.fill(false);
    LevelStore::randomIds.clear();
    LevelStore::defeatData = DefeatData{};
    LayerGameplay::rands.clear();
    LayerGameplay::levelPlayTimes = 1;
    Bubble::lastRandomGroupCode = 27;
    Bubble::lastRandomGroupColour = BubbleColors::None;
  }

  // The board's next draws, in the order given.
  static void setDraws(std::vector<int> draws) {
    std::reverse(draws.begin(), draws.end());
    LayerGameplay::rands = std::move(draws);
  }
  static int drawsLeft() { return static_cast<int>(LayerGameplay::rands.size()); }

  static void setPalette(std::vector<BubbleColors> colours) { LevelStore::randomColors = std::move(colours); }
};
