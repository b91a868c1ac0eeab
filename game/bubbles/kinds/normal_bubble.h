// The plain coloured bubble (kind 1) that fills most cells and that the shooter
// fires, with the decorations only its own look shows: second colour, gem or
// tibbo figure, glowworms, crown, lantern, vine cover, fill booster, iron chain
// and the event tickets. Owned by the board node it is added to; its overlay
// nodes are children of overlayNode and the fields only hold them.
#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/sprites/sprite.h"
#include "game/bubbles/bubble.h"

class TibboBubbleFigure;

class NormalBubble : public Bubble {
 public:
  NormalBubble();
  ~NormalBubble() override;

  // Null when init fails; otherwise the bubble with that colour and its look built.
  static NormalBubble* create(BubbleColors colour);
  bool init() override;
  void refresh() override;

  const char* getTypeName() const override { return "NormalBubble"; }
  NormalBubble* asNormalBubble() override { return this; }
  const NormalBubble* asNormalBubble() const override { return this; }

  // True when the bubble carries nothing that a spreading cover, a new ticket or a random pick must not disturb.
  bool isPlain() const;
  // A fresh node of the gem layout of the bubble's colour (colours 1 to 8), or null.
  engine::Node* createGemNode() const;
  engine::Timeline* createGemTimeline() const;

  std::int32_t miniGameTickets = 0;
  engine::RefPtr<engine::Node> secondColourNode;
  engine::RefPtr<engine::Sprite> secondColourSprite;
  bool fillBooster = false;
  engine::RefPtr<engine::Node> miniGameTicketNode;
  engine::RefPtr<engine::Node> wishWheelTicketNode;
  engine::RefPtr<TibboBubbleFigure> tibboFigure;
  engine::RefPtr<engine::Node> mergeTicketNode;
  engine::RefPtr<engine::Node> vineNode;
  engine::RefPtr<engine::Node> ironChainNode;
  engine::RefPtr<engine::Node> magicPairTicketNode;
  // The colour picture: the child of the body layout that shows the colour.
  engine::RefPtr<engine::Sprite> colourSprite;
  std::int32_t mergeTickets = 0;
  engine::RefPtr<engine::Node> lanternNode;
  BubbleColors secondColour = BubbleColors::None;
  engine::RefPtr<engine::Node> fillBoosterNode;
  // 1 to 9; 9 is the crown colour.
  BubbleColors colour = BubbleColors::None;
  engine::RefPtr<engine::Node> treasureExpressTicketNode;
  std::int32_t treasureExpressTickets = 0;
  std::int32_t magicPairTickets = 0;
  std::int32_t wishWheelTickets = 0;

 private:
  void refreshColourPicture();
  void refreshSecondColour();
  void refreshDirtAndLantern();
  void refreshGem();
  void refreshGlowworms();
  void refreshCrown();
  void refreshCover();
  void refreshFillBooster();
  void refreshIronChain();
  void refreshTickets();
};
