// The shell tower's screen: the start panel, the tower, the shells and a pick's
// timed steps, the ghost and top panels and the rewards bar.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_move.h"
#include "engine/actions/action_repeat.h"
#include "engine/actions/action_sequence.h"
#include "engine/actions/action_transform.h"
#include "engine/core/layer.h"
#include "engine/core/notification_center.h"
#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "engine/system/random.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/name_table.h"
#include "game/core/node_actions.h"
#include "game/core/node_effects.h"
#include "game/core/settings.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/events/timed/layer_shell_event.h"
#include "game/events/timed/layer_shell_screen_slots.h"
#include "game/home/home_popup_chooser.h"

using namespace shell_screen;

namespace {

constexpr std::uint8_t kDimAlpha = 200;
constexpr int kOpenLastFrame = 75;
constexpr int kCloseFirstFrame = 520;
constexpr int kCloseLastFrame = 535;
constexpr float kCloseSeconds = 1.0f / 3.0f;
constexpr float kStartPopDelay = 0.5f;
constexpr float kStartPopSeconds = 0.2f;
constexpr float kShellsInDelay = 0.5f;
// 28 / 60: as long as the entrance frames 0 to 28 last at 60 frames a second, so the idle loop in
// showFloor starts where the entrance stops.
constexpr float kShellsIdleDelay = 0.4667f;
constexpr float kTopBarDelay = 0.9167f;
constexpr float kGhostLoopDelay = 1.0833f;
constexpr float kClimbSeconds = 0.5f;
constexpr float kFlySeconds = 0.5f;
constexpr float kFloorUpScale = 0.39f;
constexpr int kFloorUpFrames = 40;
constexpr float kScrollSettleDelay = 0.7f;
constexpr int kBurstFrames = 56;
constexpr float kBurstScale = 0.5f;
constexpr float kIconHeight = 30;
constexpr float kIconScale = 0.7f;
constexpr float kBarScale = 0.9f;
constexpr float kFullBarScale = 0.8f;
constexpr int kBarSpacing = 70;
constexpr int kFullBarSpacing = 62;
constexpr float kStartScroll = -572;
constexpr float kTopScroll = -568.57f;
constexpr float kFloorScroll = 35.21f;
const engine::Color3B kWhite{255, 255, 255};
const engine::Color3B kGrey{127, 127, 127};
const engine::Color3B kPressGrey{180, 180, 180};

engine::ui::Text* textOf(const engine::Node* parent, int slot) {
  return dynamic_cast<engine::ui::Text*>(childBySlot(parent, slot));
}

void setText(engine::ui::Text* text, int id, int lines = 1) {
  if (!text) return;
  if (lines > 1)
    setLocalizedTextLines(text, id, lines);
  else
    setLocalizedText(text, id);
}

// Accepts null, so the methods below can pass widgets that the layout did not provide without
// testing them first.
void showNode(engine::Node* node, bool visible) {
  if (node) node->setVisible(visible);
}

// The label of a prize icon: the amount text of its shown kind.
engine::ui::Text* iconLabel(engine::Node* icon) {
  engine::Node* shown = icon ? icon->getChildByTag(kPrizeTag) : nullptr;
  return textOf(shown, kSlotPrizeAmount);
}

// Looks at the static random source on every draw, so a sequence set after the screen was built
// still takes effect.
int drawShell() { return LayerShellEvent::random ? LayerShellEvent::random() : engine::Random::next(); }

}  // namespace

LayerShellEvent* LayerShellEvent::create() { return engine::createAutoreleased<LayerShellEvent>(); }

LayerShellEvent::~LayerShellEvent() = default;

// Builds the screen in an order that matters: the widgets are bound before the prize icons, which
// need barHolder_, and the rewards are loaded before refresh, which may draw them in the bar.
// Fails when the root layout cannot be created; a missing timeline is tolerated.
bool LayerShellEvent::init() {
  if (!engine::Layer::init()) return false;
  climb_ = ShellClimb(&drawShell);
  const std::string file = getNameById(kSlotRoot);
  root_ = engine::LayoutReader::createNode(file);
  if (!root_) return false;
  addChild(root_.get());
  if ((timeline_ = engine::LayoutReader::createTimeline(file))) {
    timeline_->runOn(root_.get());
    timeline_->gotoFrameAndPause(0);
  }
  if (engine::Node* backdrop = childBySlot(root_.get(), kSlotBackdrop)) {
    const engine::Size& size = backdrop->getContentSize();
    backdrop->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, kDimAlpha), size.width, size.height));
  }
  // The screen comes in 0.2 s after it is built, its action button with it.
  runAction(delayedCall(kOpenDelay, [this] {
    playRoot(0, kOpenLastFrame, false);
    // At floor 29 the button stays hidden here, because showFloor brings it back later, together
    // with the rewards bar.
    if (action_ && getFloor() <= kTopFloor - 1) action_->setVisible(true);
  }));
  bindWidgets(childBySlot(root_.get(), kSlotMain));
  // One icon per kind is made once and kept hidden; showRewardsBar afterwards only shows, labels
  // and moves these icons. A kind whose layout is missing leaves a null entry, which is skipped
  // there.
  for (int kind = 0; kind < ShellClimb::kKinds; ++kind) {
    engine::Node* icon = createPrizeIcon(kind);
    if (!icon) continue;
    icon->setVisible(false);
    icon->setScale(kBarScale);
    if (barHolder_) barHolder_->addChild(icon);
    barIcons_[static_cast<std::size_t>(kind)] = icon;
  }
  climb_.loadRewards();
  playSound("bd_hom_ring", false);
  refresh();
  // refresh has just made the button visible, so it is hidden again until the delayed opening
  // above shows it. Hiding it before refresh would have no effect.
  if (action_) action_->setVisible(false);
  return true;
}

// Finds the widgets once and keeps references to them. A lookup that finds nothing leaves a null
// member, which is why the other methods test members before use.
void LayerShellEvent::bindWidgets(engine::Node* main) {
  main_ = main;
  startPanel_ = childBySlot(main, kSlotStartPanel);
  gamePanel_ = childBySlot(main, kSlotGamePanel);
  // Returns the widget found, or null when the node is missing or is no widget. The tag travels
  // with the button and is how one handler can serve several buttons: the shells get their index
  // 0..3 as tag and pickShell reads it back.
  auto bind = [this](engine::Node* parent, int slot, int tag, bool pressLook,
                     std::function<void(engine::ui::Widget*)> act) {
    auto* button = dynamic_cast<engine::ui::Widget*>(childBySlot(parent, slot));
    if (!button) return button;
    button->setTag(tag);
    button->addTouchEventListener(
        [this, pressLook, act = std::move(act)](engine::Ref* sender, engine::ui::TouchEventType type) {
          onButton(sender, type, pressLook, act);
        });
    return button;
  };
  close_ = bind(main, kSlotClose, 0, true, [this](engine::ui::Widget*) { onCloseButton(); });
  action_ = bind(main, kSlotAction, 0, true, [this](engine::ui::Widget*) { onActionButton(); });
  tower_ = dynamic_cast<engine::ui::ScrollView*>(childBySlot(main, kSlotTower));
  if (engine::Node* decoration = childBySlot(main, kSlotDecoration))
    if (engine::Timeline* loop = runSlotLayoutTimeline(kSlotDecorationLayout, decoration)) loop->play(0, 120, true);
  for (std::size_t i = 0; i < startTexts_.size(); ++i) {
    startTexts_[i] = textOf(startPanel_.get(), kStartTextSlots[i]);
    // The layout's scale has to be read now, because showStartPanel sets the texts to scale 0
    // before growing them back to it.
    if (startTexts_[i]) startScales_[i] = startTexts_[i]->getScale();
  }
  showNode(startTexts_[2].get(), true);
  shellRow_ = childBySlot(gamePanel_.get(), kSlotShellRow);
  ghostPanel_ = childBySlot(gamePanel_.get(), kSlotGhostPanel);
  topPanel_ = childBySlot(gamePanel_.get(), kSlotTopPanel);
  barHolder_ = childBySlot(gamePanel_.get(), kSlotBarHolder);
  for (int k = 0; k < ShellClimb::kShells; ++k) {
    Shell& shell = shells_[static_cast<std::size_t>(k)];
    // Shell names count from 1 while indices and tags count from 0, so index 0 is the node whose
    // name ends in 1.
    shell.node = shellRow_ ? shellRow_->getChildByName(getNameById(kSlotShellPrefix) + std::to_string(k + 1)) : nullptr;
    shell.button =
        bind(shell.node.get(), kSlotAction, k, true, [this](engine::ui::Widget* b) { pickShell(b->getTag()); });
    showNode(childBySlot(shell.node.get(), kSlotShellHidden), false);
    shell.holder = childBySlot(shell.node.get(), kSlotShellHolder);
    if (engine::Node* look = createSlotLayout(kSlotShellLayout)) {
      if (shell.holder) shell.holder->addChild(look);
      // Held at frame 0 until showFloor plays the entrance.
      if ((shell.timeline = runSlotLayoutTimeline(kSlotShellLayout, look))) shell.timeline->gotoFrameAndPause(0);
      shell.sign = childBySlot(look, kSlotShellSign);
      engine::Node* body = childBySlot(look, kSlotShellBody);
      shell.content = childBySlot(body, kSlotShellContent);
      shell.tint = childBySlot(body, kSlotShellTint);
    }
  }
  ghostText_ = textOf(ghostPanel_.get(), kSlotGhostText);
  treat_ = bind(ghostPanel_.get(), kSlotTreat, 0, false, [this](engine::ui::Widget*) { onTreatButton(); });
  treatLabel_ = textOf(treat_.get(), kSlotTreatLabel);
  treatPrice_ = textOf(treat_.get(), kSlotTreatPrice);
  treatCoin_ = childBySlot(treat_.get(), kSlotTreatCoin);
  giveUp_ = bind(ghostPanel_.get(), kSlotGiveUp, 0, true, [this](engine::ui::Widget*) { onGiveUpButton(); });
  giveUpLabel_ = textOf(giveUp_.get(), kSlotGiveUpLabel);
  if (engine::Node* light = childBySlot(childBySlot(topPanel_.get(), kSlotTopLightHolder), kSlotTopLight))
    light->runAction(engine::RepeatForever::create(engine::RotateBy::create(2.0f, 360.0f)));
  startLabel_ = textOf(action_.get(), kSlotStartLabel);
  enabledLabel_ = textOf(action_.get(), kSlotEnabledLabel);
  disabledLabel_ = textOf(action_.get(), kSlotDisabledLabel);
  priceGroup_ = childBySlot(action_.get(), kSlotPriceGroup);
  ticketGroup_ = childBySlot(action_.get(), kSlotTicketGroup);
  if (tower_) {
    tower_->setScrollBarWidth(0);
    climber_ = childBySlot(tower_.get(), kSlotClimber);
    // "Item1" is floor 0 and "Item30" is floor 29.
    for (int f = 0; f < kFloors; ++f)
      floors_[static_cast<std::size_t>(f)] = tower_->getChildByName("Item" + std::to_string(f + 1));
  }
}

// Runs act when the touch is released on the button. With pressLook, showButtonPress draws the
// press and reports the release; without it the tint is handled here and a cancelled touch
// restores the colour but does not act.
void LayerShellEvent::onButton(engine::Ref* sender, engine::ui::TouchEventType type, bool pressLook,
                               const std::function<void(engine::ui::Widget*)>& act) {
  auto* button = dynamic_cast<engine::ui::Widget*>(sender);
  bool released = false;
  if (pressLook) {
    released = showButtonPress(sender, type);
  } else if (button) {
    // The treat button only tints.
    if (type == engine::ui::TouchEventType::BEGAN)
      button->setColor(kPressGrey);
    else if (type == engine::ui::TouchEventType::ENDED || type == engine::ui::TouchEventType::CANCELED)
      button->setColor(kWhite);
    released = type == engine::ui::TouchEventType::ENDED;
  }
  if (released && button) act(button);
}

// Keeps the child named after kind and removes its siblings, so kind 13 keeps "Node14". The kept
// child gets kPrizeTag, through which iconLabel finds the amount text later.
engine::Node* LayerShellEvent::createPrizeIcon(int kind) {
  engine::Node* icon = createSlotLayout(kSlotPrizeIcon);
  if (!icon) return nullptr;
  const std::string shown = "Node" + std::to_string(kind + 1);
  // A copy of the child list: removeFromParent changes the icon's own list, which must not happen
  // to the list being walked.
  const std::vector<engine::Node*> children = icon->getChildren();
  for (engine::Node* child : children) {
    if (child->getName() == shown) {
      child->setTag(kPrizeTag);
    } else {
      child->setTag(0);
      child->removeFromParent();
    }
  }
  return icon;
}

engine::Vec2 LayerShellEvent::rewardSlotPosition(int index, int spacing, int gap) const {
  return climb_.slotPosition(index, spacing, gap);
}

// Gives null for a floor outside 0..29, so callers test the result rather than the number.
engine::Node* LayerShellEvent::floorItem(int floor) const {
  return floor >= 0 && floor < kFloors ? floors_[static_cast<std::size_t>(floor)].get() : nullptr;
}

void LayerShellEvent::show() {
  setVisible(true);
  playRoot(0, 40, false);
}

// The root timeline is optional; without it the screen changes state with no root animation.
void LayerShellEvent::playRoot(int from, int to, bool loop) {
  if (timeline_) timeline_->play(from, to, loop);
}

void LayerShellEvent::setFixedTexts() {
  setText(startTexts_[0].get(), 241, 2);
  setText(startTexts_[1].get(), 242, 3);
  setText(startTexts_[2].get(), 243, 2);
  setText(ghostText_.get(), 244, 3);
  setText(giveUpLabel_.get(), 245);
  setText(treatLabel_.get(), 246);
  setText(startLabel_.get(), 247);
  setText(enabledLabel_.get(), 248);
  // Both labels carry the same text. Which of the two is visible marks whether stopping is
  // possible, and onActionButton relies on that.
  setText(disabledLabel_.get(), 248);
}

// Can be called at any time after binding, since it derives the screen from the stored floor: -1
// gives the start panel, 0..28 the shells and 29 the top.
void LayerShellEvent::refresh() {
  setFixedTexts();
  const int floor = getFloor();
  if (floor < 0)
    showStartPanel();
  else
    showFloor(floor);
}

// Shows the tower from its top floor, with the climber and the highlight on floor 29, while the
// start texts pop up after half a second. The action button then either offers a free start or
// states the price of the missing tickets.
void LayerShellEvent::showStartPanel() {
  showNode(startPanel_.get(), false);
  runAction(delayedCall(kStartPopDelay, [this] {
    for (std::size_t i = 0; i < startTexts_.size(); ++i) {
      engine::ui::Text* text = startTexts_[i].get();
      if (!text) continue;
      // The first text always grows to scale 1; the other two return to their layout scale.
      const float scale = i == 0 ? 1.0f : startScales_[i];
      // The texts shrink to 0 before the panel is shown below, so they are not seen at full size
      // before they grow.
      text->setScale(0);
      text->runAction(engine::ScaleTo::create(kStartPopSeconds, scale));
    }
    showNode(startPanel_.get(), true);
  }));
  showNode(gamePanel_.get(), false);
  showNode(action_.get(), true);
  if (action_) action_->setEnabled(true);
  showNode(ticketGroup_.get(), true);
  showNode(enabledLabel_.get(), false);
  showNode(disabledLabel_.get(), false);
  if (tower_) tower_->setInnerContainerPosition({0, kStartScroll});
  showFloorHighlight(kTopFloor);
  placeClimber(kTopFloor);
  // Read without the cap of getTickets; the branches below bring the number into range, so 12
  // stored tickets still show "10".
  const int tickets = getIntSetting(kTicketsKey, kMostTickets);
  engine::ui::Text* count = ticketGroup_ ? ticketGroup_->getChildByName<engine::ui::Text>("Text") : nullptr;
  if (tickets > 9) {
    showNode(priceGroup_.get(), false);
    if (ticketGroup_) ticketGroup_->setPositionX(118);
    if (count) setFittedText(count, "10");
  } else {
    // A negative stored count is treated as 0, which keeps the price at ten missing tickets or
    // fewer. With 7 held, the price is 3 times kCoinsPerMissingTicket.
    const int held = std::clamp(tickets, 0, kMostTickets);
    showNode(priceGroup_.get(), true);
    if (auto* price = priceGroup_ ? priceGroup_->getChildByName<engine::ui::Text>("Text") : nullptr)
      setFittedText(price, std::to_string((kMostTickets - held) * ShellClimb::kCoinsPerMissingTicket));
    if (ticketGroup_) ticketGroup_->setPositionX(50);
    if (count) setFittedText(count, std::to_string(held));
  }
  showNode(startLabel_.get(), true);
}

// Sets up both the floors with shells and the top. The shared part runs first, then the branch on
// kTopFloor decides between the shell row and the top panel.
void LayerShellEvent::showFloor(int floor) {
  showNode(startPanel_.get(), false);
  showNode(gamePanel_.get(), true);
  showNode(action_.get(), true);
  // Floor 0 offers no stop: the button waits for the first safe pick.
  if (action_) action_->setEnabled(floor != 0);
  showNode(enabledLabel_.get(), floor != 0);
  showNode(disabledLabel_.get(), floor == 0);
  showNode(startLabel_.get(), false);
  showNode(priceGroup_.get(), false);
  showNode(ticketGroup_.get(), false);
  showFloorHighlight(floor);
  placeClimber(floor);
  scrollTo(floor);
  for (Shell& shell : shells_) {
    engine::Node* holder = shell.holder.get();
    if (!holder) continue;
    // Each shell is hidden until its entrance starts 0.5 s later, then idles in a loop of frames
    // 28 to 188.
    holder->setVisible(false);
    engine::Timeline* timeline = shell.timeline.get();
    holder->runAction(delayedCall(kShellsInDelay, [holder, timeline] {
      holder->setVisible(true);
      if (timeline) timeline->play(0, 28, false);
      holder->runAction(delayedCall(kShellsIdleDelay, [timeline] {
        if (timeline) timeline->play(28, 188, true);
      }));
    }));
  }
  if (floor < kTopFloor) {
    showNode(shellRow_.get(), true);
    showNode(ghostPanel_.get(), false);
    showNode(topPanel_.get(), false);
    showRewardsBar(false);
    return;
  }
  showNode(shellRow_.get(), false);
  showNode(ghostPanel_.get(), false);
  showNode(topPanel_.get(), true);
  // Hidden again although it was shown above: at the top, button and rewards bar appear together
  // after 0.9167 s, while the root plays its top frames.
  showNode(action_.get(), false);
  playRoot(130, 209, false);
  playSound("bd_dbm_february", false);
  runAction(delayedCall(kTopBarDelay, [this] {
    showRewardsBar(true);
    showNode(action_.get(), true);
  }));
}

void LayerShellEvent::showFloorHighlight(int floor) {
  for (int f = 0; f < kFloors; ++f) showNode(childBySlot(floorItem(f), kSlotFloorHighlight), f == floor);
}

// Changes only the height and drops its fraction; the sideways position stays as it was.
void LayerShellEvent::placeClimber(int floor) {
  engine::Node* item = floorItem(std::min(floor, kTopFloor));
  if (climber_ && item) climber_->setPositionY(std::trunc(item->getPositionY()));
}

// Moves the tower at once, without animation. Floors up to 7 sit at offset 0 and floors above 22
// at kTopScroll. Between them each floor adds 35.21: floor 8 gives (6 - 8) * 35.21 = -70.42 and
// floor 22 gives -563.36, close to the top stop of -568.57.
void LayerShellEvent::scrollTo(int floor) {
  if (!tower_) return;
  const int f = std::min(floor, kTopFloor);
  float y = static_cast<float>(6 - f) * kFloorScroll;
  if (f <= 7)
    y = 0;
  else if (f > 22)
    y = kTopScroll;
  tower_->setInnerContainerPosition({0, y});
}

void LayerShellEvent::showRewardsBar(bool withTopBonus) {
  // Must come before the kinds are counted, because the spacing and scale below depend on what the
  // climb holds after this call.
  if (withTopBonus && getFloor() > kTopFloor - 1) climb_.showPrizeList();
  const bool all = climb_.shownKinds() == ShellClimb::kKinds;
  int shown = 0;
  for (int kind = 0; kind < ShellClimb::kKinds; ++kind) {
    engine::Node* icon = barIcon(kind);
    if (!icon) continue;
    if (climb_.count(kind) <= 0) {
      icon->setVisible(false);
      continue;
    }
    icon->setVisible(true);
    if (engine::ui::Text* label = iconLabel(icon)) setFittedText(label, climb_.label(kind));
    // shown advances only for kinds that are held, so the bar has no gaps: if only kinds 0 and 4
    // are held, they take slots 0 and 1. Holding every kind switches to the tighter spacing of 62
    // and the smaller scale.
    icon->setPosition(rewardSlotPosition(shown++, all ? kFullBarSpacing : kBarSpacing, 0));
    icon->setScale(all ? kFullBarScale : kBarScale);
  }
}

// Covers the close button too, so that neither a second pick nor closing can cut into the timed
// steps of a pick. pickShell switches them off and finishPick must switch them on again.
void LayerShellEvent::setShellsEnabled(bool enabled) {
  for (Shell& shell : shells_)
    if (shell.button) shell.button->setEnabled(enabled);
  if (close_) close_->setEnabled(enabled);
}

void LayerShellEvent::playShells(int from, int to, bool loop) {
  for (Shell& shell : shells_)
    if (shell.timeline) shell.timeline->play(from, to, loop);
}

// Resolves the pick at once and then plays it in four timed steps, counted from the touch:
// riseAfterPick at 1.1167 s, revealOthers at 1.6167 s, settlePick at 3.6167 s and finishPick at
// 3.7 s. A touch without a climb, at the top or with a bad index is ignored.
void LayerShellEvent::pickShell(int shell) {
  // Read before climb_.pick moves the stored floor; riseAfterPick needs the old one as the
  // climber's starting point.
  const int floorBefore = getFloor();
  if (floorBefore < 0 || floorBefore >= kTopFloor || shell < 0 || shell >= ShellClimb::kShells) return;
  if (action_) action_->setEnabled(false);
  showNode(enabledLabel_.get(), false);
  // With the enabled label hidden, onActionButton also ignores the button while the pick plays.
  showNode(disabledLabel_.get(), true);
  playSound("bd_rev_passenger", false);
  // The prize and the new floor are stored in the touch; the steps below only show them.
  const ShellClimb::Pick pick = climb_.pick(shell);
  for (int k = 0; k < ShellClimb::kShells; ++k) {
    Shell& s = shells_[static_cast<std::size_t>(k)];
    if (s.content) {
      // Contents from the previous pick are still in the shell and have to go before the new icon
      // is added.
      s.content->removeAllChildren();
      if (engine::Node* icon = createPrizeIcon(pick.contents[static_cast<std::size_t>(k)])) {
        icon->setPosition({0, kIconHeight});
        icon->setScale(kIconScale);
        s.content->addChild(icon);
      }
    }
    if (s.tint) s.tint->setColor(kWhite);
    showNode(s.sign.get(), false);
  }
  Shell& picked = shells_[static_cast<std::size_t>(shell)];
  // Frames 188 to 405 are 217 frames, which take 3.6167 s at 60 a second, so the opening ends as
  // settlePick starts.
  if (picked.timeline) picked.timeline->play(188, 405, false);
  const int before = pick.ghost() ? climb_.shownKinds() : climb_.shownBefore(pick.content);
  const engine::Vec2 slot = rewardSlotPosition(before, kBarSpacing, 0);
  engine::Vec2 target = slot;
  flying_ = createPrizeIcon(pick.content);
  if (flying_ && shellRow_) {
    shellRow_->addChild(flying_.get(), 10);
    if (picked.node) flying_->setPosition(picked.node->getPosition());
    // slot is measured inside barHolder_, but the flying icon is a child of shellRow_, so the
    // point is converted through world space. revealOthers gets the unconverted slot because its
    // burst is added to barHolder_ itself.
    if (barHolder_) target = shellRow_->convertToNodeSpace(barHolder_->convertToWorldSpace(slot));
    // Stays hidden until riseAfterPick shows it, which happens for a prize but not for a ghost.
    flying_->setVisible(false);
  }
  setShellsEnabled(false);
  showNode(picked.sign.get(), !pick.ghost());
  // The steps capture pick by value because they run long after this method has returned. The
  // flight takes 0.5 s from 1.1167 s, so the icon arrives at 1.6167 s, just when revealOthers
  // updates the bar.
  runAction(delayedCall(kPickRiseSeconds, [this, pick, floorBefore, target] {
    riseAfterPick(pick, floorBefore);
    if (flying_)
      flying_->runAction(engine::Sequence::create(engine::MoveTo::create(kFlySeconds, target), engine::Hide::create()));
  }));
  runAction(delayedCall(kPickBurstSeconds, [this, pick, slot] { revealOthers(pick, slot); }));
  runAction(delayedCall(kPickRevealSeconds, [this, pick] { settlePick(pick); }));
  runAction(delayedCall(kPickEndSeconds, [this, pick] { finishPick(pick); }));
}

// For a ghost it only plays the sound; the climber stays where it is. For a prize it shows the
// flying icon, moves the highlight at once and lets the climber rise for 0.5 s.
void LayerShellEvent::riseAfterPick(const ShellClimb::Pick& pick, int floorBefore) {
  if (pick.ghost()) {
    playSound("bd_tra_signal", false);
    return;
  }
  showNode(flying_.get(), true);
  // Puts the climber back on the old floor's height so that the rise starts there.
  placeClimber(floorBefore);
  const int next = std::min(pick.floor, kTopFloor);
  engine::Node* item = floorItem(next);
  if (climber_ && item) {
    climber_->runAction(engine::Sequence::create(
        engine::MoveTo::create(kClimbSeconds, item->getPosition()), engine::CallFunc::create([this, item, next] {
          if (engine::Node* effect = playLayoutEffectOnce(item, getNameById(kSlotFloorUp), {36, 15}, kFloorUpFrames))
            effect->setScale(kFloorUpScale);
          // The tower scrolls 0.7 s after the climber arrives. Counted from the touch that is
          // 1.1167 + 0.5 + 0.7 = 2.3167 s, well before finishPick can redraw the screen.
          climber_->runAction(delayedCall(kScrollSettleDelay, [this, next] {
            climber_->setPositionY(std::trunc(climber_->getPositionY()));
            scrollTo(next);
          }));
        })));
  }
  showFloorHighlight(next);
}

// target is in barHolder_ coordinates. The bar is redrawn here and not at the touch, so the new
// prize does not appear before the flying icon reaches it.
void LayerShellEvent::revealOthers(const ShellClimb::Pick& pick, engine::Vec2 target) {
  if (!pick.ghost()) {
    playSound("bd_exp_smtp", false);
    if (barHolder_)
      if (engine::Node* burst = playLayoutEffectOnce(barHolder_.get(), getNameById(kSlotBurst),
                                                     target + engine::Vec2{2, -15}, kBurstFrames)) {
        burst->setLocalZOrder(11);
        burst->setScale(kBurstScale);
      }
  }
  showRewardsBar(false);
  for (int k = 0; k < ShellClimb::kShells; ++k) {
    // The picked shell has been opening since the touch; playing its frames again would restart
    // it. The others open now, tinted grey.
    if (k == pick.picked) continue;
    Shell& s = shells_[static_cast<std::size_t>(k)];
    if (s.timeline) s.timeline->play(188, 405, false);
    if (s.tint) s.tint->setColor(kGrey);
  }
}

// A ghost replaces the shell row with its panel. Otherwise the shells play frames 425 to 430,
// whose 5 frames fill the 0.0833 s until finishPick starts the idle loop.
void LayerShellEvent::settlePick(const ShellClimb::Pick& pick) {
  if (pick.ghost()) {
    showGhostPanel();
    return;
  }
  playShells(425, 430, false);
  for (Shell& s : shells_)
    if (s.tint) s.tint->setColor(kWhite);
}

void LayerShellEvent::showGhostPanel() {
  showNode(shellRow_.get(), false);
  showNode(ghostPanel_.get(), true);
  showNode(topPanel_.get(), false);
  showNode(action_.get(), false);
  playRoot(50, 115, false);
  // The first pass, frames 50 to 115, takes 65 / 60 = 1.0833 s, and then the part from 55 repeats.
  // The wait runs on ghostPanel_ so that onTreatButton can cancel it with that node's actions.
  if (ghostPanel_) ghostPanel_->runAction(delayedCall(kGhostLoopDelay, [this] { playRoot(55, 115, true); }));
  const int price = ShellClimb::treatPrice();
  if (treatPrice_) setFittedText(treatPrice_.get(), std::to_string(price));
  const bool free = price == 0;
  // A free treat still shows its price as "0"; coin and number just move to other positions on the
  // button.
  if (treatCoin_) treatCoin_->setPositionX(free ? 90.5f : 50.8f);
  if (treatPrice_) treatPrice_->setPositionX(free ? 130.52f : 80.22f);
}

// Ends the pick for both outcomes: saves the rewards and unlocks shells and close button. After a
// ghost the action button stays hidden, and the close button must work again because it leads to
// the give-up dialog.
void LayerShellEvent::finishPick(const ShellClimb::Pick& pick) {
  climb_.saveRewards();
  playShells(28, 188, true);
  setShellsEnabled(true);
  if (!pick.ghost()) showActionReady();
  // Has to follow showActionReady: on reaching floor 29, refresh hides the button again and brings
  // it back with the top's rewards bar.
  if (getFloor() > kTopFloor - 1) refresh();
  if (flying_) {
    flying_->removeFromParent();
    // Dropping the reference as well lets the icon go; the next pick makes its own.
    flying_ = nullptr;
  }
}

// The visible enabled label is more than decoration, since onActionButton opens the stop dialog
// only while it shows.
void LayerShellEvent::showActionReady() {
  showNode(action_.get(), true);
  if (action_) action_->setEnabled(true);
  showNode(enabledLabel_.get(), true);
  showNode(startLabel_.get(), false);
  showNode(disabledLabel_.get(), false);
}

// One button with three meanings, chosen by the stored floor: start a climb at -1, collect at 29,
// stop in between. On floor 0 and during a pick the enabled label is hidden, so nothing happens
// beyond the sound.
void LayerShellEvent::onActionButton() {
  playSound("bd_rat_north", false);
  const int floor = getFloor();
  if (floor < 0) {
    climb_.start();
    refresh();
  } else if (floor > kTopFloor - 1) {
    showRewardsDialog();
  } else if (enabledLabel_ && enabledLabel_->isVisible()) {
    showStopDialog();
  }
}

void LayerShellEvent::onCloseButton() {
  playSound("bd_she_profile", false);
  if (getFloor() != -1) {
    // Both flags are needed: showStartPanel hides gamePanel_ without touching ghostPanel_, which
    // may therefore still be marked visible while its parent is not.
    if (ghostPanel_ && ghostPanel_->isVisible() && gamePanel_ && gamePanel_->isVisible())
      showGiveUpDialog();
    else
      showStopDialog();
    return;
  }
  // Reached only without a climb; during one, closing leads to a dialog instead. The layer stays
  // for a third of a second while the closing frames play, then posts the notification and removes
  // itself last.
  playRoot(kCloseFirstFrame, kCloseLastFrame, false);
  runAction(engine::Sequence::create(engine::DelayTime::create(kCloseSeconds), engine::CallFunc::create([] {
                                       engine::NotificationCenter::getInstance()->postNotification(
                                           kNotificationCheckShowLayer);
                                     }),
                                     engine::RemoveSelf::create()));
}

void LayerShellEvent::onTreatButton() {
  playSound("bd_rat_north", false);
  // When the treat is refused, the ghost panel stays up and the player can still choose.
  if (!climb_.treat()) return;
  showNode(shellRow_.get(), true);
  showNode(ghostPanel_.get(), false);
  // Cancels a loop start still waiting from showGhostPanel. Without this, a treat taken within the
  // first 1.0833 s would be followed by the ghost frames playing over the floor's shells.
  if (ghostPanel_) ghostPanel_->stopAllActions();
  showNode(action_.get(), true);
  showNode(topPanel_.get(), false);
  refresh();
}

// Only asks: the climb is left unchanged here, and the close button opens the same dialog while
// the ghost panel shows.
void LayerShellEvent::onGiveUpButton() {
  playSound("bd_rat_north", false);
  showGiveUpDialog();
}
