// The normal bubble: its set-up from the body layout and the look of the
// decorations only it shows, rebuilt in a fixed order on every refresh.
#include "game/bubbles/kinds/normal_bubble.h"

#include <string>

#include "engine/actions/actions.h"
#include "engine/layout/timeline.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/sprites/sprite.h"
#include "engine/system/log.h"
#include "engine/system/random.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/bubbles/tibbo_bubble_figure.h"
#include "game/core/name_table.h"
#include "game/level/level_store.h"

namespace {

// Slot numbers are keys for the layout and name helpers: a Layout slot goes to createSlotLayout, a
// Name slot to childBySlot or getNameById. A wrong number makes a lookup miss rather than fail to
// compile.
constexpr int kSlotBodyLayout = 87;
constexpr int kSlotColourSpriteName = 88;
constexpr int kSlotSecondColourSpriteName = 90;
constexpr int kSlotSecondColourLayoutWide = 91;  // level sets 3 and 4
constexpr int kSlotSecondColourLayout = 92;
constexpr int kSlotLanternLayout = 94;
constexpr int kSlotLanternHolderName = 96;
constexpr int kSlotLanternPictureName = 97;
constexpr int kSlotGemSpriteName = 98;
constexpr int kSlotGemLightName = 99;
constexpr int kSlotCrownLayout = 100;
constexpr int kSlotCoverLayout = 101;
constexpr int kSlotFillBoosterLayout = 103;
constexpr int kSlotIronChainLayout = 104;
constexpr int kSlotIronChainPictureName = 105;
constexpr int kSlotFirstGemLayout = 111;  // colours 1..8 use slots 111..118

constexpr int kOverlayZ = 0;
constexpr std::uint8_t kOpaque = 255;
constexpr std::uint8_t kFadedPhantomOpacity = 128;
constexpr int kLanternLoopEnd = 120;
constexpr int kGemTagOrange = 20;
constexpr int kGemTag = 24;
// Time between the start of the shine and the Hide that ends it; an animation longer than this
// would be cut off.
constexpr float kGemLightShineSeconds = 0.833333f;
constexpr int kGlowwormTurnDegrees = 50;
// The factories give a handful of glowworms; a larger count is bad data, drawn no further.
constexpr int kMaxGlowworms = 16;
constexpr float kTicketScale = 2.0f;
constexpr float kTicketSpriteScale = 0.5f;

constexpr const char* kCrownColourFrame = "begin/moscow/appe_poi.png";
constexpr const char* kOddDecadeGemFrame = "begin/moscow/poss_different.png";
constexpr const char* kGemSpriteFrame = "begin/moscow/appe_poi.png";
constexpr const char* kGemLightSkeleton = "att_online/att_order/gemstone_light";
constexpr const char* kGlowwormSkeleton = "att_online/att_software/elves";
constexpr const char* kTicketFrame = "begin/moscow/poss_crtp.png";

// Colours 1..6 have a phantom picture and a lantern picture.
const char* const kPhantomFrames[6] = {
    "begin/moscow/appe_air.png",     "begin/moscow/appe_fix.png",    "begin/moscow/appe_just.png",
    "begin/moscow/appe_digital.png", "begin/moscow/appe_sealed.png", "begin/moscow/appe_subset.png",
};
// Indexed by colour number minus 1, so callers check for 1 to 6 first.
const char* const kLanternFrames[6] = {
    "begin/moscow/appe_mirror.png",  "begin/moscow/appe_both.png",  "begin/moscow/appe_subroutine.png",
    "begin/moscow/appe_scenery.png", "begin/moscow/appe_tiger.png", "begin/moscow/appe_skeleton.png",
};
// Colours 1..8 show a gem picture in even-decade levels.
const char* const kGemFrames[8] = {
    "begin/moscow/poss_rainfall.png", "begin/moscow/poss_composite.png",   "begin/moscow/poss_defer.png",
    "begin/moscow/poss_bed.png",      "begin/moscow/poss_performance.png", "begin/moscow/poss_hi.png",
    "begin/moscow/poss_status.png",   "begin/moscow/poss_adult.png",
};

// Iron chain pictures by code triple; the second code turns the picture by 60, the third by -60.
struct IronChainLook {
  // Lowest of the three consecutive codes that share this picture.
  int firstCode;
  const char* frame;
};
// The triples do not overlap (16 to 18, 19 to 21, 35 to 37, 38 to 40, 44 to 46, 47 to 49), so a
// code matches one row at most and the row order does not matter.
constexpr IronChainLook kIronChainLooks[] = {
    {16, "begin/moscow/data/traf_glass.png"},         {19, "begin/moscow/data/traf_easterbunny.png"},
    {35, "begin/moscow/data/traf_transactional.png"}, {38, "begin/moscow/data/traf_hardly.png"},
    {44, "begin/moscow/data/traf_volatile.png"},      {47, "begin/moscow/data/traf_longest.png"},
};
constexpr float kIronChainTurns[3] = {0, 60, -60};  // the first turn keeps the layout's rotation

// The five event tickets, in the order the look shows them.
struct TicketOverlay {
  // Pointers to members let one loop read the count and fill the node field of whichever bubble it
  // runs on.
  std::int32_t NormalBubble::*count;
  engine::RefPtr<engine::Node> NormalBubble::*node;
  int layoutSlot;
  const char* name;
};
// Both refreshTickets and isPlain walk this table, so a row added here is drawn and also stops the
// bubble from being plain.
const TicketOverlay kTicketOverlays[] = {
    {&NormalBubble::magicPairTickets, &NormalBubble::magicPairTicketNode, 106, "NodeCardMaigcPairTicket"},
    {&NormalBubble::miniGameTickets, &NormalBubble::miniGameTicketNode, 107, "NodeCardMiniGameTicket"},
    {&NormalBubble::mergeTickets, &NormalBubble::mergeTicketNode, 108, "NodeCardMergeTicket"},
    {&NormalBubble::wishWheelTickets, &NormalBubble::wishWheelTicketNode, 109, "NodeWishWheelCardTicket"},
    {&NormalBubble::treasureExpressTickets, &NormalBubble::treasureExpressTicketNode, 110,
     "NodeTreasureExpressCardTicket"},
};

int colourNumber(BubbleColors colour) { return static_cast<int>(colour); }

// Returns null and adds nothing when the layout cannot be made; callers then leave their field
// null, and the next refresh tries again.
engine::Node* addSlotLayout(engine::Node* parent, int slot, const std::string& name) {
  engine::Node* node = createSlotLayout(slot);
  if (node != nullptr) parent->addChild(node, kOverlayZ, name);
  return node;
}

}  // namespace

NormalBubble::NormalBubble() = default;
NormalBubble::~NormalBubble() = default;

// The colour has to be stored before refresh, which picks the pictures by it. Fields set on the
// returned bubble, such as secondColour or a ticket count, need another refresh to show.
NormalBubble* NormalBubble::create(BubbleColors colour) {
  NormalBubble* bubble = engine::createAutoreleased<NormalBubble>();
  if (bubble == nullptr) return nullptr;
  bubble->colour = colour;
  bubble->refresh();
  return bubble;
}

bool NormalBubble::init() {
  if (!Bubble::init()) return false;
  kind = static_cast<int>(BubbleTypes::Normal);
  engine::Node* body = createSlotLayout(kSlotBodyLayout);
  if (body == nullptr) {
    // Without its body layout the bubble still takes part in the game, only unseen.
    ENGINE_LOG_WARN("normal bubble: body layout '%s' is missing", getNameById(kSlotBodyLayout).c_str());
    // The empty node keeps overlayNode set, so refresh still runs and has a parent for the
    // decorations.
    body = engine::Node::create();
  }
  addChild(body);
  overlayNode = body;
  // The cast gives null when the child is missing or is no sprite, so every step that uses
  // colourSprite tests it first.
  colourSprite = dynamic_cast<engine::Sprite*>(childBySlot(body, kSlotColourSpriteName));
  return true;
}

// The order matters because later steps override earlier ones. The colour picture comes first,
// since a gem may replace its frame; the dirt and lantern step comes before the gem step, which
// may show the picture again. Steps that build nodes check for an existing one, so repeated calls
// do not stack copies.
void NormalBubble::refresh() {
  Bubble::refresh();
  // The steps below use overlayNode unchecked, so nothing may run before init has set it.
  if (!overlayNode) return;
  refreshColourPicture();
  refreshSecondColour();
  refreshDirtAndLantern();
  refreshGem();
  refreshGlowworms();
  refreshCrown();
  refreshCover();
  refreshFillBooster();
  refreshIronChain();
  refreshTickets();
}

// Colours 1 to 6 choose between the phantom and the normal picture, 7 and 8 have only the normal
// one, and the crown colour has its own frame. For example, colour 3 in a phantom state takes
// kPhantomFrames[2]. Any other colour leaves the current frame alone.
void NormalBubble::refreshColourPicture() {
  if (!colourSprite) return;
  const int c = colourNumber(colour);
  if (c >= 1 && c <= 6) {
    const bool phantom = phantomState >= kPhantomSolid;
    colourSprite->setSpriteFrame(phantom ? kPhantomFrames[c - 1] : getBubbleSpritePath(colour));
    if (c == 1) colourSprite->setOpacity(kOpaque);
    if (phantomState == kPhantomFaded) colourSprite->setOpacity(kFadedPhantomOpacity);
  } else if (c == 7 || c == 8) {
    colourSprite->setSpriteFrame(getBubbleSpritePath(colour));
  } else if (colour == BubbleColors::Crown) {
    colourSprite->setSpriteFrame(kCrownColourFrame);
  }
}

// Keeps the second colour's layout in step with secondColour: builds it on first need, repaints it
// on later calls and drops it when the colour is None.
void NormalBubble::refreshSecondColour() {
  if (secondColour == BubbleColors::None) {
    if (secondColourNode) {
      secondColourNode->removeFromParent();
      // The null field is what lets a later second colour build a new layout; the sprite reference
      // belongs to the same layout and must go with it.
      secondColourNode = nullptr;
      secondColourSprite = nullptr;
    }
    return;
  }
  if (!secondColourNode) {
    // The level set counts only at this moment; an existing layout is not exchanged if the set
    // changes.
    const bool wide = LevelStore::levelSet == 3 || LevelStore::levelSet == 4;
    secondColourNode =
        addSlotLayout(overlayNode.get(), wide ? kSlotSecondColourLayoutWide : kSlotSecondColourLayout, "TopMerge");
    if (!secondColourNode) return;
    secondColourNode->setPosition(0, 0);
    secondColourSprite =
        dynamic_cast<engine::Sprite*>(childBySlot(secondColourNode.get(), kSlotSecondColourSpriteName));
  }
  // Outside the build branch, so a changed second colour is repainted without a new layout.
  if (secondColourSprite) secondColourSprite->setSpriteFrame(getSecondColourSpritePath(secondColour));
}

void NormalBubble::refreshDirtAndLantern() {
  // Dirt is tested first and ends the step, so a bubble with both Dirt and Lantern gets no new
  // lantern while the dirt is on it.
  if (hasAttachment(BubbleAttachment::Dirt)) {
    if (colourSprite) colourSprite->setVisible(false);
    return;
  }
  if (!hasAttachment(BubbleAttachment::Lantern)) {
    // Undoes the hiding done by an earlier refresh once neither attachment is left.
    if (colourSprite) colourSprite->setVisible(true);
    return;
  }
  if (colourSprite) colourSprite->setVisible(false);
  // Leaving here keeps the running loop from being started over at each refresh.
  if (lanternNode) return;
  lanternNode = addSlotLayout(overlayNode.get(), kSlotLanternLayout, "TopLantern");
  if (!lanternNode) return;
  if (engine::Timeline* timeline = runSlotLayoutTimeline(kSlotLanternLayout, lanternNode.get()))
    timeline->play(0, kLanternLoopEnd, true);
  const int c = colourNumber(colour);
  auto* picture = dynamic_cast<engine::Sprite*>(
      childBySlot(childBySlot(lanternNode.get(), kSlotLanternHolderName), kSlotLanternPictureName));
  // The range test guards the six-entry table; other colours keep the picture the layout came
  // with.
  if (picture != nullptr && c >= 1 && c <= 6) picture->setSpriteFrame(kLanternFrames[c - 1]);
}

// A gem has two looks, chosen by the level's decade: in odd decades a figure on the overlay plus a
// changed colour picture, in even ones a named sprite and a glinting light plus a gem frame by
// colour. Each branch builds what is missing, or removes its own nodes when the attachment is
// gone.
void NormalBubble::refreshGem() {
  const bool gem = hasAttachment(BubbleAttachment::Gem);
  if (LevelStore::isOddLevelDecade()) {
    if (gem) {
      if (!tibboFigure) {
        tibboFigure = TibboBubbleFigure::create(colour);
        if (tibboFigure) overlayNode->addChild(tibboFigure.get());
      }
      // Needed at every refresh, because refreshColourPicture has just put the ordinary picture
      // back. That also restores the picture by itself once the gem is gone.
      if (colourSprite) colourSprite->setSpriteFrame(kOddDecadeGemFrame);
    } else if (tibboFigure) {
      tibboFigure->removeFromParent();
      tibboFigure = nullptr;
    }
    return;
  }
  // No field holds these two nodes. Their names are the only handle, so adding, testing and
  // removing must use the same two strings.
  const std::string spriteName = getNameById(kSlotGemSpriteName);
  const std::string lightName = getNameById(kSlotGemLightName);
  if (!gem) {
    overlayNode->removeChildByName(spriteName);
    overlayNode->removeChildByName(lightName);
    return;
  }
  if (overlayNode->getChildByName(spriteName) == nullptr) {
    if (engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(kGemSpriteFrame))
      overlayNode->addChild(sprite, kOverlayZ, spriteName);
  }
  if (overlayNode->getChildByName(lightName) == nullptr) {
    if (engine::SkeletonAnimation* light = createBubbleSkeleton(kGemLightSkeleton)) {
      overlayNode->addChild(light, kOverlayZ, lightName);
      light->setPosition(0, 0);
      light->setTimeScale(drawOverlayTimeScale());
      // Now and then the gem glints: hidden, a wait drawn once, one shine, hidden again.
      const float wait = static_cast<float>(engine::Random::next() % 30) * 0.1f + 3.1f;
      // A remainder of 12 makes the wait 12 * 0.1 + 3.1 = 4.3 s, and 29 makes it 6.0 s. The wait
      // is fixed for this light, so each round lasts the wait plus the shine. The callback
      // captures a plain pointer to the node that runs the action; a counted reference there could
      // keep the light alive through its own action.
      light->runAction(engine::RepeatForever::create(
          engine::Sequence::create(engine::Hide::create(), engine::DelayTime::create(wait), engine::Show::create(),
                                   engine::CallFunc::create([light] { light->setAnimation(0, "animation", false); }),
                                   engine::DelayTime::create(kGemLightShineSeconds), engine::Hide::create())));
    }
  }
  if (!colourSprite) return;
  // The dirt and lantern step may have hidden the picture just before; in even decades the gem
  // shows it again.
  colourSprite->setVisible(true);
  const int c = colourNumber(colour);
  // The test also keeps c - 1 inside the eight-entry table.
  if (isPaintColour(c)) colourSprite->setSpriteFrame(kGemFrames[c - 1]);
}

void NormalBubble::refreshGlowworms() {
  if (hasAttachment(BubbleAttachment::Glowworms)) {
    // An attachment with no count still shows one glowworm, and the count is stored so that the
    // removal below finds it.
    if (glowwormCount == 0) glowwormCount = 1;
    const bool clouded = hasAttachment(BubbleAttachment::Cloud);
    for (int i = 0; i < glowwormCount && i < kMaxGlowworms; ++i) {
      const std::string name = "elves" + std::to_string(i);
      engine::Node* glowworm = overlayNode->getChildByName(name);
      if (glowworm == nullptr) {
        engine::SkeletonAnimation* made = createBubbleSkeleton(kGlowwormSkeleton);
        // One failed skeleton skips only its own place; the next refresh tries that index again.
        if (made == nullptr) continue;
        overlayNode->addChild(made, kOverlayZ, name);
        // Fans the glowworms out around the centre: indices 0, 1, 2 and 3 stand at 0, 50, 100 and
        // 150 degrees.
        made->setRotation(static_cast<float>(i * kGlowwormTurnDegrees));
        made->setPosition(0, 0);
        made->setTimeScale(drawOverlayTimeScale());
        made->setAnimation(0, engine::Random::next() % 2 == 1 ? "idle_3" : "idle_2", true);
        glowworm = made;
      }
      // Applied to old and new glowworms alike, so a cloud that comes or goes hides or shows them
      // without rebuilding.
      glowworm->setVisible(!clouded);
    }
  } else if (glowwormCount >= 1) {
    // Uses the same names and the same upper limit as the building loop. The count itself is left
    // unchanged.
    for (int i = 0; i < glowwormCount && i < kMaxGlowworms; ++i)
      overlayNode->removeChildByName("elves" + std::to_string(i));
  }
}

void NormalBubble::refreshCrown() {
  // The crownNode test keeps repeated refreshes from adding a second crown.
  if (hasAttachment(BubbleAttachment::Crown) && !crownNode)
    crownNode = addSlotLayout(overlayNode.get(), kSlotCrownLayout, "TopCrown");
}

// The stage picks a still frame of the layout's timeline when the vine is built. While the vine
// exists this step leaves at once, so a change from one stage to the other does not move the frame
// here.
void NormalBubble::refreshCover() {
  if (coverState >= kCoverFirstStage) {
    if (vineNode) return;
    vineNode = addSlotLayout(overlayNode.get(), kSlotCoverLayout, "TopVine");
    if (!vineNode) return;
    coverTimeline = runSlotLayoutTimeline(kSlotCoverLayout, vineNode.get());
    if (coverTimeline)
      coverTimeline->gotoFrameAndPause(coverState == kCoverSecondStage ? kCoverSecondStageFrame
                                                                       : kCoverFirstStageFrame);
  } else if (vineNode) {
    vineNode->removeFromParent();
    vineNode = nullptr;
    // The timeline was started for the removed vine; a new cover gets its own.
    coverTimeline = nullptr;
  }
}

void NormalBubble::refreshFillBooster() {
  if (fillBooster && !fillBoosterNode)
    fillBoosterNode = addSlotLayout(overlayNode.get(), kSlotFillBoosterLayout, "TopFillBooster");
}

// The picture is chosen only when the chain node is built. To show a different code, the old node
// has to go first, through a refresh with kNoDecoration.
void NormalBubble::refreshIronChain() {
  if (ironChainCode == kNoDecoration) {
    if (ironChainNode) {
      ironChainNode->removeFromParent();
      ironChainNode = nullptr;
    }
    return;
  }
  if (ironChainNode) return;
  ironChainNode = addSlotLayout(overlayNode.get(), kSlotIronChainLayout, "TopIronChain");
  if (!ironChainNode) return;
  auto* picture = dynamic_cast<engine::Sprite*>(childBySlot(ironChainNode.get(), kSlotIronChainPictureName));
  if (picture == nullptr) return;
  for (const IronChainLook& look : kIronChainLooks) {
    // The distance from the row's first code gives both the match and the turn. Code 37 is 2 past
    // 35, so it takes the third row's picture turned by -60; code 36 takes the same picture turned
    // by 60. A code outside every triple keeps the layout's own picture.
    const int step = ironChainCode - look.firstCode;
    if (step < 0 || step > 2) continue;
    picture->setSpriteFrame(look.frame);
    if (step > 0) picture->setRotation(kIronChainTurns[step]);
    return;
  }
}

// Shows or removes each ticket by its count. The count is not drawn, so 1 and 5 look the same, and
// a negative count neither builds nor removes.
void NormalBubble::refreshTickets() {
  for (const TicketOverlay& ticket : kTicketOverlays) {
    const std::int32_t count = this->*ticket.count;
    // A reference, so that the assignments below reach the bubble's own field and not a copy.
    engine::RefPtr<engine::Node>& node = this->*ticket.node;
    if (count >= 1 && !node) {
      node = addSlotLayout(overlayNode.get(), ticket.layoutSlot, ticket.name);
      if (!node) continue;
      node->setPosition(0, 0);
      node->setScale(kTicketScale);
      if (engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(kTicketFrame)) {
        // Cancels the parent's scale: 2.0 * 0.5 = 1.0, so the ticket picture keeps its own size
        // while the rest of the layout is doubled.
        sprite->setScale(kTicketSpriteScale);
        node->addChild(sprite);
      }
    } else if (count == 0 && node) {
      node->removeFromParent();
      node = nullptr;
    }
  }
}

// Every test must pass, and the first decoration found ends the check. It reads the state fields
// and not the overlay nodes, so it is right even before a refresh. A second colour or a Cloud
// attachment is not tested here.
bool NormalBubble::isPlain() const {
  for (const TicketOverlay& ticket : kTicketOverlays)
    if (this->*ticket.count != 0) return false;
  for (BubbleAttachment id :
       {BubbleAttachment::Gem, BubbleAttachment::Glowworms, BubbleAttachment::Crown, BubbleAttachment::BeeCell,
        BubbleAttachment::BeeCellCore, BubbleAttachment::Lantern, BubbleAttachment::Dirt})
    if (hasAttachment(id)) return false;
  // The state fields count as unset at zero and below, while movesChange must be exactly 0 because
  // either sign is a decoration.
  return tibboState <= 0 && !minusTwo && !plusTwo && movesChange == 0 && !fillBooster && phantomState <= 0 &&
         coverState <= 0 && ironChainCode == kNoDecoration && vineChainCode == kNoDecoration;
}

// The slots follow the colour numbers: colour 1 uses 111 + 1 - 1 = 111 and colour 8 uses 118. The
// node has no parent yet; placing it is up to the caller.
engine::Node* NormalBubble::createGemNode() const {
  const int c = colourNumber(colour);
  if (!isPaintColour(c)) return nullptr;
  engine::Node* node = createSlotLayout(kSlotFirstGemLayout + c - 1);
  if (node != nullptr) node->setTag(colour == BubbleColors::Orange ? kGemTagOrange : kGemTag);
  return node;
}

engine::Timeline* NormalBubble::createGemTimeline() const {
  const int c = colourNumber(colour);
  if (!isPaintColour(c)) return nullptr;
  // Same slot formula as createGemNode, so the timeline fits the node made for the same colour;
  // change both together.
  return createSlotLayoutTimeline(kSlotFirstGemLayout + c - 1);
}
