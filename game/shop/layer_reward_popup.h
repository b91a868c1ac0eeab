// The three reward popups: a small set of won items shown in slots by a fixed
// timed show, then flown to their counters and removed, with no touch at all.
// LayerQuickReward holds two rewards, LayerChestReward three (each with its own
// fly point), LayerGiftReward one. The popup grants what it shows as each
// reward is added (a caller stores its mark in the same store transaction);
// the show and the flights only show them, so a popup gone early loses
// nothing. Its caller adds it to the running scene and owns it through the
// scene graph; the caller never grants the items itself, unless it marks them
// granted by itself first, when the popup only shows them.
#pragma once

#include <array>
#include <cstddef>

#include "engine/core/geometry.h"
#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "game/home/item_store.h"

// What tells the three popups apart.
struct RewardPopupStyle {
  int layoutSlot;
  int itemsAnimationSlot;
  int itemsTimelineSlot;
  int capacity;
  // Rewards shown and granted, and the slot number of the first (the rest follow).
  int shown;
  int firstSlot;
  int soundCues;
};

class LayerRewardPopup : public engine::Layer {
 public:
  static constexpr int kMaxRewards = 3;

  bool init() override;

  int getRewardCount() const { return rewardCount; }
  GameItem getItem(int i) const { return items[static_cast<std::size_t>(i)]; }
  int getCount(int i) const { return counts[static_cast<std::size_t>(i)]; }
  // The slot node of shown reward i, or null.
  engine::Node* getSlot(int i) const;
  // Where shown reward i flies (decided when the flights start).
  virtual engine::Vec2 flyTargetOf(int i);
  // The caller grants the rewards itself: the popup only shows them. Called
  // before the rewards are added.
  void markGrantedByCaller() { grantedByCaller_ = true; }

  // Times of the show, from creation.
  static constexpr float kItemsTimelineAt = 2.0833f;
  static constexpr float kIconsAt = 2.35f;
  static constexpr float kFlightsAt = 4.35f;
  static constexpr float kRemovalAt = 4.6833f;
  static constexpr float kFlightScale = 0.6f;

 protected:
  explicit LayerRewardPopup(const RewardPopupStyle& style) : style_(style) {}

  // Stores the reward at the next index while there is room; false when full.
  bool storeReward(GameItem item, int count);
  // The home scene's coin counter, or the running scene's off the home scene.
  engine::Vec2 coinCounterTarget() const;

  std::array<GameItem, kMaxRewards> items{};
  std::array<int, kMaxRewards> counts{};
  int rewardCount = 0;

 private:
  void playSoundCues();
  void showIcons();
  void startFlights();

  const RewardPopupStyle style_;
  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::Timeline> itemsTimeline_;
  engine::RefPtr<engine::Node> itemsPanel_;
  bool settled_ = false;  // flown or granted: never again
  bool grantedByCaller_ = false;
};

// Two rewards, both to the coin counter.
class LayerQuickReward final : public LayerRewardPopup {
 public:
  static LayerQuickReward* create();
  const char* getTypeName() const override { return "LayerQuickReward"; }
  LayerQuickReward();

  // A call beyond the second does nothing.
  void addReward(GameItem item, int count);
};

// Three rewards; each flies to its point, or to the coin counter.
class LayerChestReward final : public LayerRewardPopup {
 public:
  static LayerChestReward* create();
  const char* getTypeName() const override { return "LayerChestReward"; }
  LayerChestReward();

  // (-1000, -1000) — or either coordinate -1000 — sends the reward to the coin counter.
  void addReward(GameItem item, int count, const engine::Vec2& flyPoint);
  static constexpr float kDefaultTarget = -1000;

  std::array<engine::Vec2, kMaxRewards> flyTargets{};

  engine::Vec2 flyTargetOf(int i) override;
};

// One reward, shown in the middle slot. Where it flies is flyTarget when a
// caller sets it before the flight starts, else chosen by the item.
class LayerGiftReward final : public LayerRewardPopup {
 public:
  static LayerGiftReward* create();
  const char* getTypeName() const override { return "LayerGiftReward"; }
  LayerGiftReward();

  // Up to three are taken; only the first is shown and granted.
  void addReward(GameItem item, int count);

  // (-1, -1) until the flight: the target is then chosen by item and stored here.
  engine::Vec2 flyTarget{-1, -1};

  engine::Vec2 flyTargetOf(int i) override;
};
