// The running level's score.
#include "game/home/item_star_meter.h"

int ItemStarMeter::score = 0;

void ItemStarMeter::addScore(int n) { score += n; }
