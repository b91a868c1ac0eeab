// The Asia Journey's task popup: the current task, its count and time left
// and its claim (3 dice, and 1 of item 1 for the first three tasks of a run);
// and the popup that says an expired task was replaced. Owned by the node
// they are added to.
#pragma once

#include <string>

#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "game/events/board/asia_journey_popup.h"
#include "game/events/timed/node_count_down.h"

class LayerAsiaJourneyTask final : public AsiaJourneyPopup {
 public:
  static LayerAsiaJourneyTask* create() { return engine::createAutoreleased<LayerAsiaJourneyTask>(); }
  const char* getTypeName() const override { return "LayerAsiaJourneyTask"; }
  bool init() override;
  void refresh();
  void tick(float);

  static constexpr float kClaimSeconds = 1.5f;
  static constexpr int kPaidExtras = 3;
  // The task's description: its type's rows around the need.
  static std::string describe(int type, int need);

  engine::ui::Text* description() const { return description_.get(); }
  engine::ui::Text* countText() const { return count_.get(); }
  engine::Node* rewardBox() const { return rewardBox_.get(); }
  engine::ui::Widget* claimButton() const { return buttonWithTag(1); }

 protected:
  void onButton(int tag) override;

 private:
  engine::RefPtr<engine::Node> card_;
  engine::RefPtr<engine::Node> head_;
  engine::RefPtr<engine::Node> ribbon_;
  engine::RefPtr<engine::ui::Text> description_;
  engine::RefPtr<engine::ui::LoadingBar> bar_;
  engine::RefPtr<engine::ui::Text> count_;
  engine::RefPtr<engine::Node> picture_;
  engine::RefPtr<engine::Node> rewardBox_;
  engine::RefPtr<engine::Node> rewardText_;
  engine::RefPtr<engine::ui::Text> claimLabel_;
  engine::RefPtr<NodeCountDown> countDown_;
};

class LayerAsiaJourneyTaskExpired final : public AsiaJourneyPopup {
 public:
  static LayerAsiaJourneyTaskExpired* create() { return engine::createAutoreleased<LayerAsiaJourneyTaskExpired>(); }
  const char* getTypeName() const override { return "LayerAsiaJourneyTaskExpired"; }
  bool init() override;

 protected:
  void onButton(int tag) override;
};
