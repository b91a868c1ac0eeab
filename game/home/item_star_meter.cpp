#include "game/home/item_star_meter.h"

#include "engine/system/log.h"
#include "game/level/level_store.h"

int ItemStarMeter::score = 0;
int ItemStarMeter::stars = 0;

void ItemStarMeter::addScore(int points) {
  score += points;
  ENGINE_LOG_INFO("score: +%d = %d", points, score);
}

void ItemStarMeter::updateStars() {
  const std::vector<int>& needed = LevelStore::starScores;
  for (int n = static_cast<int>(needed.size() < 3 ? needed.size() : 3); n >= 1; --n)
    if (score >= needed[static_cast<std::size_t>(n - 1)]) {
      stars = n;
      return;
    }
}
