/*
 * Builds eight figure bubbles from one constant look each: init runs the base init, then hands its
 * FigureLook to buildFigure, which sets the body and hangs a looping skeleton on it. The body has
 * to come first, because the figure is added to the overlayNode that the body step sets. The bee,
 * the broom and the leaf keep the returned figure in their skeleton field; the other five drop the
 * pointer and leave the figure to the node tree. A missing skeleton does not fail init.
 */
#include "game/bubbles/kinds/figure_bubbles.h"

#include "engine/skeleton/skeleton_animation.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/bubbles/kinds/kind_body.h"

namespace {

// How a figure kind looks: its body, its skeleton and the loop it plays.
struct FigureLook {
  BubbleTypes kind;
  int bodySlot;          // a layout resting on frame 0; 0 for a plain node
  const char* skeleton;  // path without ".skel" / ".atlas"
  const char* nodeName;  // the skeleton's node name; null for none
  bool drawnSpeed;       // 0.95, 1.0 or 1.05 drawn per figure; else 1
  const char* animation;
};

// Used only by the looks with a non-zero bodySlot, the paint splash (267) and the bubblifier
// (174).
constexpr KindTimelinePlay kBodyRest{0, 0, KindTimelinePlay::Mode::Hold};

constexpr FigureLook kPaintSplash{
    BubbleTypes::PaintSplash, 267, "att_online/att_initialization/PaintEffect", nullptr, false, "Wait"};
constexpr FigureLook kBubblifier{BubbleTypes::Bubblifier,         174,  "att_online/att_cream/bubblifier",
                                 BubblifierBubble::kSkeletonName, true, "animation"};
constexpr FigureLook kFairyBunch{
    BubbleTypes::FairyBunch, 0, "att_online/att_band/fairy_bunch", nullptr, false, "animation"};
constexpr FigureLook kBottleElves{BubbleTypes::BottleElves,         0,    "att_online/att_pound/bottle_elves",
                                  BottleElvesBubble::kSkeletonName, true, "idle"};
constexpr FigureLook kIceBall{BubbleTypes::IceBall, 0, "att_online/att_load/ice_ball", nullptr, true, "idle"};
constexpr FigureLook kBee{BubbleTypes::Bee, 0, "att_online/att_cil/bee", nullptr, true, "idle"};
constexpr FigureLook kBroom{BubbleTypes::Broom, 0, "att_online/att_wait/broom", nullptr, true, "idle"};
constexpr FigureLook kLeaf{BubbleTypes::Leaf, 0, "att_online/att_micro/leaf", nullptr, true, "idle"};

// The kind id, the body and the looping figure on it; the figure is null when
// its skeleton is missing (logged by the loader), and the bubble still builds.
engine::SkeletonAnimation* buildFigure(Bubble& bubble, const FigureLook& look) {
  bubble.kind = static_cast<std::int32_t>(look.kind);
  // Both branches leave a node in overlayNode: slot 0 passes null, which setKindBodyNode replaces
  // with an empty node, so the figure below has a parent either way.
  if (look.bodySlot != 0)
    buildKindBody(bubble, look.bodySlot, kBodyRest);
  else
    setKindBodyNode(bubble, nullptr);
  engine::SkeletonAnimation* figure = createBubbleSkeleton(look.skeleton);
  // Leaves before the speed draw and the animation; the bubble keeps its body and simply shows no
  // figure.
  if (figure == nullptr) return nullptr;
  // The drawn speed keeps neighbouring figures of one kind from moving in step; the paint splash
  // and the fairy bunch run at exactly 1.
  figure->setTimeScale(look.drawnSpeed ? drawOverlayTimeScale() : 1.0f);
  figure->setAnimation(0, look.animation, true);
  // A named figure can be found again under overlayNode by the class's kSkeletonName, which
  // matters for kinds that keep no pointer to it.
  if (look.nodeName != nullptr)
    bubble.overlayNode->addChild(figure, 0, look.nodeName);
  else
    bubble.overlayNode->addChild(figure);
  figure->setPosition(0, 0);
  return figure;
}

}  // namespace

PaintSplashBubble* PaintSplashBubble::create() { return engine::createAutoreleased<PaintSplashBubble>(); }

bool PaintSplashBubble::init() {
  if (!Bubble::init()) return false;
  buildFigure(*this, kPaintSplash);
  return true;
}

BubblifierBubble* BubblifierBubble::create() { return engine::createAutoreleased<BubblifierBubble>(); }

bool BubblifierBubble::init() {
  if (!Bubble::init()) return false;
  buildFigure(*this, kBubblifier);
  return true;
}

FairyBunchBubble* FairyBunchBubble::create() { return engine::createAutoreleased<FairyBunchBubble>(); }

bool FairyBunchBubble::init() {
  if (!Bubble::init()) return false;
  buildFigure(*this, kFairyBunch);
  return true;
}

BottleElvesBubble* BottleElvesBubble::create() { return engine::createAutoreleased<BottleElvesBubble>(); }

bool BottleElvesBubble::init() {
  if (!Bubble::init()) return false;
  buildFigure(*this, kBottleElves);
  return true;
}

IceBallBubble* IceBallBubble::create() { return engine::createAutoreleased<IceBallBubble>(); }

bool IceBallBubble::init() {
  if (!Bubble::init()) return false;
  buildFigure(*this, kIceBall);
  return true;
}

BeeBubble* BeeBubble::create() { return engine::createAutoreleased<BeeBubble>(); }

bool BeeBubble::init() {
  if (!Bubble::init()) return false;
  // Null when the skeleton could not be made, so check the field before using it; init still
  // returns true.
  skeleton = buildFigure(*this, kBee);
  target = nullptr;
  return true;
}

BroomBubble* BroomBubble::create() { return engine::createAutoreleased<BroomBubble>(); }

bool BroomBubble::init() {
  if (!Bubble::init()) return false;
  skeleton = buildFigure(*this, kBroom);
  return true;
}

LeafBubble* LeafBubble::create() { return engine::createAutoreleased<LeafBubble>(); }

bool LeafBubble::init() {
  if (!Bubble::init()) return false;
  skeleton = buildFigure(*this, kLeaf);
  return true;
}
