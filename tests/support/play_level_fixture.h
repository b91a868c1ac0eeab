// A play layer started by its own init on a level of the test's own assets,
// on a running plain scene: for tests of whole level steps (level end, guides).
// The Java side is a fresh stand-in whose journal the test reads.
#pragma once

#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/ui/widget.h"
#include "game/board/layer_gameplay.h"
#include "game/core/game_flags.h"
#include "game/core/settings.h"
#include "game/home/item_star_meter.h"
#include "game/level/level_file.h"
#include "game/level/level_store.h"
#include "game/play/layer_level_hud.h"
#include "platform/java_bridge_stand_in.h"
#include "tests/support/asset_fixture.h"
#include "tests/support/board_fixture.h"

namespace quillow::test {

class PlayLevelFixture : public AssetFixture {
 protected:
  void SetUp() override {
    AssetFixture::SetUp();
    java = &platform::JavaBridgeStandIn::installFresh();
    setTallScreen(0);
    LayerGameplay::rands.clear();
    LayerLevelHud::coinsCount = 0;
    LayerLevelHud::coinsOnTheWay = 0;
    ItemStarMeter::score = 0;
    ItemStarMeter::starsCount = 0;
    scene = runScene();
  }
  void TearDown() override {
    layer = nullptr;
    scene = nullptr;
    engine::Director::getInstance()->reset();
    LayerGameplay::rands.clear();
    resetLevelLayout();
    platform::JavaBridgeStandIn::installFresh();
    AssetFixture::TearDown();
  }

  // Twelve columns of three colours over `rows` rows, in the keyword format.
  static std::string keywordLevel(int rows, const std::string& header = "MODE 0\nSTARS 1000/2000/3000\n") {
    std::string text = header;
    for (int r = 0; r < rows; ++r) text += r % 2 == 0 ? "1 1 2 2 3 3 1 1 2 2 3 3\n" : "2 2 3 3 1 1 2 2 3 3 1 0\n";
    return text;
  }
  // The level file as the game stores it, in the test's own assets.
  void writeKeywordLevel(int level, const std::string& text) {
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    decodeLevelBytes(bytes);  // the cipher is its own inverse
    writeAsset("holiday/topic_" + std::to_string(level) + ".data", std::string(bytes.begin(), bytes.end()));
  }
  // The play layer of the level on the running scene; null when its init failed.
  LayerGameplay* start(int level, const std::string& text = keywordLevel(4)) {
    writeKeywordLevel(level, text);
    LevelStore::setCurrentLevel(level);
    layer = engine::createAutoreleased<LayerGameplay>();
    if (layer) scene->addChild(layer.get());
    java->clearJournal();
    return layer.get();
  }
  // Ticks until the board opens (the level start has run), at most `limit` frames.
  void runLevelStart(int limit = 240) {
    for (int frame = 0; frame < limit && !(layer->touchGate && !layer->touchGate->isEnabled()); ++frame) tick();
  }

  platform::JavaBridgeStandIn* java = nullptr;
  engine::RefPtr<engine::Scene> scene;
  engine::RefPtr<LayerGameplay> layer;
};

}  // namespace quillow::test
