// The level start that the play board and the level editor's board share: the
// chosen pre-level boosters in the order items 6, 5, 4, 3 with their pauses,
// then the one won by video; and the boosters' own effects on picked plain
// bubbles (three special bubbles, glowworms, lightning strikes).
#pragma once

#include <functional>
#include <optional>

#include "engine/core/geometry.h"
#include "game/board/board_cell.h"

namespace engine {
class Node;
}
class Bubble;

// One chosen booster: its selection index (items 3..6 are 0..3), its item, the
// pause before the next step, and whether it applies (won by video, or one was owned and used).
struct LevelStartBooster {
  int flag = 0;
  int item = 0;
  float pause = 0;
  bool byVideo = false;
  bool applies = false;
};
// Each step of the sequence runs this long after the pause before it.
inline constexpr float kLevelStartStepLag = 0.1f;
inline constexpr int kBoosterStrikes = 3;
inline constexpr int kBoosterGlowworms = 3;
inline constexpr int kBoosterShots = 3;
// The next chosen booster, its selection cleared and (unless won by video) one item used; none when nothing is chosen.
std::optional<LevelStartBooster> takeChosenBooster(int& videoBoosterFlag);
// The video-won booster becomes its selection (and videoBoosterFlag, so it uses no item);
// the video booster is cleared. False when none was won. A value outside the four selects nothing.
bool takeVideoBooster(int& videoBoosterFlag);

// Where a board's start boosters play: the board layer the effect layers go on,
// the bubble layer cells sit on, and the board's steps they use.
struct StartBoosterStage {
  engine::Node* board = nullptr;
  engine::Node* bubbleLayer = nullptr;
  // A random plain normal bubble of the visible rows, reserved; null when none is left.
  std::function<Bubble*()> pick;
  // The new bubble takes the cell (added to the bubble layer, the old node removed).
  std::function<void(PlateIdx, Bubble*)> put;
  // The board's cell centres on the bubble layer, and the bubble a cell holds.
  std::function<engine::Vec2(PlateIdx)> cellCentre;
  std::function<Bubble*(PlateIdx)> at;
};
// Three picked plain bubbles (all picked at once) become a big bomb, a water ball and a prop, one after the other.
void addThreeBoosterBubbles(const StartBoosterStage& stage);
// Up to count picked plain bubbles get glowworms; for a count below 1 nothing happens at all.
void addBoosterGlowworms(const StartBoosterStage& stage, int count);
// What each strike of the lightning does on its board: clear the marks, remove
// the struck cell's colour group (returning the removal time) and, after the last, finish.
struct LightningStage {
  StartBoosterStage start;
  std::function<void()> clearMarks;
  std::function<float(PlateIdx)> popGroup;
  std::function<void(float removal)> afterLast;
  std::function<void(bool)> setTouchable;
};
// Strikes 1/3 s apart from 1/3 s in, each at a picked plain bubble; its group
// pops 0.3833 s after the strike. A strike without a bubble does nothing; the
// effect layer goes after the last strike.
void playLightningStrikes(const LightningStage& stage, int strikes);
