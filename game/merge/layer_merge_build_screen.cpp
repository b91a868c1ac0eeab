// The building screen: the layout, its redraw, paging with a cross-fade, the
// spots of the shown building's picture and the delivery of a tapped item.
#include <algorithm>
#include <charconv>
#include <string>

#include "engine/actions/actions.h"
#include "engine/core/layer.h"
#include "engine/sprites/sprite.h"
#include "engine/ui/widget.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/csv_text.h"
#include "game/core/game_clock.h"
#include "game/core/game_flags.h"
#include "game/core/localized_text.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/core/split_string.h"
#include "game/guide/layer_guide.h"
#include "game/merge/item_merge_build_icon.h"
#include "game/merge/layer_merge_build.h"
#include "game/merge/layer_merge_build_help.h"
#include "game/merge/layer_merge_over_view.h"
#include "game/merge/merge_layouts.h"
#include "game/merge/scene_merge.h"

namespace {

constexpr int kSlotLayout = 3523;
constexpr int kSlotPanel = 288;
constexpr int kSlotButtons = 1059;
constexpr int kSlotClose = 290;
constexpr int kSlotHelp = 1093;
constexpr int kSlotPrevious = 3541;
constexpr int kSlotNextGroup = 1091;
constexpr int kSlotNext = 3544;
constexpr int kSlotInfoGroup = 3529;
constexpr int kSlotInfo = 2;
constexpr int kSlotCaption = 1268;
constexpr int kSlotReward = 3536;
constexpr int kSlotProgress = 1010;
constexpr int kSlotSecondCaption = 296;
constexpr int kSlotTimeLeft = 3539;
constexpr int kSlotBadge = 1000;
constexpr int kSlotOverviewGroup = 3542;
constexpr int kSlotOverview = 3543;
constexpr int kSlotDeliveryGroup = 6;
constexpr int kSlotDelivery = 3532;
constexpr int kSlotEmptyButton = 3545;
constexpr int kSlotEmptyText = 3546;
constexpr int kSlotContainer = 3547;
constexpr int kSlotPicture = 2514;
constexpr int kSlotItemLayout = 3549;
constexpr int kSlotItemButton = 385;
constexpr int kSlotItemPicture = 224;
constexpr int kCaptionText = 426;
constexpr int kSecondCaptionText = 427;
constexpr int kEmptyButtonText = 428;
constexpr int kEmptyText = 429;
constexpr int kOpenLastFrame = 35;
constexpr int kCloseFirstFrame = 80;
constexpr int kCloseLastFrame = 100;
// On tall screens the root moves up by this much, and the button, next and info groups move up by
// it again, 160 in all.
constexpr float kTallY = 80;
constexpr float kRemoveDelay = 1.0f / 3.0f;
constexpr float kRewardDelay = 1.0f / 3.0f;
constexpr float kGuideDelay = 0.5833f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kRestoreSeconds = 0.05f;
constexpr float kFlightScale = 0.7f;
constexpr float kJumpSeconds = 0.7f;
constexpr float kJumpHeight = 200;
// Half a second of waiting and 0.2 of shrinking add up to the 0.7 of the jump, so the sprite is
// gone just as it lands.
constexpr float kShrinkDelay = 0.5f;
constexpr float kShrinkSeconds = 0.2f;
constexpr float kSpotStepSeconds = 0.25f;
constexpr float kSlideSeconds = 0.5f;
constexpr const char* kRingSound = "bd_hom_ring";
constexpr const char* kEmptySound = "bd_bla_object";
constexpr const char* kFlightSound = "bd_bea_restless";
constexpr const char* kRewardKey = "build_reward";

engine::Node* textOf(engine::Node* node) { return node ? node->getChildByName("Text") : nullptr; }

void setShown(engine::Node* node, bool shown) {
  if (node) node->setVisible(shown);
}

// "family_level" in decimal; false for any other name.
bool parseSpotName(const std::string& name, int& family, int& level) {
  // Both parts must be numbers to their last character: "3_7" gives 3 and 7, while "3_7b" and
  // "3_7_1" fail. After a failure the family may already be overwritten, so use the results only
  // when this returns true.
  const std::vector<std::string> fields = splitString(name, "_", false);
  if (fields.size() != 2) return false;
  auto number = [](const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
  };
  return number(fields[0], family) && number(fields[1], level);
}

}  // namespace

LayerMergeBuild* LayerMergeBuild::current = nullptr;

LayerMergeBuild* LayerMergeBuild::create() { return engine::createAutoreleased<LayerMergeBuild>(); }

LayerMergeBuild::~LayerMergeBuild() {
  // A newer screen may have put itself into current already, and then its pointer must stay.
  if (current == this) current = nullptr;
}

engine::Node* LayerMergeBuild::getBuildingPicture(int building) const {
  return building >= 0 && building < kBuildings ? pictures_[building].get() : nullptr;
}

// Gives a node its tag and sends its touches to onTouch; null or anything but a widget is ignored.
// The listener keeps a plain this, so wire only nodes inside this screen's own tree.
void LayerMergeBuild::wire(engine::Node* node, int tag) {
  auto* button = dynamic_cast<engine::ui::Widget*>(node);
  if (!button) return;
  button->setTag(tag);
  button->addTouchEventListener(
      [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
}

bool LayerMergeBuild::init() {
  if (!engine::Layer::init()) return false;
  current = this;
  playSound(kRingSound, false);
  root_ = createSlotLayout(kSlotLayout);
  engine::Node* panel = nullptr;
  if (root_) {
    addChild(root_.get());
    const bool tall = isTallScreen();
    root_->setPositionY(tall ? kTallY : 0);
    addDimBackground(root_.get());
    timeline_ = runSlotLayoutTimeline(kSlotLayout, root_.get());
    if (timeline_) timeline_->play(0, kOpenLastFrame, false);
    panel = childBySlot(root_.get(), kSlotPanel);
    engine::Node* buttons = childBySlot(panel, kSlotButtons);
    engine::Node* nextGroup = childBySlot(panel, kSlotNextGroup);
    engine::Node* infoGroup = childBySlot(panel, kSlotInfoGroup);
    for (engine::Node* group : {buttons, nextGroup, infoGroup})
      if (group) group->setPositionY(tall ? kTallY : 0);
    wire(childBySlot(buttons, kSlotClose), kTagClose);
    wire(childBySlot(buttons, kSlotHelp), kTagHelp);
    previousButton_ = childBySlot(buttons, kSlotPrevious);
    wire(previousButton_.get(), kTagPrevious);
    nextButton_ = childBySlot(nextGroup, kSlotNext);
    wire(nextButton_.get(), kTagNext);
    wire(findBySlots(panel, {kSlotOverviewGroup, kSlotOverview}), kTagOverview);
    infoPanel_ = childBySlot(infoGroup, kSlotInfo);
    if (engine::Node* caption = childBySlot(infoPanel_.get(), kSlotCaption))
      setNodeText(caption, getStringById(kCaptionText));
    if (engine::Node* caption = childBySlot(infoPanel_.get(), kSlotSecondCaption))
      setNodeText(caption, getStringById(kSecondCaptionText));
    rewardLabel_ = childBySlot(infoPanel_.get(), kSlotReward);
    progressLabel_ = childBySlot(infoPanel_.get(), kSlotProgress);
    timeLabel_ = childBySlot(infoPanel_.get(), kSlotTimeLeft);
    badge_ = childBySlot(infoPanel_.get(), kSlotBadge);
    deliveryPanel_ = findBySlots(panel, {kSlotDeliveryGroup, kSlotDelivery});
    // Cancels the root's shift of 80, so the delivery panel does not move up with the rest on tall
    // screens.
    if (deliveryPanel_) deliveryPanel_->setPositionY(tall ? -kTallY : 0);
    emptyButton_ = childBySlot(deliveryPanel_.get(), kSlotEmptyButton);
    wire(emptyButton_.get(), kTagEmpty);
    if (engine::Node* text = textOf(emptyButton_.get())) setNodeText(text, getStringById(kEmptyButtonText));
    emptyText_ = childBySlot(deliveryPanel_.get(), kSlotEmptyText);
    if (emptyText_) setNodeText(emptyText_.get(), getStringById(kEmptyText));
    container_ = childBySlot(deliveryPanel_.get(), kSlotContainer);
  }
  // Later code uses container_ without a null test, so it must exist from here on.
  if (!container_) {
    // Without its layout the screen still lists the deliverable items.
    container_ = engine::Node::create();
    addChild(container_.get());
  }
  const int shown = getSelectedBuilding();
  const std::string pictureName = getNameById(kSlotPicture);
  for (int b = 0; b < kBuildings; ++b) {
    // The pictures share one name with the building number at its end. A missing one stays null,
    // and that building then has no spots, so nothing can be delivered to it from the screen.
    pictures_[b] = panel ? panel->getChildByName(pictureName + std::to_string(b)) : nullptr;
    setShown(pictures_[b].get(), b == shown);
  }
  // Flags and spot tags must be ready before refresh, which counts the flags and matches them to
  // the tags.
  loadDeliveredFlags(shown);
  bindBuildingSpots();
  showDeliverableItems();
  // The list can become empty during the delay, so the callback looks again and points at whatever
  // item is first by then.
  if (!container_->getChildren().empty())
    scheduleOnce(
        [this](float) {
          if (LayerGuide::instance && !container_->getChildren().empty())
            LayerGuide::instance->tryShowMergeBuildGuideStep2(container_->getChildren().front());
        },
        kGuideDelay, "guide");
  refresh();
  schedule([this](float dt) { onSecondTick(dt); }, 1.0f, "second");
  return true;
}

void LayerMergeBuild::onSecondTick(float) {
  timeText_ = formatCountdown(std::max(0, SceneMerge::getSecondsLeft()));
  if (timeLabel_) setNodeText(timeLabel_.get(), timeText_);
}

// Redraws from the loaded flags, the selected building and the deliverable list without loading
// any of them, so the caller must have loaded the flags of the shown building.
void LayerMergeBuild::refresh() {
  const int shown = getSelectedBuilding();
  const int required = counts[shown];
  if (finished.size() < kPositions) finished.resize(kPositions, false);
  const int delivered = static_cast<int>(std::count(finished.begin(), finished.begin() + required, true));
  rewardText_ = CsvText::formatThousands(rewardCoins[shown]);
  if (rewardLabel_) setNodeText(rewardLabel_.get(), rewardText_);
  progressText_ = std::to_string(delivered) + "/" + std::to_string(required);
  if (progressLabel_) setNodeText(progressLabel_.get(), progressText_);
  nextShown_ = shown < kBuildings - 1;
  previousShown_ = shown > 0;
  setShown(nextButton_.get(), nextShown_);
  setShown(previousButton_.get(), previousShown_);
  onSecondTick(0);
  const bool isCurrent = shown == getCurrentBuilding();

  // A finished building returns early and its spots keep the visibility they have. For the current
  // one the reward waits a third of a second; the player may page away in that time, so the
  // callback compares the buildings again.
  if (delivered == required) {
    deliveryShown_ = false;
    badgeShown_ = true;
    setShown(deliveryPanel_.get(), false);
    setShown(badge_.get(), true);
    // The reward opens after a moment, on the screen's parent, once at a time.
    if (isCurrent)
      scheduleOnce(
          [this](float) {
            if (getSelectedBuilding() == getCurrentBuilding()) openRewardIfFinished(getParent());
          },
          kRewardDelay, kRewardKey);
    return;
  }
  badgeShown_ = false;
  deliveryShown_ = isCurrent;
  setShown(badge_.get(), false);
  setShown(deliveryPanel_.get(), deliveryShown_);
  for (const engine::RefPtr<engine::Node>& spot : spots_) {
    const int tag = spot->getTag();
    // A tag is a position in the building's list: a spot named "3_7" in building 0 has tag 3 and
    // appears once finished[3] is set. Testing the tag against the required count first also keeps
    // the index within the flags.
    if (tag >= 0) spot->setVisible(tag < required && finished[tag]);
  }
  emptyShown_ = !isCurrent || ItemMergeBuildIcon::finishedItems.empty();
  setShown(emptyText_.get(), emptyShown_);
  setShown(emptyButton_.get(), emptyShown_);
}

// Holds on to the children of the shown picture, so run it again whenever the selected building
// changes; findSpot and refresh would otherwise use the old picture's nodes.
void LayerMergeBuild::bindBuildingSpots() {
  spots_.clear();
  const int shown = getSelectedBuilding();
  engine::Node* picture = pictures_[shown].get();
  if (!picture) return;
  for (engine::Node* spot : picture->getChildren()) {
    spots_.emplace_back(spot);
    int family = 0;
    int level = 0;
    if (!parseSpotName(spot->getName(), family, level)) {
      // -1 takes children that are not spots out of play: refresh passes over them and deliver
      // never looks for a negative tag.
      spot->setTag(-1);
      continue;
    }
    // A pair the building does not ask for keeps its tag.
    const int position = findPosition(shown, family, level);
    if (position >= 0) spot->setTag(position);
  }
}

// One item sits at 0 and two at -100 and 100. Three or more run in steps of 150 from -140: -140,
// 10, 160, then 310 for the fourth, which stays hidden.
float LayerMergeBuild::getDeliverableItemX(int j, int n) {
  if (n <= 1) return 0;
  if (n == 2) return j == 0 ? -100.0f : 100.0f;
  return -140.0f + 150.0f * static_cast<float>(j);
}

void LayerMergeBuild::showDeliverableItems() {
  const std::vector<std::pair<MergeItemType, int>>& items = ItemMergeBuildIcon::finishedItems;
  // For a building that is not current the container is left as it is; refresh hides the panel
  // around it.
  if (getSelectedBuilding() != getCurrentBuilding() || items.empty()) return;
  container_->removeAllChildren();
  const int n = static_cast<int>(items.size());
  for (int j = 0; j < n; ++j) {
    engine::Node* node = createDeliverableItemNode(items[j].first, items[j].second);
    node->setPosition(getDeliverableItemX(j, n), 0);
    // Nodes past the third are made now but hidden; slideItems brings them out as places become
    // free.
    node->setVisible(j < kMaxShownItems);
    container_->addChild(node);
  }
}

engine::Node* LayerMergeBuild::createDeliverableItemNode(MergeItemType family, int level) {
  engine::Node* node = createSlotLayout(kSlotItemLayout);
  if (!node) node = engine::Node::create();
  node->setName("Item_" + std::to_string(family) + "_" + std::to_string(level));
  // The node carries the position and its button the deliver tag, so a touch on the button leads
  // through its parent to the position. A pair that is not in the list gives -1, which deliver
  // turns away.
  node->setTag(findPosition(getSelectedBuilding(), family, level));
  engine::Node* button = childBySlot(node, kSlotItemButton);
  wire(button, kTagDeliver);
  if (auto* picture = dynamic_cast<engine::Sprite*>(childBySlot(button, kSlotItemPicture)))
    picture->setSpriteFrame(NodeMergeItem::getMergeItemImage(family, level));
  return node;
}

void LayerMergeBuild::selectBuilding(int building, bool rebuild) {
  if (building < 0 || building >= kBuildings) return;
  if (current) {
    current->showBuilding(building, rebuild);
    return;
  }
  setSelectedBuilding(building);
  loadDeliveredFlags(building);
  if (rebuild) ItemMergeBuildIcon::rebuildDeliverableItems();
}

void LayerMergeBuild::showBuilding(int building, bool rebuild) {
  const int shown = getSelectedBuilding();
  if (building == shown) return;
  // The old picture fades out and is hidden, then fades back in unseen, so that it is left opaque
  // for later use.
  if (engine::Node* old = pictures_[shown].get())
    old->runAction(engine::Sequence::create(engine::FadeOut::create(kFadeSeconds), engine::Hide::create(),
                                            engine::FadeIn::create(kRestoreSeconds)));
  // The order matters: flags, spots, items and redraw are all for the newly selected building, and
  // refresh also needs the new flags and tags.
  setSelectedBuilding(building);
  loadDeliveredFlags(building);
  if (rebuild) ItemMergeBuildIcon::rebuildDeliverableItems();
  bindBuildingSpots();
  showDeliverableItems();
  refresh();
  if (engine::Node* picture = pictures_[building].get()) {
    // When the player pages back quickly, the earlier fade-out may still be running, and its Hide
    // would make this picture vanish.
    picture->stopAllActions();
    picture->setOpacity(0);
    picture->setVisible(true);
    picture->runAction(engine::FadeIn::create(kFadeSeconds));
  }
}

void LayerMergeBuild::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type)) return;
  auto* button = dynamic_cast<engine::Node*>(sender);
  if (!button) return;
  press(button->getTag(), button->getTag() == kTagDeliver ? button->getParent() : nullptr);
}

void LayerMergeBuild::press(int tag, engine::Node* item) {
  // The screen stays for a third of a second after close; presses in that time are dropped.
  if (closing_) return;
  switch (tag) {
    case kTagClose: close(kRingSound); break;
    case kTagEmpty: close(kEmptySound); break;
    case kTagHelp:
      if (getParent()) getParent()->addChild(LayerMergeBuildHelp::create(), 0, "LayerMergeBuildHelp");
      break;
    case kTagOverview:
      if (getParent()) getParent()->addChild(LayerMergeOverView::create(), 0, "LayerMergeOverView");
      break;
    // On the first building this asks for -1, which selectBuilding ignores, as it does 5 from the
    // last one.
    case kTagPrevious: selectBuilding(getSelectedBuilding() - 1, false); break;
    case kTagNext: selectBuilding(getSelectedBuilding() + 1, false); break;
    case kTagDeliver:
      if (item) deliver(item);
      break;
    default: break;
  }
}

void LayerMergeBuild::close(const char* sound) {
  closing_ = true;
  if (timeline_) timeline_->play(kCloseFirstFrame, kCloseLastFrame, false);
  runAction(engine::Sequence::create(engine::DelayTime::create(kRemoveDelay), engine::RemoveSelf::create()));
  playSound(sound, false);
}

engine::Node* LayerMergeBuild::findSpot(int tag) const {
  for (const engine::RefPtr<engine::Node>& spot : spots_)
    if (spot->getTag() == tag) return spot.get();
  return nullptr;
}

// Only starts the flight: nothing is taken or stored until landDelivery runs at its end. The
// item's node leaves the list at once, so it cannot be tapped a second time.
void LayerMergeBuild::deliver(engine::Node* item) {
  const int position = item->getTag();
  engine::Node* spot = position >= 0 ? findSpot(position) : nullptr;
  // Without a spot to fly to, or with a node already out of the container, the tap does nothing.
  if (!spot || item->getParent() != container_.get()) return;
  engine::Sprite* flying = nullptr;
  if (auto* picture = dynamic_cast<engine::Sprite*>(findBySlots(item, {kSlotItemButton, kSlotItemPicture})))
    if (picture->getSpriteFrame()) flying = engine::Sprite::createWithSpriteFrame(picture->getSpriteFrame());
  // A sprite without a picture still flies, because the landing at the end of its actions does the
  // delivery.
  if (!flying) flying = engine::Sprite::create();
  addChild(flying, 1);
  flying->setPosition(convertToNodeSpace(item->convertToWorldSpace(engine::Vec2{})));
  flying->setScale(kFlightScale);
  playSound(kFlightSound, false);
  // Takes the spot's anchor point in its own coordinates: a width of 100 with an anchor of 0.5
  // gives 50. The sprite thus lands where the spot is placed, whatever its anchor.
  const engine::Vec2 target = convertToNodeSpace(
      spot->convertToWorldSpace(engine::Vec2{spot->getContentSize().width * spot->getAnchorPoint().x,
                                             spot->getContentSize().height * spot->getAnchorPoint().y}));
  flying->runAction(engine::Sequence::create(
      engine::Spawn::create(engine::JumpTo::create(kJumpSeconds, target, kJumpHeight, 1),
                            engine::Sequence::create(engine::DelayTime::create(kShrinkDelay),
                                                     engine::ScaleTo::create(kShrinkSeconds, 0))),
      engine::CallFunc::create([this, position] { landDelivery(position); }), engine::RemoveSelf::create()));
  // Removed before slideItems, which spaces out the children still in the container.
  item->removeFromParent();
  slideItems();
}

void LayerMergeBuild::landDelivery(int position) {
  // Neither the board nor the storage holding the item any more builds nothing.
  const bool built = deliverPosition(position);
  // The position counts in the current building's list, so a spot is sought only while that
  // building is shown; the player may have paged during the flight.
  engine::Node* spot = built && getSelectedBuilding() == getCurrentBuilding() ? findSpot(position) : nullptr;
  if (!spot) {
    refresh();
    return;
  }
  // The spot fades in, shrinks to half and grows back in 0.75 seconds. refresh waits until then,
  // so the progress text and a reward come after the piece has appeared.
  spot->stopAllActions();
  spot->setOpacity(0);
  spot->setVisible(true);
  spot->runAction(engine::Sequence::create(
      engine::FadeIn::create(kSpotStepSeconds), engine::ScaleTo::create(kSpotStepSeconds, 0.5f),
      engine::ScaleTo::create(kSpotStepSeconds, 1.0f), engine::CallFunc::create([this] {
        refresh();
        if (LayerGuide::instance && infoPanel_) LayerGuide::instance->tryShowMergeBuildGuideStep3(infoPanel_.get());
      })));
}

void LayerMergeBuild::slideItems() {
  const std::vector<engine::Node*> items(container_->getChildren().begin(), container_->getChildren().end());
  const int n = static_cast<int>(items.size());
  for (int j = 0; j < n; ++j) {
    // An earlier slide may still be running and would pull the item to its old place. With four
    // items, taking the first moves the others to -140, 10 and 160 and makes the last one visible.
    items[j]->stopAllActions();
    items[j]->runAction(engine::MoveTo::create(kSlideSeconds, engine::Vec2(getDeliverableItemX(j, n), 0)));
    items[j]->setVisible(j < kMaxShownItems);
  }
}
