/*
 * Passes the call straight to the director's method of the same name.
 */
#include "engine/effects/renderer_events.h"

namespace engine {

void postRendererRecreated() { Director::getInstance()->postRendererRecreated(); }

}  // namespace engine
