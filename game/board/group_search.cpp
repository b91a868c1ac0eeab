// The parts of the shared group searches that need no rule of the caller's.
#include "game/board/group_search.h"

namespace {

// The boss's tag: the side the part that passed the mark lies on.
constexpr int kHitFromRight = 1;
constexpr int kHitFromLeft = -1;

}  // namespace

namespace group_search_detail {

Bubble* startGroup(const GridView& view, PlateIdx start, int startDepth, GroupWaves& waves) {
  Bubble* startBubble = view.bubbleAt(start);
  // The start bubble joins whatever its colour; a bubble already marked is not counted again.
  if (startBubble != nullptr && isUnmarked(startBubble)) {
    startBubble->markDelay = static_cast<float>(startDepth);
    startBubble->markType = MarkGroup;
    waves.members.push_back(startBubble);
  }
  return startBubble;
}

int finishGroup(Bubble* startBubble, const GroupWaves& waves, int minimum) {
  const int count = static_cast<int>(waves.members.size());
  if (count >= minimum) return count;
  // Only the marks go: the members keep the type and the tag they were given.
  if (startBubble != nullptr) startBubble->markType = MarkNone;
  for (Bubble* member : waves.members) member->markDelay = kUnmarked;
  // The parts a boss took its mark with were marked by this search too.
  for (Bubble* part : waves.bossParts) part->markDelay = kUnmarked;
  return 0;
}

}  // namespace group_search_detail

Bubble* markMirrorBoss(const GridView& view, Bubble* part, float mark, BubbleMarkTypes type,
                       std::vector<Bubble*>* markedParts) {
  if (part == nullptr) return nullptr;
  using group_search_detail::isUnmarked;
  Bubble* boss = nullptr;
  for (const PlateIdx& cell : neighbourRing(view, PlateIdx{part->column, part->row}))
    if (Bubble* neighbour = view.bubbleAt(cell); isKind(neighbour, BubbleTypes::MirrorBoss) && isUnmarked(neighbour)) {
      boss = neighbour;
      break;
    }
  if (boss == nullptr) return nullptr;
  boss->markDelay = mark;
  boss->markType = type;
  boss->setTag(part->getPositionX() > boss->getPositionX() ? kHitFromRight : kHitFromLeft);
  for (const PlateIdx& cell : neighbourRing(view, PlateIdx{boss->column, boss->row}))
    if (Bubble* neighbour = view.bubbleAt(cell);
        isKind(neighbour, BubbleTypes::MirrorBossPart) && isUnmarked(neighbour)) {
      neighbour->markDelay = mark;
      neighbour->markType = type;
      if (markedParts != nullptr) markedParts->push_back(neighbour);
    }
  return boss;
}
