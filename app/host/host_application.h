// The application that the host launches: the game's own GameApp, as the
// app's native init makes it on a phone.
#pragma once

#include <memory>

#include "platform/application.h"

namespace quillow::host {

// What the host's native init makes.
std::unique_ptr<platform::Application> makeHostApplication();

}  // namespace quillow::host
