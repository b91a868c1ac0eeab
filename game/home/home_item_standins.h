// The home scene's HUD items that live in the shop: the sale and free-coins
// icons, which the home scene and the house screens bind like its own items.
#pragma once

#include "game/shop/node_free_coins_icon.h"
#include "game/shop/sales_icon.h"
