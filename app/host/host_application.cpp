/*
 * Makes a GameApp and hands sole ownership to the caller.
 */
#include "app/host/host_application.h"

#include "game/core/game_app.h"

namespace quillow::host {

std::unique_ptr<platform::Application> makeHostApplication() { return std::make_unique<GameApp>(); }

}  // namespace quillow::host
