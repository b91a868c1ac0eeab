#include "engine/effects/renderer_events.h"

#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"

namespace engine {

void postRendererRecreated() { Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kEventRendererRecreated); }

}  // namespace engine
