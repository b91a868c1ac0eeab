// The card board of one paid magic pair stage: the stage layout's places dealt
// with face-down pairs, turned two at a time; a pair found leaves the board, a
// miss turns back and costs a try. Tries can be bought with coins, and the
// reveal booster finds a pair. Added to the running scene under the name of
// slot 1874 and owned by it until it removes itself or the quit popup does.
#pragma once

#include <vector>

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"

namespace engine {
namespace ui {
class Text;
class Widget;
enum class TouchEventType;
}  // namespace ui
}  // namespace engine

class MagicPairCard;

class NodeMagicPairBoard final : public engine::Layer {
 public:
  static constexpr int kMovesPrice = 5000;
  static constexpr int kMovesBought = 3;
  static constexpr int kBoosterPrice = 3000;
  static constexpr float kPairWait = 0.65f;
  static constexpr float kMissWait = 0.75f;
  static constexpr float kWinWait = 3.0f;
  static constexpr const char* kBoosterKey = "magic_booster_count";

  static NodeMagicPairBoard* create() { return engine::createAutoreleased<NodeMagicPairBoard>(); }
  ~NodeMagicPairBoard() override;
  const char* getTypeName() const override { return "NodeMagicPairBoard"; }
  bool init() override;

  void onCardTapped(MagicPairCard* card);
  void resolvePair(bool countMove);
  void resolveOpenPair();
  void useBooster();
  void refresh();
  void onButton(engine::Ref* sender, engine::ui::TouchEventType type);
  // Reveal boosters owned ("magic_booster_count", 2 for a new player).
  static int getBoosterCount();
  // Tries of the current stage.
  static int getStageMoves();

  std::vector<MagicPairCard*> cards;
  MagicPairCard* first = nullptr;
  MagicPairCard* second = nullptr;
  bool busy = false;
  int moves = 0;
  // True while the reveal is picking its pair.
  bool revealing = false;

  engine::RefPtr<engine::Node> root;
  engine::RefPtr<engine::Timeline> timeline;
  engine::Node* stageLayout = nullptr;
  engine::Node* winPanel = nullptr;
  engine::ui::Text* movesLabel = nullptr;
  engine::ui::Widget* giveUpPanel = nullptr;
  engine::ui::Widget* buyMovesPanel = nullptr;
  engine::ui::Widget* boosterButton = nullptr;
  engine::Node* boosterBadge = nullptr;
  engine::Node* boosterPrice = nullptr;

 private:
  void deal();
  void checkStageEnd();
  void pickRevealPair();
  void slidePanels(bool in);
  void openShop();
  bool panelsShown_ = false;
};
