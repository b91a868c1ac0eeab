// The villa collection bar of the home screen's bottom bar: the furniture
// pieces built in the current villa against its target ("%d/%d" and a bar in
// percent), a badge with how many more the star balance buys now, and, when an
// animated refresh finds the last piece built, the villa's completion with its
// gift. A plain node owned by the parent it is bound to; the gift popup goes to
// the same parent.
#pragma once

#include <optional>

#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/home/item_store.h"

class ItemVillaCollectBar final : public engine::Node {
 public:
  static ItemVillaCollectBar* create();
  ~ItemVillaCollectBar() override;
  const char* getTypeName() const override { return "ItemVillaCollectBar"; }

  // Holds the holder's layout at its first frame, wires the button, titles the
  // bar with the villa's number (villa + 2) and draws it.
  void bindNode(engine::Node* holder, int villa, engine::Node* parent);
  // The villa's completion gift: coins, a small booster and a timed booster.
  struct Gift {
    int villa = 0;
    int coins = 0;
    GameItem booster = 0;
    int boosterCount = 0;
    GameItem timer = 0;
  };
  // Run where a piece is bought, inside its store transaction: when that piece
  // completes the villa at stage 0, the villa moves to stage 1 and its gift is
  // drawn and stored with it. The gift is kept for the bar to show; false when
  // the villa does not complete.
  static bool storeCompletion(int villa);
  // A stored gift not yet shown, for the villa it completed.
  static inline std::optional<Gift> giftToShow;

  // Redraws the bar. Animated, it fills over 0.3 s and, when its villa's
  // completion is stored and not yet shown, shows it and its gift.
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
