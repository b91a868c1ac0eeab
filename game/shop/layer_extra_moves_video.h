// The offer of extra shots for a rewarded video, made from level 51 when the
// player declines the out-of-shots continue offer: five shots once a day, else
// three shots once a level. Declining it opens the give-up or quit
// confirmation. Added by the continue offer to the play scene, which owns it
// and closes it once the video was watched.
#pragma once

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/widget.h"

class LayerExtraMovesVideo final : public engine::Layer {
 public:
  static LayerExtraMovesVideo* create();
  const char* getTypeName() const override { return "LayerExtraMovesVideo"; }

  // The three-shot offer was not yet made in this level, a video is ready and the level is above 50.
  static bool canOfferThisLevel();
  // The five-shot offer was not yet made on this day of the year, a video is ready and the level is above 50.
  static bool canOfferToday();

  // Builds the offer: the five-shot variant when today's is due, else the
  // three-shot one; making it uses up the day's or the level's offer.
  bool init() override;
  // Watch (tag 1) and close (tag 0): the usual press look; a release acts.
  void onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type);
  // Frames 80..100 and the removal 1/3 s later; the play scene's answer to a watched video.
  void close();

  bool offersFiveShots() const { return fiveShots_; }
  engine::Node* getRoot() const { return root_.get(); }

  // The three-shot offer was shown in the running level; the play scene and the HUD clear it at a level start.
  static inline bool hasShowAdd3 = false;

  static constexpr int kMinLevel = 51;
  static constexpr int kTagClose = 0;
  static constexpr int kTagWatch = 1;

 private:
  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::Timeline> timeline_;
  bool fiveShots_ = false;
  bool closing_ = false;
};
