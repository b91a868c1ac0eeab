// The Asia Journey's roll and walk: the die thrown, the token's jumps and
// slides, the landing by tile type, the final tile's sparks and the balloon.
#include <algorithm>
#include <string>
#include <utility>

#include "engine/actions/actions.h"
#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "engine/layout/layout_reader.h"
#include "engine/sprites/sprite.h"
#include "engine/system/audio.h"
#include "engine/system/key_value_store.h"
#include "engine/system/log.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/csv_text.h"
#include "game/core/game_clock.h"
#include "game/core/name_table.h"
#include "game/core/node_effects.h"
#include "game/core/sound.h"
#include "game/events/board/asia_journey_board_names.h"
#include "game/events/board/asia_journey_popup.h"
#include "game/events/board/asia_journey_task_icon.h"
#include "game/events/board/game_asia_journey.h"
#include "game/events/board/layer_asia_journey_chest_open.h"
#include "game/events/board/layer_asia_journey_main.h"
#include "game/events/board/layer_asia_journey_result.h"
#include "game/guide/layer_guide.h"
#include "game/home/coin_counter_target.h"
#include "game/home/item_coins.h"
#include "game/home/item_store.h"
#include "game/home/scene_home.h"

using namespace asia_journey;

namespace {

// The two slot numbers are turned into names by getNameById(), and that one name loads both the
// effect's node and its timeline.
constexpr int kSlotArrival = 1108;
constexpr int kSlotTileCoins = 1110;
constexpr float kJumpSeconds = 0.5f;
constexpr float kJumpHeight = 60;
constexpr int kArrivalLastFrame = 95;
constexpr float kLandingDelay = 0.7222222f;
constexpr float kArrivalRest = 0.6666667f;
constexpr float kLandingPause = 0.6f;
constexpr float kGuideDelay = 0.5f;
constexpr int kCoinsLastFrame = 75;
constexpr float kCoinsFlyDelay = 1.25f;
constexpr float kSparkHeight = 80;
constexpr float kResultDelay = 1.6833333f;
constexpr int kFinalLastFrame = 101;
constexpr float kBalloonFly = 0.5f;
constexpr float kBalloonRise = 1.5f;
constexpr float kTokenShrink = 0.33f;
constexpr GameItem kBalloonItem = 41;
constexpr const char* kSparkFrame = "asia_journey/spark.png";
// The coins' target: the counter moved as every journey flight aims.
const engine::Vec2 kCoinTargetShift{15, -45};

// A node's position is given in its parent's space, so the parent does the conversion. A null node
// or one without a parent gives the origin.
engine::Vec2 worldOf(const engine::Node* node) {
  return node && node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : engine::Vec2{};
}

void setHomeTouch(bool enabled) {
  if (SceneHome::instance) SceneHome::instance->setHomeTouchEnabled(enabled);
}

// The board itself is never the parent of a coin flight: the home scene comes first, then the
// board's parent, then the running scene.
engine::Node* flightParent(engine::Node* board) {
  if (SceneHome::instance) return SceneHome::instance;
  if (board && board->getParent()) return board->getParent();
  return engine::Director::getInstance()->getRunningScene();
}

}  // namespace

// A press without dice only opens the shop. Otherwise isRunning stays set and the home touch stays
// off through the whole show; land() or the last spark gives them back.
void GameAsiaJourney::rollButton() {
  if (getDice() <= 0) {
    openDiceShop();
    return;
  }
  isRunning = true;
  playSound("bd_mai_copy", false);
  setHomeTouch(false);
  // These must be read before storeRoll(), because after it the store already holds the
  // destination and the new progress, and the walk would have no starting tile.
  shownTile_ = getPlayerTile();
  shownFinal_ = getBuildingProgress(kBuildings - 1);
  // The spent die and the whole move are stored together at the press; the
  // throw, the walk, the sparks and the landing only show them.
  engine::KeyValueStore::getInstance()->transaction([this] { storeRoll(draw() % kFaces); });
  if (tip_) {
    tip_->stopAllActions();
    tip_->runAction(engine::ScaleTo::create(0.2f, 0));
  }
  if (diceText_) {
    const engine::Vec2 at = diceText_->getPosition();
    addParticleEffect(diceText_->getParent(), "independent/cd_bee_poster.plist", at, {0.5f, 0.5f}, 1.0f);
    addParticleEffect(diceText_->getParent(), "independent/cd_mul_heap.plist", at, {0.5f, 0.5f}, 1.0f);
  }
  if (dieTimeline_) {
    if (getFreeDiceSecondsLeft() > 0)
      dieTimeline_->play(40, 58, false);
    else
      dieTimeline_->play(0, 18, false);
  }
  // The throw's end is what starts the show. The face is read back from the store rather than
  // passed along.
  throwJourneyDie(this, die_.get(), [this] { rollResult(getLastFaceIndex()); });
}

// Runs inside the transaction opened by rollButton(), so the spent die, the progress and the
// landing's goods are written as one. It moves nothing on the screen; what the show needs is left
// in roll_.
void GameAsiaJourney::storeRoll(int faceIndex) {
  addDice(-1);
  addTaskProgress(AsiaTaskDiceRolled, 1);
  setLastFaceIndex(faceIndex);
  // The old roll is dropped whole, so its coins, chest prize or sparks cannot show up in this one.
  roll_ = Roll{};
  roll_.points = getFaceValue(faceIndex);
  const int from = getPlayerTile();
  ENGINE_LOG_INFO("asia journey: rolled face %d, %d points from tile %d", faceIndex, roll_.points, from);
  addTaskProgress(AsiaTaskPointsRolled, roll_.points);
  // On the last tile there is nowhere to walk, so the points go into the final building instead,
  // and neither the tiles-moved progress nor a landing is stored.
  if (from == kLastTile) {
    const int before = getBuildingProgress(kBuildings - 1);
    roll_.sparks = true;
    // The last spark finishes the journey when the progress before it is one short of full.
    roll_.finishes = roll_.points >= 1 && before + roll_.points - 1 >= kFinalFull - 1;
    // Points beyond the full value are dropped: with one point missing, a roll of 3 stores
    // kFinalFull, and the journey finishes all the same.
    setBuildingProgress(kBuildings - 1, std::min(before + roll_.points, kFinalFull));
    return;
  }
  // The plan splits the move into jumps and slides. Their sum moves the token, so the distance
  // need not equal the points rolled.
  roll_.walk = planWalk(tiles_, from, roll_.points);
  const int steps = roll_.walk.jumps + roll_.walk.slides;
  const int to = std::min(from + steps, kLastTile);
  setPlayerTile(to);
  addTaskProgress(AsiaTaskTilesMoved, steps);
  storeLanding(to);
}

// Decides by the tile's type what the landing gives. Coins and the chest prize wait in roll_ until
// land() shows them, while a building tile starts its 60-minute reward at once.
void GameAsiaJourney::storeLanding(int tile) {
  const int type = tileType(tile);
  if (type == kTileNormal || type == kTileStart) {
    // A plain tile pays only while the extra-coins time runs. The amount is 1000 when the draw's
    // remainder is 0 and 2000 when it is 1.
    if (getExtraCoinsSecondsLeft() > 0) roll_.coins = storeTileCoins(1000 + 1000 * (draw() % 2));
  } else if (type == kTileCoin) {
    roll_.coins = storeTileCoins(1000 + 1000 * (draw() % 2));
  } else if (type == kTileChest) {
    roll_.chestPrize = LayerAsiaJourneyChestOpen::storePrize(this);
    if (LayerAsiaJourneyChestOpen::isExtraCoinsPrize(roll_.chestPrize))
      extraHeld_ += LayerAsiaJourneyChestOpen::rewardItemCount[static_cast<std::size_t>(roll_.chestPrize)];
  } else if (type >= kTileFirstBuilding && type != kTileFinal) {
    // Building tiles are numbered in a row from kTileFirstBuilding, so the difference is the
    // building's index; land() uses the same subtraction.
    startBuildingReward60m(type - kTileFirstBuilding);
  }
}

// Moves only the stored tile. The token stays where it is shown until moveByBalloon() flies it
// there.
void GameAsiaJourney::storeBalloon() {
  const int from = getPlayerTile();
  const int to = std::min(from + getBalloonDistance(), kLastTile);
  ENGINE_LOG_INFO("asia journey: the balloon carries the token %d tiles, to tile %d", to - from, to);
  // During a roll shownTile_ already holds the tile the walk starts from, and overwriting it would
  // make the walk begin at the chest.
  if (shownTile_ < 0) shownTile_ = from;
  setPlayerTile(to);
  // Kept apart from roll_.coins, so land() does not fly these coins at the chest; they wait for
  // the balloon's arrival.
  if (getExtraCoinsSecondsLeft() > 0) balloonCoins_ = storeTileCoins(1000 + 1000 * (draw() % 2));
}

void GameAsiaJourney::rollResult(int faceIndex) {
  refresh();
  ENGINE_LOG_INFO("asia journey: the die shows face %d", faceIndex);
  if (roll_.sparks)
    sendSparks(roll_.points);
  else
    moveForward();
}

// Starts from the shown tile, since the stored one is already the destination. For example, from
// tile 5 with 2 jumps and 1 slide the token jumps to 6 and 7 and slides to 8.
void GameAsiaJourney::moveForward() {
  walkTile_ = shownTile_ >= 0 ? shownTile_ : getPlayerTile();
  jumpsLeft_ = roll_.walk.jumps;
  slidesLeft_ = roll_.walk.slides;
  slideSeconds_ = roll_.walk.slideSeconds;
  stepOnce();
}

// Moves one tile per call and is called again by the end of that move. All jumps come before the
// slides, and when both counters are at 0 the walk ends in arrive().
void GameAsiaJourney::stepOnce() {
  if (jumpsLeft_ <= 0 && slidesLeft_ <= 0) {
    arrive();
    return;
  }
  const bool jump = jumpsLeft_ > 0;
  if (jump) {
    --jumpsLeft_;
    playSound("bd_pat_ear", false);
  } else {
    --slidesLeft_;
  }
  const int next = std::min(walkTile_ + 1, kLastTile);
  walkTile_ = next;
  shownTile_ = next;
  engine::Node* tile = tileNode(next);
  auto done = engine::CallFunc::create([this, jump] {
    scrollToToken();
    // True only as the last jump ends with slides still to come. The id is kept so that arrive()
    // can stop the sound.
    if (jump && jumpsLeft_ == 0 && slidesLeft_ > 0) stepSound_ = playSound("bd_nei_task", true);
    stepOnce();
  });
  // Without a token or tile to move, the step still counts and goes on at once, so the walk
  // reaches land() and the board is released.
  if (!token_ || !tile || !token_->getParent()) {
    runAction(done);
    return;
  }
  // The tile may hang under another parent than the token, so its place goes through world space
  // into the space the move action works in.
  const engine::Vec2 to = token_->getParent()->convertToNodeSpace(worldOf(tile));
  engine::FiniteTimeAction* move =
      jump ? static_cast<engine::FiniteTimeAction*>(engine::JumpTo::create(kJumpSeconds, to, kJumpHeight, 1))
           : engine::MoveTo::create(slideSeconds_, to);
  // The next step hangs on this sequence: stopping the token's actions during a walk would leave
  // it unfinished and isRunning set.
  token_->runAction(engine::Sequence::create(move, done));
}

// Ends the sliding sound and plays the arrival effect. land() follows after the same delay whether
// or not the effect could be made.
void GameAsiaJourney::arrive() {
  if (stepSound_ >= 0) engine::Audio::getInstance()->stop(stepSound_);
  stepSound_ = -1;
  playSound("bd_agg_wedding", false);
  auto landing = engine::CallFunc::create([this] { land(); });
  engine::Node* effect = engine::LayoutReader::createNode(getNameById(kSlotArrival));
  if (!effect || !token_ || !token_->getParent()) {
    runAction(engine::Sequence::create(engine::DelayTime::create(kLandingDelay), landing));
    return;
  }
  effect->setPosition(token_->getPosition());
  token_->getParent()->addChild(effect);
  if (engine::Timeline* timeline = engine::LayoutReader::createTimeline(getNameById(kSlotArrival))) {
    timeline->runOn(effect);
    timeline->play(0, kArrivalLastFrame, false);
  }
  // The landing runs on the board, so the effect's removal never cuts it off.
  runAction(engine::Sequence::create(engine::DelayTime::create(kLandingDelay), landing));
  // The effect is removed about 1.39 s after the arrival (0.72 + 0.67), which is 0.67 s after
  // land() has run.
  effect->runAction(
      engine::Sequence::create(engine::DelayTime::create(kLandingDelay + kArrivalRest), engine::RemoveSelf::create()));
}

// Gives back the touch, shows what storeLanding() stored for this tile and then clears isRunning,
// at once or after a pause.
void GameAsiaJourney::land() {
  setHomeTouch(true);
  // The walked tile is used because a balloon from the chest may already have moved the stored one
  // further on.
  const int tile = walkTile_;
  const int type = tileType(tile);
  float pause = kLandingPause;
  bool guided = false;
  ENGINE_LOG_INFO("asia journey: the token lands on tile %d (type %d)", tile, type);
  // A balloon stored with the chest keeps the token shown here until it carries it.
  if (getPlayerTile() == tile) shownTile_ = -1;
  // Everything the landing gives was stored at the press: here it is only shown.
  if (roll_.coins) flyTileCoins(this, token_.get(), std::exchange(roll_.coins, nullptr));
  if (type == kTileNormal || type == kTileStart) {
    pause = 0;
  } else if (type == kTileChest) {
    if (getParent() && roll_.chestPrize >= 0)
      if (LayerAsiaJourneyChestOpen* chest = LayerAsiaJourneyChestOpen::create(roll_.chestPrize))
        getParent()->addChild(chest, 0, kChestName);
    // -1 means no prize is waiting, so the same chest cannot be shown twice.
    roll_.chestPrize = -1;
  } else if (type == kTileFinal) {
    playSound("bd_enu_namespace", false);
    refresh();
    if (hint_) popNodeHint();
  } else if (type != kTileCoin) {
    const int building = type - kTileFirstBuilding;
    refresh();
    // Set before the panel is made, because create() takes no building.
    LayerAsiaJourneyMain::buildingIndex = building;
    // At this step of the guide the tutorial takes the place of the panel, and the dice shop is
    // held back too so that it does not cover the guide.
    if (getGuideBuilding() == 3) {
      guided = true;
      engine::Node* tileAt = tileNode(tile);
      runAction(engine::Sequence::create(
          engine::DelayTime::create(kGuideDelay), engine::CallFunc::create([this, tileAt] {
            if (SceneHome::instance && SceneHome::instance->getGuide())
              SceneHome::instance->getGuide()->tryShowJourneyGuideStep4(button(kTagBuild), tileAt);
          })));
    } else if (getParent()) {
      if (LayerAsiaJourneyMain* panel = LayerAsiaJourneyMain::create())
        getParent()->addChild(panel, 0, getNameById(kSlotMainPanel));
    }
  }
  if (!guided && getDice() <= 0) openDiceShop();
  if (pause <= 0) {
    isRunning = false;
    return;
  }
  // isRunning is static, so the callback captures nothing and the pause just keeps it set for 0.6
  // s more.
  runAction(
      engine::Sequence::create(engine::DelayTime::create(pause), engine::CallFunc::create([] { isRunning = false; })));
}

// The caller checks that hint_ exists. Stopping the old actions lets a second call restart the
// hint cleanly; it shows for about 3.4 s and ends at scale 0, hidden but not removed.
void GameAsiaJourney::popNodeHint() {
  hint_->stopAllActions();
  hint_->setScale(0);
  hint_->runAction(engine::Sequence::create(engine::ScaleTo::create(0.2f, 1.2f), engine::DelayTime::create(3.0f),
                                            engine::ScaleTo::create(0.2f, 0)));
}

void GameAsiaJourney::setDieFacePicture(engine::Sprite* sprite, bool onFinal) {
  if (sprite) sprite->setSpriteFrame(dieFaceFrame(getLastFaceIndex(), onFinal, getFreeDiceSecondsLeft() > 0));
}

// An index out of range takes the nearest picture: -1 gives building 0.
void GameAsiaJourney::setBuildingPicture(engine::Sprite* sprite, int building) {
  if (sprite)
    sprite->setSpriteFrame("asia_journey/building_" + std::to_string(std::clamp(building, 0, kBuildings - 1)) + ".png");
}

// The coins and their task progress are stored in one transaction. The lambda fills coins by
// reference, so it has to run before transaction() returns. The result is the handle that
// flyTileCoins() later shows.
std::shared_ptr<HeldCoins> GameAsiaJourney::storeTileCoins(int amount) {
  std::shared_ptr<HeldCoins> coins;
  engine::KeyValueStore::getInstance()->transaction([&] {
    coins = std::make_shared<HeldCoins>(amount);
    addTaskProgress(AsiaTaskCoinsCollected, amount);
  });
  return coins;
}

// Shows coins that are already stored: the amount pops up at one node, and the flight starts later
// as an action of the runner. Null coins do nothing.
void GameAsiaJourney::flyTileCoins(engine::Node* runner, engine::Node* at, const std::shared_ptr<HeldCoins>& coins) {
  if (!coins) return;
  const int amount = coins->amount();
  playSound("bd_sch_send", false);
  // Taken now, since the token may have moved by the time the coins take off.
  const engine::Vec2 from = worldOf(at);
  engine::Node* effect = engine::LayoutReader::createNode(getNameById(kSlotTileCoins));
  if (effect && at && at->getParent()) {
    effect->setPosition(at->getPosition());
    effect->setScale(1.3f);
    at->getParent()->addChild(effect);
    setNodeText(effect->getChildByName("Text"), CsvText::formatThousands(amount));
    if (engine::Timeline* timeline = engine::LayoutReader::createTimeline(getNameById(kSlotTileCoins))) {
      timeline->runOn(effect);
      timeline->play(0, kCoinsLastFrame, false);
    }
    // 75 frames at 60 per second are 1.25 s, the same as kCoinsFlyDelay, so the amount disappears
    // as the coins leave. The float divisor matters: whole numbers would give 1 s.
    effect->runAction(
        engine::Sequence::create(engine::DelayTime::create(kCoinsLastFrame / 60.0f), engine::RemoveSelf::create()));
  }
  if (!runner) return;
  // The callback holds its own share of the coins, because the callers have already emptied
  // theirs.
  runner->runAction(engine::Sequence::create(engine::DelayTime::create(kCoinsFlyDelay),
                                             engine::CallFunc::create([runner, from, coins] {
                                               engine::Node* parent = flightParent(runner);
                                               coins->fly(parent, from, coinCounterTarget(parent, kCoinTargetShift));
                                             })));
}

// Sends one spark per point from the die to the bonus target, or to the token if there is none.
// Spark i starts i gaps late, so three sparks leave at 0, 1 and 2 gaps.
void GameAsiaJourney::sendSparks(int n) {
  const engine::Vec2 start = convertToNodeSpace(worldOf(die_.get()));
  const engine::Vec2 target = convertToNodeSpace(worldOf(bonusTarget_ ? bonusTarget_.get() : token_.get()));
  const float gap = sparkGap(n);
  for (int i = 0; i < n; ++i)
    flyJourneySpark(this, start, target, gap * static_cast<float>(i), kSparkHeight, 1.0f,
                    [this, i, n] { sparkArrived(i, n); });
}

void GameAsiaJourney::sparkArrived(int i, int n) {
  playSound("bd_giv_dad", false);
  // Each spark shows one of the points stored at the press.
  shownFinal_ = std::min(shownFinal_ + 1, kFinalFull);
  if (bonusTarget_) {
    bonusTarget_->runAction(
        engine::Sequence::create(engine::ScaleTo::create(0.05f, 1.05f), engine::ScaleTo::create(0.05f, 1.0f)));
  }
  // The start delays grow with the index, so the highest one counts as the last arrival and closes
  // the roll.
  if (i == n - 1) {
    setHomeTouch(true);
    if (engine::Sprite* flash = engine::Sprite::createWithSpriteFrameName(kSparkFrame)) {
      flash->setPosition(convertToNodeSpace(worldOf(bonusTarget_ ? bonusTarget_.get() : token_.get())));
      flash->setScale(0.5f);
      addChild(flash, 5);
      flash->runAction(engine::Sequence::create(
          engine::Spawn::create(engine::ScaleTo::create(0.5f, 2.0f), engine::FadeOut::create(0.5f)),
          engine::RemoveSelf::create()));
    }
    // Back to -1, so that the refresh below no longer works from held values.
    shownTile_ = -1;
    shownFinal_ = -1;
    // When the journey finishes, isRunning stays set until the result opens.
    if (!roll_.finishes) {
      if (getDice() <= 0) openDiceShop();
      isRunning = false;
    } else {
      finishJourney();
    }
  }
  refresh();
}

// Takes away the touch that the last spark has just given back, and holds it until the final
// tile's animation is over.
void GameAsiaJourney::finishJourney() {
  setHomeTouch(false);
  playSound("bd_gra_mechanism", false);
  if (engine::Timeline* timeline = tileTimeline(kLastTile)) timeline->play(0, kFinalLastFrame, false);
  ENGINE_LOG_INFO("asia journey: the final building is complete, the result opens");
  // The delay of 1.683 s equals the 101 frames of the final animation at 60 per second.
  runAction(engine::Sequence::create(engine::DelayTime::create(kResultDelay), engine::CallFunc::create([this] {
                                       isRunning = false;
                                       setHomeTouch(true);
                                       engine::Node* parent = getParent();
                                       const std::string name = getNameById(kSlotResult);
                                       // A result already open under this name is not opened
                                       // again. The touch and isRunning are released before this
                                       // check, so leaving here does not block the board.
                                       if (!parent || parent->getChildByName(name)) return;
                                       if (LayerAsiaJourneyResult* result = LayerAsiaJourneyResult::create())
                                         parent->addChild(result, 0, name);
                                     })));
}

// The start is in world space. The balloon flies to the token, rises to the destination's height
// and lets the token grow again there.
void GameAsiaJourney::moveByBalloon(const engine::Vec2& start) {
  // The carry was stored with the chest: the flight shows it.
  const int to = getPlayerTile();
  playSound("bd_ano_praise", false);
  const float destinationHeight = convertToNodeSpace(worldOf(tileNode(to))).y;
  auto place = [this] {
    shownTile_ = -1;
    placeToken();
    scrollToToken();
  };
  engine::Node* balloon = ItemStore::createItemIcon(kBalloonItem, 1, 0, false);
  // Without a balloon or a token the flight is skipped, but the token's tile and the coins are
  // still brought up to date.
  if (!balloon || !token_) {
    place();
    if (balloonCoins_) flyTileCoins(this, token_.get(), std::exchange(balloonCoins_, nullptr));
    return;
  }
  // Measured before place() moves the token, so the balloon heads for the old spot.
  const engine::Vec2 tokenAt = convertToNodeSpace(worldOf(token_.get()));
  balloon->setPosition(convertToNodeSpace(start));
  balloon->setScale(1.2f);
  addChild(balloon, 5);
  // The token is moved at scale 0, after 0.33 s, so the jump to the new tile is not seen.
  token_->runAction(
      engine::Sequence::create(engine::ScaleTo::create(kTokenShrink, 0), engine::CallFunc::create(place)));
  engine::Node* token = token_.get();
  // The balloon reaches the old spot at 0.5 s and the top at 2.0 s, where the token starts to
  // grow. It waits 0.33 s for that, then shrinks and is removed.
  balloon->runAction(engine::Sequence::create(
      engine::Spawn::create(engine::MoveTo::create(kBalloonFly, tokenAt), engine::ScaleTo::create(kBalloonFly, 1.0f)),
      engine::MoveTo::create(kBalloonRise, {tokenAt.x, destinationHeight}), engine::CallFunc::create([this, token] {
        token->runAction(engine::ScaleTo::create(kTokenShrink, 1.0f));
        if (balloonCoins_) flyTileCoins(this, token, std::exchange(balloonCoins_, nullptr));
      }),
      engine::DelayTime::create(kTokenShrink), engine::ScaleTo::create(kTokenShrink, 0), engine::RemoveSelf::create()));
}
