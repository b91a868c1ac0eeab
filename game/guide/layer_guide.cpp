/*
 * Runs the guide overlay: one layout, built hidden by init and reused for each hint. A show method
 * sets the text, lays an invisible catcher button over the target, places a finger and puts a
 * picture of the targets above the dimmed screen. The tag given to the catcher then decides in
 * onGuideTouch what a tap does. Progress through hints of several taps lives in stored settings or
 * in which finger children are still there, so child names and tags matter as much as the fields.
 */
#include "game/guide/layer_guide.h"

#include <algorithm>

#include "engine/core/director.h"
#include "engine/core/touch_injection.h"
#include "engine/layout/timeline.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/sprites/render_texture.h"
#include "engine/system/log.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/game_flags.h"
#include "game/core/localized_text.h"
#include "game/core/name_table.h"
#include "game/core/settings.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/guide/guide_steps.h"
#include "game/home/item_level_quest.h"
#include "game/home/item_pre_level_booster.h"
#include "game/merge/layer_merge_build.h"
#include "game/merge/scene_merge.h"
#include "game/play/layer_level_start.h"

namespace {

constexpr int kSlotGuideLayout = 2780;
constexpr int kSlotBlockingPanel = 286;
constexpr int kSlotTextPanel = 289;
constexpr int kSlotSecondPanel = 2784;
constexpr int kSlotSecondPanelButton = 2785;
constexpr int kSlotTapCatcher = 385;
constexpr int kSlotSecondTargetButton = 2787;
constexpr int kSlotThirdTargetButton = 2788;
constexpr int kSlotFirstFinger = 2791;
constexpr int kSlotSecondFinger = 2792;
constexpr int kSlotThirdFinger = 2793;
constexpr int kSlotSecondPanelContent = 2795;
constexpr int kSlotLevelQuestItem = 2796;
constexpr int kSlotFingerMoveLayout = 2797;
constexpr int kSlotMergeBuild = 3700;
constexpr const char* kTextName = "Text";
constexpr const char* kMergeSceneName = "SceneMerge";

constexpr const char* kFingerSkeleton = "att_online/att_more/dq_doily_beenies.skel";
constexpr const char* kFingerAtlas = "att_online/att_more/dq_doily_beenies.atlas";
constexpr const char* kFingerAnimation = "animation";
// The layout sits at z 0, so the picture of the targets lies above the dimming and the finger
// above the picture.
constexpr int kFingerZ = 2;
constexpr int kCopyZ = 1;

constexpr const char* kMergeOrderKey = "merge_order_guide";
constexpr const char* kMergeStorageKey = "merge_storage_guide";
constexpr int kMergeOrderSecondText = 468;
constexpr int kMergeOrderSecondLines = 3;
constexpr int kMergeStorageSecondText = 401;
constexpr int kMergeStorageSecondLines = 2;
constexpr engine::Vec2 kFingerMoveTallShift{80, 0};
constexpr float kFingerMoveScale = 1.3f;
constexpr float kFingerMoveRotation = 60;
constexpr int kFingerMoveLastFrame = 120;

// What a tap on a guide button does. The three trio values must stay consecutive and in order,
// because onGuideTouch subtracts kTagTrioFirst to get an index into its list of fingers.
enum GuideTag : int {
  kTagSecondPanel = 0,
  kTagClose = 1,
  kTagStreak = 2,
  kTagBooster = 3,
  kTagLevelQuest = 4,
  kTagOpenMerge = 5,
  kTagCloseAnywhere = 6,
  kTagOpenMergeBuild = 7,
  kTagPassOn = 8,
  kTagKeepFinger = 9,
  kTagMergeOrder = 10,
  kTagMergeStorage = 11,
  kTagPairFirst = 12,
  kTagPairSecond = 13,
  kTagTrioFirst = 14,
  kTagTrioSecond = 15,
  kTagTrioThird = 16,
};

// Null when the slot holds a node that isn't a widget, so callers check the result.
engine::ui::Widget* widgetBySlot(const engine::Node* parent, int slot) {
  return dynamic_cast<engine::ui::Widget*>(childBySlot(parent, slot));
}

}  // namespace

LayerGuide* LayerGuide::instance = nullptr;

LayerGuide* LayerGuide::create() { return engine::createAutoreleased<LayerGuide>(); }

LayerGuide::~LayerGuide() {
  // A newer overlay may have taken over the pointer in its init, and that one must stay
  // registered.
  if (instance == this) instance = nullptr;
}

bool LayerGuide::init() {
  if (!engine::Layer::init()) return false;
  instance = this;
  root = createSlotLayout(kSlotGuideLayout);
  // A missing layout doesn't fail init. The layer exists with null parts, and canShowOver answers
  // false, so counted steps don't advance.
  if (root) {
    addChild(root.get(), 0);
    blockingPanel = widgetBySlot(root.get(), kSlotBlockingPanel);
    rootTimeline = runSlotLayoutTimeline(kSlotGuideLayout, root.get());
    if (rootTimeline) rootTimeline->gotoFrameAndPlay(0, 0, false);
    textPanel = childBySlot(root.get(), kSlotTextPanel);
    if (textPanel) text = dynamic_cast<engine::ui::Text*>(textPanel->getChildByName(kTextName));
    secondPanel = childBySlot(root.get(), kSlotSecondPanel);
    secondPanelButton = widgetBySlot(secondPanel.get(), kSlotSecondPanelButton);
    tapCatcher = widgetBySlot(root.get(), kSlotTapCatcher);
    secondTargetButton = widgetBySlot(root.get(), kSlotSecondTargetButton);
    thirdTargetButton = widgetBySlot(root.get(), kSlotThirdTargetButton);
  } else {
    ENGINE_LOG_WARN("guide: the overlay layout (%s) is missing, no guide can show",
                    getNameById(kSlotGuideLayout).c_str());
  }
  if (blockingPanel) {
    // The panel covers the whole visible screen, also where a tall screen is taller than the layout.
    blockingPanel->setContentSize(engine::Director::getInstance()->getVisibleSize());
    dimLayer = engine::LayerColor::create(engine::Color4B{0, 0, 0, kDimAlpha});
    blockingPanel->addChild(dimLayer.get());
    dimLayer->setContentSize(blockingPanel->getContentSize());
  }
  // One handler serves all four buttons, which it tells apart by tag. The second and third target
  // buttons get no tag here, so whoever places them has to set one.
  auto onTouch = [this](engine::Ref* sender, engine::ui::TouchEventType type) { onGuideTouch(sender, type); };
  for (engine::ui::Widget* button :
       {tapCatcher.get(), secondTargetButton.get(), thirdTargetButton.get(), secondPanelButton.get()})
    if (button) button->addTouchEventListener(onTouch);
  if (tapCatcher) tapCatcher->setTag(kTagClose);
  if (secondPanelButton) secondPanelButton->setTag(kTagSecondPanel);
  setDimAlpha(kDimAlpha);
  setVisible(false);
  return true;
}

void LayerGuide::setDimAlpha(int alpha) {
  // Clamped before the cast because a byte would wrap: 300 would turn into 44 and -1 into 255.
  if (dimLayer) dimLayer->setOpacity(static_cast<std::uint8_t>(std::clamp(alpha, 0, 255)));
}

int LayerGuide::getDimAlpha() const { return dimLayer ? dimLayer->getOpacity() : 0; }

bool LayerGuide::canShowOver(const engine::Node* target) const {
  // The root test covers an overlay whose layout failed to load; being in the running scene isn't
  // enough to show a hint.
  if (target == nullptr || root == nullptr) return false;
  return isRunning() && target->isRunning();
}

void LayerGuide::setHint(const std::string& hint, int lines, int textY) {
  if (text) setFittedTextLines(text.get(), hint, lines);
  if (textPanel) textPanel->setPositionY(static_cast<float>(textY));
}

void LayerGuide::placeCatcher(engine::ui::Widget* button, const CatcherPlace& place) {
  if (button == nullptr) return;
  button->setVisible(true);
  // Made transparent rather than hidden, as it still has to take the player's tap.
  button->setOpacity(0);
  button->setScale(place.scale);
  button->setPosition(place.position);
  button->setTag(place.tag);
}

engine::Node* LayerGuide::placeFinger(const std::string& name, const engine::Vec2& position, int angle) {
  // A finger of that name is moved instead of made again, so repeated hints don't pile up
  // skeletons. The result is null only when a new skeleton can't be made.
  engine::Node* finger = getChildByName(name);
  if (finger == nullptr) {
    engine::SkeletonAnimation* skeleton = createBubbleSkeleton(kFingerSkeleton, kFingerAtlas);
    if (skeleton == nullptr) return nullptr;
    skeleton->setScale(1);
    skeleton->setAnimation(0, kFingerAnimation, true);
    addChild(skeleton, kFingerZ, name);
    finger = skeleton;
  }
  finger->setPosition(position);
  finger->setRotation(static_cast<float>(angle));
  return finger;
}

// Draws the targets into a texture the size of the visible screen and shows it as one sprite above
// the dimming, so they look lit while the real nodes stay where they are. The list must hold no
// null nodes; both show methods filter them out first.
void LayerGuide::addCopy(const std::vector<engine::Node*>& targets) {
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  engine::RenderTexture* target = engine::RenderTexture::create(visible);
  if (target == nullptr) return;
  for (engine::Node* node : targets) target->drawNode(node);
  engine::CapturedSprite* copy = target->createSprite();
  if (copy == nullptr) return;
  // The texture covers the whole screen, so centring the sprite puts each drawn node back over its
  // original.
  copy->setPosition(visible.width / 2, visible.height / 2);
  // A render texture comes out upside down, and the flip sets it right.
  copy->setFlippedY(true);
  // The old picture goes only once the new one exists. That leaves one child under this name, and
  // a failed attempt keeps the earlier picture.
  removeChildNamed(kCopyName);
  addChild(copy, kCopyZ, kCopyName);
}

void LayerGuide::showPlaceGuide(const std::string& hint, int lines, int textY, int fingerAngle,
                                const engine::Vec2& fingerOffset, engine::Node* first, engine::Node* second,
                                engine::Node* third) {
  // A null first target is passed on as it is, and showPlaceGuideForNodes turns it down.
  std::vector<engine::Node*> targets{first};
  if (second) targets.push_back(second);
  if (third) targets.push_back(third);
  showPlaceGuideForNodes(hint, lines, textY, fingerAngle, fingerOffset, targets);
}

void LayerGuide::showPlaceGuideForNodes(const std::string& hint, int lines, int textY, int fingerAngle,
                                        const engine::Vec2& fingerOffset, const std::vector<engine::Node*>& targets) {
  engine::Node* main = targets.empty() ? nullptr : targets.front();
  // Checked before anything is changed, so a refused call leaves the overlay as it was. Only the
  // first target is required; null entries after it are skipped.
  if (main == nullptr || tapCatcher == nullptr) {
    ENGINE_LOG_WARN("guide: nothing to show over");
    return;
  }
  const engine::Node* catcherParent = tapCatcher->getParent();
  // The target and the catcher have different parents, so the point goes through world coordinates
  // into the space of the catcher's parent.
  const engine::Vec2 place = catcherParent->convertToNodeSpace(anchorInWorld(main));
  setHint(hint, lines, textY);
  setDimAlpha(kDimAlpha);
  if (secondPanelButton) secondPanelButton->setVisible(false);
  placeCatcher(tapCatcher.get(), CatcherPlace{1, place, kTagPassOn});
  placeFinger(kFingerName, place + fingerOffset, fingerAngle);
  std::vector<engine::Node*> drawn;
  for (engine::Node* node : targets)
    if (node) drawn.push_back(node);
  addCopy(drawn);
  // Scaled after the picture is drawn, so the picture keeps the targets' earlier size. Multiplying
  // each axis by itself preserves an uneven or mirrored scale.
  for (engine::Node* node : drawn) node->setScale(node->getScaleX() * kScaleNudge, node->getScaleY() * kScaleNudge);
  setVisible(true);
}

// For callers that work out the catcher and finger themselves. Unlike showPlaceGuideForNodes it
// leaves the dimming as it stands, lets the caller choose the tag and accepts an empty target
// list.
void LayerGuide::showSelfBuilt(const std::string& hint, int lines, int textY, const CatcherPlace& catcher,
                               const FingerPlace& finger, const std::vector<engine::Node*>& targets, Nudge nudge) {
  setHint(hint, lines, textY);
  if (secondPanelButton) secondPanelButton->setVisible(false);
  placeCatcher(tapCatcher.get(), catcher);
  // With `shown` false a finger from an earlier hint is neither moved nor removed.
  if (finger.shown) placeFinger(kFingerName, finger.position, finger.angle);
  std::vector<engine::Node*> drawn;
  for (engine::Node* node : targets)
    if (node) drawn.push_back(node);
  addCopy(drawn);
  for (engine::Node* node : drawn) {
    // Set replaces whatever scale the node had, while Multiply builds on it; any other value
    // leaves the node alone.
    if (nudge == Nudge::Set) node->setScale(kScaleNudge);
    if (nudge == Nudge::Multiply) node->setScale(node->getScaleX() * kScaleNudge, node->getScaleY() * kScaleNudge);
  }
  setVisible(true);
}

void LayerGuide::tapGuideTarget(const engine::Vec2& worldPoint) { engine::injectTap(worldPoint); }

bool LayerGuide::hasChild(const std::string& name) const { return getChildByName(name) != nullptr; }

void LayerGuide::removeChildNamed(const std::string& name) {
  if (engine::Node* child = getChildByName(name)) child->removeFromParent();
}

// Only hides: the picture, finger and tags stay, which is why the tap cases remove the children
// they are done with.
void LayerGuide::hideGuide() { setVisible(false); }

// Passes a tap on to what lies under the overlay while the overlay stays up. The blocking panel is
// off just for the injected tap, since it would otherwise stand in the way. Callers hide the
// sender first so that the tap doesn't land on it again.
void LayerGuide::tapThrough(engine::ui::Widget* sender) {
  if (blockingPanel) blockingPanel->setEnabled(false);
  tapGuideTarget(anchorInWorld(sender));
  if (blockingPanel) blockingPanel->setEnabled(true);
}

void LayerGuide::onGuideTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (type != engine::ui::TouchEventType::ENDED) return;
  playSound(kTouchSound, false);
  auto* button = dynamic_cast<engine::ui::Widget*>(sender);
  if (button == nullptr) return;
  // The overlay outlives nothing it calls into: keep it for the injected taps.
  engine::RefPtr<LayerGuide> keep(this);
  // Read once up front, because an injected tap can run other code that places this same button
  // again with a new tag.
  const int tag = button->getTag();
  switch (tag) {
    case kTagSecondPanel:
      removeChildNamed(getNameById(kSlotSecondPanelContent));
      // The second panel holds a picture of its own under the same name; it is a child of the
      // panel, so removeChildNamed on the overlay wouldn't find it.
      if (secondPanel)
        if (engine::Node* content = secondPanel->getChildByName(kCopyName)) content->removeFromParent();
      hideGuide();
      break;
    case kTagClose:
    case kTagStreak:
    case kTagCloseAnywhere:
      removeChildNamed(kCopyName);
      removeChildNamed(kFingerName);
      hideGuide();
      break;
    // Closes the hint, then calls the booster's own touch handler as if its button had been
    // released. Without a level-start popup, or a button on the booster, closing is all that
    // happens.
    case kTagBooster: {
      removeChildNamed(kCopyName);
      removeChildNamed(kFingerName);
      hideGuide();
      ItemPreLevelBooster* booster = levelStart ? levelStart->getBooster(taughtBooster) : nullptr;
      if (booster && booster->button())
        booster->onTouch(booster->button(), engine::ui::TouchEventType::ENDED);
      else
        ENGINE_LOG_INFO("guide: no level-start popup for booster %d, the guide only closes", taughtBooster);
      break;
    }
    case kTagLevelQuest: {
      const std::string questName = getNameById(kSlotLevelQuestItem);
      // Two nodes can carry this name: the overlay's own child, removed here, and the quest item
      // under the overlay's parent, which then shows its tip.
      removeChildNamed(questName);
      removeChildNamed(kCopyName);
      removeChildNamed(kFingerName);
      if (engine::Node* parent = getParent())
        if (auto* quest = dynamic_cast<ItemLevelQuest*>(parent->getChildByName(questName))) quest->showBubbleTip();
      hideGuide();
      break;
    }
    case kTagOpenMerge:
      removeChildNamed(kCopyName);
      removeChildNamed(kFingerName);
      if (engine::Node* parent = getParent())
        if (SceneMerge* merge = SceneMerge::create()) parent->addChild(merge, 0, kMergeSceneName);
      hideGuide();
      break;
    case kTagOpenMergeBuild:
      removeChildNamed(kCopyName);
      removeChildNamed(kFingerName);
      // As the building button does: the screen opens on the building being built.
      LayerMergeBuild::setSelectedBuilding(LayerMergeBuild::getCurrentBuilding());
      if (engine::Node* parent = getParent())
        if (LayerMergeBuild* build = LayerMergeBuild::create())
          parent->addChild(build, 0, getNameById(kSlotMergeBuild));
      hideGuide();
      break;
    // The overlay is hidden before the tap is injected, so the tap meets the real target rather
    // than the catcher above it.
    case kTagPassOn:
      removeChildNamed(kCopyName);
      removeChildNamed(kFingerName);
      hideGuide();
      tapGuideTarget(anchorInWorld(button));
      break;
    // The finger remains a child of the hidden overlay, and the next placeFinger with its name
    // picks it up again.
    case kTagKeepFinger:
      removeChildNamed(kCopyName);
      hideGuide();
      break;
    case kTagMergeOrder:
      // Two taps, told apart by the stored value. At 2 the first tap stores 3 and swaps the text
      // with the overlay still up; the second reads 3 and closes.
      if (getIntSetting(kMergeOrderKey, 0) == 2) {
        setIntSetting(kMergeOrderKey, 3);
        if (text) setFittedTextLines(text.get(), getStringById(kMergeOrderSecondText), kMergeOrderSecondLines);
      } else {
        removeChildNamed(kCopyName);
        hideGuide();
      }
      break;
    case kTagMergeStorage:
      // Again two taps: at 1 the first stores 2 and swaps the text and finger for a looping move
      // animation, and the second reads 2 and clears up.
      if (getIntSetting(kMergeStorageKey, 0) == 1) {
        setIntSetting(kMergeStorageKey, 2);
        if (text) setFittedTextLines(text.get(), getStringById(kMergeStorageSecondText), kMergeStorageSecondLines);
        removeChildNamed(kFingerName);
        if (engine::Node* move = createSlotLayout(kSlotFingerMoveLayout)) {
          // The animation starts from the catcher's position, moved 80 to the right on tall
          // screens.
          move->setPosition(button->getPosition() + (isTallScreen() ? kFingerMoveTallShift : engine::Vec2{}));
          move->setScale(kFingerMoveScale);
          move->setRotation(kFingerMoveRotation);
          if (engine::Timeline* timeline = runSlotLayoutTimeline(kSlotFingerMoveLayout, move))
            timeline->gotoFrameAndPlay(0, kFingerMoveLastFrame, true);
          addChild(move, kCopyZ, kFingerMoveName);
        }
        // The dimming goes so the screen shows clearly behind the animation; the closing tap puts
        // it back for later hints.
        setDimAlpha(0);
      } else {
        removeChildNamed(kCopyName);
        removeChildNamed(kFingerMoveName);
        setDimAlpha(kDimAlpha);
        hideGuide();
      }
      break;
    // Two targets that may be tapped in either order. The fingers left as children record what is
    // still to do: tapping the second target first removes its finger, the first finger is still
    // found, and the overlay stays until that one is tapped too.
    case kTagPairFirst:
    case kTagPairSecond: {
      removeChildNamed(tag == kTagPairFirst ? std::string(kFingerName) : getNameById(kSlotSecondFinger));
      button->setVisible(false);
      tapThrough(button);
      if (hasChild(tag == kTagPairFirst ? getNameById(kSlotSecondFinger) : std::string(kFingerName))) break;
      removeChildNamed(kCopyName);
      hideGuide();
      // Moved to its parking place so it doesn't lie over the screen when the next hint needs only
      // the main catcher.
      if (secondTargetButton) secondTargetButton->setPositionX(kParkedButtonX);
      if (blockingPanel) blockingPanel->setEnabled(true);
      break;
    }
    case kTagTrioFirst:
    case kTagTrioSecond:
    case kTagTrioThird: {
      // Tag 15 gives index 1, the second finger. The same index keeps the loop below from counting
      // the finger just handled.
      const int own = tag - kTagTrioFirst;
      const int fingers[] = {kSlotFirstFinger, kSlotSecondFinger, kSlotThirdFinger};
      removeChildNamed(getNameById(fingers[own]));
      button->setVisible(false);
      tapThrough(button);
      // Looked up after the injected tap, so the answer reflects anything that tap did to the
      // overlay's children.
      bool othersLeft = false;
      for (int i = 0; i < 3; ++i)
        if (i != own && hasChild(getNameById(fingers[i]))) othersLeft = true;
      if (othersLeft) break;
      removeChildNamed(kCopyName);
      hideGuide();
      if (secondTargetButton) secondTargetButton->setPositionX(kParkedButtonX);
      if (thirdTargetButton) thirdTargetButton->setPositionX(kParkedButtonX);
      if (blockingPanel) blockingPanel->setEnabled(true);
      break;
    }
    default: break;
  }
}
