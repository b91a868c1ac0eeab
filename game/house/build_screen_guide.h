// The build screen's ask for its guide step at the build button.
#pragma once

namespace engine {
class Node;
}  // namespace engine

// Asks the tutorial overlay for the build-screen step (shown once, by the stored guide flag).
void askBuildScreenGuide(engine::Node* buildButton);
