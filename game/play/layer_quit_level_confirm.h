// The confirmations of leaving a level and of ending the app: a title, a
// two-line message, cancel and confirm. Each acts on its first release only,
// then closes. The popup's opener owns it.
#pragma once

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/ui/widget.h"

namespace engine {
class Timeline;
}
class BoardInterface;

// The shared body of the two confirmations: layout, texts and buttons.
class LayerConfirmBase : public engine::Layer {
 public:
  void onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  // The board a reopened continue offer serves; handed on by the popup that opened this one.
  BoardInterface* board = nullptr;

 protected:
  bool initConfirm(int titleId, int messageId);
  // The first release of a button, by its tag (0 cancel, 1 confirm).
  virtual void onChosen(int tag) = 0;

  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::Timeline> timeline_;
  bool chosen_ = false;
};

// Leave the running level? Before the first shot it leads home at no cost;
// after it the level counts as lost.
class LayerQuitLevelConfirm final : public LayerConfirmBase {
 public:
  static LayerQuitLevelConfirm* create();
  const char* getTypeName() const override { return "LayerQuitLevelConfirm"; }
  bool init() override;

  // The first shot of a level sets it; the play scene clears it at start.
  static bool hasPlayed;

 protected:
  void onChosen(int tag) override;
};

// End the app?
class LayerExitGameConfirm final : public LayerConfirmBase {
 public:
  static LayerExitGameConfirm* create();
  const char* getTypeName() const override { return "LayerExitGameConfirm"; }
  bool init() override;

 protected:
  void onChosen(int tag) override;
};

// How a player who leaves a level is asked: the extra-moves video offer first,
// else the give-up confirmation when progress would be lost, else the plain
// leave-level confirmation; added to parent under their names.
enum class LeaveLevelRoute { ExtraMovesVideo, GiveUpConfirm, QuitConfirm };
// The board is handed on to the confirmation, for the continue offer it may reopen.
LeaveLevelRoute openLeaveLevelChoice(engine::Node* parent, BoardInterface* board);

// The continue offer again, on the confirmation's parent, when the player came
// from it (`LayerContinueOffer::showReopen`).
void reopenContinueOffer(engine::Node* confirmation, BoardInterface* board);
