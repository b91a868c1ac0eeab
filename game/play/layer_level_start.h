// The level-start popup: the level number, the four pre-level boosters, a
// booster for a rewarded video, Play and Close. Its statics (the chosen
// boosters and the one won by video) outlive it: the play layer's level-start
// sequence reads and clears them. The popup's opener owns it; it removes its
// video observer when it goes, so a late report reaches nothing.
#pragma once

#include <array>

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/ui/widget.h"

namespace engine {
class Timeline;
namespace ui {
class Text;
}
}  // namespace engine

class ItemPreLevelBooster;
class LayerGuide;

class LayerLevelStart final : public engine::Layer {
 public:
  static LayerLevelStart* create();
  ~LayerLevelStart() override;

  const char* getTypeName() const override { return "LayerLevelStart"; }
  bool init() override;
  void onExit() override;
  // The video button's icon, the boosters and the unlimited boosters' time.
  void refresh();
  void onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type);
  // "msg_video_watched": a level-start video shows the booster roulette.
  void onVideoWatched(engine::Ref* sender);
  void showVideoBooster();

  // One flag per pre-level booster, items 3, 4, 5 and 6.
  static std::array<bool, 4> isSelect;
  // The booster item won by video, 3..6; -1 for none.
  static int videoFinalBooster;

  // The booster toggle of item 3..6; null for any other item.
  ItemPreLevelBooster* getBooster(int item) const;
  // Links the popup and the home scene's guide overlay both ways; the link is
  // cleared when the popup goes.
  void linkGuide(LayerGuide* guide);
  LayerGuide* getGuide() const { return guide_.get(); }

  // Set by an opener that goes back home when the popup is closed.
  bool returnHome = false;
  int iconCounter = 0;

  static constexpr int kBoosters = 4;
  static constexpr int kFirstBooster = 3;
  static constexpr float kPlayFadeSeconds = 0.6f;

 private:
  void tick(float elapsed);
  void play();
  void openLivesRefill();
  void close();
  void stopObserving();

  void unlinkGuide();

  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<LayerGuide> guide_;
  std::array<engine::RefPtr<ItemPreLevelBooster>, kBoosters> boosters_;
  engine::RefPtr<engine::ui::Widget> videoButton_;
  engine::RefPtr<engine::Node> videoIcon_;
  engine::RefPtr<engine::Node> unlimitedPanel_;
  engine::RefPtr<engine::ui::Text> unlimitedLabel_;
  engine::RefPtr<engine::Node> rouletteIcon_;
  bool observing_ = false;
  bool leaving_ = false;
};
