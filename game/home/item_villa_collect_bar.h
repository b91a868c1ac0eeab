// The villa collection bar of the home screen's bottom bar: the furniture
// pieces built in the current villa against its target ("%d/%d" and a bar in
// percent), a badge with how many more the star balance buys now, and, when an
// animated refresh finds the last piece built, the villa's completion with its
// gift. A plain node owned by the parent it is bound to; the gift popup goes to
// the same parent.
#pragma once

#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"

class ItemVillaCollectBar final : public engine::Node {
 public:
  static ItemVillaCollectBar* create();
  ~ItemVillaCollectBar() override;
  const char* getTypeName() const override { return "ItemVillaCollectBar"; }

  // Holds the holder's layout at its first frame, wires the button, titles the
  // bar with the villa's number (villa + 2) and draws it.
  void bindNode(engine::Node* holder, int villa, engine::Node* parent);
  // Redraws the bar. Animated, it fills over 0.3 s and, when the villa's last
  // piece is built at stage 0, moves the villa to stage 1 and gives its gift.
  void refresh(bool animate);
  // After a purchase in the villa: an animated refresh 1.3 s later. The point is not used.
  void flyToBar(const engine::Vec2& point);
  // The pieces the star balance pays now, within what is left to build.
  int canBuildCount() const;
  // A release asks for the villa view.
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  // Set when villa 0..3 is completed; the villa game reads and clears it.
  static inline bool bShowVillaGift = false;

  static constexpr int kVillas = 5;
  static constexpr int kStages = 4;
  static constexpr float kFillSeconds = 0.3f;
  static constexpr float kCompletionDelay = 0.5f;
  static constexpr float kGiftDelay = 1.0f;
  static constexpr float kGiftDelayWithView = 2.4f;
  static constexpr float kFlyToBarDelay = 1.3f;

 private:
  void complete(int built);
  void openGift();

  engine::Node* holder_ = nullptr;
  int villa_ = 0;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::ui::Widget> button_;
  engine::RefPtr<engine::ui::Text> progressLabel_;
  engine::RefPtr<engine::ui::LoadingBar> progressBar_;
  engine::RefPtr<engine::ui::Text> titleLabel_;
  engine::RefPtr<engine::Node> badge_;
  engine::RefPtr<engine::ui::Text> badgeLabel_;
};
