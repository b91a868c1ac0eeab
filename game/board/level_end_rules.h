// The level end that the play board and the level editor's board share: the
// remaining shots fly out of the cannon as bonus bubbles that pop for points
// and send coins to the HUD, the confetti from both lower corners, and the
// score file the won level leaves in the writable data folder.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {
class Node;
}
class BoardHud;

// A board's draws from its own random source.
using BoardDraw = std::function<int()>;

// Where a board's level end plays: the layer the bubbles, coins and confetti go
// on, the HUD the coins fly to (and its shots counter), the bubbles' scale and the board's draws.
struct LevelEndStage {
  engine::Node* layer = nullptr;
  BoardHud* hud = nullptr;
  float bubbleScale = 1.0f;
  BoardDraw draw;
};

// Each shot left is worth this many points, and twice these coins (at launch and on arrival).
inline constexpr int kLevelEndPointsPerShot = 500;
inline constexpr int kLevelEndCoinsPerLaunch = 10;
inline constexpr int kLevelEndCoinsPerArrival = 10;

// The bonus bubbles' target points: the nine named points of the odd-level layout
// for 9 shots or more on an odd level, else every child of the other layout. Empty when the layout is missing.
std::vector<engine::Vec2> levelEndTargets(int shotsLeft, int level);
// The file name of a level's score file: "level_" and the level number.
std::string levelScoreFileName(int level);
// Writes "STARS 100/200/" and the score to the level's score file below the
// writable data folder; false, logged, when it cannot be written.
bool writeLevelScoreFile(int level, int score);
// The bonus bubbles, one per shot left (the last created starts first), from the
// cannon: each takes a shot off the counter at launch, flies to its target point
// (or pops at the cannon when there is none), pops for the points and sends a coin.
// Returns how long the board waits after the launch before the win flow.
float launchLevelEndBubbles(const LevelEndStage& stage, int shotsLeft, int level, const engine::Vec2& cannon);
// One bonus bubble's pop at a point: points, the burst and a coin flying to the HUD.
void popLevelEndBubble(const LevelEndStage& stage, const engine::Vec2& at);
// A coin's trail: a streak and two particle systems following it to the point.
void startCoinTrail(engine::Node* layer, const engine::Vec2& from, const engine::Vec2& to, float seconds);
// 70 pairs of confetti pieces, bursting from both lower corners towards the middle and falling.
void playLevelEndConfetti(engine::Node* layer, const BoardDraw& draw);

// --- Goal count ------------------------------------------------------------------------

struct GridView;
class Bubble;
struct PlateIdx;
// The cone blaster's lower half at a count: a big cone blaster gives the free
// cells below it the tail kind; a tail without a cone blaster above it becomes an empty cell.
void settleConeBlasterCells(const GridView& view, PlateIdx cell, Bubble& bubble);
