// Bubbles of any kind id for the base-class tests: a bare kind with an
// optional colour of its own, and normal bubbles made through their factory.
#pragma once

#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/node_dump.h"
#include "game/bubbles/bubble.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/level/level_store.h"
#include "game/play/layer_cannon_special_ball.h"
#include "tests/support/content_fixture.h"

namespace quillow::test {

// A bubble of any kind with a plain overlay node, as the kinds' inits leave it.
class KindBubble final : public Bubble {
 public:
  static KindBubble* create(int kindId, BubbleColors ownColour = BubbleColors::None) {
    return engine::createAutoreleased<KindBubble>(kindId, ownColour);
  }
  using Bubble::init;
  bool init(int kindId, BubbleColors ownColour) {
    if (!Bubble::init()) return false;
    kind = kindId;
    ownColour_ = ownColour;
    overlayNode = engine::Node::create();
    addChild(overlayNode.get());
    return true;
  }

 protected:
  BubbleColors keptColour() const override { return ownColour_; }

 private:
  BubbleColors ownColour_ = BubbleColors::None;
};

inline NormalBubble* makeNormal(BubbleColors colour, BubbleColors second = BubbleColors::None) {
  NormalBubble* bubble = NormalBubble::create(colour);
  bubble->secondColour = second;
  return bubble;
}

// The content fixture with the statics that bubbles read put back to their start:
// no board layers, skin set 0, level set 0, no special ball armed.
class BubbleFixture : public ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    resetBubbleStatics();
  }
  void TearDown() override {
    resetBubbleStatics();
    ContentFixture::TearDown();
  }
  static void resetBubbleStatics() {
    Bubble::nodeTopRoot = nullptr;
    Bubble::nodeBottomRoot = nullptr;
    Bubble::bubbleSet = 0;
    LayerGameplay::instance = nullptr;
    LevelStore::levelSet = 0;
    LayerCannonSpecialBall::boosterIndex = -1;
  }
};

// One line of the tree dump per direct child of a node, in child order.
inline std::vector<std::string> childLines(const engine::Node* node) {
  std::vector<std::string> lines;
  const std::string dump = engine::dumpNodeTree(node);
  std::size_t at = 0;
  while (at < dump.size()) {
    std::size_t end = dump.find('\n', at);
    if (end == std::string::npos) end = dump.size();
    const std::string line = dump.substr(at, end - at);
    at = end + 1;
    if (line.size() >= 3 && line.compare(0, 2, "  ") == 0 && line[2] != ' ') lines.push_back(line);
  }
  return lines;
}

// Names of the direct children of a node, read from the engine's tree dump.
inline std::vector<std::string> childNames(const engine::Node* node) {
  std::vector<std::string> names;
  for (const std::string& line : childLines(node)) {
    const std::size_t open = line.find("name=\"");
    if (open == std::string::npos) continue;
    const std::size_t close = line.find('"', open + 6);
    names.push_back(line.substr(open + 6, close - open - 6));
  }
  return names;
}

}  // namespace quillow::test
