// The monthly pass's icon on the home map: the progress within the current
// step, a badge with the number of rewards to claim, the VIP sign, and a
// looping highlight while anything is claimable. From level 67 on, binding it
// stamps the month and starts the pass again in a new month; below that it is
// greyed and cannot be touched. It redraws on "update_monthly_icon". The home
// scene makes it, binds it to its holder and owns it.
#pragma once

#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"

class MonthlyPassIcon final : public engine::Node {
 public:
  static MonthlyPassIcon* create();
  ~MonthlyPassIcon() override;
  const char* getTypeName() const override { return "MonthlyPassIcon"; }

  void bindNode(engine::Node* holder, engine::Node* parent);
  void refresh();
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  engine::Timeline* timeline() const { return timeline_.get(); }
  engine::ui::Widget* button() const { return button_.get(); }
  engine::Node* badge() const { return badge_.get(); }

 private:
  engine::RefPtr<engine::Node> holder_;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::ui::Widget> button_;
  engine::RefPtr<engine::Node> badge_;
  engine::RefPtr<engine::ui::Text> badgeLabel_;
  engine::RefPtr<engine::Node> bar_;
  engine::RefPtr<engine::ui::Text> progressLabel_;
  engine::RefPtr<engine::Node> vipSign_;
};
