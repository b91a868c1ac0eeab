/*
 * Carries the open, press and close steps of the journey popups, along with motions the journey's
 * screens can share. A popup calls openLayout first, then bindButton for its buttons; a press
 * comes back through onButton with the button's tag. closeWith ends this: it sets closing_, which
 * is never reset, so later presses and closes do nothing. The spark and die functions keep no
 * state and report their end through a callback run as an action.
 */
#include "game/events/board/asia_journey_popup.h"

#include "engine/actions/actions.h"
#include "engine/sprites/sprite.h"
#include "engine/system/log.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/csv_text.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/events/board/asia_journey_board_names.h"
#include "game/play/popup_layout.h"

namespace {

// Equals the 20 closing frames 80..100 at 60 a second; it stays the same when a caller passes
// other frames to closeWith.
constexpr float kRemoveDelay = 0.33333334f;

}  // namespace

AsiaJourneyPopup::~AsiaJourneyPopup() {
  for (auto& b : buttons_)
    if (b) b->addTouchEventListener(nullptr);
}

engine::Node* AsiaJourneyPopup::openLayout(int layoutSlot) {
  root_ = openPopup(this, layoutSlot, timeline_);
  return root_.get();
}

engine::ui::Widget* AsiaJourneyPopup::bindButton(engine::Node* parent, int slot, int tag) {
  engine::ui::Widget* button =
      bindPopupButton(parent, slot, tag, [this](engine::Ref* sender, engine::ui::TouchEventType type) {
        if (!showButtonPress(sender, type) || closing_) return;
        // The tag is read from the sender at touch time, so changing a button's tag later changes
        // its action.
        if (auto* node = dynamic_cast<engine::Node*>(sender)) onButton(node->getTag());
      });
  if (button) buttons_.push_back(button);
  return button;
}

engine::ui::Widget* AsiaJourneyPopup::buttonWithTag(int tag) const {
  for (const auto& b : buttons_)
    if (b && b->getTag() == tag) return b.get();
  return nullptr;
}

void AsiaJourneyPopup::closeWith(const std::function<void()>& callback, int firstFrame, int lastFrame) {
  if (closing_) return;
  closing_ = true;
  playSound("bd_bla_object", false);
  if (timeline_) timeline_->play(firstFrame, lastFrame, false);
  // The wait is an action of its own, so the popup closes even without a timeline. The callback
  // runs before the removal, while the popup is still on its parent.
  runAction(engine::Sequence::create(engine::DelayTime::create(kRemoveDelay), engine::CallFunc::create([callback] {
                                       if (callback) callback();
                                     }),
                                     engine::RemoveSelf::create()));
}

engine::ui::Text* journeyText(engine::Node* parent, int slot) {
  return dynamic_cast<engine::ui::Text*>(childBySlot(parent, slot));
}

void setJourneyText(engine::Node* parent, int slot, int row, int lines) {
  engine::ui::Text* text = journeyText(parent, slot);
  if (!text) return;
  const std::string value = CsvText::getString(asia_journey::kJourneyCsv, row);
  if (lines > 1)
    setFittedTextLines(text, value, lines);
  else
    setFittedText(text, value);
}

void closeJourneyScreen(engine::Node* screen, engine::Timeline* timeline, int firstFrame, int lastFrame,
                        float seconds) {
  playSound("bd_bla_object", false);
  if (timeline) timeline->play(firstFrame, lastFrame, false);
  screen->runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::RemoveSelf::create()));
}

void flyJourneySpark(engine::Node* parent, const engine::Vec2& start, const engine::Vec2& target, float delay,
                     float height, float startScale, std::function<void()> arrived) {
  constexpr float kFlight = 0.76666665f;
  // Two halves of shrinking add up to the flight, so the spark reaches scale 0.2 just as it lands.
  // With a delay of 0.2 s, arrived runs after about 0.97 s.
  constexpr float kHalf = 0.38333333f;
  engine::Sprite* spark = engine::Sprite::createWithSpriteFrameName("asia_journey/spark.png");
  // An empty sprite replaces a missing frame, so the flight still happens and arrived is still
  // called.
  if (!spark) spark = engine::Sprite::create();
  spark->setPosition(start);
  spark->setScale(startScale);
  spark->setVisible(false);
  parent->addChild(spark, 5);
  spark->runAction(engine::Sequence::create(
      engine::DelayTime::create(delay), engine::CallFunc::create([spark] {
        playSound("bd_com_exception_safe", false);
        spark->setVisible(true);
      }),
      engine::Spawn::create(
          engine::JumpTo::create(kFlight, target, height, 1),
          engine::Sequence::create(engine::ScaleTo::create(kHalf, 0.5f), engine::ScaleTo::create(kHalf, 0.2f))),
      engine::CallFunc::create(std::move(arrived)), engine::RemoveSelf::create()));
}

void throwJourneyDie(engine::Node* runner, engine::Node* die, std::function<void()> landed) {
  auto result = engine::CallFunc::create(std::move(landed));
  if (!die) {
    // With no die there is no 0.6 s wait, but the caller still gets its landed call.
    runner->runAction(result);
    return;
  }
  die->runAction(engine::Sequence::create(
      engine::Spawn::create(
          engine::Sequence::create(engine::ScaleTo::create(0.3f, 1.5f), engine::ScaleTo::create(0.3f, 1.0f)),
          engine::JumpBy::create(0.6f, {0, 0}, 150, 1)),
      result));
}
