#include "game/shop/layer_magical_sale.h"

#include "game/shop/purchase_popups.h"

void LayerMagicalSale::resetEvent() { notePurchasePopupCall("LayerMagicalSale::resetEvent"); }

void LayerMagicalSale::refresh() { notePurchasePopupCall("LayerMagicalSale::refresh"); }
