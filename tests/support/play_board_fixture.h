// A play layer around a small board for tests of the layer's own board steps:
// the board of a keyword level text (as BoardFixture builds it) moved into a bare
// play layer that runs in a scene, with its bubble layer, effect layer and HUD,
// the prepared random pool empty and the level's score and tickets at 0.
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/system/audio.h"
#include "game/board/layer_gameplay.h"
#include "game/events/timed/node_magic_pair_tickets.h"
#include "game/events/timed/node_wish_wheel_tickets.h"
#include "game/home/item_star_meter.h"
#include "game/merge/node_merge_ticket_counter.h"
#include "game/play/layer_level_hud.h"
#include "game/play/level_ticket_kinds.h"
#include "game/play/node_shots_counter.h"
#include "game/shop/treasure_express_ticket.h"
#include "tests/support/board_fixture.h"

namespace quillow::test {

class PlayBoardFixture : public BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    resetCounts();
    registerLevelTicketKinds();  // as the level's scene does
    // A bare layer: its own init would read and build the current level.
    play_ = engine::detail::createAndInit<LayerGameplay>([](LayerGameplay& l) { return l.engine::Layer::init(); });
    runScene()->addChild(play_.get());
    play_->addChild(layer_.get());
    play_->bubbleLayer = layer_;
    play_->effectLayer = engine::Node::create();
    play_->addChild(play_->effectLayer.get());
    play_->hud = LayerLevelHud::create();
    play_->addChild(play_->hud.get());
    play_->hud->setBoard(play_.get());
    play_->shotsCounter = NodeShotsCounter::create();
    play_->addChild(play_->shotsCounter.get());
  }
  void TearDown() override {
    play_->removeFromParent();
    static_cast<BoardState&>(*play_) = BoardState{};
    play_ = nullptr;
    resetCounts();
    BoardFixture::TearDown();
  }

  // The board of the level text, moved into the play layer; the level set as given.
  LayerGameplay& buildPlayBoard(const std::string& levelText, int mode = 0, int startLine = 0,
                                int levelSet = kLevelSetKeyword) {
    buildBoard(levelText, mode, startLine);
    static_cast<BoardState&>(*play_) = std::move(board_);
    board_ = BoardState{};
    LevelStore::levelSet = levelSet;
    return *play_;
  }
  // The play board's bubble of a cell; fails the test when there is none.
  Bubble& cell(int column, int row) {
    Bubble* bubble = play_->bubbleAt(PlateIdx{column, row});
    if (bubble == nullptr) {
      ADD_FAILURE() << "no bubble at " << column << ", " << row;
      std::abort();
    }
    return *bubble;
  }
  // Puts a new bubble into a cell of the play board, the old one removed; returns it.
  template <typename B>
  B* place(int column, int row, B* bubble) {
    layer_->addChild(bubble);
    play_->setBubbleAt(PlateIdx{column, row}, bubble, true);
    return bubble;
  }
  // The board's next draws, in the order given.
  static void setDraws(std::vector<int> draws) {
    std::reverse(draws.begin(), draws.end());
    LayerGameplay::rands = std::move(draws);
  }
  // How often the sound played since the audio record was last cleared.
  static std::size_t soundsOf(const std::string& name) {
    const auto& played = engine::Audio::getInstance()->played();
    return static_cast<std::size_t>(std::count_if(played.begin(), played.end(), [&](const engine::Audio::Record& r) {
      return r.file == "sax/" + name + ".ogg";
    }));
  }
  // Frames of the 60 Hz tick that cover a wait in seconds.
  static int frames(float seconds) { return static_cast<int>(seconds * 60.0f + 0.999f); }
  static void resetCounts() {
    LayerGameplay::rands.clear();
    ItemStarMeter::score = 0;
    NodeMergeTicketCounter::levelTickets = 0;
    NodeMagicPairTickets::levelTickets = 0;
    NodeWishWheelTickets::levelTickets = 0;
    TreasureExpressTicket::levelTickets = 0;
    LevelStore::levelSet = kLevelSetKeyword;
  }

  engine::RefPtr<LayerGameplay> play_;
};

// Twelve columns of empty cells.
inline std::string emptyBoardText(int rows, int columns = 12) {
  std::string text;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) text += c > 0 ? " 0" : "0";
    text += "\n";
  }
  return text;
}

}  // namespace quillow::test
