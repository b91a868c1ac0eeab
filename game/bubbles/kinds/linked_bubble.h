// The linked bubble (kind 36): an obstacle whose outline joins with neighbouring
// linked bubbles and whose pieces turn a sixth of a circle at a time. The board
// computes which neighbours are linked and when the chain turns; the class draws
// the joined outline, animates the turn and keeps an effect node on the board's
// effect layer at its place. Owned by the board node it is added to; the piece
// references point into its body, and the effect node, owned by the layer it was
// attached to, leaves that layer with the bubble.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "game/bubbles/bubble.h"

class LinkedBubble final : public Bubble {
 public:
  static constexpr int kRingPieceACount = 12;
  static constexpr int kRingPieceBCount = 18;
  static constexpr int kCentrePieceCount = 3;
  // The six neighbours, in flag order: left, right, upper left, upper right, lower left, lower right.
  static constexpr int kNeighbourCount = 6;
  using Links = std::array<bool, kNeighbourCount>;

  static LinkedBubble* create();
  ~LinkedBubble() override;
  bool init() override;
  // The base update; then the effect node follows the bubble.
  void update(float dt) override;
  const char* getTypeName() const override { return "LinkedBubble"; }

  // The look with links: the base look, then the ring pieces that the set of
  // linked neighbours and the step call for, and one centre piece.
  void updateLinks(const Links& links);
  // Adds the effect layout to the layer, at the bubble's place and scale; only once.
  void attachEffectTo(engine::Node* layer);
  // One turn by the step: the centre pieces turn to the new angle and the inner
  // ring's pieces move on by one place, each keeping its own visibility.
  void playAnimation();

  // Turning step in sixths of a circle, -1 or 1; the factories set it.
  std::int32_t step = 1;
  // Accumulated turn of the centre pieces in degrees; a remainder, so it can be negative.
  std::int32_t angle = 0;
  std::array<engine::RefPtr<engine::Node>, kRingPieceACount> ringPiecesA;
  std::array<engine::RefPtr<engine::Node>, kRingPieceBCount> ringPiecesB;
  // Each inner ring place's rotation (whole degrees) and position as the body was made.
  std::array<std::int32_t, kRingPieceBCount> ringRestRotations{};
  std::array<engine::Vec2, kRingPieceBCount> ringRestPositions{};
  std::array<engine::RefPtr<engine::Node>, kCentrePieceCount> centrePieces;
  engine::RefPtr<engine::Node> effectNode;
};
