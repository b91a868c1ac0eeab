// The jackpot's prizes: the ten-slot prize table, the result panel with its
// effects, the reset for the next drop, and the board's two free-drop
// sources of its own, the rewarded video and the guest meter.
#include <array>
#include <cmath>
#include <string>

#include "engine/actions/actions.h"
#include "engine/core/camera.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics_body.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/sprites/sprite.h"
#include "engine/system/key_value_store.h"
#include "engine/system/log.h"
#include "engine/system/random.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/progress_to.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/game_clock.h"
#include "game/core/game_flags.h"
#include "game/core/localized_text.h"
#include "game/core/node_video_watcher.h"
#include "game/core/settings.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/home/item_coins.h"
#include "game/home/item_store.h"
#include "game/home/layer_lives.h"
#include "game/minigames/scene_jackpot_drop.h"

namespace {

// The game's shared rand() sequence.
int nextRand() { return engine::Random::next(); }

// What a slot pays: an item, coins, or seconds of unlimited lives; a drawn slot
// picks one of four boosters; slot 9 is a free drop.
enum class Pay { Item, Coins, Lives, Drawn, FreeDrop };
// icon counts from 1: payPrize shows prizeIcons[icon - 1], so icon 5 is index 4. A drawn slot
// holds 0 here, which has no node, and gets its real icon from kDrawnPrizes before the lookup.
struct Prize {
  int icon;
  Pay pay;
  int amount;  // the item id, the coins or the seconds
};
// Indexed by the slot number passed to grantJackpotPrize, so the order of the rows decides which
// slot pays what. Slot 1 gives 7200 seconds, two hours of unlimited lives, and slot 7 gives 1800,
// half an hour.
constexpr std::array<Prize, 10> kPrizes{{{1, Pay::Item, 3},
                                         {2, Pay::Lives, 7200},
                                         {3, Pay::Coins, 2800},
                                         {0, Pay::Drawn, 0},
                                         {5, Pay::Item, 1},
                                         {0, Pay::Drawn, 0},
                                         {3, Pay::Coins, 2800},
                                         {8, Pay::Lives, 1800},
                                         {9, Pay::Item, 2},
                                         {4, Pay::FreeDrop, 1}}};
// The drawn slots: rand() mod 4 picks the icon and the booster.
constexpr std::array<std::array<int, 2>, 4> kDrawnPrizes{{{1, 3}, {10, 4}, {11, 5}, {12, 6}}};
// Also the last valid slot: grantJackpotPrize uses it as the upper bound of its range check, so a
// longer table needs that check changed too.
constexpr int kFreeDropSlot = 9;
constexpr int kCentreSlot = 4;

constexpr const char* kGrantParticles = "independent/cd_sos_neighbour.plist";
constexpr int kEffectZ = 100;
// Seconds between adding the free drop and refreshing its label. The count itself changes at once,
// and resetAfterPrize may switch the price nodes earlier, about 1.6 seconds in.
constexpr float kFreeDropRefreshDelay = 3;
constexpr engine::Vec2 kResultLabelFrom{29.45f, 646.82f};
constexpr engine::Vec2 kResultLabelTo{29.45f, 466.82f};
constexpr float kTallLift = 160;  // the fireworks' rise on a tall screen

constexpr engine::Color3B kOffTint{150, 150, 150};

// The guest meter.
constexpr int kSlotGuestPanel = 950;
constexpr int kSlotGuestButton = 3404;
constexpr int kSlotGuestName = 3408;
constexpr int kSlotMeter = 3410;
constexpr int kSlotMeterBar = 3411;
constexpr int kSlotGuestTextA = 3405;
constexpr int kSlotGuestTextB = 3406;
constexpr int kSlotGuestTextC = 450;
constexpr int kSlotPicture = 3412;
constexpr int kSlotPlaceholder = 3413;
constexpr int kGuests = 30;
// What each guest press adds to the meter, in the units of kGuestFull. The number of entries has
// to agree with onGuestButton, where the fourth press pays.
constexpr std::array<int, 4> kGuestSteps{50, 50, 45, 54};
constexpr double kGuestFull = 198;
// Seconds that must pass between two guest presses: three hours.
constexpr int kGuestSpacing = 10800;
constexpr float kMeterRunDown = 2.5f;
constexpr float kGuestPictureScale = 1.2f;
constexpr std::array<const char*, 3> kGuestPictures{"terrible/guest_1.png", "terrible/guest_2.png",
                                                    "terrible/guest_3.png"};

// The video for a free drop.
constexpr int kSlotVideoBox = 3439;
constexpr int kSlotVideoButton = 3440;
constexpr int kSlotVideoLabel = 3441;
constexpr int kSlotVideoButtonLabel = 3442;
constexpr const char* kVideoSkeleton = "att_online/att_html/ADvideo.skel";
constexpr const char* kVideoAtlas = "att_online/att_html/ADvideo.atlas";
constexpr float kVideoSkeletonScale = 0.7f;
constexpr engine::Vec2 kVideoSkeletonAt{92, 18};

// Confetti.
constexpr const char* kConfettiPicture = "terrible/yipp_vertex.png";
constexpr int kConfettiPairs = 70;
// playConfetti picks with i % 6, so that divisor has to follow the size of this table.
constexpr std::array<engine::Color3B, 6> kConfettiColours{
    {{158, 234, 63}, {70, 128, 236}, {235, 208, 67}, {244, 68, 115}, {236, 126, 67}, {66, 235, 154}}};

// dynamic_cast on a pointer gives null when the node found is of another type than T, so callers
// have to allow for null.
template <typename T>
T* slotChild(const engine::Node* parent, int slot) {
  return dynamic_cast<T*>(childBySlot(parent, slot));
}

// Tints as well as disables, so a button that cannot be pressed also looks it. Null is accepted
// and ignored.
void setOn(engine::ui::Widget* button, bool on) {
  if (button == nullptr) return;
  button->setColor(on ? engine::Color3B::WHITE : kOffTint);
  button->setEnabled(on);
}

// The two waits add up: popIn(1.2f, 0.41667f) shows the node after about 1.62 seconds, then
// overshoots to 1.3 and settles at 1.0 within 0.36 seconds. Callers must hide and shrink the node
// first.
engine::FiniteTimeAction* popIn(float wait, float waitMore) {
  return engine::Sequence::create(engine::DelayTime::create(wait), engine::DelayTime::create(waitMore),
                                  engine::Show::create(), engine::ScaleTo::create(0.18f, 1.3f),
                                  engine::ScaleTo::create(0.18f, 1.0f));
}

}  // namespace

// Turns the sum of the first entries into a percentage: two steps give 100 / 198, about 50.5, and
// three give 145 / 198, about 73.2. The loop also stops at the end of the table, so a larger count
// reads no further, and zero or less gives 0.
double SceneJackpotDrop::guestPercent(int steps) {
  int sum = 0;
  for (int i = 0; i < steps && i < static_cast<int>(kGuestSteps.size()); ++i)
    sum += kGuestSteps[static_cast<std::size_t>(i)];
  // kGuestFull is a double, which keeps this from being an integer division that would give 0 for
  // a part-filled meter.
  return sum / kGuestFull * 100.0;
}

// Pays the slot's prize and starts the pop-in of its icon. The slot is not checked here, so
// grantJackpotPrize must have done that; it makes this call inside its transaction.
void SceneJackpotDrop::payPrize(int slot) {
  const Prize& prize = kPrizes[static_cast<std::size_t>(slot)];
  int icon = prize.icon;
  switch (prize.pay) {
    case Pay::Item: ItemStore::addItemFromReward(prize.amount, 1); break;
    case Pay::Coins: ItemCoins::addCoins(prize.amount); break;
    case Pay::Lives: LayerLives::addUnlimitedLivesTime(prize.amount); break;
    case Pay::Drawn: {
      // One draw decides both the icon and the booster, so the two cannot disagree: a remainder of
      // 2 gives icon 11 and item 5.
      const auto& drawn = kDrawnPrizes[static_cast<std::size_t>(nextRand() % 4)];
      icon = drawn[0];
      ItemStore::addItemFromReward(drawn[1], 1);
      break;
    }
    case Pay::FreeDrop:
      addJackpotFreeDrops(1);
      // The count is read again when the delay ends, so a free drop gained or used in the meantime
      // is included in the text.
      runAction(
          engine::Sequence::create(engine::DelayTime::create(kFreeDropRefreshDelay), engine::CallFunc::create([this] {
                                     const int freeDrops = getFreeDrops();
                                     setNodeText(freeDropLabel.get(), std::to_string(freeDrops));
                                     if (coinPriceNode) coinPriceNode->setVisible(freeDrops < 1);
                                     if (freeDropNode) freeDropNode->setVisible(freeDrops >= 1);
                                   })));
      break;
  }
  // An empty icon entry only loses the picture, since the prize has already been paid above.
  if (engine::Node* shown = prizeIcons[static_cast<std::size_t>(icon - 1)].get()) {
    shown->setVisible(true);
    popPrizeIcon(icon - 1);
  }
}

// Stops the ball, books the prize, starts the effects and schedules resetAfterPrize, which hands
// the board back; busy stays set until then. A slot outside 0 to 9 is logged and changes nothing.
void SceneJackpotDrop::grantJackpotPrize(int slot) {
  if (slot < 0 || slot > kFreeDropSlot) {
    ENGINE_LOG_WARN("jackpot: no prize slot %d", slot);
    return;
  }
  granted = true;
  falling = false;
  if (!busy) {
    // A grant outside a drop (the video, the guest meter) holds the board until
    // its reset, so that no drop starts and is reset mid-fall.
    busy = true;
    setButtonOn(dropButton.get(), false);
  }
  if (ballBody != nullptr) {
    if (slot == kCentreSlot) ballBody->setAngularVelocity(0);
    ballBody->setVelocity(engine::Vec2::ZERO);
  }
  if (slot == kCentreSlot && ball) ball->setVisible(false);
  // Clears an icon left showing by an earlier prize before payPrize brings up the new one.
  for (const auto& icon : prizeIcons) {
    if (icon) icon->setVisible(false);
  }
  if (ball) playEffect(field.get(), kGrantParticles, ball->getPosition(), 2, kEffectZ);
  // The prize and the end of the drop's mark land together.
  engine::KeyValueStore::getInstance()->transaction([this, slot] {
    payPrize(slot);
    if (getIntSetting(kJackpotDropPaidKey, kDropNotPaid) != kDropNotPaid)
      setIntSetting(kJackpotDropPaidKey, kDropNotPaid);
  });

  // The light appears after about 1.53 seconds, just before the prize icon at about 1.62 and the
  // ring at about 1.72.
  if (resultLight) {
    resultLight->setVisible(false);
    resultLight->setScale(0.1f);
    resultLight->runAction(engine::Sequence::create(engine::DelayTime::create(1), engine::DelayTime::create(0.53333f),
                                                    engine::Show::create(), engine::ScaleTo::create(0.1f, 1),
                                                    engine::RotateBy::create(4, 720)));
  }
  if (resultRing) {
    resultRing->setVisible(false);
    resultRing->setScale(0.1f);
    resultRing->runAction(popIn(1.3f, 0.41667f));
  }
  // The label appears after about 1.42 seconds at five times its size, shrinks to 0.6 while its y
  // drops by 180, then grows to 1. The FadeOut of 0 seconds removes it at once, about 2.5 seconds
  // in, which is why the next grant needs the FadeIn.
  if (resultLabel) {
    resultLabel->setVisible(false);
    resultLabel->setScale(5);
    resultLabel->setPosition(kResultLabelFrom);
    resultLabel->runAction(engine::Sequence::create(
        engine::DelayTime::create(1), engine::DelayTime::create(0.41667f), engine::Show::create(),
        engine::Spawn::create(engine::FadeIn::create(0.25f), engine::ScaleTo::create(0.41667f, 0.6f),
                              engine::MoveTo::create(0.41667f, kResultLabelTo)),
        engine::ScaleTo::create(0.16667f, 1), engine::DelayTime::create(0.5f), engine::FadeOut::create(0)));
  }
  if (!resultPanel) {
    // Without the panel the reset still comes at its time.
    runAction(engine::Sequence::create(engine::DelayTime::create(kResetAfterGrant),
                                       engine::CallFunc::create([this] { resetAfterPrize(); })));
    return;
  }
  // The last 1.5 seconds of an earlier show run after its reset, when a new grant is already
  // possible. Left running, they would fade out and hide the panel in the middle of this show.
  resultPanel->stopAllActions();
  // In seconds from the grant: fireworks at 0.5, panel, confetti and camera at 1.0, reset at 1.6,
  // fade-out from 2.6, hidden at 3.1. The reset hangs on this sequence, so stopping the panel's
  // actions before 1.6 would leave the board busy.
  resultPanel->runAction(engine::Sequence::create(
      engine::Hide::create(), engine::DelayTime::create(0.5f), engine::CallFunc::create([this] { playFireworks(); }),
      engine::DelayTime::create(0.5f), engine::CallFunc::create([this] {
        resultPanel->setVisible(true);
        playSound("bd_cri_raw", false);
        playConfetti();
        if (camera != nullptr) {
          // The approach of a short fall may still run: the way back replaces it.
          camera->stopAllActions();
          camera->runAction(engine::MoveTo::create(kCameraBackSeconds, cameraStart));
        }
      }),
      engine::FadeIn::create(0.5f), engine::DelayTime::create(0.1f), engine::CallFunc::create([this] {
        // The button is enabled only together with the reset, because onResultPanelTouch ignores
        // presses while busy is set.
        resetAfterPrize();
        if (resultButton) resultButton->setEnabled(true);
      }),
      engine::DelayTime::create(1), engine::FadeOut::create(0.5f), engine::Hide::create()));
}

// Takes an index that counts from 0, unlike Prize::icon. Hiding and shrinking the node gives popIn
// the start it needs.
void SceneJackpotDrop::popPrizeIcon(int iconIndex) {
  if (iconIndex < 0 || iconIndex >= static_cast<int>(prizeIcons.size())) return;
  engine::Node* icon = prizeIcons[static_cast<std::size_t>(iconIndex)].get();
  if (icon == nullptr) return;
  icon->setVisible(false);
  icon->setScale(0.1f);
  icon->runAction(popIn(1.2f, 0.41667f));
}

// The effects sit 160 to either side of x 360. On a tall screen all four rise by the same lift, so
// the lower two go from y 60 to 220.
void SceneJackpotDrop::playFireworks() {
  const float lift = isTallScreen() ? kTallLift : 0;
  playEffect(this, "independent/cd_all_vertex.plist", {200, 360 + lift}, 3.2f, 0);
  playEffect(this, "independent/cd_all_vertex.plist", {520, 360 + lift}, 3.2f, 0);
  playEffect(this, "independent/cd_ski_long.plist", {200, 60 + lift}, 1, 0);
  playEffect(this, "independent/cd_ski_long.plist", {520, 60 + lift}, 1, 0);
}

// Both pieces of a pair share one toss, spin and drift, while scale and starting rotation are
// drawn for each. One goes into the scene and the other into confettiBox, or also into the scene
// if there is no box. The draws come from the shared rand() sequence, so adding or removing one
// changes the numbers that later callers get.
void SceneJackpotDrop::playConfetti() {
  playSound("bd_hea_fossil", false);
  for (int i = 0; i < kConfettiPairs; ++i) {
    std::array<engine::Sprite*, 2> pieces{engine::Sprite::create(kConfettiPicture),
                                          engine::Sprite::create(kConfettiPicture)};
    // Tested before either piece is added, so a missing picture leaves no single piece behind in
    // the scene.
    if (pieces[0] == nullptr || pieces[1] == nullptr) {
      ENGINE_LOG_WARN("jackpot: no confetti picture %s", kConfettiPicture);
      return;
    }
    addChild(pieces[0]);
    if (confettiBox)
      confettiBox->addChild(pieces[1]);
    else
      addChild(pieces[1]);
    for (engine::Sprite* piece : pieces) {
      piece->setPosition(0, 200);
      const float sx = static_cast<float>(nextRand() % 20) / 100.0f + 0.3f;
      const float sy = static_cast<float>(nextRand() % 20) / 100.0f + 0.3f;
      piece->setScale(sx, sy);
      piece->setRotation(static_cast<float>(nextRand() % 360));
      piece->setVisible(false);
      piece->setColor(kConfettiColours[static_cast<std::size_t>(i % 6)]);
    }
    // The reach d starts at 0 to 899. Of the 100 values of u, 0 to 4 multiply it by 5 and 5 to 9
    // by 2, so about one pair in ten can fly much further, up to 4495.
    int d = nextRand() % 900;
    const int u = nextRand() % 100;
    if (u <= 4)
      d *= 5;
    else if (u < 10)
      d *= 2;
    const int j = nextRand();
    // About nine in ten angles fall within 25 to 64 degrees, the rest within 20 to 69. j is drawn
    // before the test, so the rarer case uses three draws and the common one two.
    const int a = nextRand() % 100 > 9 ? j % 40 + 25 : nextRand() % 50 + 20;
    const double radians = a * 3.14159265358979 / 180.0;
    // The angle is measured from the vertical, hence sine for x and cosine for y: d = 450 and a =
    // 30 give a toss of about (225, 390).
    const engine::Vec2 toss{static_cast<float>(d * std::sin(radians)), static_cast<float>(d * std::cos(radians))};
    // A longer toss also takes longer: d = 450 gives 0.35 seconds plus a random 0 to 0.09.
    const float q = static_cast<float>(d * 0.7 / 900.0 + (nextRand() % 10) * 0.01);
    const float spin = static_cast<float>(nextRand() % 720 - 360);
    // The sideways drift grows with the reach: for d = 450 it lies between -50 and 49.5, while the
    // fall is always 1000.
    const engine::Vec2 drift{static_cast<float>(d / 900.0 * (nextRand() % 200 - 100)), -1000.0f};
    const float tumbleX = static_cast<float>(nextRand() % 3600 - 1800);
    const float tumbleY = static_cast<float>(nextRand() % 3600 - 1800);
    const engine::Vec3 tumble{tumbleX, tumbleY, static_cast<float>(nextRand() % 3600 - 1800)};
    for (engine::Sprite* piece : pieces) {
      // RemoveSelf closes the sequence, so the pieces leave their parent about five seconds after
      // the toss and repeated bursts do not pile up sprites.
      piece->runAction(engine::Sequence::create(
          engine::DelayTime::create(0.05f), engine::Show::create(),
          engine::Spawn::create(engine::EaseCubicOut::create(engine::MoveBy::create(q, toss)),
                                engine::RotateBy::create(q, spin)),
          engine::Spawn::create(engine::EaseSineIn::create(engine::MoveBy::create(5, drift)),
                                engine::RotateBy::create(5, tumble), engine::FadeOut::create(5)),
          engine::RemoveSelf::create()));
    }
  }
}

// Puts the ball back at its start and frees the board for the next drop. It is called from the
// panel's sequence, or from the scene's own delay when there is no panel.
void SceneJackpotDrop::resetAfterPrize() {
  falling = false;
  if (ballBody != nullptr) {
    // With gravity left on, the ball would start to fall from its starting place before the next
    // drop.
    ballBody->setGravityEnable(false);
    ballBody->setAngularVelocity(0);
    ballBody->setVelocity(engine::Vec2::ZERO);
  }
  if (ball) {
    ball->stopAllActions();
    ball->setVisible(true);
    ball->setPosition(kBallStartX, kBallStartY);
    ball->setRotation(0);
  }
  setButtonOn(dropButton.get(), true);
  setButtonOn(closeButton.get(), true);
  busy = false;
  // Only the switch to the free-drop display is made here; with no free drop left, both nodes stay
  // as they are.
  if (getFreeDrops() >= 1) {
    if (coinPriceNode) coinPriceNode->setVisible(false);
    if (freeDropNode) freeDropNode->setVisible(true);
  }
}

// Lets a tap close the panel before its sequence does. The busy test holds taps off until the
// reset has run, so stopping the panel's actions here cannot cancel that reset.
void SceneJackpotDrop::onResultPanelTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (busy || !boardPress(sender, type)) return;
  // Turned off at once so that a second tap cannot restart the fade; the next show enables it
  // again.
  if (resultButton) resultButton->setEnabled(false);
  if (ball) ball->setPosition(kBallStartX, kBallStartY);
  setButtonOn(dropButton.get(), true);
  setButtonOn(closeButton.get(), true);
  if (resultPanel) {
    resultPanel->stopAllActions();
    resultPanel->runAction(engine::Sequence::create(engine::FadeOut::create(0.5f), engine::Hide::create()));
  }
}

// videoButton or videoSkeleton may stay empty if its node or skeleton is not there. setVideoReady
// comes last because it works on both.
void SceneJackpotDrop::buildVideo() {
  engine::Node* box = childBySlot(panel.get(), kSlotVideoBox);
  videoButton = slotChild<engine::ui::Widget>(box, kSlotVideoButton);
  if (videoButton) {
    videoButton->addTouchEventListener([this](engine::Ref* s, engine::ui::TouchEventType t) { onVideoButton(s, t); });
  }
  if (box != nullptr) {
    if (engine::SkeletonAnimation* s = createBubbleSkeleton(kVideoSkeleton, kVideoAtlas)) {
      s->setScale(kVideoSkeletonScale);
      s->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
      s->setPosition(kVideoSkeletonAt);
      box->addChild(s);
      videoSkeleton = s;
    }
  }
  setVideoReady(NodeVideoWatcher::isReady);
}

// When no video is ready, the animation is set again without a loop and with time scale 0, which
// holds it at its start, and the button is greyed out.
void SceneJackpotDrop::setVideoReady(bool ready) {
  if (auto* skeleton = dynamic_cast<engine::SkeletonAnimation*>(videoSkeleton.get())) {
    skeleton->setAnimation(0, "animation", ready);
    skeleton->setTimeScale(ready ? 1.0f : 0.0f);
  }
  setOn(videoButton.get(), ready);
}

// Only asks for the video; the free drop is paid in onVideoWatched.
void SceneJackpotDrop::onVideoButton(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (busy || !boardPress(sender, type) || !NodeVideoWatcher::isReady) return;
  playSound("bd_she_profile", false);
  NodeVideoWatcher::requestVideo(VideoRequestJackpotDrop);
}

// The watcher's type tells which request the video was for, so one requested elsewhere pays
// nothing here. busy needs no test, as grantJackpotPrize sets it when no drop is running.
void SceneJackpotDrop::onVideoWatched(engine::Ref*) {
  if (NodeVideoWatcher::type != VideoRequestJackpotDrop) return;
  setVideoReady(NodeVideoWatcher::isReady);
  grantJackpotPrize(kFreeDropSlot);
}

void SceneJackpotDrop::buildGuestMeter() {
  engine::Node* guests = childBySlot(panel.get(), kSlotGuestPanel);
  int guest = getIntSetting(kJackpotGuestKey, -1);
  if (guest != -1) guest = readStoredCount(kJackpotGuestKey);
  // -1 stands for no guest yet. A number from 0 to 29 is then drawn and stored, so later builds
  // show the same guest.
  if (guest == -1) {
    guest = nextRand() % kGuests;
    setIntSetting(kJackpotGuestKey, guest);
  }
  setFittedText(slotChild<engine::ui::Text>(guests, kSlotGuestName), getStringById(332) + " " + std::to_string(guest));
  if (engine::Node* place = childBySlot(guests, kSlotPicture)) {
    engine::Node* placeholder = childBySlot(place, kSlotPlaceholder);
    if (placeholder != nullptr) placeholder->setVisible(false);
    // The picture follows from the guest number alone: guest 17 gives 17 % 3 = 2, the third
    // picture. It takes the position of the hidden placeholder.
    if (engine::Sprite* picture = engine::Sprite::create(kGuestPictures[static_cast<std::size_t>(guest % 3)])) {
      if (placeholder != nullptr) picture->setPosition(placeholder->getPosition());
      picture->setScale(kGuestPictureScale);
      place->addChild(picture);
    }
  }
  guestMeter = slotChild<engine::ui::LoadingBar>(childBySlot(guests, kSlotMeter), kSlotMeterBar);
  if (guestMeter) guestMeter->setPercent(static_cast<float>(guestPercent(readStoredCount(kJackpotGuestStepsKey))));
  guestButton = slotChild<engine::ui::Widget>(guests, kSlotGuestButton);
  if (guestButton) {
    guestButton->addTouchEventListener([this](engine::Ref* s, engine::ui::TouchEventType t) { onGuestButton(s, t); });
    const int last = readStoredCount(kJackpotGuestTimeKey);
    // A stored time of 0 means no press so far and leaves the button on. Otherwise it is on only
    // if at least 10800 seconds have passed since the last press.
    setOn(guestButton.get(), !(last != 0 && getNowSecs() - last < kGuestSpacing));
  }
  setLocalizedText(slotChild<engine::ui::Text>(guests, kSlotGuestTextC), 325);
}

// The video button's label is looked up under videoButton, so buildVideo has to run first.
void SceneJackpotDrop::refreshGuestAndVideoTexts() {
  engine::Node* guests = childBySlot(panel.get(), kSlotGuestPanel);
  setLocalizedTextLines(slotChild<engine::ui::Text>(guests, kSlotGuestTextB), 324, 2);
  setLocalizedTextLines(slotChild<engine::ui::Text>(guests, kSlotGuestTextA), 326, 2);
  engine::Node* box = childBySlot(panel.get(), kSlotVideoBox);
  setLocalizedTextLines(slotChild<engine::ui::Text>(box, kSlotVideoLabel), 330, 2);
  setLocalizedText(slotChild<engine::ui::Text>(videoButton.get(), kSlotVideoButtonLabel), 331);
}

// An accepted press adds one step and starts the three-hour wait. With 3 steps already stored, the
// press pays a free drop and the count returns to 0, so the stored values run 0, 1, 2, 3 and then
// 0 again.
void SceneJackpotDrop::onGuestButton(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (busy || !boardPress(sender, type)) return;
  playSound("bd_she_profile", false);
  const int last = readStoredCount(kJackpotGuestTimeKey);
  if (last != 0 && getNowSecs() - last < kGuestSpacing) return;
  setOn(guestButton.get(), false);
  const int steps = readStoredCount(kJackpotGuestStepsKey);
  int next = steps + 1;
  if (guestMeter) guestMeter->setPercent(static_cast<float>(guestPercent(next)));
  // The bar has just been filled for the fourth step; it now runs down to 0 in 2.5 seconds to
  // match the count stored below.
  if (steps > 2) {
    if (guestMeter) guestMeter->runAction(engine::ui::ProgressTo::create(kMeterRunDown, 0));
    grantJackpotPrize(kFreeDropSlot);
    next = 0;
  }
  setIntSetting(kJackpotGuestStepsKey, next);
  setIntSetting(kJackpotGuestTimeKey, getNowSecs());
}
