// The villa's one-time guide: over the villa screen the pet explains the
// game, a pointing hand shows the buy beacon, and the first piece is bought
// through the guide. The home popup chooser opens it on the home scene, which
// owns it until its own closing removes it; it acts on the live villa screen.
#pragma once

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"

class SceneHome;

class LayerVillaGuide final : public engine::Layer {
 public:
  static constexpr int kTagClose = 3;
  static constexpr int kTagNext = 16;
  static constexpr int kTagBuy = 17;

  static LayerVillaGuide* create();
  ~LayerVillaGuide() override;
  const char* getTypeName() const override { return "LayerVillaGuide"; }
  bool init() override;

  // A new guide added to the home scene at its first step.
  static LayerVillaGuide* openOn(SceneHome& home);
  // Step 1 is the greeting; the "next" button shows step 2.
  void show(int step);
  void onButton(engine::Ref* sender, engine::ui::TouchEventType type);
  // Ends the guide: "check_show_layer" and the guide's removal follow about 4 s later.
  void close();

  engine::Node* hand() const { return hand_.get(); }
  engine::Node* layout() const { return root_.get(); }
  bool isClosing() const { return closing_; }

 private:
  void showNext();
  void buy();
  void setSpeech(int textId);

  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::ui::Text> speech_;
  engine::RefPtr<engine::Node> hand_;
  engine::RefPtr<engine::ui::Widget> buttons_[3];
  bool closing_ = false;
};
