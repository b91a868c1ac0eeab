/*
 * Keeps the jigsaw run in one shared list of ints and resolves its dice rolls. Getters read the
 * list through loaded(), and setters change an entry and save the whole list at once.
 * exchangeTickets turns tickets into dice, roll spends a die on a face, and rollAndPay turns that
 * face into an item, held coins, an opened piece or the convert step. Closing a popup tells the
 * screen through a notification.
 */
#include "game/events/timed/layer_jigsaw.h"

#include <algorithm>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_sequence.h"
#include "engine/core/node.h"
#include "engine/core/notification_center.h"
#include "engine/layout/timeline.h"
#include "engine/system/key_value_store.h"
#include "engine/system/log.h"
#include "engine/system/random.h"
#include "game/core/sound.h"
#include "game/events/timed/layer_jigsaw_convert.h"
#include "game/events/timed/timed_event_state.h"
#include "game/home/item_coins.h"

namespace {

// These are positions in the saved list, so renumbering them would misread runs already stored.
// Pieces start at 3 and must end before 19, which leaves room for sixteen.
constexpr std::size_t kTickets = 0;
constexpr std::size_t kDice = 1;
constexpr std::size_t kLastFace = 2;
constexpr std::size_t kFirstPiece = 3;
constexpr std::size_t kConvertShown = 19;
constexpr std::size_t kGuideStep = 20;

std::size_t pieceEntry(int i) { return kFirstPiece + static_cast<std::size_t>(i); }

}  // namespace

// Indexed by the rolled face. Faces are drawn evenly, so the item listed twice comes up on two
// faces of the six.
const std::array<GameItem, LayerJigsaw::kFaces> LayerJigsaw::rewardItems{6, 14, 3, 4, 38, 38};
const std::array<std::array<float, 3>, LayerJigsaw::kFaces> LayerJigsaw::endRotations{
    {{0, 0, 0}, {0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {0, 0, 270}, {0, 0, 90}}};

int LayerJigsaw::getSecondsLeft() { return eventSecondsLeft(endTime, kJigsawEndKey, kOneDayRunWindow); }

void LayerJigsaw::loadConfig() { configs = loadEventList(kJigsawConfigKey, kConfigLength); }
void LayerJigsaw::saveConfig() { saveEventList(kJigsawConfigKey, loaded()); }

std::vector<int>& LayerJigsaw::loaded() {
  // An empty list means nothing has been read yet. The accessors index without a check, so they
  // count on the load giving kConfigLength entries.
  if (configs.empty()) loadConfig();
  return configs;
}

int LayerJigsaw::getTickets() { return std::max(0, loaded()[kTickets]); }
int LayerJigsaw::getDice() { return std::max(0, loaded()[kDice]); }

void LayerJigsaw::addTickets(int n) {
  int& tickets = loaded()[kTickets];
  // Spending more than is held stops at zero: 3 tickets and n of -5 leave 0, not -2.
  tickets = std::max(0, tickets + n);
  saveConfig();
}

void LayerJigsaw::addDice(int n) {
  int& dice = loaded()[kDice];
  dice = std::max(0, dice + n);
  saveConfig();
}

// A stored face outside the range is pulled to the nearest valid one, so the result can index the
// face tables.
int LayerJigsaw::getLastFace() { return std::clamp(loaded()[kLastFace], 0, kFaces - 1); }

void LayerJigsaw::setLastFace(int face) {
  if (face >= 0 && face < kFaces) loaded()[kLastFace] = face;
  saveConfig();
}

bool LayerJigsaw::isPieceOpen(int i) { return i >= 0 && i < kPieces && loaded()[pieceEntry(i)] != 0; }

void LayerJigsaw::setPieceOpen(int i, bool open) {
  if (i >= 0 && i < kPieces) loaded()[pieceEntry(i)] = open ? 1 : 0;
  saveConfig();
}

int LayerJigsaw::getOpenPieceCount() {
  int open = 0;
  for (int i = 0; i < kPieces; ++i) open += isPieceOpen(i) ? 1 : 0;
  return open;
}

bool LayerJigsaw::isConvertShown() { return loaded()[kConvertShown] != 0; }
void LayerJigsaw::setConvertShown(bool shown) {
  loaded()[kConvertShown] = shown ? 1 : 0;
  saveConfig();
}

int LayerJigsaw::getGuideStep() { return loaded()[kGuideStep]; }
void LayerJigsaw::setGuideStep(int step) {
  loaded()[kGuideStep] = step;
  saveConfig();
}

void LayerJigsaw::resetEvent() {
  // The guide step is read before assign wipes the list, so a player who has done the guide keeps
  // that progress in the new run.
  const int guide = getGuideStep();
  configs.assign(kConfigLength, 0);
  configs[kDice] = kFreeDice;
  configs[kGuideStep] = guide;
  saveConfig();
  ENGINE_LOG_INFO("jigsaw: new run with %d dice, guide step %d", kFreeDice, guide);
}

void LayerJigsaw::exchangeTickets() {
  // Reads the stored list again even when one is in memory, so the exchange starts from the saved
  // numbers.
  loadConfig();
  const int tickets = configs[kTickets];
  if (tickets < kTicketsPerExchange) return;
  // Only full exchanges count and the rest stays. At ten tickets for two dice, 37 tickets make 3
  // exchanges, giving 6 dice and leaving 7 tickets.
  const int exchanges = tickets / kTicketsPerExchange;
  addDice(kDicePerExchange * exchanges);
  addTickets(-kTicketsPerExchange * exchanges);
  ENGINE_LOG_INFO("jigsaw: %d tickets become %d dice", kTicketsPerExchange * exchanges, kDicePerExchange * exchanges);
}

// The division must come first to drop the partial exchange: 25 tickets at ten for two give 25 /
// 10 * 2 = 4, the same as exchangeTickets would add.
int LayerJigsaw::getShownDice() { return getDice() + getTickets() / kTicketsPerExchange * kDicePerExchange; }

void LayerJigsaw::showDice3d() { engine::NotificationCenter::getInstance()->postNotification(kNotificationShowDice3d); }
void LayerJigsaw::showDice2d() { engine::NotificationCenter::getInstance()->postNotification(kNotificationShowDice2d); }

int LayerJigsaw::draw() {
  const int r = random ? random() : engine::Random::next();
  // Folds negative numbers onto 0 and up: -1 becomes 0 and -5 becomes 4. Plain negation would
  // overflow on the smallest int, while this maps it to the largest.
  return r < 0 ? -(r + 1) : r;
}

int LayerJigsaw::roll() {
  if (getDice() < 1) {
    ENGINE_LOG_INFO("jigsaw: roll refused, no dice left");
    return -1;
  }
  // The die is spent and saved before the face is drawn. draw() is never negative, so the
  // remainder below is a valid face.
  addDice(-1);
  const int face = draw() % kFaces;
  rewardIndex = face;
  setLastFace(face);
  ENGINE_LOG_INFO("jigsaw: rolled face %d, %d dice left", face, getDice());
  return face;
}

LayerJigsaw::RollPay LayerJigsaw::rollAndPay(std::unique_ptr<HeldCoins>& coins) {
  RollPay pay;
  // The die, the opened piece and the items are written within one transaction, so the cost and
  // the prize belong to the same group of writes. A return inside the lambda only ends the lambda,
  // and pay is still handed back.
  engine::KeyValueStore::getInstance()->transaction([&] {
    pay.face = roll();
    if (pay.face < 0) return;
    // This has to come before rewardOf, which already turns a piece face into coins on a full
    // board and would hide the case.
    if (takeConvertStep(pay.face)) {
      pay.convert = true;
      coins = std::make_unique<HeldCoins>(LayerJigsawConvert::kCoins);
      return;
    }
    rolledReward = rewardOf(pay.face);
    if (rolledReward.item == kPieceItem) {
      pay.piece = openPieceFrom(draw());
      // The count is taken after the piece opens, so the fifth piece itself pays the reward for
      // five. With no piece opened there is no milestone, which avoids paying one twice.
      if (pay.piece >= 0)
        for (const JigsawReward& r : milestoneRewards(getOpenPieceCount()))
          if (r.count != 0) ItemStore::addItem(r.item, r.count);
    } else if (rolledReward.item == ItemStore::kCoins) {
      // Coins are not added here: the caller receives the HeldCoins object and owns it.
      coins = std::make_unique<HeldCoins>(rolledReward.count);
    } else {
      ItemStore::addItem(rolledReward.item, rolledReward.count);
    }
  });
  return pay;
}

JigsawReward LayerJigsaw::rewardOf(int face) {
  const GameItem item = rewardItems[static_cast<std::size_t>(std::clamp(face, 0, kFaces - 1))];
  // Once the board is full a piece face has nothing left to open, so it pays the same amount as a
  // coin face.
  if (item == ItemStore::kCoins || (item == kPieceItem && getOpenPieceCount() >= kPieces))
    return {ItemStore::kCoins, kCoinFaceAmount};
  return {item, 1};
}

bool LayerJigsaw::takeConvertStep(int face) {
  const GameItem item = rewardItems[static_cast<std::size_t>(std::clamp(face, 0, kFaces - 1))];
  // True only for the first piece face rolled on a full board. The flag is saved at once and
  // resetEvent clears it, so the step comes once a run.
  if (item != kPieceItem || getOpenPieceCount() < kPieces || isConvertShown()) return false;
  setConvertShown(true);
  return true;
}

int LayerJigsaw::openPieceFrom(int r) {
  // The double remainder also brings a negative r into range: with 16 pieces, -3 gives (-3 + 16) %
  // 16 = 13. The search then walks forward from there and wraps, so it finds a closed piece if one
  // is left and returns -1 if not.
  const int start = (r % kPieces + kPieces) % kPieces;
  for (int k = 0; k < kPieces; ++k) {
    const int i = (start + k) % kPieces;
    if (isPieceOpen(i)) continue;
    setPieceOpen(i, true);
    ENGINE_LOG_INFO("jigsaw: piece %d opens, %d of %d open", i, getOpenPieceCount(), kPieces);
    return i;
  }
  return -1;
}

// Matches exact counts, so 6 open pieces pay nothing. As a roll opens one piece at a time, no
// milestone is jumped over. The lists are static, which keeps the returned reference valid.
const std::vector<JigsawReward>& LayerJigsaw::milestoneRewards(int openPieces) {
  static const std::vector<JigsawReward> kNone;
  static const std::vector<JigsawReward> kFifth{{2, 2}, {1, 1}};
  static const std::vector<JigsawReward> kEleventh{{0, 1}, {2, 3}, {5, 1}};
  static const std::vector<JigsawReward> kLast{{0, 2}, {1, 2}, {5, 1}};
  switch (openPieces) {
    case 5: return kFifth;
    case 11: return kEleventh;
    case kPieces: return kLast;
    default: return kNone;
  }
}

const JigsawDicePack* LayerJigsaw::packOf(int message) {
  // The table is static because callers get a pointer into it.
  static const std::array<JigsawDicePack, 3> kPacks{{
      {87, {{ItemStore::kCoins, 20000}, {1, 2}}, 3, "x3", 0},
      {88, {{ItemStore::kCoins, 40000}, {0, 5}}, 6, "x6", 0},
      {89, {{ItemStore::kCoins, 80000}, {0, 5}, {2, 10}}, 10, "x10", 2},
  }};
  for (const JigsawDicePack& pack : kPacks)
    if (pack.message == message) return &pack;
  return nullptr;
}

bool LayerJigsaw::grantPack(int message) {
  const JigsawDicePack* pack = packOf(message);
  if (pack == nullptr) {
    ENGINE_LOG_WARN("jigsaw: no dice pack for message %d", message);
    return false;
  }
  // Message 88, for example, adds 40000 coins and five of item 0, then 6 dice. An unknown message
  // has already returned false with nothing granted.
  for (const JigsawReward& grant : pack->grants) ItemStore::addItem(grant.item, grant.count);
  addDice(pack->dice);
  ENGINE_LOG_INFO("jigsaw: pack %d grants %d dice", message, pack->dice);
  return true;
}

void closeJigsawPopup(engine::Node* popup, engine::Timeline* timeline, int firstFrame, int lastFrame) {
  if (timeline) timeline->play(firstFrame, lastFrame, false);
  playSound("bd_bla_object", false);
  // The wait gives the closing frames time to play. RemoveSelf comes last, since removing the
  // popup earlier would stop the sequence before the notification. The timeline may be null, but
  // the popup must not be.
  popup->runAction(engine::Sequence::create(engine::DelayTime::create(0.33333334f),
                                            engine::CallFunc::create([] { LayerJigsaw::showDice3d(); }),
                                            engine::RemoveSelf::create()));
}
