#include "game/play/layer_continue_offer.h"

#include "engine/core/ref.h"

LayerContinueOffer* LayerContinueOffer::create() { return engine::createAutoreleased<LayerContinueOffer>(); }
