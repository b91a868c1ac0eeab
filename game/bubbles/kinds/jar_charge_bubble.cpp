/*
 * Builds a looping body, draws which jar the bubble fills and sets the picture to match, all
 * within init.
 */
#include "game/bubbles/kinds/jar_charge_bubble.h"

#include "engine/core/ref.h"
#include "engine/sprites/sprite.h"
#include "engine/system/random.h"
#include "game/bubbles/kinds/kind_body.h"
#include "game/core/name_table.h"

namespace {
constexpr int kBodySlot = 271;
constexpr KindTimelinePlay kBodyPlay{0, 850, KindTimelinePlay::Mode::Loop};
// Name of the body's picture child.
constexpr int kPictureNameSlot = 88;
constexpr const char* kGreenJarFrame = "begin/moscow/poss_handle.png";
constexpr const char* kRedJarFrame = "begin/moscow/poss_associative.png";
}  // namespace

JarChargeBubble* JarChargeBubble::create() { return engine::createAutoreleased<JarChargeBubble>(); }

bool JarChargeBubble::init() {
  if (!Bubble::init()) return false;
  kind = static_cast<std::int32_t>(BubbleTypes::JarCharge);
  buildKindBody(*this, kBodySlot, kBodyPlay);
  // Drawn once per bubble and before the picture is chosen, so that picture and effect agree.
  variant = engine::Random::next() % 2;
  // A missing child, or one that is not a sprite, keeps the layout's own picture while variant
  // still holds the draw.
  auto* picture = dynamic_cast<engine::Sprite*>(overlayNode->getChildByName(getNameById(kPictureNameSlot)));
  if (picture != nullptr) picture->setSpriteFrame(variant == 1 ? kGreenJarFrame : kRedJarFrame);
  return true;
}
