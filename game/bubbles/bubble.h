// The base of every bubble that sits in a board cell: its kind, cell, attachment
// flags and decoration states, the removal mark the board writes, the overlay
// nodes of its look, and the predicates the boards ask. A bubble is owned by the
// board node it is added to; its overlays are children of overlayNode.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "game/bubbles/bubble_types.h"
#include "game/level/level_records.h"

namespace engine {
class Timeline;
class SkeletonAnimation;
}  // namespace engine

class NormalBubble;

class Bubble : public engine::Node {
 public:
  ~Bubble() override;

  // Runs the node init, sets every field to its starting value and registers the
  // per-frame update when the kind can carry top-layer animations.
  bool init() override;
  // Keeps the top-layer animations (fly, snow monster, octopus) over the bubble.
  void update(float dt) override;
  // Whether the kind's refresh can add top-layer animations, which the per-frame update follows.
  virtual bool carriesTopLayerAnimations() const { return true; }
  // Brings the child nodes in line with the state: the shared decorations and the removal marker.
  virtual void refresh();
  // Shows the removal marker while markDelay is 0 or more, hides it otherwise.
  virtual void refreshMarker();

  const char* getTypeName() const override { return "Bubble"; }
  void describe(std::string& out) const override;

  // --- Predicates (none changes state) ------------------------------------
  // The colour shown for matching; None when the kind has none or a decoration hides it.
  BubbleColors color() const;
  bool matchesColour(BubbleColors colour, bool cloudFlag, bool protectFlag) const;
  bool hasSameColour(const Bubble* other, bool cloudFlag) const;
  bool isEmpty() const;
  bool isSolidNormal() const;
  bool hasGem() const;
  bool hasCode() const;
  bool affectsNeighbours() const;
  bool isTouchBlocked() const;
  bool isProtected() const;
  bool isRemovableByEffect() const;
  bool isPathTarget() const;
  bool isValidEndCell() const;

  bool hasAttachment(BubbleAttachment id) const { return attachments[static_cast<int>(id)] != 0; }
  void setAttachment(BubbleAttachment id, bool present) { attachments[static_cast<int>(id)] = present ? 1 : 0; }
  // This bubble as a normal bubble (kind 1 and the kinds derived from it), else null.
  virtual NormalBubble* asNormalBubble() { return nullptr; }
  virtual const NormalBubble* asNormalBubble() const { return nullptr; }

  // --- State operations ---------------------------------------------------
  // Stores the cover state, refreshes, and plays the cover's growth (1) or second stage (2).
  void setCoverState(int state);
  // Solid and faded phantom swap; the body fades over 0.33 s.
  void togglePhantom();
  // Turns the shield by one step of 60 degrees.
  void rotateShield();
  // The riding tibbo turns to face the other way.
  void toggleTibboFacing();

  // --- Looks --------------------------------------------------------------
  // Sprite-frame names of the body and of a normal bubble's second-colour half, by the skin set.
  static const char* getBubbleSpritePath(BubbleColors colour);
  static const char* getSecondColourSpritePath(BubbleColors colour);
  // Layout of the pop effect of a colour.
  static const char* getRemoveEffectPath(BubbleColors colour);
  // The pop effect of this bubble (fresh, not added) and its timeline, or null when it has none.
  engine::Node* createRemoveEffect() const;
  engine::Timeline* createRemoveEffectTimeline() const;

  // --- Factories (bubble_factories.cpp) -------------------------------------
  // Each returns a new autoreleased bubble, neither added to a parent nor
  // refreshed, or null when the cell makes none.
  // A configuration cell (JSON and XML levels, bubbles added during play); sets column and row.
  static Bubble* createFromConfig(const BubbleConfigData& record);
  // A keyword-level cell: bubble code and overlay code; stores column, row and cellCode.
  static Bubble* createFromCodes(int bubbleCode, int overlayCode, int column, int row);
  // Whether a keyword-level cell code names a bubble (an unknown one shows as a surprise bubble).
  static bool isKeywordCellCode(int bubbleCode);
  // Whether a compact level's cell code makes a bubble (an unknown one shows as a numbered bubble).
  static bool isCompactCellCode(int bubbleCode);
  // A compact-level cell: the seven numbers of its record (the caller stores the column and row).
  static Bubble* createFromCodesExt(int bubbleCode, int extraCode, int colourCode, int coverCode, int colourOverride,
                                    int column, int row);
  // One of the random booster bubbles: rainbow, water ball, prop, big bomb or laser.
  static Bubble* createRandomBoosterBubble();
  // A stone for kind 2; null for every other kind.
  static Bubble* createByKind(BubbleTypes kind);
  // The colour of a random-colour code, from its group's palette or the level's,
  // through the remembered pair that lets a run of cells share one colour.
  static BubbleColors pickRandomGroupColour(int code);
  // The remembered pair of pickRandomGroupColour: the last code and its colour.
  static std::int32_t lastRandomGroupCode;
  static BubbleColors lastRandomGroupColour;

  // --- Statics set by the play board --------------------------------------
  // The board's top layer (drawn above every bubble) and bottom layer; null when no board runs.
  static engine::Node* nodeTopRoot;
  static engine::Node* nodeBottomRoot;
  // Skin set of the bubble pictures: 0, 1 or 2.
  static int bubbleSet;

  // --- Fields, written by the kinds and the boards --------------------------
  std::int32_t phantomState = 0;
  std::int32_t ropeState = 0;
  std::int32_t alienState = 0;
  std::int32_t ironChainCode = 0;
  std::int32_t helmetState = 0;
  std::int32_t vineChainCode = 0;
  std::int32_t movesChange = 0;
  engine::RefPtr<engine::Node> overlayNode;
  bool zOrderFixed = false;
  // Set while the editor's landing wobble moves the bubble: the look refresh leaves the z-order alone meanwhile.
  std::uint8_t wobbling = 0;
  engine::RefPtr<engine::Timeline> jarMarkerTimeline;
  std::int32_t cellCode = 0;
  BubbleData levelData;
  engine::RefPtr<engine::Node> plusTwoNode;
  std::int32_t shieldAngle = 0;
  std::int32_t glowwormCount = 0;
  std::int32_t tibboState = 0;
  // The ink an octopus leaves where it jumped off; a later jump avoids it first.
  bool inked = false;
  std::uint8_t attachments[kBubbleAttachmentCount] = {};
  engine::RefPtr<engine::Timeline> movesChangeTimeline;
  engine::RefPtr<engine::Node> minusTwoNode;
  engine::RefPtr<engine::SkeletonAnimation> flyAnimation;
  engine::RefPtr<engine::Node> cloudNode;
  engine::RefPtr<engine::Node> iceNode;
  engine::RefPtr<engine::Node> netNode;
  engine::RefPtr<engine::SkeletonAnimation> snowMonsterAnimation;
  engine::RefPtr<engine::SkeletonAnimation> octopusAnimation;
  engine::RefPtr<engine::Node> crownNode;
  engine::RefPtr<engine::SkeletonAnimation> helmetAnimation;
  engine::RefPtr<engine::SkeletonAnimation> beetlesAnimation;
  engine::RefPtr<engine::Node> beeCellNode;
  engine::RefPtr<engine::Node> beeCoreNode;
  engine::RefPtr<engine::SkeletonAnimation> alienAnimation;
  engine::RefPtr<engine::Timeline> kindTimeline;
  engine::RefPtr<engine::Node> shieldNode;
  engine::RefPtr<engine::Timeline> coverTimeline;
  std::int32_t shieldStep = 0;
  engine::RefPtr<engine::Node> dirtNode;
  // Seconds until the board removes the bubble; below 0 it is not marked.
  float markDelay = 0;
  engine::RefPtr<engine::Node> vineChainNode;
  engine::RefPtr<engine::Node> ropeNode;
  std::int32_t row = 0;
  // The jar charge marker, shown by its overlay, is the walker riding the bubble:
  // its heading 0 left, 1 right, 2 lower left, 3 upper right, 4 lower right,
  // 5 upper left; -1 none. It hops at each turn's rotation step and the bubble
  // that carries it fills the colour jar by 30 when it goes.
  std::int32_t jarChargeMarker = 0;
  engine::RefPtr<engine::Node> jarMarkerNode;
  std::int32_t column = 0;
  engine::RefPtr<engine::Node> movesChangeNode;
  std::int32_t coverState = 0;
  bool chain = false;
  engine::RefPtr<engine::Node> chainNode;
  // The board's mark type of the removal mark.
  std::int32_t markType = 0;
  // BubbleTypes id, stored by the kind's init.
  std::int32_t kind = 0;
  bool minusTwo = false;
  bool plusTwo = false;
  // Scratch values of the board's searches: connection to the top row and reach by a shot ray.
  std::int32_t connectState = 0;
  std::int32_t reachState = 0;

 protected:
  Bubble();
  // The colour field of the kinds that keep one of their own (5, 34, 46, 47, 58).
  virtual BubbleColors keptColour() const { return BubbleColors::None; }

 private:
  // The main and second colour that the matching predicates use.
  BubbleColors matchingColour() const;
  BubbleColors matchingSecondColour() const;
  bool hasProtectingDecoration() const;
  void applyZOrderRule();
  void refreshSimpleOverlays();
  void refreshRope();
  void refreshJarMarker();
  void refreshShield();
  void refreshRidingTibbo();
  void refreshHelmet();
  void refreshNet();
  void refreshFlagOverlays();
  void refreshMovesChange();
  void refreshVineChain();
  void refreshTopLayerAnimations();
  void refreshOverlayAnimations();
  BubbleColors removeEffectColour() const;
  std::string removeEffectLayout() const;
};

// Whether there is a bubble and it is of the kind.
inline bool isKind(const Bubble* bubble, BubbleTypes kind) {
  return bubble != nullptr && bubble->kind == static_cast<int>(kind);
}
