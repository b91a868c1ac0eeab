// The small view of a board that the popups, the HUD, the booster bar and the
// rewards shown by both the play scene and the level editor's scene use. Both
// boards implement it and hand themselves to the nodes they open; those keep a
// plain pointer, as the board's scene owns them and outlives none of them.
#pragma once

class LayerLevelHud;

class BoardInterface {
 public:
  BoardInterface() = default;
  BoardInterface(const BoardInterface&) = delete;
  BoardInterface& operator=(const BoardInterface&) = delete;
  virtual ~BoardInterface() = default;

  // Extra shots fly in; each one that arrives counts on the shots counter.
  virtual void addExtraBubbles(int count) = 0;
  // Arms a special ball of the booster bar (an index as the cannon's special
  // ball names it); a bought ball is paid when it is shot, a given one never.
  virtual void useBooster(int index, bool bought) = 0;
  // Takes the armed ball back out of the cannon.
  virtual void cancelSpecialBall() = 0;
  // The lock: the level's goal is met, so no jar or booster arms a ball any more.
  virtual bool goalIsMet() const = 0;
  // The goals still to meet (the lose analytics' share of the level).
  virtual int goalsToMeet() const = 0;
  // The level-win popup, once.
  virtual void showLevelWin() = 0;
  // The board's HUD; null before it is built.
  virtual LayerLevelHud* levelHud() const = 0;
};
