/*
 * Drives one body timeline from the thornsOut flag. refresh() snaps to the resting pose, toggle()
 * loops a switching range and flips the flag, and a repeating action on a helper child stirs the
 * body from time to time. The stir reads the flag when it fires, so it follows the latest toggle.
 */
#include "game/bubbles/kinds/thorn_toggle_bubble.h"

#include "engine/actions/actions.h"
#include "engine/layout/timeline.h"
#include "engine/system/random.h"
#include "game/bubbles/kinds/kind_body.h"

namespace {
constexpr int kBodySlot = 133;
constexpr KindTimelinePlay kBodyPlay{0, 0, KindTimelinePlay::Mode::Hold};

// Frame ranges of the body: poses, the turn's switching loops and the idle stirs.
struct Range {
  int from;
  int to;
};
constexpr int kThornsInFrame = 0;
constexpr int kThornsOutFrame = 30;
// Each switching range ends on the frame where the matching stir begins: 110 for thorns in, 30 for
// thorns out.
constexpr Range kGoingIn{80, 110};
constexpr Range kGoingOut{0, 30};
constexpr Range kStirOut{30, 80};
constexpr Range kStirIn{110, 155};
// The idle wait: 3, 4 or 5 s, drawn once per bubble.
constexpr int kIdleWaitChoices = 3;
constexpr int kIdleWaitShortest = 3;
}  // namespace

ThornToggleBubble* ThornToggleBubble::create() { return engine::createAutoreleased<ThornToggleBubble>(); }

bool ThornToggleBubble::init() {
  if (!Bubble::init()) return false;
  kind = static_cast<std::int32_t>(BubbleTypes::ThornToggle);
  buildKindBody(*this, kBodySlot, kBodyPlay);
  // A draw of 7, for example, gives 7 % 3 + 3 = 4 seconds.
  const int wait = engine::Random::next() % kIdleWaitChoices + kIdleWaitShortest;
  engine::Node* idle = engine::Node::create();
  addChild(idle);
  idle->runAction(engine::RepeatForever::create(
      engine::Sequence::create(engine::DelayTime::create(static_cast<float>(wait)), engine::CallFunc::create([this] {
                                 if (!kindTimeline) return;
                                 const Range stir = thornsOut ? kStirOut : kStirIn;
                                 // Played once, this also replaces a switching loop that toggle()
                                 // left running.
                                 kindTimeline->play(stir.from, stir.to, false);
                               }))));
  return true;
}

void ThornToggleBubble::refresh() {
  Bubble::refresh();
  if (kindTimeline) kindTimeline->gotoFrameAndPause(thornsOut ? kThornsOutFrame : kThornsInFrame);
}

void ThornToggleBubble::toggle() {
  if (kindTimeline) {
    // Chosen from the old flag, so it must come before the flip below: thorns that are out play 80
    // to 110.
    const Range turn = thornsOut ? kGoingIn : kGoingOut;
    kindTimeline->play(turn.from, turn.to, true);
  }
  thornsOut = !thornsOut;
}
