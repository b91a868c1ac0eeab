// The level-win row of a ticket race (the card pair, the monkey run): it adds
// the level's tickets to the event and shows the way to the next payable
// stage, the bar running from the old progress to the new (through 100 when
// a stage became payable), the marker beside it. Owned by the popup it is
// added to.
#pragma once

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "game/events/timed/monkey_run_level_cost.h"

class TicketProgressRow : public engine::Layer {
 public:
  static constexpr float kPointerTravel = 222;
  static constexpr float kStartDelay = 0.5f;
  static constexpr float kFillSeconds = 1.0f;

  bool init() override;
  void show();
  void refreshTexts();
  void update(float dt) override;

  float startPercent = 0;
  float endPercent = 0;
  engine::RefPtr<engine::Node> root;
  engine::RefPtr<engine::Timeline> timeline;
  engine::RefPtr<engine::Node> badge;
  engine::RefPtr<engine::ui::Text> badgeLabel;
  engine::RefPtr<engine::ui::Text> progressLabel;
  engine::RefPtr<engine::ui::LoadingBar> bar;
  engine::RefPtr<engine::Node> pointer;

 protected:
  struct Race {
    int layoutSlot;
    int titleText;
    RaceProgress (*progress)();
    bool (*payable)();
    int (*tickets)();
    void (*addTickets)(int);
    const int* levelTickets;
    float pointerDelay;       // the marker waits this long, the bar kStartDelay
    bool textsWhenUnchanged;  // the texts are set again also when the bar does not move
    const char* logName;
  };
  explicit TicketProgressRow(const Race& race) : race_(race) {}
  // The node holding the row's badge (743), progress text (739) and bar (741).
  virtual engine::Node* partsRoot() { return root.get(); }
  // The row's title and pointer, found under the parts node.
  virtual void findParts(engine::Node* parts) = 0;
  engine::Node* title = nullptr;

 private:
  float progressPercent() const;
  // Badge, its count and the progress label for the tickets now owned.
  void showLabels();
  Race race_;
};
