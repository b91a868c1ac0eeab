// The villa guide's steps, its buy of the first piece and its closing.
#include "game/house/layer_villa_guide.h"

#include <algorithm>
#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_sequence.h"
#include "engine/core/notification_center.h"
#include "engine/skeleton/skeleton_animation.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/localized_text.h"
#include "game/core/settings.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/home/scene_home.h"
#include "game/house/game_villa.h"
#include "game/house/game_villa_screen.h"

namespace {

// Walks the player through two steps over the villa screen and can buy a piece on the way. openOn
// adds the guide to the home scene and shows the first step; after that onButton sends each
// accepted touch to showNext, buy or close. showNext and buy work on the live villa screen and end
// the guide when there is none. closing_ is set once by close and shuts the buttons off while the
// guide waits for its delayed removal.
constexpr int kSlotLayout = 788;
constexpr int kSlotNext = 656;
constexpr int kSlotBuy = 657;
constexpr int kSlotClose = 794;
constexpr int kSlotCloseText = 795;
constexpr int kSlotSpeech = 456;
constexpr int kSlotFigure = 796;
constexpr int kTextClose = 149;
constexpr int kTextFirstStep = 237;
constexpr int kTextSecondStep = 238;
constexpr int kTextPanel = 304;
constexpr int kGuideZ = 1;

constexpr float kCloseTextWidth = 150;
constexpr float kCloseTextHeight = 36;
constexpr float kPetScale = 0.8f;
constexpr float kHandScale = 1.2f;
constexpr float kHandRotation = -30;
const engine::Vec2 kLayoutAt(360, 640);
const engine::Vec2 kPetAt(20, 95);
const engine::Vec2 kHandFirst(357, -148);
const engine::Vec2 kHandStepOne(365, -348);
const engine::Vec2 kHandStepTwo(362, -442);
constexpr int kStepOneFrame = 5;
constexpr int kStepTwoLastFrame = 40;
constexpr float kTouchBackAfter = 0.75f;
constexpr float kCloseFirst = 0.333333f;
constexpr float kCloseThen = 3.7f;

constexpr const char* kOpenSound = "bd_ime_overhead";
constexpr const char* kPressSound = "bd_she_profile";
constexpr const char* kFirstGuideKey = "firstClearHouse";
constexpr const char* kCheckShowLayer = "check_show_layer";
constexpr const char* kPetSkeleton = "att_online/att_build_in/tibbo_pet";
constexpr const char* kHandSkeleton = "att_online/att_bounds/dq_doily_floord";

}  // namespace

LayerVillaGuide* LayerVillaGuide::create() { return engine::createAutoreleased<LayerVillaGuide>(); }

LayerVillaGuide::~LayerVillaGuide() {
  // The button listeners capture this, so they are detached before the guide goes.
  for (const engine::RefPtr<engine::ui::Widget>& button : buttons_)
    if (button) button->addTouchEventListener(nullptr);
}

LayerVillaGuide* LayerVillaGuide::openOn(SceneHome& home) {
  LayerVillaGuide* guide = create();
  if (!guide) return nullptr;
  // The guide is attached before its first step, because onButton and showNext find the home scene
  // through getParent.
  home.addChild(guide, kGuideZ);
  guide->show(1);
  return guide;
}

bool LayerVillaGuide::init() {
  if (!engine::Layer::init()) return false;
  playSound(kOpenSound, false);
  root_ = createSlotLayout(kSlotLayout);
  // An empty node replaces a layout that could not be made, so root_ is never null after init and
  // the steps use it unchecked.
  if (!root_) root_ = engine::Node::create();
  addChild(root_.get());
  timeline_ = runSlotLayoutTimeline(kSlotLayout, root_.get());
  auto handler = [this](engine::Ref* sender, engine::ui::TouchEventType type) { onButton(sender, type); };
  // Returns null for a node that is missing or is not a widget. It holds handler by reference, so
  // it must not be used after init returns.
  auto bind = [&handler](engine::Node* node, int tag) -> engine::ui::Widget* {
    auto* button = dynamic_cast<engine::ui::Widget*>(node);
    if (!button) return nullptr;
    button->setTag(tag);
    button->addTouchEventListener(handler);
    return button;
  };
  buttons_[0] = bind(childBySlot(root_.get(), kSlotNext), kTagNext);
  buttons_[1] = bind(childBySlot(root_.get(), kSlotBuy), kTagBuy);
  engine::Node* panel = root_->getChildByName("guide");
  engine::ui::Widget* closeButton = bind(childBySlot(panel, kSlotClose), kTagClose);
  buttons_[2] = closeButton;
  if (auto* text = dynamic_cast<engine::ui::Text*>(childBySlot(closeButton, kSlotCloseText))) {
    text->setString(getStringById(kTextClose) + " >>");
    const engine::Size size = text->getContentSize();
    // The smaller ratio makes the text fit both ways: 300 by 40 gives min(0.5, 0.9) = 0.5. Short
    // text is enlarged, as 100 by 24 gives 1.5. An empty size is skipped to avoid dividing by
    // zero.
    if (size.width > 0 && size.height > 0)
      text->setScale(std::min(kCloseTextWidth / size.width, kCloseTextHeight / size.height));
  }
  speech_ = dynamic_cast<engine::ui::Text*>(childBySlot(panel, kSlotSpeech));
  if (engine::Node* figure = childBySlot(panel, kSlotFigure)) {
    if (engine::SkeletonAnimation* pet = createBubbleSkeleton(kPetSkeleton)) {
      pet->setScale(kPetScale);
      pet->setPosition(kPetAt);
      pet->setAnimation(0, "idle1", true);
      figure->addChild(pet);
    }
    if (engine::SkeletonAnimation* hand = createBubbleSkeleton(kHandSkeleton)) {
      hand->setScale(kHandScale);
      hand->setRotation(kHandRotation);
      // A starting place only; show moves the hand as soon as openOn has added the guide.
      hand->setPosition(kHandFirst);
      hand->setAnimation(0, "animation", true);
      figure->addChild(hand);
      hand_ = hand;
    }
  }
  return true;
}

void LayerVillaGuide::setSpeech(int textId) {
  if (speech_) setLocalizedText(speech_.get(), textId);
}

// The argument is not read, so any value shows the first step; the second comes from showNext. The
// setting is stored when the step appears, not when the guide closes.
void LayerVillaGuide::show(int) {
  setBoolSetting(kFirstGuideKey, true);
  root_->setPosition(kLayoutAt);
  if (hand_) hand_->setPosition(kHandStepOne);
  if (timeline_) timeline_->gotoFrameAndPause(kStepOneFrame);
  setSpeech(kTextFirstStep);
}

void LayerVillaGuide::onButton(engine::Ref* sender, engine::ui::TouchEventType type) {
  // Only a finished touch counts, and none does once closing has begun.
  if (type != engine::ui::TouchEventType::ENDED || closing_) return;
  SceneHome* home = dynamic_cast<SceneHome*>(getParent());
  // This also blocks the guide's own buttons while showNext has home touches switched off. With a
  // parent that is not a SceneHome the check does not apply.
  if (home && !home->isHomeTouchEnabled()) return;
  auto* button = dynamic_cast<engine::ui::Widget*>(sender);
  if (!button) return;
  playSound(kPressSound, false);
  switch (button->getTag()) {
    case kTagNext: showNext(); break;
    case kTagBuy: buy(); break;
    case kTagClose: close(); break;
    default: break;
  }
}

void LayerVillaGuide::showNext() {
  setBoolSetting(kFirstGuideKey, true);
  root_->setPosition(kLayoutAt);
  if (hand_) hand_->setPosition(kHandStepTwo);
  if (timeline_) timeline_->play(kStepOneFrame, kStepTwoLastFrame, false);
  setSpeech(kTextSecondStep);
  GameVillaScreen* villa = GameVillaScreen::live();
  if (!villa) {
    close();
    return;
  }
  // The panel text is set before the panel opens, and only while no piece has been bought.
  if (villa->piecesBought() == 0) villa->setPanelText(kTextPanel);
  villa->openPricePanel();
  SceneHome* home = dynamic_cast<SceneHome*>(getParent());
  if (!home) return;
  home->setHomeTouchEnabled(false);
  // The timer runs on a node of the home scene, not on the guide, so touches come back after 0.75
  // s even if the guide has been removed by then.
  engine::Node* carrier = engine::Node::create();
  home->addChild(carrier);
  carrier->runAction(engine::Sequence::create(engine::DelayTime::create(kTouchBackAfter),
                                              engine::CallFunc::create([home]() { home->setHomeTouchEnabled(true); }),
                                              engine::RemoveSelf::create()));
}

void LayerVillaGuide::buy() {
  GameVillaScreen* villa = GameVillaScreen::live();
  if (!villa) {
    close();
    return;
  }
  const int stars = GameVilla::getStarCount();
  // The price panel closes before the star check, so it goes away even when there are too few
  // stars. In that case the guide itself stays open.
  villa->closePricePanel();
  // The guide's own price check: 3 stars a piece in the first villa it runs in.
  if (stars < 3 * villa->villa() + 3) return;
  // Closing first sets closing_, so another touch cannot buy again. The guide closes whatever
  // buyPiece returns, but a piece is revealed only for the two bought results.
  close();
  const GameVilla::BuyResult result = GameVilla::buyPiece();
  if (result == GameVilla::BuyResult::Bought || result == GameVilla::BuyResult::BoughtAndCompleted)
    villa->payAndRevealPiece(result == GameVilla::BuyResult::BoughtAndCompleted);
}

// Repeated calls do nothing, so the notification is scheduled once. The delays add up to 0.333 +
// 3.7, about 4.03 s, and the guide stays a child of the home scene for that time. The notification
// goes out just before the removal.
void LayerVillaGuide::close() {
  if (closing_) return;
  closing_ = true;
  if (timeline_) timeline_->gotoFrameAndPause(0);
  runAction(engine::Sequence::create(
      engine::DelayTime::create(kCloseFirst), engine::DelayTime::create(kCloseThen),
      engine::CallFunc::create([]() { engine::NotificationCenter::getInstance()->postNotification(kCheckShowLayer); }),
      engine::RemoveSelf::create()));
}
