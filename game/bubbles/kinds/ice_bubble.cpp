#include "game/bubbles/kinds/ice_bubble.h"

#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/layout/timeline.h"
#include "engine/sprites/sprite.h"
#include "engine/system/random.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/bubbles/kinds/kind_body.h"

namespace {
constexpr int kBodySlot = 146;
constexpr KindTimelinePlay kBodyPlay{0, 0, KindTimelinePlay::Mode::Hold};
constexpr int kColourSpriteSlot = 88;
constexpr int kIceBlockSlot = 151;
constexpr const char* kThawEffect = "begin/data_heavily.csb";
constexpr int kThawEffectEndFrame = 40;

// The glint: frames 5 to 28 once, after a wait of 0 to 38 s in steps of 2 s drawn once per bubble.
constexpr int kGlintFrom = 5;
constexpr int kGlintTo = 28;
constexpr int kGlintWaitSteps = 20;
constexpr float kGlintWaitStepSeconds = 120.0f / 60.0f;
// A wait shorter than the glint itself would restart it before it ends (a draw of
// 0 would restart it every frame), so every wait lasts at least one glint and the
// frame it ends on.
constexpr float kGlintSeconds = static_cast<float>(kGlintTo - kGlintFrom + 1) / 60.0f;
}  // namespace

IceBubble* IceBubble::create() { return engine::createAutoreleased<IceBubble>(); }

bool IceBubble::init() {
  if (!Bubble::init()) return false;
  kind = static_cast<std::int32_t>(BubbleTypes::Ice);
  buildKindBody(*this, kBodySlot, kBodyPlay);
  colourSprite = dynamic_cast<engine::Sprite*>(childBySlot(overlayNode.get(), kColourSpriteSlot));
  iceBlockNode = childBySlot(overlayNode.get(), kIceBlockSlot);
  markDelay = -1.0f;
  ironChainCode = kNoDecoration;
  colour = BubbleColors::None;

  const int draw = engine::Random::next() % kGlintWaitSteps;
  const float wait = std::max(static_cast<float>(draw) * kGlintWaitStepSeconds, kGlintSeconds);
  engine::Node* glint = engine::Node::create();
  addChild(glint);
  glint->runAction(engine::RepeatForever::create(
      engine::Sequence::create(engine::DelayTime::create(wait), engine::CallFunc::create([this] {
                                 if (kindTimeline) kindTimeline->play(kGlintFrom, kGlintTo, false);
                               }))));
  return true;
}

void IceBubble::refresh() {
  NormalBubble::refresh();
  const bool coloured = colour != BubbleColors::None;
  if (colourSprite) colourSprite->setVisible(coloured);
  if (iceBlockNode) iceBlockNode->setVisible(!coloured);
}

void IceBubble::revertToNormal() {
  LayerGameplay::playLayoutEffect(this, kThawEffect, engine::Vec2(0, 0), kThawEffectEndFrame);
  refresh();
}
