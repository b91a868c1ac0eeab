// The piggy bank's deposit popup between a won level and its win popup: it
// drops 3,000..3,999 coins into the bank at once, counts the deposit down on
// screen (the first time behind a guide panel that waits for a tap) and then
// opens the running level's win popup. Owned by the play scene it is added to.
#pragma once

#include "engine/core/layer.h"
#include "engine/core/ref.h"

class BoardInterface;

namespace engine {
class Timeline;
namespace ui {
class Text;
class Widget;
enum class TouchEventType;
}  // namespace ui
}  // namespace engine

class LayerPiggyBankIntro final : public engine::Layer {
 public:
  static LayerPiggyBankIntro* create();
  // The board whose level-win popup follows the intro; the level end hands it.
  BoardInterface* board = nullptr;
  const char* getTypeName() const override { return "LayerPiggyBankIntro"; }
  bool init() override;

  // The guide's tap: the count-down runs and the win popup follows 2.6 s later.
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);
  // Removes the popup and opens the running level's win popup.
  void close();

  // The deposit shown, step by step: deposit * step / 5 in float, truncated; "0" at the end.
  static int shownFraction(int deposit, int fifths);

  int deposit = 0;
  engine::RefPtr<engine::Node> root;
  engine::RefPtr<engine::Timeline> timeline;
  engine::Node* guidePanel = nullptr;
  engine::ui::Text* totalLabel = nullptr;
  engine::ui::Text* depositLabel = nullptr;

  static constexpr int kDepositBase = 3000;
  static constexpr int kDepositSpread = 1000;
  static constexpr float kWinDelay = 3.14f;
  static constexpr float kWinDelayAfterTap = 2.6f;

 private:
  // The four fractions and "0", the first after the delay, then 0.1 s apart.
  void countDown(float firstDelay);
};
