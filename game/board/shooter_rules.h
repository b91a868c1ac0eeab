// The shooter's rules both boards share: the chance of a helpful colour
// by level and replays, the pick of the next colour, the best colours to shoot
// now, the sweep for the bubbles a shot can reach, and the armed ball's cost and shot bubble. Where the boards differ,
// a rule value says which way; each board passes its one constant.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "game/board/board_rules.h"
#include "game/bubbles/bubble_types.h"

// The chance in percent that a next colour is a helpful one: 100 at level 0
// down to 60, 40 and 30 at levels 100, 200 and 300, 20, 10 and 0 from levels
// 1000, 2000 and 3000; each replay from the second adds 10, 8, 6 or 3 by band.
int shooterHelpChance(int level, int playTimes);

// The next shooter colour: the level's fixed queue first (levelColour, already
// drawn, is then unused), else by one draw against the chance one of the best
// colours (the top one, or by two more draws any of them), else levelColour.
BubbleColors pickShooterColour(int chance, BubbleColors levelColour, const std::function<int()>& draw,
                               const std::function<std::vector<BubbleColors>()>& bestColours);

// The best colours to shoot now, from the reachable targets in order: each
// target's value (its group with what would fall, 0 next to a kind-26 bubble)
// decides the top colour, the former top moving down to second; a shot that
// frees a netted bubble lower than any before is the best there is. value marks
// the group it counts; clearMarks runs before each target and at the end.
std::vector<BubbleColors> bestShotColours(const GridView& view, int lowestRowCount, const std::vector<Bubble*>& targets,
                                          const std::function<int(Bubble*)>& value,
                                          const std::function<void()>& clearMarks);

// How a board's reach sweep for targets differs from the other's.
struct ReachTargetsRule {
  // Sideways steps over 20 points are halved on rays to either side, or to the right only.
  bool halveBothWays;
  // A bubble a ray meets is listed once, unmarked and unshielded by a rotor, or at every ray that meets it.
  bool listEachBubbleOnce;
};
inline constexpr ReachTargetsRule kPlayReachTargets{true, true};
inline constexpr ReachTargetsRule kEditorReachTargets{false, false};

// 650 rays of up to 100 steps 20 points high from the cannon, mirrored at the
// side walls, up to firstRowY (or the screen's top, topLimit): the free cells
// they cross get mark 0; the removable coloured bubbles they meet first are the
// hits. The result is each hit that has a free cell so marked next to it. The
// marks stay. Every mark is cleared first.
struct ReachTargetsSweep {
  engine::Vec2 cannon;
  float width = 720;
  float firstRowY = 0;
  float topLimit = 1280;
  float belowGrid = -1.0e9f;
  // Above this height no point maps to a valid cell: a ray ends there.
  float aboveGrid = 1.0e9f;
};
std::vector<Bubble*> findReachableTargets(const ReachTargetsRule& rule, const GridView& view,
                                          const CellGeometry& geometry, const ReachTargetsSweep& sweep,
                                          const std::function<bool(const Bubble*)>& shieldedByRotor);

// The sweep's rays as the cells their steps fall in, each traced only as far
// as a walk has needed so far: the steps off the walls and at or above
// belowGrid, up to aboveGrid, a step in the same cell as the one before (on the same side of the
// top line) left out, as it changes nothing. The cells follow from the rule,
// the sweep and the geometry alone, so a board may keep the rays while those
// stay the same.
class ReachRays {
 public:
  struct Crossing {
    PlateIdx cell;
    // At or above firstRowY or topLimit: the ray ends at the first such cell in the grid.
    bool atTop;
  };
  // Rays that are kept hold every ray's cells; else only the ray in hand, for a single walk.
  ReachRays(const ReachTargetsRule& rule, const ReachTargetsSweep& sweep, bool kept) : kept_(kept) {
    reset(rule, sweep);
  }
  // Forgets every traced cell (keeping the room for them) and starts over with this rule and sweep.
  void reset(const ReachTargetsRule& rule, const ReachTargetsSweep& sweep);
  const ReachTargetsSweep& sweep() const { return sweep_; }
  static int rayCount();
  // The ray's crossings traced so far.
  const std::vector<Crossing>& traced(int ray) { return rayAt(ray).crossings; }
  // Hands the ray's crossings in order to visit (a function of a Crossing that
  // returns true to stop), tracing the ray on through geometry where the known
  // ones end, until visit stops or the ray ends. Defined beside the sweep, its one user.
  template <typename Visit>
  void walk(int ray, const CellGeometry& geometry, const Visit& visit);

 private:
  struct Ray {
    std::vector<Crossing> crossings;
    float offsetX = 0;
    float offsetY = 0;
    float stepX = 0;
    float stepY = 0;
    int steps = 0;
  };
  void startRay(Ray& ray, int index) const;
  // Traces the ray on to its next crossing, the cell of a point from cellOf; false at the ray's end.
  template <typename CellOf>
  bool traceOn(Ray& ray, const CellOf& cellOf) const;
  // walk with the cell look-up chosen once for the ray.
  template <typename CellOf, typename Visit>
  void walkWith(int ray, const CellOf& cellOf, const Visit& visit);
  Ray& rayAt(int index) {
    if (kept_) return rays_[static_cast<std::size_t>(index)];
    if (rayInSlot_ != index) {
      startRay(rays_[0], index);
      rayInSlot_ = index;
    }
    return rays_[0];
  }

  bool kept_;
  ReachTargetsSweep sweep_;
  bool halveBothWays_ = true;
  std::vector<Ray> rays_;
  // Without keeping, the ray the one slot holds.
  int rayInSlot_ = -1;
};
// findReachableTargets over rays kept from before (or new ones), tracing them on where needed.
std::vector<Bubble*> findReachableTargets(const ReachTargetsRule& rule, const GridView& view,
                                          const CellGeometry& geometry, ReachRays& rays,
                                          const std::function<bool(const Bubble*)>& shieldedByRotor);

// --- The armed special ball ------------------------------------------------------------

// The bubble the armed ball flies as (kinds 6, 7, 9, 4, 5, 8); null with no ball armed or for the blue ball.
Bubble* createArmedBallBubble(ArmedBall ball);

// Chameleon bubbles (normal bubbles with attachment 17) in play, in up to `rows`
// rows from the lowest filled one up, take the colour, each with its change effect.
void recolourChameleonBubbles(const GridView& view, int lowestRowCount, int rows, BubbleColors colour);
