/*
 * Stores won stars at once but lets them appear one by one. storeWonStars writes the new total and
 * notes in starsInFlight how many are still to land, and each addStar call lands one and redraws.
 * starsNeeded is both the cap on adding and the amount collect takes off.
 */
#include "game/core/percent.h"
#include "game/home/item_star_chest.h"

#include <algorithm>

#include "engine/actions/action_sequence.h"
#include "engine/actions/action_transform.h"
#include "engine/core/node.h"
#include "engine/core/notification_center.h"
#include "engine/particles/particle_system.h"
#include "game/core/name_table.h"
#include "game/core/settings.h"
#include "game/home/item_level_chest.h"

namespace {

constexpr const char* kStarsKey = "star_chest_star";
constexpr int kSlotLevelChestName = 953;
constexpr const char* kSparkle = "independent/cd_eve_item.plist";
const engine::Vec2 kSparklePosition(-5, -5);
constexpr int kSparkleZ = 100;
constexpr float kBumpScale = 0.92f;
constexpr float kBumpSeconds = 0.1f;

}  // namespace

const ItemChestIcon::Chest ItemStarChest::kChest{
    kChestKind, 36, kStarsKey, "star_chest_guide", "refresh_star_chest", 34, "att_online/att_short/chest_purple", true};

ItemStarChest* ItemStarChest::create() { return engine::createAutoreleased<ItemStarChest>(); }

ItemStarChest::ItemStarChest() : ItemChestIcon(kChest) {}

bool ItemStarChest::init() {
  if (!ItemChestIcon::init()) return false;
  // This overwrites the goal, so a perk-lowered one has to be set after init.
  starsNeeded = kDefaultGoal;
  return true;
}

void ItemStarChest::addStar() {
  if (engine::Node* at = holder()) {
    if (engine::ParticleSystem* sparkle = engine::ParticleSystem::create(kSparkle)) {
      sparkle->setPosition(kSparklePosition);
      sparkle->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
      sparkle->setAutoRemoveOnFinish(true);
      at->addChild(sparkle, kSparkleZ);
    }
  }
  // Lowered before refresh so the redraw already counts the landed star, and stopped at 0 for a
  // call with no flight pending.
  if (starsInFlight > 0) --starsInFlight;
  refresh();
  if (engine::ui::Widget* bumped = button()) {
    // Stars can land faster than a bump ends; without the reset, the next would start from a
    // shrunken button.
    bumped->stopAllActions();
    bumped->setScale(1.0f);
    bumped->runAction(engine::Sequence::create(engine::ScaleTo::create(kBumpSeconds, kBumpScale),
                                               engine::ScaleTo::create(kBumpSeconds, 1.0f)));
  }
}

void ItemStarChest::addStars(int n) {
  // Summed in the wider type so a large n cannot overflow before the clamp.
  const long long sum = static_cast<long long>(getStars()) + n;
  setIntSetting(kStarsKey, static_cast<int>(std::clamp<long long>(sum, 0, starsNeeded)));
}

// With a goal of 10 and 8 stars stored, winning 5 stores 10 and puts 2 in flight. The counter is
// cleared first, so a win without stars leaves no old flight behind.
void ItemStarChest::storeWonStars(int stars) {
  starsInFlight = 0;
  if (stars <= 0) return;
  const int before = getStars();
  addStars(stars);
  // What the goal let in is what the flight shows arriving.
  starsInFlight = std::max(0, getStars() - before);
}

int ItemStarChest::getStars() { return std::max(0, getIntSetting(kStarsKey, 0)); }

int ItemStarChest::goalForPerk(int percent) {
  // A perk of 100 % or more would make the chest open on no star at all.
  return std::max(1, loweredByPercent(kDefaultGoal, percent));
}

// The rest is capped at one full goal: with a goal of 8, 12 stars leave 4, while 20 leave 8 and
// not 12.
void ItemStarChest::collect() {
  // The collect takes off the goal the bar showed, so stars above a perk-lowered
  // goal are kept.
  setIntSetting(kStarsKey, std::min(starsNeeded, std::max(0, getStars() - starsNeeded)));
  // Posted after the store, so observers read the reduced count.
  engine::NotificationCenter::getInstance()->postNotification(kChest.refreshNotice);
}

// Looked up through the parent at each call, so no pointer to a removed chest is kept; null
// without a parent or such a sibling.
ItemChestIcon* ItemStarChest::twin() const {
  return getParent() ? getParent()->getChildByName<ItemChestIcon>(getNameById(kSlotLevelChestName)) : nullptr;
}
