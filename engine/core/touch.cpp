/*
 * Starts a touch with all three points equal, so its delta is zero until moveTo shifts current
 * into previous.
 */
#include "engine/core/touch.h"

namespace engine {

Touch* Touch::create(int id, const Vec2& location) { return createAutoreleased<Touch>(id, location); }

bool Touch::init(int id, const Vec2& location) {
  id_ = id;
  location_ = location;
  start_ = location;
  previous_ = location;
  return true;
}

void Touch::moveTo(const Vec2& location) {
  previous_ = location_;
  location_ = location;
}

}  // namespace engine
