// The application that the host launches. Until the game's own start-up is
// part of the library, it is a small one that sets up the view and runs an
// empty scene, with the engine's background and foreground behaviour.
#pragma once

#include <memory>

#include "platform/application.h"

namespace quillow::host {

// What the host's native init makes.
std::unique_ptr<platform::Application> makeHostApplication();

}  // namespace quillow::host
