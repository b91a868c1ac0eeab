#include "game/events/board/layer_dream_dash_offer.h"

#include <string>

#include "engine/core/ref.h"
#include "game/shop/purchase_popups.h"

LayerDreamDashOffer* LayerDreamDashOffer::create() { return engine::createAutoreleased<LayerDreamDashOffer>(); }

void LayerDreamDashOffer::show(int offer) {
  shownOffer = offer;
  notePurchasePopupCall("LayerDreamDashOffer::show " + std::to_string(offer));
}
