// The villa screen's purchase: the price check and the not-enough notice, the
// star flight from the villa entry to the beacon, the reveal of the piece, and
// the re-placement of beacon, picture and pet that follows.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_look.h"
#include "engine/actions/action_move.h"
#include "engine/actions/action_sequence.h"
#include "engine/actions/action_spawn.h"
#include "engine/actions/action_transform.h"
#include "engine/layout/layout_reader.h"
#include "engine/particles/particle_system.h"
#include "engine/sprites/sprite.h"
#include "engine/system/key_value_store.h"
#include "engine/system/log.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/game_flags.h"
#include "game/core/name_table.h"
#include "game/core/node_effects.h"
#include "game/core/settings.h"
#include "game/core/sound.h"
#include "game/core/sprite_frames.h"
#include "game/core/text_setters.h"
#include "game/home/item_villa_collect_bar.h"
#include "game/home/item_villa_entry.h"
#include "game/home/scene_home.h"
#include "game/house/game_villa.h"
#include "game/house/game_villa_screen.h"
#include "game/house/villa_tables.h"

namespace {

// Runs a purchase in two halves: the store is changed first, in one transaction, and the animation
// afterwards only shows what is already saved. purchase picks the notice or payAndRevealPiece,
// which locks the home touches, sends the stars along a curve and lines up the later steps in one
// timed sequence on the screen. That sequence reveals the piece and then moves beacon, picture and
// pet to their next places. The steps share bought_, which is read again from the store rather
// than counted up here.
constexpr int kSlotNoticeName = 573;
constexpr int kSlotNotice = 574;
constexpr int kSlotNoticePanel = 575;
constexpr int kSlotNoticePet = 577;
constexpr int kSlotText = 456;
constexpr int kSlotEntryName = 579;
constexpr int kSlotEntryHolder = 2999;
constexpr int kNotEnoughText = 150;
constexpr int kNotEnoughLines = 3;
constexpr int kNoticeZ = 20;
constexpr int kNoticeLastFrame = 120;
constexpr float kNoticeSeconds = 2.0f;
constexpr int kPanelClosed = 150;

constexpr int kStarTopZ = 20;
constexpr float kStarStartScale = 0.37f;
constexpr float kStarEndScale = 0.3f;
constexpr float kStarStagger = 0.12f;
constexpr float kStarFlight = 0.8f;
constexpr float kTallEntryLift = 160;
constexpr float kControlShare = 0.4f;
constexpr float kControlBend = 0.3f;
constexpr float kQuarterTurn = 1.5707963f;
constexpr int kArrivalZ = 2;
constexpr int kArrivalFrames = 42;

// These waits add up, as each starts when the step before it ends: the beacon goes at 1.0 s,
// touches return at 1.6 s and the reveal starts at 1.8 s.
constexpr float kHideBeaconAfter = 1.0f;
constexpr float kTouchBackAfter = 0.6f;
constexpr float kRevealAfter = 0.2f;
constexpr float kCompletionAfter = 0.05f;
constexpr float kPictureMove = 0.5f;

constexpr float kFadeSeconds = 1.0f;
constexpr float kOldPieceWait = 1.0f;
constexpr float kPanelMinX = 50;
constexpr float kPanelMaxX = 1360;
constexpr float kWidePanelMaxX = 1632;

constexpr const char* kStarFrame = "background/modeling/cand_asynchronous.png";
constexpr const char* kArrivalEffect = "PurpleColors_hole_restless.csb";
constexpr const char* kArrivalParticles = "independent/cd_tro_implicit.plist";
constexpr const char* kArrivalSound = "bd_gra_member";
constexpr const char* kRevealSound = "bd_tel_commit";
constexpr const char* kPetXKey = "villa_game_cat_pos_x_%d";
constexpr const char* kPetYKey = "villa_game_cat_pos_y_%d";
// Also what a coordinate of exactly -1 reads as, so such a place counts as not stored.
constexpr int kAbsent = -1;

engine::Vec2 unitAt(float angle) { return {std::cos(angle), std::sin(angle)}; }

// A pop: three scale and turn steps to the resting scale.
engine::FiniteTimeAction* popSteps(bool small) {
  struct Step {
    float seconds, scaleX, scaleY, angle;
  };
  // Both tables take 0.2 + 0.14 + 0.17 = 0.51 s, overshoot more in height than in width and end
  // upright. They differ in the resting scale: the villa's piece scale for big, 1 for little.
  const Step big[3] = {
      {0.2f, 1.627f, 2.056f, 3}, {0.14f, 1.514f, 1.685f, 1.67f}, {0.17f, villa::kPieceScale, villa::kPieceScale, 0}};
  const Step little[3] = {{0.2f, 1.14f, 1.44f, 3}, {0.14f, 1.06f, 1.18f, 1.67f}, {0.17f, 1.0f, 1.0f, 0}};
  const Step* steps = small ? little : big;
  // Scale and turn of a step have the same length, so they end together before the next step
  // starts.
  auto spawn = [](const Step& s) {
    return engine::Spawn::create(engine::ScaleTo::create(s.seconds, s.scaleX, s.scaleY),
                                 engine::RotateTo::create(s.seconds, s.angle));
  };
  return engine::Sequence::create(spawn(steps[0]), spawn(steps[1]), spawn(steps[2]));
}

}  // namespace

// Closing the panel first also clears panelOpen_, so the next tap on the beacon opens the panel
// again instead of buying. This happens for a refused purchase too.
void GameVillaScreen::purchase() {
  closePricePanel();
  // The piece, its stars and, when it completes the villa, the bar's stage and
  // gift in one store step; the flights and the bar only show them.
  GameVilla::BuyResult result = GameVilla::BuyResult::AllBought;
  engine::KeyValueStore::getInstance()->transaction([&result] {
    // The result is captured by reference and read right after the transaction, so this must stay
    // a call that finishes before transaction returns.
    result = GameVilla::buyPiece();
    // A refused purchase leaves the bar's stored state alone.
    if (result == GameVilla::BuyResult::Bought || result == GameVilla::BuyResult::BoughtAndCompleted)
      ItemVillaCollectBar::storeCompletion(GameVilla::m_petIndex);
  });
  if (result == GameVilla::BuyResult::AllBought) return;
  if (result == GameVilla::BuyResult::NotEnoughStars) {
    showNotEnoughStars();
    return;
  }
  // The count now includes the new piece; the reveal takes its index from it.
  bought_ = GameVilla::getPiecesBought(villa_);
  payAndRevealPiece(result == GameVilla::BuyResult::BoughtAndCompleted);
}

void GameVillaScreen::showNotEnoughStars() {
  SceneHome* scene = home();
  // The notice is built on the first refusal and its timeline kept, so later refusals just replay
  // it.
  if (!noticeTimeline_ && scene) {
    const std::string name = getNameById(kSlotNoticeName);
    // The scene owns the notice under a fixed name. One left there by an earlier villa screen is
    // picked up again rather than added twice.
    engine::Node* notice = scene->getChildByName(name);
    if (!notice) {
      notice = createSlotLayout(kSlotNotice);
      if (notice) {
        notice->setPosition({360, isTallScreen() ? 720.0f : 640.0f});
        scene->addChild(notice, kNoticeZ, name);
        if (engine::Node* panel = childBySlot(notice, kSlotNoticePanel)) panel->setVisible(false);
        if (engine::Node* pet = childBySlot(notice, kSlotNoticePet))
          if (auto* text = dynamic_cast<engine::ui::Text*>(childBySlot(pet->getChildByName("guide"), kSlotText)))
            setLocalizedTextLines(text, kNotEnoughText, kNotEnoughLines);
      }
    }
    if (notice) {
      noticeTimeline_ = runSlotLayoutTimeline(kSlotNotice, notice);
      if (noticeTimeline_) noticeTimeline_->gotoFrameAndPause(0);
    }
  }
  if (noticeTimeline_) noticeTimeline_->play(0, kNoticeLastFrame, false);
  // Home touches, and with them the villa's buttons, are off for the 2 seconds the notice is
  // given, so taps can't restart it meanwhile.
  setHomeTouches(false);
  runAction(engine::Sequence::create(engine::DelayTime::create(kNoticeSeconds),
                                     engine::CallFunc::create([this]() { setHomeTouches(true); })));
}

// Shows a purchase that is already stored. The stars fly on their own actions while the sequence
// at the end runs on the screen, so the two are tied together by their times alone.
void GameVillaScreen::payAndRevealPiece(bool completed) {
  bought_ = GameVilla::getPiecesBought(villa_);
  // The sprites are made at the first purchase and used again by later ones.
  if (!starsMade_) {
    starsMade_ = true;
    for (int i = 0; i < kStarSprites; ++i) {
      engine::Sprite* star = engine::Sprite::createWithSpriteFrameName(kStarFrame);
      if (!star) {
        ENGINE_LOG_WARN("villa: the star frame %s is missing, the stars fly unseen", kStarFrame);
        // An empty sprite still flies, which keeps the arrival sound, the effect and the entry's
        // refresh working without the picture.
        star = engine::Sprite::create();
      }
      if (!star) continue;
      star->setVisible(false);
      // Earlier stars lie above later ones: z 20, 19, 18 and so on.
      addChild(star, kStarTopZ - i);
      stars_[static_cast<std::size_t>(i)] = star;
    }
  }
  setHomeTouches(false);

  // World coordinates at first: the entry's holder if the scene has one, else the entry itself,
  // raised by 160 on tall screens. With neither, the flight starts at the world origin.
  engine::Vec2 from;
  SceneHome* scene = home();
  if (engine::Node* holder = scene ? scene->findHolder(kSlotEntryHolder) : nullptr) {
    from =
        holder->getParent() ? holder->getParent()->convertToWorldSpace(holder->getPosition()) : holder->getPosition();
  } else if (engine::Node* entry = scene ? scene->getChildByName(getNameById(kSlotEntryName)) : nullptr) {
    from = entry->getPosition() + engine::Vec2(0, isTallScreen() ? kTallEntryLift : 0);
  }
  engine::Vec2 to;
  if (buyButton_ && buyButton_->getParent())
    to = buyButton_->getParent()->convertToWorldSpace(buyButton_->getPosition());
  // The stars are children of this screen, so both ends must be in its own space before the curve
  // is worked out.
  to = convertToNodeSpace(to);
  from = convertToNodeSpace(from);

  const engine::Vec2 d = to - from;
  const float length = std::sqrt(d.x * d.x + d.y * d.y);
  const float angle = std::atan2(d.y, d.x);
  // The control points sit 40 percent in from each end and are pushed to the same side by 0.4 *
  // 0.3 = 12 percent of the distance. From (0, 0) to (100, 0) they are (40, -12) and (60, -12), a
  // shallow arc. If both ends coincide, the length is 0 and each point falls on its end.
  const engine::Vec2 first = from + (d + unitAt(angle - kQuarterTurn) * (kControlBend * length)) * kControlShare;
  const float backAngle = std::atan2(-d.y, -d.x);
  const engine::Vec2 second = to + (-d + unitAt(backAngle + kQuarterTurn) * (kControlBend * length)) * kControlShare;

  // A former flight left its stars at the beacon in the end scale, so all of them go back to the
  // start before any is launched.
  for (const engine::RefPtr<engine::Node>& star : stars_) {
    if (!star) continue;
    star->setVisible(false);
    star->setPosition(from);
    star->setScale(kStarStartScale);
  }
  firstArrival_ = true;
  // A price above the number of sprites flies just the sprites there are; the stars taken from the
  // balance don't depend on it.
  const int flying = std::min(price_, kStarSprites);
  for (int i = 0; i < flying; ++i) flyStar(i, to, first, second);

  // revealWait is worked out now, while the sequence is built, from the count read above. The
  // callbacks read the members when they run, except for the captured target and completed flag.
  runAction(engine::Sequence::create(
      engine::DelayTime::create(kHideBeaconAfter), engine::CallFunc::create([this]() {
        if (beacon_) beacon_->setVisible(false);
      }),
      engine::DelayTime::create(kTouchBackAfter), engine::CallFunc::create([this, to]() {
        setHomeTouches(true);
        if (SceneHome* scene = home())
          for (engine::Node* child : scene->getChildren())
            if (auto* bar = dynamic_cast<ItemVillaCollectBar*>(child)) bar->flyToBar(to);
      }),
      engine::DelayTime::create(kRevealAfter), engine::CallFunc::create([this]() {
        if (stars_[0]) stars_[0]->setVisible(false);
        // bought_ counts from 1 and pieces from 0, so the third purchase reveals piece 2.
        revealPiece(bought_ - 1);
      }),
      engine::DelayTime::create(villa::revealWait(villa_, bought_)), engine::CallFunc::create([this]() {
        if (buyButton_) buyButton_->stopAllActions();
        // Goes before the picture is placed because it reads bought_ again, and the picture's
        // place depends on that count.
        placeBuyBeacon();
        placePictureAndPet(2);
      }),
      engine::DelayTime::create(kCompletionAfter), engine::CallFunc::create([this, completed]() {
        // Held back until the piece is visible. The posted notification opens the villa view
        // through the observer set up in init; the completion itself was stored long before.
        if (completed) GameVilla::announceUnlock(villa_);
      })));
}

void GameVillaScreen::flyStar(int index, const engine::Vec2& to, const engine::Vec2& first,
                              const engine::Vec2& second) {
  // The index isn't checked here; the caller keeps it below the number of sprites.
  engine::Node* star = stars_[static_cast<std::size_t>(index)].get();
  if (!star) return;
  engine::BezierConfig path;
  path.controlPoint1 = first;
  path.controlPoint2 = second;
  path.endPosition = to;
  // Shown before the delay, so waiting stars lie stacked at the start. Star i lands 0.12 * i + 0.8
  // s after launch: 0.8 s for the first, 1.04 s for the third.
  star->setVisible(true);
  star->runAction(engine::Sequence::create(engine::DelayTime::create(kStarStagger * static_cast<float>(index)),
                                           engine::Spawn::create(engine::BezierTo::create(kStarFlight, path),
                                                                 engine::ScaleTo::create(kStarFlight, kStarEndScale)),
                                           engine::CallFunc::create([this, to]() { onStarArrived(to); }),
                                           engine::Hide::create()));
}

// Runs once per landing star. The sound and the entry's refresh repeat, while the burst plays for
// the first star alone; payAndRevealPiece sets firstArrival_ again for the next purchase.
void GameVillaScreen::onStarArrived(const engine::Vec2& at) {
  playSound(kArrivalSound, false);
  if (firstArrival_) {
    firstArrival_ = false;
    if (engine::Node* effect = playLayoutEffectOnce(this, kArrivalEffect, at, kArrivalFrames))
      effect->setLocalZOrder(kArrivalZ);
    if (engine::Node* particles = addParticleEffect(this, kArrivalParticles, at, {0.5f, 0.5f}, 1.0f))
      particles->setLocalZOrder(kArrivalZ);
  }
  if (SceneHome* scene = home())
    if (auto* entry = dynamic_cast<ItemVillaEntry*>(scene->getChildByName(getNameById(kSlotEntryName))))
      entry->refresh();
}

// ---- The reveal ----------------------------------------------------------------

void GameVillaScreen::popInPiece(engine::Node* node, float delay, bool small) {
  if (!node) return;
  // An unfinished bounce or pop would go on changing the scale against this one.
  node->stopAllActions();
  node->setScale(small ? 0.52f : 0.743f);
  // Stays hidden through the delay, so the small start scale isn't seen before the pop begins.
  node->setVisible(false);
  node->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::Show::create(), popSteps(small)));
}

void GameVillaScreen::fadeInNode(engine::Node* node) {
  if (!node) return;
  // Without cascading, the fade would change the node alone and leave its children fully opaque.
  // Opacity goes to 0 before the node is shown, so it doesn't flash.
  node->setCascadeOpacityEnabled(true);
  node->setOpacity(0);
  node->setVisible(true);
  node->runAction(engine::FadeIn::create(kFadeSeconds));
}

void GameVillaScreen::revealPiece(int p) {
  // Also covers a count of 0, which would ask for piece -1.
  if (p < 0 || p >= count_) return;
  playSound(kRevealSound, false);
  if (buyButton_) buyButton_->stopAllActions();
  if (panelTimeline_) panelTimeline_->gotoFrameAndPause(kPanelClosed);
  // The table is asked by the count after the purchase, hence p + 1.
  const villa::Reveal reveal = villa::revealFor(villa_, p + 1);
  engine::Node* node = piece(p);
  if (reveal.fade)
    fadeInNode(node);
  else
    popInPiece(node, reveal.popDelay, false);
  // A negative index means that no earlier piece leaves with this one.
  if (reveal.fadeOutPiece >= 0)
    if (engine::Node* gone = piece(reveal.fadeOutPiece)) {
      gone->setCascadeOpacityEnabled(true);
      gone->runAction(engine::Sequence::create(engine::FadeOut::create(kFadeSeconds), engine::Hide::create()));
    }
  // The parts the table names show their own way; the piece's other parts come with it.
  auto special = [&reveal](int slot, int inside) {
    // Slot and parent must both match, since the same slot number can be looked up inside a piece
    // or directly in the picture.
    for (int k = 0; k < reveal.partCount; ++k)
      if (reveal.parts[k].slot == slot && reveal.parts[k].insidePiece == inside) return true;
    return false;
  };
  // A part the layout lacks comes back as null, which both fadeInNode and popInPiece ignore.
  for (int k = 0; k < reveal.partCount; ++k) {
    const villa::Reveal::Part& part = reveal.parts[k];
    engine::Node* named = extraPart(part.slot, part.insidePiece);
    if (part.fadeIn)
      fadeInNode(named);
    else
      popInPiece(named, part.delay, part.small);
  }
  for (const villa::ExtraPart& part : villa::extraParts(villa_)) {
    if (part.piece != p) continue;
    // -1 makes extraPart search the picture instead of a piece.
    const int inside = part.insidePiece ? part.piece : -1;
    if (special(part.slot, inside)) continue;
    engine::Node* extra = extraPart(part.slot, inside);
    if (!extra) continue;
    // A part inside the piece already moves and fades with its parent, so showing it is enough; a
    // second pop on top would multiply the scales.
    if (part.insidePiece || part.asLaidOut)
      extra->setVisible(true);
    else if (reveal.fade)
      fadeInNode(extra);
    else
      popInPiece(extra, reveal.popDelay, false);
  }
  if (villa::hasOldPiece(villa_, p))
    if (engine::Node* old = picture_->getChildByName("furniture_old_" + std::to_string(p))) {
      // Both ways the old piece is gone after 1 s; here it stays solid until then, so the new one
      // can cover it.
      if (villa::oldPieceJustWaits(villa_, p)) {
        old->runAction(engine::Sequence::create(engine::DelayTime::create(kOldPieceWait), engine::Hide::create()));
      } else {
        old->setCascadeOpacityEnabled(true);
        old->runAction(engine::Sequence::create(engine::FadeOut::create(kFadeSeconds), engine::Hide::create()));
      }
    }
}

// ---- Re-placement ------------------------------------------------------------------

void GameVillaScreen::placeBuyBeacon() {
  bought_ = GameVilla::getPiecesBought(villa_);
  // With everything bought there is no next piece, and bought_ would index one past the end of
  // hints_.
  if (bought_ >= count_) return;
  engine::Vec2 at;
  if (!places_.beacon(villa_, bought_, at)) {
    // The hint marks the piece's spot in the layout. Its position goes through world space because
    // hint and beacon have different parents.
    engine::Node* hint = hints_[static_cast<std::size_t>(bought_)].get();
    if (hint && hint->getParent())
      at = picture_->convertToNodeSpace(hint->getParent()->convertToWorldSpace(hint->getPosition()));
    ENGINE_LOG_WARN("villa: villa %d has no beacon place for piece %d, the beacon goes to its hint", villa_, bought_);
  }
  if (beacon_) {
    // The payment sequence hid the beacon, so it has to be shown again at its new place.
    beacon_->setVisible(true);
    beacon_->setPosition(at);
  }
  // Keeps the panel inside the picture's sides while the beacon itself isn't held: a beacon at x
  // 20 gets its panel at 50, one at 1500 at 1360, or at 1500 in villa 1.
  if (panel_) panel_->setPosition({std::clamp(at.x, kPanelMinX, villa_ == 1 ? kWidePanelMaxX : kPanelMaxX), at.y});
  for (int n = 0; n < count_; ++n)
    if (engine::Node* hint = hints_[static_cast<std::size_t>(n)].get()) hint->setVisible(n == bought_);
}

// Mode 1 sets the picture at once, for a screen being built; any other mode slides it there in
// half a second.
void GameVillaScreen::placePictureAndPet(int mode) {
  const std::string xKey = villa::villaKey(kPetXKey, villa_);
  const std::string yKey = villa::villaKey(kPetYKey, villa_);
  const engine::Vec2 fallback = places_.defaultPet(villa_);
  if (getIntSetting(xKey.c_str(), kAbsent) == kAbsent) {
    setIntSetting(xKey.c_str(), static_cast<int>(fallback.x));
    setIntSetting(yKey.c_str(), static_cast<int>(fallback.y));
  }
  const engine::Vec2 pictureAt = places_.picture(villa_, bought_, isTallScreen());
  engine::Vec2 petAt = places_.pet(villa_, bought_);
  // The first call after init takes the pet's place from the table for the current count and
  // overwrites the stored one. Later calls use the stored place, so a pet the player has moved
  // stays put after a purchase.
  if (petFirstPlacement_) {
    petFirstPlacement_ = false;
    setIntSetting(xKey.c_str(), static_cast<int>(petAt.x));
    setIntSetting(yKey.c_str(), static_cast<int>(petAt.y));
  } else {
    const int x = getIntSetting(xKey.c_str(), kAbsent);
    const int y = getIntSetting(yKey.c_str(), kAbsent);
    petAt = x == kAbsent || y == kAbsent ? fallback : engine::Vec2(static_cast<float>(x), static_cast<float>(y));
  }
  // Only the shown place is held inside; the stored numbers stay as they are.
  const engine::Vec2 clamped = villa::clampPetPlace(villa_, petAt);
  if (clamped != petAt)
    ENGINE_LOG_WARN("villa: the stored pet place of villa %d lies outside the villa, held inside", villa_);
  if (petHolder_) petHolder_->setPosition(clamped);
  if (!picture_) return;
  if (mode == 1) {
    picture_->setPosition(pictureAt);
  } else {
    // Ends an earlier slide, which would otherwise pull the picture towards its old target.
    picture_->stopAllActions();
    picture_->runAction(engine::MoveTo::create(kPictureMove, pictureAt));
  }
}
