#include "game/events/timed/layer_magic_pair_win.h"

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
#include "game/events/timed/layer_magic_pair.h"
#include "game/events/timed/node_magic_pair_tickets.h"

namespace {

constexpr int kSlotLayout = 1877;
constexpr int kSlotTitle = 395;
constexpr int kSlotBadge = 743;
constexpr int kSlotProgress = 739;
constexpr int kSlotBar = 741;
constexpr const char* kPointerName = "Node_pointer";
constexpr int kTextTitle = 499;
constexpr int kLastFrame = 275;
constexpr int kShowLastFrame = 35;

}  // namespace

float LayerMagicPairWin::progressPercent() {
  const MagicPairProgress progress = LayerMagicPair::computeStageProgress();
  return static_cast<float>(progress.left) / static_cast<float>(std::max(1, progress.cost)) * 100.0f;
}

bool LayerMagicPairWin::init() {
  if (!engine::Layer::init()) return false;
  const std::string file = getNameById(kSlotLayout);
  root = engine::LayoutReader::createNode(file);
  if (root) {
    addChild(root.get());
    timeline = engine::LayoutReader::createTimeline(file);
    if (timeline) {
      timeline->runOn(root.get());
      timeline->play(0, kLastFrame, false);
    }
    badge = childBySlot(root.get(), kSlotBadge);
    if (badge) badgeLabel = badge->getChildByName<engine::ui::Text>("Text");
    progressLabel = dynamic_cast<engine::ui::Text*>(childBySlot(root.get(), kSlotProgress));
    bar = dynamic_cast<engine::ui::LoadingBar*>(childBySlot(root.get(), kSlotBar));
    if (bar) pointer = bar->getChildByName(kPointerName);
  } else {
    ENGINE_LOG_ERROR("magic pair: no layout %s", file.c_str());
  }
  refreshTexts();

  startPercent = progressPercent();
  showLabels();
  if (bar) bar->setPercent(startPercent);
  if (pointer) pointer->setPositionX(startPercent / 100 * kPointerTravel);

  const int won = NodeMagicPairTickets::levelTickets;
  const int before = LayerMagicPair::getTickets();
  LayerMagicPair::addTickets(won);
  endPercent = progressPercent();
  ENGINE_LOG_INFO("magic pair: %d tickets won, %d -> %d", won, before, LayerMagicPair::getTickets());
  if (startPercent == endPercent) return true;

  auto settle = engine::CallFunc::create([this] { showLabels(); });
  if (startPercent < endPercent) {
    if (pointer)
      pointer->runAction(engine::Sequence::create(
          engine::DelayTime::create(kStartDelay),
          engine::MoveTo::create(kFillSeconds, {endPercent / 100 * kPointerTravel, pointer->getPositionY()})));
    if (bar)
      bar->runAction(engine::Sequence::create(engine::DelayTime::create(kStartDelay),
                                              engine::ui::ProgressTo::create(kFillSeconds, endPercent), settle));
    else
      runAction(engine::Sequence::create(engine::DelayTime::create(kStartDelay + kFillSeconds), settle));
    return true;
  }
  // A stage became payable: the bar runs to the end and on from empty.
  const float toFull = (100 - startPercent) / 100;
  const float fromEmpty = endPercent / 100;
  if (pointer) {
    const float y = pointer->getPositionY();
    pointer->runAction(engine::Sequence::create(engine::DelayTime::create(kStartDelay),
                                                engine::MoveTo::create(toFull, {kPointerTravel, y}), engine::Place::create({0, y}),
                                                engine::MoveTo::create(fromEmpty, {endPercent / 100 * kPointerTravel, y})));
  }
  if (bar)
    bar->runAction(engine::Sequence::create(engine::DelayTime::create(kStartDelay),
                                            engine::ui::ProgressTo::create(toFull, 100),
                                            engine::CallFunc::create([target = bar] { target->setPercent(0); }),
                                            engine::ui::ProgressTo::create(fromEmpty, endPercent), settle));
  else
    runAction(engine::Sequence::create(engine::DelayTime::create(kStartDelay + toFull + fromEmpty), settle));
  return true;
}

void LayerMagicPairWin::showLabels() {
  const MagicPairProgress progress = LayerMagicPair::computeStageProgress();
  if (badge) badge->setVisible(LayerMagicPair::hasEnoughTickets());
  if (badgeLabel) badgeLabel->setString(std::to_string(progress.stages));
  if (progressLabel) progressLabel->setString(std::to_string(progress.left) + "/" + std::to_string(std::max(1, progress.cost)));
}

void LayerMagicPairWin::show() {
  setVisible(true);
  if (timeline) timeline->play(0, kShowLastFrame, false);
}

void LayerMagicPairWin::refreshTexts() {
  if (auto* title = dynamic_cast<engine::ui::Text*>(childBySlot(root.get(), kSlotTitle))) setLocalizedText(title, kTextTitle);
}

void LayerMagicPairWin::update(float) {}
