// The host's way into the level editor, which nothing in the game's flow opens:
// the level becomes the current one and an editor scene replaces the running scene;
// its board shoots only by its automatic aim.
#pragma once

#include <vector>

namespace quillow::host {

// The boosters are level-start selection entries (0 to 3 for items 3 to 6), chosen as the level-start popup would.
void enterLevelEditor(int level, const std::vector<int>& boosters = {});
// The running editor board's automatic shot, its random source taking the draws
// first, in the order given; false when no editor board runs.
bool shootInLevelEditor(const std::vector<int>& draws);

}  // namespace quillow::host
