/*
 * Runs a timed wheel on which tickets pay for spins that can raise the percentage applied to a
 * bundle of rewards. Static functions keep the state in the key-value store, where startSpin()
 * spends tickets, draws a segment and stores the result in one transaction. The screen then plays
 * that result out: spin() turns the wheel, onTurnEnded() starts the effects and settleSpin()
 * updates the labels. The store is ahead of the labels during a spin, so the old numbers stay
 * visible until showSpentTickets() and refresh() run. The spinning_ flag covers that time and
 * blocks another spin.
 */
#include "game/core/percent.h"
#include "game/events/timed/layer_wish_wheel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/actions/action_ease.h"
#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_repeat.h"
#include "engine/actions/action_sequence.h"
#include "engine/actions/action_transform.h"
#include "engine/actions/action_move.h"
#include "engine/layout/timeline.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/csv_text.h"
#include "game/core/java_bridge.h"
#include "game/core/localized_text.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/core/name_table.h"
#include "game/core/node_effects.h"
#include "game/play/popup_layout.h"

#include "engine/system/key_value_store.h"
#include "engine/system/log.h"
#include "engine/system/random.h"
#include "game/core/settings.h"
#include "game/events/timed/timed_event_state.h"

// Index k belongs to the angle k * 45, so 200 at index 2 sits at 90 degrees. The even entries are
// 100 or more and are held back by segmentOpen(); the odd ones are below 100.
const std::array<int, LayerWishWheel::kSegments> LayerWishWheel::wheelPercent{100, 50, 200, 30, 120, 90, 160, 70};
const std::array<int, LayerWishWheel::kBundleSize> LayerWishWheel::rewardCount{18000, 2, 2, 2, 2};
// Coins first, then four boosters by item id.
const std::array<int, LayerWishWheel::kBundleSize> LayerWishWheel::rewardItems{14, 0, 2, 1, 5};

int LayerWishWheel::getSecondsLeft() { return eventSecondsLeft(endTime, kWishWheelEndKey, kOneDayRunWindow); }

// A new run starts with enough tickets for one spin and with the value back at its base.
void LayerWishWheel::resetEvent() {
  setIntSetting(kWishWheelSpinsKey, 0);
  setIntSetting(kWishWheelValueKey, kBaseValue);
  setIntSetting(kWishWheelTicketsKey, kTicketsPerSpin);
}

// A missing key reads as one spin's worth of tickets and a negative count as none, so addTickets()
// builds on at least 0: a stored -3 plus 5 gives 5.
int LayerWishWheel::getTickets() { return std::max(getIntSetting(kWishWheelTicketsKey, kTicketsPerSpin), 0); }
void LayerWishWheel::addTickets(int count) { setIntSetting(kWishWheelTicketsKey, getTickets() + count); }

int LayerWishWheel::getValue() {
  const int value = getIntSetting(kWishWheelValueKey, kBaseValue);
  // Stored values at or below the base read as the base, so the value shown and compared does not
  // drop under it.
  return value < kBaseValue + 1 ? kBaseValue : value;
}
void LayerWishWheel::setValue(int value) { setIntSetting(kWishWheelValueKey, value); }
int LayerWishWheel::getSpinTimes() { return getIntSetting(kWishWheelSpinsKey, 0); }

// Searches the percent table backwards: 120 is at index 4 and gives 180 degrees. A value that is
// not on the wheel gives 0, the angle of segment 0.
int LayerWishWheel::wheelAngleOf(int value) {
  for (int k = 0; k < kSegments; ++k)
    if (wheelPercent[static_cast<std::size_t>(k)] == value) return k * 45;
  return 0;
}
int LayerWishWheel::getWheelAngle() { return wheelAngleOf(getValue()); }

int LayerWishWheel::rewardAmount(int entry, int value) {
  if (entry < 0 || entry >= kBundleSize) return 0;
  const int amount = raisedByPercent(rewardCount[static_cast<std::size_t>(entry)], value);
  // Integer division rounds down to whole thousands, so 23400 becomes 23000; amounts up to 1000
  // are kept as they are.
  return amount > 1000 ? amount / 1000 * 1000 : amount;
}

// The high segments open after a number of earlier spins: 100 percent after 3, 120 after 5, 160
// after 7 and 200 after 10. So 100 can come on the fourth spin at the earliest and 200 on the
// eleventh.
bool LayerWishWheel::segmentOpen(int segment, int spinsBefore) {
  switch (segment) {
    case 0: return spinsBefore >= 3;
    case 2: return spinsBefore >= 10;
    case 4: return spinsBefore >= 5;
    case 6: return spinsBefore >= 7;
    default: return true;
  }
}

int LayerWishWheel::drawSegment(int spinsBefore) {
  int segment = 0;
  // Redraws while the segment is still closed; the odd segments are open from the start, so even a
  // first spin has somewhere to land. A negative draw is shifted up: -3 % 8 is -3 and becomes 5.
  do {
    segment = (random ? random() : engine::Random::next()) % kSegments;
    if (segment < 0) segment += kSegments;
  } while (!segmentOpen(segment, spinsBefore));
  return segment;
}

LayerWishWheel::SpinOutcome LayerWishWheel::startSpin() {
  SpinOutcome outcome;
  engine::KeyValueStore::getInstance()->transaction([&] {
    const int tickets = getTickets();
    // With too few tickets nothing is drawn or written, and spin() recognises the untouched
    // outcome by its negative segment.
    if (tickets < kTicketsPerSpin) return;
    const int spins = getSpinTimes();
    // Takes the count before this spin, as segmentOpen() expects; the new count is stored further
    // down.
    outcome.segment = drawSegment(spins);
    const int percent = wheelPercent[static_cast<std::size_t>(outcome.segment)];
    // Compared before setValue() replaces the old value. Spins can raise the value but not lower
    // it: at 90, a stop on 70 or 90 changes nothing, and a stop on 120 raises it to 120.
    outcome.raised = percent > getValue();
    setIntSetting(kWishWheelTicketsKey, tickets - kTicketsPerSpin);
    setIntSetting(kWishWheelSpinsKey, spins + 1);
    if (outcome.raised) setValue(percent);
  });
  if (outcome.segment >= 0)
    ENGINE_LOG_INFO("wish wheel: spin %d lands on %d %%", getSpinTimes(),
                    wheelPercent[static_cast<std::size_t>(outcome.segment)]);
  return outcome;
}

// The wheel's screen.

namespace {

constexpr int kSlotLayout = 2642;
constexpr int kSlotWheel = 1702;
constexpr int kSlotTicketsBox = 1723;
constexpr int kSlotTicketsLabel = 181;
constexpr int kSlotRulePicture = 1721;
constexpr int kSlotRuleText = 1722;
constexpr int kSlotValue = 613;
constexpr int kSlotFirstReward = 2680;
constexpr int kSlotSpin = 1717;
constexpr int kSlotBuy = 608;
constexpr int kSlotClose = 290;
constexpr int kSlotHighlight = 183;
constexpr int kSlotIndicator = 2656;
constexpr int kSlotPointer = 2655;
constexpr const char* kSparkFile = "terrible/trav_debugger.plist";
constexpr float kSparkDelay = 0.5f;
constexpr float kSparkSeconds = 1.0f;
constexpr float kSparkHeight = 100.0f;
constexpr int kRuleRow = 18;
constexpr int kOpenLastFrame = 325;
constexpr int kCloseFirstFrame = 500;
constexpr int kCloseLastFrame = 531;
// The 31 frames from 500 to 531 at 60 a second, so the layer goes when its closing frames end.
constexpr float kCloseSeconds = 31.0f / 60.0f;
constexpr float kIndicatorSeconds = 0.5f;
constexpr float kIndicatorRaised = 90.0f;
// Equals kSparkDelay plus kSparkSeconds, 0.5 + 1.0, so settling starts as the spark reaches the
// value. Change the three together.
constexpr float kSettleDelay = 1.5f;
constexpr const char* kCsvFile = "painter_sales.csv";
// The light ring and the lamps, each child on a timeline of its own.
constexpr int kSlotLightRing = 2652;
constexpr int kSlotLightTimeline = 2653;
constexpr int kSlotLamps = 842;
constexpr int kSlotLampTimeline = 1712;
constexpr int kSlotSecondLampTimeline = 1713;
constexpr const char* kSecondLampPrefix = "NodeWheelLight2";
constexpr float kLampScale = 0.6f;
constexpr int kLampLastFrame = 60;
constexpr int kLightLastFrame = 120;
constexpr int kLightOffset = 60;
// The value's effect and the glow the reward panel shows while it rises.
constexpr int kSlotValueEffect = 2678;
constexpr int kSlotValueEffectTimeline = 2679;
constexpr float kValueEffectScale = 1.3f;
constexpr int kValueEffectLastFrame = 19;
constexpr int kSlotRewardPanel = 2688;
constexpr int kSlotRewardGlow = 2689;
constexpr int kRewardGlowFrames = 120;
// The star burst at the pointer when the wheel stops.
constexpr int kSlotBurst = 2687;
constexpr float kBurstSeconds = 2.0f;
constexpr int kBurstSpread = 160;
constexpr int kBurstSpin = 1800;

engine::ui::Text* textOf(engine::Node* parent, int slot) {
  return dynamic_cast<engine::ui::Text*>(childBySlot(parent, slot));
}

// A random source set on the class takes precedence, as in drawSegment(), so the star burst uses
// up numbers of the same source after the segment is drawn.
int nextDraw() { return LayerWishWheel::random ? LayerWishWheel::random() : engine::Random::next(); }
// 0..range-1 of the random source, also for a source that gives negatives.
int drawBelow(int range) {
  const int draw = nextDraw() % range;
  return draw < 0 ? draw + range : draw;
}

// Every child of the node loops the timeline of a layout slot over its own frames.
void loopChildren(engine::Node* parent, const std::function<void(engine::Node*, std::size_t)>& each) {
  if (!parent) return;
  // A copy of the list, so a callback that adds or removes children does not disturb the walk.
  const std::vector<engine::Node*> children = parent->getChildren();
  for (std::size_t i = 0; i < children.size(); ++i) each(children[i], i);
}

void loopSlotTimeline(engine::Node* node, int slot, int from, int to) {
  if (engine::Timeline* timeline = runSlotLayoutTimeline(slot, node)) timeline->play(from, to, true);
}

// A press-like beat: up to `peak`, down to `low` (the call fires there), up to `over`, back to `rest`.
engine::Sequence* pulse(float peak, float low, float over, float rest, std::function<void()> atLow,
                        std::function<void()> atEnd) {
  // The four steps take their lengths from kPulseSeconds, so pulses started together reach their
  // low point together. Either call may be empty and is then skipped.
  return engine::Sequence::create(engine::ScaleTo::create(LayerWishWheel::kPulseSeconds[0], peak),
                                  engine::ScaleTo::create(LayerWishWheel::kPulseSeconds[1], low),
                                  engine::CallFunc::create([atLow = std::move(atLow)] {
                                    if (atLow) atLow();
                                  }),
                                  engine::ScaleTo::create(LayerWishWheel::kPulseSeconds[2], over),
                                  engine::ScaleTo::create(LayerWishWheel::kPulseSeconds[3], rest),
                                  engine::CallFunc::create([atEnd = std::move(atEnd)] {
                                    if (atEnd) atEnd();
                                  }));
}

}  // namespace

LayerWishWheel* LayerWishWheel::create() { return engine::createAutoreleased<LayerWishWheel>(); }

LayerWishWheel::~LayerWishWheel() = default;

bool LayerWishWheel::init() {
  if (!engine::Layer::init()) return false;
  engine::Node* root = openPopup(this, kSlotLayout, timeline_);
  if (timeline_) timeline_->play(0, kOpenLastFrame, false);
  engine::Node* panel = popupPanel(root);
  wheel_ = childBySlot(panel, kSlotWheel);
  // The wheel opens turned to the segment of the stored value.
  if (wheel_) wheel_->setRotation(static_cast<float>(getWheelAngle()));
  // The ring's lights run half a loop apart, even and odd.
  loopChildren(childBySlot(panel, kSlotLightRing), [](engine::Node* light, std::size_t i) {
    // Even lights loop frames 0 to 120, odd ones 60 to 180.
    const int from = i % 2 == 0 ? 0 : kLightOffset;
    loopSlotTimeline(light, kSlotLightTimeline, from, from + kLightLastFrame);
  });
  loopChildren(childBySlot(panel, kSlotLamps), [](engine::Node* lamp, std::size_t) {
    lamp->setScale(kLampScale);
    // rfind() with position 0 tests the beginning of the name alone, so the prefix further inside
    // a name does not count.
    const bool second = lamp->getName().rfind(kSecondLampPrefix, 0) == 0;
    loopSlotTimeline(lamp, second ? kSlotSecondLampTimeline : kSlotLampTimeline, 0, kLampLastFrame);
  });
  if ((valueEffect_ = childBySlot(panel, kSlotValueEffect))) {
    valueEffect_->setScale(kValueEffectScale);
    valueEffectTimeline_ = runSlotLayoutTimeline(kSlotValueEffectTimeline, valueEffect_.get());
    // Held on its first frame until settleSpin() plays it for a raise.
    if (valueEffectTimeline_) valueEffectTimeline_->gotoFrameAndPause(0);
  }
  rewardPanel_ = childBySlot(panel, kSlotRewardPanel);
  engine::Node* box = childBySlot(panel, kSlotTicketsBox);
  const bool picture = getLanguage() == 0;
  // Language 0 gets the rule as a picture, the other languages get it as text from the table.
  if (engine::Node* rule = childBySlot(box, kSlotRulePicture)) rule->setVisible(picture);
  if (engine::ui::Text* rule = textOf(box, kSlotRuleText)) {
    rule->setVisible(!picture);
    setFittedText(rule, CsvText::getString(kCsvFile, kRuleRow));
  }
  tickets_ = textOf(box, kSlotTicketsLabel);
  value_ = textOf(panel, kSlotValue);
  // The reward labels have consecutive slots, starting at 2680 for the coins: entry 3 is slot
  // 2683. Their order has to match rewardCount.
  for (int i = 0; i < kBundleSize; ++i) rewards_[static_cast<std::size_t>(i)] = textOf(panel, kSlotFirstReward + i);
  highlight_ = childBySlot(panel, kSlotHighlight);
  if (highlight_) highlight_->setVisible(false);
  indicator_ = childBySlot(panel, kSlotIndicator);
  pointer_ = childBySlot(panel, kSlotPointer);
  auto handler = [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); };
  // The spin and buy buttons each sit in their group, shown one at a time.
  for (engine::Node* group : panel ? panel->getChildren() : std::vector<engine::Node*>{}) {
    // Tries the panel's children in turn until the button turns up. The group is recorded in the
    // same pass as its button, so a later child cannot take its place. The numbers 1, 2 and, for
    // the close button, 0 correspond to the cases in onTouch().
    if (!spin_) spin_ = bindPopupButton(group, kSlotSpin, 1, handler);
    if (spin_ && !spinGroup_) spinGroup_ = group;
    if (!buy_) buy_ = bindPopupButton(group, kSlotBuy, 2, handler);
    if (buy_ && !buyGroup_) buyGroup_ = group;
  }
  close_ = bindPopupButton(panel, kSlotClose, 0, handler);
  // The spin group breathes while it waits.
  if (spinGroup_)
    spinGroup_->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::ScaleTo::create(0.5f, 0.97f, 1.0f), engine::ScaleTo::create(0.5f, 1.03f, 1.0f))));
  refresh();
  return true;
}

void LayerWishWheel::refresh() {
  const int value = getValue();
  const int tickets = getTickets();
  if (value_) setFittedText(value_.get(), std::to_string(value) + "%");
  if (tickets_) setFittedText(tickets_.get(), std::to_string(tickets) + "/10");
  for (int i = 0; i < kBundleSize; ++i)
    if (engine::ui::Text* label = rewards_[static_cast<std::size_t>(i)].get())
      setFittedText(label, "x" + CsvText::formatThousands(rewardAmount(i, value)));
  showSpinOrBuy();
}

// One condition drives both groups, so one is shown while the other is hidden, and the spin button
// is disabled along with its group.
void LayerWishWheel::showSpinOrBuy() {
  const bool canSpin = getTickets() >= kTicketsPerSpin;
  if (spinGroup_) spinGroup_->setVisible(canSpin);
  if (buyGroup_) buyGroup_->setVisible(!canSpin);
  if (spin_) spin_->setEnabled(canSpin);
}

void LayerWishWheel::setButtonsEnabled(bool enabled) {
  for (engine::ui::Widget* button : {buy_.get(), close_.get()})
    if (button) button->setEnabled(enabled);
  // Checks the tickets again, because the spin just made may have used up the last ones.
  if (spin_) spin_->setEnabled(enabled && getTickets() >= kTicketsPerSpin);
}

void LayerWishWheel::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type) || closing_) return;
  auto* button = dynamic_cast<engine::ui::Widget*>(sender);
  switch (button ? button->getTag() : -1) {
    case 0:
      closing_ = true;
      if (highlight_) highlight_->setVisible(false);
      if (timeline_) timeline_->play(kCloseFirstFrame, kCloseLastFrame, false);
      runAction(engine::Sequence::create(engine::DelayTime::create(kCloseSeconds), engine::RemoveSelf::create()));
      playSound("bd_bla_object", false);
      break;
    case 1:
      // onTurnEnded() can enable the buttons after 0.5 s, while spinning_ stays set until settling
      // begins at 1.5 s or later, so a tap in between has to be refused here.
      if (!spinning_ && getTickets() >= kTicketsPerSpin) spin();
      break;
    case 2:
      playSound("bd_she_profile", false);
      sendMessageToJava(kBuyMessage);
      break;
    default: break;
  }
}

void LayerWishWheel::spin() {
  if (spinning_) return;
  // The result is stored from here on; what follows only displays it.
  const SpinOutcome outcome = startSpin();
  if (outcome.segment < 0) return;
  spinning_ = true;
  if (spin_) {
    spin_->stopAllActions();
    spin_->setScale(1.0f);
  }
  setButtonsEnabled(false);
  playSound("bd_dom_rainfall", false);
  // Without a wheel node the turn is skipped, but the spin still has to be settled, or spinning_
  // would stay set.
  if (!wheel_) {
    onTurnEnded(outcome);
    return;
  }
  wheel_->stopAllActions();
  // RotateBy adds to the current angle, so the turn has to start from 0 for the stop to match the
  // segment. Segment 3 adds 135 degrees to kTurnDegrees.
  wheel_->setRotation(0);
  const float degrees = kTurnDegrees + static_cast<float>(outcome.segment) * 45.0f;
  wheel_->runAction(engine::Sequence::create(
      engine::EaseSineOut::create(engine::EaseSineOut::create(engine::RotateBy::create(kTurnSeconds, degrees))),
      engine::CallFunc::create([this, outcome] { onTurnEnded(outcome); })));
}

void LayerWishWheel::onTurnEnded(const SpinOutcome& outcome) {
  const bool raises = outcome.raised;
  burstStars();
  if (highlight_) highlight_->setVisible(true);
  if (raises && indicator_) indicator_->runAction(engine::RotateTo::create(kIndicatorSeconds, kIndicatorRaised));
  // After half a second a raise sends off the spark and keeps the buttons locked until
  // settleSpin() has finished; a spin without a raise unlocks them here.
  runAction(engine::Sequence::create(engine::DelayTime::create(kSparkDelay), engine::CallFunc::create([this, raises] {
                                       if (raises)
                                         flySpark();
                                       else
                                         setButtonsEnabled(true);
                                     })));
  runAction(engine::Sequence::create(engine::DelayTime::create(kSettleDelay),
                                     engine::CallFunc::create([this, outcome] { settleSpin(outcome); })));
}

void LayerWishWheel::burstStars() {
  if (!pointer_ || !pointer_->getParent()) return;
  engine::Node* burst = createSlotLayout(kSlotBurst);
  if (!burst) return;
  pointer_->getParent()->addChild(burst);
  burst->setPosition(pointer_->getPosition());
  for (engine::Node* star : burst->getChildren()) {
    // drawBelow(160) - 80 gives offsets from -80 to 79. In the same way the scale runs from 2.0 to
    // 2.9 and the turn from -900 to 899 degrees.
    const float dx = static_cast<float>(drawBelow(kBurstSpread) - kBurstSpread / 2);
    const float dy = static_cast<float>(drawBelow(kBurstSpread) - kBurstSpread / 2);
    star->setPosition(star->getPosition() + engine::Vec2{dx, dy});
    star->setScale(2.0f + static_cast<float>(drawBelow(10)) / 10.0f);
    star->setRotation(static_cast<float>(drawBelow(360)));
    const float spin = static_cast<float>(drawBelow(kBurstSpin) - kBurstSpin / 2);
    star->runAction(engine::RotateBy::create(kBurstSeconds, spin));
  }
  burst->runAction(engine::Sequence::create(engine::DelayTime::create(kBurstSeconds), engine::RemoveSelf::create()));
}

void LayerWishWheel::flySpark() {
  playSound("bd_bea_restless", false);
  if (!pointer_ || !value_) return;
  engine::Node* parent = pointer_->getParent();
  engine::Node* spark = engine::ParticleSystem::create(kSparkFile);
  if (!parent || !spark) return;
  parent->addChild(spark);
  spark->setPosition(pointer_->getPosition());
  // The label's point 30, 30 is in the label's own space, so it goes through world space into that
  // of the spark's parent, where the jump is measured.
  const engine::Vec2 target = parent->convertToNodeSpace(value_->convertToWorldSpace({30, 30}));
  spark->runAction(engine::Sequence::create(engine::JumpTo::create(kSparkSeconds, target, kSparkHeight, 1),
                                            engine::RemoveSelf::create()));
}

// settleSpin() can reach this from two pulses. The first call clears spinning_ and later ones
// return at once, so the tickets are updated once per spin.
void LayerWishWheel::showSpentTickets() {
  if (!spinning_) return;
  spinning_ = false;
  if (tickets_) setFittedText(tickets_.get(), std::to_string(getTickets()) + "/10");
  showSpinOrBuy();
}

void LayerWishWheel::settleSpin(const SpinOutcome& outcome) {
  // The spin button beats once; the spent tickets show at its smallest.
  if (spin_)
    spin_->runAction(pulse(
        1.1f, 0.0f, 1.1f, 1.0f, [this] { showSpentTickets(); }, nullptr));
  else
    showSpentTickets();
  if (!outcome.raised) return;
  if (indicator_) indicator_->runAction(engine::RotateTo::create(kIndicatorSeconds, 0));
  // Runs while the value label has scale 0, so the old percentage vanishes and the new one grows
  // in its place. refresh() picks up the value that startSpin() stored earlier.
  auto atLow = [this] {
    showSpentTickets();
    if (valueEffectTimeline_) valueEffectTimeline_->play(0, kValueEffectLastFrame, false);
    if (rewardPanel_)
      playLayoutEffectOnce(rewardPanel_.get(), getNameById(kSlotRewardGlow), engine::Vec2{}, kRewardGlowFrames);
    refresh();
  };
  // After a raise the highlight goes; otherwise it stays until the screen closes.
  auto atEnd = [this] {
    setButtonsEnabled(true);
    if (highlight_) highlight_->setVisible(false);
  };
  if (value_)
    value_->runAction(pulse(1.1f, 0.0f, 1.1f, 1.0f, atLow, atEnd));
  else {
    // Without the label there is no pulse to wait for; both steps run at once, so the buttons
    // still come back.
    atLow();
    atEnd();
  }
  if (rewardPanel_) rewardPanel_->runAction(pulse(1.1f, 1.0f, 1.05f, 1.0f, nullptr, nullptr));
  // These pulses start together with the value's and share its step lengths, so refresh() changes
  // the amounts while the labels are smallest: 0.3 for the coins and 0.7 for the boosters.
  for (int i = 0; i < kBundleSize; ++i)
    if (engine::Node* label = rewards_[static_cast<std::size_t>(i)].get())
      label->runAction(pulse(1.15f, i == 0 ? 0.3f : 0.7f, 1.05f, 1.0f, nullptr, nullptr));
}
