#include "game/home/item_star_meter.h"

#include "engine/system/log.h"

int ItemStarMeter::score = 0;

void ItemStarMeter::addScore(int points) {
  score += points;
  ENGINE_LOG_INFO("score: +%d = %d", points, score);
}
