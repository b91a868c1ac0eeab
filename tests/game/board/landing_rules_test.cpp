// The landing rules both boards share: the contact reactions of the landing
// cell's neighbours by each board's column of the kind table, and what a
// landing that started no removal does with its answer.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/system/audio.h"
#include "game/board/board_marks.h"
#include "game/board/landing_rules.h"
#include "game/bubbles/bubble_kind_classes.h"
#include "game/bubbles/kinds/colour_bottle_bubble.h"
#include "game/bubbles/kinds/cracking_bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/bubbles/kinds/paint_bubble.h"
#include "tests/game/board/both_boards_fixture.h"

namespace {

using quillow::test::Board;
using quillow::test::boardName;
using quillow::test::kBothBoards;

// Landing in the middle of an odd row: the left and right neighbours share its row.
constexpr PlateIdx kLanding{4, 1};
constexpr PlateIdx kLeft{3, 1};
constexpr PlateIdx kRight{5, 1};

// Records what the reactions ask of the board.
class RecordedSteps final : public ContactSteps {
 public:
  // Keeps the kind and cell of each request in call order, so a test can tell which marker was
  // asked for and where. Nothing on the board is marked by it.
  void markArea(BubbleTypes kind, PlateIdx cell) override { areas.emplace_back(kind, cell); }
  // Answers with the same colour on every call, which lets a test reach the case where each new
  // draw only repeats the pot's own colour.
  BubbleColors drawPaintColour() override { return paintDraw; }
  // Counts the request and leaves the bubble alone, so a change seen in a bubble after a landing
  // was made by the reaction code itself.
  void crackChain(CrackingBubble*) override { ++chains; }
  void crystalliseAround(PlateIdx, BubbleColors) override { ++glass; }
  void moveAlienMonster(Bubble*) override { ++aliens; }
  void openHelmetsAround(PlateIdx) override { ++helmetSteps; }

  std::vector<std::pair<BubbleTypes, PlateIdx>> areas;
  BubbleColors paintDraw = BubbleColors::Blue;
  int chains = 0;
  int glass = 0;
  int aliens = 0;
  int helmetSteps = 0;
};

// Counts the records from the given index on whose file name matches exactly. The list may already
// hold earlier sounds, so callers note its size before the step under test.
int soundsPlayed(const std::string& sound, std::size_t from) {
  const auto& records = engine::Audio::getInstance()->played();
  int n = 0;
  for (std::size_t i = from; i < records.size(); ++i) n += records[i].file == "sax/" + sound + ".ogg" ? 1 : 0;
  return n;
}

// Runs one landing on either board: layEmpty rebuilds the grids and lays the shot, putKind adds
// neighbours, and land calls the shared code with that board's view and rule. Starting from empty
// rows keeps one case's bubbles out of the next.
class LandingRules : public quillow::test::BothBoardsFixture {
 protected:
  static const ContactRule& rule(Board board) { return board == Board::Play ? kPlayContactRule : kEditorContactRule; }
  GridView view(Board board) const { return board == Board::Play ? play_.gridView() : board_->gridView(); }

  // Three empty rows on both boards, a red shot in the landing cell.
  Bubble* layEmpty(Board board) {
    buildBoth({"000000", "000000", "000000"});
    return put(board, kLanding, NormalBubble::create(BubbleColors::Red));
  }
  // A kind that can't be created is reported by number and yields null. The ASSERT macros return
  // without a value, so they can't be used in a function that returns a pointer; a caller that
  // must stop asserts on the result.
  Bubble* putKind(Board board, PlateIdx cell, BubbleTypes kind) {
    Bubble* bubble = createBubbleOfKind(kind);
    EXPECT_NE(bubble, nullptr) << static_cast<int>(kind);
    return bubble != nullptr ? put(board, cell, bubble) : nullptr;
  }
  // The last argument is true for a shot that has landed and false for the preview. A recorder
  // adds up over calls, so tests that compare the two give each landing its own.
  int land(Board board, RecordedSteps& steps, Bubble* shot, bool real = true) {
    return reactToLanding(view(board), rule(board), steps, shot, kLanding, real);
  }
};

// Lays each kind alone beside the red shot, so answer, marker and mark can come from that one
// neighbour only. The rows where the boards differ would catch a swapped rule.
TEST_F(LandingRules, EachBoardReactsByItsColumnOfTheKindTable) {
  struct Case {
    BubbleTypes kind;
    int playAnswer;
    int editorAnswer;
    bool playMarker;  // the kind's area marker goes off
    bool editorMarker;
    bool playGoes;  // the neighbour is marked to go
    bool editorGoes;
  };
  // Rainbow must answer 1 and ask for one marker on the play board, yet answer 0 and ask for none
  // on the editor. Marker and mark are separate: Bomb has only the marker, Surprise only the mark,
  // and Bee on the play board has both.
  const Case cases[] = {
      {BubbleTypes::Bomb, 1, 1, true, true, false, false},
      {BubbleTypes::Rainbow, 1, 0, true, false, false, false},
      {BubbleTypes::LineBlaster, 1, 1, true, true, false, false},
      {BubbleTypes::Surprise, 1, 1, false, false, true, true},
      {BubbleTypes::Rotor, 1, 1, false, false, true, true},
      {BubbleTypes::Missile, 1, 0, false, false, true, false},
      {BubbleTypes::IceBall, 1, 0, false, false, true, false},
      {BubbleTypes::JarCharge, -1, 0, false, false, true, false},
      {BubbleTypes::Thorn, -1, -1, false, false, false, false},
      {BubbleTypes::Toggle, -1, -1, false, false, false, false},
      {BubbleTypes::PopAssist, -2, -2, false, false, true, true},
      {BubbleTypes::Bee, 1, 0, true, false, true, false},
      {BubbleTypes::Broom, 1, 0, true, false, true, false},
      {BubbleTypes::Normal, 0, 0, false, false, false, false},
  };
  for (const Case& c : cases)
    for (const Board board : kBothBoards) {
      SCOPED_TRACE(std::string(boardName(board)) + ", kind " + std::to_string(static_cast<int>(c.kind)));
      Bubble* shot = layEmpty(board);
      Bubble* neighbour = putKind(board, kLeft, c.kind);
      ASSERT_NE(neighbour, nullptr);
      RecordedSteps steps;
      const bool play = board == Board::Play;
      EXPECT_EQ(land(board, steps, shot), play ? c.playAnswer : c.editorAnswer);
      EXPECT_EQ(steps.areas.size(), (play ? c.playMarker : c.editorMarker) ? 1U : 0U);
      if (!steps.areas.empty()) {
        EXPECT_EQ(steps.areas.front().first, c.kind);
        EXPECT_EQ(steps.areas.front().second, kLeft);
      }
      // A delay of 0 marks a bubble to go, while an unmarked one holds kUnmarked. Comparing truth
      // values checks the neighbours that must stay as well as those that must go.
      EXPECT_EQ(neighbour->markDelay == 0, play ? c.playGoes : c.editorGoes);
    }
}

// The neighbour visited last decides the answer. With the thorn on the left, its -1 is replaced by
// the bomb's 1; swapped, the 1 is replaced by -1. The walk must not stop at the first reaction, or
// the bomb after the thorn would never go off.
TEST_F(LandingRules, EachReactingNeighbourOverwritesTheAnswer) {
  struct Case {
    PlateIdx thorn;
    PlateIdx bomb;
    int answer;
  };
  // Left comes before right in the neighbour order.
  for (const Case c : {Case{kLeft, kRight, 1}, Case{kRight, kLeft, -1}})
    for (const Board board : kBothBoards) {
      SCOPED_TRACE(boardName(board));
      Bubble* shot = layEmpty(board);
      putKind(board, c.thorn, BubbleTypes::Thorn);
      putKind(board, c.bomb, BubbleTypes::Bomb);
      RecordedSteps steps;
      EXPECT_EQ(land(board, steps, shot), c.answer);
      ASSERT_EQ(steps.areas.size(), 1U) << "the bomb goes off in either order";
      EXPECT_EQ(steps.areas.front().second, c.bomb);
    }
}

// A bomb answers 1 on both boards when nothing covers it, as the first row confirms, so a 0 in a
// later row is the cover's doing. Rope and shield stop it on both boards; ice, bee cell and tibbo
// state stop it on the play board alone.
TEST_F(LandingRules, WhatStopsANeighbourDiffersByBoard) {
  struct Case {
    const char* name;
    void (*cover)(Bubble&);
    bool playReacts;
    bool editorReacts;
  };
  const Case cases[] = {
      {"uncovered", [](Bubble&) {}, true, true},
      {"tied rope", [](Bubble& b) { b.ropeState = kRopeStateSecond; }, false, false},
      {"iced", [](Bubble& b) { b.setAttachment(BubbleAttachment::Ice, true); }, false, true},
      {"in a bee cell", [](Bubble& b) { b.setAttachment(BubbleAttachment::BeeCell, true); }, false, true},
      {"a caught tibbo", [](Bubble& b) { b.tibboState = 2; }, false, true},
      {"shielded away", [](Bubble& b) { b.shieldAngle = 60; }, false, false},
  };
  for (const Case& c : cases)
    for (const Board board : kBothBoards) {
      SCOPED_TRACE(std::string(boardName(board)) + ", " + c.name);
      Bubble* shot = layEmpty(board);
      Bubble* bomb = putKind(board, kLeft, BubbleTypes::Bomb);
      c.cover(*bomb);
      RecordedSteps steps;
      const bool reacts = board == Board::Play ? c.playReacts : c.editorReacts;
      EXPECT_EQ(land(board, steps, shot), reacts ? 1 : 0);
    }
}

// The preview runs before the real landing on the same bubbles, so it must leave them as they were
// for the real one to act on. Each block lays the board afresh.
TEST_F(LandingRules, RealShotAndPreviewStepsByBoard) {
  for (const Board board : kBothBoards) {
    SCOPED_TRACE(boardName(board));
    const bool play = board == Board::Play;
    // Dirt is washed by a real shot only; the alien monster moves only on the play board.
    {
      Bubble* shot = layEmpty(board);
      Bubble* dirty = put(board, kLeft, NormalBubble::create(BubbleColors::Blue));
      dirty->setAttachment(BubbleAttachment::Dirt, true);
      Bubble* alien = put(board, kRight, NormalBubble::create(BubbleColors::Blue));
      alien->setAttachment(BubbleAttachment::AlienMonster, true);
      RecordedSteps preview;
      EXPECT_EQ(land(board, preview, shot, false), 0);
      EXPECT_TRUE(dirty->hasAttachment(BubbleAttachment::Dirt));
      EXPECT_EQ(preview.aliens, 0);
      EXPECT_EQ(preview.helmetSteps, play ? 1 : 0) << "the helmets open in the preview too";
      RecordedSteps real;
      EXPECT_EQ(land(board, real, shot), 0);
      EXPECT_FALSE(dirty->hasAttachment(BubbleAttachment::Dirt));
      EXPECT_EQ(real.aliens, play ? 1 : 0);
    }
    // A cracking bubble cracks on real shots only, its plank step after the neighbours.
    {
      Bubble* shot = layEmpty(board);
      auto* cracking = static_cast<CrackingBubble*>(putKind(board, kLeft, BubbleTypes::Cracking));
      RecordedSteps preview;
      land(board, preview, shot, false);
      EXPECT_EQ(cracking->stage, 0);
      EXPECT_EQ(preview.chains, 0);
      RecordedSteps real;
      EXPECT_EQ(land(board, real, shot), 0);
      EXPECT_EQ(real.chains, 1);
      EXPECT_EQ(cracking->markDelay, kUnmarked);
    }
    // The bottle takes the shot's colour on the play board, the landing cell's on the editor.
    {
      layEmpty(board);
      auto* bottle = static_cast<ColourBottleBubble*>(putKind(board, kLeft, BubbleTypes::ColourBottle));
      // The flying shot is green while layEmpty's red one stays in the landing cell, so the two
      // colour sources can be told apart. The green bubble is put on no board, hence the reference
      // held here.
      const engine::RefPtr<Bubble> flying(NormalBubble::create(BubbleColors::Green));
      RecordedSteps steps;
      EXPECT_EQ(land(board, steps, flying.get()), 1);
      EXPECT_EQ(bottle->colour, play ? BubbleColors::Green : BubbleColors::Red);
    }
  }
}

TEST_F(LandingRules, PaintPotsByBoard) {
  for (const Board board : kBothBoards) {
    SCOPED_TRACE(boardName(board));
    const bool play = board == Board::Play;
    // A pot of the shot's colour goes with the shot; only the play board turns its area to glass.
    {
      Bubble* shot = layEmpty(board);
      auto* pot = static_cast<PaintBubble*>(putKind(board, kLeft, BubbleTypes::Paint));
      pot->colour = BubbleColors::Red;
      RecordedSteps preview;
      EXPECT_EQ(land(board, preview, shot, false), 1);
      EXPECT_EQ(shot->markDelay, kUnmarked) << "the preview leaves the shot";
      RecordedSteps real;
      EXPECT_EQ(land(board, real, shot), 1);
      EXPECT_EQ(pot->markDelay, 0);
      EXPECT_EQ(shot->markDelay, 0);
      EXPECT_EQ(real.glass, play ? 1 : 0);
    }
    // A pot of another colour is repainted; when every draw is its own colour the
    // play board leaves it, the editor repaints it with its own colour.
    {
      Bubble* shot = layEmpty(board);
      auto* pot = static_cast<PaintBubble*>(putKind(board, kLeft, BubbleTypes::Paint));
      // Yellow differs from the red shot and from the blue draw, so the first landing must
      // repaint. That leaves the pot blue, and the second landing, with blue draws again, finds no
      // new colour.
      pot->colour = BubbleColors::Yellow;
      RecordedSteps steps;
      steps.paintDraw = BubbleColors::Blue;
      EXPECT_EQ(land(board, steps, shot), 0);
      EXPECT_EQ(pot->colour, BubbleColors::Blue);
      steps.paintDraw = BubbleColors::Blue;
      // Taken between the landings, so the first repaint's sound isn't counted. The pot ends up
      // blue on both boards, and only the sound shows that the editor repainted it.
      const std::size_t from = engine::Audio::getInstance()->played().size();
      EXPECT_EQ(land(board, steps, shot), 0);
      EXPECT_EQ(pot->colour, BubbleColors::Blue);
      EXPECT_EQ(soundsPlayed("bd_pai_tea", from), play ? 0 : 1);
    }
  }
}

// Feeds each contact answer straight to playLandingMiss, without running the neighbour reactions.
// The callbacks write their names into one list, so which steps ran and in what order are checked
// together.
TEST_F(LandingRules, MissRowsSoundMarkAndRemove) {
  struct Case {
    int answer;
    const char* sound;
    bool marksGroup;
    bool marksShot;
    bool removes;
    bool clears;
    bool showsMiss;
  };
  const Case cases[] = {
      {kContactNothing, "bd_ass_stateless", false, false, false, false, true},
      {kContactSpiked, "bd_fix_both", false, true, true, false, false},
      {kContactPopsItsColour, "bd_mir_garden", true, false, true, false, false},
      {kContactSwallowed, "bd_wor_candle", false, false, true, false, false},
      {kContactEaten, nullptr, false, false, true, true, false},
      {kContactTriggered, nullptr, false, false, false, false, false},
  };
  for (const Case& c : cases)
    for (const Board board : kBothBoards) {
      SCOPED_TRACE(std::string(boardName(board)) + ", answer " + std::to_string(c.answer));
      Bubble* shot = layEmpty(board);
      std::vector<std::string> order;
      const MissSteps steps{[&] { order.emplace_back("group"); }, [&] { order.emplace_back("remove"); },
                            [&] { order.emplace_back("clear"); }};
      const std::size_t from = engine::Audio::getInstance()->played().size();
      // The overlay node may be absent and then counts as having no children. Both places are
      // added up, so the test doesn't fix which of them receives the new child.
      const std::size_t children =
          shot->getChildren().size() + (shot->overlayNode ? shot->overlayNode->getChildren().size() : 0);
      EXPECT_EQ(playLandingMiss(c.answer, *shot, steps), c.removes);
      if (c.sound != nullptr) {
        EXPECT_EQ(soundsPlayed(c.sound, from), 1);
      }
      // Built in the required order: the group is marked before the removal, and clearing comes
      // last. kContactPopsItsColour gives group, remove; kContactEaten gives remove, clear;
      // kContactNothing leaves the list empty.
      std::vector<std::string> expected;
      if (c.marksGroup) expected.emplace_back("group");
      if (c.removes) expected.emplace_back("remove");
      if (c.clears) expected.emplace_back("clear");
      EXPECT_EQ(order, expected);
      EXPECT_EQ(shot->markDelay == 0, c.marksShot);
      const std::size_t after =
          shot->getChildren().size() + (shot->overlayNode ? shot->overlayNode->getChildren().size() : 0);
      EXPECT_EQ(after > children, c.showsMiss);
    }
}

}  // namespace
