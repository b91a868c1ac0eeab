// The shot's flight as the play board and the level editor's board both fly it:
// its speed and squeeze, its turn and tag, the trail of sparkles along each
// segment, and the landing wobble of the bubbles around the cell.
#pragma once

#include <functional>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "game/board/board_rules.h"

// Points a second, and the squeeze across the flight's way.
inline constexpr float kShotSpeed = 2000;
inline constexpr float kFlightSqueeze = 0.8f;
// The rings the landing wobble moves.
inline constexpr int kWobbleRings = 4;

// Where a special ball's landing shows: the effect layer at the shot's place, and
// the board layer that takes the bird ball's ribbon at (360, boardHeight - 500).
struct SpecialBallStage {
  engine::Node* effects = nullptr;
  engine::Node* board = nullptr;
  engine::Vec2 at;
  float scale = 1;
  bool oddRow = false;  // the green ball's effect is mirrored on odd rows
  float boardHeight = 0;
};
// The sound and the effect of a special ball of the kind (4 to 9) that has landed; other kinds show nothing.
void playSpecialBallLanding(int kind, const SpecialBallStage& stage);

// Radians of a way to the node's clockwise degrees, with the constant the boards have always used.
float flightRotation(float radians);
// The tag the last segment leaves on the shot: its way in hundredths of a radian.
int flightTag(float radians);
// One sparkle every 10 points of the segment from `from` to `to` on `parent`,
// each shown as the shot passes and faded out; five draws a sparkle.
void playShotTrail(engine::Node* parent, engine::Vec2 from, engine::Vec2 to, const std::function<int()>& draw);
// How many samples a segment of this length takes: one every 10 points, bounded for a broken path.
int flightSampleCount(float length);
// A point spread around the origin by the C library generator, within -spread/2 .. spread/2 - 1 on
// each axis; x is drawn before y, so that a replay draws the same on every compiler.
engine::Vec2 randomSpread(int spread);
// The four eased moves of a bubble on a ring (0 to 4) of the wobble, pushed along
// the angle (radians): out, back past its place, out a little and home; they add up to nothing.
std::vector<engine::FiniteTimeAction*> wobbleMoves(int ring, float angle);

// What a shot picks up on its way: the kinds it takes out of the grid as it
// passes within a cell of them, and whether a colour token on its second rope
// stays. Each board has its own row.
struct PassThroughPickUps {
  std::vector<BubbleTypes> kinds;
  bool secondRopeTokenStays = false;
  bool takes(const Bubble& bubble) const;
};
// The play board takes leaves, fragile bubbles and colour tokens not on their second rope.
extern const PassThroughPickUps kPlayPassThrough;
// The editor board takes leaves and every colour token.
extern const PassThroughPickUps kEditorPassThrough;
// Samples the segment from `from` to `to` one every 10 points and takes each
// unmarked bubble of the rule's kinds that lies under a sample or beside it and
// less than `reach` from it: it is reserved (mark -2) and handed to `take` with
// the sample's share of the segment (0 at `from`), in the order the shot meets them.
void takePassedBubbles(const GridView& view, const CellGeometry& cells, engine::Vec2 from, engine::Vec2 to, float reach,
                       const PassThroughPickUps& rule, const std::function<void(PlateIdx, Bubble*, float)>& take);
