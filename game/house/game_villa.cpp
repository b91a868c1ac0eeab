#include "game/house/game_villa.h"

#include "game/core/settings.h"

namespace {

constexpr const char* kStarCountKey = "top_star_num";

}  // namespace

int GameVilla::getStarCount() { return getIntSetting(kStarCountKey, 0); }

void GameVilla::setStarCount(int stars) { setIntSetting(kStarCountKey, stars); }

void GameVilla::initOpenState() {}

void GameVilla::onTouchBegan(const engine::Vec2&) {}

void GameVilla::onTouchMoved(const engine::Vec2&, engine::Touch*) {}

void GameVilla::onTouchEnded(const engine::Vec2&) {}
