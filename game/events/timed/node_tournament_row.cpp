/*
 * Fills one board row from the tournament's data, addressed by a zero-based rank. bindNode looks
 * up the row's nodes once and ends in refresh, which reads the rank's name, reward and stars again
 * on each call. The row node itself stays where it is in the layout; this object joins the parent
 * only to be kept alive with it.
 */
#include "game/events/timed/node_tournament_row.h"

#include <string>

#include "engine/layout/layout_reader.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/csv_text.h"
#include "game/core/name_table.h"
#include "game/core/text_setters.h"
#include "game/events/timed/layer_tournament.h"

namespace {

constexpr int kSlotRowLayout = 2455;
constexpr int kSlotBox = 293;
constexpr int kSlotPlace = 2475;
constexpr int kSlotName = 2476;
constexpr int kSlotPrize = 1634;
constexpr int kSlotStars = 181;
constexpr int kSlotHighlight = 1573;

engine::ui::Text* textOf(engine::Node* parent, int slot) {
  return dynamic_cast<engine::ui::Text*>(childBySlot(parent, slot));
}

}  // namespace

NodeTournamentRow* NodeTournamentRow::create() { return engine::createAutoreleased<NodeTournamentRow>(); }

NodeTournamentRow::~NodeTournamentRow() = default;

void NodeTournamentRow::bindNode(engine::Node* row, engine::Node* parent, int index) {
  // Must be set before the refresh at the end, which looks everything up by it.
  index_ = index;
  if (parent) parent->addChild(this);
  if (row) {
    timeline_ = engine::LayoutReader::createTimeline(getNameById(kSlotRowLayout));
    if (timeline_) {
      timeline_->runOn(row);
      timeline_->gotoFrameAndPause(0);
    }
  }
  engine::Node* box = childBySlot(row, kSlotBox);
  place_ = textOf(box, kSlotPlace);
  // The place depends on the index alone, so refresh leaves it out: index 0 shows "1".
  if (place_) place_->setString(std::to_string(index + 1));
  name_ = textOf(box, kSlotName);
  prize_ = childBySlot(box, kSlotPrize);
  prizeLabel_ = prize_ ? prize_->getChildByName<engine::ui::Text>("Text") : nullptr;
  stars_ = textOf(box, kSlotStars);
  highlight_ = childBySlot(box, kSlotHighlight);
  refresh();
}

void NodeTournamentRow::refresh() {
  if (highlight_) highlight_->setVisible(index_ == LayerTournament::getUserRank());
  if (name_) setFittedText(name_.get(), LayerTournament::getName(index_));
  // Ranks start at 0, so the last place with a prize is kPrizePlaces - 1.
  if (prize_) prize_->setVisible(index_ < LayerTournament::kPrizePlaces);
  if (prizeLabel_)
    setFittedText(prizeLabel_.get(), CsvText::formatThousands(LayerTournament::rewardCoinsForRank(index_)));
  if (stars_) stars_->setString(std::to_string(LayerTournament::getRowStars(index_)));
}
