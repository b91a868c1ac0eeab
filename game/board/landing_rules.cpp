// The landing contacts' kind table and the one pass over the landing cell's
// neighbours both boards run, and the miss table of a landing that removed nothing.
#include "game/board/landing_rules.h"

#include <vector>

#include "engine/core/geometry.h"
#include "game/board/board_marks.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/colour_bottle_bubble.h"
#include "game/bubbles/kinds/cracking_bubble.h"
#include "game/bubbles/kinds/paint_bubble.h"
#include "game/bubbles/kinds/thorn_toggle_bubble.h"
#include "game/core/node_effects.h"
#include "game/core/sound.h"

namespace {

// The tibboState at which stops() passes a neighbour over, looked at only under a rule with
// caughtTibboStops.
constexpr int kTibboCaught = 2;
// A paint pot redraws its new colour this many times more while it draws its own.
constexpr int kPaintRedraws = 101;

using enum Contact;
// Kinds not listed react plainly on both boards.
constexpr ContactRow kContactRows[] = {
    {BubbleTypes::Bomb, Area, Area},
    {BubbleTypes::BigBomb, Area, Area},
    {BubbleTypes::Rainbow, Area, Plain},
    {BubbleTypes::Booster7, Area, Area},
    {BubbleTypes::Prop, Area, Area},
    {BubbleTypes::Arrow, Area, Area},
    {BubbleTypes::ColourBottle, Bottle, Bottle},
    {BubbleTypes::Crystal, Area, Area},
    {BubbleTypes::LineBlaster, Area, Area},
    {BubbleTypes::Surprise, Goes, Goes},
    {BubbleTypes::ColourBurst, Goes, Goes},
    {BubbleTypes::TouchPop, Goes, Goes},
    {BubbleTypes::Flip, Goes, Goes},
    {BubbleTypes::Worm, Goes, Goes},
    {BubbleTypes::Countdown, Goes, Goes},
    {BubbleTypes::Anchor, Goes, Goes},
    {BubbleTypes::JarDrain, Goes, Goes},
    {BubbleTypes::Smoke, Goes, Goes},
    {BubbleTypes::LiveCounter, Goes, Goes},
    {BubbleTypes::Rotor, Goes, Goes},
    {BubbleTypes::PaintSplash, Goes, Plain},
    {BubbleTypes::GlowwormNest, Goes, Plain},
    {BubbleTypes::Missile, Goes, Plain},
    {BubbleTypes::Bubblifier, Goes, Plain},
    {BubbleTypes::FairyBunch, Goes, Plain},
    {BubbleTypes::Cauldron, Goes, Plain},
    {BubbleTypes::BottleElves, Goes, Plain},
    {BubbleTypes::IceBall, Goes, Plain},
    {BubbleTypes::JarCharge, GoesAndSpikes, Plain},
    {BubbleTypes::Thorn, Spikes, Spikes},
    {BubbleTypes::Toggle, Spikes, Spikes},
    {BubbleTypes::ThornToggle, SpikesWhenOut, SpikesWhenOut},
    {BubbleTypes::PopAssist, PopsShotColour, PopsShotColour},
    {BubbleTypes::Cracking, Cracks, Cracks},
    {BubbleTypes::Paint, Paint, Paint},
    {BubbleTypes::Bee, Bee, Plain},
    {BubbleTypes::Broom, Broom, Plain},
};

// One row per answer, so the order of rows does not matter. kContactTriggered has no row, which
// makes playLandingMiss return false for it without a sound. In these rows removes and showsMiss
// exclude each other: a landing either starts a removal or shows the miss.
constexpr LandingMiss kLandingMisses[] = {
    {kContactEaten, nullptr, MissMarks::Nothing, true, true, false},
    {kContactSwallowed, "bd_wor_candle", MissMarks::Nothing, true, false, false},
    {kContactPopsItsColour, "bd_mir_garden", MissMarks::ShotColourGroup, true, false, false},
    {kContactSpiked, "bd_fix_both", MissMarks::Shot, true, false, false},
    {kContactNothing, "bd_ass_stateless", MissMarks::Nothing, false, false, true},
};
constexpr const char* kMissLayout = "begin/sql_instead.csb";
constexpr int kMissFrames = 43;

// A markDelay of 0 is the mark itself. markType stays as it was, unlike in the Bee and Broom
// cases, which also set it to MarkArea.
void markGoes(Bubble* bubble) { bubble->markDelay = 0; }

// True takes the neighbour out of the pass before its kind is looked up, so it does not even lose
// its dirt. The last line picks one of two tests: with touchBlockedStops the broad
// isTouchBlocked(), without it only the tied rope.
bool stops(const ContactRule& rule, const ContactSteps& steps, const Bubble& bubble) {
  if (rule.rotorShieldStops && steps.isShieldedByRotor(bubble)) return true;
  if (rule.caughtTibboStops && bubble.tibboState == kTibboCaught) return true;
  return rule.touchBlockedStops ? bubble.isTouchBlocked() : bubble.ropeState == kRopeStateSecond;
}

}  // namespace

// The pointer leads into the constant table, so it stays valid and must not be freed.
// reactToLanding reads null as Plain.
const ContactRow* contactRow(int kind) {
  for (const ContactRow& row : kContactRows)
    if (static_cast<int>(row.kind) == kind) return &row;
  return nullptr;
}

// These four do nothing by default, and kEditorContactRule switches off every call to them. A
// board whose rule sets one of the flags must override the matching step, or that reaction
// silently has no effect.
bool ContactSteps::isShieldedByRotor(const Bubble&) const { return false; }
void ContactSteps::crystalliseAround(PlateIdx, BubbleColors) {}
void ContactSteps::moveAlienMonster(Bubble*) {}
void ContactSteps::openHelmetsAround(PlateIdx) {}

// Only the answer is overwritten; marks set on the way stay. A Surprise followed by a Thorn
// returns -1, yet the Surprise still has markDelay 0. Neighbours without an effect on the answer
// leave it alone, so a Thorn followed by a plain bubble also returns -1.
int reactToLanding(const GridView& view, const ContactRule& rule, ContactSteps& steps, Bubble* shot, PlateIdx cell,
                   bool real) {
  int answer = kContactNothing;
  // Cracked bubbles are collected here and their chains run after the loop, so that no chain
  // interferes while neighbours are still waiting for their own reaction.
  std::vector<CrackingBubble*> cracked;
  for (const PlateIdx& at : neighbourRing(view, cell)) {
    Bubble* bubble = view.bubbleAt(at);
    // The null test must stay first, since the other two read the bubble.
    if (bubble == nullptr || !shieldAllows(bubble->shieldAngle, cell, at) || stops(rule, steps, *bubble)) continue;
    const ContactRow* row = contactRow(bubble->kind);
    // The member pointer selects the board's column: a Rainbow gives Area through play and Plain
    // through editor.
    switch (row != nullptr ? row->*rule.column : Plain) {
      case Area:
        // real is not asked here, so the aim preview calls markArea as well.
        steps.markArea(static_cast<BubbleTypes>(bubble->kind), at);
        answer = kContactTriggered;
        break;
      case Bottle:
        if (auto* bottle = dynamic_cast<ColourBottleBubble*>(bubble)) {
          // With the flag set and no shot, the bottle keeps its colour. Without the flag an empty
          // landing cell gives it None.
          if (rule.bottleTakesShotColour) {
            if (shot != nullptr) bottle->colour = shot->color();
          } else {
            const Bubble* landed = view.bubbleAt(cell);
            bottle->colour = landed != nullptr ? landed->color() : BubbleColors::None;
          }
        }
        steps.markArea(BubbleTypes::ColourBottle, at);
        answer = kContactTriggered;
        break;
      case Goes:
        markGoes(bubble);
        answer = kContactTriggered;
        break;
      case GoesAndSpikes:
        markGoes(bubble);
        answer = kContactSpiked;
        break;
      case Spikes: answer = kContactSpiked; break;
      case SpikesWhenOut:
        if (const auto* thorns = dynamic_cast<ThornToggleBubble*>(bubble); thorns != nullptr && thorns->thornsOut)
          answer = kContactSpiked;
        break;
      case PopsShotColour:
        markGoes(bubble);
        answer = kContactPopsItsColour;
        break;
      case Cracks: {
        auto* cracking = dynamic_cast<CrackingBubble*>(bubble);
        // The preview must leave before crack(), which advances the bubble's state.
        if (!real || cracking == nullptr) break;
        cracked.push_back(cracking);
        if (cracking->crack()) {
          markGoes(bubble);
          answer = kContactTriggered;
        } else {
          // A crack that does not finish the bubble leaves the answer as it was; with no other
          // reacting neighbour the landing counts as kContactNothing.
          playSound("bd_har_configuration", false);
        }
        break;
      }
      case Paint: {
        auto* pot = dynamic_cast<PaintBubble*>(bubble);
        if (shot == nullptr || pot == nullptr) break;
        if (pot->colour == shot->color() || isKind(shot, BubbleTypes::Rainbow)) {
          markGoes(bubble);
          if (real) {
            // The shot is marked along with the pot, so both go in the same removal.
            markGoes(shot);
            if (rule.paintCrystallises) steps.crystalliseAround(at, pot->colour);
          }
          answer = kContactTriggered;
        } else if (real) {
          BubbleColors colour = steps.drawPaintColour();
          // Together with the draw above this makes at most 102 draws, which ends the loop even
          // when the level offers only the pot's colour.
          for (int i = 0; i < kPaintRedraws && colour == pot->colour; ++i) colour = steps.drawPaintColour();
          if (!rule.paintKeepsFailedDraw || colour != pot->colour) pot->changeColour(colour);
        }
        break;
      }
      case Bee:
        // The preview answers triggered for a bee without marking anything, whereas a broom marks
        // itself even in the preview.
        if (real) {
          bubble->markDelay = 0;
          bubble->markType = MarkArea;
          steps.markArea(BubbleTypes::Bee, at);
        }
        answer = kContactTriggered;
        break;
      case Broom:
        bubble->markDelay = 0;
        bubble->markType = MarkArea;
        if (real) steps.markArea(BubbleTypes::Broom, at);
        answer = kContactTriggered;
        break;
      case Plain:
        if (!real) break;
        // Dirt comes first: a neighbour with both attachments loses its dirt to this shot, and its
        // alien monster stays put. Neither changes the answer.
        if (bubble->hasAttachment(BubbleAttachment::Dirt)) {
          bubble->setAttachment(BubbleAttachment::Dirt, false);
          bubble->refresh();
        } else if (rule.movesAlienMonsters && bubble->hasAttachment(BubbleAttachment::AlienMonster)) {
          steps.moveAlienMonster(bubble);
        }
        break;
    }
  }
  for (CrackingBubble* cracking : cracked) steps.crackChain(cracking);
  if (rule.opensHelmets) steps.openHelmetsAround(cell);
  return answer;
}

const LandingMiss* landingMiss(int answer) {
  for (const LandingMiss& row : kLandingMisses)
    if (row.answer == answer) return &row;
  return nullptr;
}

// Marks are set before removeMarked runs, as the removal works on them. The functions are called
// without a test, and an empty std::function throws, so a board must fill each one that its
// answers can reach.
bool playLandingMiss(int answer, Bubble& shot, const MissSteps& steps) {
  const LandingMiss* miss = landingMiss(answer);
  if (miss == nullptr) return false;
  if (miss->sound != nullptr) playSound(miss->sound, false);
  if (miss->marks == MissMarks::ShotColourGroup) steps.markShotColourGroup();
  if (miss->marks == MissMarks::Shot) shot.markDelay = 0;
  if (miss->removes) {
    steps.removeMarked();
    if (miss->clearsAfterRemoval) steps.clearMarks();
  }
  if (miss->showsMiss)
    playLayoutEffectOnce(shot.overlayNode ? shot.overlayNode.get() : &shot, kMissLayout, engine::Vec2(0, 0),
                         kMissFrames);
  return miss->removes;
}
