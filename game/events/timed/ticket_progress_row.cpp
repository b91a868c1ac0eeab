/*
 * Adds the tickets won in a level to a race and animates the progress from the old value to the
 * new one. init does all of it in one pass: it builds the layout, measures the percentage, adds
 * the tickets, measures again and picks the animation from the two values. The labels keep the old
 * numbers until the fill ends, when a callback runs showLabels again. The race itself is reached
 * only through the function pointers in race_, so the same code serves different events.
 */
#include "game/events/timed/ticket_progress_row.h"

#include <algorithm>
#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_move.h"
#include "engine/actions/action_sequence.h"
#include "engine/layout/layout_reader.h"
#include "engine/system/log.h"
#include "engine/ui/progress_to.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/name_table.h"
#include "game/core/text_setters.h"

namespace {

constexpr int kSlotBadge = 743;
constexpr int kSlotProgress = 739;
constexpr int kSlotBar = 741;
constexpr int kLastFrame = 275;
constexpr int kShowLastFrame = 35;

}  // namespace

// The cost is raised to at least 1 so that a cost of 0 cannot divide by zero. With 3 tickets left
// over and a cost of 12 the result is 25.
float TicketProgressRow::progressPercent() const {
  const RaceProgress progress = race_.progress();
  return static_cast<float>(progress.left) / static_cast<float>(std::max(1, progress.cost)) * 100.0f;
}

bool TicketProgressRow::init() {
  if (!engine::Layer::init()) return false;
  const std::string file = getNameById(race_.layoutSlot);
  root = engine::LayoutReader::createNode(file);
  if (root) {
    addChild(root.get());
    timeline = engine::LayoutReader::createTimeline(file);
    if (timeline) {
      timeline->runOn(root.get());
      timeline->play(0, kLastFrame, false);
    }
    engine::Node* parts = partsRoot();
    badge = childBySlot(parts, kSlotBadge);
    if (badge) badgeLabel = badge->getChildByName<engine::ui::Text>("Text");
    progressLabel = dynamic_cast<engine::ui::Text*>(childBySlot(parts, kSlotProgress));
    bar = dynamic_cast<engine::ui::LoadingBar*>(childBySlot(parts, kSlotBar));
    findParts(parts);
  } else {
    ENGINE_LOG_ERROR("%s: no layout %s", race_.logName, file.c_str());
  }
  refreshTexts();

  // Has to be measured before addTickets below, since progressPercent reads the race's current
  // state; the labels, bar and pointer are set to this old state as the animation's starting
  // point.
  startPercent = progressPercent();
  showLabels();
  if (bar) bar->setPercent(startPercent);
  if (pointer) pointer->setPositionX(startPercent / 100 * kPointerTravel);

  const int won = *race_.levelTickets;
  const int before = race_.tickets();
  // Runs even when the layout is missing, so the tickets are credited without anything to show.
  // Each init call credits them once more.
  race_.addTickets(won);
  endPercent = progressPercent();
  ENGINE_LOG_INFO("%s: %d tickets won, %d -> %d", race_.logName, won, before, race_.tickets());
  if (startPercent == endPercent) {
    if (race_.textsWhenUnchanged) showLabels();
    return true;
  }

  // Exactly one of the sequences below carries this callback, so the badge and the numbers change
  // when the fill is over and not before.
  auto settle = engine::CallFunc::create([this] { showLabels(); });
  const float pointerWait = race_.pointerDelay;
  // A higher percentage is shown as one plain fill of kFillSeconds, whatever the distance. From 25
  // to 50 the pointer moves from x 55.5 to 111.
  if (startPercent < endPercent) {
    if (pointer)
      pointer->runAction(engine::Sequence::create(
          engine::DelayTime::create(pointerWait),
          engine::MoveTo::create(kFillSeconds, {endPercent / 100 * kPointerTravel, pointer->getPositionY()})));
    // Without a bar the row itself waits out the same time, so the labels still change at the same
    // moment.
    if (bar)
      bar->runAction(engine::Sequence::create(engine::DelayTime::create(kStartDelay),
                                              engine::ui::ProgressTo::create(kFillSeconds, endPercent), settle));
    else
      runAction(engine::Sequence::create(engine::DelayTime::create(kStartDelay + kFillSeconds), settle));
    return true;
  }
  // A stage became payable: the bar runs to the end and on from empty.
  const float toFull = (100 - startPercent) / 100;
  // The two parts together move at 100 percent per second: from 75 to 40 the bar takes 0.25 s to
  // fill up and 0.4 s to reach its new value.
  const float fromEmpty = endPercent / 100;
  // Place puts the pointer back at 0 in one step between the two moves; without it the pointer
  // would slide backwards from the end to its new position.
  if (pointer) {
    const float y = pointer->getPositionY();
    pointer->runAction(engine::Sequence::create(
        engine::DelayTime::create(pointerWait), engine::MoveTo::create(toFull, {kPointerTravel, y}),
        engine::Place::create({0, y}), engine::MoveTo::create(fromEmpty, {endPercent / 100 * kPointerTravel, y})));
  }
  // The bar is emptied between the two fills so that the second one grows from 0 instead of
  // shrinking from 100.
  if (bar)
    bar->runAction(engine::Sequence::create(engine::DelayTime::create(kStartDelay),
                                            engine::ui::ProgressTo::create(toFull, 100),
                                            engine::CallFunc::create([target = bar] { target->setPercent(0); }),
                                            engine::ui::ProgressTo::create(fromEmpty, endPercent), settle));
  else
    runAction(engine::Sequence::create(engine::DelayTime::create(kStartDelay + toFull + fromEmpty), settle));
  return true;
}

// Reads the race afresh on each call, so the same method shows the old numbers before addTickets
// and the new ones after it. A cost of 0 is written as 1, matching progressPercent.
void TicketProgressRow::showLabels() {
  const RaceProgress progress = race_.progress();
  if (badge) badge->setVisible(race_.payable());
  if (badgeLabel) badgeLabel->setString(std::to_string(progress.stages));
  if (progressLabel)
    progressLabel->setString(std::to_string(progress.left) + "/" + std::to_string(std::max(1, progress.cost)));
}

void TicketProgressRow::show() {
  setVisible(true);
  if (timeline) timeline->play(0, kShowLastFrame, false);
}

// The cast gives null for a missing title as well as for a node that is no text, so init can call
// this even when no layout was loaded.
void TicketProgressRow::refreshTexts() {
  if (auto* text = dynamic_cast<engine::ui::Text*>(title)) setLocalizedText(text, race_.titleText);
}

void TicketProgressRow::update(float) {}
