// The piggy bank's deposit popup that stands between a won level and the
// level-win popup. For now it is an empty layer: closing it opens the win
// popup of the running level. Its deposit and guide come with the shop's own
// work. Owned by the play scene it is added to.
#pragma once

#include "engine/core/layer.h"

class LayerPiggyBankIntro final : public engine::Layer {
 public:
  static LayerPiggyBankIntro* create();
  const char* getTypeName() const override { return "LayerPiggyBankIntro"; }

  // Removes the popup and opens the running level's win popup.
  void close();
};
