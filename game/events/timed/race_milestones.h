// The rewards on the way of a ticket race (the card pair's chests, the monkey
// run's milestones): after stages 2, 4 and 6 a quick reward, after stage 8 a
// chest reward. The popups grant the items as they are collected.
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
// Draws the milestone's rewards and adds their popup to parent (none without
// a parent); logs "<what> <milestone> opened: item x count ...".
void openRaceMilestone(engine::Node* parent, int milestone, const std::string& what);
