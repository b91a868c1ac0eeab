// The magical sale, a two-day sale whose stage grows with the stars of won
// levels: its stored state and static operations, and the sale's popup with
// the stage lamps, the progress bar and the bonus that the stage unlocks.
// The home scene owns the popup it adds.
#pragma once

#include <array>

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "game/events/timed/timed_event_state.h"

namespace engine {
class Timeline;
class ParticleSystem;
namespace ui {
class Text;
class Widget;
enum class TouchEventType;
}  // namespace ui
}  // namespace engine

class NodeCountDown;

inline constexpr char kMagicalSaleEndKey[] = "magical_sale_endtime";
inline constexpr char kMagicalSaleConfigKey[] = "magical_sale_config";

// List entries: stage, progress shown, progress not yet shown, automatic shows.
class LayerMagicalSale final : public engine::Layer,
                               public TimedSaleState<kMagicalSaleEndKey, kMagicalSaleConfigKey, kTwoDayRunWindow, 4> {
 public:
  static LayerMagicalSale* create();
  ~LayerMagicalSale() override;
  const char* getTypeName() const override { return "LayerMagicalSale"; }
  bool init() override;

  // A new run or a bought pack: the list back to zeros, stored.
  static void resetEvent();
  // Shown and pending progress reach three points, no show yet at this stage,
  // and the sale runs.
  static bool shouldAutoShow();
  static void markShownNow();
  // Progress earned by won levels and not yet shown (entry 2).
  static int getPendingProgress();
  static void setPendingProgress(int n);
  static int getStage();
  static int getProgress();
  static void setStage(int n);

  // Lamps, stage texts, bar, bonus and the buy button from the stored state.
  void refresh();
  // Moves pending progress into the bar and raises the stage by one.
  void playStageAnimation();
  // Close (tag 0), buy (tag 1).
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);
  // The countdown, once a second; the buy button goes off once the sale ended.
  void tick(float dt);

  static constexpr std::array<int, 5> stageBonus{0, 60, 120, 150, 210};
  static constexpr int kTopStage = 4;
  static constexpr int kFullProgress = 3;
  static constexpr int kBuyMessage = 80;

  engine::RefPtr<engine::Node> root;
  engine::RefPtr<engine::Timeline> timeline;
  engine::ui::Widget* buyButton = nullptr;
  std::array<engine::Node*, 5> stageTexts{};
  engine::Node* topStageText = nullptr;
  engine::Node* progressPanel = nullptr;
  engine::ui::Widget* progressBar = nullptr;
  engine::ui::Text* progressLabel = nullptr;
  std::array<engine::Node*, 4> lamps{};
  std::array<engine::RefPtr<engine::Timeline>, 4> lampTimelines{};
  std::array<engine::ParticleSystem*, 4> lampParticles{};
  engine::Node* bonusGroup = nullptr;
  engine::ui::Text* bonusLabel = nullptr;
  engine::ParticleSystem* finishParticles = nullptr;
  NodeCountDown* countDown = nullptr;

 private:
  void showProgress(int shown);
  bool closing_ = false;
};
