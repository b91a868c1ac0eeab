// The daily level quest: collect bubbles of one colour in levels before a
// deadline of about a day and win an item. ItemLevelQuest keeps the quest in
// static form (its keys in the player store, the bubbles collected in the
// level and not yet counted in), counts a won level's bubbles into the quest
// with the win (rewards and next quests stored then), and is the quest panel
// of the home scene, which flies the bubbles in and shows the win's counting
// step by step, the stored rewards in the quest reward popup. The panel is
// owned by the parent it is added to.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/bubbles/bubble_types.h"
#include "game/home/item_store.h"

class LayerQuestReward;

class ItemLevelQuest final : public engine::Node {
 public:
  static ItemLevelQuest* create();
  ~ItemLevelQuest() override;
  const char* getTypeName() const override { return "ItemLevelQuest"; }

  // --- The quest ----------------------------------------------------------
  // The current level is above 19.
  static bool shouldAutoShow();
  // The stored colour kind 0..3; -1 before the first quest. A stored value that
  // does not parse reads -1.
  static int getType();
  // The colour the quest counts: kind 0 asks for colour 4, kinds 1..3 for colours 1..3; None otherwise.
  static BubbleColors getTargetColor();
  // The sprite frame of a bubble of that colour; empty while no kind 0..3 is stored.
  static std::string getTargetIconPath();
  static int getCurrentCount();
  static void setCurrentCount(int count);
  // The target; 0 while no quest is prepared. A stored target below 1 (or one
  // that does not parse) reads 0, and so does any target of a kind outside
  // 0..3, so such a quest is replaced by a new one.
  static int getTarget();
  static void setTarget(int target);
  static int getEndTime();
  // The reward item, 9 when the stored one is negative; the count, 10 when below 1.
  static GameItem getRewardItem();
  static int getRewardCount();
  static bool isRewardPending() { return rewardPending; }
  // The deadline is past, or two days or more ahead (the clock moved back), or
  // the stored quest is no quest (no colour kind 0..3, no target).
  static bool isDue();

  // The next quest's target, drawn once from the current one and stored; reset
  // clears the stored value after. The draws come from a generator of the
  // quest's own, seeded from the processor clock, so every other user of the
  // shared generator keeps its sequence.
  static int getNextTarget(bool reset);
  // Starts a new quest when the old one is due, and prepares its target and reward.
  static void startNextQuest();
  // Adds n collected bubbles when the colour is the quest's and the level is 20 or more.
  static bool addCollected(BubbleColors colour, int n);
  // Row of the reward table for a target, with now as the random source.
  static int rewardRowFor(int target, std::int64_t now);

  struct Reward {
    GameItem item;
    int count;
  };
  static const std::array<Reward, 14> kRewardTable;

  // Quest bubbles collected in levels and not yet counted into the quest; it may
  // fall below 0 by counting, and the rest is carried into the next level.
  static int pendingCount;
  // At the win, in its store transaction: the pending bubbles are counted
  // into the quest step by step as the panel will show them, every finished
  // quest's reward stored and the next quest started. The panel of the next
  // home scene replays the steps and only shows them. A negative rest stays
  // pending, carried into the next level.
  static void countWonBubbles();
  // Set while a finished quest's reward is about to be handed out; the home
  // scene's play button and popups wait for it, the reward popup clears it.
  static bool rewardPending;

  // --- The panel ----------------------------------------------------------
  void bindNode(engine::Node* holder, engine::Node* parent);
  void refresh();
  void onSecondTick(float elapsed);
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);
  void showBubbleTip();
  void hideBubbleTip();
  // Shows one counting step of the win; schedules the next until all are shown.
  void countPendingIntoQuest();

  bool isTipOpen() const { return tipOpen_; }
  engine::Node* holder() const { return holder_.get(); }
  engine::Node* rewardHolder() const { return rewardHolder_.get(); }
  engine::ui::Text* gainLabel() const { return gainLabel_.get(); }
  engine::ui::Text* progressLabel() const { return progressLabel_.get(); }
  engine::ui::Text* titleLabel() const { return titleLabel_.get(); }
  engine::ui::Text* countdownLabel() const { return countdownLabel_.get(); }
  engine::ui::LoadingBar* progressBar() const { return bar_.get(); }

  static constexpr int kFirstLevel = 20;
  static constexpr int kFlyingBubbles = 15;
  static constexpr float kBubbleStagger = 0.043f;
  static constexpr float kBubbleFlightSeconds = 1.0f;
  static constexpr float kCountAfterLanding = 0.2667f;
  static constexpr float kStepSeconds = 0.02f;
  static constexpr float kSkipStepSeconds = 0.01f;
  static constexpr float kTipCloseAfterOvershoot = 2.9f;
  static constexpr float kTipShownSeconds = 3.0f;
  static constexpr const char* kRewardIconName = "item";
  static const engine::Vec2 kBubbleStart;
  static const engine::Vec2 kBubbleEnd;

  // A quest as the panel shows it.
  struct ShownQuest {
    int kind = -1;
    int current = 0;
    int target = 0;
    int endTime = 0;
    GameItem item = 0;
    int count = 0;
  };
  // One counting step of a win as the panel shows it: a count reached, or a
  // finished quest (its reward into the popup, shown at once, or held back
  // when the bubbles finish the next quest too) and the quest after it.
  struct CountStep {
    enum class Kind { Count, Skip, Done };
    Kind kind = Kind::Count;
    int current = 0;
    GameItem item = 0;
    int count = 0;
    ShownQuest next;
  };

 private:
  struct Counting;
  static ShownQuest storedQuest();
  void flyBubble(int i);
  void bubbleArrived(int i);
  void showGain();
  void showProgress(int current, int target);
  // The reward popup on the panel's parent, created when missing, showing a reward stored at the win.
  LayerQuestReward* addRewardToPopup(GameItem item, int count);
  // The counting shown; the panel shows the stored quest again.
  void endCounting();
  void scheduleStep(float seconds);
  void closeTipLater();

  engine::RefPtr<engine::Node> holder_;
  // The bubbles flying into the panel: they live on the holder, so a panel
  // that goes first stops them before their landing calls back into it.
  std::vector<engine::RefPtr<engine::Node>> flyingBubbles_;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::ui::Widget> button_;
  engine::RefPtr<engine::ui::Text> countdownLabel_;
  engine::RefPtr<engine::ui::Text> gainLabel_;
  engine::RefPtr<engine::Node> tip_;
  engine::RefPtr<engine::ui::Text> titleLabel_;
  engine::RefPtr<engine::Node> rewardHolder_;
  engine::RefPtr<engine::ui::LoadingBar> bar_;
  engine::RefPtr<engine::ui::Text> progressLabel_;
  std::array<engine::RefPtr<engine::Node>, 4> pictures_;
  bool tipOpen_ = false;
  // The quest shown while the win's counting is replayed; the stored one otherwise.
  std::optional<ShownQuest> shown_;
  bool replaying_ = false;

  // The panel last bound and still alive, whose reward icon a new quest removes.
  static ItemLevelQuest* bound_;
  // The last win's counting, until a panel has shown it. Never destroyed at
  // exit: coins it still holds back need no scene then.
  static std::unique_ptr<Counting>& winCounting();
};
