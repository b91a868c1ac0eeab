// The renderer-recreated event for shader users: the name lives with the
// director (which posts it); this is the effects module's way to send it.
#pragma once

#include "engine/core/director.h"

namespace engine {

// Sends kEventRendererRecreated to every listener of it, now (see Director::postRendererRecreated).
void postRendererRecreated();

}  // namespace engine
