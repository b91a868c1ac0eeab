/*
 * Drives the wonder deals icon from the seconds that LayerWonderDeals reports. bindNode fetches
 * the icon's nodes, starts the looping timeline, hangs a skeleton light in the button and begins a
 * one-second timer. Each tick goes through refresh, so the icon appears and disappears with the
 * event without being bound anew. onTouch adds the ladder under a fixed slot's name, and that name
 * is also how an open ladder is recognised.
 */
#include "game/shop/wonder_deals_icon.h"

#include <string>

#include "engine/skeleton/skeleton_animation.h"
#include "engine/system/log.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/game_clock.h"
#include "game/core/name_table.h"
#include "game/core/text_setters.h"
#include "game/home/event_icon_nodes.h"
#include "game/shop/layer_wonder_deals.h"

namespace {

constexpr int kSlotHolderLayout = 2554;
constexpr int kSlotLight = 105;
constexpr int kSlotLadder = 2535;
constexpr int kLoopLastFrame = 90;
constexpr const char* kName = "WonderDealsIcon";
constexpr const char* kLightSkeleton = "att_online/att_define/wonder_deals_light.skel";
constexpr const char* kLightAtlas = "att_online/att_define/wonder_deals_light.atlas";

}  // namespace

WonderDealsIcon* WonderDealsIcon::create() { return engine::createAutoreleased<WonderDealsIcon>(); }

WonderDealsIcon::~WonderDealsIcon() {
  unschedule(&WonderDealsIcon::tick);
  // The listener from bindNode holds a bare this, so a button kept alive by other references must
  // not call back into a destroyed icon.
  if (button_) button_->addTouchEventListener(nullptr);
}

void WonderDealsIcon::bindNode(engine::Node* holder, engine::Node* parent) {
  holder_ = holder;
  EventIconNodes nodes =
      bindEventIconNodes(this, holder, parent, LayerWonderDeals::getSecondsLeft() > 0, kSlotHolderLayout, kName,
                         [this](engine::Ref* s, engine::ui::TouchEventType t) { onTouch(s, t); });
  timeline_ = nodes.timeline;
  if (timeline_) timeline_->play(0, kLoopLastFrame, true);
  button_ = nodes.button;
  countdown_ = nodes.countdown;
  // The light hangs below the button, at its slot node's origin, and so moves with it. When the
  // slot or the skeleton is missing, the icon works on without a light.
  if (engine::Node* lightHolder = childBySlot(button_.get(), kSlotLight)) {
    if (engine::SkeletonAnimation* light =
            engine::SkeletonAnimation::createWithFile(kLightSkeleton, kLightAtlas, 1.0f)) {
      light->setPosition(engine::Vec2(0, 0));
      lightHolder->addChild(light, 0, "light");
      light->setAnimation(0, "animation", true);
    }
  }
  refresh();
  schedule(&WonderDealsIcon::tick, 1.0f);
}

void WonderDealsIcon::refresh() {
  const int seconds = LayerWonderDeals::getSecondsLeft();
  if (holder_) holder_->setVisible(seconds > 0);
  showEventIconCountdown(countdown_.get(), seconds);
}

void WonderDealsIcon::tick(float) { refresh(); }

void WonderDealsIcon::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type)) return;
  engine::Node* parent = getParent();
  // The ladder joins the icon's own parent, so an icon outside the tree opens nothing.
  if (!parent) return;
  // One ladder at a time, as every other opener keeps it.
  const std::string name = getNameById(kSlotLadder);
  if (parent->getChildByName(name)) return;
  if (LayerWonderDeals* ladder = LayerWonderDeals::create()) parent->addChild(ladder, 0, name);
}
