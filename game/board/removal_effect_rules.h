// The removal effects' kind tables that the play board and the level editor's
// board share: a kind whose removal is one sound and one layout effect, or one
// sound and a timeline effect of a name-table slot. The editor's table differs
// for a few kinds; a board value says which one is read.
#pragma once

#include <functional>
#include <string>

#include "engine/core/geometry.h"
#include "game/bubbles/bubble_types.h"

namespace engine {
class Node;
}
class BoardHud;
class Bubble;
class LineBlasterBubble;

enum class RemovalBoard { Play, Editor };

// A kind whose removal is one sound and one layout effect.
struct RemovalLayoutRow {
  BubbleTypes kind;
  const char* sound;   // null: none
  const char* layout;  // null: the layout of the name-table slot
  int slot;
  int frames;
  bool soundAfter;
};
// A kind whose removal is one sound and a timeline effect of a name-table slot.
struct RemovalTimelineRow {
  BubbleTypes kind;
  const char* sound;
  int slot;
  int lastFrame;
  float seconds;
};
// The row of the kind for the board; null when its removal is not a plain layout effect there.
const RemovalLayoutRow* removalLayoutRow(int kind, RemovalBoard board);
// The timeline row of the kind (the same on both boards); null when none.
const RemovalTimelineRow* removalTimelineRow(int kind);
// A kind whose removal is one sound and a skeleton effect.
struct RemovalSkeletonRow {
  BubbleTypes kind;
  const char* sound;
  const char* file;  // without ".skel" / ".atlas"
  const char* animation;
  float seconds;
  float timeScale;
};
// The skeleton row of the kind for the board; null when none (the editor has none).
const RemovalSkeletonRow* removalSkeletonRow(int kind, RemovalBoard board);

// What a kind's removal does besides its row's effect: a step of the board's own
// scene, the plain pop (for a kind with no row), or nothing.
enum class KindRemovalStep : unsigned char {
  PlainPop,
  Nothing,
  BottleTargets,
  FlipShot,
  CountdownShots,
  PopAssist,
  JarDrain,
  SmokeCloud,
  LiveCounterNeighbours,
  LinkedEffect,
  LineBlasterBeam,
  ConeBlaster,
  PaintSplash,
  Surprise,
  ColourBurst,
  PaintGlass,
  Bubblifier,
  Missile,
  GlowwormNest,
  JarCharge,
  FairyBunch,
  BottleElves,
  IceBallShot,
  BeeFlight,
  BroomSweep,
};
// A kind's removal effect on a board: at most one of its rows, then its step.
struct KindRemovalEffect {
  const RemovalLayoutRow* layout = nullptr;
  const RemovalTimelineRow* timeline = nullptr;
  const RemovalSkeletonRow* skeleton = nullptr;
  KindRemovalStep step = KindRemovalStep::PlainPop;
};
KindRemovalEffect kindRemovalEffect(int kind, RemovalBoard board);

// --- Shots flying to the counter -----------------------------------------------------

// Where a shot sprite flies: the layer it goes on, the counter and what the board does on each arrival.
struct ShotCounterFlight {
  engine::Node* layer = nullptr;
  BoardHud* hud = nullptr;
  std::function<void()> onArrival;
};
// The world point of the counter's label (the counter itself without one); the fallback without a counter.
// A shot sprite flies to the counter's label on a curve in 0.7 s with a trail; with a
// wait it first moves out to a start spread around the point. On arrival the counter's
// label catches up, the board's arrival step runs and the landing effect plays there.
void flyShotToCounter(const ShotCounterFlight& to, engine::Vec2 from, const std::string& frame, float spriteScale,
                      float wait, const std::string& landing, float landingScale);

// A gift opens: its sound and effect, and the booster bubble a draw picks (a
// quarter each: bomb, kind-7 booster, prop, big bomb) for the board to put in its cell.
Bubble* openGiftBubble(engine::Node* effects, engine::Vec2 at, float scale, int draw);

// The line blaster's sound and beam: turned to its angle, stretched like its body, it runs
// to the blast's end point in the blast's time, plays its end and goes 0.35 s later.
void playLineBlasterBeam(engine::Node* effects, LineBlasterBubble* blaster, float scale);
// The bubble's own pop effect at its position for a second; nothing when it has none.
void playBubblePop(engine::Node* effects, Bubble* bubble, float scale);
// A chained bubble's chain takes the removal after the delay: its sound, and the bubble unmarked without its chain.
void breakChainAfter(Bubble* bubble, float delay);
// A linked bubble's link effect goes and it stops following its neighbours; other kinds are left alone.
void releaseLinkedEffect(Bubble* bubble);
