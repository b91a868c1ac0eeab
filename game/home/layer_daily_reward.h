// The seven-day daily reward of the home scene: once a calendar day the player
// claims the day of a seven-day cycle (consecutive days advance it, a missed
// day starts it over), a flower grows a stage, and coins and, on the later
// days, boosters fly to the home scene's coin counter. The home popup chooser
// adds it to the home scene, which owns it.
#pragma once

#include <array>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/ui/widget.h"
#include "game/home/item_store.h"

namespace engine {
class SkeletonAnimation;
class Timeline;
namespace ui {
class Text;
}
}  // namespace engine

inline constexpr const char* kDailyDayKey = "daily_time_day";
inline constexpr const char* kDailyIndexKey = "daily_time_index";
// The last claim's full local date (days from 1 January 1970), beside its day
// of the year: it tells a clock set back from a new year. Absent in stores
// written before it; those compare the day of the year alone.
inline constexpr const char* kDailyDateKey = "daily_time_date";

class LayerDailyReward final : public engine::Layer {
 public:
  static LayerDailyReward* create();
  const char* getTypeName() const override { return "LayerDailyReward"; }
  bool init() override;

  // Opens by itself once a run, above level 4, while today is unclaimed.
  static bool shouldAutoShow();
  // Today's place in the cycle, 0..6; writes index 0 when the cycle is broken.
  static int getDailyRewardIndex();
  // Today is the stored claim's day, or (by the full date) earlier than it: a
  // clock set back never pays a day again.
  static bool isClaimedToday();
  // Stores today's index and today as claimed (day of the year and full date).
  static void saveDailyClaim();

  void refresh();
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);
  // Shows and flies the claimed day's rewards, stored at the claim already.
  void grantRewards();
  // Closes the popup and runs the chooser again.
  void close();

  // The coins of a day of the cycle.
  static int coinsOfDay(int index) { return kFirstDayCoins + kCoinsPerDay * index; }
  // Where the reward icons land (coins, booster A, booster B) on a day.
  static std::vector<engine::Vec2> landingPoints(int index);

  // Set when a popup is built; the chooser opens it once per run.
  static bool hasShow;

  static constexpr int kDays = 7;
  static constexpr int kFirstDayCoins = 2000;
  static constexpr int kCoinsPerDay = 500;
  // The rain after the claim, before the flower grows.
  static constexpr float kRainSeconds = 2.2f;

 private:
  struct DaySlot {
    engine::Node* todayFrame = nullptr;
    engine::Node* claimedSign = nullptr;
    engine::Node* claimedCover = nullptr;
    engine::Node* normalFace = nullptr;
    engine::Node* todayFace = nullptr;
  };

  void claim();
  // The claim of the touch, in one store transaction: its day, its index, the
  // day's coins and boosters. False when today is claimed already.
  bool storeClaim();
  void flyCoins(const engine::Vec2& landing);
  void flyBooster(GameItem booster, const engine::Vec2& landing);
  engine::Node* addRewardIcon(GameItem item, int count, bool hidden);
  engine::Vec2 flightTarget() const;
  void showIdle(int stage);

  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::Node* dim_ = nullptr;
  engine::Node* panel_ = nullptr;
  engine::ui::Widget* closeButton_ = nullptr;
  engine::ui::Widget* claimButton_ = nullptr;
  engine::Node* flowerHolder_ = nullptr;
  engine::Node* messagePanel_ = nullptr;
  engine::ui::Text* message_ = nullptr;
  engine::SkeletonAnimation* flower_ = nullptr;
  std::array<DaySlot, kDays> slots_{};

  // The touched claim's cycle index, -1 before the touch, and its boosters.
  int claimIndex_ = -1;
  GameItem boosterA_ = ItemStore::kNoItem;
  GameItem boosterB_ = ItemStore::kNoItem;
};
