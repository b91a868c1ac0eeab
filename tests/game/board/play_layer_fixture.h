// A running play layer whose board is a small keyword level text, for the tests
// of the shot, the landing, the removal and the shooter queue. The layer starts
// on the sample level and then takes the test's board in place of its own.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/system/audio.h"
#include "engine/ui/widget.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/home/item_star_meter.h"
#include "game/level/level_store.h"
#include "game/play/layer_cannon_special_ball.h"
#include "game/play/layer_level_hud.h"
#include "game/play/level_ticket_kinds.h"
#include "game/play/node_shots_counter.h"
#include "tests/support/board_fixture.h"
#include "tests/support/content_fixture.h"

namespace quillow::test {

// A keyword level of twelve columns: each row's codes, filled up with empty cells, then four empty rows.
inline std::string boardText(const std::vector<std::string>& rows, int mode = 0) {
  std::string text = "MODE " + std::to_string(mode) + "\n";
  std::vector<std::string> all = rows;
  all.insert(all.end(), 4, "");
  for (const std::string& row : all) {
    std::string line = row;
    int cells = 0;
    for (std::size_t i = 0; i < row.size(); ++i)
      if (row[i] != ' ' && (i == 0 || row[i - 1] == ' ')) ++cells;
    for (; cells < 12; ++cells) line += line.empty() ? "0" : " 0";
    text += line + "\n";
  }
  return text;
}

// A play layer added to the scene that starts on the sample level and then takes
// the board of the keyword level text, the level start's waits cut short: the
// shooter shows and the board is open.
inline engine::RefPtr<LayerGameplay> addPlayLayer(engine::Scene& scene, const std::string& levelText, int mode = 0,
                                                  int levelSet = kLevelSetKeyword) {
  engine::RefPtr<LayerGameplay> layer = engine::createAutoreleased<LayerGameplay>();
  EXPECT_NE(layer, nullptr) << "the sample level builds";
  scene.addChild(layer.get());
  if (!layer->touchGate) {
    // The sample assets may lack the board layout; the gate is all the tests need of it.
    layer->touchGate = engine::ui::Widget::create();
    layer->addChild(layer->touchGate.get());
  }
  for (BubbleRow& row : layer->grid)
    for (engine::RefPtr<Bubble>& bubble : row)
      if (bubble) bubble->removeFromParent();
  LevelStore::parseKeywordLevel(1, levelText);
  LevelStore::mode = mode;
  LevelStore::levelSet = levelSet;
  LevelStore::startLine = 0;
  const int rows = static_cast<int>(LevelStore::bubbles.size());
  const int columns = rows > 0 ? static_cast<int>(LevelStore::bubbles.front().size()) : 0;
  EXPECT_TRUE(layer->setGridSize(columns, rows, false));
  layer->layLevelBubbles(kLevelSetKeyword, layer->bubbleLayer.get());
  layer->levelMode = mode;
  layer->updateGoals();
  layer->placeBubbles();
  // The level start's waits on the bubble layer and on bare timer nodes of the layer.
  layer->bubbleLayer->stopAllActions();
  for (engine::Node* child : layer->getChildren())
    if (std::string(child->getTypeName()) == "Node" && child->getChildren().empty()) child->stopAllActions();
  for (std::size_t i = 0; i < layer->shooterBubbles.size(); ++i) {
    Bubble* shooter = layer->shooterBubbles[i].get();
    shooter->stopAllActions();
    shooter->setVisible(true);
    shooter->setScale(i == 0 ? layer->bubbleScale : 0.85f * layer->bubbleScale);
  }
  layer->setBoardTouchable(true);
  return layer;
}

class PlayLayerFixture : public ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    resetLevelLayout();
    registerLevelTicketKinds();  // as the level's scene does
    LayerGameplay::rands.clear();
    // The shots-taken sound's gate spans the run; each test starts as a fresh run.
    LayerGameplay::shotsTakenSoundPlayed = false;
    LayerLevelHud::coinsCount = 0;
    ItemStarMeter::score = 0;
    LayerCannonSpecialBall::boosterIndex = -1;
    scene_ = runScene();
  }
  void TearDown() override {
    if (layer_) layer_->removeFromParent();
    layer_ = nullptr;
    LayerGameplay::rands.clear();
    LayerCannonSpecialBall::boosterIndex = -1;
    resetLevelLayout();
    ContentFixture::TearDown();
  }

  // The play layer on the running scene with the board of the keyword level text.
  LayerGameplay& build(const std::string& levelText, int mode = 0, int levelSet = kLevelSetKeyword) {
    layer_ = addPlayLayer(*scene_, levelText, mode, levelSet);
    tick(1);
    engine::Audio::getInstance()->clearRecord();
    return *layer_;
  }

  Bubble& at(int column, int row) {
    Bubble* bubble = layer_->bubbleAt(PlateIdx{column, row});
    if (bubble == nullptr) {
      ADD_FAILURE() << "no bubble at " << column << ", " << row;
      std::abort();
    }
    return *bubble;
  }
  void mark(int column, int row, float delay, int type) {
    at(column, row).markDelay = delay;
    at(column, row).markType = type;
  }
  // The board's next draws, in the order given.
  static void setDraws(std::vector<int> draws) {
    std::reverse(draws.begin(), draws.end());
    LayerGameplay::rands = std::move(draws);
  }
  // How often the sound played since the board was built.
  static int played(const std::string& name) {
    const std::string file = "sax/" + name + ".ogg";
    int n = 0;
    for (const auto& record : engine::Audio::getInstance()->played())
      if (record.file == file) ++n;
    return n;
  }
  // Ticks until the condition holds, at most the frames; the frames it took.
  template <typename Condition>
  int tickUntil(Condition condition, int frames) {
    for (int i = 0; i <= frames; ++i) {
      if (condition()) return i;
      tick(1);
    }
    return -1;
  }

  engine::Scene* scene_ = nullptr;
  engine::RefPtr<LayerGameplay> layer_;
};

}  // namespace quillow::test
