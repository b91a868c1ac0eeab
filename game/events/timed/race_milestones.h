// The rewards on the way of a ticket race (the card pair's chests, the monkey
// run's milestones): after stages 2, 4 and 6 a quick reward, after stage 8 a
// chest reward. The rewards are drawn and stored at the finish that reaches
// the milestone; the popups only show them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/home/item_store.h"

namespace engine {
class Node;
}

// What milestone 1..4 holds: (item, count) pairs, coins first; the random
// picks are drawn here. Empty for any other milestone.
std::vector<std::pair<GameItem, int>> raceMilestoneRewards(int milestone);
// Draws the milestone's rewards and stores them, inside the caller's store
// transaction with the stage it marks; what was stored.
std::vector<std::pair<GameItem, int>> storeRaceMilestone(int milestone);
// Adds the popup of stored milestone rewards to parent (none without a
// parent); it only shows them. Logs "<what> <milestone> opened: item x count ...".
void showRaceMilestone(engine::Node* parent, int milestone, const std::vector<std::pair<GameItem, int>>& contents,
                       const std::string& what);
