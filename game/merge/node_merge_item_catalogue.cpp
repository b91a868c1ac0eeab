// The merge item catalogue: families, level caps, pictures, prices, the merge
// results that release a bonus bubble and the magic stone's reach.
#include <string>

#include "game/merge/node_merge_item.h"

// Indexed by family id, in step with maxLevels. The text goes into picture paths, so renaming an
// entry changes which file is loaded; slot 0 is no family.
const std::array<const char*, kMergeFamilyCount> NodeMergeItem::names = {
    "",      "sand",  "chair",   "coconut",  "flower",  "food",     "building",  "vacation",
    "tasty", "shell", "apparel", "swimring", "seaside", "treasure", "adventure", "magicstone"};

// Highest level per family: family 1 stops at 7, family 14 at 16, and the magic stone at 3, one
// per kStoneReach entry.
const std::array<int, kMergeFamilyCount> NodeMergeItem::maxLevels = {0,  7,  8,  10, 10, 11, 12, 14,
                                                                     14, 11, 13, 9,  14, 15, 16, 3};

// Indexed by level, with slot 0 unused. Levels up to 4 cost 0, and the lowest level in
// mergeBubbleDatas is 5, so a listed bubble has a price.
const std::array<int, kMergeLevelCount> NodeMergeItem::buyPrices = {
    0, 0, 0, 0, 0, 4000, 7500, 14500, 28000, 55000, 100000, 190000, 375000, 800000, 1500000, 3200000, 6400000};

const std::array<int, kMergeLevelCount> NodeMergeItem::sellPrices = {
    0, 20, 40, 80, 160, 320, 600, 1000, 2000, 3000, 5000, 7000, 12000, 18000, 25000, 35000, 50000};

// Pairs of family and level. Families 7, 8 and 15 have no pair, so they release no bubble.
const std::array<std::pair<float, float>, 27> mergeBubbleDatas = {{
    {1, 5},  {2, 5},   {2, 8},  {3, 6},  {3, 9},   {4, 6},   {4, 9},  {5, 7},   {5, 9},
    {6, 5},  {6, 8},   {6, 10}, {9, 6},  {9, 8},   {10, 6},  {10, 9}, {10, 11}, {11, 7},
    {12, 7}, {12, 10}, {13, 5}, {13, 8}, {13, 11}, {13, 14}, {14, 6}, {14, 9},  {14, 12},
}};

namespace {

// A stone of level 1, 2 or 3 copies items up to these levels.
constexpr std::array<int, 3> kStoneReach = {8, 10, 12};

}  // namespace

std::string NodeMergeItem::getMergeItemImage(MergeItemType family, int level) {
  // The range test has to come before the array reads. Family 1 at level 3 gives
  // "assembly/museum/1_sand3.png"; level 8 is above its cap of 7 and gives the null image.
  if (family <= kMergeNoItem || family >= kMergeFamilyCount || level <= 0 || level > maxLevels[family])
    return kMergeNullImage;
  return "assembly/museum/" + std::to_string(family) + "_" + names[family] + std::to_string(level) + ".png";
}

bool NodeMergeItem::canSpawnMergeBubble(MergeItemType family, int level) {
  for (const auto& [f, l] : mergeBubbleDatas)
    if (static_cast<float>(family) == f && static_cast<float>(level) == l) return true;
  return false;
}

int NodeMergeItem::getStoneReach(int stoneLevel) {
  // Levels count from 1 but the array from 0: stone level 2 reads entry 1 and reaches 10. A reach
  // of 0 means no stone.
  if (stoneLevel < 1 || stoneLevel > static_cast<int>(kStoneReach.size())) return 0;
  return kStoneReach[stoneLevel - 1];
}

bool NodeMergeItem::isValidItem(MergeItemType family, int level) {
  return family > kMergeNoItem && family < kMergeFamilyCount && level >= 1 && level <= maxLevels[family];
}

int NodeMergeItem::getBuyPrice(int level) { return level >= 0 && level < kMergeLevelCount ? buyPrices[level] : 0; }

int NodeMergeItem::getSellPrice(int level) { return level >= 0 && level < kMergeLevelCount ? sellPrices[level] : 0; }
