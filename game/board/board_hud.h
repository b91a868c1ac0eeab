// What the steps both boards share show on their board's HUD: the level's
// coins, the goal counter, the star meter and the shots counter. Each board
// fills in one over its own HUD nodes and hands it to those steps, so the
// board's rules never include the play scene's HUD classes.
#pragma once

#include "engine/core/geometry.h"

class BoardHud {
 public:
  BoardHud() = default;
  BoardHud(const BoardHud&) = delete;
  BoardHud& operator=(const BoardHud&) = delete;
  virtual ~BoardHud() = default;

  // The board shows a HUD; a bare board (a test's, a level that built none) has none.
  virtual bool hasHud() const = 0;
  // The HUD's coin and goal icons in world coordinates; the origin without a HUD.
  virtual engine::Vec2 coinIconWorldPosition() const = 0;
  virtual engine::Vec2 goalIconWorldPosition() const = 0;
  // The level's coins += delta, shown on the HUD.
  virtual void changeCoins(int delta) = 0;
  // The level's coins += delta, not shown yet.
  virtual void countCoins(int delta) = 0;
  // The level's coins += delta now, as a coin sets off; the HUD shows them when
  // landCoins says they arrived. A win paid before they land still counts them.
  virtual void countCoinsOnTheWay(int delta) = 0;
  // Coins counted on their way have arrived: the HUD shows them.
  virtual void landCoins(int delta) = 0;
  // The goal counter += delta; nothing without a HUD.
  virtual void changeGoalCount(int delta) = 0;
  // The star meter's score += points.
  virtual void addStarScore(int points) = 0;
  // The shots counter: whether the board has one, its count's world point (the
  // fallback without one) and a change of the shots left.
  virtual bool hasShotsCounter() const = 0;
  virtual engine::Vec2 shotsCountWorldPosition(engine::Vec2 fallback) const = 0;
  virtual void changeShotsLeft(int delta, bool plain) = 0;
};
