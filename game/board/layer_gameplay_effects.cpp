// The board's small effect services that need no board state.
#include "engine/actions/actions.h"
#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "game/board/layer_gameplay.h"

namespace {

constexpr float kTimelineFramesPerSecond = 60.0f;

}  // namespace

engine::Node* LayerGameplay::playLayoutEffect(engine::Node* parent, const std::string& path, const engine::Vec2& position,
                                              int endFrame) {
  if (parent == nullptr) return nullptr;
  engine::Node* node = engine::LayoutReader::createNode(path);
  if (node == nullptr) return nullptr;
  parent->addChild(node);
  node->setPosition(position);
  if (engine::Timeline* timeline = engine::LayoutReader::createTimeline(path)) {
    timeline->runOn(node);
    timeline->play(0, endFrame, false);
  }
  node->runAction(engine::Sequence::create(engine::DelayTime::create(static_cast<float>(endFrame) / kTimelineFramesPerSecond),
                                           engine::RemoveSelf::create()));
  return node;
}
