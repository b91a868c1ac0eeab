/*
 * Draws, stores and shows milestone rewards in separate steps. Because the draw is random, the
 * list returned by storeRaceMilestone has to be the one passed to showRaceMilestone; drawing again
 * could show something the player did not get.
 */
#include "game/events/timed/race_milestones.h"

#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/system/log.h"
#include "engine/system/random.h"
#include "game/shop/layer_reward_popup.h"

namespace {

// The last milestone, after stage 8, opens in the chest popup.
constexpr int kLastMilestone = 4;

}  // namespace

std::vector<std::pair<GameItem, int>> raceMilestoneRewards(int milestone) {
  switch (milestone) {
    // The second reward is one of item 0 or item 1.
    case 1: return {{ItemStore::kCoins, 3000}, {engine::Random::next() % 2, 1}};
    case 2: return {{ItemStore::kCoins, 5000}, {5, 2}};
    case 3: return {{ItemStore::kCoins, 7500}, {1, 1}};
    // The random pick is one of items 2 to 5. It can be item 4 again, which then stands in the
    // list twice and is added twice.
    case 4: return {{ItemStore::kCoins, 10000}, {4, 1}, {2 + engine::Random::next() % 4, 1}};
    default: return {};
  }
}

std::vector<std::pair<GameItem, int>> storeRaceMilestone(int milestone) {
  std::vector<std::pair<GameItem, int>> contents = raceMilestoneRewards(milestone);
  for (const auto& [item, count] : contents)
    if (count != 0) ItemStore::addItem(item, count);
  return contents;
}

void showRaceMilestone(engine::Node* parent, int milestone, const std::vector<std::pair<GameItem, int>>& contents,
                       const std::string& what) {
  if (milestone < kLastMilestone) {
    if (LayerQuickReward* popup = LayerQuickReward::create()) {
      // The items are already in the store, so the popup is told not to grant them; the chest
      // popup below needs the same mark.
      popup->markGrantedByCaller();
      for (const auto& [item, count] : contents) popup->addReward(item, count);
      if (parent) parent->addChild(popup);
    }
  } else if (LayerChestReward* popup = LayerChestReward::create()) {
    popup->markGrantedByCaller();
    const engine::Vec2 toCounter(LayerChestReward::kDefaultTarget, LayerChestReward::kDefaultTarget);
    for (const auto& [item, count] : contents) popup->addReward(item, count, toCounter);
    if (parent) parent->addChild(popup);
  }
  // Milestone 2, for example, ends its log line with " 5x2", item before count.
  std::string list;
  for (const auto& [item, count] : contents) list += " " + std::to_string(item) + "x" + std::to_string(count);
  ENGINE_LOG_INFO("%s %d opened:%s", what.c_str(), milestone, list.c_str());
}
