// The shot landing's rules both boards share: how the bubbles around the landing
// cell react to the shot (one kind table with a column per board), and what a
// landing that started no removal does with its answer. A board hands in its
// grid, its rule values and the scene steps the reactions call.
#pragma once

#include <functional>

#include "game/board/board_rules.h"
#include "game/bubbles/bubble_types.h"

class Bubble;
class CrackingBubble;

// The answers of the contact reactions.
inline constexpr int kContactNothing = 0;
inline constexpr int kContactTriggered = 1;
// The shot bursts: the last reacting neighbour had thorns.
inline constexpr int kContactSpiked = -1;
// The shot takes its colour group with it.
inline constexpr int kContactPopsItsColour = -2;
// The play board's landing checks: a black hole swallowed the shot, a man-eater ate it.
inline constexpr int kContactSwallowed = -3;
inline constexpr int kContactEaten = -4;

// How a neighbour of the landing cell reacts to the shot.
enum class Contact : unsigned char {
  // No reaction of its own: a real shot washes off its dirt, or moves its alien monster where the board has them.
  Plain,
  // Its area marker goes off (the board's marker for the kind).
  Area,
  // A colour bottle takes the shot's colour, then its marker goes off.
  Bottle,
  // It goes with the removal.
  Goes,
  // It goes with the removal and the shot bursts.
  GoesAndSpikes,
  // The shot bursts.
  Spikes,
  // The shot bursts while its thorns are out.
  SpikesWhenOut,
  // It goes with the removal and the shot takes its colour group.
  PopsShotColour,
  // A real shot cracks it; the third crack marks it.
  Cracks,
  // A paint pot of the shot's colour (or hit by a rainbow) goes; another colour is repainted by a real shot.
  Paint,
  // A real shot sets the bee off: marked as an area, its targets marked.
  Bee,
  // The broom is marked as an area; a real shot also marks its sweep.
  Broom,
};

// A kind's reaction on each board.
struct ContactRow {
  BubbleTypes kind;
  Contact play;
  Contact editor;
};
// The row of the kind; null for a kind with no reaction of its own on either board.
const ContactRow* contactRow(int kind);

// Where the boards' landing contacts differ besides the kind table.
struct ContactRule {
  // The kind table's column of the board.
  Contact ContactRow::*column;
  // Which neighbours do not react: a rotor's shield and a caught tibbo stop them,
  // and every touch-blocked bubble (ice, bee cells, a tied rope), or only a tied rope.
  bool rotorShieldStops;
  bool caughtTibboStops;
  bool touchBlockedStops;
  // The bottle takes the colour of the shot (when there is one), or of the landing cell's bubble.
  bool bottleTakesShotColour;
  // A real shot's matching paint pot turns the area around it to glass.
  bool paintCrystallises;
  // A pot whose redraws found only its own colour stays as it is (else it is repainted with it).
  bool paintKeepsFailedDraw;
  // A real shot moves the alien monster of a plain neighbour without dirt.
  bool movesAlienMonsters;
  // The helmets around the landing cell open, in the preview too.
  bool opensHelmets;
};
inline constexpr ContactRule kPlayContactRule{.column = &ContactRow::play,
                                              .rotorShieldStops = true,
                                              .caughtTibboStops = true,
                                              .touchBlockedStops = true,
                                              .bottleTakesShotColour = true,
                                              .paintCrystallises = true,
                                              .paintKeepsFailedDraw = true,
                                              .movesAlienMonsters = true,
                                              .opensHelmets = true};
inline constexpr ContactRule kEditorContactRule{.column = &ContactRow::editor,
                                                .rotorShieldStops = false,
                                                .caughtTibboStops = false,
                                                .touchBlockedStops = false,
                                                .bottleTakesShotColour = false,
                                                .paintCrystallises = false,
                                                .paintKeepsFailedDraw = false,
                                                .movesAlienMonsters = false,
                                                .opensHelmets = false};

// The scene steps the contact reactions call; the default ones are for steps
// only some boards' rules ask for.
class ContactSteps {
 public:
  ContactSteps() = default;
  ContactSteps(const ContactSteps&) = delete;
  ContactSteps& operator=(const ContactSteps&) = delete;
  virtual ~ContactSteps() = default;
  // The kind's area marker from the cell, with delay 0.
  virtual void markArea(BubbleTypes kind, PlateIdx cell) = 0;
  // A new colour for a paint pot, from the board's level colours.
  virtual BubbleColors drawPaintColour() = 0;
  // A cracked bubble passes its crack along its plank, after all neighbours.
  virtual void crackChain(CrackingBubble* cracking) = 0;
  virtual bool isShieldedByRotor(const Bubble& bubble) const;
  virtual void crystalliseAround(PlateIdx cell, BubbleColors colour);
  virtual void moveAlienMonster(Bubble* bubble);
  virtual void openHelmetsAround(PlateIdx cell);
};

// The reactions of the neighbours of the landing cell, in neighbour order; each
// reacting neighbour overwrites the answer, so a thorn bubble then a bomb answer
// 1 and a bomb then a thorn bubble -1. The shot may be null (the aim preview
// without a shot); real is false for the preview, which cracks, repaints, washes
// and moves nothing.
int reactToLanding(const GridView& view, const ContactRule& rule, ContactSteps& steps, Bubble* shot, PlateIdx cell,
                   bool real);

// --- A landing that started no removal -------------------------------------------

// What the landing's answer marks when no removal started.
enum class MissMarks : unsigned char { Nothing, ShotColourGroup, Shot };
struct LandingMiss {
  int answer;
  const char* sound;  // null: none
  MissMarks marks;
  // The marks are removed (and the removal goes on with the turn).
  bool removes;
  // The marks are cleared right after the removal has started.
  bool clearsAfterRemoval;
  // The shot shows it missed.
  bool showsMiss;
};
// The row of the answer; null for an answer that does nothing.
const LandingMiss* landingMiss(int answer);

// The board's steps for a miss.
struct MissSteps {
  std::function<void()> markShotColourGroup;
  std::function<void()> removeMarked;
  std::function<void()> clearMarks;
};
// Plays the answer's row: its sound, its marks, the removal or the shot's miss
// effect. True when a removal started, which carries the turn on.
bool playLandingMiss(int answer, Bubble& shot, const MissSteps& steps);
