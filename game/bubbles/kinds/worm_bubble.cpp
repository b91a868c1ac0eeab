/*
 * Runs a normal bubble that starts out disguised as a worm. The colour field doubles as the state:
 * while it is None the skeleton shows, and once it is set the colour picture does. onHit() counts
 * the spits down and finally sets the colour, and refresh() turns that into what is visible.
 */
#include "game/bubbles/kinds/worm_bubble.h"

#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/sprites/sprite.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/bubbles/kinds/kind_body.h"
#include "game/bubbles/kinds/monster_kind_parts.h"
#include "game/core/sound.h"

namespace {
constexpr int kBodySlot = 194;
constexpr int kColourPictureSlot = 88;
constexpr int kSecondColourNodeSlot = 89;
constexpr int kSecondColourPictureSlot = 90;
constexpr KindTimelinePlay kBodyPlay{0, 0, KindTimelinePlay::Mode::Hold};
constexpr const char* kSkeleton = "att_online/att_neck/Spin_Worm";
const engine::Vec2 kSkeletonPlace{0, -55};
constexpr float kSkeletonScale = 1.16f;
constexpr float kSpitSeconds = 1.5f;
constexpr const char* kTurnEffect = "begin/sql_subtype.csb";
constexpr int kTurnEffectZ = 60;
// Without a running board (an editor board, a test) a spent worm takes the colour
// the board's random colour gives on an empty board.
constexpr BubbleColors kColourWithoutBoard = BubbleColors::Red;

// The flash of the turn into a normal bubble: the layout played once through.
void playTurnEffect(engine::Node* parent) {
  // Loaded only to learn how many frames the effect lasts; a missing timeline gives 0.
  engine::RefPtr<engine::Timeline> timeline = engine::LayoutReader::createTimeline(kTurnEffect);
  const int frames = timeline ? timeline->getDuration() : 0;
  if (engine::Node* effect = LayerGameplay::playLayoutEffect(parent, kTurnEffect, engine::Vec2(0, 0), frames))
    effect->setLocalZOrder(kTurnEffectZ);
}
}  // namespace

WormBubble* WormBubble::create() { return engine::createAutoreleased<WormBubble>(); }

bool WormBubble::init() {
  if (!Bubble::init()) return false;
  kind = static_cast<std::int32_t>(BubbleTypes::Worm);
  buildKindBody(*this, kBodySlot, kBodyPlay);
  // The cast gives null if the child is missing or is no sprite, which refresh() checks for.
  colourSprite = dynamic_cast<engine::Sprite*>(childBySlot(overlayNode.get(), kColourPictureSlot));
  secondColourNode = childBySlot(overlayNode.get(), kSecondColourNodeSlot);
  secondColourSprite = dynamic_cast<engine::Sprite*>(childBySlot(overlayNode.get(), kSecondColourPictureSlot));
  markDelay = -1.0f;
  ironChainCode = kNoDecoration;
  // None is what marks the worm as not yet spent, so the skeleton added below is the part that
  // refresh() shows.
  colour = BubbleColors::None;
  wormSkeleton = addKindSkeleton(overlayNode.get(), kSkeleton, kSkeletonPlace);
  playLooping(wormSkeleton.get(), "idle");
  spitCounter = kStartSpits;
  return true;
}

void WormBubble::refresh() {
  NormalBubble::refresh();
  const bool spent = colour != BubbleColors::None;
  if (colourSprite) colourSprite->setVisible(spent);
  if (wormSkeleton) {
    wormSkeleton->setVisible(!spent);
    // A negative horizontal scale mirrors the worm; the vertical scale stays positive so that it
    // remains upright.
    wormSkeleton->setScale(variant ? -kSkeletonScale : kSkeletonScale, kSkeletonScale);
  }
}

// Three calls with spat true take the counter from 3 to 0. The next call makes the change,
// whatever spat says, and calls with spat false before that cost nothing.
void WormBubble::onHit(bool spat, const std::function<BubbleColors()>& nextColour) {
  if (spitCounter < 1) {
    playSound("bd_bit_command", false);
    playTurnEffect(this);
    colour = nextColour ? nextColour() : kColourWithoutBoard;
    // The new colour must be in place first, as refresh() decides by it whether to hide the worm.
    refresh();
    // Only the kind number changes. The object is still a WormBubble, so later refreshes run the
    // override above and keep the skeleton hidden because the colour is set.
    kind = static_cast<std::int32_t>(BubbleTypes::Normal);
    return;
  }
  if (!spat) return;
  --spitCounter;
  // The spit animation gives way to the looping idle after 1.5 seconds.
  playOnceThen(wormSkeleton.get(), "active", "idle", true, kSpitSeconds);
}
