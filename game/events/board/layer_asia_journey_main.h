// The Asia Journey's building panel, opened over the board for the building
// the token stands on: a roll here sends the face's points as sparks into the
// building, 60 complete it, its coins fly, and within the hour of arriving
// its chest of three rewards opens; then the board goes on. Added to the
// board's parent under "LayerAsiaJourneyMain", which owns it.
#pragma once

#include <array>
#include <memory>

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/sprites/sprite.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/home/item_store.h"

class GameAsiaJourney;
class HeldCoins;

class LayerAsiaJourneyMain final : public engine::Layer {
 public:
  static LayerAsiaJourneyMain* create() { return engine::createAutoreleased<LayerAsiaJourneyMain>(); }
  const char* getTypeName() const override { return "LayerAsiaJourneyMain"; }
  bool init() override;
  ~LayerAsiaJourneyMain() override;

  void refresh();
  void onDiceChanged(engine::Ref* sender);
  void onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type);
  // The roll's result once the die has been thrown: face i shown, the sparks of
  // the points stored at the press sent.
  void rollResult(int faceIndex);
  void flyBuildSparks(int n);

  static constexpr int kBuildings = 7;
  static constexpr int kFull = 60;
  // The building's completion coins: 10,000 for buildings 0..2, 11,000 after.
  static int completionCoins(int building) { return building > 2 ? 11000 : 10000; }
  // The building the panel shows, set by its opener first.
  static inline int buildingIndex = 0;
  static const std::array<std::array<GameItem, 3>, kBuildings> rewardItems;
  static const std::array<std::array<int, 3>, kBuildings> rewardCounts;

  engine::ui::Widget* buttonWithTag(int tag) const;
  engine::ui::Text* progressText() const { return progressText_.get(); }
  engine::ui::Text* diceText() const { return diceText_.get(); }
  engine::Node* countdownHolder() const { return countdownHolder_.get(); }
  engine::Timeline* dieArea() const { return dieArea_.get(); }
  engine::Timeline* ticketArea() const { return ticketArea_.get(); }
  engine::Node* buildingFrame() const { return frame_.get(); }

 private:
  GameAsiaJourney* board() const;
  void openDiceShop();
  void sparkArrived(int i, int n);
  // The building's goods, stored with the completing spark: its coins, and
  // its chest's rewards when completed within the hour.
  struct Completion {
    std::shared_ptr<HeldCoins> coins;
    bool chest = false;
  };
  Completion storeCompletion(int building);
  void complete(const Completion& goods);
  // The press: spends the die and stores face i's points with what they complete.
  void storeRoll(int faceIndex);

  // The roll stored at the press, shown by the throw and the sparks.
  int rolledPoints_ = 0;
  bool completes_ = false;
  Completion goods_;
  // The progress shown while sparks fly, -1 when the panel shows the store.
  int shownProgress_ = -1;

  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::Timeline> dieArea_;
  engine::RefPtr<engine::Timeline> ticketArea_;
  engine::RefPtr<engine::Node> die_;
  engine::RefPtr<engine::Timeline> faceTimeline_;
  engine::RefPtr<engine::Sprite> face_;
  engine::RefPtr<engine::Node> dicePanel_;
  engine::RefPtr<engine::ui::Text> diceText_;
  engine::RefPtr<engine::Node> tip_;
  engine::RefPtr<engine::ui::LoadingBar> ticketBar_;
  engine::RefPtr<engine::ui::Text> ticketText_;
  engine::RefPtr<engine::Node> frame_;
  engine::RefPtr<engine::Sprite> picture_;
  engine::RefPtr<engine::Node> rewardBox_;
  engine::RefPtr<engine::ui::Text> coinsText_;
  engine::RefPtr<engine::Node> barPanel_;
  engine::RefPtr<engine::ui::LoadingBar> buildingBar_;
  engine::RefPtr<engine::Node> progressNode_;
  engine::RefPtr<engine::Node> flash_;
  engine::RefPtr<engine::ui::Text> progressText_;
  engine::RefPtr<engine::Node> countdownHolder_;
  std::array<engine::RefPtr<engine::ui::Widget>, 4> buttons_;
};
