// The monthly pass: a reward track of one calendar month, 30 steps of 10 won
// levels (counted from level 67 on), each step with a free reward and a VIP
// reward, the VIP track bought once a month. A new month clears the pass and
// the perk items. The state lives in the "monthly_*" keys and is handled by
// the static operations; the claim flags are rebuilt from the stored strings
// before every use.
#pragma once

#include <array>
#include <vector>

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "game/home/item_store.h"

namespace engine {
class Node;
class Timeline;
namespace ui {
class ScrollView;
enum class TouchEventType;
}  // namespace ui
}  // namespace engine

inline constexpr const char* kNotificationUpdateMonthlyIcon = "update_monthly_icon";

// The pass screen: the header of the month, 30 rows with both rewards of each
// step and their claim buttons, the unlock button of the VIP track.
class LayerMonthlyPass final : public engine::Layer {
 public:
  static LayerMonthlyPass* create();
  const char* getTypeName() const override { return "LayerMonthlyPass"; }
  bool init() override;

  static constexpr int kSteps = 30;
  static constexpr int kStepLevels = 10;
  static constexpr int kFirstCountedLevel = 67;
  static constexpr int kProduct = 19;
  static constexpr int kBuyMessage = 69;
  static const std::array<GameItem, kSteps> noramlRewards;
  static const std::array<int, kSteps> normalCounts;
  static const std::array<GameItem, kSteps> vipRewards;
  static const std::array<int, kSteps> vipCounts;

  // The claim flags of the free and the VIP track, step 1 first.
  static std::vector<bool> collected;
  static std::vector<bool> collectedVip;

  // The VIP track bought for this month ("monthly_vip" = 1).
  static void setVip();
  static bool isVip();
  // Redraws every row from the stored state.
  void refresh();
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  // One more won level ("monthly_finished_level"), counted from level 67 on.
  static void addWonLevel();
  // The pass opens by itself above level 66.
  static bool shouldAutoShow();
  static int getFinishedLevels();
  // The reached steps: one per 10 won levels, at most 30.
  static int getReachedSteps();

  // The stored month (1..12), stamping the current one (with its year) when
  // none is stored or the stored value is no month.
  static int stampedMonth();
  // From level 67 on: stamps the month and starts the pass again in any
  // later month. With the stamp's year stored, a month before the stamp (a
  // clock set back) keeps the pass and its VIP; a store without it compares
  // the month number alone. Answers whether it reset.
  static bool checkMonth();
  // A new month: VIP, both claim strings, the won levels, the stamp and the perks 33..36 cleared.
  static void resetEvent();
  static void loadClaims();
  static void saveClaims();
  static int getClaimableCount();
  static bool isClaimed(int step, bool vip);

  // Claims step (0-based) of a track through the multi-reward popup on parent.
  // A VIP claim without VIP records nothing and answers false: the caller
  // opens the VIP offer instead.
  static bool claimStep(engine::Node* parent, int step, bool vip);

  // The widgets of one step's row; any of them may be missing from the layout.
  struct Row {
    engine::RefPtr<engine::Node> background;
    engine::RefPtr<engine::Node> freePanel;
    engine::RefPtr<engine::Node> vipPanel;
    engine::RefPtr<engine::Node> freeTick;
    engine::RefPtr<engine::Node> vipTick;
    engine::RefPtr<engine::Node> freeButton;
    engine::RefPtr<engine::Node> vipButton;
    engine::RefPtr<engine::Node> reached;
  };
  const std::vector<Row>& rows() const { return rows_; }
  engine::ui::ScrollView* scrollView() const { return scroll_.get(); }
  engine::Node* unlockButton() const { return unlock_.get(); }

 private:
  void close();
  void openOffer();

  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::Node> unlock_;
  engine::RefPtr<engine::ui::ScrollView> scroll_;
  std::vector<Row> rows_;
  bool closing_ = false;
};
