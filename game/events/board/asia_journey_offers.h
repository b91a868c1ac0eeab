// The two offer nodes on the Asia Journey board: the extra-coins offer (the
// plain dice shop) and the super-dice offer (the super-dice shop). Each shows
// its offer while its period does not run and its countdown while it does;
// with neither period running they take turns every five minutes. Owned by
// the board they are added to.
#pragma once

#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/ui/widget.h"

namespace engine::ui {
class Text;
}

class AsiaJourneyOffer : public engine::Node {
 public:
  ~AsiaJourneyOffer() override;
  void bindNode(engine::Node* holder, engine::Node* parent);
  void refresh();
  void tick(float);
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);
  engine::Node* holder() const { return holder_.get(); }
  engine::Node* tip() const { return tip_.get(); }
  engine::ui::Widget* offerButton() const { return button_.get(); }

  // Whether the offer's holder shows at this local minute with these periods running.
  static bool showsAt(bool extraCoins, bool ownRunning, bool otherRunning, int minute);

 protected:
  AsiaJourneyOffer(bool extraCoins, int timelineSlot, int tipRow, const char* name)
      : extraCoins_(extraCoins), timelineSlot_(timelineSlot), tipRow_(tipRow), name_(name) {}

 private:
  int ownSecondsLeft() const;
  int otherSecondsLeft() const;

  bool extraCoins_;
  int timelineSlot_;
  int tipRow_;
  const char* name_;
  engine::RefPtr<engine::Node> holder_;
  engine::Node* parent_ = nullptr;
  engine::RefPtr<engine::ui::Widget> button_;
  engine::RefPtr<engine::Node> offerState_;
  engine::RefPtr<engine::Node> runningState_;
  engine::RefPtr<engine::ui::Text> countdown_;
  engine::RefPtr<engine::Node> tip_;
};

class AsiaJourneyExtraCoins final : public AsiaJourneyOffer {
 public:
  AsiaJourneyExtraCoins() : AsiaJourneyOffer(true, 1148, 31, "AsiaJourneyExtraCoins") {}
  static AsiaJourneyExtraCoins* create() { return engine::createAutoreleased<AsiaJourneyExtraCoins>(); }
  const char* getTypeName() const override { return "AsiaJourneyExtraCoins"; }
};

class AsiaJourneySuperDice final : public AsiaJourneyOffer {
 public:
  AsiaJourneySuperDice() : AsiaJourneyOffer(false, 1158, 44, "AsiaJourneySuperDice") {}
  static AsiaJourneySuperDice* create() { return engine::createAutoreleased<AsiaJourneySuperDice>(); }
  const char* getTypeName() const override { return "AsiaJourneySuperDice"; }
};
