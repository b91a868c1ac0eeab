// The merge chests: stored counts and tickets, the chest buttons, opening a
// chest and the flight of the chests that tickets turned into.
#include "game/merge/item_blue_chest.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "engine/actions/actions.h"
#include "engine/core/notification_center.h"
#include "engine/system/key_value_store.h"
#include "engine/system/log.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/game_flags.h"
#include "game/core/localized_text.h"
#include "game/core/settings.h"
#include "game/core/sound.h"
#include "game/guide/layer_guide.h"
#include "game/home/item_store.h"
#include "game/merge/item_button_storage.h"
#include "game/merge/layer_merge_board.h"
#include "game/merge/layer_merge_store.h"
#include "game/merge/merge_layouts.h"
#include "game/merge/node_merge_tip_flat.h"

namespace {

constexpr const char* kTicketsKey = "merge_ticket";
constexpr const char* kTextChild = "Text";
constexpr const char* kStoreName = "LayerMergeStore";

// Per kind: the button's layout, the items a chest pours and their highest level.
struct ChestKind {
  // Slot of the layout whose timeline the button runs; for kind 0 the flying chest is built from
  // the same slot.
  int slot;
  // Also the room the board must have before a press opens the chest.
  int items;
  int maxLevel;
  // The count read while none is stored, and the count resetEvent writes back.
  int firstChests;
};
// Indexed by kind, so the order is fixed. Kind 0 reads as layout 3475, six items of level 3 at
// most, and two chests to begin with.
constexpr ChestKind kChestKinds[ItemBlueChest::kKinds] = {{3475, 6, 3, 2}, {3480, 7, 7, 0}, {3481, 6, 9, 0}};

// The label and the touch widget sit below the layout along these slots.
constexpr int kSlotOuter = 96;
constexpr int kSlotInner = 288;
constexpr int kSlotButton = 385;

// The frame the button rests on; the opening animation starts here and runs to kOpenLastFrame.
constexpr int kHeldFrame = 1;
constexpr int kOpenLastFrame = 109;
constexpr int kFullBoardText = 446;
constexpr const char* kOpenSound = "bd_mar_corba";
constexpr const char* kFlightSound = "bd_bea_restless";

// Tickets become chests this long after the button is bound; the new chests
// then wait, fly to the button and shrink.
constexpr float kConvertDelay = 7.0f / 12.0f;
// Counted from bindNode, the new chests land after 7/12 + 1/6 + 1 = 1.75 seconds.
constexpr float kFlightDelay = 1.0f / 6.0f;
constexpr float kFlightSeconds = 1.0f;
constexpr float kFlightStartScale = 1.6f;
constexpr float kFlightEndScale = 0.5f;
const engine::Vec2 kFlightStart(360, 640);
const engine::Vec2 kFlightStartTall(440, 640);
// Already in the layout node's own space, unlike the two start points, which are converted to it
// before use.
const engine::Vec2 kFlightEnd(10, 0);

// Kind 1 is stored under "merge_chest_count1". Changing this text would lose touch with the counts
// already saved.
std::string chestKey(int kind) { return "merge_chest_count" + std::to_string(kind); }

// Callers add in 64 bits and clamp here, so 2147483647 + 1 stays 2147483647 instead of
// overflowing.
int clampToInt(std::int64_t value) { return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX)); }

}  // namespace

// Per kind, what is added to the stored count for display: positive while an opened chest pours,
// negative while new chests fly. It is shared by the buttons and is not saved.
std::array<int, ItemBlueChest::kKinds> ItemBlueChest::shownOffset = {0, 0, 0};

ItemBlueChest* ItemBlueChest::create() { return engine::createAutoreleased<ItemBlueChest>(); }

ItemBlueChest::~ItemBlueChest() {
  // The notification center and the touch listener both refer to this object, so both are detached
  // before it goes.
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
  if (button_) button_->addTouchEventListener(nullptr);
  // What this button still showed differently goes with it; the store holds the truth.
  if (isKnownKind(kind_)) shownOffset[kind_] -= offsetShare_;
}

bool ItemBlueChest::isKnownKind(int kind) { return kind >= 0 && kind < kKinds; }

int ItemBlueChest::getMergeTickets() { return std::max(0, getIntSetting(kTicketsKey, 0)); }

// A negative n takes tickets away. With 3 tickets, adding -5 stores -2, which getMergeTickets
// reads as 0. No chest is made here; that waits for bindNode of kind 0.
void ItemBlueChest::addMergeTickets(int n) {
  setIntSetting(kTicketsKey, clampToInt(static_cast<std::int64_t>(getMergeTickets()) + n));
}

int ItemBlueChest::getChestCount(int kind) {
  if (!isKnownKind(kind)) {
    ENGINE_LOG_WARN("merge chests: no chest kind %d", kind);
    return 0;
  }
  return std::max(0, getIntSetting(chestKey(kind).c_str(), kChestKinds[kind].firstChests));
}

// Expects a known kind and tells no button; callers that need the buttons updated post
// kMergeChestChanged themselves.
void ItemBlueChest::storeChestCount(int kind, int count) { setIntSetting(chestKey(kind).c_str(), std::max(0, count)); }

void ItemBlueChest::addChests(int amount, int kind) {
  if (!isKnownKind(kind)) {
    ENGINE_LOG_WARN("merge chests: %d chests of unknown kind %d refused", amount, kind);
    return;
  }
  storeChestCount(kind, clampToInt(static_cast<std::int64_t>(getChestCount(kind)) + amount));
  // Posted after the write, because the observers read the count again in refresh.
  engine::NotificationCenter::getInstance()->postNotification(kMergeChestChanged);
}

// Tickets are left as they are, and the shown offsets are not touched.
void ItemBlueChest::resetEvent() {
  for (int kind = 0; kind < kKinds; ++kind) storeChestCount(kind, kChestKinds[kind].firstChests);
}

// Both values must move together: the destructor takes back exactly offsetShare_, so a button
// destroyed halfway leaves no wrong count for the next one.
void ItemBlueChest::shiftShown(int by) {
  shownOffset[kind_] += by;
  offsetShare_ += by;
}

int ItemBlueChest::getShownChestCount(int kind) {
  if (!isKnownKind(kind)) return 0;
  // With 3 chests stored, opening one stores 2 and sets the offset to 1, so 3 are still shown
  // until the pour ends.
  return std::max(0, getChestCount(kind) + shownOffset[kind]);
}

// An unknown kind returns before any member is set. The order matters: kind_, the label and the
// timeline must be in place before refresh uses them.
void ItemBlueChest::bindNode(engine::Node* layoutNode, engine::Node* scene, int kind) {
  if (!isKnownKind(kind)) {
    ENGINE_LOG_WARN("merge chests: no button for chest kind %d", kind);
    return;
  }
  layoutNode_ = layoutNode;
  kind_ = kind;
  scene_ = scene;
  if (layoutNode) {
    timeline_ = runSlotLayoutTimeline(kChestKinds[kind].slot, layoutNode);
    if (timeline_) timeline_->gotoFrameAndPause(kHeldFrame);
  }
  // create returns an autoreleased object, so being a child of the scene is what keeps it alive.
  // It also lets the delayed action in onTouch run.
  if (scene) scene->addChild(this, 0, "ItemBlueChest");
  engine::Node* inner = findBySlots(layoutNode, {kSlotOuter, kSlotInner});
  button_ = dynamic_cast<engine::ui::Widget*>(findBySlots(inner, {kSlotButton}));
  if (button_)
    button_->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
  label_ = inner ? inner->getChildByName<engine::ui::Text>(kTextChild) : nullptr;
  refresh();
  // Tickets buy chests of kind 0, so just that button starts the conversion.
  if (kind == 0) convertTicketsToChests();
  engine::NotificationCenter::getInstance()->addObserver(this, &ItemBlueChest::onChestsChanged, kMergeChestChanged);
}

// Picks one of the three buttons by shown counts: kind 2 goes before 1, and 1 before 0. Counts of
// 4, 1 and 0 show button 1. Button 0 stays visible even with no chests, since its press then opens
// the store. Each button decides for itself, so all must refresh after a change.
void ItemBlueChest::refresh() {
  if (label_) label_->setString("x" + std::to_string(getShownChestCount(kind_)));
  bool visible = false;
  switch (kind_) {
    case 2: visible = getShownChestCount(2) > 0; break;
    case 1: visible = getShownChestCount(2) < 1 && getShownChestCount(1) > 0; break;
    default: visible = getShownChestCount(2) < 1 && getShownChestCount(1) < 1; break;
  }
  if (layoutNode_) layoutNode_->setVisible(visible);
  // A change may be announced during a pour; going back to the held frame then would cut the
  // opening animation short.
  if (timeline_ && !pouring_) timeline_->play(kHeldFrame, kHeldFrame, false);
}

void ItemBlueChest::onChestsChanged(engine::Ref*) { refresh(); }

void ItemBlueChest::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  // showButtonPress comes first in the test, so it still handles touches that arrive during a
  // pour.
  if (!showButtonPress(sender, type) || pouring_) return;
  // The stored count decides here, not the shown one, which may differ while chests pour or fly.
  if (getChestCount(kind_) < 1) {
    if (scene_ && !scene_->getChildByName(kStoreName)) scene_->addChild(LayerMergeStore::create(), 0, kStoreName);
    return;
  }
  const ChestKind& chest = kChestKinds[kind_];
  if (!board_) {
    ENGINE_LOG_WARN("merge chests: a chest button without a board");
    return;
  }
  // The whole pour must fit, seven items for kind 1. Nothing has been taken yet, so a full board
  // costs no chest.
  if (!board_->canAddItems(chest.items)) {
    NodeMergeTipFlat::showFlatTip(getStringById(kFullBoardText));
    ItemButtonStorage* storage = board_->getStorageButton();
    if (LayerGuide::instance)
      LayerGuide::instance->tryShowMergeStorageGuide(storage ? storage->getLayoutNode() : nullptr);
    return;
  }
  playSound(kOpenSound, false);
  if (timeline_) timeline_->play(kHeldFrame, kOpenLastFrame, false);
  // The chest leaves the store with the press, before its items are stored;
  // the button still shows it until the pour has run, and takes no press till then.
  storeChestCount(kind_, getChestCount(kind_) - 1);
  // Makes up for the chest just removed, so a button opening its last chest is not hidden during
  // the animation.
  shiftShown(1);
  pouring_ = true;
  board_->spawnChestItems(chest.items, chest.maxLevel);
  // The flag and the offset are put back before the notification, so the refresh it causes sees
  // the final count and may return the timeline to its held frame.
  runAction(engine::Sequence::create(engine::DelayTime::create(kPourSeconds), engine::CallFunc::create([this] {
                                       pouring_ = false;
                                       shiftShown(-1);
                                       engine::NotificationCenter::getInstance()->postNotification(kMergeChestChanged);
                                     })));
}

void ItemBlueChest::convertTicketsToChests() {
  if (getMergeTickets() < kTicketsPerChest || !layoutNode_) return;
  layoutNode_->runAction(engine::Sequence::create(
      engine::DelayTime::create(kConvertDelay), engine::CallFunc::create([this] {
        // Read again after the delay, since the tickets may have changed during the wait.
        const int tickets = getMergeTickets();
        const int chests = tickets / kTicketsPerChest;
        if (chests < 1) return;
        // Tickets and chests change in one write; the button shows the chests when they land.
        engine::KeyValueStore::getInstance()->transaction([&] {
          // Pays for whole chests; the remainder stays as tickets towards the next one.
          setIntSetting(kTicketsKey, tickets - kTicketsPerChest * chests);
          storeChestCount(0, clampToInt(static_cast<std::int64_t>(getChestCount(0)) + chests));
        });
        // With 2 chests stored and 3 bought, the store holds 5 but the button shows 2 until the
        // flight lands.
        shiftShown(-chests);

        engine::Timeline* timeline = nullptr;
        // A second copy of the layout does the flying, so the button itself stays in place.
        engine::Node* flying = createHeldSlotLayout(kChestKinds[0].slot, kHeldFrame, &timeline);
        flying->setScale(kFlightStartScale);
        layoutNode_->addChild(flying, 1);
        if (auto* label = findBySlots(flying, {kSlotOuter, kSlotInner})) {
          if (auto* text = label->getChildByName<engine::ui::Text>(kTextChild))
            text->setString("x" + std::to_string(chests));
        }
        // The flying chest is a child of the layout node, so its start must be expressed in that
        // node's space.
        const engine::Vec2 start = layoutNode_->convertToNodeSpace(isTallScreen() ? kFlightStartTall : kFlightStart);
        flying->setPosition(start);
        // Hidden during the short delay; the Show step reveals it as the flight begins.
        flying->setVisible(false);
        engine::BezierConfig curve;
        curve.controlPoint1 = ItemStore::randomBezierControlUp(start, kFlightEnd);
        curve.controlPoint2 = ItemStore::randomBezierControlUp(start, kFlightEnd);
        curve.endPosition = kFlightEnd;
        flying->runAction(engine::Sequence::create(
            engine::DelayTime::create(kFlightDelay), engine::CallFunc::create([] { playSound(kFlightSound, false); }),
            engine::Show::create(),
            engine::Spawn::create(engine::BezierTo::create(kFlightSeconds, curve),
                                  engine::ScaleTo::create(kFlightSeconds, kFlightEndScale)),
            engine::CallFunc::create([this, chests] {
              // Takes back the offset set before the flight, so the landed chests are counted when
              // the buttons refresh.
              shiftShown(chests);
              engine::NotificationCenter::getInstance()->postNotification(kMergeChestChanged);
              refresh();
            }),
            engine::RemoveSelf::create()));
      })));
}
