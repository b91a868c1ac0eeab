#include "game/bubbles/kinds/linked_bubble.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/actions/actions.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/bubbles/kinds/kind_body.h"
#include "game/core/name_table.h"

namespace {

constexpr int kBodySlot = 222;
constexpr KindTimelinePlay kBodyPlay{0, 0, KindTimelinePlay::Mode::Hold};
constexpr int kRingPieceANameSlot = 224;
constexpr int kRingPieceBNameSlot = 225;
constexpr int kCentrePieceNameSlot = 226;
constexpr int kEffectSlot = 227;
constexpr int kTurnDegrees = 60;
constexpr int kFullTurn = 360;
constexpr float kTurnSeconds = 0.33f;
// The centre pieces: turning one way, turning the other way, and the straight bar.
constexpr int kCentreStepMinus = 0;
constexpr int kCentreStepPlus = 1;
constexpr int kCentreStraight = 2;

// --- Which pieces a set of links shows ----------------------------------------

constexpr std::uint32_t bit(int piece) { return 1u << piece; }
constexpr std::uint32_t bits(int first, int last) {
  std::uint32_t mask = 0;
  for (int piece = first; piece <= last; ++piece) mask |= bit(piece);
  return mask;
}
// The set of linked neighbours, by their flag numbers 1 to 6.
template <typename... Flags>
constexpr std::uint32_t linked(Flags... flags) {
  return (0u | ... | bit(flags - 1));
}

struct LinkPieces {
  std::uint32_t links;
  std::uint32_t ringA;
  std::uint32_t ringBStepMinus;
  std::uint32_t ringBStepPlus;
  bool straight;  // the straight pairs show centre piece 2; the rest the piece of the step
};

// A set of links not listed shows no ring piece at all. The inner ring of a step +1
// bubble sits one place back from that of a step -1 bubble, so each row's step +1
// pieces are its step -1 pieces moved back by one.
constexpr LinkPieces kLinkPieces[] = {
    {linked(), bits(0, 11), bits(0, 17), bits(0, 17), false},
    {linked(1), bits(0, 4), bits(1, 11), bits(0, 10), false},
    {linked(2), bit(0) | bits(4, 7), bits(0, 2) | bits(10, 17), bits(0, 1) | bits(9, 17), false},
    {linked(1, 2), bit(0) | bit(4), bits(1, 2) | bits(10, 11), bits(0, 1) | bits(9, 10), true},
    {linked(3), bits(2, 5) | bit(8) | bit(10), bits(4, 14), bits(3, 13), false},
    {linked(1, 3), bits(2, 4) | bit(8), bits(4, 11), bits(3, 10), false},
    {linked(2, 3), bits(4, 5) | bit(10), bits(10, 14), bits(9, 13), false},
    {linked(4), bits(3, 6) | bit(9) | bit(11), bits(7, 17), bits(6, 16), false},
    {linked(1, 4), bits(3, 4) | bit(9), bits(7, 11), bits(6, 10), false},
    {linked(2, 4), bits(4, 6) | bit(11), bits(10, 17), bits(9, 16), false},
    {linked(3, 4), bits(3, 5) | bits(9, 10), bits(7, 14), bits(6, 13), false},
    {linked(1, 3, 4), bits(3, 4) | bit(9), bits(7, 11), bits(6, 10), false},
    {linked(2, 3, 4), bits(4, 5) | bit(10), bits(10, 14), bits(9, 13), false},
    {linked(5), bits(0, 2) | bit(7) | bit(9) | bit(11), bits(0, 8) | bits(16, 17), bits(0, 7) | bits(15, 17), false},
    {linked(1, 5), bits(0, 2) | bit(9), bits(1, 8), bits(0, 7), false},
    {linked(2, 5), bit(0) | bit(7) | bit(11), bits(0, 2) | bits(16, 17), bits(0, 1) | bits(15, 17), false},
    {linked(3, 5), bit(2) | bits(8, 9), bits(4, 8), bits(3, 7), false},
    {linked(1, 3, 5), bit(2) | bits(8, 9), bits(4, 8), bits(3, 7), false},
    {linked(4, 5), bit(9) | bit(11), bits(7, 8) | bits(16, 17), bits(6, 7) | bits(15, 16), true},
    {linked(6), bits(0, 1) | bits(6, 8) | bit(10), bits(0, 5) | bits(13, 17), bits(0, 4) | bits(12, 17), false},
    {linked(1, 6), bits(0, 1) | bit(8), bits(1, 5), bits(0, 4), false},
    {linked(2, 6), bit(0) | bits(6, 7) | bit(10), bits(0, 2) | bits(13, 17), bits(0, 1) | bits(12, 17), false},
    {linked(3, 6), bit(8) | bit(10), bits(4, 5) | bits(13, 14), bits(3, 4) | bits(12, 13), true},
    {linked(4, 6), bit(6) | bits(10, 11), bits(13, 17), bits(12, 16), false},
    {linked(2, 4, 6), bit(6) | bits(10, 11), bits(13, 17), bits(12, 16), false},
    {linked(5, 6), bits(0, 1) | bits(7, 8) | bit(11), bits(0, 5) | bits(16, 17), bits(0, 4) | bits(15, 17), false},
    {linked(1, 5, 6), bits(0, 1) | bit(8), bits(1, 5), bits(0, 4), false},
    {linked(2, 5, 6), bit(0) | bit(7) | bit(11), bits(0, 2) | bits(16, 17), bits(0, 1) | bits(15, 17), false},
};

constexpr LinkPieces kNoRingPieces{0, 0, 0, 0, false};

const LinkPieces& piecesFor(std::uint32_t links) {
  for (const LinkPieces& row : kLinkPieces)
    if (row.links == links) return row;
  return kNoRingPieces;
}

// --- Pieces of the body ----------------------------------------------------------

void setShown(engine::Node* node, bool shown) {
  if (node != nullptr) node->setVisible(shown);
}

template <std::size_t N>
void findPieces(const engine::Node* body, int nameSlot, std::array<engine::RefPtr<engine::Node>, N>& pieces) {
  const std::string prefix = getNameById(nameSlot);
  for (std::size_t i = 0; i < N; ++i)
    pieces[i] = body == nullptr || prefix.empty() ? nullptr : body->getChildByName(prefix + std::to_string(i));
}

template <std::size_t N>
void showPieces(std::array<engine::RefPtr<engine::Node>, N>& pieces, std::uint32_t shown) {
  for (std::size_t i = 0; i < N; ++i) setShown(pieces[i].get(), (shown & bit(static_cast<int>(i))) != 0);
}

}  // namespace

LinkedBubble* LinkedBubble::create() { return engine::createAutoreleased<LinkedBubble>(); }

LinkedBubble::~LinkedBubble() {
  // The effect lives on the board's layer, not under the bubble: it goes with the
  // bubble. A layer that is itself being taken down no longer lists it.
  if (!effectNode) return;
  engine::Node* layer = effectNode->getParent();
  if (layer == nullptr) return;
  const std::vector<engine::Node*>& onLayer = layer->getChildren();
  if (std::find(onLayer.begin(), onLayer.end(), effectNode.get()) != onLayer.end()) effectNode->removeFromParent();
}

bool LinkedBubble::init() {
  if (!Bubble::init()) return false;
  kind = static_cast<std::int32_t>(BubbleTypes::Linked);
  buildKindBody(*this, kBodySlot, kBodyPlay);
  findPieces(overlayNode.get(), kRingPieceANameSlot, ringPiecesA);
  findPieces(overlayNode.get(), kRingPieceBNameSlot, ringPiecesB);
  findPieces(overlayNode.get(), kCentrePieceNameSlot, centrePieces);
  // Rest rotations are kept in whole degrees, truncated.
  for (std::size_t i = 0; i < ringPiecesB.size(); ++i) {
    const engine::Node* piece = ringPiecesB[i].get();
    ringRestRotations[i] = piece != nullptr ? static_cast<std::int32_t>(piece->getRotation()) : 0;
    ringRestPositions[i] = piece != nullptr ? piece->getPosition() : engine::Vec2();
  }
  effectNode = nullptr;
  angle = 0;
  return true;
}

void LinkedBubble::update(float dt) {
  Bubble::update(dt);
  if (effectNode) effectNode->setPosition(getPosition());
}

void LinkedBubble::updateLinks(const Links& links) {
  Bubble::refresh();
  std::uint32_t set = 0;
  for (int flag = 0; flag < kNeighbourCount; ++flag)
    if (links[static_cast<std::size_t>(flag)]) set |= bit(flag);
  const LinkPieces& pieces = piecesFor(set);
  showPieces(ringPiecesA, pieces.ringA);
  showPieces(ringPiecesB, step == 1 ? pieces.ringBStepPlus : pieces.ringBStepMinus);
  showPieces(centrePieces, pieces.straight ? bit(kCentreStraight) : 0u);
  const engine::Node* straight = centrePieces[kCentreStraight].get();
  if (straight != nullptr && straight->isVisible()) return;
  setShown(centrePieces[step == 1 ? kCentreStepPlus : kCentreStepMinus].get(), true);
}

void LinkedBubble::attachEffectTo(engine::Node* layer) {
  if (effectNode || layer == nullptr) return;
  engine::Node* effect = createSlotLayout(kEffectSlot);
  if (effect == nullptr) return;
  effectNode = effect;
  layer->addChild(effect);
  effect->setScale(getScaleX(), getScaleY());
  effect->setPosition(getPosition());
}

void LinkedBubble::playAnimation() {
  angle = (angle + step * kTurnDegrees) % kFullTurn;
  for (const engine::RefPtr<engine::Node>& centre : centrePieces)
    if (centre) centre->runAction(engine::RotateTo::create(kTurnSeconds, static_cast<float>(angle)));

  // The pieces move on by one place: the piece at place i - step takes place i.
  const std::array<engine::RefPtr<engine::Node>, kRingPieceBCount> before = ringPiecesB;
  for (int i = 0; i < kRingPieceBCount; ++i) {
    const int from = ((i - step) % kRingPieceBCount + kRingPieceBCount) % kRingPieceBCount;
    ringPiecesB[static_cast<std::size_t>(i)] = before[static_cast<std::size_t>(from)];
  }
  for (std::size_t i = 0; i < ringPiecesB.size(); ++i) {
    engine::Node* piece = ringPiecesB[i].get();
    if (piece == nullptr) continue;
    // A refresh between this call and the start of the move may show the pieces by
    // their new places; each piece keeps the visibility it had when the turn began.
    const bool shown = piece->isVisible();
    piece->runAction(
        engine::Spawn::create(engine::CallFunc::create([piece, shown] { piece->setVisible(shown); }),
                              engine::RotateTo::create(kTurnSeconds, static_cast<float>(ringRestRotations[i])),
                              engine::MoveTo::create(kTurnSeconds, ringRestPositions[i])));
  }
}
