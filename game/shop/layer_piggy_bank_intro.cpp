#include "game/shop/layer_piggy_bank_intro.h"

#include "engine/core/ref.h"
#include "game/board/layer_gameplay.h"

LayerPiggyBankIntro* LayerPiggyBankIntro::create() { return engine::createAutoreleased<LayerPiggyBankIntro>(); }

void LayerPiggyBankIntro::close() {
  engine::RefPtr<LayerPiggyBankIntro> keep(this);
  removeFromParent();
  if (LayerGameplay::instance != nullptr) LayerGameplay::instance->showLevelWin();
}
