/*
 * Runs a timed event of two prize wheels: static functions keep the run's state in the key-value
 * store, and the layer shows that state and animates a spin. A purchase sets the bought flag,
 * which lets spinWheels() draw both stops, put them in the static reward indexes and call
 * paySpin() before the result is shown. When the wheels rest, a result popup opens, and the
 * claimed notification brings control back to onRewardClaimed(), which shows a newly won mark and
 * unlocks the buttons. refresh() rebuilds the screen from the stored state, not from the
 * animation. The event's smaller popups are set up through openWheelPopup().
 */
#include "game/events/timed/layer_treasure_wheel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/actions/action_ease.h"
#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_move.h"
#include "engine/actions/action_repeat.h"
#include "engine/actions/action_sequence.h"
#include "engine/actions/action_transform.h"
#include "engine/core/notification_center.h"
#include "engine/layout/timeline.h"
#include "engine/particles/particle_system.h"
#include "engine/system/key_value_store.h"
#include "engine/system/log.h"
#include "engine/system/random.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/core/button_press.h"
#include "game/core/csv_text.h"
#include "game/core/game_clock.h"
#include "game/core/java_bridge.h"
#include "game/core/name_table.h"
#include "game/core/settings.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/events/timed/layer_sale_treasure_wheel_complete.h"
#include "game/events/timed/layer_sale_treasure_wheel_help.h"
#include "game/events/timed/layer_treasure_wheel_leave.h"
#include "game/events/timed/layer_treasure_wheel_offer.h"
#include "game/events/timed/node_count_down.h"
#include "game/events/timed/timed_event_state.h"
#include "game/home/home_popup_chooser.h"
#include "game/home/item_coins.h"
#include "game/home/item_store.h"
#include "game/play/play_nodes.h"
#include "game/play/popup_layout.h"

namespace {

constexpr const char* kBoughtKey = "treasure_wheel_bought";
constexpr const char* kBoughtTimesKey = "treasure_wheel_bought_times";
// Flags by segment joined with '*', such as "0*0*0*1*0*0*0*0" once segment 3 is won; an empty text
// means that no marks are stored.
constexpr const char* kMarksKey = "treasure_wheel_elite";
constexpr const char* kCanShowKey = "treasure_wheel_canshow";
constexpr const char* kTexts = "painter_treasure_wheel.csv";
constexpr const char* kCountDownFile = "disassembler/russian/wast_competition.csb";

constexpr int kSlotLayout = 2973;
constexpr int kSlotOffer = 2971;
constexpr int kSlotLeave = 2972;
constexpr int kRowSpin = 3;
constexpr int kRowBuy = 17;
// 24 * 60 * 60 seconds, the length resetEvent() gives a new run.
constexpr int kRunSeconds = 86400;
// Twenty frames, which at 60 a second fill the third of a second that kRemoveDelay waits.
constexpr int kCloseFirstFrame = 80;
constexpr int kCloseLastFrame = 100;
constexpr float kRemoveDelay = 0.33333334f;
constexpr float kPulseSeconds = 0.5f;
constexpr float kPulseScale = 1.1f;
// Lets refresh() and spinWheels() stop the spin button's pulse without touching other actions on
// that button.
constexpr int kPulseTag = 71;
// The right wheel pays this item.
constexpr GameItem kWheelItem = 1;
// Twelve whole turns of 360 degrees, so the resting angle depends on the segment part alone.
constexpr float kFullTurns = 4320;
constexpr float kSegmentDegrees = 45;
constexpr float kLeftDelay = 0.5f;
constexpr float kResultDelay = 1.0f;
constexpr int kFirstSpinsAvoidingMarks = 3;
// This spin has to land on a marked segment, which pays kMarkedReward. Segment 0 counts as marked,
// so there is a target even before the first win.
constexpr int kSpinOnMarked = 4;
// Bounds the redraws in chooseRightSegment(), so a source that keeps giving unsuitable numbers
// cannot hang the game.
constexpr int kMostDraws = 1000;
// An index outside the tables reads as this segment's coins and the items of segment 1.
constexpr int kFallbackCoins = 22000;
constexpr int kFallbackBoosters = 12;

// Button tags as onButtonTouch() reads them; they must agree with the tags in the layout.
enum Tag { kTagClose = 0, kTagBuy = 1, kTagHelp = 2, kTagSpin = 3 };

// Splits at '*' and keeps empty fields, so positions still match segment numbers: "0*1**1" gives
// "0", "1", "", "1". The length is not checked here, so callers must cope with a list shorter or
// longer than kSegments.
std::vector<std::string> storedMarks() {
  std::vector<std::string> fields;
  const std::string text = getStringSetting(kMarksKey, "");
  if (text.empty()) return fields;
  std::size_t from = 0;
  while (true) {
    const std::size_t at = text.find('*', from);
    fields.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
    from = at + 1;
  }
  return fields;
}

void setVisibleNamed(engine::Node* root, const std::string& name, bool visible) {
  if (engine::Node* node = findNamedNode(root, name)) node->setVisible(visible);
}

// RotateBy is relative, so the caller sets the wheel to 0 first. Segment 3 turns 4320 - 135 = 4185
// degrees and rests at 225, the same as 135 backwards. The doubled ease makes the slowing at the
// end stronger.
engine::ActionInterval* wheelTurn(int segment) {
  return engine::EaseSineOut::create(engine::EaseSineOut::create(engine::RotateBy::create(
      LayerTreasureWheel::kTurnSeconds, kFullTurns - kSegmentDegrees * static_cast<float>(segment))));
}

}  // namespace

// Coins by left-wheel segment. The index is the stop, so the order has to follow the picture on
// the wheel.
const std::array<int, LayerTreasureWheel::kSegments> LayerTreasureWheel::rewardCoinsCount{22000, 13000, 16000, 19000,
                                                                                          11500, 20500, 17500, 14500};
// Items by right-wheel segment as long as it is unmarked. The entry of segment 0 equals
// kMarkedReward, in line with that segment counting as marked from the start.
const std::array<int, LayerTreasureWheel::kSegments> LayerTreasureWheel::rewardBoosterCount{100, 12, 16, 14,
                                                                                            10,  12, 16, 14};

int LayerTreasureWheel::getSecondsLeft() { return eventSecondsLeft(endTime, kTreasureWheelEndKey, kOneDayRunWindow); }

bool LayerTreasureWheel::shouldAutoShow() { return getSecondsLeft() > 0 && getIntSetting(kCanShowKey, 0) == 0; }

void LayerTreasureWheel::markShownNow() { setIntSetting(kCanShowKey, 1); }

// Writes the new end to the store and to the cached endTime, because getSecondsLeft() hands both
// to the same helper and they must not disagree.
void LayerTreasureWheel::resetEvent() {
  const double end = static_cast<double>(getNowSecs()) + kRunSeconds;
  setDoubleSetting(kTreasureWheelEndKey, end);
  endTime = static_cast<int>(end);
  setIntSetting(kBoughtKey, 0);
  setStringSetting(kMarksKey, "");
  setIntSetting(kBoughtTimesKey, 0);
}

void LayerTreasureWheel::restartKeepingBoughtSpin() {
  // Read before the reset, which clears the flag. Afterwards setBought(true) raises the count from
  // 0 to 1, so the kept spin follows the rules of a first spin.
  const bool bought = isBought();
  engine::KeyValueStore::getInstance()->transaction([bought] {
    resetEvent();
    if (bought) setBought(true);
  });
  if (bought) ENGINE_LOG_INFO("treasure wheel: restarted after a clock set back; the bought spin is kept");
}

// Buying raises the run's purchase count as well. Spending a spin clears the flag alone, so the
// count still tells chooseRightSegment() which spin is due; the first one sees 1.
void LayerTreasureWheel::setBought(bool bought) {
  if (bought) setIntSetting(kBoughtTimesKey, getBoughtTimes() + 1);
  setIntSetting(kBoughtKey, bought ? 1 : 0);
}

bool LayerTreasureWheel::isBought() { return getIntSetting(kBoughtKey, 0) != 0; }
int LayerTreasureWheel::getBoughtTimes() { return getIntSetting(kBoughtTimesKey, 0); }

bool LayerTreasureWheel::isSegmentMarked(int segment) {
  if (segment == 0) return true;
  if (segment < 0 || segment >= kSegments) return false;
  const std::vector<std::string> fields = storedMarks();
  const auto index = static_cast<std::size_t>(segment);
  // A stored list that is too short reads as unmarked for the segments it lacks.
  return index < fields.size() && parseStoredInt(fields[index]) != 0;
}

// Gives 1 to 8, since segment 0 is counted without being stored. A result of 2 or more therefore
// means that another segment has been marked.
int LayerTreasureWheel::countMarkedSegments() {
  int n = 0;
  for (int i = 0; i < kSegments; ++i)
    if (isSegmentMarked(i)) ++n;
  return n;
}

void LayerTreasureWheel::markSegment(int segment) {
  if (segment < 0 || segment >= kSegments) {
    ENGINE_LOG_WARN("treasure wheel: segment %d cannot be marked", segment);
    return;
  }
  std::vector<std::string> fields = storedMarks();
  // Brings the list to exactly eight fields: missing ones become "0" and surplus ones are dropped.
  // Marking segment 3 on an empty store writes "0*0*0*1*0*0*0*0".
  fields.resize(kSegments, "0");
  for (std::string& field : fields)
    if (field.empty()) field = "0";
  fields[static_cast<std::size_t>(segment)] = "1";
  std::string text;
  for (int i = 0; i < kSegments; ++i) {
    if (i > 0) text += '*';
    text += fields[static_cast<std::size_t>(i)];
  }
  setStringSetting(kMarksKey, text);
}

int LayerTreasureWheel::getCoinReward() {
  if (rewardIndexLeft < 0 || rewardIndexLeft >= kSegments) return kFallbackCoins;
  return rewardCoinsCount[static_cast<std::size_t>(rewardIndexLeft)];
}

int LayerTreasureWheel::getBoosterReward() {
  // The mark is tested first and outranks the table: segment 3 pays 14 items until it is marked
  // and 100 from then on. An index outside 0..7 counts as unmarked and goes on to the range check.
  if (isSegmentMarked(rewardIndexRight)) return kMarkedReward;
  if (rewardIndexRight < 0 || rewardIndexRight >= kSegments) return kFallbackBoosters;
  return rewardBoosterCount[static_cast<std::size_t>(rewardIndexRight)];
}

void LayerTreasureWheel::paySpin() {
  // Both amounts are read before the segment is marked; the other way round, a first win on
  // segment 3 would pay 100 instead of 14. The payment and the clearing of the bought flag belong
  // in one transaction, so that a paid spin does not stay unspent.
  engine::KeyValueStore::getInstance()->transaction([] {
    wonCoins = getCoinReward();
    wonItems = getBoosterReward();
    ItemStore::addItem(kWheelItem, wonItems);
    ItemCoins::addCoins(wonCoins);
    setBought(false);
    if (!isSegmentMarked(rewardIndexRight)) markSegment(rewardIndexRight);
  });
  ENGINE_LOG_INFO("treasure wheel: %d coins and %d of item 1 paid", wonCoins, wonItems);
}

// Redraws until a segment's mark matches what the spin calls for. With segments 0 and 3 marked,
// spin 2 rejects draws of 0 and 3, while spin 4 accepts just those two. From spin 5 on the first
// draw stands.
int LayerTreasureWheel::chooseRightSegment(int boughtTimes, const std::function<int()>& draw) {
  // Folds negative draws into 0..7 as well: -3 % 8 is -3, plus 8 is 5, and 5 % 8 stays 5.
  auto segment = [&draw] { return ((draw() % kSegments) + kSegments) % kSegments; };
  if (boughtTimes > kSpinOnMarked) return segment();
  const bool wantMarked = boughtTimes == kSpinOnMarked;
  // Stays false when no draw could succeed, for example on spin 2 with all eight segments marked.
  bool possible = false;
  for (int i = 0; i < kSegments; ++i)
    if (isSegmentMarked(i) == wantMarked) possible = true;
  // Stored marks that leave no segment to stop on give one plain draw instead of an endless one.
  if (possible && boughtTimes >= 0)
    for (int tries = 0; tries < kMostDraws; ++tries) {
      const int r = segment();
      if (isSegmentMarked(r) == wantMarked) return r;
    }
  if (boughtTimes <= kFirstSpinsAvoidingMarks || wantMarked)
    ENGINE_LOG_WARN("treasure wheel: no segment fits spin %d, one plain draw", boughtTimes);
  return segment();
}

engine::Node* LayerTreasureWheel::openWheelPopup(
    engine::Node* popup, int layoutSlot, engine::RefPtr<engine::Timeline>& timeline,
    std::initializer_list<std::pair<const char*, int>> rows,
    const std::function<void(engine::Ref*, engine::ui::TouchEventType)>& handler) {
  // Texts and buttons are looked up by name and skipped when the panel lacks them, so popups with
  // different layouts can share this function. Without a panel nothing is filled or bound.
  engine::Node* panel = popupPanel(openPopup(popup, layoutSlot, timeline));
  if (!panel) return nullptr;
  for (const auto& [name, row] : rows)
    if (auto* text = dynamic_cast<engine::ui::Text*>(findNamedNode(panel, name)))
      setFittedText(text, CsvText::getString(kTexts, row));
  for (const char* name : {"Button_close", "Button_buy", "Button_ok"})
    if (auto* button = dynamic_cast<engine::ui::Widget*>(findNamedNode(panel, name)))
      button->addTouchEventListener(handler);
  return panel;
}

LayerTreasureWheel* LayerTreasureWheel::create() { return engine::createAutoreleased<LayerTreasureWheel>(); }

// The observer added in init() calls back through a raw this, so it must be gone before the object
// is.
LayerTreasureWheel::~LayerTreasureWheel() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

bool LayerTreasureWheel::init() {
  if (!engine::Layer::init()) return false;
  root_ = openPopup(this, kSlotLayout, timeline_);
  panel_ = popupPanel(root_.get());
  for (const char* name : {"Button_close", "Button_buy", "Button_help", "Button_spin"})
    if (auto* button = dynamic_cast<engine::ui::Widget*>(findNamedNode(panel_.get(), name)))
      button->addTouchEventListener([this](engine::Ref* s, engine::ui::TouchEventType t) { onButtonTouch(s, t); });
  if (engine::Node* holder = findNamedNode(panel_.get(), "Node_count_down")) {
    countDown_ = NodeCountDown::create();
    countDown_->bindNode(holder, holder->getParent(), kCountDownFile);
    // The clamp makes an expired run show 0 instead of a negative time.
    countDown_->showSeconds(std::max(0, getSecondsLeft()));
  }
  schedule(&LayerTreasureWheel::onSecondTick, 1.0f);
  engine::NotificationCenter::getInstance()->addObserver(this, kNotificationTreasureWheelClaimed,
                                                         [this](engine::Ref*) { onRewardClaimed(); });
  refresh();
  return true;
}

void LayerTreasureWheel::onSecondTick(float) {
  if (countDown_) countDown_->showSeconds(std::max(0, getSecondsLeft()));
}

// Joins prefix and number, so "Sprite_mark_" and 3 look up "Sprite_mark_3".
engine::Node* LayerTreasureWheel::segmentNode(const char* what, int segment) const {
  return findNamedNode(panel_.get(), std::string(what) + std::to_string(segment));
}

void LayerTreasureWheel::refresh() {
  engine::Node* panel = panel_.get();
  if (!panel) return;
  const bool bought = isBought();
  setVisibleNamed(panel, "Node_buy", !bought);
  setVisibleNamed(panel, "Node_spin", bought);
  if (auto* caption = dynamic_cast<engine::ui::Text*>(findNamedNode(panel, "Text_caption")))
    setFittedText(caption, CsvText::getString(kTexts, bought ? kRowSpin : kRowBuy));
  if (engine::Node* spin = findNamedNode(panel, "Button_spin")) {
    // A refresh can come while the pulse is running. Stopping it first keeps two loops off one
    // button, and setting the scale removes whatever size the old loop had reached.
    spin->stopActionByTag(kPulseTag);
    spin->setScale(1);
    if (bought) {
      engine::Action* pulse = engine::RepeatForever::create(engine::Sequence::create(
          engine::ScaleTo::create(kPulseSeconds, kPulseScale), engine::ScaleTo::create(kPulseSeconds, 1)));
      pulse->setTag(kPulseTag);
      spin->runAction(pulse);
    }
  }
  // Leftovers of the last spin, made visible by spinWheels() and onRewardClaimed().
  for (const char* name : {"Node_result_left", "Node_result_right", "Sprite_flying_mark"})
    setVisibleNamed(panel, name, false);
  for (int j = 0; j < kSegments; ++j) {
    const bool marked = isSegmentMarked(j);
    if (engine::Node* mark = segmentNode("Sprite_mark_", j)) mark->setVisible(marked);
    if (auto* label = dynamic_cast<engine::ui::Text*>(segmentNode("Text_segment_", j)))
      label->setString("x" + std::to_string(marked ? kMarkedReward : rewardBoosterCount[static_cast<std::size_t>(j)]));
  }
  const int marks = countMarkedSegments();
  if (auto* count = dynamic_cast<engine::ui::Text*>(findNamedNode(panel, "Text_count")))
    count->setString(std::to_string(marks));
  // Segment 0 alone gives a count of 1, so the two pictures tell a run without a further marked
  // segment from one that has some. Neither shows without a bought spin.
  setVisibleNamed(panel, "Sprite_spin_few", bought && marks < 2);
  setVisibleNamed(panel, "Sprite_spin_many", bought && marks >= 2);
}

void LayerTreasureWheel::setButtonsEnabled(bool enabled) {
  for (const char* name : {"Button_spin", "Button_close"})
    if (auto* button = dynamic_cast<engine::ui::Widget*>(findNamedNode(panel_.get(), name)))
      button->setEnabled(enabled);
}

void LayerTreasureWheel::onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type) || closing_) return;
  auto* node = dynamic_cast<engine::Node*>(sender);
  if (!node) return;
  playSound("bd_she_profile", false);
  engine::Node* parent = getParent();
  switch (node->getTag()) {
    case kTagClose:
      if (firstClose_) {
        // The first close offers the spin once more instead of closing.
        firstClose_ = false;
        // The flag is already cleared, so the next tap closes the layer even if no popup could be
        // opened here.
        if (!parent) break;
        // With a further segment marked the leaving popup comes up, otherwise the offer.
        if (countMarkedSegments() >= 2) {
          if (LayerTreasureWheelLeave* leave = LayerTreasureWheelLeave::create())
            parent->addChild(leave, 0, getNameById(kSlotLeave));
        } else if (LayerTreasureWheelOffer* offer = LayerTreasureWheelOffer::create()) {
          parent->addChild(offer, 0, getNameById(kSlotOffer));
        }
        break;
      }
      // From here on touches are ignored while the closing frames play. The notification goes out
      // before RemoveSelf, so the layer is still in the tree when the observers run.
      closing_ = true;
      if (timeline_) timeline_->play(kCloseFirstFrame, kCloseLastFrame, false);
      playSound("bd_bla_object", false);
      runAction(engine::Sequence::create(engine::DelayTime::create(kRemoveDelay), engine::CallFunc::create([] {
                                           engine::NotificationCenter::getInstance()->postNotification(
                                               kNotificationCheckShowLayer);
                                         }),
                                         engine::RemoveSelf::create()));
      break;
    case kTagHelp:
      if (parent)
        if (LayerSaleTreasureWheelHelp* help = LayerSaleTreasureWheelHelp::create())
          parent->addChild(help, 0, "LayerSaleTreasureWheelHelp");
      break;
    case kTagSpin:
      // Without a bought spin this button acts as the buy button and falls through to the purchase
      // message.
      if (isBought()) {
        spinWheels();
        break;
      }
      [[fallthrough]];
    case kTagBuy: sendMessageToJava(kBuyMessage); break;
    default: break;
  }
}

void LayerTreasureWheel::spinWheels() {
  // spinning_ stays set until the claim arrives in onRewardClaimed(), well past the payment, so a
  // second call cannot start while the result is still being shown.
  if (spinning_ || !isBought()) return;
  spinning_ = true;
  engine::Node* panel = panel_.get();
  if (engine::Node* spin = findNamedNode(panel, "Button_spin")) {
    spin->stopActionByTag(kPulseTag);
    spin->setScale(1);
  }
  setButtonsEnabled(false);
  setVisibleNamed(panel, "Node_spin", false);

  const int right = chooseRightSegment(getBoughtTimes(), [] { return engine::Random::next(); });
  rewardIndexRight = right;
  // Must be read before paySpin(), which marks a newly won segment; read later it would be true
  // for new wins too, and the marker's flight would be skipped.
  wonMarked_ = isSegmentMarked(right);
  playSound("bd_exp_piano", false);
  if (engine::Node* wheel = findNamedNode(panel, "Node_wheel_right")) {
    wheel->setRotation(0);
    wheel->runAction(engine::Sequence::create(wheelTurn(right), engine::CallFunc::create([panel] {
                                                playSound("bd_wol_twelfth", false);
                                                setVisibleNamed(panel, "Node_result_right", true);
                                              })));
  }
  const int left = engine::Random::next() % kSegments;
  rewardIndexLeft = left;
  ENGINE_LOG_INFO("treasure wheel: spin %d stops on %d (coins) and %d (items)", getBoughtTimes(), left, right);
  // Both stops are drawn: the spin pays now, the wheels and the result only show it.
  paySpin();
  // The captured reference keeps the layer alive until the sequence has opened the result popup.
  engine::RefPtr<LayerTreasureWheel> self(this);
  engine::Node* wheel = findNamedNode(panel, "Node_wheel_left");
  engine::Node* turning = wheel ? wheel : this;
  // The left wheel starts half a second after the right one: the right stops at 3.9 s, the left at
  // 0.5 + 3.9 = 4.4 s, and the result opens at 5.4 s. If the left wheel is missing, the layer
  // itself runs the sequence with a plain delay of the same length, so the timing holds.
  turning->runAction(engine::Sequence::create(
      engine::DelayTime::create(kLeftDelay), engine::CallFunc::create([wheel] {
        playSound("bd_exp_piano", false);
        if (wheel) wheel->setRotation(0);
      }),
      wheel ? wheelTurn(left) : static_cast<engine::ActionInterval*>(engine::DelayTime::create(kTurnSeconds)),
      engine::CallFunc::create([panel] {
        playSound("bd_wol_twelfth", false);
        setVisibleNamed(panel, "Node_result_left", true);
      }),
      engine::DelayTime::create(kResultDelay), engine::CallFunc::create([self] {
        if (engine::Node* parent = self->getParent())
          if (LayerSaleTreasureWheelComplete* result = LayerSaleTreasureWheelComplete::create())
            parent->addChild(result, 0, "LayerSaleTreasureWheelComplete");
      })));
}

void LayerTreasureWheel::onRewardClaimed() {
  engine::Node* panel = panel_.get();
  const int r = rewardIndexRight;
  spinning_ = false;
  // A segment that was marked before the spin has no new mark to show, so the screen is rebuilt at
  // once. paySpin() has spent the spin, so refresh() offers the purchase again unless another spin
  // was bought meanwhile.
  if (wonMarked_ || !panel) {
    setButtonsEnabled(true);
    setVisibleNamed(panel, "Node_spin", true);
    refresh();
    return;
  }
  // A new segment won: its marker flies to the segment's mark, the mark shows and the count rises.
  playSound("bd_ole_tb", false);
  engine::Node* flying = findNamedNode(panel, "Sprite_flying_mark");
  engine::Node* mark = segmentNode("Sprite_mark_", r);
  engine::Node* result = findNamedNode(panel, "Node_result_right");
  engine::Node* count = findNamedNode(panel, "Text_count");
  engine::RefPtr<LayerTreasureWheel> self(this);
  // Runs at the end of the flight, or directly when a node for the flight is missing, so the
  // buttons are unlocked either way.
  auto markShown = [self, r, mark, count] {
    playSound("bd_win_teach", false);
    if (mark) mark->setVisible(true);
    if (auto* label = dynamic_cast<engine::ui::Text*>(self->segmentNode("Text_segment_", r)))
      label->setString("x" + std::to_string(kMarkedReward));
    if (mark && mark->getParent())
      if (engine::ParticleSystem* burst = engine::ParticleSystem::create("terrible/trav_discrete.plist")) {
        burst->setAutoRemoveOnFinish(true);
        burst->setPosition(mark->getPosition() + engine::Vec2(0, 130));
        mark->getParent()->addChild(burst, 100);
      }
    // The count follows one second after the mark, and the final refresh and unlocking one second
    // after that. With the flight of 0.6 + 0.5 + 0.1 s this makes 3.2 s from the claim.
    self->runAction(engine::Sequence::create(
        engine::DelayTime::create(1.0f), engine::CallFunc::create([self, count] {
          if (count && count->getParent())
            if (engine::ParticleSystem* burst = engine::ParticleSystem::create("terrible/trav_image.plist")) {
              burst->setAutoRemoveOnFinish(true);
              burst->setScale(0.3f);
              burst->setPosition(count->getPosition());
              count->getParent()->addChild(burst, 100);
            }
          if (auto* label = dynamic_cast<engine::ui::Text*>(count)) {
            // paySpin() has stored the mark already, so the number read here includes it.
            label->setString(std::to_string(countMarkedSegments()));
            label->runAction(
                engine::Sequence::create(engine::ScaleTo::create(0.2f, 3), engine::ScaleTo::create(0.4f, 1)));
          }
        }),
        engine::DelayTime::create(1.0f), engine::CallFunc::create([self] {
          self->refresh();
          self->setButtonsEnabled(true);
        })));
  };
  if (flying && mark && result) {
    // The marker and the mark can sit under different parents, so the goal goes from the mark's
    // parent to world space and from there into the space of the marker's parent.
    const engine::Vec2 to =
        flying->getParent() && mark->getParent()
            ? flying->getParent()->convertToNodeSpace(mark->getParent()->convertToWorldSpace(mark->getPosition()))
            : mark->getPosition();
    flying->setPosition(result->getPosition());
    flying->setScale(1.3f);
    flying->setVisible(true);
    flying->runAction(engine::Sequence::create(engine::DelayTime::create(0.6f), engine::MoveTo::create(0.5f, to),
                                               engine::ScaleTo::create(0.1f, 1), engine::Hide::create(),
                                               engine::CallFunc::create(markShown)));
  } else {
    markShown();
  }
}
