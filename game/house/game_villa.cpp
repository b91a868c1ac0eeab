// The villa's stored state, its open rule, and the purchase and completion
// rules the villa screen runs.
#include "game/house/game_villa.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/notification_center.h"
#include "engine/system/log.h"
#include "game/core/game_flags.h"
#include "game/core/settings.h"
#include "game/home/item_villa_collect_bar.h"
#include "game/house/layer_build.h"

namespace {

// Keeps the villas' progress as settings behind static methods; stored villa indices and piece
// counts are brought into range as they are read, so they can index the tables. initOpenState
// picks the current villa in m_petIndex and sets isShow. buyPiece then works on that villa: it
// stores the piece, takes the stars and hands over to completeCurrentVilla, which moves the
// highest villa on.
constexpr const char* kStarCountKey = "top_star_num";
constexpr const char* kPetIndexKey = "petIndex";
constexpr const char* kMaxPetIndexKey = "maxPetIndex";
constexpr const char* kChosenVillaKey = "villa2InIndex";
constexpr const char* kRedDotKey = "show_villa_red_dot";
constexpr const char* kFirstGuideKey = "firstClearHouse";
constexpr const char* kPiecesKey = "furnitureIndex_%d";
constexpr const char* kUnlockKey = "unlock_pet_%d";
constexpr const char* kCompleteKey = "complete_pet_%d";
constexpr const char* kShowVillaView = "show_villa_view";

constexpr int kNoVilla = -1;
constexpr int kLastVilla = GameVilla::kVillaCount - 1;
constexpr int kLastGiftVilla = 3;
constexpr int kFirstGuideStars = 2;
constexpr int kMaxPrice = 6;

std::string villaKey(const char* pattern, int villa) {
  char key[32];
  std::snprintf(key, sizeof key, pattern, villa);
  return key;
}

bool validVilla(int villa) { return villa >= 0 && villa < GameVilla::kVillaCount; }

// A stored villa index outside the tables counts as absent.
int readVillaIndex(const char* key, int absent) {
  const int villa = getIntSetting(key, absent);
  // The absent value passes unchecked because it may itself be no villa, as with -1 for the chosen
  // villa.
  if (villa == absent || validVilla(villa)) return villa;
  ENGINE_LOG_WARN("villa: stored %s %d is no villa, read as %d", key, villa, absent);
  return absent;
}

}  // namespace

int GameVilla::getStarCount() { return std::max(0, getIntSetting(kStarCountKey, 0)); }

void GameVilla::setStarCount(int stars) { setIntSetting(kStarCountKey, stars); }

int GameVilla::getMaxPetIndex() { return readVillaIndex(kMaxPetIndexKey, 0); }

int GameVilla::getStoredPetIndex() { return readVillaIndex(kPetIndexKey, 0); }

// Villa 0 gives 3, villa 1 gives 6, and villa 4 would give 15 but is capped at 6.
int GameVilla::getPiecePrice(int villa) { return std::min(3 * villa + 3, kMaxPrice); }

int GameVilla::getPiecesBought(int villa) {
  if (!validVilla(villa)) return 0;
  // A stored count above the table reads as full, so villa 0 with 30 stored reads as 24.
  return std::clamp(getIntSetting(villaKey(kPiecesKey, villa).c_str(), 0), 0,
                    kPieceCounts[static_cast<std::size_t>(villa)]);
}

bool GameVilla::isUnlocked(int villa) {
  return validVilla(villa) && getBoolSetting(villaKey(kUnlockKey, villa).c_str(), false);
}

bool GameVilla::isComplete(int villa) {
  return validVilla(villa) && getBoolSetting(villaKey(kCompleteKey, villa).c_str(), false);
}

void GameVilla::initOpenState() {
  const int highest = getMaxPetIndex();
  setBoolSetting(villaKey(kUnlockKey, 0).c_str(), true);
  setBoolSetting(kRedDotKey, false);
  const int chosen = readVillaIndex(kChosenVillaKey, kNoVilla);
  if (chosen == kNoVilla) {
    m_petIndex = highest;
  } else {
    m_petIndex = chosen;
    // The choice counts for one start only; the next one falls back to the highest villa.
    setIntSetting(kChosenVillaKey, kNoVilla);
  }
  isShow = true;
  if (!isShowVillaFirst() && LayerBuild::getFinishedCount(1) < kAreaItemsToOpen) {
    isShow = false;
  } else if (chosen == kNoVilla && isComplete(kLastVilla)) {
    isShow = false;
  }
  // Must run before a villa screen is made, since the screen registers itself here and touches
  // reach it through this pointer.
  instance = nullptr;
}

bool GameVilla::needsFirstGuide() {
  return isShow && getStarCount() > kFirstGuideStars && !getBoolSetting(kFirstGuideKey, false);
}

GameVilla::BuyResult GameVilla::buyPiece() {
  const int villa = validVilla(m_petIndex) ? m_petIndex : 0;
  const int bought = getPiecesBought(villa);
  if (bought >= kPieceCounts[static_cast<std::size_t>(villa)]) return BuyResult::AllBought;
  const int price = getPiecePrice(villa);
  const int stars = getStarCount();
  if (stars < price) return BuyResult::NotEnoughStars;
  // With 23 of 24 pieces and 5 stars in villa 0, this stores 24, leaves 2 stars and then completes
  // the villa.
  setIntSetting(villaKey(kPiecesKey, villa).c_str(), bought + 1);
  setStarCount(stars - price);
  return completeCurrentVilla() ? BuyResult::BoughtAndCompleted : BuyResult::Bought;
}

bool GameVilla::completeCurrentVilla() {
  const int villa = m_petIndex;
  // Completion moves the highest index on, so an earlier villa can't complete twice. The last
  // villa keeps its index, and there buyPiece's AllBought check stops a repeat.
  if (!validVilla(villa) || villa != getMaxPetIndex()) return false;
  if (getPiecesBought(villa) < kPieceCounts[static_cast<std::size_t>(villa)]) return false;
  setBoolSetting(villaKey(kCompleteKey, villa).c_str(), true);
  int highest = villa;
  if (villa != kLastVilla) {
    setBoolSetting(kRedDotKey, true);
    highest = villa + 1;
  }
  setIntSetting(kMaxPetIndexKey, highest);
  setBoolSetting(villaKey(kUnlockKey, highest).c_str(), true);
  return true;
}

void GameVilla::announceUnlock(int completedVilla) {
  if (!validVilla(completedVilla) || completedVilla > kLastGiftVilla) return;
  // The flag is set before the post so that whoever handles the notification can already read it.
  ItemVillaCollectBar::bShowVillaGift = true;
  engine::NotificationCenter::getInstance()->postNotification(kShowVillaView);
}
