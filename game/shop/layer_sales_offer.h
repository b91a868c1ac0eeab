// The offer popups of the rotating sale: one family, one popup per sale kind,
// differing only in the values of one table (layout, frames, buy button,
// texts, product). The buy button sends the kind's purchase message; the
// delivery removes the popup when the purchase arrives. The home scene opens
// them as its event screens 7..11 and owns them.
#pragma once

#include <string>

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/widget.h"
#include "game/shop/sales_offer_manager.h"

class LayerSalesOffer : public engine::Layer {
 public:
  const char* getTypeName() const override;
  bool init() override;
  // The buy (tag 1) and close (tag 0) buttons: the usual press look; a release acts.
  void onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  ESalesType kind() const { return kind_; }
  engine::Node* getRoot() const { return root_.get(); }
  engine::Timeline* getTimeline() const { return timeline_.get(); }

  // Opens the popup of the kind on scene under its node name (name-table 2965
  // + kind) unless one is open there; null for a kind outside 0..4 or an open one.
  static LayerSalesOffer* openOn(engine::Node* scene, ESalesType kind);
  // The node name of the open popup of a kind.
  static std::string nodeName(ESalesType kind);
  // The purchase message a kind's buy button sends (its product + 50).
  static int buyMessage(ESalesType kind);

  static constexpr int kTagClose = 0;
  static constexpr int kTagBuy = 1;

 protected:
  explicit LayerSalesOffer(ESalesType kind) : kind_(kind) {}

 private:
  void startLoop();
  void close();

  const ESalesType kind_;
  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::Timeline> timeline_;
  bool closing_ = false;
};

template <ESalesType Kind>
class LayerSalesOfferType final : public LayerSalesOffer {
 public:
  LayerSalesOfferType() : LayerSalesOffer(Kind) {}
  static LayerSalesOfferType* create() { return engine::createAutoreleased<LayerSalesOfferType>(); }
};

using LayerSalesOfferType0 = LayerSalesOfferType<0>;
using LayerSalesOfferType1 = LayerSalesOfferType<1>;
using LayerSalesOfferType2 = LayerSalesOfferType<2>;
using LayerSalesOfferType3 = LayerSalesOfferType<3>;
using LayerSalesOfferType4 = LayerSalesOfferType<4>;
