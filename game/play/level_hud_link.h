// The board HUD of both boards over the level HUD, the shots counter and the
// star meter. A board keeps one beside its HUD members, which it may set or
// replace at any time: the link reads them at each call.
#pragma once

#include "engine/core/ref.h"
#include "game/board/board_hud.h"

class LayerLevelHud;
class NodeShotsCounter;

class LevelHudLink final : public BoardHud {
 public:
  LevelHudLink(const engine::RefPtr<LayerLevelHud>& hud, const engine::RefPtr<NodeShotsCounter>& shotsCounter)
      : hud_(hud), shotsCounter_(shotsCounter) {}

  bool hasHud() const override;
  engine::Vec2 coinIconWorldPosition() const override;
  engine::Vec2 goalIconWorldPosition() const override;
  void changeCoins(int delta) override;
  void countCoins(int delta) override;
  void countCoinsOnTheWay(int delta) override;
  void landCoins(int delta) override;
  void changeGoalCount(int delta) override;
  void addStarScore(int points) override;
  bool hasShotsCounter() const override;
  engine::Vec2 shotsCountWorldPosition(engine::Vec2 fallback) const override;
  void changeShotsLeft(int delta, bool plain) override;

 private:
  const engine::RefPtr<LayerLevelHud>& hud_;
  const engine::RefPtr<NodeShotsCounter>& shotsCounter_;
};
