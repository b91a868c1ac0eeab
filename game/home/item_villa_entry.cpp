/*
 * Writes the current star count into a label found once in bindNode. refresh reads the count anew
 * and stores no copy, so the text stays old until someone calls it after a change.
 */
#include "game/home/item_villa_entry.h"

#include <string>

#include "engine/layout/timeline.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/name_table.h"
#include "game/house/game_villa.h"

namespace {

// Name-table slots: the layout, the node name the villa screens find it by, the star button.
constexpr int kSlotLayout = 1005;
constexpr int kSlotNodeName = 579;
constexpr int kSlotStarButton = 897;

}  // namespace

ItemVillaEntry* ItemVillaEntry::create() { return engine::createAutoreleased<ItemVillaEntry>(); }

void ItemVillaEntry::bindNode(engine::Node* holder, engine::Node* parent) {
  holder_ = holder;
  timeline_ = runSlotLayoutTimeline(kSlotLayout, holder);
  if (timeline_) timeline_->gotoFrameAndPause(0);
  if (parent) parent->addChild(this, 0, getNameById(kSlotNodeName));
  engine::Node* button = childBySlot(holder, kSlotStarButton);
  // Without the button or its "Text" child the label stays null and refresh does nothing.
  starLabel_ = button ? button->getChildByName<engine::ui::Text>("Text") : nullptr;
  refresh();
}

void ItemVillaEntry::refresh() {
  if (starLabel_) starLabel_->setString(std::to_string(GameVilla::getStarCount()));
}
