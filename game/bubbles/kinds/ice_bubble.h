// The ice bubble (kind 22): a block of ice without a colour that melts when a
// neighbouring normal bubble pops; the board gives it that colour and kind 1, and
// it plays on as a normal bubble. Now and then the ice glints. Owned by the board
// node it is added to; iceBlockNode points into its body.
#pragma once

#include "engine/core/ref.h"
#include "game/bubbles/kinds/normal_bubble.h"

class IceBubble final : public NormalBubble {
 public:
  static IceBubble* create();
  // The base init only (not the normal bubble's): the ice body, no colour, and the glint loop.
  bool init() override;
  // The normal bubble's look; the colour shows once the bubble has one, the ice block until then.
  void refresh() override;
  const char* getTypeName() const override { return "IceBubble"; }

  // The melt: the thaw effect plays on the bubble, then the look follows the new colour.
  void revertToNormal();

  // The ice block picture: the body's child of slot 151.
  engine::RefPtr<engine::Node> iceBlockNode;
};
