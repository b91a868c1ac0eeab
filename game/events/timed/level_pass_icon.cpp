/*
 * Mirrors the level pass state onto the nodes of a holder that is passed in, while the icon itself
 * joins a separate parent. bindNode has to run first: it stores the holder, hooks up the button,
 * subscribes to the update notification and draws once. From then on each notification redraws
 * everything through refresh, and a press of the button opens the event's layer.
 */
#include "game/events/timed/level_pass_icon.h"

#include <string>

#include "engine/core/notification_center.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/core/button_press.h"
#include "game/core/localized_text.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/events/timed/layer_level_pass.h"
#include "game/home/scene_home.h"
#include "game/level/level_store.h"
#include "game/play/play_nodes.h"

namespace {

constexpr int kTextOver = 142;
constexpr float kGlowScale = 0.9f;

}  // namespace

LevelPassIcon* LevelPassIcon::create() { return engine::createAutoreleased<LevelPassIcon>(); }

// The observer's callback captures this, so it has to be removed before the icon is gone; a later
// notification would otherwise call into a destroyed object.
LevelPassIcon::~LevelPassIcon() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

void LevelPassIcon::bindNode(engine::Node* holderNode, engine::Node* parent) {
  holder = holderNode;
  if (parent) parent->addChild(this, 0, "LevelPassIcon");
  if (auto* button = dynamic_cast<engine::ui::Widget*>(findNamedNode(holder.get(), "Button_level_pass")))
    button->addTouchEventListener([this](engine::Ref* s, engine::ui::TouchEventType t) { onTouch(s, t); });
  const std::string glowFile = "att_online/att_solution/Cross_light_icon/Cross_light_icon";
  if (holder)
    if (engine::SkeletonAnimation* glow =
            engine::SkeletonAnimation::createWithFile(glowFile + ".skel", glowFile + ".atlas", kGlowScale)) {
      glow->setAnimation(0, "animation", true);
      holder->addChild(glow);
    }
  engine::NotificationCenter::getInstance()->addObserver(this, kNotificationUpdateFarmPassIcon,
                                                         [this](engine::Ref*) { refresh(); });
  // Draws the current state at once, since the observer runs only when a notification is posted.
  refresh();
}

void LevelPassIcon::refresh() {
  if (!holder) return;
  holder->setVisible(LayerLevelPass::shouldAutoShow());
  const bool over = LayerLevelPass::isSeasonOver();
  // A progress of 7 gives the text 7/10 and a bar at 70 percent. Once the season is over, the step
  // counts as full and a fixed text replaces the numbers. The 10 in the text and the factor 10 for
  // the bar both rely on steps of ten levels, so they have to change along with kStepLevels.
  const int x = over ? LayerLevelPass::kStepLevels : LayerLevelPass::progressInStep();
  if (auto* text = dynamic_cast<engine::ui::Text*>(findNamedNode(holder.get(), "Text_progress")))
    setFittedText(text, over ? getStringById(kTextOver) : std::to_string(x) + "/10");
  if (auto* bar = dynamic_cast<engine::ui::LoadingBar*>(findNamedNode(holder.get(), "LoadingBar_progress")))
    bar->setPercent(static_cast<float>(x * 10));
  const int claimable = LayerLevelPass::countClaimablePassRewards();
  if (engine::Node* badge = findNamedNode(holder.get(), "Node_badge")) {
    badge->setVisible(claimable > 0);
    if (auto* text = badge->getChildByName<engine::ui::Text>("Text")) text->setString(std::to_string(claimable));
  }
  // The dot follows its own query and not the count on the badge.
  if (engine::Node* dot = findNamedNode(holder.get(), "Sprite_red_dot"))
    dot->setVisible(LayerLevelPass::hasUnclaimedPassReward(false));
}

void LevelPassIcon::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type)) return;
  playSound("bd_she_profile", false);
  SceneHome::showEventLayer(LayerKindLevelPass);
}
