// The drop board in play: the drop button and its payment, the fall, the
// landing rules (landing rectangles at contacts, the cup under the centre
// hole, a ball come to rest, a stalled fall), leaving, and coin packs.
#include <array>
#include <string>

#include "engine/actions/actions.h"
#include "engine/core/camera.h"
#include "engine/core/director.h"
#include "engine/core/notification_center.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_world.h"
#include "engine/system/key_value_store.h"
#include "engine/system/log.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/game_flags.h"
#include "game/core/layer_message_popup.h"
#include "game/core/name_table.h"
#include "game/core/settings.h"
#include "game/core/sound.h"
#include "game/home/item_coins.h"
#include "game/home/scene_home.h"
#include "game/minigames/scene_jackpot_drop.h"
#include "game/shop/layer_coin_store.h"

namespace {

// Used both for a button held down and for one switched off by setButtonOn, so the two states look
// the same on the board.
constexpr engine::Color3B kPressTint{180, 180, 180};
// The camera moves this far down its z axis from cameraStart over kCameraSeconds. It is still
// moving when the fall begins at 0.3 s.
constexpr float kCameraApproach = 300;
constexpr float kCameraSeconds = 1.5f;
constexpr float kFallDelay = 0.3f;
constexpr const char* kDropParticles = "independent/cd_lin_door.plist";
constexpr float kEffectScale = 2;
constexpr int kEffectZ = 100;
constexpr float kPackCheckSeconds = 1;
constexpr int kSlotCoinStore = 2959;
constexpr int kPins = 42;
// The ball's own tag is 0. Tags 1 to 42 are pins with a light and a sound on contact; 43 to 49
// give the sound only.
constexpr int kLastSolidTag = 49;

// The centre hole, in play-field points, and the cup's fall times.
constexpr float kHoleLeft = 53;
constexpr float kHoleRight = 78;
// Only an upper limit: a ball at y -380 in one frame and -410 in the next is still caught, then
// put back to kHoleCatch.
constexpr float kHoleTop = -395;
constexpr engine::Vec2 kHoleCatch{65, -395};
constexpr engine::Vec2 kHoleBottom{65, -595};
constexpr float kQuickFall = 0.3f;
constexpr float kSlowFall = 0.64f;
// Slot 4 has no rectangle in kLandingRects; checkCup grants it when the ball enters the centre
// hole.
constexpr int kCentreSlot = 4;

// Landing rectangles in world points (lower-left corner, 32 × 32), tested in this order.
struct LandingRect {
  int slot;
  float x;
  float y;
};
constexpr std::array<LandingRect, 8> kLandingRects{{{0, 207, 599},
                                                    {1, 241, 559},
                                                    {2, 273.69f, 538.45f},
                                                    {3, 307.91f, 526.87f},
                                                    {5, 379.85f, 526.87f},
                                                    {6, 413.85f, 538.45f},
                                                    {7, 447, 559},
                                                    {8, 480.16f, 599}}};
constexpr float kLandingSize = 32;
// Added to each rectangle's y on a tall screen: slot 0 then spans y 679 to 711 instead of 599 to
// 631.
constexpr float kTallLift = 80;

constexpr const char* kCoinPackLayout = "menu_lantern/PurpleColors_list_http.csb";
constexpr int kPackPopupZ = 10;

}  // namespace

// A sender that is null or not a node skips the tint, but its release still returns true. Callers
// test busy first, so a press on a busy board doesn't get here.
bool SceneJackpotDrop::boardPress(engine::Ref* sender, engine::ui::TouchEventType type) {
  auto* node = dynamic_cast<engine::Node*>(sender);
  if (type == engine::ui::TouchEventType::BEGAN && node != nullptr) node->setColor(kPressTint);
  if ((type == engine::ui::TouchEventType::ENDED || type == engine::ui::TouchEventType::CANCELED) && node != nullptr)
    node->setColor(engine::Color3B::WHITE);
  return type == engine::ui::TouchEventType::ENDED;
}

// Does nothing without a parent or when the particle file can't be loaded, so callers need no
// checks of their own.
void SceneJackpotDrop::playEffect(engine::Node* parent, const char* file, const engine::Vec2& at, float scale, int z) {
  if (parent == nullptr) return;
  engine::ParticleSystem* p = engine::ParticleSystem::create(file);
  if (p == nullptr) return;
  p->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
  p->setPosition(at);
  p->setScale(scale);
  p->setAutoRemoveOnFinish(true);
  parent->addChild(p, z);
}

void SceneJackpotDrop::setButtonOn(engine::ui::Widget* button, bool on) {
  if (button == nullptr) return;
  button->setColor(on ? engine::Color3B::WHITE : kPressTint);
  button->setEnabled(on);
}

// Starts a drop but takes no payment; startFall pays after kFallDelay. With no free drop and 3499
// coins the press asks for the coin store, with exactly 3500 it starts a drop.
void SceneJackpotDrop::onDropButton(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (busy || !boardPress(sender, type)) return;
  granted = false;
  cupHandled = false;
  if (getFreeDrops() > 0 || ItemCoins::getCoins() >= kDropPrice) {
    if (camera != nullptr) {
      const engine::Vec3 near{cameraStart.x, cameraStart.y, cameraStart.z - kCameraApproach};
      camera->runAction(engine::MoveTo::create(kCameraSeconds, near));
    }
    // Set at once, not when the fall starts: a second press within the 0.3 s delay would otherwise
    // queue another startFall and could pay twice.
    busy = true;
    playSound("bd_dis_fan", false);
    setButtonOn(dropButton.get(), false);
    if (ball) playEffect(field.get(), kDropParticles, ball->getPosition(), kEffectScale, kEffectZ);
  } else {
    engine::NotificationCenter::getInstance()->postNotification(kNotificationShowCoinsStore);
  }
  if (ballBody != nullptr) {
    ballBody->setRestitution(1.1f);
    ballBody->setRotationEnable(true);
    ballBody->setVelocity(engine::Vec2::ZERO);
    ballBody->setAngularVelocity(0);
  }
  runAction(engine::Sequence::create(engine::DelayTime::create(kFallDelay),
                                     engine::CallFunc::create([this] { startFall(); })));
}

// Pays and turns gravity on in the same step, so a charged drop always has a ball body that can
// fall. A free drop is used before coins.
void SceneJackpotDrop::startFall() {
  const int freeDrops = getFreeDrops();
  // Checked again because the press only looked at the balance, which may have changed during the
  // delay.
  const bool canPay = freeDrops >= 1 || ItemCoins::getCoins() >= kDropPrice;
  if (ballBody == nullptr || !canPay) {
    // No fall starts: nothing is charged, and a board the press made busy
    // goes back to idle rather than waiting for a landing that cannot come.
    if (busy) {
      if (ballBody == nullptr)
        ENGINE_LOG_WARN("jackpot: no ball to drop; the drop is not charged");
      else
        ENGINE_LOG_WARN("jackpot: the drop's price is gone by the fall; no fall starts");
      endDropWithoutPrize();
    }
  } else if (freeDrops >= 1) {
    ballBody->setGravityEnable(true);
    if (coinPriceNode) coinPriceNode->setVisible(true);
    if (freeDropNode) freeDropNode->setVisible(false);
    setButtonOn(dropButton.get(), false);
    setButtonOn(closeButton.get(), false);
    // freeDrops still holds the count before payment. With 2 owned, 1 is left and the free drop
    // sign stays; with 1 owned, none is left and the coin price set visible above remains.
    if (freeDrops - 1 > 0) {
      if (coinPriceNode) coinPriceNode->setVisible(false);
      if (freeDropNode) freeDropNode->setVisible(true);
    }
    // The payment and the mark of a drop under way land together, so a stop mid-fall refunds it.
    engine::KeyValueStore::getInstance()->transaction([] {
      addJackpotFreeDrops(-1);
      setIntSetting(kJackpotDropPaidKey, kDropPaidFree);
    });
    setNodeText(freeDropLabel.get(), std::to_string(freeDrops - 1));
    falling = true;
  } else if (ItemCoins::getCoins() >= kDropPrice) {
    engine::KeyValueStore::getInstance()->transaction([] {
      ItemCoins::addCoins(-kDropPrice);
      setIntSetting(kJackpotDropPaidKey, kDropPaidCoins);
    });
    ballBody->setGravityEnable(true);
    setButtonOn(dropButton.get(), false);
    setButtonOn(closeButton.get(), false);
    falling = true;
  }
  // Both timers must start from zero for each fall, or time left from the previous one would bring
  // the stall limit forward.
  fallSeconds = 0;
  restSeconds = 0;
  // Pins lit by the previous ball go dark; onContact lights them again by the same names, dot_1 to
  // dot_42.
  if (pinLights) {
    for (int k = 1; k <= kPins; ++k) {
      if (engine::Node* light = pinLights->getChildByName("dot_" + std::to_string(k))) light->setVisible(false);
    }
  }
}

// checkCup runs before lastCupX is stored, so it compares the cup with its position one frame
// earlier. Storing first would make the two equal and lose the cup's direction.
void SceneJackpotDrop::update(float dt) {
  engine::Layer::update(dt);
  purchaseTimer += dt;
  if (purchaseTimer >= kPackCheckSeconds) {
    deliverPendingCoinPacks();
    purchaseTimer = 0;
  }
  checkCup();
  checkStalledFall(dt);
  if (cup) lastCupX = cup->getPositionX();
}

void SceneJackpotDrop::checkCup() {
  // cupHandled lets one drop enter the hole once; onDropButton clears it for the next. Without it
  // each frame below the edge would start another move and another prize.
  if (!ball || !cup || cupHandled) return;
  const engine::Vec2 at = ball->getPosition();
  if (!(at.x > kHoleLeft && at.x < kHoleRight && at.y <= kHoleTop)) return;
  const float cupX = cup->getPositionX();
  cupHandled = true;
  // Ends the stall check, so the timeout can't refund a drop whose centre prize is already on its
  // way.
  falling = false;
  if (ballBody != nullptr) {
    ballBody->setGravityEnable(false);
    ballBody->setVelocity(engine::Vec2::ZERO);
    ballBody->setAngularVelocity(0);
  }
  ball->setPosition(kHoleCatch);
  // The ball drops into the cup sooner when the cup comes towards the hole.
  float fall = kQuickFall;
  if (cupX < kHoleCatch.x) {
    // Compares with the last frame: a cup at 30 that was at 28 moves towards the hole and gives
    // 0.64 s, while one that was at 32 moves away and gives 0.3 s. A cup standing still in range
    // counts as approaching.
    if (!(cupX < lastCupX) && cupX > -20 && cupX < 46) fall = kSlowFall;
  } else if (!(cupX > lastCupX) && cupX > 64 && cupX < 130) {
    fall = kSlowFall;
  }
  ball->runAction(engine::MoveTo::create(fall, kHoleBottom));
  // Waits as long as the ball's move, so the prize comes when the ball reaches the bottom.
  runAction(engine::Sequence::create(engine::DelayTime::create(fall),
                                     engine::CallFunc::create([this] { grantJackpotPrize(kCentreSlot); })));
}

void SceneJackpotDrop::checkStalledFall(float dt) {
  if (!falling || granted || ballBody == nullptr) return;
  fallSeconds += dt;
  // One step at kRestSpeed or faster sets the rest time back to 0, so only an unbroken second of
  // rest counts. A ball resting outside the slots keeps waiting until the 20 s limit.
  restSeconds = ballBody->getVelocity().length() < kRestSpeed ? restSeconds + dt : 0;
  // A ball at rest in a slot wins it even though no new contact comes.
  if (restSeconds >= kRestSeconds) landIfInSlot();
  // granted is read again because landIfInSlot may just have paid a prize; going on would refund a
  // drop that had won.
  if (granted || fallSeconds <= kLongestFall) return;
  ENGINE_LOG_WARN("jackpot: the ball found no slot in %.0f s; it goes back and the drop is refunded", kLongestFall);
  refundUnlandedDrop();
  endDropWithoutPrize();
}

void SceneJackpotDrop::endDropWithoutPrize() {
  falling = false;
  resetAfterPrize();
  showPrice();
  if (camera != nullptr) {
    // After a failed start the 1.5 s approach is still running, and two moves would pull the
    // camera at once.
    camera->stopAllActions();
    camera->runAction(engine::MoveTo::create(kCameraBackSeconds, cameraStart));
  }
}

// Edges count as inside. On a normal screen (250, 570) lies in slot 1, which spans x 241 to 273
// and y 559 to 591; on a tall one the same point gives -1. The rectangles don't overlap in x, so
// at most one matches.
int SceneJackpotDrop::landingSlotAt(const engine::Vec2& worldPoint) {
  const float lift = isTallScreen() ? kTallLift : 0;
  for (const LandingRect& r : kLandingRects) {
    const float y = r.y + lift;
    if (worldPoint.x >= r.x && worldPoint.x <= r.x + kLandingSize && worldPoint.y >= y &&
        worldPoint.y <= y + kLandingSize)
      return r.slot;
  }
  return -1;
}

void SceneJackpotDrop::landIfInSlot() {
  // Contacts can go on after a landing, so a drop already granted or a result on show must not pay
  // again.
  if (!ball || granted || (resultPanel && resultPanel->isVisible())) return;
  // The node, not the solver: a ball put somewhere by code counts where it was put.
  const int slot = landingSlotAt(ball->convertToWorldSpaceAR(engine::Vec2::ZERO));
  if (slot < 0) return;
  playSound("bd_por_seal", false);
  grantJackpotPrize(slot);
}

bool SceneJackpotDrop::onContact(const engine::PhysicsContact& contact) {
  const int a = contact.bodyA != nullptr ? contact.bodyA->getTag() : engine::kInvalidTag;
  const int b = contact.bodyB != nullptr ? contact.bodyB->getTag() : engine::kInvalidTag;
  // Finds what the ball touched, whichever body comes first. Without the ball, or with a missing
  // body, it stays kInvalidTag or takes that value.
  const int other = a == 0 ? b : (b == 0 ? a : engine::kInvalidTag);
  if (other >= 1 && other <= kPins && pinLights) {
    if (engine::Node* light = pinLights->getChildByName("dot_" + std::to_string(other))) light->setVisible(true);
  }
  if (other >= 1 && other <= kLastSolidTag) playSound("bd_dus_platform", false);
  landIfInSlot();
  return true;
}

void SceneJackpotDrop::onCloseButton(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (busy || !boardPress(sender, type)) return;
  playSound("bd_bla_object", false);
  // Stops the frame checks and the coin pack delivery before the board is left.
  unscheduleUpdate();
  SceneHome::returnToHome(EnterFromMiniGame);
}

void SceneJackpotDrop::openCoinStore(engine::Ref*) {
  if (busy) return;
  if (LayerCoinStore* store = LayerCoinStore::create()) addChild(store, 1, getNameById(kSlotCoinStore));
}

// Delivers at most one pack per call. With two waiting, the second comes at the next check about a
// second later, so each gets its own popup. Pack numbers start at 1, coinsCount at 0.
void SceneJackpotDrop::deliverPendingCoinPacks() {
  for (int pack = 1; pack <= LayerCoinStore::kPacks; ++pack) {
    const int coins = LayerCoinStore::coinsCount[static_cast<std::size_t>(pack - 1)];
    if (!LayerCoinStore::takePendingPurchase(pack, [coins] { ItemCoins::addCoins(coins); })) continue;
    if (LayerMessagePopup* popup = LayerMessagePopup::create()) {
      addChild(popup, kPackPopupZ);
      popup->init(kCoinPackLayout, 17, 0, 3, 1);
      if (engine::ui::Text* body = popup->getMessageText()) {
        body->setString(std::to_string(coins));
        body->setScale(1.0f);
      }
    }
    return;
  }
}

void SceneJackpotDrop::placeBall(const engine::Vec2& fieldPoint) {
  // The body follows the node at the next step.
  if (ball) ball->setPosition(fieldPoint);
}

void SceneJackpotDrop::injectContact(int tagA, int tagB) {
  if (world == nullptr) {
    ENGINE_LOG_WARN("jackpot: no physics world to inject a contact into");
    return;
  }
  // Goes through the world rather than calling onContact directly, so the listener's registration
  // is exercised too.
  world->injectContactBegin(world->findBodyByTag(tagA), world->findBodyByTag(tagB));
}
