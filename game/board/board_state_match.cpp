// The play board's group searches: the shared searches with the play board's
// rule, the collected group, and the rules of rotors, mirror-boss parts and
// cone blasters inside them.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "game/board/board_state.h"
#include "game/board/group_search.h"
#include "game/bubbles/bubble.h"

namespace {

// The play board's cone-blaster marker for the shared searches.
struct PlayCones {
  // Held by reference, so a marker must not outlive the board it was made from.
  BoardState& board;
  void operator()(PlateIdx cell, int delay) const { board.markKind44Cone(cell, delay); }
};

}  // namespace

int BoardState::findColourGroup(PlateIdx start, BubbleColors colour, int minimum, int startDepth, bool cloudFlag) {
  const PlayCones cones{*this};
  // The leading :: is needed: without it the name would resolve to this member, not to the shared
  // search.
  return ::findColourGroup(groupBoard(cones), kPlayGroupRule, start, colour, minimum, startDepth, cloudFlag);
}

int BoardState::findGroupMatching(PlateIdx start, const Bubble* reference, int minimum, int startDepth,
                                  bool cloudFlag) {
  const PlayCones cones{*this};
  return ::findGroupMatching(groupBoard(cones), kPlayGroupRule, start, reference, minimum, startDepth, cloudFlag);
}

// Returns the group with the start first when the start matches. The start's mark stays on the
// grid after the return.
std::vector<Bubble*> BoardState::collectColourGroup(PlateIdx start, BubbleColors colour) {
  GroupWaves waves;
  const auto matches = [colour](const Bubble& bubble) { return bubble.matchesColour(colour, false, true); };
  Bubble* startBubble = bubbleAt(start);
  // The start seeds the search as wave 0. An empty slot or a start that doesn't match is neither
  // marked nor listed, yet the wave search still runs.
  if (startBubble != nullptr && matches(*startBubble)) {
    startBubble->markDelay = 0;
    startBubble->markType = MarkGroup;
    waves.members.push_back(startBubble);
  }
  // The link test ignores its second argument: colour alone decides whether a neighbour joins.
  const auto links = [&matches](const Bubble& neighbour, int) { return matches(neighbour); };
  markGroupWaves(gridView(), kPlayGroupRule, rotorsPresent(), 0, matches, links, BubbleColors::None, false, waves);
  return waves.members;
}

Bubble* BoardState::markMirrorBoss(Bubble* part, float mark, BubbleMarkTypes type) {
  return ::markMirrorBoss(gridView(), part, mark, type, nullptr);
}

bool BoardState::isShieldedByRotor(const Bubble* bubble) const {
  // With no rotors on the board the arm look-up is skipped.
  if (bubble == nullptr || !rotorsPresent()) return false;
  return isInRotorArm(gridView(), bubble);
}

void BoardState::markConeBlastersAround(Bubble* bubble) {
  if (bubble == nullptr) return;
  drawInConeBlasters(gridView(), kPlayGroupRule.coneTailForwards, *bubble, PlayCones{*this});
}

// Resets the delay and type only; connectState and reachState keep their values.
void BoardState::clearAllMarks() {
  for (BubbleRow& row : grid)
    for (engine::RefPtr<Bubble>& bubble : row)
      if (bubble) {
        // Zero would not do here, since a delay of 0 is a real mark, the one a group's start gets.
        bubble->markDelay = kUnmarked;
        bubble->markType = MarkNone;
      }
}
