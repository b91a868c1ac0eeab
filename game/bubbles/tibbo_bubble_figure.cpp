// The tibbo figure: its two skeletons, the skin by skin set and colour, and
// the endless chain of random idles.
#include "game/bubbles/tibbo_bubble_figure.h"

#include <string>

#include "engine/actions/actions.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/system/random.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/bubble_nodes.h"

namespace {

constexpr const char* kFigureSkeleton = "att_online/att_cover/bubble_tibbo_1";
constexpr const char* kFigureName = "TibboSa";
// The figure is drawn above the skin, which has the lower order.
constexpr int kFigureZ = 1;
constexpr int kSkinZ = 0;
constexpr const char* kSkinSkeletonFile = "skeletonBubble.skel";

// Skin folders by skin set; any set but 1 and 2 uses the first.
const char* const kSkinFolders[3] = {"att_online/att_flood/", "att_online/att_cold/", "att_online/att_activate/"};
// Skin atlases by colour 1..8; any other colour uses the first.
const char* const kSkinAtlases[8] = {"Bubble01.atlas", "Bubble02.atlas", "Bubble03.atlas", "Bubble04.atlas",
                                     "Bubble05.atlas", "Bubble62.atlas", "Bubble63.atlas", "Bubble64.atlas"};

// The delay, not the end of the animation, triggers the next choice, so the seconds have to fit
// the animation's length.
struct IdleChoice {
  const char* animation;
  float seconds;  // until the next choice
};
constexpr IdleChoice kIdles[4] = {
    {"setPopAni", 4.0f}, {"squeezePopAni", 2.066667f}, {"cryPopAni", 2.933333f}, {"kickPopAni", 2.666667f}};

}  // namespace

// Defined here, where SkeletonAnimation is a complete type; the class's header only
// forward-declares it.
TibboBubbleFigure::TibboBubbleFigure() = default;
TibboBubbleFigure::~TibboBubbleFigure() = default;

TibboBubbleFigure* TibboBubbleFigure::create(BubbleColors colour) {
  TibboBubbleFigure* figure = engine::createAutoreleased<TibboBubbleFigure>();
  if (figure == nullptr) return nullptr;
  // The skin comes before the first idle, so that figure and skin start the same animation
  // together.
  figure->assignColour(colour);
  figure->playRandomIdle();
  return figure;
}

// A figure skeleton that could not be made does not fail the init; the node then goes without it,
// and playRandomIdle() checks for that.
bool TibboBubbleFigure::init() {
  if (!engine::Node::init()) return false;
  figureSkeleton_ = createBubbleSkeleton(kFigureSkeleton);
  if (figureSkeleton_) {
    addChild(figureSkeleton_.get(), kFigureZ, kFigureName);
    figureSkeleton_->setPosition(0, 0);
  }
  return true;
}

void TibboBubbleFigure::assignColour(BubbleColors colour) {
  // The old skin is detached first, or it would stay a child beside the new one.
  if (skinSkeleton_) {
    skinSkeleton_->removeFromParent();
    skinSkeleton_ = nullptr;
  }
  const int set = Bubble::bubbleSet == 1 || Bubble::bubbleSet == 2 ? Bubble::bubbleSet : 0;
  const int c = static_cast<int>(colour);
  const std::string folder = kSkinFolders[set];
  // The check keeps the index inside the table: colour 6 takes index 5, "Bubble62.atlas", while a
  // colour that is no paint colour takes index 0.
  const char* atlas = kSkinAtlases[isPaintColour(c) ? c - kFirstPaintColour : 0];
  skinSkeleton_ = createBubbleSkeleton(folder + kSkinSkeletonFile, folder + atlas);
  if (skinSkeleton_) addChild(skinSkeleton_.get(), kSkinZ);
}

// Each call queues the next one through the delayed callback, so the chain keeps itself going once
// create() has started it. A further call from outside would start a second chain beside the
// first.
void TibboBubbleFigure::playRandomIdle() {
  const IdleChoice& idle = kIdles[engine::Random::next() % 4];
  if (figureSkeleton_) figureSkeleton_->setAnimation(0, idle.animation, false);
  if (skinSkeleton_) {
    // The skin plays the same animation name as the figure, so both skeletons need all four idles.
    skinSkeleton_->setAnimation(0, idle.animation, false);
    skinSkeleton_->setSkin("");
  }
  runAction(engine::Sequence::create(engine::DelayTime::create(idle.seconds),
                                     engine::CallFunc::create([this] { playRandomIdle(); })));
}
