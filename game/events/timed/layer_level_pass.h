// The level pass: seasons of 200 levels in 20 steps of 10, each step with a
// free reward and a VIP reward, the VIP track bought once a season. The pass
// screen lists the steps and claims what is due through the multi-reward
// popup. The state lives in the "flower_*" keys; the screen is owned by the
// home scene it is added to.
#pragma once

#include <array>

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "game/home/item_store.h"

namespace engine {
class Timeline;
namespace ui {
enum class TouchEventType;
}
}  // namespace engine

inline constexpr const char* kNotificationUpdateFarmPassIcon = "update_farm_pass_icon";

class LayerLevelPass final : public engine::Layer {
 public:
  static LayerLevelPass* create();
  const char* getTypeName() const override { return "LayerLevelPass"; }
  bool init() override;

  static constexpr int kSteps = 20;
  static constexpr int kSeasonLevels = 200;
  static constexpr int kStepLevels = 10;
  static constexpr int kAutoShowAfterLevel = 35;
  static constexpr int kProduct = 29;
  static constexpr int kBuyMessage = 79;
  static const std::array<GameItem, kSteps> noramlRewards;
  static const std::array<GameItem, kSteps> vipRewards;

  static int getSeason();
  static void setSeason(int season);
  static int getCollectIndex();
  static void setCollectIndex(int index);
  static int getVipCollectIndex();
  static void setVipCollectIndex(int index);
  static bool isSeasonResetPending();
  static void setSeasonResetPending(bool pending);
  static bool isVip();
  static void setVip();
  // The reached steps of the season from the current level; past the season end above 20.
  static int getPassStep();
  static bool isSeasonOver();
  static bool shouldAutoShow();
  // The progress within the current step as shown: 0..10.
  static int progressInStep();
  static bool hasUnclaimedPassReward(bool anyVip);
  static int countClaimablePassRewards();

  // Redraws the rows, the claim button and the buy group.
  void refresh();
  void onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  engine::Node* panel() const { return panel_.get(); }

 private:
  void claim();
  void close();

  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::Node> panel_;
  engine::RefPtr<engine::Timeline> timeline_;
  bool closing_ = false;
};
