/*
 * Sets the visibility of the overlay's children from the cloud attachment.
 */
#include "game/bubbles/kinds/cloud_cover.h"

#include "engine/core/node.h"
#include "game/bubbles/bubble.h"

void applyCloudCover(Bubble& bubble) {
  if (!bubble.overlayNode) return;
  const bool clouded = bubble.hasAttachment(BubbleAttachment::Cloud);
  for (engine::Node* child : bubble.overlayNode->getChildren()) child->setVisible(!clouded);
  // The loop has hidden the cloud too, so it is shown again last.
  if (clouded && bubble.cloudNode) bubble.cloudNode->setVisible(true);
}
