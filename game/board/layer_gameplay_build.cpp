// The board's own building steps: empty rows below the bubbles, the park mode's
// extras, the first shooter bubbles with the ring and glow, the boss throw
// bubble and the whole-board refresh passes.
#include <deque>

#include "engine/actions/actions.h"
#include "engine/layout/timeline.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/system/random.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/bubbles/kinds/cracking_bubble.h"
#include "game/bubbles/kinds/linked_bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/bubbles/kinds/smoke_bubble.h"
#include "game/level/level_store.h"

namespace {

constexpr int kParkExtraRows = 6;
constexpr engine::Vec2 kParkTibboPosition{360, 450};
constexpr int kParkTibboZ = 11;
constexpr float kParkTibboScale = 2.0f;
constexpr float kParkWalkWait = 1.5f;
// The park path search reads the marks as its distance field, starting from "far".
constexpr float kParkFarDistance = 100000;
// Any markDelay of zero or more reads as a mark, so the unmarked value has to be negative.
constexpr float kNotMarked = -1;

constexpr int kSlotShooterRing = 337;
constexpr int kShooterRingRestFrame = 52;
constexpr int kSlotShooterGlow = 339;
constexpr int kShooterGlowLastFrame = 480;
constexpr int kShooterBubblesAtStart = 2;

constexpr int kPercent = 100;

template <typename Visit>
void forEachBubble(const std::vector<BubbleRow>& grid, Visit visit) {
  for (const BubbleRow& row : grid)
    for (const engine::RefPtr<Bubble>& bubble : row)
      if (bubble) visit(*bubble);
}

}  // namespace

void LayerGameplay::buildBubbleRow() {
  // Counted once before the loop, since each appended row may change what emptyRowsNeeded returns.
  const int rows = emptyRowsNeeded();
  for (int i = 0; i < rows; ++i) appendEmptyRow(bubbleLayer.get());
}

// Outside the park mode this only clears the figure's node. In it the rows must come first,
// because the marked area and the path both depend on the final row count.
void LayerGameplay::initBoard() {
  parkTibboNode = nullptr;
  if (levelMode != kModePark) return;
  buildBubbleRow();
  for (int i = 0; i < kParkExtraRows; ++i) appendEmptyRow(bubbleLayer.get());
  parkTarget = kNoCell;
  markParkArea(rowCount - 1);

  parkTibboNode = engine::Node::create();
  bubbleLayer->addChild(parkTibboNode.get(), kParkTibboZ);
  parkTibboNode->setPosition(kParkTibboPosition);
  parkTibboAnimation = createBubbleSkeleton(kParkTibboSkeleton, kParkTibboAtlas);
  if (parkTibboAnimation) {
    parkTibboNode->addChild(parkTibboAnimation.get());
    parkTibboAnimation->setScale(kParkTibboScale);
    parkTibboAnimation->setPosition(0, 0);
    parkTibboAnimation->setAnimation(0, "idle", true);
  }

  // The search borrows markDelay as its distance, so every bubble starts at 100000 and any real
  // path is shorter.
  forEachBubble(grid, [](Bubble& bubble) { bubble.markDelay = kParkFarDistance; });
  const std::vector<PlateIdx> path = findParkPath(positionToCell(kParkTibboPosition), parkTarget, 0);
  std::deque<PlateIdx> walk;
  // Skips the first cell, where the figure already stands: a path A, B, C gives the walk B, C, and
  // an empty path gives an empty walk.
  for (std::size_t i = 1; i < path.size(); ++i) walk.push_back(path[i]);
  forEachBubble(grid, [](Bubble& bubble) {
    // Without this reset the leftover distances would pass for marks, as they are not negative.
    // The walk is already copied out by then.
    bubble.markDelay = kNotMarked;
    bubble.markType = 0;
  });
  parkTibboEntering = true;
  parkTibboNode->runAction(
      engine::Sequence::create(engine::DelayTime::create(kParkWalkWait), engine::CallFunc::create([this, walk] {
                                 if (parkTibboAnimation) parkTibboAnimation->setAnimation(0, "fly_sart", false);
                                 moveParkFigure(walk);
                               })));
}

void LayerGameplay::initShooterBubbles() {
  // With no slot positions both bubbles start at the cannon; with a single one they share it.
  const engine::Vec2 slot0 = !bottomBubblePoses.empty() ? bottomBubblePoses[0] : cannonPosition;
  const engine::Vec2 slot1 = bottomBubblePoses.size() > 1 ? bottomBubblePoses[1] : slot0;
  if (engine::Node* ring = createSlotLayout(kSlotShooterRing)) {
    addChild(ring);
    ring->setPosition(slot0);
    shooterRingTimeline = runSlotLayoutTimeline(kSlotShooterRing, ring);
    // Start and end are the same frame, so the ring simply rests on frame 52.
    if (shooterRingTimeline) shooterRingTimeline->gotoFrameAndPlay(kShooterRingRestFrame, kShooterRingRestFrame, false);
  }
  for (int i = 0; i < kShooterBubblesAtStart; ++i) {
    NormalBubble* bubble = NormalBubble::create(randomLevelColour());
    addChild(bubble);
    // At scale 0 the bubbles don't show until they are scaled up.
    bubble->setScale(0);
    bubble->setPosition(i == 0 ? slot0 : slot1);
    bubble->refresh();
    shooterBubbles.emplace_back(bubble);
  }
  shooterQueueOrnament = createSlotLayout(kSlotShooterGlow);
  if (shooterQueueOrnament) {
    // As a child of the first bubble, the glow moves and scales with it. The loop above has just
    // filled the queue, so front() exists.
    shooterBubbles.front()->addChild(shooterQueueOrnament.get());
    shooterQueueOrnament->setPosition(0, 0);
    if (engine::Timeline* glow = runSlotLayoutTimeline(kSlotShooterGlow, shooterQueueOrnament.get()))
      glow->gotoFrameAndPlay(0, kShooterGlowLastFrame, true);
  }
}

// Draws a configured bubble by weight and otherwise falls back to a normal bubble in a random
// level colour.
Bubble* LayerGameplay::makeBossThrowBubble() {
  // The draw comes first, whatever the level throws.
  const int d = engine::Random::next() % kPercent;
  const DefeatData& data = LevelStore::defeatData;
  int sum = 0;
  for (std::size_t i = 0; i < data.throwBubbles.size() && i < data.throwWeights.size(); ++i) {
    sum += data.throwWeights[i];
    // The weights are shares of 100. With 20 and 30, draws 0 to 19 give the first bubble, 20 to 49
    // the second, and 50 to 99 fall through to the normal one.
    if (d < sum) {
      const BubbleConfigData cell = data.throwBubbles[i];
      if (Bubble* bubble = Bubble::createFromConfig(cell)) {
        attachOuterLooks(bubble);
        return bubble;
      }
      // When the chosen entry yields no bubble, no other entry is tried.
      break;
    }
  }
  const std::vector<BubbleColors>& palette = LevelStore::randomColors;
  const BubbleColors colour =
      palette.empty() ? BubbleColors::Red : palette[static_cast<std::size_t>(randomInt()) % palette.size()];
  return NormalBubble::create(colour);
}

void LayerGameplay::attachOuterLooks(Bubble* bubble) {
  if (auto* cracking = dynamic_cast<CrackingBubble*>(bubble)) cracking->attachCrackTo(underLayer.get(), bubbleScale);
}

void LayerGameplay::refreshAllBubbles() {
  const auto isLinked = [this](int column, int row) {
    const Bubble* bubble = bubbleAt(PlateIdx{column, row});
    return bubble != nullptr && bubble->kind == static_cast<int>(BubbleTypes::Linked);
  };
  for (int r = rowCount - 1; r >= 0; --r)
    for (int c = 0; c < columnCount; ++c) {
      Bubble* bubble = bubbleAt(PlateIdx{c, r});
      if (bubble == nullptr) continue;
      // Both the kind and the class must match; anything else gets the plain refresh.
      auto* linked =
          bubble->kind == static_cast<int>(BubbleTypes::Linked) ? dynamic_cast<LinkedBubble*>(bubble) : nullptr;
      if (linked == nullptr) {
        bubble->refresh();
        continue;
      }
      // Odd rows sit half a cell to the right. The upper neighbours of column 4 are columns 4 and
      // 5 in row 3, but 3 and 4 in row 2.
      const int o = r % 2;
      // The order is left, right, upper left, upper right, lower left, lower right, and
      // updateLinks receives it by position.
      linked->updateLinks({isLinked(c - 1, r), isLinked(c + 1, r), isLinked(c + o - 1, r - 1), isLinked(c + o, r - 1),
                           isLinked(c + o - 1, r + 1), isLinked(c + o, r + 1)});
      linked->attachEffectTo(underLayer.get());
    }
}

void LayerGameplay::refreshAllMarkers() {
  for (int r = rowCount - 1; r >= 0; --r)
    for (int c = 0; c < columnCount; ++c)
      if (Bubble* bubble = bubbleAt(PlateIdx{c, r})) bubble->refreshMarker();
}

void LayerGameplay::attachSmokeClouds() {
  for (int r = rowCount - 1; r >= 0; --r)
    for (int c = 0; c < columnCount; ++c)
      if (auto* smoke = dynamic_cast<SmokeBubble*>(bubbleAt(PlateIdx{c, r}))) smoke->attachCloud(effectLayer.get());
}

// The node stays on the layer until its action removes it, so callers end their sequence with
// RemoveSelf.
engine::Node* LayerGameplay::createTempNode() {
  engine::Node* node = engine::Node::create();
  addChild(node);
  return node;
}

void LayerGameplay::runAfter(float delay, std::function<void()> step) {
  createTempNode()->runAction(engine::Sequence::create(
      engine::DelayTime::create(delay), engine::CallFunc::create(std::move(step)), engine::RemoveSelf::create()));
}
