// The Asia Journey's task icon, on the board and on the building panel: the
// task's progress, a warning once its time has run out, a pop at most once a
// minute while a reached task waits to be claimed. It has no timer: it
// changes when bound and on "aisa_task_changed". A touch opens the task popup
// over the node it was bound to. Owned by that node.
#pragma once

#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"

class AsiaJourneyTaskIcon final : public engine::Node {
 public:
  static AsiaJourneyTaskIcon* create() { return engine::createAutoreleased<AsiaJourneyTaskIcon>(); }
  const char* getTypeName() const override { return "AsiaJourneyTaskIcon"; }
  ~AsiaJourneyTaskIcon() override;
  void bindNode(engine::Node* node, engine::Node* parent);
  void refresh();
  void onTaskChanged(engine::Ref*) { refresh(); }
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);
  // On the building panel the panel's tip speaks instead of the board's.
  void usePanelTip();

  static constexpr int kPopPause = 61;
  engine::ui::Text* countText() const { return count_.get(); }
  engine::Node* warning() const { return warning_.get(); }
  engine::Timeline* timeline() const { return timeline_.get(); }
  engine::ui::Widget* button() const { return button_.get(); }
  int lastPop() const { return lastPop_; }

 private:
  engine::RefPtr<engine::Node> node_;
  engine::Node* parent_ = nullptr;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::ui::Widget> button_;
  engine::RefPtr<engine::ui::LoadingBar> bar_;
  engine::RefPtr<engine::ui::Text> count_;
  engine::RefPtr<engine::Node> expired_;
  engine::RefPtr<engine::Node> warning_;
  engine::RefPtr<engine::Node> boardTip_;
  engine::RefPtr<engine::Node> panelTip_;
  bool panelTipShown_ = false;
  int lastPop_ = 0;
};
