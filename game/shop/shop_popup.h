// Pieces the shop's popups share beyond the common popup frame: nodes found
// along a path of name-table slots, the title picture or text by language,
// and closing on a frame range of the popup's own. The popups own their nodes.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/layout/timeline.h"

namespace engine {
class Node;
}  // namespace engine

// Plays the opening sound and adds the popup layout of the name-table slot
// (lifted on a tall screen, dimmed, frames 0..20 playing); the layout's root,
// null (logged) when it is missing. The timeline, when there is one, goes to timelineOut.
engine::Node* openShopPopup(engine::Node* popup, int layoutSlot, const char* sound,
                            engine::RefPtr<engine::Timeline>& timelineOut);
// The node reached from root through the children of these name-table slots; null when one is missing.
engine::Node* nodeAtSlots(engine::Node* root, const std::vector<int>& slots);
// Puts a row of a csv text table into a text widget (other nodes are left
// alone): fitted to its box, or with lines above 0 broken into that many lines first.
void setCsvRowText(engine::Node* textNode, const char* csvFile, int row, int lines = 0);
// Under holder: the title picture shows for language 0, the title text for every other one.
// With pictureRequired the switch applies only where the holder has the picture.
void showTitleByLanguage(engine::Node* holder, bool pictureRequired = false);
// Plays the closing frames once and removes the popup 1/3 s later, with the
// closing sound now; with postCheck the home popup chooser is asked to run again as it goes.
void closeShopPopup(engine::Node* popup, engine::Timeline* timeline, int firstFrame, int lastFrame, bool postCheck);

inline constexpr float kShopPopupRemoveDelay = 0.33333334f;
