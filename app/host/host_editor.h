// The host's way into the level editor, which nothing in the game's flow opens:
// the level becomes the current one and an editor scene replaces the running scene.
#pragma once

namespace quillow::host {

void enterLevelEditor(int level);

}  // namespace quillow::host
