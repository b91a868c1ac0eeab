// The sweeping aim cursor of the first levels that the play board and the level
// editor's board share: a pivot at the cannon turns to and fro, the guide hand
// points where it aims and the board's aim line follows, until a touch removes it.
#pragma once

#include <cmath>
#include <string>

#include "engine/actions/actions.h"
#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "game/core/localized_text.h"
#include "game/core/name_table.h"

struct SweepingCursor {
  int startTag;
  float startRotation;
  float degreesPerSecond;
  float lowest;
  float highest;
  int textId;
};
// Level 1: -60 to 60 degrees at 70 a second; the aim level: 38 to 52 degrees at 10 a second.
inline constexpr SweepingCursor kLevel1Cursor{1, 0, 70, -60, 60, 52};
inline constexpr SweepingCursor kAimLevelCursor{-1, 50, 10, 38, 52, 56};

namespace guide_cursor {

inline constexpr int kSlotCursorName = 354;
inline constexpr float kStepSeconds = 1.0f / 60.0f;
// The hand points at this point of the turned cursor.
inline constexpr engine::Vec2 kCursorReach{0, 300};
inline constexpr int kHintLines = 1;
inline constexpr float kHintY = 850;
inline constexpr double kPi = 3.14159265358979323846;

// 0 points straight up, positive to the right.
inline float aimAngle(const engine::Vec2& aim) {
  return static_cast<float>(-std::atan2(aim.y, aim.x) * 360.0 / (2 * kPi) + 90.0);
}

}  // namespace guide_cursor

// One step of the sweep on a board with a guideHand and updateAimLine; the first call makes the pivot.
// The board's own file supplies its guide hand's class, so these steps name no guide class.
template <typename Board>
void sweepCursor(Board* layer, const SweepingCursor& sweep, engine::Vec2 mouth) {
  using namespace guide_cursor;
  const std::string name = getNameById(kSlotCursorName);
  engine::Node* cursor = layer->getChildByName(name);
  if (cursor == nullptr) {
    cursor = engine::Node::create();
    layer->addChild(cursor, 0, name);
    cursor->setPosition(mouth);
    cursor->setTag(sweep.startTag);
    cursor->setRotation(sweep.startRotation);
    if (layer->guideHand) layer->guideHand->show(getStringById(sweep.textId), kHintLines, kHintY);
  }
  const engine::Vec2 aimPoint = cursor->convertToWorldSpace(kCursorReach);
  if (layer->guideHand) layer->guideHand->setHandPosition(aimPoint);
  cursor->runAction(engine::Sequence::create(
      engine::RotateBy::create(kStepSeconds, static_cast<float>(cursor->getTag()) * sweep.degreesPerSecond / 60.0f),
      engine::CallFunc::create([layer, cursor, sweep, mouth] {
        const float angle = aimAngle(cursor->convertToWorldSpace(kCursorReach) - mouth);
        if (angle > sweep.highest) cursor->setTag(-1);
        if (angle < sweep.lowest) cursor->setTag(1);
        sweepCursor(layer, sweep, mouth);
      })));
  layer->updateAimLine(aimPoint - mouth);
}

// The pivot stops and goes, and the hand hides; nothing when there is no pivot.
template <typename Board>
void removeCursor(Board* layer) {
  engine::Node* cursor = layer->getChildByName(getNameById(guide_cursor::kSlotCursorName));
  if (cursor == nullptr) return;
  cursor->stopAllActions();
  cursor->removeFromParent();
  if (layer->guideHand) layer->guideHand->setVisible(false);
}
