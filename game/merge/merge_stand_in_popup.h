// What the merge popups that are not built yet share: a layer that shows its
// own name and removes itself when a touch on it ends.
#pragma once

namespace engine {
class Layer;
}

void makeStandInPopup(engine::Layer* layer, const char* name);
