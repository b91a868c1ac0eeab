/*
 * Lets the player open three of four boxes and pays what they held. The contents are drawn while
 * the popup is set up, so a tap only reveals them and marks the box as opened. Presses on the
 * boxes and on collect share onButton, which tells them apart by tag. No item is stored before
 * collect, which pays the opened boxes and clears the owed gift in one transaction, then plays the
 * flights and the closing, and last calls the board's afterReward.
 */
#include "game/core/node_actions.h"
#include "game/events/board/layer_monopoly_gift_choice.h"

#include <string>

#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "engine/system/key_value_store.h"
#include "engine/system/log.h"
#include "engine/system/random.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/game_flags.h"
#include "game/core/name_table.h"
#include "game/core/node_effects.h"
#include "game/core/settings.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/events/board/layer_monopoly.h"
#include "game/events/board/monopoly_nodes.h"
#include "game/play/play_nodes.h"

namespace {

constexpr int kSlotLayout = 2176;
constexpr int kSlotCollect = 2172;
constexpr int kSlotBoxButton = 385;
constexpr int kSlotIconHolder = 96;
constexpr int kBoxSlots[] = {2183, 2185, 2187, 2189};
constexpr int kTextTitle = 311;
constexpr int kTextCollect = 310;
// Must stay outside 0 to 3, because the boxes use their index as the tag on the same handler.
constexpr int kTagCollect = 5;
constexpr int kOpenLast = 35;
constexpr int kItemKinds = 11;
constexpr int kFirstTimed = 7;
constexpr int kLastTimed = 10;
constexpr int kTimedMinutes = 10;
constexpr int kTimedSpread = 6;
constexpr float kBoxDelay = 0.2f;
constexpr float kBoxSoundDelay = 0.5f;
constexpr float kFlightStep = 0.3f;
constexpr float kCloseDelay = 1.9f;
constexpr float kRemoveDelay = 0.3667f;
const engine::Vec2 kEffectAt(119, 63);
const engine::Vec2 kBarTarget(55, 1220);
const engine::Vec2 kBarTallTarget(55, 1380);

}  // namespace

LayerMonopolyGiftChoice* LayerMonopolyGiftChoice::create() {
  return engine::createAutoreleased<LayerMonopolyGiftChoice>();
}

bool LayerMonopolyGiftChoice::init() {
  if (!engine::Layer::init()) return false;
  playSound("bd_ime_overhead", false);
  engine::Timeline* opened = nullptr;
  root = openMonopolyPopup(this, kSlotLayout, 200, kOpenLast, false, &opened);
  timeline = opened;
  setLocalizedText(findMonopolyText(root.get(), "Text_title"), kTextTitle);
  counterLabel = findMonopolyText(root.get(), "Text_count");
  showPicks();
  auto handler = [this](engine::Ref* s, engine::ui::TouchEventType t) { onButton(s, t); };
  collectButton = bindMonopolyButton(root.get(), getNameById(kSlotCollect), kTagCollect, handler);
  if (collectButton) setLocalizedText(findMonopolyText(collectButton, "Text"), kTextCollect);
  std::string drawn;
  for (int i = 0; i < kBoxes; ++i) {
    Box& box = boxes[static_cast<std::size_t>(i)];
    // Each box draws on its own, so two boxes may hold the same item.
    const GameItem item = engine::Random::next() % kItemKinds;
    const bool timed = item >= kFirstTimed && item <= kLastTimed;
    // Ids 7 to 10 get 10 plus a remainder of 0 to 5, so a remainder of 3 gives a count of 13; the
    // other ids get a count of 1.
    box.item = {item, timed ? kTimedMinutes + engine::Random::next() % kTimedSpread : 1};
    drawn += " " + std::to_string(box.item.id) + "x" + std::to_string(box.item.count);
    engine::Node* holder = findNamedNode(root.get(), "Node_" + std::to_string(i + 1));
    // The item is already drawn at this point, so a missing holder or layout costs the box its
    // nodes but not its contents.
    if (!holder) continue;
    const std::string file = getNameById(kBoxSlots[i]);
    box.node = engine::LayoutReader::createNode(file);
    if (!box.node) continue;
    holder->addChild(box.node);
    box.timeline = engine::LayoutReader::createTimeline(file);
    if (box.timeline) {
      box.timeline->runOn(box.node);
      box.timeline->gotoFrameAndPause(0);
    }
    box.button = dynamic_cast<engine::ui::Widget*>(findNamedNode(box.node, getNameById(kSlotBoxButton)));
    if (box.button) {
      box.button->setTag(i);
      box.button->addTouchEventListener(handler);
    }
    if (engine::Node* icons = childBySlot(childBySlot(box.node, kSlotIconHolder), kSlotIconHolder))
      if (engine::Node* icon = ItemStore::createItemIcon(box.item.id, box.item.count, 0, false)) icons->addChild(icon);
    // This second icon is added hidden, and collect uses its position as the start of the flight.
    // The holder sits deeper in the layout, so its world position is converted to this layer's
    // space.
    if ((box.flying = ItemStore::createItemIcon(box.item.id, box.item.count, 0, false))) {
      box.flying->setVisible(false);
      box.flying->setPosition(convertToNodeSpace(monopolyWorldOf(holder)));
      addChild(box.flying);
    }
    // The boxes start at 0.2, 0.4, 0.6 and 0.8 s, each followed by its sound 0.5 s later. The
    // index is captured and the box looked up when the step runs.
    runAfter(this, kBoxDelay + kBoxDelay * static_cast<float>(i), [this, i] {
      Box& shown = boxes[static_cast<std::size_t>(i)];
      if (shown.timeline) shown.timeline->play(0, 85, false);
      runAfter(this, kBoxSoundDelay, [] { playSound("bd_ove_metaprogramming", false); });
    });
  }
  ENGINE_LOG_INFO("monopoly: gift boxes hold%s", drawn.c_str());
  return true;
}

void LayerMonopolyGiftChoice::showPicks() {
  if (counterLabel) counterLabel->setString("(" + std::to_string(picks) + "/" + std::to_string(kPicks) + ")");
}

void LayerMonopolyGiftChoice::onButton(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!greyButtonPress(sender, type, false)) return;
  auto* button = dynamic_cast<engine::Node*>(sender);
  if (!button) return;
  if (button->getTag() == kTagCollect) {
    collect();
    return;
  }
  openBox(button->getTag());
}

// Ignores tags that are no box index, boxes already open and any press after the third pick.
void LayerMonopolyGiftChoice::openBox(int index) {
  if (index < 0 || index >= kBoxes || picks > kPicks - 1) return;
  Box& box = boxes[static_cast<std::size_t>(index)];
  if (box.opened) return;
  playSound("bd_tai_imagine", false);
  engine::Node* at = box.node ? box.node : this;
  for (const char* effect :
       {"independent/cd_bui_reef.plist", "independent/cd_col_angle.plist", "independent/cd_sof_riddle.plist"})
    addParticleEffect(at, effect, kEffectAt, engine::Vec2(0.5f, 0.5f), 0.5f);
  if (box.timeline) box.timeline->play(200, 240, false);
  // With touch off and the opened mark set, a box is neither pressed nor counted twice.
  if (box.button) box.button->setTouchEnabled(false);
  box.opened = true;
  ++picks;
  showPicks();
  ENGINE_LOG_INFO("monopoly: gift box %d opened: item %d x%d", index + 1, box.item.id, box.item.count);
  // The third pick moves the count on to 4 after the label was drawn as (3/3), so the label keeps
  // that text. The popup's timeline then goes on from frame 35, where its opening ended.
  if (picks == kPicks) {
    picks = kPicks + 1;
    if (timeline) timeline->play(35, 75, false);
  }
}

void LayerMonopolyGiftChoice::collect() {
  // The button is disabled before anything is stored, so a repeated press ends here and the boxes
  // are paid once.
  if (collectButton && !collectButton->isEnabled()) return;
  playSound("bd_she_profile", false);
  if (collectButton) collectButton->setEnabled(false);
  const engine::Vec2 to = isTallScreen() ? kBarTallTarget : kBarTarget;
  // Every opened box is stored at the press with the owed gift cleared; the
  // staggered flights only show them.
  engine::KeyValueStore::getInstance()->transaction([this] {
    for (const Box& box : boxes)
      if (box.opened) ItemStore::addItem(box.item.id, box.item.count);
    setBoolSetting(kMonopolyGiftOwedKey, false);
  });
  // The delay grows only for opened boxes, so a closed one leaves no gap: boxes 1, 2 and 4 fly at
  // 0, 0.3 and 0.6 s.
  float delay = 0;
  for (Box& box : boxes) {
    if (!box.opened) continue;
    const ItemStore::Item item = box.item;
    const engine::Vec2 from = box.flying ? box.flying->getPosition() : monopolyCentre(this);
    runAfter(this, delay, [this, item, from, to] {
      playSound("bd_bea_restless", false);
      ItemStore::showItemFlight(item.id, this, convertToWorldSpace(from), to, item.count, 1);
    });
    delay += kFlightStep;
  }
  // With three boxes the last flight starts at 0.6 s, well before closing begins at 1.9 s; the
  // layer goes at about 2.27 s.
  runAfter(this, kCloseDelay, [this] {
    if (timeline) timeline->play(182, 204, false);
    runAfter(this, kRemoveDelay, [this] {
      // The board is reached through the parent, so this has to come before the removal. The
      // removal stands last because it may free this layer.
      if (auto* board = dynamic_cast<LayerMonopoly*>(getParent())) board->afterReward();
      removeFromParent();
    });
  });
}
