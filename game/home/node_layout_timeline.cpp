/*
 * Runs two kinds of burst effect, both of which load a layout under themselves, read parameters
 * from its piece holder and give each piece its own action. One kind measures all pieces first and
 * throws them outward; the other plays the layout's timeline and changes just scale, turn and
 * opacity. Random draws make the pieces differ. A piece removes itself when its own action ends,
 * while the effect node goes on a separate timer. With no layout or holder there are no pieces and
 * default parameters, and the effect still removes itself.
 */
#include "game/home/node_layout_timeline.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/actions/action_ease.h"
#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_look.h"
#include "engine/actions/action_move.h"
#include "engine/actions/action_sequence.h"
#include "engine/actions/action_spawn.h"
#include "engine/actions/action_transform.h"
#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "engine/system/random.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/number_text.h"
#include "game/core/split_string.h"

namespace {

constexpr int kSlotPieceHolder = 96;
constexpr std::size_t kShortestProperty = 3;
// Pieces run up to 5 * 0.05 = 0.25 s longer than the burst's own time, so 0.3 s lets the slowest
// finish before the effect goes. A larger random extra needs a larger value here.
constexpr float kRemoveAfter = 0.3f;
constexpr int kOnceLastFrame = 60;

int randomDraw() { return engine::Random::next(); }

// Puts the layout under the effect and the effect under parent; the piece holder, or null.
engine::Node* loadLayout(engine::Node* effect, const std::string& file, engine::Node* parent, engine::Node*& layout) {
  layout = engine::LayoutReader::createNode(file);
  if (layout) effect->addChild(layout, 0);
  // The effect joins the parent even when the layout failed to load; it then just waits for its
  // removal.
  if (parent) parent->addChild(effect);
  return layout ? childBySlot(layout, kSlotPieceHolder) : nullptr;
}

// The per-piece start look and the scale, turn and fade that end with its removal.
engine::FiniteTimeAction* scatterLook(engine::Node* piece, const BurstParams& params, float duration) {
  // With the default start of 30 this is 0.15 plus 0 to 0.2 in steps of 0.05.
  piece->setScale(params.startScale() + static_cast<float>(randomDraw() % 5) * 0.05f);
  piece->setRotation(static_cast<float>(randomDraw() % 360));
  // A non-negative draw gives 128 to 254, so pieces start at least half opaque.
  piece->setOpacity(static_cast<std::uint8_t>(128 + randomDraw() % 127));
  engine::FiniteTimeAction* scale =
      engine::ScaleTo::create(duration, params.endScale() + static_cast<float>(randomDraw() % 6) * 0.01f);
  // Turns by -500 to 450 degrees in steps of 50, counted from the random start rotation set above.
  engine::FiniteTimeAction* turn =
      engine::RotateBy::create(duration, static_cast<float>((randomDraw() % 20) * 50 - 500));
  // The three run together for the same duration, and only the fade is eased. The caller has to
  // run the result, which it follows with the piece's removal.
  return engine::Spawn::create({scale, turn, engine::EaseSineIn::create(engine::FadeTo::create(duration, 0))});
}

// Removing the effect takes its layout along. With the default time of 1 that happens after 1/60 +
// 0.3, about 0.317 s.
void removeAfter(engine::Node* effect, const BurstParams& params) {
  effect->runAction(engine::Sequence::create(engine::DelayTime::create(params.seconds() + kRemoveAfter),
                                             engine::RemoveSelf::create()));
}

std::vector<engine::Node*> piecesOf(engine::Node* holder) {
  std::vector<engine::Node*> pieces;
  if (!holder) return pieces;
  for (engine::Node* child : holder->getChildren()) pieces.push_back(child);
  return pieces;
}

}  // namespace

BurstParams readBurstParams(const std::string& property, bool withDistance) {
  BurstParams params;
  if (property.size() < kShortestProperty) return params;
  const std::vector<std::string> pieces = splitString(property, "*", false);
  if (pieces.size() < 2) return params;
  // "time*30*end*50" sets a duration of 0.5 s and an end scale of 0.5, and leaves the other
  // defaults. A last key without a value is ignored.
  for (std::size_t j = 0; j + 1 < pieces.size(); j += 2) {
    const std::string& key = pieces[j];
    const float value = static_cast<float>(wholeNumberOr(pieces[j + 1], 0.0, "layout burst property"));
    if (key == "time")
      params.time = value;
    else if (key == "start")
      params.start = value;
    else if (key == "end")
      params.end = value;
    else if (key == "distance" && withDistance)
      params.distance = value;
  }
  return params;
}

NodeLayoutTimeline* NodeLayoutTimeline::create() { return engine::createAutoreleased<NodeLayoutTimeline>(); }

void NodeLayoutTimeline::load(const std::string& layoutFile, engine::Node* parent) {
  engine::Node* layout = nullptr;
  engine::Node* holder = loadLayout(this, layoutFile, parent, layout);
  const BurstParams params = readBurstParams(holder ? holder->getCustomProperty() : std::string(), true);
  const std::vector<engine::Node*> pieces = piecesOf(holder);
  std::vector<int> reaches;
  int farthest = 0;
  // A first pass measures all the pieces, because the throw of each one depends on the farthest.
  for (engine::Node* piece : pieces) {
    // Coordinates are cut to whole points, and the squares are formed in 64 bits so that large
    // positions do not overflow.
    const long long x = static_cast<int>(piece->getPositionX());
    const long long y = static_cast<int>(piece->getPositionY());
    const int d = static_cast<int>(std::sqrt(static_cast<double>(x * x + y * y)));
    reaches.push_back(d);
    farthest = std::max(farthest, d);
  }
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    engine::Node* piece = pieces[i];
    const int d = reaches[i];
    // Whole-number division that favours pieces near the origin: with the farthest at 100, a piece
    // at 30 gets 3 and the farthest gets 1. A piece at distance 0 gets 0, which also avoids
    // dividing by zero.
    const int q = d == 0 ? 0 : farthest / d;
    // With a distance of 50, the piece at 30 reaches 30 + 3 * 0.8 * 50 = 150 and the one at 100
    // reaches 140, so inner pieces can overtake outer ones.
    const int reach = static_cast<int>(static_cast<float>(d) + static_cast<float>(q) * 0.8f * params.distance);
    const float angle = std::atan2(piece->getPositionY(), piece->getPositionX());
    // Each axis gets its own factor from 0.5 to 0.9, which shortens the throw and bends it a
    // little off the piece's angle.
    const float spreadX = static_cast<float>(randomDraw() % 5) * 0.1f + 0.5f;
    const float spreadY = static_cast<float>(randomDraw() % 5) * 0.1f + 0.5f;
    const engine::Vec2 target(spreadX * static_cast<float>(reach) * std::cos(angle),
                              spreadY * static_cast<float>(reach) * std::sin(angle));
    const float duration = params.seconds() + static_cast<float>(randomDraw() % 6) * 0.05f;
    engine::FiniteTimeAction* look = scatterLook(piece, params, duration);
    piece->runAction(engine::Sequence::create(engine::Spawn::create({engine::MoveTo::create(duration, target), look}),
                                              engine::RemoveSelf::create()));
  }
  removeAfter(this, params);
}

NodeLayoutTimelineOnce* NodeLayoutTimelineOnce::create() {
  return engine::createAutoreleased<NodeLayoutTimelineOnce>();
}

void NodeLayoutTimelineOnce::load(const std::string& layoutFile, engine::Node* parent) {
  engine::Node* layout = nullptr;
  engine::Node* holder = loadLayout(this, layoutFile, parent, layout);
  if (layout) {
    if (engine::Timeline* timeline = engine::LayoutReader::createTimeline(layoutFile)) {
      timeline->runOn(layout);
      timeline->play(0, kOnceLastFrame, false);
    }
  }
  // The "distance" key is not read here, because these pieces are not moved.
  const BurstParams params = readBurstParams(holder ? holder->getCustomProperty() : std::string(), false);
  for (engine::Node* piece : piecesOf(holder)) {
    const float duration = params.seconds() + static_cast<float>(randomDraw() % 6) * 0.05f;
    piece->runAction(engine::Sequence::create(scatterLook(piece, params, duration), engine::RemoveSelf::create()));
  }
  // The effect's life follows the burst's time, not the length of the timeline started above.
  removeAfter(this, params);
}
